#include "engine/testing/JavaFake.h"

namespace engine {

JavaFake::JavaFake() { java::Stub::SetFake(this); }

JavaFake::~JavaFake() {
    if (java::Stub::Fake() == this) java::Stub::SetFake(nullptr);
}

void JavaFake::Register(const std::string& className, const std::string& member, Handler handler) {
    handlers_[{className, member}] = std::move(handler);
}

void JavaFake::SendNativeMessage(const std::string& objectName, const std::string& methodName,
                                 const std::string& text, int frames) {
    NativeMessageAfter(frames, objectName, methodName, text);
}

const std::vector<java::CallRecord>& JavaFake::Calls() { return java::Stub::Calls(); }

std::vector<java::CallRecord> JavaFake::CallsTo(const std::string& className, const std::string& member) {
    std::vector<java::CallRecord> found;
    for (const java::CallRecord& call : Calls())
        if (call.className == className && call.method == member) found.push_back(call);
    return found;
}

int JavaFake::CallCount(const std::string& className, const std::string& member) {
    return static_cast<int>(CallsTo(className, member).size());
}

std::optional<java::Value> JavaFake::AnswerStatic(const std::string& className, const std::string& member,
                                                  const Args& args) {
    auto found = handlers_.find({className, member});
    if (found == handlers_.end()) return std::nullopt;
    // A copy: the handler may register others.
    Handler handler = found->second;
    return handler(args);
}

} // namespace engine
