#pragma once
// A headless engine started for one test and shut down after it.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    // Scenes to register before start; the first is loaded at start. Empty: one empty scene.
    virtual void RegisterScenes() { engine::Scenes::Register("Main", [] {}); }
    virtual void Configure(engine::EngineConfig&) {}

    void SetUp() override {
        engine::Scenes::ClearBuildList();
        RegisterScenes();
        engine::EngineConfig config;
        Configure(config);
        engine::Engine::Start(config);
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Scenes::ClearBuildList();
    }

    static std::vector<std::string> LogLines() { return engine::Log::Lines(); }
    static bool LogContains(const std::string& fragment) {
        for (const auto& line : engine::Log::Lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

} // namespace testing_support
