/*
 * Turns a text script into a time-sorted list of input events and plays that list into the
 * engine's simulated input. Parse works line by line: it strips the comment, splits the words,
 * checks them by command and stops at the first bad line with a message that names it. InjectDue
 * is then called once per frame with the unscaled clock and hands over the events that have come
 * due, keeping its place in next_. Drags are the one command that lasts: they stay in drags_ and
 * are advanced by StepDrags until their last move.
 */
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
            // Runs of blanks yield no empty words, so columns in a script may be aligned freely.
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
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well. On
    // a refusal value may already hold the rejected number, so callers must drop the event.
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

// The line without its comment: from the first # outside a quoted text.
std::string WithoutComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Skipping the character after a backslash keeps an escaped quote from ending the text: in
        // "a\"#b" the # is still quoted. With an unclosed quote the whole line is kept, and
        // QuotedText reports it.
        if (quoted && c == '\\') ++i;
        else if (c == '"') quoted = !quoted;
        else if (c == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

// The quoted text that starts at `open` and ends the line; else the reason.
bool QuotedText(const std::string& line, size_t open, std::string& text, std::string& why) {
    // line[open] must be the opening quote. Characters are appended, so text has to be empty on
    // entry.
    size_t i = open + 1;
    for (; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            text += line[i];
            continue;
        }
        // A backslash as the last character leaves the loop with i at the end, which is reported
        // below as a missing closing quote.
        if (++i == line.size()) break;
        switch (line[i]) {
        case '"': case '\\': text += line[i]; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'x': {
            // Both digits must lie inside the line before they are read; a failed first digit
            // skips the second, so low < 0 covers either failure. For \x41 the byte is 4 * 16 + 1
            // = 65, an 'A'.
            const int high = i + 2 < line.size() ? engine::HexValue(line[i + 1]) : -1;
            const int low = high >= 0 ? engine::HexValue(line[i + 2]) : -1;
            if (low < 0) {
                why = "\\x takes two hexadecimal digits";
                return false;
            }
            text += static_cast<char>(high * 16 + low);
            // Moves to the second digit; the loop's own increment steps past it.
            i += 2;
            break;
        }
        default:
            why = std::string("unknown escape '\\") + line[i] + "'";
            return false;
        }
    }
    if (i >= line.size()) {
        why = "the text has no closing quote";
        return false;
    }
    // Parse has already removed a trailing comment, so only stray words are caught here.
    if (line.find_first_not_of(" \t", i + 1) != std::string::npos) {
        why = "nothing may follow the closing quote";
        return false;
    }
    return true;
}

} // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    int lineNo = 0;
    for (std::string line : engine::Split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in an editor.
        ++lineNo;
        // Accepts scripts with CR LF line ends; otherwise the CR would stick to the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = WithoutComment(line);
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
            // A float holds whole numbers exactly up to 16777216, far above the largest limit used
            // here, so the conversion loses nothing.
            out = static_cast<int>(value);
            return true;
        };
        // A reference, not a copy: rewriting e.command below changes c too, so c must not be
        // compared again after such a rewrite unless that is meant.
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
        } else if (c == "type") {
            const size_t open = line.find('"');
            // Exactly the time and the command may stand before the quote. The total word count is
            // not tested, as the text itself may contain blanks.
            if (open == std::string::npos || Words(line.substr(0, open)).size() != 2)
                return fail("type takes a quoted text");
            if (!QuotedText(line, open, e.text, why)) return fail(why);
        } else if (c == "keyboard") {
            if (w.size() != 3 || (w[2] != "done" && w[2] != "cancel")) return fail("keyboard takes done or cancel");
            e.command = "keyboard " + w[2];
        } else {
            return fail("unknown command '" + c + "'");
        }
        // One key press becomes two events: a key at 2.0 s goes down at 2.0 and up at about
        // 2.0167.
        if (c == "key") {
            e.command = "keydown";
            script.events_.push_back(e);
            e.command = "keyup";
            e.time += 1.0 / 60.0;
        }
        script.events_.push_back(e);
    }
    // InjectDue only walks forward, so the list must be in time order. Stability keeps events of
    // equal time in script order, such as a down and a move both at 1.0. The sort also places a
    // key's release behind a line that falls before it.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputScriptEvent& x, const InputScriptEvent& y) { return x.time < y.time; });
    return script;
}

void InputScript::InjectDue(double unscaledTime) {
    using engine::InputSim;
    // Running drags move before new events are taken; the other way round a new drag would begin
    // and make its first move in the same frame.
    StepDrags();
    // The tolerance lets an event at a frame's exact time go out in that frame even if the clock
    // has rounded slightly below it.
    while (next_ < events_.size() && events_[next_].time <= unscaledTime + 1e-9) {
        const InputScriptEvent& e = events_[next_++];
        if (e.command == "tap") InputSim::Tap(e.a, e.finger);
        else if (e.command == "down") InputSim::TouchBegin(e.finger, e.a);
        else if (e.command == "move") InputSim::TouchMove(e.finger, e.a);
        else if (e.command == "up") InputSim::TouchEnd(e.finger);
        else if (e.command == "cancel") InputSim::TouchCancel(e.finger);
        else if (e.command == "drag") {
            InputSim::TouchBegin(e.finger, e.a);
            // Keeps its own copy of the event, with no moves made yet.
            drags_.push_back({e, 0});
        } else if (e.command == "keydown") InputSim::KeyDown(e.key);
        else if (e.command == "keyup") InputSim::KeyUp(e.key);
        else if (e.command == "type") InputSim::TypeText(e.text);
        else if (e.command == "keyboard done") InputSim::KeyboardDone();
        else if (e.command == "keyboard cancel") InputSim::KeyboardCancel();
    }
}

// One move per frame along the line; the end goes with the last move and so lands a frame later.
void InputScript::StepDrags() {
    using engine::InputSim;
    for (RunningDrag& drag : drags_) {
        const InputScriptEvent& e = drag.event;
        // The step is counted first, so the first move already leaves the start: over 4 frames x
        // from 0 to 100 goes 25, 50, 75, 100, and the finger lifts at 100.
        const float t = static_cast<float>(++drag.step) / static_cast<float>(e.frames);
        InputSim::TouchMove(e.finger, engine::Vector2(e.a.x + (e.b.x - e.a.x) * t, e.a.y + (e.b.y - e.a.y) * t));
        if (drag.step == e.frames) InputSim::TouchEnd(e.finger);
    }
    // Finished drags go after the loop, as erasing inside it would invalidate the iteration.
    // Done() stays false until they are gone.
    std::erase_if(drags_, [](const RunningDrag& drag) { return drag.step == drag.event.frames; });
}
