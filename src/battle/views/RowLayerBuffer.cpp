/*
 * Hands out row views by kind and takes them back for reuse. The constructor fills the stock,
 * GetRowLayer builds another view only when its kind has none idle, and a returned view goes back
 * under its own kind.
 */
#include "battle/views/RowLayerBuffer.h"

#include "battle/views/LongRowLayer.h"
#include "battle/views/TapRowLayers.h"

namespace melorune {
namespace {

/// One more than the table has rows.
constexpr int kViewsOfAKind = 7;

engine::Ref<BattleRowLayer> makeView(RowType kind) {
    switch (kind) {
    case RowType::Normal:
        return engine::make<NormalRowLayer>();
    case RowType::Long:
        return engine::make<LongRowLayer>();
    case RowType::Accompany:
        return engine::make<AccompnyRowLayer>();
    case RowType::Big:
        return engine::make<BigRowLayer>();
    case RowType::Double:
    case RowType::Heavy:
        return engine::make<DoubleRowLayer>(kind);
    default:
        return engine::make<BattleRowLayer>(kind);
    }
}

} // namespace

RowLayerBuffer::RowLayerBuffer() {
    // Heavy is left out, so its first view is built on demand and then kept like the others.
    for (const RowType kind :
         {RowType::Normal, RowType::Rest, RowType::Big, RowType::Double, RowType::Long, RowType::Accompany}) {
        for (int count = 0; count < kViewsOfAKind; ++count) {
            m_idle[kind].push_back(makeView(kind));
        }
    }
}

engine::Ref<BattleRowLayer> RowLayerBuffer::GetRowLayer(RowType kind) {
    auto& idle = m_idle[kind];
    if (idle.empty()) {
        return makeView(kind);
    }
    auto view = std::move(idle.back());
    idle.pop_back();
    return view;
}

void RowLayerBuffer::removeIntoBuffer(engine::Ref<BattleRowLayer> view) {
    view->removeFromParent();
    // push_back takes a reference, so the key is read from the view before the view is moved.
    m_idle[view->kind()].push_back(std::move(view));
}

} // namespace melorune
