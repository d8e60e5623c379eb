#include "engine/core/Clipboard.h"

#include "engine/core/DeviceLog.h"

namespace engine {
namespace {

std::string& Text() {
    static std::string text;
    return text;
}

} // namespace

void Clipboard::Set(const std::string& text) {
    Text() = text;
    DeviceLog::Record(DeviceEventKind::ClipboardSet, text);
}

const std::string& Clipboard::Get() { return Text(); }

void Clipboard::Reset() { Text().clear(); }

} // namespace engine
