#pragma once
// Match::GameInfo: the live state of one match: the rules in use, inning and half, and the
// values of the current pitch.
#include "match/InningType.h"

namespace Match {

class GameInfo {
public:
    int inning = 1;
    InningType inningType = InningType::Top;
    // This client computes the play.
    bool mainClient = false;
    bool isWithDH = true;
    bool isAllStar = false;
    // The current pitch: its table id and its speed's place between the pitcher's slowest and
    // fastest speed.
    int pitchTID = 0;
    float ballSpeedRatio = 0.0f;
};

} // namespace Match
