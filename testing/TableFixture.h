#pragma once
// A headless engine with the built-in resources of the repository mounted (TBL/ under "TBL",
// resources/ at the root), and helpers that put synthetic table files in place of shipped ones.
#include "app/AssetManager.h"
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "testing/EngineFixture.h"

#include <memory>
#include <string>

namespace testing_support {

class TableFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR));
    }

    // The text becomes the table file "TBL/<file>" (replacing a shipped one).
    static void PutTable(const std::string& file, const std::string& text) {
        engine::Resources::Register("TBL/" + file, std::make_unique<engine::TextAsset>(file, text));
    }
    static void PutResource(const std::string& path, const std::string& text) {
        engine::Resources::Register(path, std::make_unique<engine::TextAsset>(path, text));
    }
    // "TBL/<file>" answers nothing (an asset of another type stands at the path).
    static void RemoveTable(const std::string& file) {
        engine::Resources::Register("TBL/" + file, std::make_unique<engine::Texture2D>(file, 1, 1));
    }
    // A text of n lines, each the value.
    static std::string Lines(int n, const std::string& value = "1") {
        std::string text;
        for (int i = 0; i < n; ++i) text += value + "\n";
        return text;
    }
};

} // namespace testing_support
