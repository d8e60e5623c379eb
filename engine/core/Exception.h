#pragma once
// Exceptions of the platform layer: a type name, a message, the throw site and a stack trace.
#include "engine/core/SourceLocation.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

// A throw site read off the call stack, for failures raised where no source location can be
// passed in (a handle's operator->): the innermost frame whose function name starts with none
// of `skip`. File and line come from the debug information, where there is some.
struct StackSite {
    explicit StackSite(std::initializer_list<const char*> skip);
    std::string function;
    std::string file;
    int line = 0;
    // One frame per line from the site outward.
    std::string trace;
};

class Exception : public std::exception {
public:
    explicit Exception(std::string message, engine::SourceLocation site = engine::SourceLocation::current());
    Exception(std::string message, const std::exception& inner,
              engine::SourceLocation site = engine::SourceLocation::current());
    Exception(std::string message, const StackSite& site);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    // Full type name, e.g. "engine.NullReferenceException".
    virtual std::string TypeName() const { return "engine.Exception"; }
    // One frame per line, "  at <function> in <file>:<line>"; the first line is the throw site.
    const std::string& StackTrace() const { return stackTrace_; }
    // The function that threw: identifies the failing method.
    const std::string& Site() const { return site_; }
    const std::string& SiteFile() const { return siteFile_; }
    int SiteLine() const { return siteLine_; }
    // Text of the inner failure ("<type>: <message>"), empty when none.
    const std::string& Inner() const { return inner_; }
    // "<type>: <message>", then the trace.
    std::string ToString() const;

private:
    std::string message_;
    std::string stackTrace_;
    std::string site_;
    std::string siteFile_;
    int siteLine_ = 0;
    std::string inner_;
    void Capture(const engine::SourceLocation& site);
};

// Captures the current call stack, skipping `skip` innermost frames, at most `maxFrames` lines.
std::string CaptureStackTrace(int skip = 1, int maxFrames = 32);

#define ENGINE_EXCEPTION_KIND(Name)                                                              \
    class Name : public Exception {                                                              \
    public:                                                                                      \
        explicit Name(std::string message = #Name,                                               \
                      engine::SourceLocation site = engine::SourceLocation::current())           \
            : Exception(std::move(message), site) {}                                             \
        Name(std::string message, const StackSite& site) : Exception(std::move(message), site) {} \
        std::string TypeName() const override { return "engine." #Name; }                        \
    };

ENGINE_EXCEPTION_KIND(ArgumentException)
ENGINE_EXCEPTION_KIND(ArgumentNullException)
ENGINE_EXCEPTION_KIND(ArgumentOutOfRangeException)
ENGINE_EXCEPTION_KIND(NullReferenceException)
ENGINE_EXCEPTION_KIND(IndexOutOfRangeException)
ENGINE_EXCEPTION_KIND(InvalidOperationException)
ENGINE_EXCEPTION_KIND(KeyNotFoundException)
ENGINE_EXCEPTION_KIND(FormatException)
ENGINE_EXCEPTION_KIND(OverflowException)
ENGINE_EXCEPTION_KIND(DivideByZeroException)
ENGINE_EXCEPTION_KIND(IoException)
ENGINE_EXCEPTION_KIND(CryptoException)
ENGINE_EXCEPTION_KIND(JsonException)

} // namespace engine
