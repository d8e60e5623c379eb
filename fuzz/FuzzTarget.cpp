/*
 * Keeps the list of named targets and turns a failed check into a call of the current handler,
 * under the name last given to SetCurrent.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace orv3fuzz {
namespace {

void AbortOnFail(const char* target, const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz target %s: %s (%s:%d)\n", target, what, file, line);
    std::abort();
}

FailHandler g_handler = AbortOnFail;
const char* g_current = "?";

} // namespace

std::vector<TargetInfo>& Registry() {
    // Built on first use, so Register objects constructed during static initialization of other
    // source files find a live vector whatever their order.
    static std::vector<TargetInfo> targets;
    return targets;
}

const TargetInfo* FindTarget(const std::string& name) {
    for (const TargetInfo& t : Registry())
        if (name == t.name) return &t;
    return nullptr;
}

Register::Register(const char* name, TargetFn run) { Registry().push_back({name, run}); }

// Null brings back the default, so Fail never calls through a null pointer.
void SetFailHandler(FailHandler handler) { g_handler = handler ? handler : AbortOnFail; }
void SetCurrent(const char* target) { g_current = target; }

void Fail(const char* what, const char* file, int line) {
    g_handler(g_current, what, file, line);
    std::abort();  // a handler that returns
}

} // namespace orv3fuzz
