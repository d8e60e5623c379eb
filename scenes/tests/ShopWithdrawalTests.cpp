// The purchase-withdrawal notice of the Korean shop: which documents it keeps and which page it
// opens (documents served over loopback to the real transport), and the load as the shop runs
// it (a scripted transport, so arrival frames are known).
#include "engine/core/DeviceLog.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/UiProbe.h"
#include "scenes/tests/ShopSceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace shop_test;

// Owns the loads started by the tests themselves.
class LoadHolder : public engine::Cloneable<LoadHolder> {};

// The test server serves this path and the configured address ends with it, so both sides have to
// use the same constant.
constexpr const char* kPath = "/policy/withdrawalURL.json";

// Withdrawal tests on top of the shop fixture. The loader keeps its document, its limits and its
// transport in static state, so whatever a test changes there reaches the next one unless it is
// put back.
class ShopWithdrawalTest : public ShopFixture {
protected:
    // Runs even when an ASSERT has ended the test early. Without it the scripted transport or the
    // shortened limits of 3 and 1 seconds would stay in force for the tests that follow.
    void TearDown() override {
        engine::Http::SetTransport(nullptr);
        WithdrawalUI::timeoutSeconds = 20;
        WithdrawalUI::stallSeconds = 10;
        ShopFixture::TearDown();
    }
    // Runs a load of the address to its end, letting the server's thread answer.
    static bool Load(const std::string& address) {
        // The routine runs on behalf of this holder, so the holder has to live until the routine
        // has ended. It is destroyed afterwards, whether or not the load finished.
        engine::Ref<LoadHolder> holder = engine::Object::Create("LoadHolder")->AddComponent<LoadHolder>();
        const engine::RoutineHandle handle = engine::StartRoutine(holder, WithdrawalUI::AsyncLoadJson(address));
        // Frames alone would run through before a real socket could answer. The millisecond of
        // sleep in each check gives the server's thread real time, and 8000 checks leave about 8
        // seconds, well above the 3-second limit set by the test that uses the server.
        const bool ended = engine::Engine::RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return !engine::IsRoutineRunning(handle);
            },
            8000);
        engine::Object::Destroy(holder->gameObject());
        return ended;
    }
    // Holds every address opened since the last DeviceLog::Clear(), which is why the tests clear
    // the log before the press they want to judge.
    static std::vector<std::string> Opened() { return engine::DeviceLog::Values(engine::DeviceEventKind::OpenUrl); }
    // The shop's notice button, as a finger presses it.
    static bool PressNotice() { return engine::UiProbe::Tap("go_WithdrawalInfo/btn_Withdrawal"); }
};

