/*
 * Sends each life store step as a complete record of its own through the shared instance. The free
 * functions choose the source, state, lives and package, and report starts, fills and ends the
 * record in one call. Only the pending source outlives a report, and just until the next one is
 * sent.
 */
#include "analytics/records/CLifeArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {
namespace {

using Source = CLifeArchive::eLifeArchSourceType;
using State = CLifeArchive::eLifeArchStateType;

Source sourceOf(bool openedByPlayer) {
    return openedByPlayer ? Source::Player : Source::Other;
}

void reportVideo(bool openedByPlayer, State state) {
    CLifeArchive::instance().report(sourceOf(openedByPlayer), state, CLifeArchive::kVideoLives,
                                    CLifeArchive::kVideoPackage);
}

} // namespace

void CLifeArchive::BeginWriteArchive() {
    _init();
    // The flag is set only between a start and its end, so a second end in a row sends nothing.
    m_written = true;
}

void CLifeArchive::EndWriteArchive() {
    _upload();
    m_written = false;
}

void CLifeArchive::report(Source source, State state, int lives, int packageId) {
    BeginWriteArchive();
    setstate(state);
    setsource(source);
    setlife2_num(lives);
    setpackage_id(packageId);
    EndWriteArchive();
}

void CLifeArchive::_init() {
    // State and source get explicit values here, since their zero values would mean Opened and
    // None.
    setstate(State::GoldShort);
    setsource(Source::Other);
    initlife2_num();
    initpackage_id();
}

void CLifeArchive::_upload() {
    if (m_written) {
        KVexloWarper::instance().reportLifeArchive(*this);
        _postEndWrite();
    }
}

void CLifeArchive::_postEndWrite() {
    // Any sent report clears the pending source, the store opening included, so a source meant for
    // a pack must be set after that report. Of two packs in a row, only the first carries it.
    m_pendingSource = Source::Other;
}

void reportLifeStoreOpened(bool openedByPlayer) {
    CLifeArchive::instance().report(sourceOf(openedByPlayer), State::Opened, 0, 0);
}

void reportLifeVideoRewarded(bool openedByPlayer) {
    reportVideo(openedByPlayer, State::VideoRewarded);
}

void reportLifeVideoUsedUp(bool openedByPlayer) {
    reportVideo(openedByPlayer, State::NoVideoChance);
}

void reportLifePack(int pack, int lives, bool bought) {
    CLifeArchive& record = CLifeArchive::instance();
    // The pending source is read as an argument, before report runs and resets it.
    record.report(record.pendingSource(), bought ? State::Bought : State::GoldShort, lives, pack);
}

} // namespace melorune
