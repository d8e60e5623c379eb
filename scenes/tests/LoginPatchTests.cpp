// The login sequence's patch states end to end: the login scene against a content server and a
// bundle server on 127.0.0.1 that each test starts itself.
#include "app/AppConfig.h"
#include "app/AppData.h"
#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "app/CachingUtility.h"
#include "app/Config.h"
#include "app/GameScenes.h"
#include "engine/core/Cache.h"
#include "engine/core/DeviceLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Http.h"
#include "engine/core/Parse.h"
#include "engine/core/Scene.h"
#include "engine/testing/LocalHttpServer.h"
#include "model/Utility.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "testing/EngineFixture.h"
#include "testing/PatchTestData.h"
#include "ui/MessageBoxUI.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using patch_testing::MakeBundle;
using patch_testing::PatchBundle;

// Serve prepares the two servers, RunUntil turns frames until the login reaches a state or opens a
// box, and the test then answers through MessageBoxUI::main. The configuration, the log capture,
// the server address and the stall time-out are shared by the whole process, so a test that
// changes one more of them needs a matching line in TearDown.
class LoginPatchTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        engine::Scenes::Register("LoginScene", [] {
            // Copied before anything else because the assignment to AppConfig::data below replaces
            // the whole configuration. A scene loaded a second time therefore still finds the
            // server of the test, carried over in baseURL.
            const std::string contentServer = AssetDownloader::baseURL;  // the test's content server
            RegisterGameStartup();
            AppConfig::data = patch_testing::PatchAppConfig();
            AppConfig::data->contentServerUrl = contentServer;
            LoginScene::BuildScene();
        });
    }
    void SetUp() override {
        EngineFixture::SetUp();
        patch_testing::ResetPatchSide();
        engine::Log::CaptureWhileDisabled(true);
    }
    void TearDown() override {
        // A test that ends at a refusal or at the failure box never gets application data, hence
        // the check.
        if (AppData::isValid) AppData::Destroy();
        patch_testing::ResetPatchSide();
        EngineFixture::TearDown();
        engine::Log::SetEnabled(true);
        engine::Log::CaptureWhileDisabled(false);
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        Config::Reset();
        AssetDownloader::baseURL = "http://127.0.0.1";
        // ExpectTheDownloadToFail shortens this time-out; without the reset the tests after it
        // would run with one second.
        engine::Http::SetStallTimeout(engine::Http::kDefaultStallSeconds);
    }

    // How the bundle named `damaged` is served: a byte changed, stalled after its first byte, or
    // a body without end.
    enum class Spoil { Damaged, Stalled, Endless };
    // Starts the bundle server with every bundle (the one named `damaged` spoiled), points the
    // entries at it, then starts the content server with the two documents.
    void Serve(std::vector<PatchBundle>& bundles, const std::string& damaged = {}, Spoil how = Spoil::Damaged) {
        for (const PatchBundle& bundle : bundles) {
            std::string body = bundle.Body();
            if (bundle.entry.name == damaged && how == Spoil::Stalled) {
                // The head gives no Content-Length, so the client cannot tell that the body is
                // short. It keeps waiting after the single byte until the stall time-out ends the
                // transfer.
                bundleServer.RouteStalled(Path(bundle), "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body.substr(0, 1));
                continue;
            }
            if (bundle.entry.name == damaged && how == Spoil::Endless) {
                bundleServer.RouteEndless(Path(bundle));
                continue;
            }
            // The XOR with a non-zero value is sure to change the byte, 0x61 to 0x40 for example,
            // while the length stays the same. A size check alone would let the body pass, so the
            // checksum has to catch it. The body must not be empty.
            if (bundle.entry.name == damaged) body[body.size() / 2] ^= 0x21;
            bundleServer.Route(Path(bundle), 200, body);
        }
        // ASSERT returns from this helper only, not from the test, which is why callers wrap Serve
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(bundleServer.Start(32, 30));
        // The base address is taken from the started server, and the entries need it before
        // PatchListJson writes them out on the next line. The caller's own vector is changed, so a
        // test can later use entry.url as the cache key.
        for (PatchBundle& bundle : bundles) bundle.entry.url = bundleServer.BaseUrl() + Path(bundle);
        ServeDocuments(content, patch_testing::ServerConfigJson(), patch_testing::PatchListJson(bundles));
    }
    // Takes the server as a parameter so that a test can move the login from one server to another
    // between two attempts.
    static void ServeDocuments(engine::LocalHttpServer& server, const std::string& config, const std::string& list) {
        server.Route("/100/AOS/server_config.json", 200, config, "application/json");
        server.Route("/100/AOS/PatchList.json", 200, list, "application/json");
        ASSERT_TRUE(server.Start(16, 30));
        // The address goes to two places: the configuration already in use, and baseURL, which the
        // scene builder reads when the scene is loaded again. AppConfig::data must already be
        // filled here.
        AssetDownloader::baseURL = server.BaseUrl();
        AppConfig::data->contentServerUrl = server.BaseUrl();
    }
    // Used both for the route and for the entry's url, so the two cannot drift apart: "ui_e" gives
    // "/b/ui_e.abf".
    static std::string Path(const PatchBundle& bundle) { return "/b/" + bundle.entry.name + ".abf"; }

    // The essential bundle served spoiled: the login stops at the failure box with the error
    // logged, and the bundle is neither loaded nor kept in the cache.
    void ExpectTheDownloadToFail(Spoil how, const std::string& error) {
        // Must be in force before the box is answered, since the answer starts the download.
        engine::Http::SetStallTimeout(1);
        std::vector<PatchBundle> bundles = {MakeBundle("ui_e", PatchPhase::Essential, "", "A", "essential"),
                                            MakeBundle("ui_b", PatchPhase::Base, "", "A", "base")};
        ASSERT_NO_FATAL_FAILURE(Serve(bundles, "ui_e", how));
        ASSERT_TRUE(RunUntil(BoxOpen));
        MessageBoxUI::main->OnOk();
        // Each frame sleeps at least a millisecond, so 20000 frames leave 20 seconds or more for
        // the failure. The default of 3000 would leave little room above the one second stall
        // limit on a slow machine.
        ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::ERROR); }, 20000));
        EXPECT_TRUE(Logged(error));
        EXPECT_FALSE(AssetManager::Inst().IsContains("ui_e"));
        // Looks under the url that Serve wrote into the entry; an entry without it would miss the
        // cache for the wrong reason.
        EXPECT_FALSE(engine::Caching::IsVersionCached(bundles[0].entry.url, bundles[0].entry.hash()));
        EXPECT_FALSE(AppData::isValid);
        EXPECT_TRUE(BoxOpen());
    }

    // Frames (a millisecond of real time each, for the servers' thread) until the condition holds.
    static bool RunUntil(const std::function<bool()>& condition, int frames = 3000) {
        // The sleep sits inside the condition, so it happens each time the condition is tested.
        // Returns false when the frames run out first, which the callers turn into a failure.
        return engine::Engine::RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            frames);
    }
    // Searched anew on each call, because a reload replaces the scene object and a kept reference
    // would point at the old one.
    static engine::Ref<LoginScene> Scene() {
        engine::Ref<engine::Object> object = engine::Object::Find("LoginScene");
        return object ? object->GetComponent<LoginScene>() : engine::Ref<LoginScene>();
    }
    static LoginSequence State() {
        engine::Ref<LoginScene> scene = Scene();
        // Before the scene or its sequence manager exists the answer is `none`, so a wait may
        // begin before the scene has started.
        return scene && scene->sequenceMgr ? scene->sequenceMgr->currentState : LoginSequence::none;
    }
    static bool InState(LoginSequence state) { return State() == state; }
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
    // The placeholder makes a missing box show up as a text mismatch instead of a null access.
    static std::string BoxText() { return BoxOpen() ? MessageBoxUI::main->txtMessage->text.value() : "<no box>"; }
    static std::string Format(int id, const std::string& size) {
        const std::string format = Manage::Utility::GetString(id);
        // If the text cannot be formatted, the raw text is the expected value.
        return engine::TryFormat(format, size).value_or(format);
    }
    static std::string TextIn(const std::string& folder) {
        engine::Ref<engine::TextAsset> text =
            AssetManager::Inst().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::UI, folder, "A");
        return text ? text->Text() : "<none>";
    }
    static bool Logged(const std::string& fragment) { return !LoggedLine(fragment).empty(); }
    // Returns the first line holding the fragment, or an empty string, which Logged takes as not
    // found. Older lines count too, so a test that expects the same message twice has to clear the
    // log in between.
    static std::string LoggedLine(const std::string& fragment) {
        for (const std::string& line : engine::Log::Lines(true))
            if (line.find(fragment) != std::string::npos) return line;
        return {};
    }
    static int Quits() {
        // The sum of two kinds of event, and one exit may record both. Tests therefore compare
        // with zero and not with an exact count.
        return engine::DeviceLog::Count(engine::DeviceEventKind::Quit) +
               engine::DeviceLog::Count(engine::DeviceEventKind::KillProcess);
    }
    static int64_t SizeOf(const std::vector<const PatchBundle*>& bundles) {
        int64_t size = 0;
        for (const PatchBundle* bundle : bundles) size += bundle->entry.bytes;
        return size;
    }

    // Kept apart from the content server so that Requests() lists bundle downloads only, without
    // the two documents.
    engine::LocalHttpServer bundleServer;
    engine::LocalHttpServer content;
};