// Each case runs the whole path: serve one document, load it, look at what was kept, then press
// for the page. A refusal has to show three times, as no stored value, one log line with the
// reason, and no opened address.
TEST_F(ShopWithdrawalTest, OnlyASoundDocumentIsKeptAndOnlyItsPageOpens) {
    struct Case {
        const char* what;
        std::string body;
        std::string opens;  // empty: nothing kept, nothing opens
        const char* line = "";
        std::vector<std::string> hosts = {};
        int status = 200;
        bool stalled = false;
    };
    // Valid JSON with an acceptable url, so that its length is the only ground for refusing it.
    const std::string big = R"({"url":"https://127.0.0.1/w","pad":")" + std::string(1024 * 1024, 'x') + "\"}";
    const Case cases[] = {
        {"a sound document", R"({"url":"https://127.0.0.1/withdrawal"})", "https://127.0.0.1/withdrawal"},
        {"other members beside it", R"({"title":"x","url":"https://127.0.0.1/w?a=1"})", "https://127.0.0.1/w?a=1"},
        {"a host of the configured list", R"({"url":"https://Policy.Example/w"})", "https://Policy.Example/w", "",
         {"policy.example"}},
        {"not JSON", "<html>withdrawal</html>", "", "refused - not JSON"},
        {"not an object", R"(["https://127.0.0.1/w"])", "", "refused - not a JSON object"},
        {"no url", "{}", "", "refused - \"url\" is not a text"},
        {"a number for the url", R"({"url":5})", "", "refused - \"url\" is not a text"},
        {"an empty url", R"({"url":""})", "", "refused - \"url\" is empty"},
        {"plain http", R"({"url":"http://127.0.0.1/w"})", "", "\"url\" is not an https address"},
        {"a script", R"j({"url":"javascript:alert(1)"})j", "", "\"url\" is not an https address"},
        {"another host", R"({"url":"https://elsewhere.example/w"})", "", "is on host elsewhere.example"},
        {"a host behind credentials", R"({"url":"https://127.0.0.1@elsewhere.example/w"})", "", "\"url\" names no host"},
        {"the document's host outside the list", R"({"url":"https://127.0.0.1/w"})", "", "is on host 127.0.0.1",
         {"policy.example"}},
        {"a line break in the url", "{\"url\":\"https://127.0.0.1/w\\nx\"}", "", "spaces or control characters"},
        {"a megabyte", big, "", "body longer than 16384 bytes"},
        {"not found", "", "", "could not be fetched - HTTP 404", {}, 404},
        {"a stalled download", "", "", "could not be fetched", {}, 200, true},
    };
    // Lowered for the stalled case, whose header promises 40 bytes while only the 6 of {"url" are
    // sent. With the normal limits that case would wait for 10 seconds or more.
    WithdrawalUI::stallSeconds = 1;
    WithdrawalUI::timeoutSeconds = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so the request count checked below belongs to this case
        // alone.
        engine::LocalHttpServer server;
        if (c.stalled)
            server.RouteStalled(kPath, "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"url\"");
        else
            server.Route(kPath, c.status, c.body, "application/json");
        ASSERT_TRUE(server.Start(4, 10));
        AppConfig::data->withdrawalDocumentUrl = server.BaseUrl() + kPath;
        AppConfig::data->withdrawalPageHosts = c.hosts;
        // The document is static and outlives a load. Left in place, the one kept by an earlier
        // case would make a refused case look accepted.
        WithdrawalUI::withdrawalURL.reset();
        engine::Log::Clear();
        ASSERT_TRUE(Load(WithdrawalUI::DocumentAddress()));
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(WithdrawalUI::withdrawalURL.has_value(), !c.opens.empty());
        if (!c.opens.empty()) {
            EXPECT_EQ(WithdrawalUI::withdrawalURL->url, c.opens);
        } else {
            EXPECT_EQ(Lines(c.line), 1);
        }
        engine::DeviceLog::Clear();
        WithdrawalUI::Open();
        EXPECT_EQ(Opened(), c.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens});
    }
}

// The transport here only records. Its request list has to be empty after all four addresses,
// which shows that the refusal comes before anything is sent. An address with a user name in it is
// refused with the same line as plain http.
TEST_F(ShopWithdrawalTest, ADocumentAddressThatIsNotSafeIsNotAsked) {
    auto fake = std::make_shared<engine::FakeHttp>();
    engine::Http::SetTransport(fake);
    struct Case {
        const char* address;
        const char* line;
    };
    const Case cases[] = {
        {"", "no document address is configured"},
        {"http://policy.example/withdrawalURL.json", "is not an https address: not loaded"},
        {"https://user@policy.example/withdrawalURL.json", "is not an https address: not loaded"},
        {"ftp://policy.example/withdrawalURL.json", "is not an https address: not loaded"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        // A refused address must still let the routine end; one that never finished would return
        // false here.
        ASSERT_TRUE(Load(c.address)) << c.address;
        EXPECT_EQ(Lines(c.line), 1) << c.address;
    }
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_FALSE(WithdrawalUI::withdrawalURL);
    // Without a document the notice opens nothing.
    WithdrawalUI::Open();
    EXPECT_TRUE(Opened().empty());
}

TEST_F(ShopWithdrawalTest, TheKoreanShopLoadsTheDocumentOnceAndItsNoticeOpensThePageOnceItArrived) {
    auto fake = std::make_shared<engine::FakeHttp>();
    engine::Http::SetTransport(fake);
    const std::string address = "https://policy.example/withdrawalURL.json";
    // The last argument delays the answer by 40 frames, which leaves room to press the notice
    // before the document is there. The route is registered without the query that the shop adds
    // to the address.
    fake->Route(address, 200, R"({"url":"https://policy.example/withdrawal"})", 40);
    AppConfig::data->withdrawalDocumentUrl = address;

    // In English nothing is loaded and the list has no notice.
    OpenShop();
    Answer(kListAnswer, ListAnswer({}));
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_FALSE(Notice());

    GameSetting::Language = 0;
    // The load begins when the shop starts, so a change of language needs a new visit. The shop is
    // left and opened again.
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    engine::Log::Clear();
    OpenShop();
    ASSERT_EQ(fake->Requests().size(), 1u);
    const std::string url = fake->Requests()[0].url;
    // Searching from position 0 only makes this a test for a prefix. What follows the question
    // mark is a bare number, read from size() + 1 and expected from kQueryMin up to but not
    // including kQueryEnd.
    ASSERT_EQ(url.rfind(address + "?", 0), 0u) << url;
    const int query = std::stoi(url.substr(address.size() + 1));
    EXPECT_GE(query, WithdrawalUI::kQueryMin);
    EXPECT_LT(query, WithdrawalUI::kQueryEnd);
    EXPECT_EQ(Lines("[PATCH] json URL : " + url), 1);
    EXPECT_EQ(fake->Requests()[0].limits.maxBytes, WithdrawalUI::kMaxDocumentBytes);

    // The notice is there before its document: a press opens nothing.
    Answer(kListAnswer, ListAnswer({}));
    ASSERT_TRUE(Notice());
    engine::DeviceLog::Clear();
    ASSERT_TRUE(PressNotice());
    EXPECT_TRUE(Opened().empty());
    // Passes the 40-frame delay, so the same button that did nothing before now has a page to
    // open.
    engine::Engine::RunFrames(45);
    ASSERT_TRUE(WithdrawalUI::withdrawalURL);
    ASSERT_TRUE(PressNotice());
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://policy.example/withdrawal"});

    // Kept for the run of the game: the next visit asks for nothing.
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    OpenShop();
    // Still the one request of the Korean visit: the same transport has counted since the start of
    // the test.
    EXPECT_EQ(fake->Requests().size(), 1u);
}

// Three visits on one transport, so the request count goes 1, 2, 3. A visit that ends without a
// kept document, by an error or by leaving early, must leave the next one free to ask again.
TEST_F(ShopWithdrawalTest, AFailedLoadIsTriedAgainOnTheNextVisitAndLeavingEndsALoad) {
    auto fake = std::make_shared<engine::FakeHttp>();
    engine::Http::SetTransport(fake);
    const std::string address = "https://policy.example/withdrawalURL.json";
    fake->Route(address, 500, "", 1);
    AppConfig::data->withdrawalDocumentUrl = address;
    GameSetting::Language = 0;
    OpenShop();
    engine::Engine::RunFrames(3);
    ASSERT_EQ(fake->Requests().size(), 1u);
    EXPECT_FALSE(WithdrawalUI::withdrawalURL);

    // A slow answer this time, and the shop left before it comes: nothing is kept.
    fake->Route(address, 200, R"({"url":"https://policy.example/withdrawal"})", 60);
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    OpenShop();
    ASSERT_EQ(fake->Requests().size(), 2u);
    EXPECT_NE(fake->Requests()[0].url, fake->Requests()[1].url) << "each request has a query of its own";
    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    // Longer than the 60-frame delay. Had the load survived the scene, its answer would have
    // arrived and been kept by now.
    engine::Engine::RunFrames(80);
    EXPECT_FALSE(WithdrawalUI::withdrawalURL);

    // The third visit waits for it.
    OpenShop();
    ASSERT_EQ(fake->Requests().size(), 3u);
    // Also past the 60 frames, this time with the shop still open.
    engine::Engine::RunFrames(70);
    EXPECT_TRUE(WithdrawalUI::withdrawalURL);
}

} // namespace
