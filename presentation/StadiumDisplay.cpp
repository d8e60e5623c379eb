/*
 * Fills the stadium's score panel from the running match. OnEnter sets the panel up on first use
 * and then, depending on the game state, refreshes it or switches the batter part. Apply reads the
 * match objects afresh through Match::Instance and hands them to the parts for rosters, innings,
 * totals, counts and batter. Roster and batter parts report false when something they need is
 * absent, and Apply then hides the whole panel.
 */
#include "presentation/StadiumDisplay.h"

#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/BaseRecord.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/loading/DataManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "presentation/StadiumManager.h"
#include "scenes/card/CardUtility.h"
#include "tables/ContentsColorTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamResourceTBL.h"
#include "ui/unit/UnitRecordUI.h"

#include <string>

using Match::GameStateType;

namespace {

// An unassigned widget is skipped here and in Write, so the parts can call both without testing
// first.
void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value, engine::Color color) {
    if (!text) return;
    text->text = value;
    text->color = color;
}

} // namespace

// ---- parts ----

bool StadiumDisplay::RosterPlayerUI::Apply(const Match::Player& player) {
    if (!text_PlayerName || !text_Position) return false;
    text_PlayerName->text = player.name();
    // A player whose actor position is ePP_P gets an empty position text; others get the English
    // name of their batting position.
    text_Position->text = player.actorPosition() == E_PLAYER_POSITION::ePP_P
                              ? std::string()
                              : Manage::Utility::GetPositionNameENG(player.batterPos());
    return true;
}

void StadiumDisplay::RosterPlayerUI::SetSelect(bool select) {
    Show(image_Select, select);
    const engine::Color color = ContentsColorTBL::GetColor(select ? kSelectColor : kNormalColor);
    if (text_PlayerName) text_PlayerName->color = color;
    if (text_Position) text_Position->color = color;
}

// Row i shows batter i and the last row is kept for the pitcher, written after the batters. With
// 10 rows and 9 batters, rows 0 to 8 hold the batters and row 9 the pitcher. Batters beyond the
// last row are ignored.
bool StadiumDisplay::TeamRosterUI::Apply(const Match::Team& team, bool isAttack) {
    if (players.empty()) return false;
    const Match::Player* current = team.curBatter().get();
    for (size_t i = 0; i < team.batters.size(); ++i) {
        if (i >= players.size()) continue;
        const Match::Player* player = team.batters[i].get();
        // A skipped batter leaves its row as it was.
        if (!player || player->batterPos() == PlayerPosition::Max) continue;
        if (!players[i].Apply(*player)) return false;
        // Only the side at bat marks its current batter, matched by object identity; the fielding
        // side marks its pitcher below instead.
        players[i].SetSelect(isAttack && player == current);
    }
    const Match::Player* pitcher = team.pitcher().get();
    if (!pitcher) return false;
    if (!players.back().Apply(*pitcher)) return false;
    players.back().SetSelect(!isAttack);
    return true;
}

void StadiumDisplay::ScoreUI::Init(const std::string& contents) {
    if (text_Contents) text_Contents->text = contents;
    if (text_Top) text_Top->text = std::string();
    if (text_Bottom) text_Bottom->text = std::string();
}

void StadiumDisplay::ScoreUI::Apply(int topScore, engine::Color topColor, int bottomScore, engine::Color bottomColor) {
    // A negative score means not played yet and is written as blank, whereas 0 is written as a
    // digit. GetScore relies on this.
    Write(text_Top, topScore >= 0 ? std::to_string(topScore) : std::string(), topColor);
    Write(text_Bottom, bottomScore >= 0 ? std::to_string(bottomScore) : std::string(), bottomColor);
}

void StadiumDisplay::InningScoreBoardUI::Init(const std::string& topTeamName, const std::string& bottomTeamName) {
    for (size_t k = 0; k < scoreUI.size(); ++k) scoreUI[k].Init(std::to_string(k + 1));
    if (text_TopTeamName) text_TopTeamName->text = topTeamName;
    if (text_BottomTeamName) text_BottomTeamName->text = bottomTeamName;
}

int StadiumDisplay::InningScoreBoardUI::GetScore(int settingInning, const Match::GameScoreboard& scoreboard, bool isAway) {
    // Returns -1 for a half inning that has not begun. In the top of the 3rd, inning 3 gives a
    // score for the away side but -1 for the home side, and inning 4 gives -1 for both.
    if (scoreboard.inning() < settingInning) return -1;
    if (!isAway && scoreboard.inning() == settingInning && scoreboard.inningType() == Match::InningType::Top) return -1;
    return scoreboard.GetInningScore(settingInning, isAway);
}

