// The patch steps as the login sequence runs them, against a scripted content server.
#include "app/AssetDownloader.h"
#include "app/AssetManager.h"
#include "app/CachingUtility.h"
#include "app/Config.h"
#include "app/PatchAnalisysManager.h"
#include "app/tests/PatchFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/testing/FakeHttp.h"
#include "testing/PatchTestData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using patch_testing::MakeBundle;
using patch_testing::PatchBundle;

// An empty component that serves as the first argument of ExecutePatch; SetUp puts it on an object
// of its own.
class Runner : public engine::Cloneable<Runner> {};

// kConfigUrl and kListUrl have to equal the addresses the patch side builds from this base, since
// the analysis test compares them with the recorded requests. The base is https because a plain
// http one fails the step before anything is asked.
constexpr const char* kBase = "https://cdn.test";
constexpr const char* kConfigUrl = "https://cdn.test/100/AOS/server_config.json";
constexpr const char* kListUrl = "https://cdn.test/100/AOS/PatchList.json";
constexpr const char* kBundles = "https://cdn.test/bundles";

// A test usually calls Serve to script the content server, then Step for the state it wants, and
// reads the Outcome together with what the handlers recorded in questions, progress and
// cachedProgress. These recordings belong to the fixture, so ResetPatchSide leaves them as they
// are and a test that starts anew clears them itself or counts on from them.
class PatchStepTest : public patch_testing::PatchFixture {
protected:
    void SetUp() override {
        PatchFixture::SetUp();
        AssetManager::SetConfigurationSource([] {
            AssetManager::Configuration config;
            config.bundleMode = BundleMode::patch;
            return config;
        });
        // Config::serverConfig is filled through this reader, so a test can tell from it whether
        // the server configuration was accepted.
        AssetManager::SetServerConfigReader([](const std::string& json) { Config::LoadServerConfig(json); });
        AppConfig::data = patch_testing::PatchAppConfig();
        AssetDownloader::baseURL = kBase;
        runner = engine::Object::Create("Runner")->AddComponent<Runner>();
        InstallHandlers();
    }
    // The handlers a caller of the patch states installs, recording what they get.
    void InstallHandlers() {
        // The handlers sit on the AssetManager, not on the fixture, so the tests that call
        // ResetPatchSide midway install them again before the next step.
        AssetManager& mgr = Mgr();
        mgr.onDownLoadAgreementPopup = [this](std::function<void()> onOK, const std::string& dataSize) {
            questions.push_back(dataSize);
            // Kept so that a test with autoAgree off can answer later, outside the handler. With
            // autoAgree on, the answer comes before the handler returns.
            pendingOk = onOK;
            if (autoAgree) onOK();
        };
        mgr.onDownLoading = [this](int current, int max, const std::string& name, float) {
            const std::string line = engine::Format("{0}/{1} {2}", current, max, name);
            // The same bundle can be reported again with another fraction, which is ignored here,
            // so a line equal to the last one is dropped. Three reports of "1/5 ui_e1 data" in a
            // row leave one entry, while a return to an earlier line would still show as a new
            // one.
            if (progress.empty() || progress.back() != line) progress.push_back(line);
        };
        mgr.onCachedAssetLoading = [this](float percent) { cachedProgress.push_back(percent); };
    }

    // The patch list is built from the entries and the download from the bytes. A test makes the
    // two disagree by changing an entry before this call or by routing the bundle's address again
    // after it.
    void Serve(const std::vector<PatchBundle>& bundles, const std::string& config = patch_testing::ServerConfigJson()) {
        fake->Route(kConfigUrl, 200, config);
        fake->Route(kListUrl, 200, patch_testing::PatchListJson(bundles));
        for (const PatchBundle& bundle : bundles) fake->Route(bundle.entry.url, 200, bundle.bytes);
    }

