/*
 * Names the fixture folders through macros, layouts ahead of art.
 */
#include "engine/layout/LayoutFixture.h"

namespace engine {

void addLayoutFixtures() {
    files().addSearchPath(MELORUNE_LAYOUT_FIXTURES);
    files().addSearchPath(MELORUNE_LAYOUT_FIXTURE_ART);
}

} // namespace engine
