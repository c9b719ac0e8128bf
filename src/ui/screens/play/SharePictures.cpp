/*
 * Makes the pictures that are shared: one of a result and one of the player's album cover.
 * UISharePic lays the result out over the hidden result page, captures the screen and passes the
 * file to the system's sheet; the path is kept on the result page, so opening it again skips the
 * capture. It reads the share fields of logic(), which must be filled before it opens.
 * UIShareAlbum draws the chosen picture into a disc and draws it again when the picture changes or
 * the app returns.
 */
#include "ui/screens/play/SharePictures.h"

#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/player/CUserData.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CSharePlugin.h"
#include "ui/screens/play/ResultPage.h"
#include "ui/text/LanguageManage.h"

#include <array>

namespace melorune {
namespace {

using engine::BlendFactor;

constexpr float kCaptureDelay = 0.1f;
constexpr float kRedrawDelay = 0.05f;

// By grade, from 1.
constexpr std::array kGradeMarks{"star1", "star2", "star3", "crown1", "crown2", "crown3"};

} // namespace

bool UISharePic::init() {
    if (!openLayout("Layer_share2.csb")) {
        return false;
    }
    ResultPage* const page = ResultPage::current();
    // With no result page open, the song layout is used.
    const bool hall = page && page->id() == eUI::HallPass;
    if (page) {
        // Keeps the result page out of the captured picture; onExit shows it again.
        page->setVisible(false);
    }
    node("Node_crown").setVisible(!hall);
    node("Node_tile").setVisible(hall);
    label("share_score").setText(logic().shareScoreText);
    if (hall) {
        showHallResult();
    } else {
        showSongResult();
    }
    showProduct();
    // The new layout has to be drawn once before the screen is captured.
    after(kCaptureDelay, [this] { _shareLogic(); });
    return true;
}

void UISharePic::onExit() {
    // Looked up again instead of keeping a pointer from init, because the result page may have
    // gone in the meantime.
    if (ResultPage* const page = ResultPage::current()) {
        page->setVisible(true);
    }
}

void UISharePic::showSongResult() {
    for (int grade = 1; grade <= kHighestGrade; ++grade) {
        // Grade 0 matches none, so all the marks are hidden. kGradeMarks needs an entry for every
        // grade up to kHighestGrade, or `at` throws.
        node(kGradeMarks.at(grade - 1)).setVisible(grade == logic().shareGrade);
    }
    showText("share_amazing", logic().shareSongName);
    showText("share_my", "My Score", "sharepic_title_just_play");
    node("share_challeng").setVisible(false);
}

void UISharePic::showHallResult() {
    translate("share_tile", "sharepic_title_tile");
    showText("share_amazing", "Amazing!", "sharepic_title_amazing");
    showText("share_my", "My tapping speed reached ", "sharepic_title_speed");
    showText("share_challeng", "Challenge me!", "sharepic_title_challenge");
}

// Where pictures travel through WeChat, a code to scan takes the place of the title.
void UISharePic::showProduct() {
    const bool withCode = NativeUtils::isWeChatInstalled();
    node("productTitle").setVisible(!withCode);
    node("Panel_china").setVisible(withCode);
    if (withCode) {
        // The song layout has hidden this line already; for a hall result it gives way to the code
        // here.
        node("share_challeng").setVisible(false);
        showText("text_press", "Press and hold to scan QR codes", "sharepic_wechat_qrcode");
        showText("share_gamename_4", "Melorune 2", "sharepic_app_name");
    }
}

void UISharePic::_shareLogic() {
    if (const ResultPage* const page = ResultPage::current(); page && !page->sharedPicture().empty()) {
        return _onCaptureScreen(true, page->sharedPicture());
    }
    m_shareBusy = true;
    NativeUtils::toastTip(LanguageManage::getInstance().getlanguageData("sharepic_loading"));
    engine::director().captureScreen(
        engine::format("screenShot_%ld.png", static_cast<long>(GameClient::GetGameSecond())),
        [self = engine::WeakRef<UISharePic>(this)](bool captured, const std::string& path) {
            // The capture ends later, when the page may be destroyed, which empties the weak
            // reference, or closed but still alive, which inScene tells. In both cases the picture
            // is dropped.
            if (self && self.get()->inScene()) {
                self.get()->_onCaptureScreen(captured, path);
            }
        });
}

void UISharePic::_onCaptureScreen(bool captured, const std::string& path) {
    m_shareBusy = false;
    if (!captured) {
        return close();
    }
    // Stored before sharing, so that a share that fails or is called off can be tried again with
    // the same picture.
    if (ResultPage* const page = ResultPage::current()) {
        page->setSharedPicture(path);
    }
    // The song name serves as a language key here, so the share carries its translated form.
    prepareShare(
        {LanguageManage::getInstance().getlanguageData(logic().shareSongName), logic().shareScoreText, path});
    plugin<CSharePlugin>().share(SharePlatform::Other);
}

bool UIShareAlbum::init() {
    if (!openLayout("UIShareLayer.csb")) {
        return false;
    }
    label("Text_createalbum").setText(CUserData::instance().GetAlbumText());
    button("cd_share_button").onClick(NativeUtils::showSystemAlbum);
    button("Button_close_share").onClick([this] { close(); });
    _createRTT();
    NativeUtils::resultPageClickShare(0, 0);
    return true;
}

void UIShareAlbum::Notify(Payload record) {
    if (const auto* const request = record.as<ShareRequest>()) {
        // The file name is left at its empty default: this share carries a song name and score but
        // no picture path.
        prepareShare({request->songName, request->songScore});
        bindTargets([](SharePlatform platform) { plugin<CSharePlugin>().share(platform); });
        label("Text_songname").setText(request->songName);
    }
}

void UIShareAlbum::onWillEnterForeground() {
    // The render texture is made anew, not just drawn again, because its contents may not survive
    // the app's time in the background.
    after(kRedrawDelay, [this] { _createRTT(); });
}

void UIShareAlbum::selectImageCallback(bool picked, const std::string& path) {
    if (picked && !path.empty()) {
        after(kRedrawDelay, [this, path] {
            // Must come before the path is changed, or the getter would already name the new
            // picture. It also makes a picture saved under the same path be read afresh.
            engine::textures().remove(CUserData::instance().GetAlbumImagePath());
            CUserData::instance().SetAlbumImagePath(path);
            _renderToTexture();
            engine::textures().dropUnused();
        });
    }
}

void UIShareAlbum::_createRTT() {
    Node& holder = node("cd_share");
    holder.removeAllChildren();
    m_cover = holder.add<engine::RenderTexture>(node("cd_share_button").size());
    _renderToTexture();
}

void UIShareAlbum::_renderToTexture() {
    std::vector<engine::Ref<Node>> layers;
    const auto addLayer = [&](std::string_view picture, BlendFactor weight) {
        const auto layer = engine::make<engine::Sprite>(picture);
        layer->setPosition(m_cover->size().center());
        // The zero factor drops what was there before, so where a layer covers the cover it
        // replaces it and does not mix with it.
        layer->setBlend({weight, BlendFactor::Zero});
        layers.emplace_back(layer);
    };
    addLayer("cd_share_button.png", BlendFactor::One);
    // Weighted by the disc's alpha, the picture shows only inside it.
    if (const std::string picture = CUserData::instance().GetAlbumImagePath();
        engine::files().exists(picture)) {
        // Has to follow the disc, whose alpha it reads from the target: at alpha 1 the picture
        // shows in full, at 0.5 at half strength and at 0 not at all. If the file is missing, the
        // plain disc remains.
        addLayer(picture, BlendFactor::DestinationAlpha);
    }
    m_cover->compose(std::move(layers));
}

void UIShareAlbum::_shareCallback(ShareResult result, SharePlatform platform) {
    // A target whose app is missing leaves the page open for another choice.
    const bool needsApp = platform == SharePlatform::Messenger || platform == SharePlatform::Twitter;
    // After a failure Messenger keeps the page open if its app is missing and closes it if the app
    // is there; Facebook and Other close it either way.
    if (result == ShareResult::Shared || !needsApp || isInstalled(platform)) {
        close();
    }
}

} // namespace melorune
