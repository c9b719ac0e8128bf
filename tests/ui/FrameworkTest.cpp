#include "data/player/CUserData.h"
#include "data/tables/CSVFile.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"
#include "ui/cards/ItemGenerator.h"
#include "ui/text/CLanguageManager.h"
#include "ui/text/LanguageManage.h"

#include <cmath>

namespace melorune {
namespace {

class FrameworkTest : public GameTest {
protected:
    static UIManager& screens() { return UIManager::instance(); }
};

/// A screen without a layout, so that every node it asks for is missing.
class EmptyScreen : public UIBase {
public:
    using UIBase::label;
    using UIBase::node;
    using UIBase::timelineOf;
};

TEST_F(FrameworkTest, AMissingNodeIsReportedOnceAndStandsInByOneSpare) {
    constexpr int kLookUps = 10;
    ASSERT_TRUE(startAtHome());
    // Drops what the start logged, so that the count below covers only these look-ups.
    logs().clear();
    const auto screen = engine::make<EmptyScreen>();
    engine::Label& spare = screen->label("Text_missing");
    engine::Timeline& spareTimeline = screen->timelineOf("Node_missing");
    for (int i = 0; i < kLookUps; ++i) {
        EXPECT_EQ(&screen->label("Text_missing"), &spare);
        EXPECT_EQ(&screen->timelineOf("Node_missing"), &spareTimeline);
    }
    // Asked for as another kind, the name needs a spare of that kind, but no second report.
    EXPECT_NE(dynamic_cast<engine::Node*>(&screen->node<engine::Sprite>("Text_missing")),
              dynamic_cast<engine::Node*>(&spare));
    // One report for each of the two missing names; the ten repeats and the look-up as a sprite
    // add none.
    EXPECT_EQ(logs().badContent().size(), 2U);
    // The fixture fails a test that leaves bad content in the log, so the expected reports are
    // removed.
    logs().clear();
}

TEST_F(FrameworkTest, TheStackKeepsDialogsAboveTabPagesAboveMainScreens) {
    ASSERT_TRUE(startAtHome());
    screens().Push(eUI::ExitGame);
    screens().Push(eUI::ExitGame);
    screens().Push(eUI::StoreCoin);
    // The stack lists the front first. The second push of ExitGame adds no entry, and both dialogs
    // stand before the tab page.
    EXPECT_EQ(screens().stack(), (std::vector{eUI::StoreCoin, eUI::ExitGame, eUI::HomeTab, eUI::TopBar}));

    // The new tab page takes the place of HomeTab beneath the dialogs, which stay open.
    screens().Push(eUI::SettingsTab);
    EXPECT_EQ(screens().stack(), (std::vector{eUI::StoreCoin, eUI::ExitGame, eUI::SettingsTab, eUI::TopBar}));

    // Whatever it is asked to close, the front goes.
    EXPECT_EQ(screens().Pop(eUI::ExitGame), eUI::StoreCoin);
    EXPECT_EQ(screens().Top(), eUI::ExitGame);
    EXPECT_EQ(screens().stack().size(), 3U);
}

TEST_F(FrameworkTest, TheLoadingMaskOutlastsTheBackKeyButNotItsOwner) {
    ASSERT_TRUE(startAtHome());
    screens().Push(eUI::LoadingMask);
    // The return value names the mask although it stays up, so only isOpen tells a refused close
    // from a real one.
    EXPECT_EQ(screens().Pop(eUI::None, true), eUI::LoadingMask);
    EXPECT_TRUE(isOpen(eUI::LoadingMask));
    ASSERT_TRUE(back() && seconds(1));
    EXPECT_TRUE(isOpen(eUI::LoadingMask));

    // With the mask named and the second argument false, the same call does close it.
    EXPECT_EQ(screens().Pop(eUI::LoadingMask, false), eUI::LoadingMask);
    EXPECT_FALSE(isOpen(eUI::LoadingMask));
}

TEST_F(FrameworkTest, AClearedStackLeavesItsScreensUntilAMainScreenTakesTheirPlace) {
    ASSERT_TRUE(startAtHome());
    screens().Push(eUI::ExitGame);
    // Clearing empties the order of screens but not the screens themselves: Top finds none while
    // GetUI still finds the dialog.
    screens().ClearUIStack();
    EXPECT_EQ(screens().Top(), eUI::None);
    EXPECT_NE(screens().GetUI(eUI::ExitGame), nullptr);

    // Pushing a main screen is what finally removes the leftovers.
    screens().Push(eUI::LevelMap);
    EXPECT_EQ(screens().GetUI(eUI::ExitGame), nullptr);
    EXPECT_EQ(screens().stack(), std::vector{eUI::LevelMap});
}

TEST_F(FrameworkTest, ATabChangeThatKeepsTheTopBarTakesDownTheDialogsOnIt) {
    ASSERT_TRUE(startAtHome() && open(eUI::FirstCharge) && seconds(1));
    ASSERT_TRUE(isOpen(eUI::FirstCharge));
    ASSERT_TRUE(tab(eUI::MusicTab) && seconds(1));
    // Checked both ways, since a screen can be off the stack and still exist, as after
    // ClearUIStack.
    EXPECT_EQ(screens().GetUI(eUI::FirstCharge), nullptr);
    EXPECT_EQ(screens().Top(), eUI::MusicTab);
    EXPECT_THAT(screens().stack(), ::testing::Not(::testing::Contains(eUI::FirstCharge)));
}

TEST_F(FrameworkTest, ThePoolHandsBackTheCardsRecycledLastFirst) {
    ASSERT_TRUE(startAtHome());
    CItemGeneratorManager& pool = CItemGeneratorManager::instance();
    const auto first = pool.productItem(eUI::CardNoMore);
    const auto second = pool.productItem(eUI::CardNoMore);
    ASSERT_NE(first, second);
    // Recycled in the order first, second, so the pool must give back second, then first.
    pool.recycleItem(first);
    pool.recycleItem(second);
    EXPECT_EQ(pool.productItem(eUI::CardNoMore), second);
    EXPECT_EQ(pool.productItem(eUI::CardNoMore), first);

    // Clearing also covers cards that are out at the time: first, recycled only afterwards, is not
    // handed out again.
    pool.clearItemsByType(eUI::CardNoMore);
    pool.recycleItem(first);
    EXPECT_NE(pool.productItem(eUI::CardNoMore), first);
}

TEST_F(FrameworkTest, ACardKeepsItsFirstTypeAndEachIdItsRowHeight) {
    ASSERT_TRUE(startAtHome());
    CItemGeneratorManager& pool = CItemGeneratorManager::instance();
    const auto closing = pool.productItem(eUI::CardNoMore);
    const auto secondClosing = pool.productItem(eUI::CardNoMoreSecond);
    // The two ids are both closing cards but have row heights of their own, 205 and 240.
    EXPECT_FLOAT_EQ(closing->size().height, 205);
    EXPECT_FLOAT_EQ(secondClosing->size().height, 240);

    UIItem* const card = closing->card();
    // Giving a card another type has no effect once it has one: both its content and its type
    // stay.
    closing->SetItemType(eUI::CardPlayMusic);
    EXPECT_EQ(closing->card(), card);
    EXPECT_EQ(closing->GetItemType(), eUI::CardNoMore);
}

TEST_F(FrameworkTest, ABindingTranslatesEachNameOfAGroupByItsKey) {
    // The language is set in the callback passed to the start, so the game is put into German as
    // part of starting.
    ASSERT_TRUE(
        startAtHome([] { CUserData::instance().setLanguageType(static_cast<int>(eLanguage::German)); }));
    const LanguageManage& language = LanguageManage::getInstance();
    constexpr float kDesignSize = 30;
    const auto root = engine::make<engine::Node>();
    auto* const first = root->add<engine::Label>("Home", "regular", kDesignSize);
    first->setName("text_home");
    // The suffix _0 marks another member of the group, which is translated by the same key,
    // text_home.
    auto* const second = root->add<engine::Label>("Home", "regular", kDesignSize);
    second->setName("text_home_0");
    // The button side of a binding takes buttons only.
    auto* const notAButton = root->add<engine::Label>("Challenge", "regular", kDesignSize);
    notAButton->setName("Text_challenge");

    language.setTextForLanguage(TextBinding::TabBar, root.get());
    language.setTextForLanguage(TextBinding::HallRecommendation, root.get());
    // Sizes are cut to whole numbers after scaling: a scale of 0.85 would turn 30 into 25.5 and
    // then 25.
    const float scaled = std::trunc(kDesignSize * language.getFontScale());
    for (const engine::Label* const label : {first, second}) {
        EXPECT_EQ(label->text(), language.getlanguageData("text_home")) << label->name();
        EXPECT_FLOAT_EQ(label->fontSize(), scaled) << label->name();
    }
    // Without this, a German entry that also read Home would let an untouched label pass.
    EXPECT_NE(first->text(), "Home");
    EXPECT_EQ(notAButton->text(), "Challenge");
    EXPECT_FLOAT_EQ(notAButton->fontSize(), kDesignSize);
}

TEST_F(FrameworkTest, ASkinFindsAWidgetUnderItsLayoutOrElseUnderTheParentLayout) {
    ASSERT_TRUE(
        startAtHome([] { CUserData::instance().setLanguageType(static_cast<int>(eLanguage::German)); }));
    CSVFile fonts;
    CSVFile widgets;
    // German is the thirteenth cell.
    fonts.parse("id,,,,key,,,,,,,,DE\n"
                "heading,,,,font_name_id,,,,,,,,fonts/Dax-Medium.otf\n"
                "heading,,,,font_scale_id,,,,,,,,26\n");
    // The title is listed only under base, so skinning page reaches it through the parent column.
    // The caption is listed under page itself, with both font cells empty.
    widgets.parse("ui_key,ui_parent,widget,text_id,font_name_id,font_scale_id\n"
                  "base,...,title,text_home,heading,heading\n"
                  "page,base,caption,text_music,,\n");
    CLanguageManager& skins = CLanguageManager::instance();
    skins.loadData(&fonts, &widgets);

    const auto root = engine::make<engine::Node>();
    auto* const title = root->add<engine::Label>("Home", "regular", 30);
    title->setName("title");
    // The label sits inside a button, so the search has to go below the direct children of the
    // root.
    auto* const caption = root->add<engine::Button>()->add<engine::Label>("Music", "regular", 20);
    caption->setName("caption");
    // No row names this widget, so its text must stay as it is.
    auto* const unknown = root->add<engine::Label>("Other", "regular", 20);
    unknown->setName("other");
    skins.replaceAllWidgetFont("page", root.get());

    EXPECT_EQ(title->text(), skins.getLanguageTextByKey("text_home"));
    EXPECT_EQ(title->font(), "fonts/Dax-Medium.otf");
    // The heading id leads to two rows of the font table, one for the font file and one for the
    // size, 26.
    EXPECT_FLOAT_EQ(title->fontSize(), 26);
    EXPECT_EQ(caption->text(), skins.getLanguageTextByKey("text_music"));
    EXPECT_EQ(caption->font(), "regular") << "a widget without a font id keeps its font";
    EXPECT_EQ(unknown->text(), "Other");
    EXPECT_NE(title->text(), "Home");
}

} // namespace
} // namespace melorune
