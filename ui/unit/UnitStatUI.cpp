/*
 * Turns the stats of cards, stat units and match players into texts, slider positions and colours.
 * Rows name their stat by a display enum, which CardStat translates to the enum the models use;
 * the slider widget takes the model enum directly. The compare widget reduces each kind of source
 * to two integers per row and shares ApplyValues for the drawing. The position widget works from a
 * grade table instead, and the grade it finds chooses colours, visibility and effect.
 */
#include "ui/unit/UnitStatUI.h"

#include "app/GameGlobal.h"
#include "match/changes/PlayerChangeData.h"
#include "match/team/Player.h"
#include "model/PlayerBase.h"
#include "model/StatUnit.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "ui/UIUtil.h"

#include <algorithm>

namespace Unit {

namespace {

// The card stat of a member 1 to 10; false for None and anything else.
bool CardStat(UnitEnum::PlayerStat type, PlayerStat& stat) {
    const int k = static_cast<int>(type);
    // On false, stat is left unwritten, so callers must test the result before they use it.
    if (k < 1 || k > 10) return false;
    // The display enum sits one above the card enum: 1 maps to 0 and 10 maps to 9. Both enums must
    // keep this order.
    stat = static_cast<PlayerStat>(k - 1);
    return true;
}

std::string StatName(UnitEnum::PlayerStat type, UnitEnum::Length length) {
    return Manage::Utility::GetStatName(type, length);
}

int PlayerStatValue(const Match::Player* player, UnitEnum::PlayerStat type) {
    PlayerStat stat{};
    // A missing player, missing attributes and a type without a card stat all count as 0, so
    // callers need no checks of their own.
    if (!player || !player->playerAttribute || !CardStat(type, stat)) return 0;
    return Manage::Utility::RoundToInt(player->playerAttribute->GetStat(stat));
}

// The pointer is borrowed from the change data, which must stay alive while it is used.
const Match::Player* ChangePlayer(const Match::PlayerChangeData* data) {
    return data && data->player ? data->player.get() : nullptr;
}

} // namespace

// ---- UnitStatUI

void UnitStatUI::ApplyRow(UnitS::Stat& row, const PlayerBase* pBase, UnitEnum::Length length) {
    PlayerStat stat{};
    std::string value;
    if (CardStat(row.statType, stat)) {
        const int v = pBase ? pBase->GetStat(stat) : 0;
        // A stat of 0 or below leaves the text empty, as does a missing card; 57 shows 57. The
        // stat unit form of Apply differs here and writes 0.
        if (v > 0) value = std::to_string(v);
    }
    UIUtil::SetText(row.txtStat, value);
    UIUtil::SetText(row.txtName, StatName(row.statType, length));
}

void UnitStatUI::Apply(const PlayerBase* pBase, UnitEnum::Length length) {
    for (UnitS::Stat& row : mStats) ApplyRow(row, pBase, length);
}

void UnitStatUI::Apply(const StatUnit* unitStat, UnitEnum::Length length) {
    for (UnitS::Stat& row : mStats) {
        PlayerStat stat{};
        // The lookup sits behind the CardStat test because stat holds a usable member only when
        // that test succeeds.
        const int v = unitStat && CardStat(row.statType, stat) ? unitStat->Get(stat) : 0;
        UIUtil::SetText(row.txtStat, std::to_string(v));
        UIUtil::SetText(row.txtName, StatName(row.statType, length));
    }
}

void UnitStatUI::Add(UnitEnum::PlayerStat type, const engine::Ref<engine::Text>& txtValue,
                     const engine::Ref<engine::Text>& txtName) {
    // A row needs a value text; the name text may be empty. Nothing is drawn until the next Apply.
    if (!txtValue) return;
    UnitS::Stat row;
    row.statType = type;
    row.txtStat = txtValue;
    row.txtName = txtName;
    mStats.push_back(row);
}

void UnitStatUI::Remove(UnitEnum::PlayerStat type) {
    // Only the first row of that type goes, and the rows behind it move down one, which shifts the
    // indexes ApplyStatByIndex takes.
    auto it = std::find_if(mStats.begin(), mStats.end(), [type](const UnitS::Stat& s) { return s.statType == type; });
    if (it != mStats.end()) mStats.erase(it);
}

void UnitStatUI::ApplyStatByIndex(int index, UnitEnum::PlayerStat stat, const PlayerBase* pBase,
                                  UnitEnum::Length length) {
    if (index < 0 || index >= static_cast<int>(mStats.size())) return;
    UnitS::Stat& row = mStats[static_cast<size_t>(index)];
    // The type is stored before drawing because ApplyRow reads it from the row. It also stays
    // there, so a later Apply of the whole list shows the new stat.
    row.statType = stat;
    ApplyRow(row, pBase, length);
}

// ---- UnitStatSliderUI

float UnitStatSliderUI::maxStat() { return GameGlobal::maxStatusLimit(); }
float UnitStatSliderUI::minStat() { return GameGlobal::minStatusLimit(); }

float UnitStatSliderUI::Rate(int value) {
    const float max = maxStat();
    // Guards the divisions below against a limit of 0. With a limit of 200, a value of 50 gives
    // 0.25.
    if (max <= 0) return 0;
    // A value below 1 shows the lower limit's share of the bar, not the limit itself.
    return value < 1 ? minStat() / max : static_cast<float>(value) / max;
}

void UnitStatSliderUI::Apply(const PlayerBase& pBase, PlayerStat stat) {
    // The layers the card's status flag selects.
    const int value = pBase.GetStat(stat);
    UIUtil::SetText(slider.text_Name, Manage::Utility::GetStatName(stat));
    UIUtil::SetText(slider.text_Value, std::to_string(value));
    UIUtil::SetSlider(slider.slider, Rate(value));
}

// Apply does not touch the colour, so the state set here stays until the next SetColor call.
void UnitStatSliderUI::SetColor(ColorSetter::State state) {
    if (slider.colorSetter) slider.colorSetter->SetColor(state);
}

// ---- UnitStatCompareUI

float UnitStatCompareUI::SliderRate(int value) { return value < 1 ? 0.2f : static_cast<float>(value) * 0.01f; }

void UnitStatCompareUI::ApplyValues(UnitS::StatCompare& row, int l, int r, UnitEnum::Length length) const {
    UIUtil::SetText(row.txtLStat, std::to_string(l));
    UIUtil::SetText(row.txtRStat, std::to_string(r));
    // SliderRate treats 100 as the full bar and gives values below 1 a fifth of it: 75 fills 0.75
    // and 0 fills 0.2.
    UIUtil::SetSlider(row.sldLStat, SliderRate(l));
    UIUtil::SetSlider(row.sldRStat, SliderRate(r));
    ColorSetter::State left = mEqual;
    ColorSetter::State right = mEqual;
    // The sides are compared only when neither is negative; otherwise both keep the equal colour.
    // With 80 against 70 the left gets the high state and the right the low one.
    if (l >= 0 && r >= 0) {
        left = l > r ? mHigh : l < r ? mLow : mEqual;
        right = r > l ? mHigh : r < l ? mLow : mEqual;
    }
    if (row.csLStat) row.csLStat->SetColor(left);
    if (row.csRStat) row.csRStat->SetColor(right);
    UIUtil::SetText(row.txtName, StatName(row.statType, length));
}

void UnitStatCompareUI::Apply(const PlayerBase* lpb, const PlayerBase* rpb, UnitEnum::Length length) {
    // The left card is required and the right one is optional. A missing right card counts as 0,
    // so a left stat above 0 gets the high state.
    if (!lpb) return;
    for (UnitS::StatCompare& row : mStats) {
        PlayerStat stat{};
        const bool has = CardStat(row.statType, stat);
        const int l = has ? lpb->GetStat(stat) : 0;
        const int r = has && rpb ? rpb->GetStat(stat) : 0;
        ApplyValues(row, l, r, length);
    }
}

void UnitStatCompareUI::Apply(const Match::Player* lmp, const Match::Player* rmp, UnitEnum::Length length) {
    // Same rule as for cards: without a left player the rows keep their old content.
    if (!lmp) return;
    for (UnitS::StatCompare& row : mStats)
        ApplyValues(row, PlayerStatValue(lmp, row.statType), PlayerStatValue(rmp, row.statType), length);
}

void UnitStatCompareUI::Apply(const Match::PlayerChangeData* lcd, const Match::PlayerChangeData* rcd,
                              UnitEnum::Length length) {
    const Match::Player* l = ChangePlayer(lcd);
    const Match::Player* r = ChangePlayer(rcd);
    // Unlike the other two forms, this one has no early return. With both sides missing, each row
    // is still written as 0 against 0 in the equal colour.
    for (UnitS::StatCompare& row : mStats)
        ApplyValues(row, PlayerStatValue(l, row.statType), PlayerStatValue(r, row.statType), length);
}

// ---- UnitPosStatUI

std::string UnitPosStatUI::ColorText(int colorID, const std::string& text) {
    // The id is written in decimal after the hash sign: id 12 gives #12, not a hexadecimal colour.
    return "<colorid=#" + std::to_string(colorID) + ">" + text + "</colorid>";
}

void UnitPosStatUI::Apply(const PlayerBase* pBase) {
    if (!pBase) return;
    const bool pitcher = pBase->isPitcher();
    for (UnitS::PosStat& row : mStats) {
        const PlayerPosition p = row.posType;
        const std::string name = Manage::Utility::GetPositionNameENG(p);
        // The card's stat at the position is the key into the grade table, and a null result means
        // the card has no grade there.
        const PlayerDefinePositionGradeData* grade = PlayerDefinePositionGradeTBL::GetData(pBase->GetPositionStat(p));
        if (!grade) {
            // A pitcher's ungraded positions disappear, while a batter's stay visible with a dash.
            if (pitcher) {
                UIUtil::SetActive(row.go_This, false);
                continue;
            }
            UIUtil::SetActive(row.go_This, true);
            UIUtil::SetText(row.txtName, ColorText(kNoGradeNameColorID, name));
            UIUtil::SetText(row.txtStat, ColorText(kOtherColorID, "-"));
            continue;
        }
        // Rows are reused between cards, so one hidden for an earlier pitcher must be switched on
        // again.
        UIUtil::SetActive(row.go_This, true);
        // Main or other position, combined with pitcher or batter, picks one of four name colours
        // from the grade row.
        const bool main = pBase->IsMainPos(p);
        const int nameColor = main ? (pitcher ? grade->pitcherMainColorID : grade->batterMainColorID)
                                   : (pitcher ? grade->pitcherOtherColorID : grade->batterOtherColorID);
        UIUtil::SetText(row.txtName, ColorText(nameColor, name));
        // The grade's own colour is kept for the main position; other positions show the same
        // grade name in the common colour.
        UIUtil::SetText(row.txtStat, ColorText(main ? grade->gradeColorID : kOtherColorID, grade->gradeName));
        // A grade id equal to the table's count or above it is the top one: with 8 grades, id 8
        // qualifies and id 7 does not.
        const bool top = grade->tID >= PlayerDefinePositionGradeTBL::maxCount();
        UIUtil::SetActive(row.go_Effect, top);
        if (row.ani_Effect) {
            row.ani_Effect->SetEnabled(top);
            if (top) {
                // Rewinding first makes the effect start from its beginning each time Apply runs,
                // even if it was already playing.
                row.ani_Effect->Rewind();
                row.ani_Effect->Play();
            }
        }
    }
}

} // namespace Unit