    // Counts rather than flags, so that a callback running twice shows up. Both at 0 means the
    // step was still waiting when its frames ran out.
    struct Outcome {
        int completed = 0;
        int failed = 0;
        std::string reason;
    };
    // One patch step, run until it completes or fails (or the frames run out).
    Outcome Step(PatchState state, PatchPhase phase, int frames = 120) {
        // Shared with both callbacks because a step can outlive this function: when the frames run
        // out while it waits for an agreement, its callbacks still exist after the return and must
        // not point at a dead local.
        auto outcome = std::make_shared<Outcome>();
        Mgr().ExecutePatch(
            runner, state, [outcome] { ++outcome->completed; }, phase,
            [outcome](const std::string& reason) {
                ++outcome->failed;
                outcome->reason = reason;
            });
        // The result of RunUntil is not needed, since running out of frames leaves both counts at
        // 0 and the caller sees that in the Outcome.
        engine::Engine::RunUntil([&] { return outcome->completed + outcome->failed > 0; }, frames);
        return *outcome;
    }
    // The steps of a login up to and including the base download.
    void RunThroughBase() {
        // A failed ASSERT leaves just this function, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, without which they would go on with
        // a half-finished login.
        ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
        ASSERT_EQ(Step(PatchState::CachingPatch, PatchPhase::None).completed, 1);
        ASSERT_EQ(Step(PatchState::DownloadPatch, PatchPhase::Essential).completed, 1);
        ASSERT_EQ(Step(PatchState::DownloadPatch, PatchPhase::Base).completed, 1);
    }
    int RequestsOf(const std::string& url) const {
        int count = 0;
        for (const engine::FakeHttpRecord& record : fake->Requests()) count += record.url == url ? 1 : 0;
        return count;
    }
    std::string TextIn(const std::string& folder, const std::string& asset) {
        engine::Ref<engine::TextAsset> text = Mgr().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::UI, folder, asset);
        return text ? text->Text() : "<none>";
    }
    static AssetManager& Mgr() { return AssetManager::Inst(); }

    engine::Ref<Runner> runner;
    // Read when the question arrives, so a test may change it after SetUp and before the download
    // step.
    bool autoAgree = true;
    std::function<void()> pendingOk;
    std::vector<std::string> questions;
    std::vector<std::string> progress;
    std::vector<float> cachedProgress;
};

TEST_F(PatchStepTest, AnalysisReadsTheServerListThenThePatchListAndSortsIt) {
    Serve({MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "e"),
           MakeBundle("ui_b", PatchPhase::Base, kBundles, "A", "b"),
           MakeBundle("ui_o", PatchPhase::Optional, kBundles, "A", "o"),
           MakeBundle("ui_n", PatchPhase::None, kBundles, "A", "n")});
    // The list holds one bundle for each of four phases, so a bundle sorted into the wrong group
    // changes two of the sizes checked below.
    const Outcome outcome = Step(PatchState::AnalisysPatchList, PatchPhase::None);
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_EQ(outcome.failed, 0) << outcome.reason;

    const std::vector<engine::FakeHttpRecord>& requests = fake->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].url, kConfigUrl);
    EXPECT_EQ(requests[1].url, kListUrl);
    // At least two frames lie between the requests, so the list is not requested together with the
    // configuration but after it.
    EXPECT_GT(requests[1].frame, requests[0].frame + 1);
    EXPECT_GT(requests[0].timeoutSeconds, 0);
    ASSERT_TRUE(Config::serverConfig);
    EXPECT_EQ(Config::serverConfig->GetServerIP(), "10.0.0.7");
    // The list keeps all four entries, but the three download groups hold one each: the entry of
    // phase None stays in the list without being due for download.
    EXPECT_EQ(Mgr().patchData.patchListCount(), 4);
    EXPECT_EQ(PatchAnalisysManager::essentialResc().size(), 1u);
    EXPECT_EQ(PatchAnalisysManager::baseResc().size(), 1u);
    EXPECT_EQ(PatchAnalisysManager::optionalResc().size(), 1u);
    EXPECT_TRUE(PatchAnalisysManager::cachedResc.empty());
}

