/*
 * Checks how HTTP requests behave across frames, first against an in-memory fake with scripted
 * routes and latencies, then through real sockets on the loopback address. A test creates a
 * request, sends it and advances frames by hand; completion shows in IsDone or in a handler called
 * from the asynchronous step of a frame. Transport, stall time-out and pending operations are
 * static state shared between tests, so the base fixture resets them around each one.
 */
#include "engine/core/Http.h"
#include "engine/core/Time.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

// Stands in for the loop: phase 1, then the asynchronous phase.
bool g_inAsyncPhase = false;
// The flag is true just while StepAll runs, so a completion handler can tell whether it was called
// from there or from elsewhere, such as directly inside Send. BeginFrame comes first, so the
// handler already reads the new frame's number.
void RunFrame() {
    TimeControl::BeginFrame();
    g_inAsyncPhase = true;
    AsyncOps::StepAll();
    g_inAsyncPhase = false;
}

class HttpTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        TimeControl::Reset(0.02, 1.0 / 60.0, 1.0 / 3.0);
        AsyncOps::Clear();
        RunFrame();
    }
    // These settings are static and would outlive the test. The curl tests set no transport
    // themselves, so a fake left in place would answer them, and the one-second stall limit that
    // one of them sets would carry over.
    void TearDown() override {
        AsyncOps::Clear();
        Http::SetTransport(nullptr);
        Http::SetStallTimeout(Http::kDefaultStallSeconds);
    }
};

class HttpFakeTest : public HttpTestBase {
protected:
    std::shared_ptr<FakeHttp> fake = std::make_shared<FakeHttp>();
    void SetUp() override {
        HttpTestBase::SetUp();
        Http::SetTransport(fake);
    }

    // Sends and runs frames until done; the frame in which completion was seen.
    static int CompletionFrame(const HttpRequestPtr& request, int maxFrames = 20) {
        // -1 means not completed yet. The loop below runs until the handler stores a real frame
        // number, and the caller gets -1 if maxFrames pass first.
        int frame = -1;
        request->OnCompleted([&] {
            EXPECT_TRUE(g_inAsyncPhase);
            frame = Time::FrameCount();
        });
        if (!request->IsDone()) request->Send();
        // Holds even for latency 0: if Send itself finished the request, the handler would run
        // outside the asynchronous phase.
        EXPECT_FALSE(request->IsDone());
        for (int i = 0; i < maxFrames && frame < 0; ++i) RunFrame();
        return frame;
    }
};

TEST_F(HttpFakeTest, CompletesInTheAsyncPhaseAfterTheLatencyNeverInTheSendFrame) {
    struct Case {
        int latency;
        int framesAfterSend;
    };
    // Latency 0 and latency 1 both finish one frame after the send, because the send frame can't
    // be the completion frame; latency 3 finishes in the third frame.
    const Case cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latency);
        // The same address is routed again in each round, so the new latency has to replace the
        // old one. If the first route stayed in force, the third round would finish after 1 frame
        // and not 3.
        fake->Route("http://host/x", 200, "ok", c.latency);
        const int sendFrame = Time::FrameCount();
        EXPECT_EQ(CompletionFrame(Http::Get("http://host/x")), sendFrame + c.framesAfterSend);
    }
}

TEST_F(HttpFakeTest, SentFromACompletionHandlerCompletesInALaterFrame) {
    fake->Route("http://host/", 200, "", 0);
    auto second = Http::Get("http://host/second");
    int firstFrame = -1, secondFrame = -1;
    auto first = Http::Get("http://host/first");
    // This handler runs while operations are being stepped, so the second request joins in the
    // middle of a step. Its latency of 0 must not let it finish in that same step: if the first
    // completes in frame 2, the second is due in frame 3.
    first->OnCompleted([&] {
        firstFrame = Time::FrameCount();
        second->Send();
    });
    second->OnCompleted([&] { secondFrame = Time::FrameCount(); });
    first->Send();
    for (int i = 0; i < 5; ++i) RunFrame();
    EXPECT_EQ(secondFrame, firstFrame + 1);
}

TEST_F(HttpFakeTest, CreatedEarlySentLaterCountsFromSend) {
    fake->Route("http://host/", 200, "", 0);
    auto request = Http::Get("http://host/late");
    for (int i = 0; i < 3; ++i) RunFrame();
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(fake->Requests().empty());
    const int sendFrame = Time::FrameCount();
    EXPECT_EQ(CompletionFrame(request), sendFrame + 1);
}

