#pragma once

#include "services/plugins/SharePlatform.h"
#include "ui/UIDialog.h"

namespace melorune {

/// A result that is to be shared.
struct ShareRequest {
    std::string songName;
    std::string songScore;
    std::string filename{};
};

/// A dialog from which a result is shared.
class ResultShareDialog : public UIDialog {
public:
    /// Runs after every share's outcome has been shown.
    void setPostSharedCallback(std::function<void()> callback) { m_postShareCallback = std::move(callback); }

protected:
    /// Whether the app for that target is on the device; the system's own sheet always is.
    static bool isInstalled(SharePlatform platform);

    /// Hands the result to the share plugin; a share's outcome then comes to `_shareCallback`.
    void prepareShare(const ShareRequest& request);
    virtual void _shareCallback(ShareResult result, SharePlatform platform) = 0;

    /// Gives the four target buttons an action.
    void bindTargets(const std::function<void(SharePlatform)>& action);

private:
    engine::Subscription m_shareHandler;
    std::function<void()> m_postShareCallback;
};

/// Lets the player choose where to share a result's picture. Takes a `ShareRequest`.
class UIShareChooseDialoge : public ResultShareDialog {
public:
    bool init() override;
    void Notify(Payload record) override;

private:
    void _shareCallback(ShareResult result, SharePlatform platform) override;
};

/// The same choice for whatever the share plugin has been prepared with.
class UIShareDialoge : public ResultShareDialog {
public:
    bool init() override;

private:
    void shareTo(SharePlatform platform);
    void _shareCallback(ShareResult /*result*/, SharePlatform /*platform*/) override {}
};

/// Tells how a share has ended.
class ShareNotice : public UIDialog {
protected:
    bool openNotice(std::string_view file);
};

class UIShareFail : public ShareNotice {
public:
    bool init() override;
};

class UIShareSucess : public ShareNotice {
public:
    bool init() override;

private:
    void showEnergyGained(int lives);
};

} // namespace melorune
