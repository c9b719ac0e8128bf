/*
 * Hands shares to the native side and keeps track of share days. `share` picks the method for the
 * current type, `begin` notes type and platform, a `NativeUtils` call starts the share, and
 * `shareCallback` later passes the outcome to the handler with the noted platform. Separately,
 * stored times answer the questions about today's shares, and `Update` refills the energy chances
 * when a new day begins. The energy day and chances are members, loaded at construction and
 * written through to `CUserData`; the other times are read from there on each call.
 */
#include "services/plugins/CSharePlugin.h"

#include "analytics/records/CUIShowArchive.h"
#include "core/Xtime.h"
#include "data/player/CUserData.h"
#include "platform/NativeUtils.h"

#include <algorithm>
#include <utility>

namespace melorune {
namespace {

constexpr int kDailyEnergyChances = 5;

std::int64_t today() {
    return Xtime::midnightOf(Xtime::GetGameSecond());
}

/// For sharing, a day ends one second after midnight.
bool isOver(std::int64_t day) {
    // The test is strict: a difference of exactly `kSecondsPerDay` still belongs to the day. A
    // clock set back to before `day` gives a negative difference, so the day is not over then.
    return Xtime::GetGameSecond() - day > Xtime::kSecondsPerDay;
}

/// A stored time counts from the midnight of its local day, whatever hour was stored.
bool isDayOver(std::int64_t stored) {
    return isOver(Xtime::midnightOf(stored));
}

} // namespace

CSharePlugin::CSharePlugin()
    : m_energyChance(CUserData::instance().GetEnergyShareChance()),
      m_energyShareDay(CUserData::instance().GetEnergyShareTime()) {}

// Without the second test, the last hour of such a day would refill on each frame: `today()` would
// give the midnight that is already saved, and the first test would stay true.
void CSharePlugin::Update(float) {
    // In the last hour of a 25-hour day the day seems over while it is still today.
    if (isOver(m_energyShareDay) && m_energyShareDay != today()) {
        // The day has to move on together with the refill, or the next frame would refill again.
        saveTodayEnergyTime();
        refreshChance();
    }
}

void CSharePlugin::resetShareData() {
    begin(ShareType::None, SharePlatform::None);
    m_shareScore.clear();
    m_shareSongName.clear();
    m_shareFileName.clear();
    m_shareOverCallback.clear();
}

engine::Subscription CSharePlugin::setShareOverCallback(ShareHandler handler) {
    return m_shareOverCallback.install(std::move(handler));
}

void CSharePlugin::share(SharePlatform platform) {
    switch (m_shareType) {
    case ShareType::None:
        break;
    case ShareType::Energy:
        shareEnergy(platform);
        break;
    case ShareType::Settings:
        shareSetting(platform);
        break;
    case ShareType::Home:
        shareMain(platform);
        break;
    case ShareType::Result:
        shareResult(platform);
        break;
    }
}

// Starting a share does not use up a chance; `reduceChance` does that separately.
void CSharePlugin::shareEnergy(SharePlatform platform) {
    reportScreen(ShowTab::LifeStore, CUIShowArchive::convertAction(platform), ShowAction::Tapped);
    begin(ShareType::Energy, platform);
    NativeUtils::energyShare(static_cast<int>(platform));
}

void CSharePlugin::shareSetting(SharePlatform platform) {
    begin(ShareType::Settings, platform);
    NativeUtils::ShowFriends();
}

void CSharePlugin::shareMain(SharePlatform platform) {
    begin(ShareType::Home, platform);
    NativeUtils::inviteFriendsAtMainPage();
}

// Sends the three texts as they stand, so they must be set first; after a reset they are empty.
void CSharePlugin::shareResult(SharePlatform platform) {
    begin(ShareType::Result, platform);
    NativeUtils::socialShare(m_shareScore, m_shareSongName, m_shareFileName, static_cast<int>(platform));
}

// Called before the native call, so that an answer that comes back at once already finds its type
// and platform.
void CSharePlugin::begin(ShareType type, SharePlatform platform) {
    m_shareType = type;
    m_sharePlatform = platform;
}

// After `resetShareData` the type is `None`, so a late answer is dropped. The type stays set after
// an answer, so a further one is passed on too.
void CSharePlugin::shareCallback(ShareResult result) {
    if (m_shareType != ShareType::None) {
        m_shareOverCallback.call(result, m_sharePlatform);
    }
}

bool CSharePlugin::isFacebookInstalled() {
    return NativeUtils::isFacebookInstalled();
}

bool CSharePlugin::isMessengerInstalled() {
    return NativeUtils::isMessengerInstalled();
}

bool CSharePlugin::isTwitterInstalled() {
    return NativeUtils::isTwitterInstalled();
}

ResultShareType CSharePlugin::getResultShareType() {
    return static_cast<ResultShareType>(NativeUtils::getShareABTestType());
}

bool CSharePlugin::haventSharedEnergyToday() const {
    return isDayOver(m_energyShareDay);
}

bool CSharePlugin::haventSharedSettingToday() const {
    return isDayOver(CUserData::instance().GetSettingShareTime());
}

bool CSharePlugin::haventSharedMainToday() const {
    return isDayOver(CUserData::instance().GetMainShareTime());
}

bool CSharePlugin::haventSharedResultToday() const {
    return isDayOver(CUserData::instance().GetResultShareTime());
}

void CSharePlugin::saveTodayEnergyTime() {
    m_energyShareDay = today();
    CUserData::instance().SetEnergyShareTime(m_energyShareDay);
}

void CSharePlugin::saveTodaySettingTime() {
    CUserData::instance().SetSettingShareTime(today());
}

void CSharePlugin::saveTodayMainTime() {
    CUserData::instance().SetMainShareTime(today());
}

void CSharePlugin::saveTodayResultTime() {
    CUserData::instance().SetResultShareTime(today());
}

bool CSharePlugin::haventSharedResult() const {
    return !CUserData::instance().IsResultShared();
}

void CSharePlugin::saveSharedResult() {
    CUserData::instance().SetResultShared(true);
}

void CSharePlugin::refreshChance() {
    setEnergyChance(kDailyEnergyChances);
}

void CSharePlugin::reduceChance() {
    // Stops at 0: 1 becomes 0, and 0 stays 0.
    setEnergyChance(std::max(m_energyChance - 1, 0));
}

// Changes to the chances go through here, so that the member and the stored value move together.
void CSharePlugin::setEnergyChance(int chance) {
    m_energyChance = chance;
    CUserData::instance().SetEnergyShareChance(chance);
}

} // namespace melorune
