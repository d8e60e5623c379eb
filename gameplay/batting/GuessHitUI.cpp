/*
 * Moves a guess box around the strike zone centre, sizes it from the match's prediction box, and
 * stores its zone-plane position when the pitch is about to be thrown. Reposition has to run
 * before Refresh, which adds the stick offset to sZoneScreenPos.
 */
#include "gameplay/batting/GuessHitUI.h"

#include "gameplay/batting/BattingScreen.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/team/Team.h"
#include "ui/UIUtil.h"

#include <cmath>

using Match::GameStateType;
using Match::GameUtil;
using Match::Instance;

void GuessHitUI::Reposition() {
    sZoneScreenPos = GameUtil::GameWorldToScreen(Match::MatchUtility::strikeZoneCenter());
}

void GuessHitUI::Refresh(engine::Vector2 offset) {
    const float rate = Instance::gameMgr ? Instance::gameMgr->stickMoveRate_B : 1.0f;
    const float scale = rate * GameUtil::resolutionMin();
    batting_screen::PlaceAtScreen(gameObject(), engine::Vector2(sZoneScreenPos.x + offset.x * scale,
                                                                sZoneScreenPos.y + offset.y * scale));
}

void GuessHitUI::RefreshPredictionBox() {
    if (!img_PredictionBox) return;
    // The image is shown before the checks below, so without a batter or game manager it appears
    // at the size it already had.
    UIUtil::SetActive(img_PredictionBox, true);
    Match::Team* team = Instance::attackTeam();
    if (!team || !team->curBatter() || !Instance::gameMgr) return;
    const float s = Instance::MatchInfo::predictionBoxSize();
    engine::Vector2 a = GameUtil::GameWorldToScreen(engine::Vector3(-s / 2, -s / 2, 0));
    engine::Vector2 b = GameUtil::GameWorldToScreen(engine::Vector3(s / 2, s / 2, 0));
    const float k = GameUtil::resolutionToWorld();
    engine::Vector2 size(std::round(std::fabs(b.x - a.x) * k), std::round(std::fabs(b.y - a.y) * k));
    if (img_PredictionBox->rectTransform()) img_PredictionBox->rectTransform()->SetSizeDelta(size);
    const float pw = img_PredictionBox->PreferredWidth();
    const float ph = img_PredictionBox->PreferredHeight();
    // The effect is scaled by the ratio to the image's preferred size: a box of 150 over a
    // preferred 100 gives 1.5. The tests on pw and ph prevent a division by zero.
    if (effect && pw > 0 && ph > 0) effect->transform()->SetLocalScale(engine::Vector3(size.x / pw, size.y / ph, 1));
}

void GuessHitUI::SetAutoTracking(bool on) {
    SetActive(!on);
    Reposition();
}

void GuessHitUI::SetActive(GameStateType state) {
    // The position is stored only while the box is still showing, so this must come before the
    // hide below. A box already hidden leaves the earlier prediction untouched.
    if (state == GameStateType::ThrowWait && isActive() && Instance::gameMgr) {
        engine::Vector2 screen = batting_screen::UIToScreen(gameObject()->transform()->position());
        engine::Vector3 world = GameUtil::ScreenToGameWorld(engine::Vector3(screen.x, screen.y, 0));
        Instance::MatchInfo::predictionPos(engine::Vector2(world.x, world.y));
    }
    SetActive(false);
}

void GuessHitUI::OnEnter(GameStateType state) {
    // This hides the box in every state, Ready2Hit included; SetAutoTracking(false) is what shows
    // it here.
    SetActive(state);
    if (state != GameStateType::Ready2Hit) return;
    Reposition();
    Refresh(engine::Vector2());
    RefreshPredictionBox();
}
