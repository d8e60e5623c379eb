#pragma once
// A headless engine started for one test and shut down after it.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

// A text resource at path, named by its last part as a mounted file is.
inline void AddText(const std::string& path, const std::string& text) {
    Resources::Register(path, std::make_unique<TextAsset>(path.substr(path.rfind('/') + 1), text));
}

class EngineFixture : public ::testing::Test {
protected:
    // Scenes to register before start; the first is loaded at start. Empty: one empty scene.
    virtual void RegisterScenes() { Scenes::Register("Main", [] {}); }
    virtual void Configure(EngineConfig&) {}

    void SetUp() override {
        Scenes::ClearBuildList();
        RegisterScenes();
        EngineConfig config;
        Configure(config);
        Engine::Start(config);
    }
    void TearDown() override {
        Engine::Shutdown();
        Scenes::ClearBuildList();
    }

    static std::vector<std::string> LogLines() { return Log::Lines(); }
    static bool LogContains(const std::string& fragment) {
        for (const auto& line : Log::Lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

} // namespace engine