TEST_F(LoginPatchTest, FullModeCompletesThePatchAtOnceThenRebuildsTheApplicationData) {
    AppConfigData full;
    full.gameVersion = "1.0.0";
    // Replaces the patch configuration that the scene builder put in place. This has to happen
    // before the first frame, in which the scene starts and picks its mode.
    AppConfig::data = full;
    engine::Engine::Frame();
    // Within the scene start, no patch panel, nothing fetched.
    EXPECT_EQ(State(), LoginSequence::SEQ_PATCH_COMPLETE);
    ASSERT_TRUE(Scene()->sceneUI);
    EXPECT_FALSE(Scene()->sceneUI->patchStateUI->gameObject()->ActiveSelf());
    EXPECT_EQ(Scene()->sceneUI->txtResult->text, "초기화 중.....");
    EXPECT_FALSE(AppData::isValid);

    engine::Engine::RunFrames(4); // under 0.1 s
    // Data already present here would mean that the rebuild no longer waits after the patch is
    // complete.
    EXPECT_FALSE(AppData::isValid);
    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::SEQ_CONNECT_SERVER); }, 30));
    EXPECT_TRUE(AppData::isValid);
    // The real milliseconds the rebuild took: every table is read, so never 0.
    const std::string line = LoggedLine("[TBL] Load time : ");
    int64_t milliseconds = 0;
    // The number starts three characters after the first " : ", so "[TBL] Load time : 42" gives
    // "42".
    ASSERT_TRUE(engine::TryParseInt64(line.substr(line.find(" : ") + 3), milliseconds)) << line;
    EXPECT_GT(milliseconds, 0) << line;
}

