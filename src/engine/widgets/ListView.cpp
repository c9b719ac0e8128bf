/*
 * Places items one after another along the scroll axis and sizes the content to fit them. Changes
 * to the items, the gap or the view's size go through `arrange`, which hands the new length to
 * `setContentSize`; that also corrects the scroll offset.
 */
#include "engine/widgets/ListView.h"

namespace engine {

void ListView::append(Ref<Node> item) {
    content().addChild(std::move(item));
    arrange();
}

bool ListView::remove(Node* item) {
    if (!item || item->parent() != &content()) {
        return false;
    }
    item->removeFromParent();
    arrange();
    return true;
}

void ListView::clear() {
    content().removeAllChildren();
    arrange();
}

void ListView::setGap(float gap) {
    m_gap = gap;
    arrange();
}

void ListView::arrange() {
    const bool vertical = axis() == Axis::Vertical;
    const auto extentOf = [vertical](const Rect& box) { return vertical ? box.height : box.width; };

    // Starting at minus one gap leaves no gap after the last item: three items of 20 with gap 5
    // give 70.
    float length = items().empty() ? 0 : -m_gap;
    for (const Ref<Node>& item : items()) {
        length += extentOf(item->boundingBox()) + m_gap;
    }
    float used = 0;
    for (const Ref<Node>& item : items()) {
        const Rect box = item->boundingBox();
        const float middle = used + extentOf(box) / 2;
        // Y grows upwards, so the first of those items has its middle at 70 - 10 = 60.
        const Vec2 center = vertical ? Vec2{width() / 2, length - middle} : Vec2{middle, height() / 2};
        // Moving by the difference of centres works for any anchor.
        item->setPosition(item->position() + center - box.center());
        used += extentOf(box) + m_gap;
    }
    setContentSize(vertical ? Size{width(), length} : Size{length, height()});
}

void ListView::onResize() {
    arrange();
}

} // namespace engine
