#include "driver/SampleScreens.h"

#include "driver/Driver.h"
#include "engine/scene/Fill.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace melorune {
namespace {

constexpr std::string_view kCardStandName = "card_stand";
constexpr engine::Color kNight{0x23, 0x27, 0x5A};

/// How an id is shown when opening it is not enough.
struct Sample {
    /// Brings the game to where the screen can open.
    std::function<bool(Driver&)> approach{};
    /// Hands the screen or card its data.
    std::function<void(UIBase&)> fill{};
};

Sample sampleOf(eUI id) {
    if (categoryOf(id) == UICategory::Tab) {
        return {.approach = [id](Driver& driver) { return driver.tab(id) && driver.until(id); }};
    }
    const std::map<eUI, Sample> samples{
        {eUI::TopBar, {.approach = [](Driver& driver) { return driver.open(eUI::HomeTab); }}},
        {eUI::BattleHud,
         {.approach = [](Driver& driver) { return driver.level(1) && driver.until(eUI::BattleHud); }}},
    };
    const auto sample = samples.find(id);
    return sample != samples.end() ? sample->second : Sample();
}

UIBase* showScreen(eUI id) {
    UIManager& screens = UIManager::instance();
    if (screens.GetUI(id) == nullptr) {
        screens.Push(id);
    }
    return screens.GetUI(id);
}

/// A card has no place of its own, so it stands alone in front of the game.
UIBase* showCard(eUI id) {
    const engine::Ref<UIBase> card = UIManager::instance().createUI(id);
    if (card) {
        auto* const stand =
            engine::director().scene()->add<engine::Fill>(kNight, engine::director().visibleSize());
        stand->setName(std::string(kCardStandName));
        stand->setZOrder(std::numeric_limits<int>::max());
        stand->swallowTouches();
        card->setAnchor({0.5f, 0.5f});
        card->setPosition(engine::Rect::of(stand->size()).center());
        stand->addChild(card);
    }
    return card;
}

} // namespace

bool openSample(Driver& driver, eUI id) {
    if (engine::Node* const stand = engine::director().scene()->childByName(kCardStandName)) {
        stand->removeFromParent();
    }
    const Sample sample = sampleOf(id);
    if (sample.approach && !sample.approach(driver)) {
        return false;
    }
    UIBase* const shown = isCard(id) ? showCard(id) : showScreen(id);
    if (shown == nullptr) {
        return driver.fail("screen " + std::to_string(static_cast<int>(id)) + " cannot be shown");
    }
    if (sample.fill) {
        sample.fill(*shown);
    }
    return true;
}

} // namespace melorune
