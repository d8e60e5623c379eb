#include "engine/core/Exception.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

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

// The demangled function of a return address, remembered: symbolising a frame searches the
// symbol table and costs far more than the throw, and failures repeat the same few paths (a
// refused message body throws on every one).
std::string FrameName(void* address) {
    static std::mutex guard;
    static std::unordered_map<void*, std::string> names;
    constexpr size_t kMaxNames = 8192;
    std::lock_guard<std::mutex> lock(guard);
    if (auto it = names.find(address); it != names.end()) return it->second;
    char** symbol = backtrace_symbols(&address, 1);
    std::string name = symbol ? DemangleFrame(symbol[0]) : std::string();
    std::free(symbol);
    if (names.size() >= kMaxNames) names.clear();
    names.emplace(address, name);
    return name;
}

std::string Demangle(const char* name) {
    if (!name) return {};
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : name;
    std::free(demangled);
    return text;
}

// libbacktrace reads the executable's symbols and debug information once, on first use.
backtrace_state* SymbolState() {
    static backtrace_state* state = backtrace_create_state(nullptr, 1, [](void*, const char*, int) {}, nullptr);
    return state;
}

struct StackFrame {
    uintptr_t pc = 0;
    std::string function;
    std::string file;
    int line = 0;
};

std::string SymbolName(uintptr_t pc) {
    std::string name;
    backtrace_syminfo(
        SymbolState(), pc,
        [](void* out, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
            *static_cast<std::string*>(out) = Demangle(symbol);
        },
        [](void*, const char*, int) {}, &name);
    return name;
}

// Every frame of the current stack, inlined calls included, innermost first. The debug
// information gives file and line; the symbol table gives the qualified name of each real
// (not inlined) frame, which the debug information may give unqualified.
std::vector<StackFrame> ReadStack() {
    std::vector<StackFrame> frames;
    backtrace_state* state = SymbolState();
    if (!state) return frames;
    auto onFrame = [](void* data, uintptr_t pc, const char* file, int line, const char* function) -> int {
        auto* out = static_cast<std::vector<StackFrame>*>(data);
        out->push_back({pc, Demangle(function), file ? file : "", file ? line : 0});
        return out->size() >= 64 ? 1 : 0;
    };
    backtrace_full(state, 0, onFrame, [](void*, const char*, int) {}, &frames);
    // The last frame reported for a pc is the real one.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i + 1 < frames.size() && frames[i + 1].pc == frames[i].pc) continue;
        std::string symbol = SymbolName(frames[i].pc);
        if (!symbol.empty()) frames[i].function = std::move(symbol);
    }
    return frames;
}

bool StartsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes)
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string FrameLine(const StackFrame& frame) {
    std::string text = "  at " + frame.function;
    if (!frame.file.empty()) text += " in " + frame.file + ":" + std::to_string(frame.line);
    return text;
}

} // namespace

StackSite::StackSite(std::initializer_list<const char*> skip) {
    std::vector<StackFrame> frames = ReadStack();
    auto internal = [&](const std::string& name) {
        return name.empty() || StartsWithAny(name, skip) ||
               StartsWithAny(name, {"engine::StackSite::", "engine::(anonymous namespace)::ReadStack"});
    };
    size_t at = 0;
    while (at < frames.size() && internal(frames[at].function)) ++at;
    if (at == frames.size()) return;
    function = frames[at].function;
    file = frames[at].file;
    line = frames[at].line;
    int written = 0;
    for (size_t i = at; i < frames.size() && written < 32; ++i) {
        if (frames[i].function.empty()) continue;
        if (!trace.empty()) trace += '\n';
        trace += FrameLine(frames[i]);
        ++written;
    }
}

std::string CaptureStackTrace(int skip, int maxFrames) {
    void* frames[64];
    int count = backtrace(frames, 64);
    std::string trace;
    int written = 0;
    for (int i = skip + 1; i < count && written < maxFrames; ++i) {
        std::string name = FrameName(frames[i]);
        if (name.empty()) continue;
        if (name.rfind("engine::Exception::", 0) == 0 || name.rfind("engine::CaptureStackTrace", 0) == 0)
            continue;
        if (!trace.empty()) trace += '\n';
        trace += "  at " + name;
        ++written;
    }
    return trace;
}

Exception::Exception(std::string message, engine::SourceLocation site) : message_(std::move(message)) {
    Capture(site);
}

Exception::Exception(std::string message, const std::exception& inner, engine::SourceLocation site)
    : message_(std::move(message)) {
    if (auto* e = dynamic_cast<const Exception*>(&inner))
        inner_ = e->TypeName() + ": " + e->Message();
    else
        inner_ = std::string("std.exception: ") + inner.what();
    Capture(site);
}

Exception::Exception(std::string message, const StackSite& site)
    : message_(std::move(message)), site_(site.function), siteFile_(site.file), siteLine_(site.line) {
    stackTrace_ = site.trace.empty() ? CaptureStackTrace(2, 32) : site.trace;
}

void Exception::Capture(const engine::SourceLocation& site) {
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
