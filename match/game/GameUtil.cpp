/*
 * Static helpers that turn field, screen and canvas positions into one another and prepare pitch
 * and swing values for display. The conversions go through two cameras, the match camera and the
 * canvas camera, and give a zero result when a needed one is missing. The strike zone and the
 * pitch marker build on live match data reached through gameMgr. The pitch arrows can be asked for
 * by pitch type, id or stat record, each form resolving to the next.
 */
#include "match/game/GameUtil.h"

#include "ball/BallManager.h"
#include "ball/Spline.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "match/game/GameManager.h"
#include "match/game/MatchUtility.h"
#include "match/team/Player.h"
#include "model/PlayerBase.h"
#include "presentation/GameCamera.h"
#include "tables/BallDataTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

float ScreenW() { return static_cast<float>(engine::Screen::Width()); }
float ScreenH() { return static_cast<float>(engine::Screen::Height()); }

} // namespace

engine::Ref<engine::Camera> GameUtil::uguiCam() {
    return UIManager::uiMainMgr ? UIManager::uiMainMgr->uiCamera : engine::Ref<engine::Camera>();
}

engine::Ref<engine::Camera> GameUtil::gameCam() {
    if (!gameMgr) return {};
    return GameCamera::Inst().camera;
}

float GameUtil::resolutionMax() {
    // The larger of the two scales against the 1280 x 720 layout: a 1920 x 1440 screen gives 2 by
    // height and 1.5 by width, so 2 here and 1.5 from resolutionMin.
    return std::max(ScreenH() / kReferenceHeight, ScreenW() / kReferenceWidth);
}

float GameUtil::resolutionMin() {
    return std::min(ScreenH() / kReferenceHeight, ScreenW() / kReferenceWidth);
}

float GameUtil::resolutionToWorld() {
    // This is the inverse of resolutionMin: at 1920 x 1440 it is the larger of 0.5 and 0.667,
    // which is 1 / 1.5.
    return std::max(kReferenceHeight / ScreenH(), kReferenceWidth / ScreenW());
}

engine::Vector2 GameUtil::GameWorldToScreen(engine::Vector3 position) {
    engine::Ref<engine::Camera> cam = gameCam();
    if (!cam) return engine::Vector2(0, 0);
    engine::Vector3 screen = cam->WorldToScreenPoint(position);
    return engine::Vector2(screen.x, screen.y);
}

engine::Vector3 GameUtil::ScreenToGameWorld(engine::Vector3 position) {
    engine::Ref<engine::Camera> cam = gameCam();
    if (!cam) return engine::Vector3();
    // ScreenToWorldPoint reads z as the distance from the camera. The camera's own |z| puts the
    // result on the plane z = 0 when it looks straight along the z axis; the z passed in is
    // ignored.
    float depth = std::fabs(cam->transform()->position().z);
    return cam->ScreenToWorldPoint(engine::Vector3(position.x, position.y, depth));
}

engine::Vector3 GameUtil::UGUIWorldToScreen(engine::Vector3 position) {
    engine::Ref<engine::Camera> cam = uguiCam();
    return cam ? cam->WorldToScreenPoint(position) : engine::Vector3();
}

engine::Vector3 GameUtil::ScreenToUGUIWorld(engine::Vector3 position) {
    engine::Ref<engine::Camera> cam = uguiCam();
    return cam ? cam->ScreenToWorldPoint(position) : engine::Vector3();
}

engine::Vector3 GameUtil::WorldToUGUIWorld(engine::Vector3 position) {
    engine::Ref<engine::Camera> game = gameCam();
    engine::Ref<engine::Camera> ui = uguiCam();
    if (!game || !ui) return engine::Vector3();
    // Viewport coordinates run from 0 to 1 across a camera's view, so they carry a point from one
    // camera to the other whatever their projections. The depth means nothing on the canvas and is
    // flattened to 0.
    engine::Vector3 viewport = game->WorldToViewportPoint(position);
    engine::Vector3 world = ui->ViewportToWorldPoint(viewport);
    world.z = 0;
    return world;
}

engine::Vector3 GameUtil::UGUIWorldToWorld(engine::Vector3 position) {
    engine::Ref<engine::Camera> game = gameCam();
    engine::Ref<engine::Camera> ui = uguiCam();
    if (!game || !ui) return engine::Vector3();
    engine::Vector3 screen = ui->WorldToScreenPoint(position);
    screen.z = game->WorldToScreenPoint(engine::Vector3()).z;
    return ScreenToGameWorld(screen);
}

engine::Rect GameUtil::GetStrikeZoneSize() {
    engine::Rect zone = MatchUtility::strikeZoneSize();
    engine::Vector3 c = MatchUtility::strikeZoneCenter();
    float w = zone.width;
    float h = zone.height;
    // Two opposite corners are projected at z = 0 and only their distance is used. With 180 pixels
    // between them on a 1920 x 1080 screen the width becomes 180 / 1.5 = 120. The centre stays in
    // real screen pixels, and x and y hold that centre, not a corner.
    engine::Vector2 a = GameWorldToScreen(engine::Vector3(-w / 2, c.y - h / 2, 0));
    engine::Vector2 b = GameWorldToScreen(engine::Vector3(w / 2, c.y + h / 2, 0));
    engine::Vector2 center = GameWorldToScreen(c);
    float scale = resolutionMin();
    return engine::Rect(center.x, center.y, std::fabs(b.x - a.x) / scale, std::fabs(b.y - a.y) / scale);
}

