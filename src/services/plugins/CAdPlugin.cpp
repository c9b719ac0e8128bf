/*
 * Keeps the daily allowance of reward videos for each point and says what the videos pay. The
 * points are built once from parallel lists joined by `;`: the remote configuration decides how
 * many there are, and the player's saved counts and times are matched to them by position. A
 * screen selects a point, `playVideo` remembers it and starts the ad, and `_onVideoOver` selects
 * it again, counts a watched video and then calls the handler. Changed counts and cap times go
 * back to the player's data as whole lists.
 */
#include "services/plugins/CAdPlugin.h"

#include "core/GameClient.h"
#include "core/Xtime.h"
#include "data/player/CUserData.h"
#include "engine/io/Text.h"
#include "platform/CCloudData.h"
#include "platform/NativeUtils.h"
#include "services/online/CGameNet.h"
#include "ui/text/LanguageManage.h"

#include <utility>

namespace melorune {
namespace {

constexpr char kPointSeparator = ';';
constexpr char kRewardSeparator = '|';

// An empty text gives no items at all, so an empty remote list creates no points.
std::vector<std::string> _split(std::string_view text, char separator) {
    return text.empty() ? std::vector<std::string>{} : engine::split(text, separator);
}

/// One point's item of a list; empty when the list is too short.
std::string itemOf(std::string_view list, std::size_t point) {
    const std::vector<std::string> items = _split(list, kPointSeparator);
    return point < items.size() ? items[point] : std::string();
}

/// Whether the calendar day of `when` is over.
bool isNaturalDay(std::int64_t when) {
    return !Xtime::IsToday(when);
}

// Without a net object the answer is false, which makes `CheckAds` report `NoAd` whenever
// `isLockInTime` is set.
bool isClockTrusted() {
    const CGameNet* const net = GameClient::instance().net();
    return net != nullptr && net->isClockTrusted();
}

} // namespace

CAdPlugin::CAdPlugin() {
    init();
}

// Meant to run once: it appends to `m_points`, and a later growth could leave `m_current` and
// `m_playing` dangling. With open flags `1;0` and rewards `10|20;5`, point 0 is open and pays 10,
// then 20, while point 1 is closed and has the single reward 5.
void CAdPlugin::init() {
    const CCloudData& remote = CCloudData::instance();
    const CUserData& user = CUserData::instance();
    for (const std::string& openFlag : _split(remote.isVideoOpen(), kPointSeparator)) {
        const std::size_t index = m_points.size();
        StVideoPoint point{.open = openFlag == "1",
                           .total = engine::toInt(itemOf(remote.getTotalVideoChance(), index)),
                           .count = engine::toInt(itemOf(user.GetVideoAdCount(), index)),
                           .capTime = engine::toInt64(itemOf(user.GetVideoAdTime(), index))};
        for (const std::string& reward : _split(itemOf(remote.getVideoReward(), index), kRewardSeparator)) {
            point.rewards.push_back(engine::toInt(reward));
        }
        m_points.push_back(std::move(point));
    }
    // The saved counts may date from an earlier day, so they are renewed before a screen can read
    // them.
    checkAdTime();
}

void CAdPlugin::setVideoPoint(eVideoPoint point) {
    if (const auto index = static_cast<std::size_t>(point); index < m_points.size()) {
        m_current = &m_points[index];
    }
}

// Not const, since the day check may reset points and save them. With a total of 3, the counts 0
// to 2 still have a chance.
bool CAdPlugin::hasVideoChance() {
    checkAdTime();
    return m_current != nullptr && m_current->open && m_current->count < m_current->total;
}

// The clock and the platform are asked first, so `NoChanceLeft` means that an ad could be shown
// but the selected point is used up or closed, or that no point is selected.
CAdPlugin::AdStatus CAdPlugin::CheckAds() {
    if ((CCloudData::instance().isLockInTime() && !isClockTrusted()) || !canShowAd()) {
        return AdStatus::NoAd;
    }
    return hasVideoChance() ? AdStatus::Ready : AdStatus::NoChanceLeft;
}

// The continue offer's placement stands in for all of them.
bool CAdPlugin::canShowAd() const {
    return NativeUtils::isCanAdShow(AdType::RewardVideo, static_cast<int>(eVideoStat::ContinueOffer), 0);
}

engine::Subscription CAdPlugin::setVideoOverCallback(VideoHandler handler) {
    return m_videoOverCallback.install(std::move(handler));
}

// Asks only whether the platform has a video for this placement. The chances left at the point are
// for the caller to check beforehand, through `CheckAds` or `hasVideoChance`.
bool CAdPlugin::playVideo(eVideoStat placement, int argument) {
    if (!NativeUtils::isCanAdShow(AdType::RewardVideo, static_cast<int>(placement), argument)) {
        NativeUtils::toastTip(LanguageManage::getInstance().getlanguageData("RecoverToast"));
        return false;
    }
    // Set before `showAd`, so that an answer arriving during that call already finds its point.
    m_playing = m_current;
    CUserData::instance().AddVideoAdCountStat();
    _saveVideoTime();
    NativeUtils::showAd(AdType::RewardVideo, static_cast<int>(placement), argument);
    return true;
}

// Other results leave `m_playing` and the handler in place for the final answer.
void CAdPlugin::_onVideoOver(eVideoResult result) {
    if (result != eVideoResult::Watched && result != eVideoResult::Abandoned) {
        return;
    }
    // Other screens go on selecting their own points while a video runs.
    if (m_playing != nullptr) {
        m_current = std::exchange(m_playing, nullptr);
    }
    // Counted before the handler runs, because `getCurReward` relies on the raised count to find
    // the reward of this video. An abandoned video uses up no chance.
    if (result == eVideoResult::Watched && m_current != nullptr && m_current->open) {
        countVideo(*m_current);
    }
    m_videoOverCallback.callOnce(result);
}

void CAdPlugin::countVideo(StVideoPoint& point) {
    ++point.count;
    _saveCurVideoCount();
    // With a total of 3, the third video takes the count from 2 to 3 and stamps the time from
    // which `needsReset` later tells that the day has changed.
    if (point.count >= point.total) {
        point.capTime = Xtime::GetGameSecond();
        _saveVideoTime();
    }
}

int CAdPlugin::getCurReward() const {
    return rewardAt(-1);
}

int CAdPlugin::getNextReward() const {
    return rewardAt(0);
}

// The count is also the index of the next reward. With rewards 10, 20, 30 and a count of 2, the
// video just watched paid 20 and the next pays 30. Before the first video the current reward is 0,
// and past the end of the list the next one is.
int CAdPlugin::rewardAt(int offsetFromCount) const {
    if (m_current == nullptr) {
        return 0;
    }
    const std::int64_t index = std::int64_t{m_current->count} + offsetFromCount;
    return index >= 0 && index < std::ssize(m_current->rewards) ? m_current->rewards[index] : 0;
}

std::int64_t CAdPlugin::GetAdLastTime(eVideoPoint point) const {
    const auto index = static_cast<std::size_t>(point);
    return index < m_points.size() ? m_points[index].capTime : 0;
}

// A point that is not used up keeps its count across days. One that is used up but has no cap time, as
// after its total was lowered, would otherwise stay closed for good.
bool CAdPlugin::needsReset(const StVideoPoint& point) {
    if (point.capTime > 0) {
        return isNaturalDay(point.capTime);
    }
    // The test for a positive count keeps a point with a total of 0 from being reset and saved
    // again at each check.
    return point.count > 0 && point.count >= point.total;
}

void CAdPlugin::checkAdTime() {
    for (StVideoPoint& point : m_points) {
        if (needsReset(point)) {
            point.count = 0;
            point.capTime = 0;
            _saveCurVideoCount();
            _saveVideoTime();
        }
    }
}

// Writes the points in the order in which `init` reads them back by position, for example `2;0`
// for the counts of two points.
template <typename Field>
std::string CAdPlugin::joined(Field StVideoPoint::*field) const {
    std::string list;
    for (const StVideoPoint& point : m_points) {
        if (!list.empty()) {
            list += kPointSeparator;
        }
        list += std::to_string(point.*field);
    }
    return list;
}

void CAdPlugin::_saveVideoTime() const {
    CUserData::instance().SetVideoAdTime(joined(&StVideoPoint::capTime));
}

void CAdPlugin::_saveCurVideoCount() const {
    CUserData::instance().SetVideoAdCount(joined(&StVideoPoint::count));
}

} // namespace melorune
