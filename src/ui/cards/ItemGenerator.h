#pragma once

#include "core/CSingleton.h"
#include "ui/cards/UIItem.h"

#include <map>
#include <vector>

namespace melorune {

/// The height of a card's row; 0 for an id that is no card.
float rowHeightOf(eUI card);

/// Holds one card for a list: it is as large as the card's row, and passes data and touches on to the card.
class ItemGenerator : public engine::Node {
public:
    /// Makes a card of that type, unless there is one already.
    void SetItemType(eUI type);
    void ChangeItemType(eUI type);
    eUI GetItemType() const { return m_itemType; }

    /// Null when no type is set or the card could not be made.
    UIItem* card() const { return m_pItem; }

    void Notify(Payload row);
    void onClicked();
    void onHighlight();
    void onUnhighlight();
    void setSource(int source);

private:
    engine::Ref<UIItem> m_pItem;
    eUI m_itemType = eUI::None;
};

/// Keeps idle cards by type, since making one means building a layout.
class CItemGeneratorManager : public CSingleton<CItemGeneratorManager> {
public:
    /// The generator that was recycled last, with its card as it was left, or else a new one.
    engine::Ref<ItemGenerator> productItem(eUI type);
    /// Keeps the generator, unless the pool of its type has been dropped.
    void recycleItem(const engine::Ref<ItemGenerator>& generator);

    void clearItemsByType(eUI type) { m_pItemPools.erase(type); }
    void clearItems() { m_pItemPools.clear(); }

    /// How many cards have been made so far.
    int madeCount() const { return m_madeCount; }

private:
    std::map<eUI, std::vector<engine::Ref<ItemGenerator>>> m_pItemPools;
    int m_madeCount = 0;
};

} // namespace melorune