TEST_F(LoginPatchTest, PatchModeAsksOnceDownloadsByPhaseAndStartsFromTheCacheNextTime) {
    PatchBundle essential = MakeBundle("ui_e", PatchPhase::Essential, "", "A", "essential");
    PatchBundle base = MakeBundle("ui_b", PatchPhase::Base, "", "A", "base");
    PatchBundle optional = MakeBundle("ui_o", PatchPhase::Optional, "", "A", "optional");
    // Listed and served like the others, yet its phase keeps it out of the sizes asked for, the
    // requests and the loaded bundles.
    PatchBundle none = MakeBundle("ui_n", PatchPhase::None, "", "A", "none");
    // The vector holds copies, and Serve writes the urls into these copies, not into the four
    // variables above.
    std::vector<PatchBundle> bundles = {essential, base, optional, none};
    ASSERT_NO_FATAL_FAILURE(Serve(bundles));

    // The essential question carries the size of the essential and base bundles.
    ASSERT_TRUE(RunUntil(BoxOpen));
    EXPECT_EQ(State(), LoginSequence::SEQ_ESSENTIAL_PATCH);
    EXPECT_EQ(BoxText(), Format(999035, CachingUtility::GetDataSize(SizeOf({&bundles[0], &bundles[1]}))));
    // Nothing may be fetched before the player agrees.
    EXPECT_TRUE(bundleServer.Requests().empty());
    MessageBoxUI::main->OnOk();

    // Essential, then base without a question, then the optional question.
    ASSERT_TRUE(RunUntil(BoxOpen));
    // Also proves that this is a second box: had the first one stayed open, the wait would have
    // ended at once in the essential state.
    EXPECT_EQ(State(), LoginSequence::SEQ_OPTIONAL_PATCH);
    EXPECT_EQ(BoxText(), Format(999060, CachingUtility::GetDataSize(bundles[2].entry.bytes)));
    EXPECT_EQ(TextIn("e"), "essential");
    EXPECT_EQ(TextIn("b"), "base");
    EXPECT_EQ(TextIn("o"), "<none>");
    PatchStateUI& panel = *Scene()->sceneUI->patchStateUI;
    EXPECT_TRUE(panel.gameObject()->ActiveSelf());
    EXPECT_EQ(panel.text_DownLoadPhase->text, Manage::Utility::GetString(999062));
    // Essential and base count as one batch of two, and ui_b is its last bundle. The optional one
    // is not part of the total.
    EXPECT_EQ(panel.progress_Top.text_State->text, "2/2");
    EXPECT_EQ(panel.progress_Bottom.text_State->text, "ui_b data");
    MessageBoxUI::main->OnOk();

    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::SEQ_CONNECT_SERVER); }));
    EXPECT_EQ(TextIn("o"), "optional");
    EXPECT_FALSE(AssetManager::Inst().IsContains("ui_n"));
    EXPECT_FALSE(BoxOpen());
    // Compares the whole list, so a wrong phase order, a repeated download or a request for ui_n
    // would each fail here.
    EXPECT_EQ(bundleServer.Requests(), (std::vector<std::string>{"/b/ui_e.abf", "/b/ui_b.abf", "/b/ui_o.abf"}));
    EXPECT_TRUE(AppData::isValid);

    // The next start (a new process with the cache on disk): every bundle from the cache, no
    // question, the application data rebuilt.
    patch_testing::ResetPatchSide();
    // The reset leaves the bundle cache in place; the checks below depend on that.
    engine::Scenes::LoadAsync("LoginScene", engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::SEQ_CONNECT_SERVER); }));
    EXPECT_FALSE(BoxOpen());
    // The list still holds the first run's three requests, so an unchanged count means that
    // nothing was fetched again.
    EXPECT_EQ(bundleServer.Requests().size(), 3u);
    EXPECT_EQ(TextIn("e"), "essential");
    EXPECT_EQ(TextIn("o"), "optional");
    // The reload built a new panel, so `panel` from the first run must not be used here.
    PatchStateUI& cachedPanel = *Scene()->sceneUI->patchStateUI;
    EXPECT_EQ(cachedPanel.progress_Top.text_State->text, "Cached Asset Loading");
    EXPECT_FLOAT_EQ(cachedPanel.topValue(), 1.0f);
    EXPECT_FALSE(cachedPanel.progress_Bottom.root->ActiveSelf());
    EXPECT_TRUE(AppData::isValid);
}

