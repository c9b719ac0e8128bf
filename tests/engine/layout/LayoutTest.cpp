/*
 * Loads small layouts written out as JSON in the tests and checks the nodes made from them: their
 * places, styles, includes, repeats, translations and error reports. The fixture writes each text
 * to a numbered file and loads it through the same search path as the shared fixtures, so a layout
 * here can include "frame.csb". Reports gather in the log, and the fixture expects it to be empty
 * at the end, so the tests that provoke mistakes have to take the reports out.
 */
#include "engine/layout/LayoutFixture.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LayoutTest = LayoutFixture;

TEST_F(LayoutTest, PlacesNodesInUnitsAndSharesAndAgainWhenResized) {
    const auto layout = show(R"({"size": "100%", "children": [
        {"name": "bar", "size": ["100%-40", 100], "at": ["50%", "100%"], "anchor": "top", "children": [
            {"name": "gem", "image": "sample_gem.png", "at": ["100% + 6", "50%"], "anchor": "right"}]}]})");
    // On a stage of 640 by 1136 the bar is 640 - 40 = 600 wide, and its top edge lies at 1136, so
    // it starts at 20, 1036.
    EXPECT_EQ(require(*layout, "bar").worldBox(), (Rect{20, 1036, 600, 100}));
    // The gem's right edge is at 600 + 6 in the bar, so its left edge is at 20 + 606 - 48 = 578.
    EXPECT_EQ(require(*layout, "gem").worldBox(), (Rect{578, 1062, 48, 48}));

    // Resizing the root is enough: the bar shrinks to 300 and the gem follows to 20 + 306 - 48 =
    // 278.
    layout->setSize({340, 200});
    EXPECT_EQ(require(*layout, "gem").worldBox(), (Rect{278, 126, 48, 48}));
}

TEST_F(LayoutTest, StylesExtendEachOtherAndTheirPartsCanBeAdjusted) {
    const auto layout = show(R"({"styles": {"golden": {"color": "gold"}}, "children": [
        {"name": "a", "style": "wideButton golden", "title": {"name": "text", "text": "OK"}},
        {"name": "b", "style": "button", "color": "#010203", "title": null, "icon": "sample_gem.png"}]})");
    const Button& wide = require<Button>(*layout, "a");
    EXPECT_EQ(wide.size(), (Size{400, 72}));
    EXPECT_EQ(wide.color(), Color::hex(0xE2A93B));
    // Adjusting the title must change the one from the style, not add a second label.
    EXPECT_EQ(wide.children().size(), 1U);
    ASSERT_NE(wide.title(), nullptr);
    EXPECT_EQ(wide.title(), layout->find("text"));
    // The layout gives neither this size nor the colour below, so both come from the styles.
    EXPECT_EQ(wide.title()->fontSize(), 40);
    EXPECT_EQ(wide.title()->color(), Color::hex(0xF7F3EA));

    const Button& plain = require<Button>(*layout, "b");
    EXPECT_EQ(plain.color(), Color::hex(0x010203));
    // The null took the title away, which leaves the icon as the one child.
    ASSERT_EQ(plain.children().size(), 1U);
    const Ref<Sprite> icon = plain.children().front().as<Sprite>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->picture(), "sample_gem.png");
}

TEST_F(LayoutTest, AnIncludeTakesParametersChangesAndGuests) {
    // "with" fills in the frame's parameters, "set" changes its named nodes or removes them with
    // null, and "children" puts guests inside it.
    const auto layout = show(R"({"size": "100%", "children": [
        {"include": "frame.csb", "name": "dialog", "with": {"title": "Shop", "height": 300},
         "set": {"close": null, "title": {"fontSize": 50}}, "children": [{"name": "guest"}]}]})");
    EXPECT_NE(layout->find<Layout>("dialog"), nullptr);
    EXPECT_EQ(require<Label>(*layout, "title").text(), "Shop");
    EXPECT_EQ(require<Label>(*layout, "title").fontSize(), 50);
    EXPECT_EQ(layout->find("close"), nullptr);
    // The guest sits in a node of the frame that has taken the height of 300 and is centred at
    // 320, 568.
    EXPECT_EQ(require(*layout, "guest").parent()->worldBox(), (Rect{24, 418, 592, 300}));

    const Ref<Layout> untitled = loadLayout("frame.csb");
    ASSERT_NE(untitled, nullptr);
    // Without parameters the frame falls back on its own title.
    EXPECT_EQ(require<Label>(*untitled, "title").text(), "Untitled");
}

TEST_F(LayoutTest, RepeatsCountForThemselves) {
    const auto layout = show(R"({"children": [
        {"each": [{"row": "a"}, {"row": "b"}], "step": [0, -50], "name": "row{n}", "children": [
            {"each": 3, "step": [10, 0], "name": "{row}{n}", "tag": "{n}"}]}]})");
    // The number in a name starts at 1 but the offset at 0: the second row lies at 0, -50 and its
    // third child at 20, 0, which add up to 20, -50.
    EXPECT_EQ(require(require(*layout, "row2"), "b3").toWorld({}), (Vec2{20, -50}));
    EXPECT_EQ(require(*layout, "a2").tag(), 2);
}

