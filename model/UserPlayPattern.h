#pragma once
// UserPlayPattern: the user's accumulated play tendencies, kept by the server: hit directions
// while batting and while pitching, and per pitch course of the 3x3 strike-zone grid the batted
// balls and those that were not outs, by the user's role and the opponent's handedness.
#include "engine/core/Enum.h"

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <vector>

// The strike-zone grid row by row from the top, each row from left to right.
ENGINE_ENUM(PitchCourse, (LeftUp, 0), (Up, 1), (RightUp, 2), (Left, 3), (Center, 4), (Right, 5), (LeftDown, 6),
            (Down, 7), (RightDown, 8), (Max, 9))

class UserPlayPattern {
public:
    static constexpr int kCourseCount = static_cast<int>(PitchCourse::Max);

    class DirectionHitBall {
    public:
        // A direction's share of the three counts; 0 when its count is 0.
        float Left() const { return Share(0); }
        float Center() const { return Share(1); }
        float Right() const { return Share(2); }
        void Reset() { direction = {}; }

        // Balls hit to the left, centre and right.
        std::array<int, 3> direction{};

    private:
        float Share(int index) const;
    };

    class LocationHotCold {
    public:
        // count / total of the course; 0 when either is 0 or the index is not a course.
        float operator[](int index) const;
        LocationHotCold Clone() const { return *this; }

        bool isPitcher = false;
        bool isLeft = false;
        std::array<int, kCourseCount> total{};
        std::array<int, kCourseCount> count{};
    };

    using DirectionList = std::array<DirectionHitBall, 2>;
    // Stable references while entries are appended.
    using HotColdList = std::deque<LocationHotCold>;

    UserPlayPattern();
    // Copies are deep; only CopyTo shares.
    UserPlayPattern(const UserPlayPattern& other);
    UserPlayPattern& operator=(const UserPlayPattern& other);

    void Reset();
    // A deep copy.
    UserPlayPattern Clone() const;
    // Makes upp use this pattern's direction entries and zone list: the same objects, so a ball
    // added to either shows in both.
    void CopyTo(UserPlayPattern& upp) const;

    HotColdList& GetHotColdData() { return *locationHotCold; }
    const HotColdList& GetHotColdData() const { return *locationHotCold; }
    // The entry of that role and handedness, appended with zero counts when missing.
    LocationHotCold& GetHotColdData(bool isPitcher, bool isLeft);

    // Entries i below 9 and below the lengths given take the totals and counts.
    void SetHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdTotal,
                         std::span<const int> hotColdCount);
    // Adds to the counts only, for i below 9 and the length given.
    void AddHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdCount);
    // Adds to the course's total and, unless out, its count; a value that is not a course is ignored.
    void AddHotColdCount(bool isPitcher, bool isLeft, PitchCourse course, int hotColdCount, bool isOut);

    // Nine ratios (ratio grows to nine values when shorter): -1 for a course without balls.
    bool GetHotColdRatio(bool isPitcher, bool isLeft, std::vector<float>& ratio);
    // The same over both handednesses together.
    bool GetHotColdRatio(bool isPitcher, std::vector<float>& ratio);

    // Index 0 the user batting, 1 the user pitching.
    DirectionList& directionHitBall() { return *directionHitBall_; }
    const DirectionList& directionHitBall() const { return *directionHitBall_; }

private:
    std::shared_ptr<DirectionList> directionHitBall_;
    std::shared_ptr<HotColdList> locationHotCold;
};
