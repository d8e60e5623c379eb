#pragma once
// The Linux side of the Java bridge: every call is recorded; a fake, when installed, answers
// static calls and static fields. Unanswered calls give none ("", 0, false); the player
// class's "currentActivity" field gives the activity object.
#include "engine/java/Java.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::java {

using CallKind = detail::CallKind;

struct CallRecord {
    int frame;
    CallKind kind;
    std::string className;
    int objectId;  // 0 for static calls
    std::string method;  // or the field name
    std::vector<Value> args;
    // "a, b, c" of the arguments' ToString.
    std::string ArgsText() const;
};

// Answers static calls and fields; none leaves the stub's default.
class StubFake {
public:
    virtual ~StubFake() = default;
    virtual std::optional<Value> AnswerStatic(const std::string& className, const std::string& member,
                                              const std::vector<Value>& args) = 0;
};

class Stub {
public:
    static const std::vector<CallRecord>& Calls();
    // One fake at a time; nullptr removes it.
    static void SetFake(StubFake* fake);
    static StubFake* Fake();
    // Engine start: forgets the calls and the objects made (the fake stays).
    static void Reset();
};

} // namespace engine::java
