/*
 * Loads rank-up rules and matches them to a card. Both public lookups go through Find and differ
 * on a miss: GetData logs and returns null, while the pitch speed lookup quietly gives 0.
 */
#include "tables/RankupDefineTBL.h"

#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "tables/TableLoad.h"

// Matches cardRankupGrade, the rank a rule leads to; the row's cardRank is not compared.
const RankupDefineData* RankupDefineTBL::Find(const PlayerBase& pb, uint8_t rankupGrade) {
    for (const RankupDefineData& data : Inst().lstData)
        if (data.cardKindTID == pb.cardKindTID() && data.cardTitleTID == pb.cardTitleTID() &&
            (data.playerPosition == 1) == pb.isPitcher() && data.cardRankupGrade == rankupGrade)
            return &data;
    return nullptr;
}

const RankupDefineData* RankupDefineTBL::GetData(const PlayerBase& pb, uint8_t rankupGrade) {
    if (const RankupDefineData* data = Find(pb, rankupGrade)) return data;
    // The message shows the card's current rank, not the rankupGrade that was searched for.
    engine::Log::Info(engine::Format(
        "[TBL] {0} : cardKindTID({1}), cardTitleTID({2}), cardRank({3}), upLevel({4}), is not exists!",
        Inst().ToString(), pb.cardKindTID(), pb.cardTitleTID(), pb.playerRank(), pb.playerLevel()));
    return nullptr;
}

float RankupDefineTBL::GetUpPitchSpeedStatValue(const PlayerBase& pb) {
    // Passing the current rank as the target finds the rule that led to it, not the one for the
    // next step.
    const RankupDefineData* data = Find(pb, pb.playerRank());
    return data ? static_cast<float>(data->upPitchSpeedStatValue) : 0.0f;
}

std::string RankupDefineTBL::ToString() const {
    return engine::Format("RankupDefineTBL({0})", static_cast<int>(lstData.size()));
}

bool RankupDefineTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankupDefineData data;
        data.cardKindTID = row.Int(0);
        data.cardTitleTID = row.Int(1);
        data.cardRank = row.Byte(2);
        data.rankupNeedLv = row.Byte(3);
        data.playerPosition = row.Byte(4);
        data.cardRankupGrade = row.Byte(5);
        // The ten stat raises fill cells 6 to 15, which leaves 16 for pitch speed.
        for (int i = 0; i < 10; ++i) data.upStatValue[static_cast<size_t>(i)] = row.Int(6 + i);
        data.upPitchSpeedStatValue = row.Int(16);
        lstData.push_back(data);
    });
}
