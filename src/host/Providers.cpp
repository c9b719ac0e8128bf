/*
 * Plays the part of the outside services by turning each request into something on screen, a file
 * in the profile, or both, and then reporting back. `m_settings` picks the outcome, `m_notices`
 * shows it, and `NativeCallbacks` carries the answer to the game. Where a video or a letter is
 * shown, the answer waits until the notice is over; otherwise it is given before the method
 * returns, except for a screen capture, which answers from its own callback. The sign-in and inbox
 * flags live only as long as the object.
 */
#include "host/Providers.h"

#include "core/Json.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "platform/NativeCallbacks.h"
#include "services/plugins/CAdPlugin.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/SharePlatform.h"
#include "ui/text/LanguageManage.h"

#include <array>
#include <cstdlib>

namespace melorune {
namespace {

using VideoResult = CAdPlugin::eVideoResult;

constexpr std::array kProductIds{"diamond_001", "diamond_002", "diamond_003"};
constexpr int kPurchaseFailed = 1;

/// The host's own words, in the player's language.
std::string text(std::string_view key) {
    return LanguageManage::instance().getlanguageData(key);
}

/// Every pack, priced "Free" in the player's language.
std::string priceList() {
    // The ids are string literals, so the list may refer to them without a copy. The price is
    // copied into the list's allocator. The result reads
    // [{"productId":"diamond_001","price":"Free"}, ...] in English.
    json::Document list(rapidjson::kArrayType);
    auto& allocator = list.GetAllocator();
    const std::string free = text("host_price_free");
    for (const char* const id : kProductIds) {
        json::Value pack(rapidjson::kObjectType);
        pack.AddMember("productId", rapidjson::StringRef(id), allocator);
        pack.AddMember("price", json::Value(free.c_str(), allocator), allocator);
        list.PushBack(pack, allocator);
    }
    return json::toText(list);
}

void answerAd(AdType type, VideoResult result) {
    NativeCallbacks::adStatusCallback(static_cast<int>(result), type);
}

void answerShare(bool shared) {
    NativeCallbacks::shareCallback(static_cast<int>(shared ? ShareResult::Shared : ShareResult::Failed));
}

/// Saves a new file in the profile and gives its path as a person would write it; nothing when that fails.
std::optional<std::string> keep(const std::string& stem, const std::string& extension,
                                std::string_view contents) {
    const std::string base =
        engine::files().writablePath() + stem + std::to_string(engine::clock::unixSeconds());
    std::string path = base + extension;
    // Two files kept in the same second would share a name, so later ones are numbered from 2:
    // melorune-1700000000.png, then melorune-1700000000-2.png.
    for (int number = 2; engine::files().exists(path); ++number) {
        path = base + "-" + std::to_string(number).append(extension);
    }
    if (!engine::writeFile(path, contents)) {
        return std::nullopt;
    }
    const char* const home = std::getenv("HOME");
    // The slash after the home folder must match too, or with HOME=/home/me the path /home/meg/x
    // would turn into ~g/x. Only the home part is replaced, so /home/me/x becomes ~/x.
    if (home != nullptr && *home != '\0' && path.starts_with(std::string(home) + "/")) {
        path.replace(0, std::string_view(home).size(), "~");
    }
    return path;
}

} // namespace

void Providers::listPrices() const {
    NativeCallbacks::getPriceCallback(m_settings.purchases == Outcome::Absent ? "" : priceList());
}

// `Failed` and `Absent` both end in `kPurchaseFailed`; a pending purchase returns without any
// callback.
void Providers::buy() const {
    const Outcome outcome = m_settings.purchases;
    if (outcome == Outcome::Pending) {
        return;
    }
    NativeCallbacks::payCallback(outcome == Outcome::Granted     ? CEconomyPlugin::kPurchaseSucceeded
                                 : outcome == Outcome::Cancelled ? CEconomyPlugin::kPurchaseCancelled
                                                                 : kPurchaseFailed);
}

// Every type but the reward video follows the interstitial setting.
Outcome Providers::outcomeOf(AdType type) const {
    return type == AdType::RewardVideo ? m_settings.videos : m_settings.interstitials;
}

// An outcome of `Failed` still counts as having ads, so that the game asks for one and meets the
// failure in `showAd`.
bool Providers::hasAds(AdType type) const {
    return outcomeOf(type) != Outcome::Absent;
}

// The callbacks capture the type by value and not this object, so they hold nothing that could end
// before the video does. An interstitial that fails is answered at once and without a toast.
void Providers::showAd(AdType type) {
    const Outcome outcome = outcomeOf(type);
    const bool isVideo = type == AdType::RewardVideo;
    if (outcome == Outcome::Granted) {
        m_notices.showVideo(text(isVideo ? "host_video_reward" : "host_video_advert"),
                            [type] { answerAd(type, VideoResult::Watched); });
    } else if (outcome == Outcome::Cancelled) {
        m_notices.showVideo(text("host_video_closed"), [type] { answerAd(type, VideoResult::Abandoned); });
    } else if (isVideo) {
        // The screen that waits for a reward video hears of no failure but this one.
        m_notices.toast(text("host_video_failed"));
        answerAd(type, VideoResult::Abandoned);
    } else {
        answerAd(type, VideoResult::Unavailable);
    }
}

void Providers::sharePicture(const std::string& picture) {
    std::optional<std::string> copy;
    if (m_settings.shares == Outcome::Granted) {
        // The picture is looked up below the writable folder, but an absolute path replaces that
        // folder, as `/` does for paths. The right side is made a path explicitly because two
        // strings have no such operator.
        const std::filesystem::path path = engine::files().writablePath() / std::filesystem::path(picture);
        if (const std::optional<std::string> contents = engine::readFile(path)) {
            copy = keep("shares/melorune-", path.extension(), *contents);
        }
        m_notices.toast(copy ? text("host_picture_saved") + "\n" + *copy : text("host_picture_unsaved"));
    }
    answerShare(copy.has_value());
}

// The capture reports later and uses this object then, so the object must still exist. A failed
// capture goes on with an empty name, so that `sharePicture` gives the answer in either case.
void Providers::shareScreen() {
    engine::director().captureScreen(
        "screen.png", [this](bool saved, const std::string& path) { sharePicture(saved ? path : ""); });
}

void Providers::invite() {
    const bool granted = m_settings.shares == Outcome::Granted;
    if (granted) {
        m_notices.toast(text("host_invite"));
    }
    answerShare(granted);
}

// An empty path means that no picture was found or set; the game is then told of a cancelled
// choice.
void Providers::pickPicture() {
    const std::string picture = engine::files().fullPath(m_settings.albumPicture);
    if (picture.empty()) {
        m_notices.toast(text("host_album_picture"));
    }
    NativeCallbacks::notifySelectImageResult(!picture.empty(), picture);
}

void Providers::sendMail(const std::string& to, const std::string& subject, const std::string& body) {
    std::optional<std::string> letter;
    if (m_settings.mail == Outcome::Granted) {
        letter = keep("mail/letter-", ".eml", "To: " + to + "\nSubject: " + subject + "\n\n" + body);
    }
    // Without a letter the answer comes at once; with one it waits until the player has closed the
    // message.
    if (!letter) {
        NativeCallbacks::sendEmailCallback(0);
        return;
    }
    m_notices.showMessage(text("host_letter_title"), text("host_letter_saved") + "\n" + *letter,
                          [] { NativeCallbacks::sendEmailCallback(NativeCallbacks::kMailSent); });
}

// A player who asked gets a box even when no mailbox is set, with other words. Unasked, the game
// shows at most a passing toast, and none without a mailbox.
void Providers::askForFeedback(bool playerAsked) {
    const std::string& mailbox = m_settings.deployment.feedbackMailbox;
    const std::string invitation = text("host_feedback_at") + "\n" + mailbox;
    if (playerAsked) {
        m_notices.showMessage(text("text_feedback_Setting"),
                              mailbox.empty() ? text("host_feedback_anyone") : invitation);
    } else if (!mailbox.empty()) {
        m_notices.toast(invitation);
    }
}

void Providers::rate() {
    m_notices.toast(text("host_rate"));
}

void Providers::signIn() {
    // Stored before the callback, so that code which asks `isSignedIn` in response sees the new
    // state.
    m_signedIn = m_settings.gameServices == Outcome::Granted;
    NativeCallbacks::nativeReportGameSerivesResult(m_signedIn);
}

void Providers::submitScore() {
    m_notices.toast(text("host_leaderboard"));
}

// The condition groups as (empty or read), so the count is 1 only for a message that is set and
// not yet opened.
int Providers::unreadMessages() const {
    return m_settings.inboxMessage.empty() || m_inboxRead ? 0 : 1;
}

void Providers::openInbox() {
    // Marked as read first, so that the refresh on closing already finds a count of 0.
    m_inboxRead = true;
    m_notices.showMessage(text("host_inbox_title"), m_settings.inboxMessage,
                          NativeCallbacks::refreshSDKMessage);
}

} // namespace melorune
