#pragma once

#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/WidgetTest.h"
#include "support/Require.h"

#include <string>

namespace engine {

/// Puts the style sheet, layouts and art of the fixtures folder on the search path.
void addLayoutFixtures();

/// Loads layouts that a test spells out.
class LayoutFixture : public WidgetTest {
protected:
    LayoutFixture() {
        addLayoutFixtures();
        files().addSearchPath(files().writablePath());
    }

    ~LayoutFixture() override { EXPECT_THAT(logs().badContent(), testing::IsEmpty()); }

    /// Writes the next of "1.csb", "2.csb" and so on, and loads it: null when it is unusable.
    Ref<Layout> load(std::string_view json) {
        const std::string file = std::to_string(++m_files) + ".csb";
        files().write(file, json);
        return loadLayout(file);
    }

    /// The same, shown. When it is unusable the test fails and goes no further.
    Ref<Layout> show(std::string_view json) {
        const Ref<Layout> layout = load(json);
        if (layout == nullptr) {
            melorune::stopTest("layout " + std::to_string(m_files) + ".csb is unusable");
        }
        stage().addChild(layout);
        return layout;
    }

    /// The node of that name under `root`. When there is none the test fails and goes no further.
    template <typename T = Node>
    static T& require(Node& root, std::string_view name) {
        T* const found = root.find<T>(name);
        if (found == nullptr) {
            melorune::stopTest("the layout has no " + std::string(name));
        }
        return *found;
    }

    std::vector<std::string> takeBadContent() {
        auto lines = logs().badContent();
        logs().clear();
        return lines;
    }

private:
    int m_files = 0;
};

} // namespace engine
