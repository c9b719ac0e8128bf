#pragma once

#include "rig/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace melorune {

/// The fixture of a test that needs the engine's services; `Sandbox` lists what it offers. For a window or an
/// audio device, pass options: `DrawingTest() : EngineTest({.window = engine::kScreenSize}) {}`.
class EngineTest : public ::testing::Test, public Sandbox {
protected:
    EngineTest() = default;
    explicit EngineTest(const Options& options) : Sandbox(options) {}

    ~EngineTest() override {
        if (HasFailure()) {
            for (const std::string& line : logs().lines()) {
                GTEST_LOG_(INFO) << line;
            }
        }
    }
};

} // namespace melorune
