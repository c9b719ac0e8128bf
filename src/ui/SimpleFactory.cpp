/*
 * Turns an id into a ready screen or card by looking it up in a table fixed at compile time. Each
 * table row pairs an id with a plain function that makes one class, so createProduct needs no
 * switch. The new object then passes through finish, which runs init, stamps the id and, for pages
 * that take the device's keys, installs a key handler. An id without a row and a failed init both
 * end in null, so callers test one result for both.
 */
#include "ui/SimpleFactory.h"

#include "ui/cards/HallCards.h"
#include "ui/cards/HomeCards.h"
#include "ui/cards/SettingsRows.h"
#include "ui/cards/SongCards.h"
#include "ui/cards/VideoCards.h"
#include "ui/screens/Masks.h"
#include "ui/screens/home/DiamondDialogs.h"
#include "ui/screens/home/ModalDialogs.h"
#include "ui/screens/home/OlderMainScreens.h"
#include "ui/screens/home/UIHall.h"
#include "ui/screens/home/UIHome.h"
#include "ui/screens/home/UIInfo.h"
#include "ui/screens/home/UIMe.h"
#include "ui/screens/home/UIMusic.h"
#include "ui/screens/home/UIStoreCoin.h"
#include "ui/screens/home/UIStoreDiamond.h"
#include "ui/screens/home/UIStoreLevel.h"
#include "ui/screens/home/UIStoreLife.h"
#include "ui/screens/home/UISubmit.h"
#include "ui/screens/play/LevelUpDialogs.h"
#include "ui/screens/play/OlderResultPages.h"
#include "ui/screens/play/ShareDialogs.h"
#include "ui/screens/play/SharePictures.h"
#include "ui/screens/play/UIBattleMaster.h"
#include "ui/screens/play/UIHallPass.h"
#include "ui/screens/play/UIPause.h"
#include "ui/screens/play/UIRelive.h"
#include "ui/screens/play/UISuccess.h"

#include <algorithm>
#include <array>

