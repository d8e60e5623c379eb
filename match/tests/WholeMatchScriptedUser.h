#pragma once
// A scripted user for whole matches: he plays the away side.
#include "app/GameGlobal.h"
#include "ball/BallManager.h"
#include "ball/Spline.h"
#include "engine/core/Random.h"
#include "match/changes/ChangeData.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/GameStateType.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "tables/DefaultCommonTBL.h"

namespace flow_test {

using Match::GameStateType;

// The user plays the away side: bats by the batter-ready press and swings as the ball arrives,
// bunts and steals; pitches with a chosen pitch and aim; pauses, turns the camera, substitutes,
// walks a batter on purpose and shifts the defence once each.
class ScriptedUser {
public:
    explicit ScriptedUser(Match::GameManager*& match) : match(match) {}

    void operator()(GameStateType state, float inState) {
        Match::GameManager& gm = *match;
        Match::GameInterface& ui = *gm.gameInterface;
        Match::GameInfo& info = *gm.gameInfo;
        const bool batting = gm.attackTeam() && gm.attackTeam()->isControl();
        if (state != current) {
            current = state;
            acted = false;
            if (state == GameStateType::Throw && batting)
                depth = engine::Random::Range(DefaultCommonTBL::GetData(DefaultCommonData::Distance_Push_Hit),
                                              DefaultCommonTBL::GetData(DefaultCommonData::Distance_Pull_Hit));
        }
        if (acted) return;
        if (state == GameStateType::Ready2Hit && inState >= 0.5f) {
            acted = true;
            ui.OnViewCamChange();
            if (!paused && info.inning() == 2) {
                paused = true;
                ui.OnPause(true);
                ui.OnPause(false);
            }
            if (!shifted && !batting) {
                shifted = true;
                ui.OnSwitchDefenseFormation(0);
            }
            if (!substituted && batting && info.inning() >= 5) {
                Match::Team& mine = *gm.attackTeam();
                auto bench = mine.FindBatterByIndex(9);
                auto out = mine.curBatter();
                if (bench && out) {
                    substituted = true;
                    ui.OnChangePlayer();
                    ui.OnChangePlayerComplete(
                        {Match::ChangeData(static_cast<uint8_t>(info.inning()), bench->cardTID(), out->cardTID())});
                    return;
                }
            }
            if (batting) {
                const float roll = engine::Random::Value();
                if (roll < 0.1f) ui.OnPressBunt(Match::BuntType::Left);
                if (roll > 0.9f) ui.OnSteal(E_PLAYER_POSITION::ePP_RUNNER_1B, true);
                ui.OnBatterReady();
            } else if (!walked && info.inning() == 3) {
                walked = true;
                ui.OnIBBThrow();
            } else {
                const auto type = static_cast<PitchType>(engine::Random::Range(0.0f, 2.99f));
                const engine::Vector2 aim(engine::Random::Range(-0.3f, 0.3f), engine::Random::Range(0.5f, 1.2f));
                ui.OnPitch(aim, type, Match::PitchRelease::Normal, 0.5f, 1.0f, false);
            }
        } else if (state == GameStateType::Throw && batting && BallArrives(gm, info)) {
            acted = true;
            if (!info.isBuntReady()) ui.OnSwing_V2(SwingzoneArea::Mid_center, false);
        }
    }

    // Like a player watching the pitch: true once the ball, one swing window after the press,
    // would be at the depth he means to meet it (drawn between the pull and push depths as the
    // pitch starts), or when the pitch is over.
    bool BallArrives(const Match::GameManager& gm, const Match::GameInfo& info) const {
        const BallManager* ball = gm.ballMgr;
        if (!ball || !ball->splineBall || !(info.ballReachTime() > 0.0f)) return true;
        const float at = (ball->pitchTiming + GameGlobal::Inst().swingHitTiming) / info.ballReachTime();
        return ball->splineBall->FindPosition(at).z <= depth || ball->pitchRatio >= 1.0f;
    }

    bool paused = false;
    bool shifted = false;
    bool substituted = false;
    bool walked = false;

private:
    Match::GameManager*& match;
    GameStateType current = GameStateType::None;
    bool acted = false;
    float depth = 0.0f;
};

} // namespace flow_test
