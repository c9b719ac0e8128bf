#pragma once

#include "driver/Driver.h"
#include "rig/LogCapture.h"
#include "support/Require.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace melorune {

/// The fixture of a test of the whole game: adjust `settings()` or `config()`, `start()`, then act, wait and
/// assert. A further `start()` restarts the game on the same profile. Any bad content that is left in the log
/// fails the test.
class GameTest : public ::testing::Test, public Driver {
protected:
    GameTest() { settings().locale = "en_US"; }

    void TearDown() override {
        stop();
        EXPECT_THAT(m_logs.badContent(), ::testing::IsEmpty());
        if (HasFailure() && !error().empty()) {
            GTEST_LOG_(INFO) << "The driver's last complaint: " << error();
        }
    }

    Settings& settings() { return config().settings; }
    LogCapture& logs() { return m_logs; }

    /// Starts the game and goes straight to the home page.
    bool startAtHome(const std::function<void()>& prepare = {}) {
        return start(prepare) && open(eUI::HomeTab);
    }

    /// A node of that open screen, shown or not; null when either is missing.
    template <typename T = engine::Node>
    static T* seek(eUI screen, std::string_view name) {
        UIBase* const open = UIManager::instance().GetUI(screen);
        return open ? dynamic_cast<T*>(UIBase::seekNodeByName(open, name)) : nullptr;
    }

    /// A node of that open screen, shown or not. When either is missing the test fails and goes no further.
    template <typename T = engine::Node>
    static T& require(eUI screen, std::string_view name) {
        T* const found = seek<T>(screen, name);
        if (found == nullptr) {
            stopTest("screen " + std::to_string(static_cast<int>(screen)) + " has no " + std::string(name));
        }
        return *found;
    }

private:
    LogCapture m_logs;
};

} // namespace melorune
