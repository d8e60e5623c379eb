#pragma once
// A fuzz target: one reader of outside input fed arbitrary bytes. A target returns 0 and
// reports a broken promise of its reader (wrong data accepted, stored data changed, a bound
// exceeded) through ORV3_FUZZ_CHECK, which aborts under the fuzzer and fails the regression test.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orv3fuzz {

using TargetFn = int (*)(const uint8_t* data, size_t size);

struct TargetInfo {
    const char* name;
    TargetFn run;
};

std::vector<TargetInfo>& Registry();
const TargetInfo* FindTarget(const std::string& name);

struct Register {
    Register(const char* name, TargetFn run);
};

// What a failed check does: by default print and abort; the regression test throws instead.
using FailHandler = void (*)(const char* target, const char* what, const char* file, int line);
void SetFailHandler(FailHandler handler);
[[noreturn]] void Fail(const char* what, const char* file, int line);
// The target being run, for messages.
void SetCurrent(const char* target);

} // namespace orv3fuzz

#define ORV3_FUZZ_TARGET(Name)                                                           \
    static int Name##_Run(const uint8_t* data, size_t size);                             \
    static const ::orv3fuzz::Register Name##_registered(#Name, Name##_Run);              \
    static int Name##_Run([[maybe_unused]] const uint8_t* data, [[maybe_unused]] size_t size)

#define ORV3_FUZZ_CHECK(cond, what)                                  \
    do {                                                             \
        if (!(cond)) ::orv3fuzz::Fail(what, __FILE__, __LINE__);     \
    } while (0)