TEST_F(PatchStepTest, ADocumentThatCannotBeHadFailsTheStepAndChangesNothing) {
    // The reason is a part of the expected message, not the whole of it, and is searched for in
    // what the step reports.
    struct Case {
        const char* what;
        long configStatus;
        std::string config;
        long listStatus;
        std::string list;
        std::string reason;
    };
    const std::string goodConfig = patch_testing::ServerConfigJson();
    // The first four cases fail at the configuration and the last four at the list, after a good
    // configuration. Status 0 plays a server that cannot be reached, and its reason names the
    // connection instead of an HTTP status.
    const std::vector<Case> cases = {
        {"config missing", 404, "", 200, "[]", "server_config.json could not be fetched - HTTP 404"},
        {"server unreachable", 0, "", 200, "[]", "server_config.json could not be fetched - Cannot connect"},
        {"config not JSON", 200, "{\"selectedConfig\":", 200, "[]", "server_config.json could not be read"},
        {"config port", 200, patch_testing::ServerConfigJson("10.0.0.7", "x"), 200, "[]", "is not a port number"},
        {"list failing", 200, goodConfig, 500, "oops", "PatchList.json could not be fetched - HTTP 500"},
        {"list not JSON", 200, goodConfig, 200, "[{\"name\":", "PatchList.json could not be read"},
        {"list an object", 200, goodConfig, 200, "{\"name\":\"ui_a\"}", "PatchList.json could not be read"},
        {"list of numbers", 200, goodConfig, 200, "[1,2]", "PatchList.json could not be read"},
    };
    for (const Case& c : cases) {
        patch_testing::ResetPatchSide();
        InstallHandlers();
        Config::Reset();
        // An entry from before the step. It has to be there unchanged after the failure, which
        // shows that a list that could not be had or read does not replace the old one.
        Mgr().patchData.patchList.push_back(AssetBundlePatchData{});
        Mgr().patchData.patchList.back().name = "ui_before";
        fake->Route(kConfigUrl, c.configStatus, c.config);
        fake->Route(kListUrl, c.listStatus, c.list);
        // Emptied for each case, so that the log check below cannot be met by a line of an earlier
        // case.
        engine::Log::Clear();

        const Outcome outcome = Step(PatchState::AnalisysPatchList, PatchPhase::None);
        EXPECT_EQ(outcome.completed, 0) << c.what;
        EXPECT_EQ(outcome.failed, 1) << c.what;
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << c.what << ": " << outcome.reason;
        EXPECT_TRUE(LogContains("[PATCH] " + outcome.reason)) << c.what;
        ASSERT_EQ(Mgr().patchData.patchListCount(), 1) << c.what;
        EXPECT_EQ(Mgr().patchData.Get(0)->name, "ui_before") << c.what;
        // In the list cases the configuration was read before the failure, so its absence can be
        // expected only when the configuration itself was at fault.
        if (c.configStatus != 200 || c.config != goodConfig) {
            EXPECT_FALSE(Config::serverConfig) << c.what;
        }

        // The same step runs again once the server answers.
        Serve({});
        // The routed list is empty here, so this also shows that a list without entries completes
        // the step rather than failing it.
        EXPECT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1) << c.what;
    }
}

