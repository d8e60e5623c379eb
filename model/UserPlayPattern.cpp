/*
 * Keeps hit directions in a fixed pair of entries and course counts in a list that grows by one
 * entry per role and handedness. Setters and ratio readers both find their entry through
 * GetHotColdData, so even a read can append one. Both containers sit behind shared pointers:
 * copying duplicates them, while CopyTo makes two patterns work on the same ones.
 */
#include "model/UserPlayPattern.h"

#include <algorithm>
#include <cstdint>

namespace {

// Counts loaded from the server may sit near the limit; the sum wraps rather than overflows.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

} // namespace

// Counts 2, 1 and 1 give 0.5 for index 0. The early return also keeps three zero counts from
// dividing 0 by 0.
float UserPlayPattern::DirectionHitBall::Share(int index) const {
    const int value = direction[static_cast<size_t>(index)];
    if (value == 0) return 0.0f;
    // Summed wide: the counts come from the server.
    const int64_t sum = int64_t{direction[0]} + direction[1] + direction[2];
    return static_cast<float>(value) / static_cast<float>(sum);
}

float UserPlayPattern::LocationHotCold::operator[](int index) const {
    if (index < 0 || index >= kCourseCount) return 0.0f;
    const int t = total[static_cast<size_t>(index)];
    const int c = count[static_cast<size_t>(index)];
    if (t == 0 || c == 0) return 0.0f;
    return static_cast<float>(c) / static_cast<float>(t);
}

// Both pointers are set from here on, and the other methods dereference them without a test.
UserPlayPattern::UserPlayPattern()
    : directionHitBall_(std::make_shared<DirectionList>()), locationHotCold(std::make_shared<HotColdList>()) {}

UserPlayPattern::UserPlayPattern(const UserPlayPattern& other)
    : directionHitBall_(std::make_shared<DirectionList>(*other.directionHitBall_)),
      locationHotCold(std::make_shared<HotColdList>(*other.locationHotCold)) {}

// Allocates new containers, which ends any sharing set up by CopyTo; the former partner keeps the
// old ones. The self test lets a self-assignment keep the sharing.
UserPlayPattern& UserPlayPattern::operator=(const UserPlayPattern& other) {
    if (this != &other) {
        directionHitBall_ = std::make_shared<DirectionList>(*other.directionHitBall_);
        locationHotCold = std::make_shared<HotColdList>(*other.locationHotCold);
    }
    return *this;
}

// Empties the containers in place, so a pattern sharing them is emptied too. References to course
// entries are invalid afterwards.
void UserPlayPattern::Reset() {
    for (DirectionHitBall& entry : *directionHitBall_) entry.Reset();
    locationHotCold->clear();
}

UserPlayPattern UserPlayPattern::Clone() const { return UserPlayPattern(*this); }

void UserPlayPattern::CopyTo(UserPlayPattern& upp) const {
    upp.directionHitBall_ = directionHitBall_;
    upp.locationHotCold = locationHotCold;
}

UserPlayPattern::LocationHotCold& UserPlayPattern::GetHotColdData(bool isPitcher, bool isLeft) {
    for (LocationHotCold& entry : *locationHotCold)
        if (entry.isPitcher == isPitcher && entry.isLeft == isLeft) return entry;
    // Appending to a deque leaves references to its other entries valid.
    LocationHotCold entry;
    entry.isPitcher = isPitcher;
    entry.isLeft = isLeft;
    locationHotCold->push_back(entry);
    return locationHotCold->back();
}

void UserPlayPattern::SetHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdTotal,
                                      std::span<const int> hotColdCount) {
    LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    // The shortest length wins: nine totals with five counts fill five courses, and the rest keep
    // their old values.
    const size_t n = std::min({hotColdCount.size(), hotColdTotal.size(), static_cast<size_t>(kCourseCount)});
    for (size_t i = 0; i < n; ++i) {
        entry.total[i] = hotColdTotal[i];
        entry.count[i] = hotColdCount[i];
    }
}

void UserPlayPattern::AddHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdCount) {
    LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    const size_t n = std::min(hotColdCount.size(), static_cast<size_t>(kCourseCount));
    for (size_t i = 0; i < n; ++i) entry.count[i] = WrapAdd(entry.count[i], hotColdCount[i]);
}

void UserPlayPattern::AddHotColdCount(bool isPitcher, bool isLeft, PitchCourse course, int hotColdCount,
                                      bool isOut) {
    const int index = static_cast<int>(course);
    // Tested before the lookup, so a bad course does not append an entry.
    if (index < 0 || index >= kCourseCount) return;
    LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    int& total = entry.total[static_cast<size_t>(index)];
    total = WrapAdd(total, hotColdCount);
    // An out raises the total alone: 2 of 5 becomes 2 of 6, and a ball that is not an out makes it
    // 3 of 6.
    if (!isOut) {
        int& count = entry.count[static_cast<size_t>(index)];
        count = WrapAdd(count, hotColdCount);
    }
}

bool UserPlayPattern::GetHotColdRatio(bool isPitcher, bool isLeft, std::vector<float>& ratio) {
    if (ratio.size() < static_cast<size_t>(kCourseCount)) ratio.resize(static_cast<size_t>(kCourseCount));
    const LocationHotCold& entry = GetHotColdData(isPitcher, isLeft);
    // The index operator gives 0 both for no balls and for nothing but outs; -1 marks the first
    // case.
    for (int i = 0; i < kCourseCount; ++i)
        ratio[static_cast<size_t>(i)] = entry.total[static_cast<size_t>(i)] == 0 ? -1.0f : entry[i];
    return true;
}

bool UserPlayPattern::GetHotColdRatio(bool isPitcher, std::vector<float>& ratio) {
    if (ratio.size() < static_cast<size_t>(kCourseCount)) ratio.resize(static_cast<size_t>(kCourseCount));
    const LocationHotCold& left = GetHotColdData(isPitcher, true);
    // This call may append an entry while left is still in use, which relies on the deque's stable
    // references.
    const LocationHotCold& right = GetHotColdData(isPitcher, false);
    for (size_t i = 0; i < static_cast<size_t>(kCourseCount); ++i) {
        // Adding before dividing weights each side by its balls: 1 of 1 and 1 of 3 give 2 / 4 =
        // 0.5, not the mean of the two ratios.
        const int64_t total = int64_t{left.total[i]} + right.total[i];
        const int64_t count = int64_t{left.count[i]} + right.count[i];
        if (total == 0)
            ratio[i] = -1.0f;
        else if (count == 0)
            ratio[i] = 0.0f;
        else
            ratio[i] = static_cast<float>(count) / static_cast<float>(total);
    }
    return true;
}