TEST_F(HttpFakeTest, OutcomesByRoute) {
    // Routes match by prefix, so /other falls back to this first one. Status 0 makes the fake
    // report a failed connection, and an address with no route at all gives the same result:
    // network error, code 0, empty text.
    fake->Route("http://host/", 200, "fallback");
    fake->Route("http://host/data/", 200, "\xEF\xBB\xBF{\"a\":1}");
    fake->Route("http://host/data/missing", 404, "gone");
    fake->Route("http://host/down", 0, "");
    struct Case {
        const char* url;
        bool networkError;
        bool httpError;
        long code;
        const char* text;
    };
    const Case cases[] = {
        {"http://host/data/config.json?v=1&x=%20", false, false, 200, "{\"a\":1}"}, // longest prefix, BOM skipped
        {"http://host/other", false, false, 200, "fallback"},
        {"http://host/data/missing", false, true, 404, "gone"},
        {"http://host/down", true, false, 0, ""},
        {"http://elsewhere/", true, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = Http::Get(c.url);
        ASSERT_GT(CompletionFrame(request), 0);
        EXPECT_EQ(request->IsNetworkError(), c.networkError);
        EXPECT_EQ(request->IsHttpError(), c.httpError);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Text(), c.text);
        EXPECT_EQ(request->Error().empty(), !c.networkError && !c.httpError) << request->Error();
        EXPECT_EQ(request->DownloadProgress(), 1.0f);
        EXPECT_EQ(fake->Requests().back().url, c.url); // query strings pass unchanged
    }
    EXPECT_EQ(fake->Requests().size(), std::size(cases));
}

TEST_F(HttpFakeTest, RecordsEveryRequestWithFrameAndTimeout) {
    fake->Route("http://host/", 200, "");
    auto a = Http::Get("http://host/a");
    a->SetTimeout(5);
    a->Send();
    a->Send(); // once only
    RunFrame();
    Http::Get("http://host/b")->Send();
    ASSERT_EQ(fake->Requests().size(), 2u);
    EXPECT_EQ(fake->Requests()[0].url, "http://host/a");
    EXPECT_EQ(fake->Requests()[0].timeoutSeconds, 5);
    // Every request starts with the engine's stall time-out and no size limit.
    EXPECT_EQ(fake->Requests()[1].limits.stallSeconds, Http::kDefaultStallSeconds);
    EXPECT_EQ(fake->Requests()[1].limits.maxBytes, -1);
    EXPECT_EQ(fake->Requests()[1].frame, fake->Requests()[0].frame + 1);
}

TEST_F(HttpFakeTest, ProgressRisesOverTheLatency) {
    fake->Route("http://host/", 200, "body", 4);
    auto request = Http::Get("http://host/file");
    request->Send();
    std::vector<float> seen;
    // With latency 4 each frame adds a quarter. These fractions have exact binary forms, so the
    // float lists can be compared with ==.
    for (int i = 0; i < 4; ++i) {
        RunFrame();
        seen.push_back(request->DownloadProgress());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(request->IsDone());
}

TEST_F(HttpFakeTest, AbortCompletesNextFrameAsNetworkError) {
    fake->Route("http://host/", 200, "body", 5);
    auto sent = Http::Get("http://host/sent");
    auto unsent = Http::Get("http://host/unsent");
    sent->Send();
    RunFrame();
    // Latency 5 leaves this request unfinished after one frame, so the abort meets a transfer
    // under way. Completion still waits for the next asynchronous step: IsDone is false before
    // that frame and true after it.
    sent->Abort();
    unsent->Abort();
    unsent->Send(); // an aborted request is not sent any more
    EXPECT_FALSE(sent->IsDone());
    RunFrame();
    for (const auto& request : {sent, unsent}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->Error(), "Request aborted");
        EXPECT_TRUE(request->Bytes().empty());
    }
    EXPECT_EQ(fake->Requests().size(), 1u);
}

// The real libcurl transport against a server on 127.0.0.1.
class HttpCurlTest : public HttpTestBase {
protected:
    // Frames run as fast as the CPU allows; a short sleep lets the server thread answer.
    static bool RunUntilDone(const std::vector<HttpRequestPtr>& requests) {
        // Each pass sleeps at least 1 ms, so the wait gives up after 10 seconds or more.
        // Completion is tested before a frame is run, so requests already done cost no frame.
        for (int i = 0; i < 10000; ++i) {
            bool all = true;
            for (const auto& r : requests) all = all && r->IsDone();
            if (all) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrame();
        }
        return false;
    }
};