TEST_F(PatchStepTest, AContentServerOutsideHttpsIsNeverAsked) {
    // Only the scheme differs from kBase. No route is set either, because the address has to be
    // refused before a request goes out.
    AssetDownloader::baseURL = "http://cdn.test";
    const Outcome outcome = Step(PatchState::AnalisysPatchList, PatchPhase::None);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_NE(outcome.reason.find("is not an address the patch may use"), std::string::npos);
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(PatchStepTest, EssentialAndBaseAreAskedOnceAndCountOnTogether) {
    std::vector<PatchBundle> bundles = {MakeBundle("ui_e1", PatchPhase::Essential, kBundles, "A", "e1"),
                                        MakeBundle("ui_e2", PatchPhase::Essential, kBundles, "A", "e2"),
                                        MakeBundle("ui_b1", PatchPhase::Base, kBundles, "A", "b1"),
                                        MakeBundle("ui_b2", PatchPhase::Base, kBundles, "A", "b2"),
                                        MakeBundle("ui_b3", PatchPhase::Base, kBundles, "A", "b3")};
    Serve(bundles);
    // The expected question shows the size of both phases together, so the sum runs over all five
    // entries, not just the two essential ones.
    int64_t total = 0;
    for (const PatchBundle& bundle : bundles) total += bundle.entry.bytes;
    ASSERT_NO_FATAL_FAILURE(RunThroughBase());

    // The essential step asks with the size of all five; the base step's question is answered
    // by the caller at once.
    EXPECT_EQ(questions,
              (std::vector<std::string>{CachingUtility::GetDataSize(total), CachingUtility::GetDataSize(total)}));
    // The counter goes on from one phase to the next: the first base bundle is 3 of 5, not 1 of 3.
    EXPECT_EQ(progress, (std::vector<std::string>{"1/5 ui_e1 data", "2/5 ui_e2 data", "3/5 ui_b1 data",
                                                  "4/5 ui_b2 data", "5/5 ui_b3 data"}));
    for (const PatchBundle& bundle : bundles) EXPECT_TRUE(Mgr().IsContains(bundle.entry.name)) << bundle.entry.name;
    EXPECT_EQ(TextIn("b2", "A"), "b2");
    EXPECT_FALSE(Mgr().downloader->isDownloading);
    EXPECT_EQ(Mgr().downloader->downLoadCount, 5);
}

TEST_F(PatchStepTest, WithOnlyBaseBundlesTheEssentialStepAsksAndDownloadsNothing) {
    Serve({MakeBundle("ui_b1", PatchPhase::Base, kBundles, "A", "b1"),
           MakeBundle("ui_b2", PatchPhase::Base, kBundles, "A", "b2")});
    ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
    // There is no essential bundle, yet the question for the whole download is asked in this step,
    // which then completes without fetching anything. Both bundles are left to the base step,
    // which counts them from 1 of 2.
    ASSERT_EQ(Step(PatchState::DownloadPatch, PatchPhase::Essential).completed, 1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(progress.empty());
    EXPECT_FALSE(Mgr().IsContains("ui_b1"));
    ASSERT_EQ(Step(PatchState::DownloadPatch, PatchPhase::Base).completed, 1);
    EXPECT_EQ(progress, (std::vector<std::string>{"1/2 ui_b1 data", "2/2 ui_b2 data"}));
}

TEST_F(PatchStepTest, BundlesOfNoDownloadPhaseAreNeverDownloaded) {
    Serve({MakeBundle("ui_n", PatchPhase::None, kBundles, "A", "n"),
           MakeBundle("ui_m", PatchPhase::Max, kBundles, "A", "m")});
    ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
    int completions = 0;
    // No frame runs between these calls and the check, so a completion that came a frame later
    // would leave the count below 3.
    for (PatchPhase phase : {PatchPhase::Essential, PatchPhase::Base, PatchPhase::Optional}) {
        // Nothing to download: the step completes inside the call.
        Mgr().ExecutePatch(
            runner, PatchState::DownloadPatch, [&completions] { ++completions; }, phase);
    }
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(questions.empty());
    // The two requests are the configuration and the patch list.
    EXPECT_EQ(fake->Requests().size(), 2u);
}

TEST_F(PatchStepTest, NothingIsDownloadedBeforeTheAgreement) {
    PatchBundle bundle = MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "e");
    Serve({bundle});
    autoAgree = false;
    ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
    // The step is expected to run out of its 30 frames here. It stays alive, waiting for the
    // answer, and the lines below finish it.
    const Outcome waiting = Step(PatchState::DownloadPatch, PatchPhase::Essential, 30);
    EXPECT_EQ(waiting.completed + waiting.failed, 0);
    EXPECT_EQ(RequestsOf(bundle.entry.url), 0);
    // Checked with ASSERT because calling an empty std::function throws.
    ASSERT_TRUE(pendingOk);

    bool done = false;
    // Takes the place of the completion that Step passed in, so that the end of the waiting step
    // can be seen from here.
    Mgr().delComplete = [&done] { done = true; };
    pendingOk();
    pendingOk(); // a second answer starts nothing more
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return done; }, 60));
    EXPECT_EQ(RequestsOf(bundle.entry.url), 1);
    EXPECT_TRUE(Mgr().IsContains("ui_e"));
}