namespace melorune {
namespace {

// One row of the table. The maker is a bare function pointer and not a std::function, which lets
// the whole table be a constant; it can therefore carry no state, and the object it makes has
// neither been initialised nor been given its id.
struct Product {
    eUI id;
    engine::Ref<UIBase> (*make)();
};

// Builds the row for one class. Screen must derive from UIBase and be constructible without
// arguments, or the row does not compile.
template <typename Screen>
constexpr Product product(eUI id) {
    // The lambda captures nothing, which is what allows it to turn into the function pointer in
    // Product. Its written return type converts the Ref of the concrete class to a Ref of the
    // base, so that all makers share one signature.
    return {id, []() -> engine::Ref<UIBase> { return engine::make<Screen>(); }};
}

// The array takes its length from the list, so a new screen needs just a new row. One class may
// serve several ids: CardNoMore and CardNoMoreSecond both make ItemPlayNoMore, and the objects
// differ in the id they are stamped with. One id should have one row, as the search stops at the
// first match.
constexpr std::array kProducts{
    // Main screens and tab pages
    product<UIMaster>(eUI::LevelMap),
    product<UIStartup>(eUI::Startup),
    product<UISubmit>(eUI::Opening),
    product<UIInfo>(eUI::TopBar),
    product<UIHome>(eUI::HomeTab),
    product<UIMusic>(eUI::MusicTab),
    product<UIHall>(eUI::HallTab),
    product<UIMe>(eUI::SettingsTab),

    // Masks and small dialogs
    product<UIGrayBG>(eUI::GrayMask),
    product<UIMaskLoading>(eUI::LoadingMask),
    product<UIFailToPay>(eUI::FailToPay),
    product<UIExitGame>(eUI::ExitGame),
    product<UIConfirm>(eUI::ConfirmRestart),
    product<UILanguage>(eUI::Language),
    product<UINeedRate>(eUI::NeedRate),
    product<UIRecomend>(eUI::Recommend),
    product<UIEmailAward>(eUI::EmailAward),

    // Stores and rewards
    product<UIStoreCoin>(eUI::StoreCoin),
    product<UIStoreDiamond>(eUI::StoreDiamond),
    product<UIStoreLife>(eUI::StoreLife),
    product<UIStoreLevel>(eUI::StoreLevel),
    product<UIMoreDiamond>(eUI::MoreDiamond),
    product<UISignReverd>(eUI::SignReward),
    product<UIFirstCharge>(eUI::FirstCharge),
    product<UIGainDiamond>(eUI::GainDiamond),

    // During a run
    product<UIBattleMaster>(eUI::BattleHud),
    product<UIPause>(eUI::Pause),
    product<UIRelive>(eUI::Relive),

    // After a run
    product<UIFailure>(eUI::Failure),
    product<UISuccess>(eUI::Success),
    product<UIHallPass>(eUI::HallPass),
    product<UIResultLevelUp>(eUI::ResultLevelUp),
    product<UIResultLevelUpHall>(eUI::ResultLevelUpHall),
    product<UILevelUp>(eUI::LevelUp),
    product<UIMusicUnlock>(eUI::MusicUnlock),

    // Sharing
    product<UIShareDialoge>(eUI::ShareInvite),
    product<UIShareChooseDialoge>(eUI::ShareChoose),
    product<UIShareAlbum>(eUI::ShareAlbum),
    product<UISharePic>(eUI::SharePicture),
    product<UIShareFail>(eUI::ShareFail),
    product<UIShareSucess>(eUI::ShareSuccess),

    // Song cards
    product<ItemPlayMusic>(eUI::CardPlayMusic),
    product<ItemPlayLockedPay>(eUI::CardLockedPay),
    product<ItemPlayLockedLevel>(eUI::CardLockedLevel),
    product<ItemPlayLockedStar>(eUI::CardLockedStar),
    product<ItemPlayLockedDiamond>(eUI::CardLockedDiamond),
    product<ItemPlayNoMore>(eUI::CardNoMore),
    product<ItemPlayNoMore>(eUI::CardNoMoreSecond),
    product<ItemBackBtn>(eUI::CardBackButton),

    // Home cards
    product<ItemSignIn>(eUI::CardSignIn),
    product<ItemVideo>(eUI::CardVideo),
    product<ItemNotice>(eUI::CardNotice),
    product<ItemHomeFeedback>(eUI::CardHomeFeedback),
    product<ItemTaskInvite>(eUI::CardTaskInvite),
    product<ItemFirstCharge>(eUI::CardFirstCharge),
    product<ItemHomeHallView>(eUI::CardHomeHallView),
    product<ItemHomeHallPlay>(eUI::CardHomeHallPlay),

    // Hall cards
    product<ItemHall>(eUI::CardHall),
    product<ItemHallStart>(eUI::CardHallStart),
    product<ItemHallReplay>(eUI::CardHallReplay),
    product<ItemHallUnlocked>(eUI::CardHallUnlocked),
    product<ItemHallExpect>(eUI::CardHallExpect),
    product<ItemHallLocked>(eUI::CardHallLocked),
    product<ItemHallVideo>(eUI::CardHallVideo),
    product<ItemHallMore>(eUI::CardHallMore),

    // Settings rows
    product<ItemSound>(eUI::CardSound),
    product<ItemTone>(eUI::CardTone),
    product<ItemInviteFriends>(eUI::CardInviteFriends),
    product<ItemFeedback>(eUI::CardFeedback),
    product<ItemRate>(eUI::CardRate),
    product<ItemLanguage>(eUI::CardLanguage),
    product<ItemVersion>(eUI::CardVersion),
    product<ItemEN>(eUI::CardLanguageChoice),
};

} // namespace

engine::Ref<UIBase> SimpleFactory::createProduct(eUI id) const {
    // A linear search that compares the id member of each row, so the order of the rows matters
    // only for readers.
    const auto* const found = std::ranges::find(kProducts, id, &Product::id);
    if (found == kProducts.end()) {
        return nullptr;
    }
    // The maker runs anew for each call: two requests for one id give two separate objects.
    return finish(found->make(), id);
}

// Stands in the base class because UIBase befriends AbstractFactory alone, and friendship is not
// inherited: another factory has to come through here to set the id. It takes over the caller's
// reference, so that a failed init lets go of the object on return.
engine::Ref<UIBase> AbstractFactory::finish(engine::Ref<UIBase> made, eUI id) {
    if (!made->init()) {
        return nullptr;
    }
    // Set after init, so code that runs inside init still reads eUI::None from id() and must not
    // depend on it.
    made->m_eUI = id;
    // The top bar leaves the keys to the page beneath it.
    if (const UICategory category = categoryOf(id);
        category == UICategory::Tab || (category == UICategory::Main && id != eUI::TopBar)) {
        // The handler holds a bare pointer, since a Ref captured here would add an owner to the
        // screen. It answers true whatever the screen does with the key, even where onKeyReleased
        // is the empty default.
        made->setKeyHandler([screen = made.get()](engine::Key key) {
            screen->onKeyReleased(key);
            return true;
        });
    }
    return made;
}

} // namespace melorune
