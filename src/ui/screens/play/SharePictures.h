#pragma once

#include "engine/scene/RenderTexture.h"
#include "ui/screens/play/ShareDialogs.h"

namespace melorune {

/// Covers the result page with a card of the result, takes a picture of it and shares that.
class UISharePic : public ResultShareDialog {
public:
    bool init() override;
    void popFromUIStack(bool& allow, bool /*fromBackKey*/) override { allow = !m_shareBusy; }

protected:
    void onExit() override;

private:
    void showSongResult();
    void showHallResult();
    void showProduct();
    void _shareLogic();
    void _onCaptureScreen(bool captured, const std::string& path);
    void _shareCallback(ShareResult /*result*/, SharePlatform /*platform*/) override { close(); }

    bool m_shareBusy = false; ///< The picture is being taken.
};

/// Cuts a picture of the player's choice to a disc, as the cover of their album. Takes a `ShareRequest`.
class UIShareAlbum : public ResultShareDialog {
public:
    static constexpr eUI kId = eUI::ShareAlbum;

    bool init() override;
    void Notify(Payload record) override;
    /// The system may have dropped the cover's texture meanwhile.
    void onWillEnterForeground() override;

    /// The answer of the device's picture picker.
    void selectImageCallback(bool picked, const std::string& path);

private:
    void _createRTT();
    void _renderToTexture();
    void _shareCallback(ShareResult result, SharePlatform platform) override;

    engine::Ref<engine::RenderTexture> m_cover;
};

} // namespace melorune
