#pragma once

#include "services/plugins/SharePlatform.h"
#include "ui/cards/UIItem.h"

namespace melorune {

/// A row of the settings page. It acts on a touch anywhere, and takes no record.
class SettingsRow : public UIItem {
public:
    void Notify(Payload record) override;

protected:
    /// Shows what the row has to say beyond its translated title.
    virtual void showDetails() {}

    void showSwitch(bool on);
    void showAddress(const std::string& address);
};

/// Switches all sound on and off.
class ItemSound : public SettingsRow {
public:
    bool init() override;
    void onClicked() override;

private:
    void showDetails() override;
    static void _switch(bool on);
};

/// Shows whether the low-latency mixer is on, and offers to switch it.
class ItemTone : public SettingsRow {
public:
    bool init() override { return loadCard("Node_sound.csb"); }
    void Notify(Payload record) override;
    void onClicked() override;

private:
    static int getTone();
};

class ItemInviteFriends : public SettingsRow {
public:
    bool init() override;
    void onClicked() override { _shareLogic(); }

private:
    void _shareLogic();
    static void _shareCallback(ShareResult result, SharePlatform platform);

    engine::Subscription m_shareHandler;
};

class ItemFeedback : public SettingsRow {
public:
    bool init() override { return loadCard("Node_feedback.csb"); }
    void onClicked() override;

private:
    void showDetails() override;
};

class ItemRate : public SettingsRow {
public:
    bool init() override { return loadCard("Node_rate.csb"); }
    void onClicked() override;

private:
    void showDetails() override;
};

/// Opens the language chooser.
class ItemLanguage : public SettingsRow {
public:
    bool init() override { return loadCard("Node_language.csb"); }
    void onClicked() override;
};

/// The game's name and version.
class ItemVersion : public SettingsRow {
public:
    bool init() override { return loadCard("Node_melorune.csb"); }

private:
    void showDetails() override;
};

struct LanguageChoice {
    eLanguage language = eLanguage::FollowDevice;
    eLanguage selected = eLanguage::English;
};

/// One language in the chooser.
class ItemEN : public SettingsRow {
public:
    bool init() override;
    /// Takes a `LanguageChoice`.
    void Notify(Payload record) override;
    void onClicked() override;

private:
    void _refresh(eLanguage selected);

    eLanguage m_languageType = eLanguage::FollowDevice;
    engine::Subscription m_choices;
};

} // namespace melorune
