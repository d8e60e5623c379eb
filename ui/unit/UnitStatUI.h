#pragma once
// Unit::UnitStatUI and its kin: a card's stats as plain values, one stat as a slider, two players'
// stats side by side with high and low colours, and the fielding grade per position.
#include "ui/UIBase.h"
#include "ui/color/ColorSetter.h"
#include "tables/PlayerStat.h"
#include "ui/unit/UnitS.h"

#include <string>
#include <vector>

class PlayerBase;
class StatUnit;

namespace Match {
class Player;
class PlayerChangeData;
} // namespace Match

namespace Unit {

class UnitStatUI : public engine::Cloneable<UnitStatUI, UIBase> {
public:
    // A card stat of 0 or below shows the empty text.
    void Apply(const PlayerBase* pBase, UnitEnum::Length length);
    // Every value shown as a number, 0 and negatives included; "0" for None.
    void Apply(const StatUnit* unitStat, UnitEnum::Length length);
    // Ignored when txtValue is empty.
    void Add(UnitEnum::PlayerStat type, const engine::Ref<engine::Text>& txtValue,
             const engine::Ref<engine::Text>& txtName);
    void Remove(UnitEnum::PlayerStat type);
    // An index at or past the end (or below 0) is ignored.
    void ApplyStatByIndex(int index, UnitEnum::PlayerStat stat, const PlayerBase* pBase, UnitEnum::Length length);

    std::vector<UnitS::Stat>& stats() { return mStats; }

    std::vector<UnitS::Stat> mStats;

private:
    static void ApplyRow(UnitS::Stat& row, const PlayerBase* pBase, UnitEnum::Length length);
};

class UnitStatSliderUI : public engine::Cloneable<UnitStatSliderUI, UIBase> {
public:
    static float maxStat();
    static float minStat();

    // Name, value and slider (value / maxStat; a value below 1 shows minStat / maxStat).
    void Apply(const PlayerBase& pBase, PlayerStat stat);
    void SetColor(ColorSetter::State state);
    // The slider rate of a stat value.
    static float Rate(int value);

    UnitS::StatSlider slider;
};

class UnitStatCompareUI : public engine::Cloneable<UnitStatCompareUI, UIBase> {
public:
    // Nothing without the left card; a missing right card counts 0.
    void Apply(const PlayerBase* lpb, const PlayerBase* rpb, UnitEnum::Length length);
    // Nothing without the left player.
    void Apply(const Match::Player* lmp, const Match::Player* rmp, UnitEnum::Length length);
    // A side that is missing or has no player counts 0.
    void Apply(const Match::PlayerChangeData* lcd, const Match::PlayerChangeData* rcd, UnitEnum::Length length);

    // A value below 1 shows 0.2, else value / 100.
    static float SliderRate(int value);

    ColorSetter::State highState() const { return mHigh; }
    ColorSetter::State lowState() const { return mLow; }
    ColorSetter::State equalState() const { return mEqual; }
    std::vector<UnitS::StatCompare>& stats() { return mStats; }

    // One row from its two values: numbers, sliders, colours (both equal when either is
    // negative) and the name.
    void ApplyValues(UnitS::StatCompare& row, int l, int r, UnitEnum::Length length) const;

    std::vector<UnitS::StatCompare> mStats;
    ColorSetter::State mHigh = ColorSetter::State::Custom0;
    ColorSetter::State mLow = ColorSetter::State::Custom1;
    ColorSetter::State mEqual = ColorSetter::State::Normal;
};

class UnitPosStatUI : public engine::Cloneable<UnitPosStatUI, UIBase> {
public:
    static constexpr int kNoGradeNameColorID = 2;
    static constexpr int kOtherColorID = 4;

    // Nothing without a card.
    void Apply(const PlayerBase* pBase);
    // "<colorid=#{0}>{1}</colorid>".
    static std::string ColorText(int colorID, const std::string& text);

    std::vector<UnitS::PosStat>& stats() { return mStats; }

    std::vector<UnitS::PosStat> mStats;
};

} // namespace Unit
