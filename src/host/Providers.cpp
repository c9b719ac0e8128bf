#include "host/Providers.h"

#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "platform/NativeCallbacks.h"
#include "services/plugins/CAdPlugin.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/SharePlatform.h"

#include <cstdlib>

namespace melorune {
namespace {

using VideoResult = CAdPlugin::eVideoResult;

constexpr const char* kPriceList = R"([{"productId":"diamond_001","price":"Free"},)"
                                   R"({"productId":"diamond_002","price":"Free"},)"
                                   R"({"productId":"diamond_003","price":"Free"}])";
constexpr int kPurchaseFailed = 1;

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
    for (int number = 2; engine::files().exists(path); ++number) {
        path = base + "-" + std::to_string(number).append(extension);
    }
    if (!engine::writeFile(path, contents)) {
        return std::nullopt;
    }
    const char* const home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && path.starts_with(std::string(home) + "/")) {
        path.replace(0, std::string_view(home).size(), "~");
    }
    return path;
}

} // namespace

void Providers::listPrices() const {
    NativeCallbacks::getPriceCallback(m_settings.purchases == Outcome::Absent ? "" : kPriceList);
}

void Providers::buy() const {
    const Outcome outcome = m_settings.purchases;
    if (outcome == Outcome::Pending) {
        return;
    }
    NativeCallbacks::payCallback(outcome == Outcome::Granted     ? CEconomyPlugin::kPurchaseSucceeded
                                 : outcome == Outcome::Cancelled ? CEconomyPlugin::kPurchaseCancelled
                                                                 : kPurchaseFailed);
}

Outcome Providers::outcomeOf(AdType type) const {
    return type == AdType::RewardVideo ? m_settings.videos : m_settings.interstitials;
}

bool Providers::hasAds(AdType type) const {
    return outcomeOf(type) != Outcome::Absent;
}

void Providers::showAd(AdType type) {
    const Outcome outcome = outcomeOf(type);
    const bool isVideo = type == AdType::RewardVideo;
    if (outcome == Outcome::Granted) {
        m_notices.showVideo(isVideo ? "There are no adverts here.\nThe reward is yours all the same."
                                    : "On a phone, an advert would show now.",
                            [type] { answerAd(type, VideoResult::Watched); });
    } else if (outcome == Outcome::Cancelled) {
        m_notices.showVideo("The video was closed before its end.",
                            [type] { answerAd(type, VideoResult::Abandoned); });
    } else if (isVideo) {
        // The screen that waits for a reward video hears of no failure but this one.
        m_notices.toast("The video could not be played.");
        answerAd(type, VideoResult::Abandoned);
    } else {
        answerAd(type, VideoResult::Unavailable);
    }
}

void Providers::sharePicture(const std::string& picture) {
    std::optional<std::string> copy;
    if (m_settings.shares == Outcome::Granted) {
        const std::filesystem::path path = engine::files().writablePath() / std::filesystem::path(picture);
        if (const std::optional<std::string> contents = engine::readFile(path)) {
            copy = keep("shares/melorune-", path.extension(), *contents);
        }
        m_notices.toast(copy ? "Your picture is saved as\n" + *copy : "The picture could not be saved.");
    }
    answerShare(copy.has_value());
}

void Providers::shareScreen() {
    engine::director().captureScreen(
        "screen.png", [this](bool saved, const std::string& path) { sharePicture(saved ? path : ""); });
}

void Providers::invite() {
    const bool granted = m_settings.shares == Outcome::Granted;
    if (granted) {
        m_notices.toast("No invitation is sent from here, so do tell a friend about Melorune!");
    }
    answerShare(granted);
}

void Providers::pickPicture() {
    const std::string picture = engine::files().fullPath(m_settings.albumPicture);
    if (picture.empty()) {
        m_notices.toast("To use a picture of your own, name it as \"albumPicture\" in the settings file.");
    }
    NativeCallbacks::notifySelectImageResult(!picture.empty(), picture);
}

void Providers::sendMail(const std::string& to, const std::string& subject, const std::string& body) {
    std::optional<std::string> letter;
    if (m_settings.mail == Outcome::Granted) {
        letter = keep("mail/letter-", ".eml", "To: " + to + "\nSubject: " + subject + "\n\n" + body);
    }
    if (!letter) {
        NativeCallbacks::sendEmailCallback(0);
        return;
    }
    m_notices.showMessage("Your letter", "It is ready for your mail program in\n" + *letter,
                          [] { NativeCallbacks::sendEmailCallback(NativeCallbacks::kMailSent); });
}

void Providers::askForFeedback(bool playerAsked) {
    const std::string& mailbox = m_settings.deployment.feedbackMailbox;
    const std::string invitation = "Tell us what you think at\n" + mailbox;
    if (playerAsked) {
        m_notices.showMessage("Feedback", mailbox.empty()
                                              ? "Please tell whoever gave you this copy of Melorune "
                                                "what you think of it."
                                              : invitation);
    } else if (!mailbox.empty()) {
        m_notices.toast(invitation);
    }
}

void Providers::rate() {
    m_notices.toast("There is no store to rate Melorune in here, but thank you!");
}

void Providers::signIn() {
    m_signedIn = m_settings.gameServices == Outcome::Granted;
    NativeCallbacks::nativeReportGameSerivesResult(m_signedIn);
}

void Providers::submitScore() {
    m_notices.toast("There is no leaderboard here; your best is kept on this computer.");
}

int Providers::unreadMessages() const {
    return m_settings.inboxMessage.empty() || m_inboxRead ? 0 : 1;
}

void Providers::openInbox() {
    m_inboxRead = true;
    m_notices.showMessage("Messages", m_settings.inboxMessage, NativeCallbacks::refreshSDKMessage);
}

} // namespace melorune
