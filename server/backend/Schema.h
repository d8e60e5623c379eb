#pragma once
// The account data of the backend: the tables every service reads and writes.
//   accounts        id, device_hash (SHA-256 of the device id; the id itself is never kept), name,
//                   team_group (0 before a club), profile_uid, nation, exp, the change counts,
//                   inven_max, created and last_login (backend clock seconds)
//   wallets         account, gold, cash, charge, golden_ball, golden_ball_time (when the last ball
//                   was charged)
//   goldenball_box  account, box_tid, stored
//   cards           uid, account, tid, rank, level, exp, lock, slot (-1 in the inventory, else the
//                   lineup index), position (a PlayerPosition)
//   card_stats      card, category, stat, value: the added stats
//   card_records    card, v1..v18: career records in the order of the client's record types
//   items           uid, account, tid, count, expire, effect
//   user_records    account, game_type, v1..v17: the user records of each game type
//   ranking_points  account, event, points
//   purchases       id, account, goods, money_type, price, at
//   meta            key, value: the backend's own values ("clock": its time when last stored)
// Card and item uids are unique across accounts; every request checks them against its account.
#include <string>

namespace Server::Schema {

// Raised whenever a table or column is added; a file with a newer version is refused.
constexpr int kVersion = 1;
constexpr int kCardRecordValues = 18;
constexpr int kUserRecordValues = 17;

// Statements that create what is missing; safe to run at every open.
const std::string& Accounts();

} // namespace Server::Schema