bool GameUtil::IsStrike(engine::Vector3 pos) {
    // The zone is recalculated before it is read. Points exactly on an edge count as strikes, and
    // z is not looked at.
    MatchUtility::CalcStrikeZone();
    engine::Rect zone = MatchUtility::strikeZoneSize();
    return pos.x >= zone.x && pos.x <= zone.x + zone.width && pos.y >= zone.y && pos.y <= zone.y + zone.height;
}

bool GameUtil::GetBallPickingPosition(engine::Vector2 start, engine::Vector2 end, bool bShowAll, float showratio,
                                      engine::Vector3& position) {
    position = engine::Vector3();
    BallManager* ball = gameMgr ? gameMgr->ballMgr : nullptr;
    if (!ball) return false;
    engine::Vector3 ballPos = ball->GetBallPos();
    // The plate lies at z = 0, so a negative z means the ball is past it.
    if (ballPos.z < 0) return false;
    if (!ball->splineBall) return false;
    engine::Vector3 target(ball->splineZeroPos.x, ball->splineZeroPos.y, 0);
    float full = engine::Vector3::Distance(target, ball->splineBall->FindPosition(bShowAll ? 0.0f : showratio));
    float left = engine::Vector3::Distance(target, ballPos);
    // A ball farther from the target than the start of the shown path is not shown yet. The second
    // test also keeps the division below from a zero length.
    if (full < left || full <= 0) return false;
    // With a shown path of 16 and 4 left, the share is 0.75, so a marker going from x = 100 to x =
    // 300 stands at 250.
    float share = 1 - left / full;
    position = engine::Vector3(start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share, 0);
    return true;
}

void GameUtil::GetPitchDirIndicatorsData(const PlayerPitchStat* pitch, uint8_t& btTurn, uint8_t& btCount) {
    btTurn = 0;
    btCount = 0;
    if (!pitch) return;
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitch->pitchTID);
    if (!row) return;
    btTurn = row->pitchTurn;
    int prev = 0;
    int average = pitch->average();
    // The section values are rising bounds, ended by a 0 or after five. With 40, 60, 80, 0, 0 an
    // average of 30 gives 0, 50 gives 1 and 65 gives 2; 90 passes every bound and keeps the last
    // index, 2.
    for (int i = 0; i < 5 && i < static_cast<int>(row->pitchStatSection.size()); ++i) {
        int s = row->pitchStatSection[static_cast<size_t>(i)];
        if (s == 0) break;
        if (prev <= average && average < s) {
            btCount = static_cast<uint8_t>(i);
            break;
        }
        btCount = static_cast<uint8_t>(i);
        prev = s;
    }
}

namespace {

// The fielding pitcher's pitch of that id; an empty slot when he has none.
PlayerPitchStat FieldingPitch(GameManager* gm, int pitchTID) {
    PlayerPitchStat stat;
    Team* team = gm ? gm->defenseTeam() : nullptr;
    std::shared_ptr<Player> pitcher = team ? team->pitcher() : nullptr;
    if (!pitcher || !pitcher->playerBase || pitchTID <= 0) return stat;
    // PitchType::Max is the answer for a pitch he does not have, so the slot stays empty.
    if (pitcher->playerBase->GetPitchType(pitchTID) == PitchType::Max) return stat;
    stat.pitchTID = pitchTID;
    for (int i = 0; i < static_cast<int>(PitchStatType::Max); ++i)
        stat.stats[static_cast<size_t>(i)] = pitcher->playerBase->GetPitchStat(pitchTID, static_cast<PitchStatType>(i));
    return stat;
}

} // namespace

void GameUtil::GetPitchDirIndicatorsData(int pitchTID, uint8_t& btTurn, uint8_t& btCount) {
    PlayerPitchStat stat = FieldingPitch(gameMgr, pitchTID);
    if (!stat.isValid()) {
        btTurn = 0;
        btCount = 0;
        return;
    }
    GetPitchDirIndicatorsData(&stat, btTurn, btCount);
}

void GameUtil::GetPitchDirIndicatorsData(PitchType pitchType, uint8_t& btTurn, uint8_t& btCount) {
    Team* team = gameMgr ? gameMgr->defenseTeam() : nullptr;
    std::shared_ptr<Player> pitcher = team ? team->pitcher() : nullptr;
    // An id of 0 stands for no pitcher or no player data; FieldingPitch rejects it and both
    // outputs become 0.
    int pitchTID = pitcher && pitcher->playerBase ? pitcher->playerBase->GetPitchTID(pitchType) : 0;
    GetPitchDirIndicatorsData(pitchTID, btTurn, btCount);
}

// Each bound belongs to the slower class: 0.4 is already Normal and 0.6 already Slow.
SwingTiming GameUtil::ConvertTiming(float timing) {
    if (timing < 0.05f) return SwingTiming::VeryFast;
    if (timing < 0.4f) return SwingTiming::Fast;
    if (timing < 0.6f) return SwingTiming::Normal;
    if (timing < 0.95f) return SwingTiming::Slow;
    return SwingTiming::VerySlow;
}

int GameUtil::CalcPitchSpeedForUI(float ballSpeed) {
    // A zero speed returns early because it is a divisor below.
    if (!gameMgr || !gameMgr->ballMgr || !gameMgr->gameInfo || ballSpeed == 0) return 0;
    const BallData* data = BallDataTBL::GetBallData(gameMgr->gameInfo->pitchTID(), true);
    // Without a ball row the ratio is 0, and so is the result.
    float ratio = data ? data->throwSpeedRatio : 0.0f;
    return static_cast<int>(std::lround(gameMgr->ballMgr->throwDistance / (ballSpeed / 3.6f) * ratio));
}

// For example, 150 gives 93.2 and returns 93.
int GameUtil::ConvertMileToKM(float km) { return static_cast<int>(std::lround(km * 0.621371f)); }

} // namespace Match
