/*
 * Entering a state hides the panel, and Ready2Hit then refills its entries from the defending
 * team's pitcher. Valid pitches are packed into the entries from the front, the leftover entries
 * are switched off, and the panel is finally moved to one side of the strike zone image. The side
 * depends on the current batter's hand and on which team is attacking.
 */
#include "gameplay/zone/BallCompetenceUI.h"

#include "app/GameSetting.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/team/Player.h"
#include "model/PitchUseRate.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

using State = Match::GameStateType;

} // namespace

void BallCompetenceItemUI::Apply(int pitchTID, const std::string& pitchGrade, float pitchRate,
                                 const engine::Ref<engine::Sprite>& bgGrade) {
    // The name lookup is skipped only while the text object, the pitch and the language all match
    // the last write. Swapping the text object or changing the language therefore forces a
    // rewrite, and a null text never counts as already written.
    if (!txt_type || txt_type != typeShownIn || pitchTID != typeShownPitch || GameSetting::Language != typeShownLanguage) {
        UIUtil::SetText(txt_type, Manage::Utility::GetPitchTypeEngString(pitchTID));
        typeShownIn = txt_type;
        typeShownPitch = pitchTID;
        typeShownLanguage = GameSetting::Language;
    }
    UIUtil::SetText(txt_grade, pitchGrade);
    // The cast drops the fraction, so a rate of 37.9 is shown as 37.
    UIUtil::SetText(txt_gage, std::to_string(static_cast<int>(pitchRate)));
    if (img_Type) UIUtil::SetImage(img_Type, bgGrade, false);
}

void BallCompetenceUI::SetActive(Match::GameStateType) { UIBase::SetActive(false); }

void BallCompetenceUI::OnEnter(Match::GameStateType state) {
    UIBase::SetActive(false);
    if (state != State::Ready2Hit) return;
    Match::Team* defense = Match::Instance::defenseTeam();
    Match::Team* attack = Match::Instance::attackTeam();
    std::shared_ptr<Match::Player> pitcher = defense ? defense->pitcher() : nullptr;
    std::shared_ptr<Match::Player> batter = attack ? attack->curBatter() : nullptr;
    Refresh(pitcher.get(), batter.get());
}

void BallCompetenceUI::Refresh(Match::Player* pitcher, Match::Player*) {
    // Returning here leaves the entries and the position as the previous refresh set them.
    if (!pitcher || !pitcher->pitchUseRate || !pitcher->playerAttribute) return;
    size_t next = 0;
    // j walks the pitch types while next walks the entries, so gaps close up: if only types 0, 2
    // and 3 are valid, they fill entries 0, 1 and 2.
    for (int j = 0; j < kItemCount; ++j) {
        const PlayerPitchStat* pitch = pitcher->playerAttribute->GetPitch(static_cast<PitchType>(j));
        if (!pitch || !pitch->isValid() || pitch->pitchTID <= kLowestPitchTID) continue;
        // An empty entry ends the filling, and the loop below hides what remains from that index
        // on.
        if (next >= pitchType.size() || !pitchType[next]) break;
        std::string grade;
        engine::Ref<engine::Sprite> plate;
        Match::MatchUtility::GetPitchGrade(atlas, pitch->average(), grade, plate);
        const float rate = pitcher->pitchUseRate->GetPitchUseRate(static_cast<PitchType>(j));
        pitchType[next]->gameObject()->SetActive(true);
        pitchType[next]->Apply(pitch->pitchTID, grade, rate, plate);
        ++next;
    }
    for (size_t i = next; i < pitchType.size(); ++i)
        if (pitchType[i]) pitchType[i]->gameObject()->SetActive(false);
    Reposition();
}

void BallCompetenceUI::Reposition() {
    if (!grid || !img_StrikeZone) return;
    const engine::Vector3 s = img_StrikeZone->transform()->localScale();
    const float w = img_StrikeZone->rectTransform()->Width();
    const float c = grid->cellSize.x;
    // With scale 1, a zone 200 wide and cells 100 wide, the offset is 40 + 100 + 100 = 240 from
    // the centre.
    const float offset = 40 * s.x + w / 2 * s.x + c;
    bool positive = false;
    Match::Team* attack = Match::Instance::attackTeam();
    std::shared_ptr<Match::Player> batter = attack ? attack->curBatter() : nullptr;
    // The sides swap with the attacking team: a right-handed batter puts the panel at +offset when
    // the player's own team bats and at -offset when it defends. Without a batter it stays on the
    // negative side.
    if (attack && batter) positive = attack->isMyTeam() ? !batter->isLeftHand : batter->isLeftHand;
    engine::Vector3 local = transform()->localPosition();
    local.x = positive ? offset : -offset;
    transform()->SetLocalPosition(local);
}
