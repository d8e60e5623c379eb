#pragma once
// Match-server bodies laid out field by field as the server sends them: the match entry and its
// parts, the game result and the play-pattern block.
#include "net/tests/CodecFixture.h"

#include <initializer_list>
#include <string>

namespace codec_test::bodies {

// One entry player: uid, card, stamina, (ignored), condition, stamina value, pitcher position and
// index, batter position and index, rank, level, ten stats from `stat`.
inline Bytes EntryPlayer(int uid, int pitcherPos, int pitcherIdx, int batterPos, int batterIdx, int stat = 40,
                         int cardTID = 0) {
    Bytes b;
    b.i32(uid).i32(cardTID ? cardTID : 100000000 + uid).u8(12).u8(99).u8(3).i16(-5);
    b.u8(pitcherPos).u8(pitcherIdx).u8(batterPos).u8(batterIdx).u8(4).u8(7);
    for (int i = 0; i < 10; ++i) b.u8(stat + i);
    return b;
}

// userID, name, club, uniform, four ignored, country, starter, status, rank, points, tier.
inline Bytes EntryTeam(int userID, const std::string& name, int club, int uniform, int starter) {
    Bytes b;
    b.i32(userID).text(name).i32(club).i32(uniform).i32(-1).i32(-1).i32(-1).i32(-1);
    b.u8(82).u8(starter).u8(1).i32(1500).i32(2300).u8(2).u8(5);
    return b;
}

inline Bytes Changes(std::initializer_list<int> sequences) {
    Bytes b;
    b.u8(static_cast<int>(sequences.size()));
    for (int seq : sequences) b.i32(seq).u8(seq + 1).i32(200 + seq).i32(300 + seq);
    return b;
}

inline Bytes Records(int card, int count) {
    Bytes b;
    b.u8(count);
    for (int i = 0; i < count; ++i) b.i32(card + i).u8(i).u8(10 + i);
    return b;
}

// sequence, card, inning, inning side, situation, (ignored), position, index, overall, extra.
inline Bytes Situations(std::initializer_list<int> sequences) {
    Bytes b;
    b.u8(static_cast<int>(sequences.size()));
    for (int seq : sequences) b.i32(seq).i32(500 + seq).u8(seq).u8(1).u8(3).u8(0).u8(8).u8(2).u8(77).u8(1);
    return b;
}

// A play-pattern block: one zone, two directions; int32 values when `wide`.
inline Bytes PatternBlock(bool wide) {
    Bytes b;
    auto value = [&](int v) { wide ? b.i32(v) : b.i16(v); };
    b.u8(1).u8(1).u8(0);
    for (int cell = 0; cell < 9; ++cell) {
        value(cell * 10);
        value(cell);
    }
    b.u8(2);
    b.u8(1);
    for (int v : {4, 5, 6}) value(v);
    b.u8(0);
    for (int v : {7, 8, 9}) value(v);
    return b;
}

// gameType 2, playType Quick, stadium 3, weather 4, time 5, bottom of the 6th; away club 1
// (designated hitter), home club 2 (none), the home starter index 2.
inline Bytes MatchEntry(int gameType = 2, int homeClub = 2) {
    Bytes b;
    b.u8(9).i32(gameType).i32(-1).i32(-1).i32(1).i32(-1).i32(3).i32(4).i32(5).u8(9).i32(1).u8(6).u8(9).u8(9);
    b.append(EntryTeam(11, "Away Gulls", 1, 202401, 0));
    b.append(EntryTeam(22, "Home Owls", homeClub, 999999, 2));
    b.u8(2).append(EntryPlayer(1, 1, 0, 2, 0)).append(EntryPlayer(2, 10, 1, 3, 1));
    b.u8(2).append(EntryPlayer(3, 1, 2, 10, 9)).append(EntryPlayer(4, 10, 0, 4, 0));
    b.append(Changes({3, 1, 2})).append(Changes({}));
    b.append(Records(1000, 1)).append(Records(2000, 2)).append(Records(3000, 3)).append(Records(4000, 0));
    // Two team-skill lists, two match histories, one pattern: read and dropped.
    b.u8(1).i32(7).u8(1).u8(0);
    b.u8(1).u8(1).i32(2).i32(3).i16(4).i16(5).u8(6).f64(7.5).u8(0);
    b.append(PatternBlock(false));
    b.append(Situations({2, 3, 1}));
    return b;
}

// Inning side, inning, scores (inning, side, score), two sides of players, changes, records in
// pitcher-then-batter order, win/lose/save, situations, points, balls, mvp, bonus, streak.
inline Bytes GameResult() {
    Bytes b;
    b.u8(9).u8(9).u8(9).u8(9).u8(1).u8(9).u8(9).u8(9);
    b.i16(3).u8(1).u8(0).i16(2).u8(1).u8(1).i16(1).u8(2).u8(2).i16(7);
    b.u8(1).i32(101).u8(1).u8(0).u8(10).u8(8);
    b.u8(0);
    b.append(Changes({2, 1})).append(Changes({}));
    b.append(Records(10, 1)).append(Records(20, 2)).append(Records(30, 0)).append(Records(40, 1));
    b.i32(101).i32(202).i32(0);
    b.append(Situations({}));
    b.i32(35).i32(4).i32(101).i32(12).i32(3);
    return b;
}

// A side the shipped tables can field: a starting pitcher (index 0) and nine batters from
// catcher to designated hitter, all real cards from `firstCard` on.
inline Bytes PlayableSide(int firstCard, int firstUID) {
    Bytes b;
    b.u8(10).append(EntryPlayer(firstUID, 1, 0, 13, 255, 40, firstCard));
    const int positions[] = {2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 0; i < 9; ++i) b.append(EntryPlayer(firstUID + 1 + i, 13, 255, positions[i], i, 40, firstCard + 1 + i));
    return b;
}

// A whole entry the set-up takes: both clubs with a designated hitter, no progress.
inline Bytes PlayableEntry(int gameType) {
    Bytes b;
    b.u8(0).i32(gameType).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).u8(0).i32(0).u8(1).u8(0).u8(0);
    b.append(EntryTeam(11, "Away Gulls", 1, 202401, 0));
    b.append(EntryTeam(22, "Home Owls", 3, 202403, 0));
    b.append(PlayableSide(2401001, 1)).append(PlayableSide(2401011, 101));
    b.append(Changes({})).append(Changes({}));
    for (int i = 0; i < 4; ++i) b.append(Records(0, 0));
    b.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.append(Situations({}));
    return b;
}

} // namespace codec_test::bodies
