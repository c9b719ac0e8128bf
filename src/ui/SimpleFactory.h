#pragma once

#include "engine/scene/Ref.h"
#include "ui/eUI.h"

namespace melorune {

class UIBase;

/// Makes screens and cards by id, so that those who open them need not know their classes.
class AbstractFactory {
public:
    virtual ~AbstractFactory() = default;

    /// A new, initialised object; null for an id without a class, or when its `init` fails.
    virtual engine::Ref<UIBase> createProduct(eUI id) const = 0;

protected:
    /// Initialises a new object and gives it its id; null when its `init` fails.
    static engine::Ref<UIBase> finish(engine::Ref<UIBase> made, eUI id);
};

/// The factory of the game's own screens and cards.
class SimpleFactory : public AbstractFactory {
public:
    engine::Ref<UIBase> createProduct(eUI id) const override;
};

} // namespace melorune
