/*
 * Groups the part ids of a figure into five plain records: one common set and one each for batter,
 * runner, defense and catcher. They hold nothing but ints, so copying a record shares no state
 * with its source.
 */
#pragma once
// The part-id records of a card's appearance (a part id of 0 or less means no part; created
// empty; Copy takes every field of another record).
class PlayerPartsCommon {
public:
    // Whole-object assignment also covers fields added later, with no list to maintain here.
    void Copy(const PlayerPartsCommon& src) { *this = src; }

    int face = 0;
    int goggle = 0;
    int underShirtHalfL = 0;
    int underShirtHalfR = 0;
    int beard = 0;
    int hair = 0;
    int neckless = 0;
    int spike = 0;
    int neck = 0;
    // The L and R fields are separate ids, so one side can be without a part while the other has
    // one.
    int handL = 0;
    int handR = 0;
    int sleeveL = 0;
    int sleeveR = 0;
};

class PlayerPartsBatter {
public:
    void Copy(const PlayerPartsBatter& src) { *this = src; }

    int batL = 0;
    int batR = 0;
    int armGuardL = 0;
    int armGuardR = 0;
    int elbowGuardL = 0;
    int elbowGuardR = 0;
    int footGuardL = 0;
    int footGuardR = 0;
    int batGloveL = 0;
    int batGloveR = 0;
};

class PlayerPartsRunner {
public:
    void Copy(const PlayerPartsRunner& src) { *this = src; }

    int runnerGloveL = 0;
    int runnerGloveR = 0;
};

class PlayerPartsDefense {
public:
    void Copy(const PlayerPartsDefense& src) { *this = src; }

    int pitcherGloveL = 0;
    int pitcherGloveR = 0;
    int fbGloveL = 0;
    int fbGloveR = 0;
    int infieldGloveL = 0;
    int infieldGloveR = 0;
    int outfieldGloveL = 0;
    int outfieldGloveR = 0;
};

class PlayerPartsCatcher {
public:
    void Copy(const PlayerPartsCatcher& src) { *this = src; }

    int catcherHelmet = 0;
    int catcherBody = 0;
    int catcherGuard = 0;
    int catcherGloveL = 0;
    int catcherGloveR = 0;
};