TEST_F(LoginPatchTest, RefusingTheEssentialDownloadQuits) {
    std::vector<PatchBundle> bundles = {MakeBundle("ui_e", PatchPhase::Essential, "", "A", "essential")};
    ASSERT_NO_FATAL_FAILURE(Serve(bundles));
    ASSERT_TRUE(RunUntil(BoxOpen));
    EXPECT_EQ(Quits(), 0);
    MessageBoxUI::main->OnCancel();
    EXPECT_GT(Quits(), 0);
    EXPECT_TRUE(engine::Engine::QuitRequested());
    EXPECT_TRUE(bundleServer.Requests().empty());
    EXPECT_FALSE(AssetManager::Inst().IsContains("ui_e"));
}

TEST_F(LoginPatchTest, RefusingTheOptionalDownloadSkipsItWithoutAskingAgain) {
    std::vector<PatchBundle> bundles = {MakeBundle("ui_e", PatchPhase::Essential, "", "A", "essential"),
                                        MakeBundle("ui_o", PatchPhase::Optional, "", "A", "optional")};
    ASSERT_NO_FATAL_FAILURE(Serve(bundles));
    ASSERT_TRUE(RunUntil(BoxOpen));
    MessageBoxUI::main->OnOk();
    ASSERT_TRUE(RunUntil(BoxOpen));
    ASSERT_EQ(State(), LoginSequence::SEQ_OPTIONAL_PATCH);
    MessageBoxUI::main->OnCancel();
    // Checked without a frame in between: the cancel itself moves the sequence on.
    EXPECT_EQ(State(), LoginSequence::SEQ_PATCH_COMPLETE);
    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::SEQ_CONNECT_SERVER); }));
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Quits(), 0);
    EXPECT_EQ(TextIn("e"), "essential");
    EXPECT_EQ(TextIn("o"), "<none>");
    EXPECT_EQ(bundleServer.Requests(), (std::vector<std::string>{"/b/ui_e.abf"}));
}

