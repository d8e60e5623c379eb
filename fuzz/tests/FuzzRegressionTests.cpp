// Every fuzz check over its seed corpus and the inputs that once broke it, in the sanitizer build.
#include "fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// A type of its own, so the catch in the test takes failed checks only and lets any other
// exception through.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fail handler that leaves the target's run by exception, so one failed check doesn't end the loop
// over the remaining inputs.
void Throw(const char* target, const char* what, const char* file, int line) {
    throw CheckFailed(std::string(target) + ": " + what + " (" + file + ":" + std::to_string(line) + ")");
}

class FuzzRegression : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzRegression, EveryKeptInputPassesItsChecks) {
    const orv3fuzz::TargetInfo* target = orv3fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    orv3fuzz::SetCurrent(target->name);
    orv3fuzz::SetFailHandler(Throw);
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(ORV3_SOURCE_DIR) / "fuzz" / kind / GetParam();
        // Either folder may be missing; the count at the end fails the test only when both
        // together gave no input.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Counted before the run, so an input that fails its check still counts as found.
            ++inputs;
            try {
                target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            } catch (const CheckFailed& e) {
                ADD_FAILURE() << entry.path() << ": " << e.what();
            }
        }
    }
    orv3fuzz::SetFailHandler(nullptr);
    EXPECT_GT(inputs, 0) << "no seed corpus for " << GetParam();
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const orv3fuzz::TargetInfo& t : orv3fuzz::Registry()) names.push_back(t.name);
    return names;
}

// An empty registry yields no parameters, which googletest would otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);
// The target name becomes part of the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