TEST_F(PatchStepTest, ABundleThatDoesNotMatchItsEntryIsRefusedAndNeverLoaded) {
    struct Case {
        const char* what;
        // Each case can change the entry, the bytes served or the HTTP status. A change to the
        // entry reaches the patch list, and one to the bytes or the status touches just the
        // download.
        std::function<void(PatchBundle&, std::vector<uint8_t>& served, long& status)> spoil;
        std::string reason;
    };
    // The two size cases fail differently. For a body of N bytes, an entry of N + 1 is refused for
    // its size after a body that ends early, while an entry of N - 1 stops the download as too
    // long.
    const std::vector<Case> cases = {
        {"damaged bytes", [](PatchBundle&, std::vector<uint8_t>& served, long&) { served[served.size() / 2] ^= 0x5A; },
         "could not be downloaded - CRC mismatch"},
        {"wrong size", [](PatchBundle& b, std::vector<uint8_t>&, long&) { b.entry.bytes += 1; }, "refused - size"},
        {"longer than its size", [](PatchBundle& b, std::vector<uint8_t>&, long&) { b.entry.bytes -= 1; },
         "could not be downloaded - body longer than"},
        {"no size", [](PatchBundle& b, std::vector<uint8_t>&, long&) { b.entry.bytes = -1; }, "-1 is not a size"},
        {"no CRC", [](PatchBundle& b, std::vector<uint8_t>&, long&) { b.entry.crc = 0; }, "refused - CRC"},
        {"not found", [](PatchBundle&, std::vector<uint8_t>&, long& status) { status = 404; },
         "could not be downloaded - HTTP 404"},
        {"unreachable", [](PatchBundle&, std::vector<uint8_t>&, long& status) { status = 0; },
         "could not be downloaded - Cannot connect"},
        {"no version", [](PatchBundle& b, std::vector<uint8_t>&, long&) { b.entry.fileHash = "../.."; },
         "is not a version hash"},
        {"plain address",
         [](PatchBundle& b, std::vector<uint8_t>&, long&) { b.entry.url = "http://cdn.test/ui_e.abf"; },
         "is not an address the patch may use"},
    };
    for (const Case& c : cases) {
        patch_testing::ResetPatchSide();
        InstallHandlers();
        fake->Clear();
        PatchBundle bundle = MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "e");
        // A copy, so that damaging the served bytes leaves the bundle and the CRC in its entry
        // intact.
        std::vector<uint8_t> served = bundle.bytes;
        long status = 200;
        // Has to come before Serve, which writes the entry into the patch list; a later change to
        // the entry would not reach the step.
        c.spoil(bundle, served, status);
        Serve({bundle});
        // Replaces the route Serve has just set, which would answer 200 with the undamaged bytes.
        fake->Route(bundle.entry.url, status, served);

        // The analysis accepts the spoiled entries too; they are refused when the bundle is to be
        // downloaded.
        ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1) << c.what;
        const Outcome outcome = Step(PatchState::DownloadPatch, PatchPhase::Essential);
        EXPECT_EQ(outcome.completed, 0) << c.what;
        EXPECT_EQ(outcome.failed, 1) << c.what;
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << c.what << ": " << outcome.reason;
        EXPECT_FALSE(Mgr().IsContains("ui_e")) << c.what;
        EXPECT_EQ(TextIn("e", "A"), "<none>") << c.what;
        EXPECT_FALSE(Mgr().downloader->isDownloading) << c.what;
        // The count is back at 0, so a refused bundle does not shift the numbering of a later
        // attempt.
        EXPECT_EQ(Mgr().downloader->downLoadCount, 0) << c.what;
    }
}

TEST_F(PatchStepTest, AfterARefusedBundleThePatchRunsAgainFromTheStart) {
    PatchBundle bundle = MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "e");
    Serve({bundle});
    std::vector<uint8_t> damaged = bundle.bytes;
    // Flips one bit and keeps the length, so the size still matches the entry.
    damaged[4] ^= 1;
    fake->Route(bundle.entry.url, 200, damaged);
    ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
    ASSERT_EQ(Step(PatchState::DownloadPatch, PatchPhase::Essential).failed, 1);

    fake->Route(bundle.entry.url, 200, bundle.bytes);
    // Drops the lines of the failed attempt. The second run then has to report 1/1, not go on
    // counting from the first.
    progress.clear();
    ASSERT_NO_FATAL_FAILURE(RunThroughBase());
    EXPECT_EQ(progress, (std::vector<std::string>{"1/1 ui_e data"}));
    EXPECT_EQ(TextIn("e", "A"), "e");
}