TEST_F(LoginPatchTest, ACorruptBundleIsRefusedAndTheLoginStopsAtTheFailureBox) {
    std::vector<PatchBundle> bundles = {MakeBundle("ui_e", PatchPhase::Essential, "", "A", "essential"),
                                        MakeBundle("ui_b", PatchPhase::Base, "", "A", "base")};
    ASSERT_NO_FATAL_FAILURE(Serve(bundles, "ui_e"));
    ASSERT_TRUE(RunUntil(BoxOpen));
    MessageBoxUI::main->OnOk();
    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::ERROR); }));
    EXPECT_TRUE(Logged("[PATCH] bundle ui_e.abf could not be downloaded - CRC mismatch"));
    EXPECT_FALSE(AssetManager::Inst().IsContains("ui_e"));
    // ui_b is intact on the server, but a failed essential bundle stops the login before the base
    // phase.
    EXPECT_FALSE(AssetManager::Inst().IsContains("ui_b"));
    EXPECT_FALSE(AppData::isValid);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(BoxText(), Manage::Utility::GetString(999066));
    // Leaving quits.
    MessageBoxUI::main->OnCancel();
    EXPECT_GT(Quits(), 0);
}

TEST_F(LoginPatchTest, AStalledDownloadFailsOnTheStallTimeOutAndCachesNothing) {
    // After the first byte nothing more arrives, so only the stall limit can end this download.
    ExpectTheDownloadToFail(Spoil::Stalled, "[PATCH] bundle ui_e.abf could not be downloaded - Operation too slow");
}

TEST_F(LoginPatchTest, ABodyLongerThanItsEntryIsCutOffAndCachesNothing) {
    // Bytes keep coming, so the stall limit does not apply here; the size in the patch entry is
    // what ends the transfer.
    ExpectTheDownloadToFail(Spoil::Endless, "[PATCH] bundle ui_e.abf could not be downloaded - body longer than");
}

