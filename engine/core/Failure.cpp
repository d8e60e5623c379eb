#include "engine/core/Failure.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
FailureHook g_hook;
int g_failures = 0;
bool g_inHook = false;
} // namespace

void SetUnhandledFailureHook(FailureHook hook) { g_hook = std::move(hook); }
const FailureHook& UnhandledFailureHook() { return g_hook; }
int FailureCount() { return g_failures; }
void ResetFailures() { g_failures = 0; }

namespace detail {

void ReportFailure(const char* boundary, const std::string& path, std::exception_ptr error) {
    Failure failure;
    failure.boundary = boundary;
    failure.objectPath = path;
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        failure.typeName = e.TypeName();
        failure.message = e.Message();
        failure.stackTrace = e.StackTrace();
        failure.site = e.Site();
    } catch (const std::exception& e) {
        failure.typeName = "std.exception";
        failure.message = e.what();
    } catch (...) {
        failure.typeName = "unknown";
        failure.message = "unknown failure";
    }
    ++g_failures;
    Log::Exception(failure.typeName, failure.message + " (in " + failure.boundary +
                                         (failure.objectPath.empty() ? "" : " of " + failure.objectPath) + ")",
                   failure.stackTrace);
    if (!g_hook || g_inHook) return;
    g_inHook = true;
    try {
        g_hook(failure);
    } catch (const std::exception& e) {
        Log::Error(std::string("failure hook failed: ") + e.what());
    } catch (...) {
        Log::Error("failure hook failed: unknown failure");
    }
    g_inHook = false;
}

} // namespace detail
} // namespace engine
