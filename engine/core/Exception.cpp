#include "engine/core/Exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// backtrace_symbols gives "binary(mangled+0x1f) [0xaddr]": keep the demangled function.
std::string DemangleFrame(const char* symbol) {
    const char* open = std::strchr(symbol, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    if (!open || !plus || plus == open + 1) return {};
    std::string mangled(open + 1, plus);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

} // namespace

std::string CaptureStackTrace(int skip, int maxFrames) {
    void* frames[64];
    int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    int written = 0;
    for (int i = skip + 1; i < count && written < maxFrames; ++i) {
        std::string name = symbols ? DemangleFrame(symbols[i]) : std::string();
        if (name.empty()) continue;
        if (name.rfind("engine::Exception::", 0) == 0 || name.rfind("engine::CaptureStackTrace", 0) == 0)
            continue;
        if (!trace.empty()) trace += '\n';
        trace += "  at " + name;
        ++written;
    }
    std::free(symbols);
    return trace;
}

Exception::Exception(std::string message, std::source_location site) : message_(std::move(message)) {
    Capture(site);
}

Exception::Exception(std::string message, const std::exception& inner, std::source_location site)
    : message_(std::move(message)) {
    if (auto* e = dynamic_cast<const Exception*>(&inner))
        inner_ = e->TypeName() + ": " + e->Message();
    else
        inner_ = std::string("std.exception: ") + inner.what();
    Capture(site);
}

void Exception::Capture(const std::source_location& site) {
    site_ = site.function_name();
    siteFile_ = site.file_name();
    siteLine_ = static_cast<int>(site.line());
    std::string first = "  at " + site_ + " in " + siteFile_ + ":" + std::to_string(siteLine_);
    std::string rest = CaptureStackTrace(2, 31);
    stackTrace_ = rest.empty() ? first : first + "\n" + rest;
}

std::string Exception::ToString() const {
    std::string text = TypeName() + ": " + message_;
    if (!inner_.empty()) text += " ---> " + inner_;
    if (!stackTrace_.empty()) text += "\n" + stackTrace_;
    return text;
}

} // namespace engine
