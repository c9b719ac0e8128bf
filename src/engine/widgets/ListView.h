#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines a few items up by their boxes, from the top or the left, and centres them across.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    const std::vector<Ref<Node>>& items() const { return content().children(); }

    void append(Ref<Node> item);
    /// False when the list does not hold the item.
    bool remove(Node* item);
    void clear();

    void setGap(float gap);

    /// Lines the items up again, after one has changed its size.
    void arrange();

protected:
    void onResize() override;

private:
    float m_gap = 0;
};

} // namespace engine
