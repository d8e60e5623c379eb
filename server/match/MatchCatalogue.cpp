/*
 * Reads the match tables into memory and answers three lookups over them: a game mode's rules, the
 * tier of an experience value and a club's designated-hitter rule. Load fills a local catalogue
 * table by table and moves it over this one only after the last table was read, so a failed load
 * leaves the earlier contents as they were. The lookups use the loaded containers alone and fall
 * back to a default when a row is absent.
 */
#include "server/match/MatchCatalogue.h"

#include "tables/TableException.h"
#include "tables/TableLoad.h"

#include "engine/core/Log.h"

namespace Server {

bool MatchCatalogue::Load() {
    MatchCatalogue c;
    try {
        // The reads are chained with &&, so the first table that fails stops the rest. The
        // callbacks write only into c, which is thrown away on failure.
        const bool read =
            TableLoad::EachRow("TBL", "BasicModeMatchingTBL",
                               [&](const TableRow& row) {
                                   c.matching.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3)});
                               }) &&
            TableLoad::EachRow("TBL", "BasicModeAITeamTBL",
                               [&](const TableRow& row) {
                                   c.computerTeams[{row.Int(0), row.Int(1)}].push_back(
                                       {row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6), row.Int(7), row.Int(8)});
                               }) &&
            TableLoad::EachRow("TBL", "TeamList",
                               [&](const TableRow& row) {
                                   c.teams[row.Int(0)] = {row.Int(1), row.Int(4), row.Int(5)};
                                   // emplace keeps the first entry of a key: after the rows (team
                                   // 5, club 2) and (team 9, club 2), clubTeam[2] is still 5,
                                   // while teams holds both.
                                   c.clubTeam.emplace(row.Int(1), row.Int(0));
                               }) &&
            TableLoad::EachRow("TBL", "TeamGroup", [&](const TableRow& row) { c.clubLeague[row.Int(0)] = row.Int(8); }) &&
            TableLoad::EachRow("TBL", "UserTierTBL",
                               [&](const TableRow& row) { c.tiers.push_back({row.Int(1), row.Int(2), row.Long(14)}); }) &&
            TableLoad::EachRow("TBL", "PlaySettingType",
                               [&](const TableRow& row) {
                                   MatchRelay::Rules rules;
                                   rules.endInning = row.Int(1);
                                   rules.extendedInning = row.Int(2);
                                   rules.calledGame = row.Int(6) != 0;
                                   rules.calledGameGap = row.Int(7);
                                   rules.calledGameInning = row.Int(8);
                                   c.playSettings[row.Int(0)] = rules;
                               }) &&
            TableLoad::EachRow("TBL", "PlaySettingDefine", [&](const TableRow& row) { c.modeSetting[row.Int(0)] = row.Int(1); }) &&
            TableLoad::EachRow("TBL", "GameModeBuffTBL",
                               [&](const TableRow& row) {
                                   ComputerMatch::Buff buff;
                                   buff.tid = row.Int(0);
                                   buff.mode = row.Int(1);
                                   buff.costType = row.Int(4);
                                   buff.cost = row.Long(5);
                                   buff.position = row.Int(6);
                                   buff.minOrder = row.Int(7);
                                   buff.maxOrder = row.Int(8);
                                   // The stats start at column 9, one column for each slot, so the
                                   // size of the array decides how many columns are read.
                                   for (size_t k = 0; k < buff.stats.size(); ++k) buff.stats[k] = row.Int(9 + static_cast<int>(k));
                                   c.buffs.push_back(buff);
                               }) &&
            TableLoad::EachRow("TBL", "WeatherSetting", [&](const TableRow& row) { if (c.weather == 0) c.weather = row.Int(0); }) &&
            TableLoad::EachRow("TBL", "TimeSetting", [&](const TableRow& row) { if (c.time == 0) c.time = row.Int(0); });
        if (!read) {
            engine::Log::Error("[CATALOGUE] a match table could not be read");
            return false;
        }
    } catch (const TableException& bad) {
        engine::Log::Error(std::string("[CATALOGUE] ") + bad.what());
        return false;
    }
    *this = std::move(c);
    return true;
}

MatchRelay::Rules MatchCatalogue::RulesOf(int mode) const {
    // Two steps, from the mode to a setting id and from that id to the rules; a gap in either
    // gives default rules.
    const auto setting = modeSetting.find(mode);
    if (setting == modeSetting.end()) return {};
    const auto rules = playSettings.find(setting->second);
    return rules == playSettings.end() ? MatchRelay::Rules{} : rules->second;
}

MatchCatalogue::Tier MatchCatalogue::TierOf(int64_t exp) const {
    Tier found;
    // The loop has no early exit, so the rows must stand in rising order of from. With rows
    // beginning at 0, 100 and 300, experience 250 matches the first two and keeps the second.
    for (const Tier& tier : tiers)
        if (tier.from <= exp) found = tier;
    return found;
}

bool MatchCatalogue::WithDH(int club) const {
    const auto it = clubLeague.find(club);
    return it == clubLeague.end() || it->second == 1;
}

} // namespace Server
