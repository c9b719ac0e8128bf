#pragma once

#include "driver/Driver.h"
#include "rig/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

private:
    LogCapture m_logs;
};

} // namespace melorune
