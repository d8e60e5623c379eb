#pragma once
// The stored state of the rankings: points by account and event (event 0 the basic mode, a
// ranking battle's event its season number), and per account and season the win streak and
// whether the season's rank reward was paid.
#include "server/game/RankingCalendar.h"

#include <cstdint>
#include <vector>

namespace Server {

class Db;
struct ShopTables;

constexpr int32_t kBasicEvent = 0;

const char* RankingSchema();

int64_t RankingPoints(Db& db, int32_t account, int32_t event, int64_t fallback);
bool SetRankingPoints(Db& db, int32_t account, int32_t event, int64_t points);

struct RankingSeasonState {
    int64_t points = 0;
    int32_t streak = 0;
    bool rewarded = false;
    // Whether the account played in the season.
    bool played = false;
};

// An account without a row of the season has the default points, no streak, nothing paid.
RankingSeasonState SeasonState(Db& db, int32_t account, int32_t season, int64_t defaultPoints);
bool SetStreak(Db& db, int32_t account, int32_t season, int32_t streak);
bool SetRewarded(Db& db, int32_t account, int32_t season);

// A ranking battle match takes one event ticket (the item of the event-ticket effect; 0 without
// one in the tables).
constexpr int64_t kTicketCost = 1;
int32_t EventTicketTID(const ShopTables& shop);
int64_t TicketsOf(Db& db, int32_t account, int32_t ticketTID);
// Takes kTicketCost tickets from the account's stacks, a stack used up gone; false, nothing
// taken, when it holds fewer.
bool TakeTicket(Db& db, int32_t account, int32_t ticketTID);

// Every account with points in the season, with its name, club, nation and picture.
std::vector<RankingEntry> SeasonEntries(Db& db, int32_t season);

} // namespace Server
