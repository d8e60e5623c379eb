// Fills of the pages after a match: the result page and the record pages (play-by-play and the
// batters' records) of a 12-inning match with 100 plate appearances, each on a fresh page made
// from its template. Each figure is printed with its goal.
#include "app/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/GameResultUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/records/GameResult.h"
#include "model/BatterRecord.h"
#include "tables/TableManager.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Vark::Orv3::GamePlay::GameRecordUI;
using Vark::Orv3::GamePlay::GameResultUI;
using Vark::Orv3::GamePlay::RecordType;

// The workload's size, shared by the builder below and the printed figures, so changing a value
// here changes the measured match and its label together.
constexpr int kInnings = 12;
constexpr int kPlateAppearances = 100;
constexpr int kFills = 200;

// Builds the match in memory, with no game played, from fixed arithmetic on the loop counters, so
// every run of the bench fills the pages with the same data.
std::shared_ptr<Match::GameResult> LongMatch() {
    auto result = std::make_shared<Match::GameResult>();
    auto board = std::make_shared<Match::GameScoreboard>();
    board->Reset(1, 9, kInnings);
    for (int inning = 1; inning <= kInnings; ++inning) {
        // The top halves cycle 1, 2, 0 and the bottom halves 1, 0, which over 12 innings gives 12
        // runs to 6.
        board->SetInningScore(inning, Match::InningType::Top, inning % 3);
        board->SetInningScore(inning, Match::InningType::Bottom, inning % 2);
    }
    board->SetInning(kInnings);
    board->SetInningType(Match::InningType::Bottom);
    result->gameScore = board;
    result->gameSituation = std::make_shared<Match::GameSituation>();
    for (int n = 0; n < kPlateAppearances; ++n) {
        auto info = std::make_shared<Match::GameSituationInfo>();
        info->sequence = n + 1;
        // Integer division spreads the entries over the innings in order: n = 0 to 8 give inning
        // 1, n = 9 gives 1 + 108 / 100 = 2, and n = 99 gives 1 + 1188 / 100 = 12, so the last
        // inning is reached and never passed.
        info->inning = 1 + n * kInnings / kPlateAppearances;
        info->inningType = n % 8 < 4 ? Match::InningType::Top : Match::InningType::Bottom;
        // Cycles through the values 0 to 17, so the 100 entries use each one five or six times.
        info->situation = static_cast<Match::GameSituationType>(n % 18);
        info->index = n;
        result->gameSituation->lstInfo.push_back(info);
    }
    result->awayTeamRecord = std::make_shared<TeamRecord>(11, 1, true);
    result->homeTeamRecord = std::make_shared<TeamRecord>(22, 2, false);
    // Only the away side gets batters, nine of them, because the record page below is opened on
    // the away team's record.
    for (int lineup = 0; lineup < 9; ++lineup)
        result->awayTeamRecord->MakeBatterRecord(lineup + 1, 100 + lineup, 1)->SetGamePlay(static_cast<uint8_t>(lineup), 0);
    result->finishInning = kInnings;
    result->finishInningType = Match::InningType::Bottom;
    return result;
}

// Returns the mean over kFills pages. Only the call to fill is on the clock; making the page, Init
// and the destruction stay outside it. The template called name must carry a Page component, as
// the result is used unchecked.
template <class Page, class Fill>
double MicrosecondsPerFill(const engine::Ref<engine::Object>& canvas, const char* name, Fill fill) {
    double total = 0;
    for (int n = 0; n < kFills; ++n) {
        engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(canvas, name);
        engine::Ref<Page> page = object->GetComponent<Page>();
        page->Init();
        const auto start = std::chrono::steady_clock::now();
        fill(*page);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // Destroyed within the round, so that earlier pages don't pile up under the canvas while
        // later ones are timed.
        engine::Object::DestroyImmediate(object);
    }
    return total / kFills;
}

} // namespace

int main() {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !AppTables::Initialize()) {
        std::fprintf(stderr, "cannot load the shipped tables\n");
        return 1;
    }
    // Must come before the first EmbedPanel, which asks for the panels by name.
    gameplay_templates::RegisterGamePlayTemplates();
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Held here until main returns, since the pages are handed a raw pointer to it.
    const std::shared_ptr<Match::GameResult> result = LongMatch();

    const double resultPage = MicrosecondsPerFill<GameResultUI>(canvas, "GameResultUI", [&](GameResultUI& page) {
        page.Apply(result.get());
    });
    const double recordPage = MicrosecondsPerFill<GameRecordUI>(canvas, "GameRecordUI", [&](GameRecordUI& page) {
        // Both calls fall in one timing, so the figure covers opening the page and switching to
        // the batters' records.
        page.Open(result.get(), result->awayTeamRecord, nullptr);
        page.OnSelected_BatterRecord(true);
    });
    // The goals are only printed: a slower fill still exits with 0.
    std::printf("result page fill, %d innings: %.1f us (goal <= 1000 us)\n", kInnings, resultPage);
    std::printf("record pages fill, %d plate appearances: %.1f us (goal <= 1000 us)\n", kPlateAppearances, recordPage);
    AppTables::Destroy();
    engine::Engine::Shutdown();
    return 0;
}
