/*
 * Takes the place of the Java side: each call is recorded first and then answered with a new
 * handle, by the installed fake, or with a default. Invoke and Stub share one state, which is
 * created on first use.
 */
#include "engine/java/JavaStub.h"

#include "engine/core/Time.h"

namespace engine::java {
namespace {

// New objects are numbered from 2 up, so none of them compares equal to the activity.
constexpr int kActivityId = 1;

struct StubState {
    std::vector<CallRecord> calls;
    StubFake* fake = nullptr;
    int nextObjectId = kActivityId + 1;
};

StubState& S() {
    static StubState state;
    return state;
}

} // namespace

std::string CallRecord::ArgsText() const {
    std::string text;
    for (const Value& arg : args) {
        // No argument prints as empty text, since even an empty string comes out as two quotes, so
        // empty text here means the first argument.
        if (!text.empty()) text += ", ";
        text += arg.ToString();
    }
    return text;
}

Value detail::Invoke(CallKind kind, const std::string& className, int objectId, const std::string& member,
                     std::vector<Value> args) {
    StubState& s = S();
    // The arguments are copied, not moved, because the fake still needs them below.
    s.calls.push_back({Time::FrameCount(), kind, className, objectId, member, args});
    if (kind == CallKind::New) return Object(s.nextObjectId++, className);
    if (kind != CallKind::Instance && s.fake)
        if (std::optional<Value> answer = s.fake->AnswerStatic(className, member, args)) return *answer;
    if (kind == CallKind::StaticField && className == PlayerClassName && member == "currentActivity")
        return Object(kActivityId, PlayerClassName);
    return Value();
}

const std::vector<CallRecord>& Stub::Calls() { return S().calls; }
void Stub::SetFake(StubFake* fake) { S().fake = fake; }
StubFake* Stub::Fake() { return S().fake; }

void Stub::Reset() {
    S().calls.clear();
    S().nextObjectId = kActivityId + 1;
}

} // namespace engine::java
