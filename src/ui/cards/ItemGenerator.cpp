/*
 * Wraps a card in a list row of the right size and reuses idle rows by card type. A list takes a
 * generator from the manager, passes data and touches through it, and hands it back when the row
 * is no longer needed. A reused card keeps its old contents until Notify fills it again.
 */
#include "ui/cards/ItemGenerator.h"

#include "engine/scene/Director.h"
#include "ui/UIManager.h"

namespace melorune {

// A new card type needs a case here, or its row gets a height of 0.
float rowHeightOf(eUI card) {
    using enum eUI;
    // clang-format off
    switch (card) {
    case CardPlayMusic: case CardLockedPay: case CardLockedLevel: case CardLockedStar: case CardLockedDiamond:
        return 202;
    case CardNoMore:
        return 205;
    case CardSignIn: case CardVideo:
        return 190;
    case CardNotice: case CardBackButton:
        return 180;
    case CardHall:
        return 325;
    case CardFeedback: case CardVersion: case CardInviteFriends: case CardLanguage: case CardSound:
    case CardTone: case CardRate: case CardHallVideo: case CardLanguageChoice:
        return 123;
    case CardHomeFeedback: case CardTaskInvite: case CardFirstCharge:
        return 188;
    case CardHallStart: case CardHallReplay: case CardHallUnlocked: case CardHallExpect: case CardHallLocked:
    case CardNoMoreSecond: case CardHallMore:
        return 240;
    case CardHomeHallView: case CardHomeHallPlay:
        return 220;
    default:
        return 0;
    }
    // clang-format on
}

void ItemGenerator::SetItemType(eUI type) {
    if (m_pItem) {
        return;
    }
    m_pItem = UIManager::instance().createUI(type).as<UIItem>();
    if (m_pItem) {
        m_itemType = type;
        setSize({engine::director().visibleSize().width, rowHeightOf(type)});
        setAnchor(engine::kCenter);
        m_pItem->setPosition(size().center());
        addChild(m_pItem);
    }
}

void ItemGenerator::ChangeItemType(eUI type) {
    removeChild(m_pItem);
    // Must be emptied before SetItemType, which returns at once while a card is held.
    m_pItem.reset();
    SetItemType(type);
}

void ItemGenerator::Notify(Payload row) {
    if (m_pItem) {
        m_pItem->Notify(row);
    }
}

void ItemGenerator::onClicked() {
    if (m_pItem) {
        m_pItem->onClicked();
    }
}

void ItemGenerator::onHighlight() {
    if (m_pItem) {
        m_pItem->onHighlight();
    }
}

void ItemGenerator::onUnhighlight() {
    if (m_pItem) {
        m_pItem->onUnhighlight();
    }
}

void ItemGenerator::setSource(int source) {
    if (m_pItem) {
        m_pItem->setSource(source);
    }
}

engine::Ref<ItemGenerator> CItemGeneratorManager::productItem(eUI type) {
    // Indexing creates the pool if there is none, which is what later lets recycleItem keep a
    // generator of this type.
    auto& pool = m_pItemPools[type];
    if (!pool.empty()) {
        auto idle = std::move(pool.back());
        pool.pop_back();
        return idle;
    }
    auto generator = engine::make<ItemGenerator>();
    generator->SetItemType(type);
    ++m_madeCount;
    return generator;
}

// Uses find so that a dropped pool is not created again. Recycle a generator once per use:
// duplicates are not checked, and one stored twice would be handed to two rows.
void CItemGeneratorManager::recycleItem(const engine::Ref<ItemGenerator>& generator) {
    if (const auto pool = m_pItemPools.find(generator->GetItemType()); pool != m_pItemPools.end()) {
        pool->second.push_back(generator);
    }
}

} // namespace melorune