TEST_F(PatchStepTest, ASecondStartLoadsEveryBundleFromTheCache) {
    std::vector<PatchBundle> bundles = {MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "e"),
                                        MakeBundle("ui_b", PatchPhase::Base, kBundles, "A", "b"),
                                        MakeBundle("ui_n", PatchPhase::None, kBundles, "A", "n")};
    Serve(bundles);
    ASSERT_NO_FATAL_FAILURE(RunThroughBase());
    // Taken before the second start, so that the check at the end counts the requests of that
    // start alone.
    const size_t requestsBefore = fake->Requests().size();

    // A new process: nothing registered, the cache on disk. One bundle is already registered.
    patch_testing::ResetPatchSide();
    InstallHandlers();
    // Registered under the name of a cached bundle but with another text. The caching step must
    // leave it in place, which the text "mine" shows afterwards.
    Mgr().Add("ui_b", engine::AssetBundle::LoadFromMemory(engine::BundleWriter("ui_b").AddText("A", "mine").ToBytes()));
    ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
    // The essential and base bundles were downloaded by the first start. The one of phase None was
    // not, so it is neither cached nor waiting for a download.
    EXPECT_EQ(PatchAnalisysManager::cachedResc.size(), 2u);
    EXPECT_FALSE(PatchAnalisysManager::isValidDownLoad());
    ASSERT_EQ(Step(PatchState::CachingPatch, PatchPhase::None).completed, 1);
    // Two cached bundles give 1/2 and 2/2, so the one that was already registered counts as well.
    // The first start added nothing, as its cache was empty.
    EXPECT_EQ(cachedProgress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(TextIn("e", "A"), "e");
    EXPECT_EQ(TextIn("b", "A"), "mine");
    EXPECT_FALSE(Mgr().IsContains("ui_n"));

    int completions = 0;
    // With everything cached there is nothing to ask or fetch, so the step completes inside the
    // call and no frames are run.
    Mgr().ExecutePatch(
        runner, PatchState::DownloadPatch, [&completions] { ++completions; }, PatchPhase::Essential);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(questions.size(), 2u);                        // only the first start asked
    EXPECT_EQ(fake->Requests().size(), requestsBefore + 2); // the two documents, no bundle
}

TEST_F(PatchStepTest, ACachedVersionThatNoLongerMatchesItsEntryIsDownloadedAgain) {
    PatchBundle old = MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "old");
    Serve({old});
    ASSERT_NO_FATAL_FAILURE(RunThroughBase());

    // Same address and version, other bytes: the cached copy is refused and fetched anew.
    PatchBundle fresh = MakeBundle("ui_e", PatchPhase::Essential, kBundles, "A", "fresh!");
    patch_testing::ResetPatchSide();
    InstallHandlers();
    Serve({fresh});
    engine::Log::Clear();
    ASSERT_EQ(Step(PatchState::AnalisysPatchList, PatchPhase::None).completed, 1);
    // The entry still counts as cached, since its version is the same; the difference is noticed
    // when the copy is loaded.
    ASSERT_EQ(PatchAnalisysManager::cachedResc.size(), 1u);
    // A cached copy that cannot be loaded does not fail the step. The bundle goes back to the
    // essential downloads, and the next step fetches it. The texts "old" and "fresh!" differ in
    // length, so the size is what gives the copy away.
    ASSERT_EQ(Step(PatchState::CachingPatch, PatchPhase::None).completed, 1);
    EXPECT_TRUE(LogContains("[PATCH] cached bundle ui_e.abf could not be loaded - size"));
    EXPECT_FALSE(Mgr().IsContains("ui_e"));
    EXPECT_TRUE(PatchAnalisysManager::isValidEssentialDownLoad());
    ASSERT_EQ(Step(PatchState::DownloadPatch, PatchPhase::Essential).completed, 1);
    EXPECT_EQ(TextIn("e", "A"), "fresh!");
}

} // namespace
