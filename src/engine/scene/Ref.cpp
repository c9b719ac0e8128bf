#include "engine/scene/Ref.h"

namespace engine {

void RefCounted::release() const {
    if (--m_references == 0) {
        // Handles that the destructors make must not bring the count to zero a second time.
        m_references = 1;
        m_lifeSign.reset();
        delete this;
    }
}

std::weak_ptr<const void> RefCounted::lifeSign() const {
    if (!m_lifeSign) {
        m_lifeSign = std::make_shared<char>();
    }
    return m_lifeSign;
}

} // namespace engine