TEST_F(LayoutTest, AListLinesItsItemsUpFromTheTop) {
    const auto layout = show(R"({"children": [{"name": "list", "type": "list", "size": [200, 500], "gap": 10,
        "anchor": "bottomLeft", "children": [{"each": 3, "name": "item{n}", "size": 100}]}]})");
    // The items are 100 high with gaps of 10, so in a list of 500 they start at 400, 290 and 180.
    // They are centred across the width: (200 - 100) / 2 = 50.
    EXPECT_EQ(require(*layout, "item3").worldBox(), (Rect{50, 180, 100, 100}));
    EXPECT_TRUE(require<ListView>(*layout, "list").remove(layout->find("item1")));
    // With the first item gone, the third moves up to the second place.
    EXPECT_EQ(require(*layout, "item3").worldBox(), (Rect{50, 290, 100, 100}));
}

TEST_F(LayoutTest, KeysAreTranslatedOnLoadingAndOnRequest) {
    std::string language = "en ";
    // Reads the language by reference, so a later change shows in the next translation.
    setLayoutTranslator([&](const std::string& key) { return language + key; });
    const auto layout =
        show(R"({"children": [{"include": "frame.csb", "set": {"title": {"key": "shop"}}}]})");
    EXPECT_EQ(require<Label>(*layout, "title").text(), "en shop");
    language = "de ";
    // The label has to remember its key for this, since the text it shows is already translated.
    layout->retranslate();
    EXPECT_EQ(require<Label>(*layout, "title").text(), "de shop");
}

TEST_F(LayoutTest, AMistakeIsReportedOnceAndTheRestIsMade) {
    // Each case pairs keys for a node "x" with a part of the report that they must cause.
    const std::pair<std::string, std::string> cases[] = {
        {R"("colour": "ink")", R"(x: unknown key "colour")"},
        {R"("fontSize": 3)", R"(unknown key "fontSize")"},
        {R"("style": "huge")", R"(unknown style "huge")"},
        {R"("type": "wheel")", R"(unknown type "wheel")"},
        {R"("color": "puce")", R"(unknown colour "puce")"},
        {R"("at": ["half", 0])", R"(at: unknown length "half")"},
        {R"("opacity": 128)", "from 0 to 1"},
        {R"("children": [7])", "expected an object"},
        {R"("image": "absent.png")", "absent.png"},
        {R"("children": [{"include": "absent.csb"}])", "absent.csb"},
        {R"("include": "frame.csb", "with": {"width": 1})", R"(unknown parameter "width")"},
        {R"("include": "frame.csb", "set": {"nobody": {}})", R"(unknown node "nobody")"},
        {R"("include": "frame.csb", "play": "spin")", R"(unknown animation "spin")"},
        {R"("type": "layout", "timeline": {"motions": [["rise", "nobody"]]})", R"(unknown target "nobody")"},
        {R"("type": "layout", "timeline": {"tracks": {".": {"percent": [[0, 1]]}}})", "wrong kind of target"},
        {R"("type": "layout", "timeline": {"tracks": {".": {"fade": [[0, 1, "wild"]]}}})", "unknown easing"},
        {R"("type": "layout", "timeline": {"tracks": {".": {"fade": [0]}}})", "expected keys"},
    };
    for (const auto& [keys, report] : cases) {
        const auto layout = show(R"({"children": [{"name": "x", )" + keys + "}]}");
        // A mistake in the keys must cost neither the layout nor the node itself.
        EXPECT_TRUE(layout && layout->find("x")) << keys;
        // Exactly one line may be there. Taking it clears the log for the next case.
        EXPECT_THAT(takeBadContent(), ElementsAre(HasSubstr(report))) << keys;
    }
}

TEST_F(LayoutTest, AnUnusableFileGivesNullAndOneReport) {
    // The order matters, since the files are numbered as they are loaded: the first case includes
    // itself as "1.csb", and the fourth is reported as "4.csb". The first also includes itself
    // twice, but may be reported once.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [{"include": "1.csb"}, {"include": "1.csb"}]})", "contains itself"},
        {R"({"styles": {"a": {"style": "a a"}}, "style": "a"})", "contains itself"},
        {"{\n\"children\": [}", "line 2"},
        {"[]", "4.csb"},
    };
    for (const auto& [json, report] : cases) {
        EXPECT_FALSE(load(json)) << json;
        EXPECT_THAT(takeBadContent(), ElementsAre(HasSubstr(report))) << json;
    }
    EXPECT_FALSE(loadLayout("absent.csb"));
    EXPECT_THAT(takeBadContent(), ElementsAre(HasSubstr("absent.csb")));
}

TEST_F(LayoutTest, AnotherThreadCanPreloadWhileTheMainThreadLoads) {
    files().write("early.csb", R"({"include": "sample.csb"})");
    // Both threads need "sample.csb", one through the include and one directly.
    std::jthread loader([] { EXPECT_TRUE(preloadLayout("early.csb")); });
    EXPECT_TRUE(loadLayout("sample.csb"));
    loader.join();

    // This is no longer JSON, so the load below can succeed only with what the preload kept.
    files().write("early.csb", "no longer read");
    EXPECT_TRUE(loadLayout("early.csb"));
}

} // namespace
} // namespace engine
