// The program's input scripts (program/InputScript). A script taken holds only events inside
// the documented ranges, in time order, and written back in script form (texts escaped byte by
// byte) parses to the same events; a refused one names its line. A script taken is then
// injected to its end: every drag finishes and the script reports done.
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "program/InputScript.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string Number(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
        out += buffer;
    }
    return out + "\"";
}

// The script name of a key KeyCodeFromName gave.
std::string KeyName(engine::KeyCode key) {
    using engine::KeyCode;
    const int k = static_cast<int>(key);
    switch (key) {
    case KeyCode::Escape: return "Escape";
    case KeyCode::Space: return "Space";
    case KeyCode::BackQuote: return "BackQuote";
    case KeyCode::Return: return "Return";
    case KeyCode::Tab: return "Tab";
    case KeyCode::Backspace: return "Backspace";
    default: break;
    }
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z))
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(KeyCode::A)));
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
        return "Alpha" + std::to_string(k - static_cast<int>(KeyCode::Alpha0));
    return "F" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
}

// One event as a script line; "key" was split into keydown and keyup, written as such.
std::string Line(const InputScriptEvent& e) {
    const std::string t = Number(e.time) + " ";
    const std::string a = Number(e.a.x) + " " + Number(e.a.y);
    const std::string finger = std::to_string(e.finger);
    if (e.command == "tap") return t + "tap " + a + " " + finger;
    if (e.command == "down" || e.command == "move") return t + e.command + " " + finger + " " + a;
    if (e.command == "up" || e.command == "cancel") return t + e.command + " " + finger;
    if (e.command == "drag")
        return t + "drag " + a + " " + Number(e.b.x) + " " + Number(e.b.y) + " " + std::to_string(e.frames) + " " + finger;
    if (e.command == "keydown" || e.command == "keyup") return t + e.command + " " + KeyName(e.key);
    if (e.command == "type") return t + "type " + Quoted(e.text);
    return t + e.command;  // "keyboard done" / "keyboard cancel"
}

bool SameEvent(const InputScriptEvent& x, const InputScriptEvent& y) {
    return x.time == y.time && x.command == y.command && x.finger == y.finger && x.a.x == y.a.x && x.a.y == y.a.y &&
           x.b.x == y.b.x && x.b.y == y.b.y && x.frames == y.frames && x.key == y.key && x.text == y.text;
}

bool Within(float v) { return std::isfinite(v) && std::fabs(v) <= 1e6f; }

void CheckEvent(const InputScriptEvent& e) {
    ORV3_FUZZ_CHECK(e.time >= 0 && e.time <= 1e7 + 1.0 / 60.0, "a time outside 0 to 10^7 s");
    ORV3_FUZZ_CHECK(e.finger >= 0 && e.finger <= 9, "a finger outside 0 to 9");
    ORV3_FUZZ_CHECK(Within(e.a.x) && Within(e.a.y) && Within(e.b.x) && Within(e.b.y), "a position outside 10^6 px");
    if (e.command == "drag") ORV3_FUZZ_CHECK(e.frames >= 1 && e.frames <= 100000, "drag frames outside 1 to 100000");
    if (e.command == "keydown" || e.command == "keyup") ORV3_FUZZ_CHECK(e.key != engine::KeyCode::None, "a key event without a key");
}

} // namespace

ORV3_FUZZ_TARGET(InputScriptText) {
    if (size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    const std::string text(orv3fuzz::Text(data, size));
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text, error);
    if (!script) {
        ORV3_FUZZ_CHECK(error.rfind("input script line ", 0) == 0, "a refusal does not name its line");
        return 0;
    }
    const std::vector<InputScriptEvent>& events = script->Events();
    std::string written;
    long long dragFrames = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        CheckEvent(events[i]);
        if (i > 0) ORV3_FUZZ_CHECK(events[i - 1].time <= events[i].time, "events out of time order");
        written += Line(events[i]) + "\n";
        if (events[i].command == "drag") dragFrames = std::max<long long>(dragFrames, events[i].frames);
    }
    // A key pressed at the last time lets go just past it, which a script cannot say.
    if (!events.empty() && events.back().time > 1e7) return 0;
    std::string againError;
    std::optional<InputScript> again = InputScript::Parse(written, againError);
    ORV3_FUZZ_CHECK(again.has_value(), "a script written back does not parse");
    ORV3_FUZZ_CHECK(again->Events().size() == events.size(), "a script written back has other events");
    for (size_t i = 0; i < events.size(); ++i)
        ORV3_FUZZ_CHECK(SameEvent(again->Events()[i], events[i]), "an event written back reads otherwise");

    // Everything due at once, then one step per call until the longest drag has ended.
    if (dragFrames <= 2000) {
        script->InjectDue(1e7 + 1);
        for (long long step = 0; step < dragFrames; ++step) script->InjectDue(1e7 + 1);
        ORV3_FUZZ_CHECK(script->Done(), "a script injected to its end is not done");
    }
    engine::Engine::Frame();  // takes the injected input in, so none piles up
    return 0;
}
