#pragma once
// Failure containment at callback boundaries: whatever a callback throws is logged with its
// trace and handed to the installed hook; the frame goes on.
#include <exception>
#include <functional>
#include <string>

namespace engine {

class Exception;

struct Failure {
    std::string typeName;
    std::string message;
    std::string stackTrace;
    std::string site;      // the throwing function, when known
    std::string boundary;  // the callback that was running ("Update", "routine", ...)
    std::string objectPath;
};

// The record of a caught failure. An engine::Exception brings its own trace and throw site; any
// other exception gets its dynamic type ("std.runtime_error") and the trace of the place that
// caught it, the best there is once the stack has unwound.
Failure FailureOf(const std::exception& error);

using FailureHook = std::function<void(const Failure&)>;
void SetUnhandledFailureHook(FailureHook hook);
const FailureHook& UnhandledFailureHook();
// Failures caught since engine start (tests read them back).
int FailureCount();
void ResetFailures();

namespace detail {
void ReportFailure(const char* boundary, const std::string& path, std::exception_ptr error);
}

// Runs fn; a failure escaping it is reported and swallowed. pathOf() gives the object path and
// is called only on failure. Returns false when fn failed.
template <class Fn, class PathOf>
inline bool Guarded(const char* boundary, PathOf&& pathOf, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        detail::ReportFailure(boundary, pathOf(), std::current_exception());
        return false;
    }
}

template <class Fn>
inline bool Guarded(const char* boundary, Fn&& fn) {
    return Guarded(boundary, [] { return std::string(); }, std::forward<Fn>(fn));
}

} // namespace engine
