#pragma once
// The fixture of the patch tests: a headless engine with the built-in resources, a scripted
// content server (engine::FakeHttp) as the HTTP transport, and the patch side, the
// configurations and the content-server address as a new process has them, before and after
// each test.
#include "app/AppConfig.h"
#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "app/Config.h"
#include "engine/core/Http.h"
#include "engine/testing/FakeHttp.h"
#include "testing/PatchTestData.h"
#include "testing/TableFixture.h"

#include <memory>

namespace patch_testing {

class PatchFixture : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Config::Reset();
        ResetPatchSide();
        fake = std::make_shared<engine::FakeHttp>();
        engine::Http::SetTransport(fake);
    }
    void TearDown() override {
        engine::Http::SetTransport(nullptr);
        ResetPatchSide();
        AssetManager::SetConfigurationSource(nullptr);
        AssetManager::SetServerConfigReader(nullptr);
        AppConfig::Reset();
        Config::Reset();
        AssetDownloader::baseURL = "http://127.0.0.1";
        TableFixture::TearDown();
    }

    std::shared_ptr<engine::FakeHttp> fake;
};

} // namespace patch_testing
