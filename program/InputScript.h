#pragma once
// A script of timed touches and keys for the headless program.
//
//   # comment
//   <seconds> tap X Y [FINGER]
//   <seconds> down FINGER X Y      <seconds> move FINGER X Y
//   <seconds> up FINGER            <seconds> cancel FINGER
//   <seconds> drag X1 Y1 X2 Y2 FRAMES [FINGER]
//   <seconds> key NAME             (down, then up one frame later)
//   <seconds> keydown NAME         <seconds> keyup NAME
//   <seconds> type "TEXT"          (typed on the on-screen keyboard)
//   <seconds> keyboard done        <seconds> keyboard cancel
//
// TEXT is quoted; inside it \" is a quote, \\ a backslash, \n \r \t a line feed, a carriage
// return and a tab, \xHH one byte (so a script can type bytes that are not UTF-8); # starts no
// comment there.
//
// Times are on the unscaled simulated clock; an event is injected once that clock has reached
// its time, so it takes effect in the next frame. Positions are screen pixels, origin
// bottom-left. Numbers are refused outside their range: times 0 to 10^7 s, positions within
// ±10^6 px, fingers 0 to 9, drag frames 1 to 100000 (whole numbers for fingers and frames).
// A drag begins when due and moves one step per frame after it.
#include "engine/core/Input.h"

#include <optional>
#include <string>
#include <vector>

struct InputScriptEvent {
    double time = 0;
    std::string command;
    int finger = 0;
    engine::Vector2 a, b;
    int frames = 0;
    engine::KeyCode key = engine::KeyCode::None;
    std::string text;  // typed
};

class InputScript {
public:
    // Nothing, with `error` naming the line, when the text does not parse.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    // Once per frame: the next step of every running drag, then every event whose time the
    // unscaled clock has reached.
    void InjectDue(double unscaledTime);
    bool Done() const { return next_ >= events_.size() && drags_.empty(); }
    const std::vector<InputScriptEvent>& Events() const { return events_; }

private:
    struct RunningDrag {
        InputScriptEvent event;
        int step = 0;  // moves made
    };
    std::vector<InputScriptEvent> events_;
    size_t next_ = 0;
    std::vector<RunningDrag> drags_;

    void StepDrags();
};
