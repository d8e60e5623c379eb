#pragma once
// The part-id records of a team kit. The undershirts come in four variants, one per body type;
// they always exist, so copying into a new kit is safe.
#include <array>

class TeamPartsCommon {
public:
    void Copy(const TeamPartsCommon& src) { *this = src; }

    std::array<int, 4> undershirtL{};
    std::array<int, 4> undershirtR{};
    std::array<int, 4> undershirtHalfL{};
    std::array<int, 4> undershirtHalfR{};
    int spike = 0;
};

class TeamPartsBatter {
public:
    void Copy(const TeamPartsBatter& src) { *this = src; }

    int helmetNormalL = 0;
    int helmetNormalR = 0;
    int helmetBoth = 0;
    int helmetGuardL = 0;
    int helmetGuardR = 0;
    int batL = 0;
    int batR = 0;
};

class TeamPartsDefense {
public:
    void Copy(const TeamPartsDefense& src) { *this = src; }

    int capNormal = 0;
    int capSnapback = 0;
    int pitcherGloveL = 0;
    int pitcherGloveR = 0;
    int fbGloveL = 0;
    int fbGloveR = 0;
    int infieldGloveL = 0;
    int infieldGloveR = 0;
    int outfieldGloveL = 0;
    int outfieldGloveR = 0;
};

class TeamPartsCatcher {
public:
    void Copy(const TeamPartsCatcher& src) { *this = src; }

    int catcherHelmet = 0;
    int catcherBody = 0;
    int catcherGuard = 0;
    int catcherGloveL = 0;
    int catcherGloveR = 0;
};

class TeamPartsUniform {
public:
    void Copy(const TeamPartsUniform& src) { *this = src; }

    int upperBody = 0;
    int lowerNormal = 0;
    int lowerSocks = 0;
    int lowerGuardL = 0;
    int lowerGuardR = 0;
};