void StadiumDisplay::InningScoreBoardUI::Apply(const Match::GameScoreboard& score, int currInning) {
    const bool top = score.inningType() == Match::InningType::Top;
    Show(image_TopSelect, top);
    Show(image_BottomSelect, !top);
    for (size_t i = 0; i < scoreUI.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const bool current = k == currInning;
        // Only one cell gets the attack colour: the current inning's column, in the row of the
        // side at bat. Blank cells are decided separately, by the scoreboard's own inning.
        scoreUI[i].Apply(GetScore(k, score, true), current && top ? color_Atk : color_Def, GetScore(k, score, false),
                         current && !top ? color_Atk : color_Def);
    }
}

void StadiumDisplay::RHEBUI::Apply(const Match::GameScoreboard* score) {
    // A missing scoreboard or record counts as zeros, so these columns show 0 where an inning
    // column would be blank.
    const Match::BaseRecord* away = score ? score->awayRecord().get() : nullptr;
    const Match::BaseRecord* home = score ? score->homeRecord().get() : nullptr;
    r.Apply(away ? away->runs : 0, color_Yellow, home ? home->runs : 0, color_Yellow);
    h.Apply(away ? away->hits : 0, color_Yellow, home ? home->hits : 0, color_Yellow);
    e.Apply(away ? away->errors : 0, color_Yellow, home ? home->errors : 0, color_Yellow);
    b.Apply(away ? away->balls : 0, color_Yellow, home ? home->balls : 0, color_Yellow);
}

void StadiumDisplay::CountUI::ApplyCount(const std::vector<engine::Ref<engine::Image>>& images, int count) {
    // Lights the first count images: a count of 2 with three images shows indexes 0 and 1 and
    // hides index 2. A count above the number of images lights them all.
    for (size_t i = 0; i < images.size(); ++i) Show(images[i], static_cast<int>(i) < count);
}

void StadiumDisplay::CountUI::Apply(int ballCount, int strikeCount, int outCount) {
    ApplyCount(image_Ball, ballCount);
    ApplyCount(image_Strike, strikeCount);
    ApplyCount(image_Out, outCount);
}

void StadiumDisplay::PlayerUI::SetActive(bool active) {
    // Widgets that are not assigned enter the list as null and are passed over in the loop.
    for (engine::Object* object :
         {rawImage_PlayerPhoto ? rawImage_PlayerPhoto->gameObject().Get() : nullptr,
          text_number ? text_number->gameObject().Get() : nullptr, text_name ? text_name->gameObject().Get() : nullptr,
          unitSRecord ? unitSRecord->gameObject().Get() : nullptr})
        if (object) object->SetActive(active);
}

bool StadiumDisplay::PlayerUI::Apply(const Match::Player* player, Match::GameMode gameMode) {
    // Player and both texts are required, and the check comes before anything is written; photo
    // and record widgets are optional.
    if (!player || !text_number || !text_name) return false;
    const PlayerBase* base = player->playerBase.get();
    const PlayerData* row = base ? PlayerTBL::GetData(base->cardTID()) : nullptr;
    if (rawImage_PlayerPhoto) {
        // The photo follows from the row alone: looked up again only for another row.
        if (!photo || row != photoRow) {
            // An empty result is not remembered as final: while photo is empty, the lookup is
            // repeated on each call.
            photo = Card::Utility::GetPlayerPhoto(base, false);
            photoRow = row;
        }
        rawImage_PlayerPhoto->texture = photo;
    }
    // Without a card base or a table row the number is left blank, while the name still comes from
    // the player.
    text_number->text = row ? std::to_string(row->backNO) : std::string();
    text_name->text = player->name();
    if (gameMode == Match::GameMode::BasicMatch && unitSRecord) unitSRecord->Apply(player->realRec());
    return true;
}

// ---- the panel ----

Match::GameManager* StadiumDisplay::gameMgr() { return Match::Instance::gameMgr; }
Match::GameInfo* StadiumDisplay::gameInfo() { return Match::Instance::gameInfo(); }

bool StadiumDisplay::isAwayAttack() {
    const Match::GameInfo* info = gameInfo();
    // Without match info the away side counts as attacking, as in the top half of an inning.
    return !info || info->inningType() == Match::InningType::Top;
}

std::string StadiumDisplay::topTeamName() const {
    // The away side is the top row throughout, since it bats in the top half. The name is empty
    // while the manager, team or team info is absent.
    const Match::GameManager* gm = gameMgr();
    const Match::Team* away = gm ? gm->awayTeam.get() : nullptr;
    return away && away->teamInfo ? Manage::Utility::GetTeamName(away->teamInfo->teamGroupTID, false) : std::string();
}

std::string StadiumDisplay::bottomTeamName() const {
    const Match::GameManager* gm = gameMgr();
    const Match::Team* home = gm ? gm->homeTeam.get() : nullptr;
    return home && home->teamInfo ? Manage::Utility::GetTeamName(home->teamInfo->teamGroupTID, false) : std::string();
}