TEST_F(HttpCurlTest, ServesRoutesAnd404FromALocalServer) {
    LocalHttpServer server;
    // The explicit length 6 keeps the zero bytes; without it the string would end at the first one
    // and be empty.
    std::string binary("\x00\x01\xFF\x00zz", 6);
    server.Route("/hello.txt", 200, "hello", "text/plain");
    server.Route("/bundle.bin", 200, binary);
    server.Route("/broken", 500, "oops");
    ASSERT_TRUE(server.Start());

    auto hello = Http::Get(server.BaseUrl() + "/hello.txt?rand=12345678");
    auto bin = Http::Get(server.BaseUrl() + "/bundle.bin");
    auto missing = Http::Get(server.BaseUrl() + "/missing.json");
    auto broken = Http::Get(server.BaseUrl() + "/broken");
    int doneFrame = -1;
    hello->OnCompleted([&] { doneFrame = Time::FrameCount(); });
    const int sendFrame = Time::FrameCount();
    for (const auto& r : {hello, bin, missing, broken}) r->Send();
    EXPECT_FALSE(hello->IsDone());
    ASSERT_TRUE(RunUntilDone({hello, bin, missing, broken}));
    EXPECT_GT(doneFrame, sendFrame);

    EXPECT_EQ(hello->ResponseCode(), 200);
    EXPECT_EQ(hello->Text(), "hello");
    EXPECT_TRUE(hello->Error().empty()) << hello->Error();
    EXPECT_EQ(bin->Bytes(), std::vector<uint8_t>(binary.begin(), binary.end()));
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(broken->ResponseCode(), 500);
    EXPECT_EQ(broken->Text(), "oops");
    auto requested = server.Requests();
    EXPECT_NE(std::find(requested.begin(), requested.end(), "/hello.txt?rand=12345678"), requested.end());
}

TEST_F(HttpCurlTest, AStalledOrEndlessAnswerFailsAndKeepsNoBody) {
    LocalHttpServer server;
    server.RouteStalled("/silent", "");
    // Promises 100 body bytes, sends one and then stalls, so part of a body has arrived when the
    // request fails and must not show up in Bytes.
    server.RouteStalled("/half", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n0");
    server.RouteEndless("/endless");
    server.Route("/big", 200, std::string(5000, 'b'));
    server.Route("/exact", 200, std::string(1000, 'e'));
    ASSERT_TRUE(server.Start());
    Http::SetStallTimeout(1);
    struct Case {
        const char* path;
        int64_t maxBytes;
        const char* error;  // empty: success
    };
    // -1 means no size limit. A limit is inclusive: a body of 1000 bytes passes under 1000, one of
    // 5000 does not.
    const Case cases[] = {
        {"/silent", -1, "too slow"},
        {"/half", -1, "too slow"},
        {"/endless", 100000, "body longer than 100000 bytes"},
        {"/big", 1000, "body longer than 1000 bytes"},  // refused by its stated length
        {"/exact", 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = Http::Get(server.BaseUrl() + c.path);
        request->SetMaxBytes(c.maxBytes);
        request->Send();
        ASSERT_TRUE(RunUntilDone({request}));
        // Finding an empty string succeeds at position 0, so in the successful case this line
        // proves nothing and the next one does the checking.
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_EQ(request->IsNetworkError(), *c.error != '\0');
        if (*c.error) EXPECT_TRUE(request->Bytes().empty());
        else EXPECT_EQ(request->Bytes().size(), 1000u);
    }
}

TEST_F(HttpCurlTest, UnreachablePortIsANetworkError) {
    // A port that was free a moment ago and has no listener now.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 from the zeroed address lets the system pick a free port, which getsockname then
    // reads back. listen is never called and close gives the port up, so a connection to it should
    // be refused.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(fd);

    auto request = Http::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    request->Send();
    ASSERT_TRUE(RunUntilDone({request}));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->IsHttpError());
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(HttpCurlTest, OnlyHttpAndHttpsAreFetched) {
    // libcurl as a library also knows the file scheme, so this checks that such an address fails
    // like an unreachable host and hands over no bytes from the local disk.
    auto request = Http::Get("file:///etc/hostname");
    request->Send();
    ASSERT_TRUE(RunUntilDone({request}));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_TRUE(request->Bytes().empty());
}

} // namespace
} // namespace engine
