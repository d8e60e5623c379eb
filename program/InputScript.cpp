#include "program/InputScript.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

constexpr double kMaxSeconds = 1e7;
constexpr float kMaxPixels = 1e6f;
constexpr int kMaxFinger = 9;
constexpr int kMaxDragFrames = 100000;

// A number of the script in [minimum, maximum], a whole one when asked; else the reason.
bool Number(const std::string& word, float minimum, float maximum, bool whole, float& value, std::string& why) {
    if (!engine::TryParseFloat(word, value)) {
        why = "bad number '" + word + "'";
        return false;
    }
    if (!(value >= minimum && value <= maximum)) {
        why = engine::Format("number '{0}' out of range ({1} to {2})", word, minimum, maximum);
        return false;
    }
    if (whole && value != std::floor(value)) {
        why = "'" + word + "' is not a whole number";
        return false;
    }
    return true;
}

} // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    int lineNo = 0;
    for (std::string line : engine::Split(text, '\n')) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        auto w = Words(line);
        if (w.empty()) continue;
        std::string why;
        auto fail = [&](const std::string& reason) {
            error = "input script line " + std::to_string(lineNo) + ": " + reason;
            return std::nullopt;
        };
        InputScriptEvent e;
        if (!engine::TryParseDouble(w[0], e.time)) return fail("bad time '" + w[0] + "'");
        if (!(e.time >= 0 && e.time <= kMaxSeconds)) return fail("time '" + w[0] + "' out of range");
        if (w.size() < 2) return fail("missing command");
        e.command = w[1];
        // The words from `from` on: `count` numbers, `optional` more allowed.
        auto arity = [&](size_t from, size_t count, size_t optional) {
            return w.size() >= from + count && w.size() <= from + count + optional;
        };
        auto position = [&](size_t i, engine::Vector2& out) {
            return Number(w[i], -kMaxPixels, kMaxPixels, false, out.x, why) &&
                   Number(w[i + 1], -kMaxPixels, kMaxPixels, false, out.y, why);
        };
        auto whole = [&](size_t i, int minimum, int maximum, int& out) {
            float value = 0;
            if (!Number(w[i], static_cast<float>(minimum), static_cast<float>(maximum), true, value, why)) return false;
            out = static_cast<int>(value);
            return true;
        };
        const std::string& c = e.command;
        if (c == "tap") {
            if (!arity(2, 2, 1)) return fail("tap takes X Y [FINGER]");
            if (!position(2, e.a) || (w.size() > 4 && !whole(4, 0, kMaxFinger, e.finger))) return fail(why);
        } else if (c == "down" || c == "move") {
            if (!arity(2, 3, 0)) return fail(c + " takes FINGER X Y");
            if (!whole(2, 0, kMaxFinger, e.finger) || !position(3, e.a)) return fail(why);
        } else if (c == "up" || c == "cancel") {
            if (!arity(2, 1, 0)) return fail(c + " takes FINGER");
            if (!whole(2, 0, kMaxFinger, e.finger)) return fail(why);
        } else if (c == "drag") {
            if (!arity(2, 5, 1)) return fail("drag takes X1 Y1 X2 Y2 FRAMES [FINGER]");
            if (!position(2, e.a) || !position(4, e.b) || !whole(6, 1, kMaxDragFrames, e.frames) ||
                (w.size() > 7 && !whole(7, 0, kMaxFinger, e.finger)))
                return fail(why);
        } else if (c == "key" || c == "keydown" || c == "keyup") {
            if (w.size() != 3) return fail(c + " takes a key name");
            e.key = engine::KeyCodeFromName(w[2]);
            if (e.key == engine::KeyCode::None) return fail("unknown key '" + w[2] + "'");
        } else {
            return fail("unknown command '" + c + "'");
        }
        if (c == "key") {
            e.command = "keydown";
            script.events_.push_back(e);
            e.command = "keyup";
            e.time += 1.0 / 60.0;
        }
        script.events_.push_back(e);
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputScriptEvent& x, const InputScriptEvent& y) { return x.time < y.time; });
    return script;
}

void InputScript::InjectDue(double unscaledTime) {
    using engine::InputSim;
    StepDrags();
    while (next_ < events_.size() && events_[next_].time <= unscaledTime + 1e-9) {
        const InputScriptEvent& e = events_[next_++];
        if (e.command == "tap") InputSim::Tap(e.a, e.finger);
        else if (e.command == "down") InputSim::TouchBegin(e.finger, e.a);
        else if (e.command == "move") InputSim::TouchMove(e.finger, e.a);
        else if (e.command == "up") InputSim::TouchEnd(e.finger);
        else if (e.command == "cancel") InputSim::TouchCancel(e.finger);
        else if (e.command == "drag") {
            InputSim::TouchBegin(e.finger, e.a);
            drags_.push_back({e, 0});
        } else if (e.command == "keydown") InputSim::KeyDown(e.key);
        else if (e.command == "keyup") InputSim::KeyUp(e.key);
    }
}

// One move per frame along the line; the end goes with the last move and so lands a frame later.
void InputScript::StepDrags() {
    using engine::InputSim;
    for (RunningDrag& drag : drags_) {
        const InputScriptEvent& e = drag.event;
        const float t = static_cast<float>(++drag.step) / static_cast<float>(e.frames);
        InputSim::TouchMove(e.finger, engine::Vector2(e.a.x + (e.b.x - e.a.x) * t, e.a.y + (e.b.y - e.a.y) * t));
        if (drag.step == e.frames) InputSim::TouchEnd(e.finger);
    }
    std::erase_if(drags_, [](const RunningDrag& drag) { return drag.step == drag.event.frames; });
}