TEST_F(LoginPatchTest, AnUnreachableServerIsReportedAndTriedAgainOnRequest) {
    // Started and stopped again to get an address of this machine on which nobody listens any
    // more. The address is read while the server still runs.
    engine::LocalHttpServer gone;
    ASSERT_TRUE(gone.Start(1, 1));
    const std::string address = gone.BaseUrl();
    gone.Stop();
    AssetDownloader::baseURL = address;
    AppConfig::data->contentServerUrl = address;

    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::ERROR); }));
    EXPECT_TRUE(Logged("[PATCH] " + address + "/100/AOS/server_config.json could not be fetched - "));
    EXPECT_FALSE(AppData::isValid);
    EXPECT_EQ(Quits(), 0);
    ASSERT_TRUE(BoxOpen());

    // Ok tries again from the server list: still unreachable, the box again.
    engine::Log::Clear();
    MessageBoxUI::main->OnOk();
    // Ok must leave the error state at once, otherwise the next wait would end on the old failure.
    EXPECT_NE(State(), LoginSequence::ERROR);
    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::ERROR); }));
    EXPECT_TRUE(Logged("could not be fetched"));
    EXPECT_TRUE(BoxOpen());
}

TEST_F(LoginPatchTest, DocumentsThatDoNotReadAreReportedThenARetryGoesOn) {
    struct Case {
        std::string config;
        std::string list;
        std::string logged;
    };
    const std::string goodConfig = patch_testing::ServerConfigJson();
    // In order: a configuration cut off in the middle, one with a word as port, a patch list cut
    // off in the middle, and a list that is valid JSON but an object where an array is expected.
    const std::vector<Case> cases = {
        {"{\"selectedConfig\":\"live\",", "[]", "[PATCH] server_config.json could not be read - "},
        {patch_testing::ServerConfigJson("10.0.0.7", "port"), "[]", "is not a port number"},
        {goodConfig, "[{\"url\":", "[PATCH] PatchList.json could not be read - "},
        {goodConfig, "{\"name\":\"ui_e\"}", "[PATCH] PatchList.json could not be read - "},
    };
    // Each attempt gets its own server, and the earlier ones stay alive until the test ends. The
    // pointers keep the servers in place while the vector grows.
    std::vector<std::unique_ptr<engine::LocalHttpServer>> servers;
    for (size_t i = 0; i < cases.size(); ++i) {
        servers.push_back(std::make_unique<engine::LocalHttpServer>());
        ASSERT_NO_FATAL_FAILURE(ServeDocuments(*servers.back(), cases[i].config, cases[i].list));
        // The last two cases expect the same message, so the fourth could pass on the third's line
        // if the log were kept.
        engine::Log::Clear();
        // The first case has no box to answer: its login starts with the frames below. Later ones
        // retry from the box the previous case left open, after ServeDocuments has switched the
        // address.
        if (i > 0) MessageBoxUI::main->OnOk(); // try again, now against this server
        ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::ERROR); })) << i;
        EXPECT_TRUE(Logged(cases[i].logged)) << i;
        EXPECT_FALSE(AppData::isValid) << i;
        ASSERT_TRUE(BoxOpen()) << i;
    }
    // Readable documents with nothing to download: the retry reaches the rebuild.
    servers.push_back(std::make_unique<engine::LocalHttpServer>());
    ASSERT_NO_FATAL_FAILURE(ServeDocuments(*servers.back(), goodConfig, "[]"));
    MessageBoxUI::main->OnOk();
    ASSERT_TRUE(RunUntil([] { return InState(LoginSequence::SEQ_CONNECT_SERVER); }));
    ASSERT_TRUE(Config::serverConfig);
    EXPECT_EQ(Config::serverConfig->GetServerIP(), "10.0.0.7");
}

} // namespace
