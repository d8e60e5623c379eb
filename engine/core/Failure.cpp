#include "engine/core/Failure.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {
FailureHook g_hook;
int g_failures = 0;
bool g_inHook = false;

// "std::runtime_error" as "std.runtime_error", the dotted form of the engine's type names.
std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace

Failure FailureOf(const std::exception& error) {
    Failure failure;
    if (const auto* known = dynamic_cast<const Exception*>(&error)) {
        failure.typeName = known->TypeName();
        failure.message = known->Message();
        failure.stackTrace = known->StackTrace();
        failure.site = known->Site();
        return failure;
    }
    failure.typeName = DottedTypeName(typeid(error));
    failure.message = error.what();
    failure.stackTrace = CaptureStackTrace(1);
    return failure;
}

void SetUnhandledFailureHook(FailureHook hook) { g_hook = std::move(hook); }
const FailureHook& UnhandledFailureHook() { return g_hook; }
int FailureCount() { return g_failures; }
void ResetFailures() { g_failures = 0; }

namespace detail {

void ReportFailure(const char* boundary, const std::string& path, std::exception_ptr error) {
    Failure failure;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        failure = FailureOf(e);
    } catch (...) {
        failure.typeName = "unknown";
        failure.message = "unknown failure";
        failure.stackTrace = CaptureStackTrace(1);
    }
    failure.boundary = boundary;
    failure.objectPath = path;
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
