#pragma once

#include "host/Notices.h"
#include "host/Settings.h"
#include "platform/NativeUtils.h"

namespace melorune {

/// Stands in, openly, for the payment, ad, social and mail providers that a desktop lacks. Each request is
/// answered through `NativeCallbacks` with the outcome that the settings choose, except a purchase that they
/// leave pending. Main thread only.
class Providers {
public:
    Providers(const Settings& settings, Notices& notices) : m_settings(settings), m_notices(notices) {}

    void listPrices() const;
    void buy() const;

    bool hasAds(AdType type) const;
    void showAd(AdType type);

    /// Keeps a copy of the picture in the profile.
    void sharePicture(const std::string& picture);
    void shareScreen();
    void invite();
    void pickPicture();

    /// Keeps the letter in the profile.
    void sendMail(const std::string& to, const std::string& subject, const std::string& body);
    void askForFeedback(bool playerAsked);
    void rate();

    bool isSignedIn() const { return m_signedIn; }
    void signIn();
    void submitScore();

    int unreadMessages() const;
    void openInbox();

private:
    Outcome outcomeOf(AdType type) const;

    const Settings& m_settings;
    Notices& m_notices;
    bool m_signedIn = false;
    bool m_inboxRead = false;
};

} // namespace melorune
