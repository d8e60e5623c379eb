/*
 * Holds the set-up of one match and moves its in-match missions to and from the client's local
 * store. The constructor creates the owned parts and derives the play module from the mode pair;
 * Initialize then empties the set-up so that a match description can be applied. Missions are
 * either drawn from the mission table according to the start inning and saved, or read back from
 * the store. Both ways fill the same gameMission, from which the store entries are built, and the
 * flag passed in selects which saved set is meant.
 */
#include "match/loading/DataManager.h"

#include "app/ClientDBManager.h"
#include "app/InGameMissionDB.h"
#include "app/Log.h"
#include "engine/core/Random.h"
#include "match/loading/GameLoader.h"
#include "match/missions/GameMission.h"
#include "match/missions/HRDerby.h"
#include "match/missions/InGameMission.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "tables/MissionGamePlayTBL.h"

#include <algorithm>
#include <map>
#include <set>

namespace Match {

namespace {

constexpr const char* kTag = "[DataManager]";
constexpr int kMissionStore = static_cast<int>(EClientDB::InGameMissionDB);

// Null when there is no such store or it has another type, so callers test the result.
InGameMissionDB* MissionStore() {
    return dynamic_cast<InGameMissionDB*>(ClientDBManager::Inst().GetDB(kMissionStore));
}

} // namespace

DataManager::DataManager(GameMode mode) : DataManager(mode, GameSubMode::Basic_AI) {}

DataManager::DataManager(GameMode mode, GameSubMode subMode)
    : gameMode(mode),
      gameSubMode(subMode),
      setInfo(std::make_unique<SetInfo>()),
      teamMgr(std::make_unique<TeamManager>()),
      gameResult(std::make_unique<GameResult>()),
      gameMission(std::make_unique<GameMission>()),
      gameReward(std::make_unique<GameReward>()) {
    // Done in the body because GetDefaultModuleType reads gameMode and gameSubMode, which must be
    // set by then.
    moduleType = GetDefaultModuleType();
}

// Defined here, where the owned classes are included, because unique_ptr needs the complete type
// to delete its object.
DataManager::~DataManager() = default;

// Leaves the modes, the missions and the loader alone.
bool DataManager::Initialize() {
    setInfo->Reset();
    gameResult->Clear();
    gameReward->Clear();
    teamMgr->Initialize();
    return true;
}

void DataManager::Destroy() {
    gameResult->Clear();
    teamMgr->Destroy();
}

void DataManager::ApplyGameMode(GameMode mode, GameSubMode subMode) {
    gameMode = mode;
    gameSubMode = subMode;
}

// A null loader is refused and the previous one stays in place.
bool DataManager::ApplyGameLoader(std::shared_ptr<GameLoader> gLoader) {
    if (!gLoader) return false;
    gameLoader = std::move(gLoader);
    // Read through the member, since gLoader is empty after the move.
    playTypeBegin = gameLoader->playTypeBegin;
    playType = gameLoader->playType;
    return true;
}

void DataManager::SetStartPitcher(FieldType fieldType, int idx) {
    if (std::shared_ptr<TeamInfo> team = teamMgr->GetTeam(fieldType)) team->starter = idx;
}

void DataManager::SetRecentRecords(bool away, const RecentRecordData& data) {
    (away ? awayTeamRecentRecords : homeTeamRecentRecords).push_back(data);
}

// Each mode either returns a module or breaks out to the sub-mode error at the end. Max means that
// no module is chosen: with a logged error for an unsupported pair, silently for the network
// ranking battle.
PlayModuleType DataManager::GetDefaultModuleType() const {
    switch (gameMode) {
    case GameMode::NetworkMatch: return PlayModuleType::NetPlay;
    case GameMode::BasicMatch:
        if (gameSubMode == GameSubMode::Basic_AI) return PlayModuleType::Basic_AI;
        break;
    case GameMode::RankingBattleMatch:
        if (gameSubMode == GameSubMode::RankingBattle_Simul) return PlayModuleType::Basic_AI;
        // The match-enter event sets the network module.
        if (gameSubMode == GameSubMode::RankingBattle_Network) return PlayModuleType::Max;
        break;
    case GameMode::Editor: return PlayModuleType::SinglePlay;
    default: Vark::Log::Error(kTag, "not exist gamemode : {0}", gameMode); return PlayModuleType::Max;
    }
    Vark::Log::Error(kTag, "not exist gameSubMode : {0}", gameSubMode);
    return PlayModuleType::Max;
}

// ---- in-match missions ----

void DataManager::AddInGameMission(std::shared_ptr<InGameMission> mission) { gameMission->Add(std::move(mission)); }

void DataManager::RemoveGameMission(int uID) { gameMission->Remove(uID); }

void DataManager::UpdateInGameMission(GameManager* gMgr, bool isMatchEnd) {
    if (gameMission->isUseMission()) gameMission->Update(gMgr, isMatchEnd);
}

// convertInning is the number of innings from the start through the ninth: a start in the sixth
// leaves 6, 7, 8 and 9, so 4. maxCount is the mission limit for one group, and any other start
// inning gives 0 for both, so no missions are drawn.
void DataManager::GetInningPerMissionCount(int& maxCount, int& convertInning) const {
    switch (setInfo->startInning) {
    case 9: maxCount = 1; convertInning = 1; break;
    case 6: maxCount = 3; convertInning = 4; break;
    case 1: maxCount = 5; convertInning = 9; break;
    default: maxCount = 0; convertInning = 0; break;
    }
}

// Draws up to maxCount missions at random for one group, no two of the same difficulty, and adds
// them ordered by difficulty.
void DataManager::GenerateMission(int group, int maxCount, int convertInning) {
    std::vector<const MissionGamePlayData*> candidates;
    for (const MissionGamePlayData* row : MissionGamePlayTBL::GetListByInning(convertInning))
        if (row->modeType == static_cast<int>(gameSubMode) && row->group == group) candidates.push_back(row);

    engine::RandomGenerator random = engine::Random::NewGenerator();
    std::map<int, const MissionGamePlayData*> chosen;
    std::set<int> difficulties;
    // Each pass either picks a row with a new difficulty, retries, or stops when none is left.
    // With five wanted and candidates of difficulty 1, 1 and 2, two missions result.
    while (static_cast<int>(chosen.size()) < maxCount) {
        std::vector<const MissionGamePlayData*> open;
        for (const MissionGamePlayData* row : candidates)
            if (!difficulties.contains(row->difficulty)) open.push_back(row);
        // Also covers an empty candidate list, so the draw below has at least one row to choose
        // from and a retry can still succeed.
        if (open.empty()) break;
        const MissionGamePlayData* pick = candidates[static_cast<size_t>(random.Next(static_cast<int>(candidates.size())))];
        // The draw runs over all candidates, so it can hit a used difficulty; another draw
        // follows.
        if (difficulties.contains(pick->difficulty)) continue;
        difficulties.insert(pick->difficulty);
        chosen[pick->tID] = pick;
    }

    std::vector<std::shared_ptr<InGameMission>> missions;
    for (const auto& [tID, row] : chosen) missions.push_back(std::make_shared<InGameMission>(tID, 0));
    std::stable_sort(missions.begin(), missions.end(), [](const auto& a, const auto& b) {
        return InGameMission::CompareByDifficulty(*a, *b) < 0;
    });
    Vark::Log::Warning("[Mission]", "Mission : Genarate ({0}) - count {1}", group, static_cast<int>(missions.size()));
    for (auto& mission : missions) gameMission->Add(std::move(mission));
}

// Replaces the current missions with newly drawn ones and saves them. setInfo must already hold
// the match's start inning, as it sets the counts: a start in the first inning allows five
// missions in each of the two groups, ten in total.
void DataManager::DummyDBInGameMission(int flag) {
    RemoveGameMission(-1);
    int maxCount = 0;
    int convertInning = 0;
    GetInningPerMissionCount(maxCount, convertInning);
    GenerateMission(1, maxCount, convertInning);
    GenerateMission(2, maxCount, convertInning);
    SaveDBInGameMission(flag);
}

namespace {

// Builds one store entry for each valid in-game mission; other missions are skipped.
std::vector<std::shared_ptr<DBBase>> MissionEntries(const GameMission& missions, int flag) {
    std::vector<std::shared_ptr<DBBase>> entries;
    for (size_t idx = 0; idx < missions.missions.size(); ++idx) {
        const auto* inGame = dynamic_cast<const InGameMission*>(missions.missions[idx].get());
        if (!inGame || !inGame->isVaild()) continue;
        const InGameMission& mission = *inGame;
        // The slot is the position in the full mission list, so skipped missions leave gaps: if
        // the second of three is not valid, the entries use slots 0 and 2.
        int i = static_cast<int>(idx);
        auto entry = std::make_shared<InGameMissionDBData>();
        // The last argument of GetKey tells the four fields of a slot apart, so each needs its own
        // number. The mission's uID is stored as tID, and LoadDBInGameMission passes tID and count
        // back to the InGameMission constructor.
        entry->tID.Set(InGameMissionDB::GetKey(flag, i, 0), mission.uID);
        entry->count.Set(InGameMissionDB::GetKey(flag, i, 1), mission.terms->count());
        entry->flag.Set(InGameMissionDB::GetKey(flag, i, 2), flag);
        entry->index_.Set(InGameMissionDB::GetKey(flag, i, 3), i);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

void DataManager::SaveDBInGameMission(int flag) {
    // Apply hands the entries to the store before Save is called for the same flag.
    ClientDBManager::Inst().Apply(kMissionStore, MissionEntries(*gameMission, flag), flag);
    ClientDBManager::Inst().Save(kMissionStore, flag);
}

void DataManager::OverLayDBInGameMission(int flag) {
    // The entries are owned by the temporary list, so the raw pointers passed on are valid only
    // until this loop ends.
    for (const auto& entry : MissionEntries(*gameMission, flag))
        ClientDBManager::Inst().OverLay(kMissionStore, entry.get(), flag);
}

bool DataManager::LoadDBInGameMission(int flag) {
    // Comes before the store is read, so it cannot affect the missions added below.
    RemoveGameMission(-1);
    if (InGameMissionDB* store = MissionStore()) {
        // A flag without a saved list yields null and adds nothing, just like an absent store; the
        // return value then reports whether gameMission has missions in use.
        if (const InGameMissionDB::Entries* entries = store->GetDicList(flag))
            for (const auto& entry : *entries)
                if (entry) gameMission->Add(std::make_shared<InGameMission>(entry->tID.value, entry->count.value));
    }
    return gameMission->isUseMission();
}

void DataManager::ClearDBInGameMission(int flag) { ClientDBManager::Inst().Clear(kMissionStore, flag); }

} // namespace Match
