// The runners' play events need the hub's info container and offense manager: reached without a
// hub they do nothing and say what was missing in one error line, however often they are reached.
#include "engine/core/Log.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

class RunnerHubFaultTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vark::Mechanism::Instance::Destroy();
    }
};

TEST_F(RunnerHubFaultTest, EachPlayEventNamesTheMissingHubPartOnce) {
    using Vark::Mechanism::AIFunc;
    struct Case {
        std::function<void()> reach;
        std::string line;
    };
    const Case cases[] = {
        {[] { AIFunc::OnHitRunnerState(false); }, "[RUNNER] AIFunc::OnHitRunnerState: the hub has no info container"},
        {[] { AIFunc::OnExpectRunnerState(); }, "[RUNNER] AIFunc::OnExpectRunnerState: the hub has no info container"},
        {[] { AIFunc::OnCatchRunnerState(true); }, "[RUNNER] AIFunc::OnCatchRunnerState: the hub has no info container"},
    };
    for (const Case& c : cases) {
        c.reach();
        c.reach();
        const auto lines = engine::Log::Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.line), 1) << c.line;
    }
}

} // namespace