void StadiumDisplay::OnEnter(GameStateType state) {
    // Has to come before the switch: Initialize hides the batter part, which would undo the
    // showing done for BatterAdmission.
    if (!isInit) Initialize();
    switch (state) {
    case GameStateType::BatterAdmission:
        batterUI.SetActive(true);
        Apply();
        break;
    case GameStateType::StartWait:
    case GameStateType::StadiumIntro:
    case GameStateType::TurnEnd:
    // These states refresh the batter part's contents too, but leave its visibility alone; it
    // stays hidden from ChangeInning until the next BatterAdmission.
    case GameStateType::ChangePlayer: Apply(); break;
    case GameStateType::ChangeInning:
    case GameStateType::GameEnd: batterUI.SetActive(false); break;
    default: break;
    }
}

// Teams and stadium should be in place before the first OnEnter, because isInit is set at the end
// whatever was found, and the names, marks and position are then not looked up again.
void StadiumDisplay::Initialize() {
    inningScoreUI.Init(topTeamName(), bottomTeamName());
    batterUI.SetActive(false);
    const Match::GameManager* gm = gameMgr();
    SetTeamMark(image_AwayLogo, gm && gm->awayTeam ? gm->awayTeam->teamInfo.get() : nullptr);
    SetTeamMark(image_HomeLogo, gm && gm->homeTeam ? gm->homeTeam->teamInfo.get() : nullptr);
    if (text_AwayTeam) text_AwayTeam->text = topTeamName();
    if (text_HomeTeam) text_HomeTeam->text = bottomTeamName();
    PlaceOnTheBoard();
    isInit = true;
}

void StadiumDisplay::PlaceOnTheBoard() {
    const Match::GameManager* gm = gameMgr();
    // With no stadium or no board object the panel keeps the position it already has.
    if (!gm || !gm->stadiumMgr) return;
    const auto& objects = gm->stadiumMgr->hashObject;
    auto board = objects.find(kBoardObject);
    if (board == objects.end() || !board->second) return;
    // On the board's face toward home plate, at the middle of its height.
    auto renderer = board->second->GetComponent<engine::MeshRenderer>();
    const engine::Bounds box = renderer && renderer->sharedMesh ? renderer->sharedMesh->bounds() : engine::Bounds();
    const engine::Vector3 at = board->second->transform()->position();
    // Moves from the board's origin by half its depth along negative z, plus a gap of 0.05 that
    // keeps the panel in front of the surface. A board at z 100 with a half depth of 2 puts the
    // panel at 97.95.
    transform()->SetPosition(engine::Vector3(at.x, at.y + box.center.y, at.z - box.extents.z - 0.05f));
    transform()->SetRotation(engine::Quaternion::identity);
}

void StadiumDisplay::SetTeamMark(const engine::Ref<engine::Image>& image, const Match::TeamInfo* teamInfo) {
    // No team info leaves the image untouched; a mark that cannot be found hides it further down.
    if (!image || !teamInfo) return;
    const TeamResourceData* row = TeamResourceTBL::GetDataByTeamGroupTID(teamInfo->teamTID);
    engine::Ref<engine::SpriteAtlas> atlas = row ? Manage::Utility::GetAtlasTeamMark64() : engine::Ref<engine::SpriteAtlas>();
    // row is safe to read here, because atlas is only fetched when row exists.
    engine::Ref<engine::Sprite> sprite = atlas ? atlas->GetSprite(row->emblem_64) : engine::Ref<engine::Sprite>();
    if (!sprite) {
        image->gameObject()->SetActive(false);
        return;
    }
    image->sprite = sprite;
    // Switched on again in case an earlier call had hidden the image for want of a sprite.
    image->gameObject()->SetActive(true);
}

void StadiumDisplay::Apply() {
    Match::GameManager* gm = gameMgr();
    Match::GameInfo* info = gameInfo();
    const bool top = isAwayAttack();
    bool filled = gm && info && gm->awayTeam && gm->homeTeam && info->gameScore;
    // Evaluation stops at the first failure, so the teams are dereferenced only after the checks
    // above, and the home roster is not written if the away one fails.
    filled = filled && awayRosterUI.Apply(*gm->awayTeam, top) && homeRosterUI.Apply(*gm->homeTeam, !top);
    if (filled) {
        inningScoreUI.Apply(*info->gameScore, info->inning());
        rhebUI.Apply(info->gameScore.get());
        countUI.Apply(info->ballCount, info->strikeCount, info->outCount);
        const Match::Team* batting = top ? gm->awayTeam.get() : gm->homeTeam.get();
        // Max stands in when there is no data manager; it is not BasicMatch, so the batter's
        // record is not applied.
        const Match::GameMode mode = Match::Instance::dataMgr ? Match::Instance::dataMgr->gameMode : Match::GameMode::Max;
        filled = batterUI.Apply(batting->curBatter().get(), mode);
    }
    // A failure in any step takes the panel off rather than leaving it partly filled.
    if (!filled) SetActive(false);
}
