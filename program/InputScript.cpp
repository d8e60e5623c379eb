#include "program/InputScript.h"

#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <algorithm>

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
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        InputScriptEvent e;
        if (!engine::TryParseDouble(w[0], e.time) || !(e.time >= 0)) return fail("bad time '" + w[0] + "'");
        if (w.size() < 2) return fail("missing command");
        e.command = w[1];
        std::vector<float> nums;
        auto numbers = [&](size_t from, size_t count, size_t optional) -> bool {
            if (w.size() < from + count || w.size() > from + count + optional) return false;
            nums.clear();
            for (size_t i = from; i < w.size(); ++i) {
                float v = 0;
                if (!engine::TryParseFloat(w[i], v) || !(v > -1e6f && v < 1e6f)) return false;
                nums.push_back(v);
            }
            return true;
        };
        const std::string& c = e.command;
        if (c == "tap") {
            if (!numbers(2, 2, 1)) return fail("tap takes X Y [FINGER]");
            e.a = {nums[0], nums[1]};
            e.finger = nums.size() > 2 ? static_cast<int>(nums[2]) : 0;
        } else if (c == "down" || c == "move") {
            if (!numbers(2, 3, 0)) return fail(c + " takes FINGER X Y");
            e.finger = static_cast<int>(nums[0]);
            e.a = {nums[1], nums[2]};
        } else if (c == "up" || c == "cancel") {
            if (!numbers(2, 1, 0)) return fail(c + " takes FINGER");
            e.finger = static_cast<int>(nums[0]);
        } else if (c == "drag") {
            if (!numbers(2, 5, 1)) return fail("drag takes X1 Y1 X2 Y2 FRAMES [FINGER]");
            e.a = {nums[0], nums[1]};
            e.b = {nums[2], nums[3]};
            e.frames = std::clamp(static_cast<int>(nums[4]), 1, 100000);
            e.finger = nums.size() > 5 ? static_cast<int>(nums[5]) : 0;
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
    while (next_ < events_.size() && events_[next_].time <= unscaledTime + 1e-9) {
        const InputScriptEvent& e = events_[next_++];
        if (e.command == "tap") InputSim::Tap(e.a, e.finger);
        else if (e.command == "down") InputSim::TouchBegin(e.finger, e.a);
        else if (e.command == "move") InputSim::TouchMove(e.finger, e.a);
        else if (e.command == "up") InputSim::TouchEnd(e.finger);
        else if (e.command == "cancel") InputSim::TouchCancel(e.finger);
        else if (e.command == "drag") InputSim::Drag(e.a, e.b, e.frames, e.finger);
        else if (e.command == "keydown") InputSim::KeyDown(e.key);
        else if (e.command == "keyup") InputSim::KeyUp(e.key);
    }
}
