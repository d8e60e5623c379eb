#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/RealRecord.h"
#include "model/RecordUtility.h"
#include "model/StreakRecord.h"
#include "model/TotalRecord.h"
#include "model/Utility.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Id = UnitEnum::PlayerRecord;
using B = BatterRecord::Type;
using P = PitcherRecord::Type;
using Display = Manage::Record::Utility;

struct TextCase {
    Id id;
    std::string text;
};

class RecordDisplay : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 4 for 10 with a double and a walk, a stolen base in two tries, an error.
        batter.SetRecord(B::Game, 1);
        batter.SetRecord(B::Bat, 11);
        batter.SetRecord(B::Hit1, 3);
        batter.SetRecord(B::Hit2, 1);
        batter.SetRecord(B::Balls, 1);
        batter.SetRecord(B::StealTry, 2);
        batter.SetRecord(B::StealSuccess, 1);
        batter.SetRecord(B::BError, 1);
        // 37 outs: 4 earned runs, 10 hits, 3 walks, 2 hit batsmen, 9 strikeouts, 2-1, a hold.
        pitcher.SetRecord(P::Game, 2);
        pitcher.SetRecord(P::Outs, 37);
        pitcher.SetRecord(P::Win, 2);
        pitcher.SetRecord(P::Lose, 1);
        pitcher.SetRecord(P::OpponentBat, 50);
        pitcher.SetRecord(P::PHit, 10);
        pitcher.SetRecord(P::ER, 4);
        pitcher.SetRecord(P::Balls, 3);
        pitcher.SetRecord(P::BallD, 2);
        pitcher.SetRecord(P::PStrikeOut, 9);
        pitcher.SetRecord(P::Hold, 1);
    }

    BatterRecord batter{1, 100, 2024};
    PitcherRecord pitcher{2, 200, 2024};
};

TEST_F(RecordDisplay, BatterTexts) {
    const std::vector<TextCase> cases = {
        {Id::B_Game, "1"},         {Id::B_Bat, "11"},    {Id::B_Hit1, "3"},    {Id::B_StealTry, "2"},
        {Id::B_StealSuccess, "1"}, {Id::B_SB, "1"},      {Id::B_AB, "10"},     {Id::B_HIT, "4"},
        {Id::B_AVG, "0.400"},      {Id::B_OBP, "0.455"}, {Id::B_SLG, "0.500"}, {Id::B_OPS, "0.955"},
        {Id::B_Error, "1"},        {Id::P_Game, "-"},    {Id::None, "-"},      {Id::B_MaxRange, "-"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, &batter), c.text) << engine::EnumName(c.id);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::B_SB, &batter), 1.0f);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::B_OBP, &batter), 5.0f / 11.0f);
    EXPECT_EQ(Display::GetRecordValue(Id::P_Win, &batter), 0.0f);
}

TEST_F(RecordDisplay, PitcherTexts) {
    const std::vector<TextCase> cases = {
        {Id::P_Game, "2"},    {Id::P_Outs, "37"},       {Id::P_PRuns, "4"},      {Id::P_Inning, "12 1/3"},
        {Id::P_BSD, "5"},     {Id::P_ERA, "2.92"},      {Id::P_OBA, "0.200"},    {Id::P_WHIP, "1.05"},
        {Id::P_Hold, "1"},    {Id::P_WinRate, "0.667"}, {Id::P_Kp9, "6.57"},     {Id::P_BBp9, "2.19"},
        {Id::P_BBpK, "0.33"}, {Id::P_Error, "0"},       {Id::P_WIN_LOSE, "2-1"}, {Id::P_SAVE_HOLD, "0-1"},
        {Id::B_Game, "-"},    {Id::P_MaxRange, "-"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, &pitcher), c.text) << engine::EnumName(c.id);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::P_Inning, &pitcher), 37.0f / 3.0f);
    EXPECT_EQ(Display::GetRecordValue(Id::P_WIN_LOSE, &pitcher), 0.0f);

    PitcherRecord ace;
    ace.SetRecord(P::Win, 1234);
    ace.SetRecord(P::Lose, 5678);
    ace.SetRecord(P::ER, 10);
    ace.SetRecord(P::Outs, 1);
    ace.SetRecord(P::Game, 1);
    EXPECT_EQ(Display::GetRecordValueString(Id::P_WIN_LOSE, &ace), "1,234-5,678");
    EXPECT_EQ(Display::GetRecordValueString(Id::P_ERA, &ace), "270.00");
}

TEST_F(RecordDisplay, MissingRecordsShowZeros) {
    const BatterRecord* noBatter = nullptr;
    const PitcherRecord* noPitcher = nullptr;
    const TotalRecord* noTotal = nullptr;
    const RealRecord* noReal = nullptr;
    EXPECT_EQ(Display::GetRecordValueString(Id::B_Hit1, noBatter), "0");
    EXPECT_EQ(Display::GetRecordValueString(Id::B_AVG, noBatter), "0.000");
    EXPECT_EQ(Display::GetRecordValueString(Id::P_Win, noBatter), "-");
    const std::vector<TextCase> pitcherCases = {{Id::P_Win, "0"},        {Id::P_Inning, "0"},  {Id::P_BSD, "0"},
                                                {Id::P_ERA, "0.00"},     {Id::P_OBA, "0.000"}, {Id::P_WinRate, "0.000"},
                                                {Id::P_WIN_LOSE, "0-0"}, {Id::B_AVG, "-"}};
    for (const TextCase& c : pitcherCases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, noPitcher), c.text) << engine::EnumName(c.id);
    const std::vector<TextCase> totalCases = {{Id::B_AVG, "0.000"}, {Id::P_OBA, "0.000"},     {Id::P_WinRate, "0.00"},
                                              {Id::P_WHIP, "0.00"}, {Id::P_SAVE_HOLD, "0-0"}, {Id::P_Inning, "0"}};
    for (const TextCase& c : totalCases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, noTotal), c.text) << engine::EnumName(c.id);
    const std::vector<TextCase> realCases = {{Id::B_RBI, "0"},    {Id::B_SLG, "0.000"},    {Id::P_WHIP, "0.00"},
                                             {Id::P_Inning, "0"}, {Id::P_WIN_LOSE, "0-0"}, {Id::B_Game, "-"}};
    for (const TextCase& c : realCases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, noReal), c.text) << engine::EnumName(c.id);
    EXPECT_EQ(Display::GetRecordValue(Id::B_AVG, noBatter), 0.0f);
}

TEST_F(RecordDisplay, TotalRecordsShowTheirSumsWithATwoDecimalWinRate) {
    TotalRecord total(1, 100, 2024);
    BatterRecord season;
    season.SetRecord(B::Bat, 9);
    season.SetRecord(B::Homerun, 2);
    total.SetReocrd(&batter, &season);
    total.SetRecord(&pitcher, nullptr);
    const std::vector<TextCase> cases = {{Id::B_Bat, "20"},    {Id::B_AB, "19"},        {Id::B_Homerun, "2"},
                                         {Id::B_AVG, "0.316"}, {Id::P_WinRate, "0.67"}, {Id::P_Inning, "12 1/3"},
                                         {Id::P_BSD, "5"},     {Id::P_OBA, "0.200"},    {Id::P_WIN_LOSE, "2-1"},
                                         {Id::P_Error, "0"},   {Id::None, "-"}};
    for (const TextCase& c : cases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, &total), c.text) << engine::EnumName(c.id);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::B_AVG, &total), 6.0f / 19.0f);
}

TEST_F(RecordDisplay, RealRecordsShowOnlyTheirTableIdsAndCutNumbers) {
    RealRecord real(0, 0, 0);
    real.SetRecord(PlayerBaseRecord::HOMERUN, 31.9f);
    real.SetRecord(PlayerBaseRecord::AVG, 0.2875f);
    real.SetRecord(PlayerBaseRecord::OUT, 180.333f);
    real.SetRecord(PlayerBaseRecord::ERA, 3.456f);
    real.SetRecord(PlayerBaseRecord::WIN, 1500.0f);
    real.SetRecord(PlayerBaseRecord::LOSE, 9.0f);
    real.SetRecord(PlayerBaseRecord::SO, 210.0f);
    const std::vector<TextCase> cases = {{Id::B_Homerun, "31"}, {Id::B_AVG, "0.288"},      {Id::P_Inning, "180 1/3"},
                                         {Id::P_ERA, "3.46"},   {Id::P_PStrikeOut, "210"}, {Id::P_WIN_LOSE, "1,500-9"},
                                         {Id::B_Game, "-"},     {Id::B_Hit1, "-"},         {Id::P_Outs, "-"},
                                         {Id::P_OBA, "-"}};
    for (const TextCase& c : cases)
        EXPECT_EQ(Display::GetRecordValueString(c.id, &real), c.text) << engine::EnumName(c.id);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::P_Inning, &real), 180.333f);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::B_Homerun, &real), 31.0f);
}

TEST_F(RecordDisplay, ValuesThroughTheInterfaceFollowTheRecordKind) {
    const IRecord* asBatter = &batter;
    const IRecord* asPitcher = &pitcher;
    StreakRecord streak(1, 2, 3);
    EXPECT_EQ(Display::GetRecordValue(Id::B_AB, asBatter), 10.0f);
    EXPECT_FLOAT_EQ(Display::GetRecordValue(Id::P_ERA, asPitcher), 4.0f * 27.0f / 37.0f);
    EXPECT_EQ(Display::GetRecordValue(Id::B_AB, static_cast<const IRecord*>(&streak)), 0.0f);
    EXPECT_EQ(Display::GetRecordValue(Id::B_AB, static_cast<const IRecord*>(nullptr)), 0.0f);
}

TEST_F(RecordDisplay, NamesAndBatterIds) {
    EXPECT_EQ(Display::GetRecordName(Id::B_AVG), Manage::Utility::GetString(1110005));
    EXPECT_EQ(Display::GetRecordName(Id::P_Game), Manage::Utility::GetString(1110010));
    EXPECT_EQ(Display::GetRecordName(Id::P_SAVE_HOLD), Manage::Utility::GetString(900388));
    EXPECT_EQ(Display::GetRecordName(Id::B_MinRange), "");
    EXPECT_EQ(Display::GetRecordName(Id::None), "");

    std::vector<int> batterIds;
    for (int id = 0; id <= 230; ++id)
        if (Display::IsBatterRecord(static_cast<Id>(id))) batterIds.push_back(id);
    std::vector<int> expected;
    for (int id = 101; id <= 121; ++id)
        if (id != 114) expected.push_back(id);
    EXPECT_EQ(batterIds, expected);
}

TEST_F(RecordDisplay, ProfileFormulas) {
    EXPECT_EQ(Display::ERA(1, 3, 0), 0.0f);
    EXPECT_EQ(Display::ERA(1, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Display::ERA(1, 3, 27), 3.0f);
    EXPECT_EQ(Display::AVG(0, 0), 0.0f);
    EXPECT_EQ(Display::AVG(1, 0), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Display::AVG(11, 0, 1, 0, 3, 1, 0, 0), 0.4f);
    EXPECT_EQ(Display::AB(2, 0, 2, 1), 0);
    EXPECT_FLOAT_EQ(Display::Inning(7), 7.0f / 3.0f);
}

// Each counter id reads its own counter: every counter holds a different value.
TEST_F(RecordDisplay, CounterIdsReadTheirOwnCounters) {
    BatterRecord distinctBatter;
    for (int i = 0; i < 15; ++i) distinctBatter.Item(i, 100 + i);
    struct BatterCase {
        Id id;
        B counter;
    };
    const std::vector<BatterCase> batterCases = {
        {Id::B_Game, B::Game},           {Id::B_Bat, B::Bat},           {Id::B_SacrificeHit, B::SacrificeHit},
        {Id::B_Hit1, B::Hit1},           {Id::B_Hit2, B::Hit2},         {Id::B_Hit3, B::Hit3},
        {Id::B_Homerun, B::Homerun},     {Id::B_RBI, B::RBI},           {Id::B_Runs, B::Runs},
        {Id::B_StrikeOut, B::StrikeOut}, {Id::B_Balls, B::Balls},       {Id::B_BallD, B::BallD},
        {Id::B_StealTry, B::StealTry},   {Id::B_StealSuccess, B::StealSuccess}, {Id::B_SB, B::StealSuccess},
        {Id::B_Error, B::BError},
    };
    for (const BatterCase& c : batterCases) {
        const float expected = static_cast<float>(distinctBatter.GetRecord(c.counter));
        EXPECT_EQ(Display::GetRecordValue(c.id, &distinctBatter), expected) << engine::EnumName(c.id);
        const std::string text = std::to_string(100 + static_cast<int>(c.counter));
        EXPECT_EQ(Display::GetRecordValueString(c.id, &distinctBatter), text) << engine::EnumName(c.id);
    }

    PitcherRecord distinctPitcher;
    for (int i = 0; i < 18; ++i) distinctPitcher.Item(i, 200 + i);
    struct PitcherCase {
        Id id;
        P counter;
    };
    const std::vector<PitcherCase> pitcherCases = {
        {Id::P_Game, P::Game},         {Id::P_Outs, P::Outs},
        {Id::P_Win, P::Win},           {Id::P_Lose, P::Lose},
        {Id::P_Save, P::Save},         {Id::P_OpponentBat, P::OpponentBat},
        {Id::P_SacrificeHit, P::SacrificeHit}, {Id::P_PHit, P::PHit},
        {Id::P_PHomerun, P::PHomerun}, {Id::P_PRuns, P::ER},
        {Id::P_PStrikeOut, P::PStrikeOut}, {Id::P_Balls, P::Balls},
        {Id::P_BallD, P::BallD},       {Id::P_QS, P::QS},
        {Id::P_CG, P::CG},             {Id::P_SHO, P::SHO},
        {Id::P_Hold, P::Hold},         {Id::P_Error, P::PError},
    };
    TotalRecord total(0, 0, 0);
    total.SetRecord(&distinctPitcher, nullptr);
    total.SetReocrd(&distinctBatter, nullptr);
    for (const PitcherCase& c : pitcherCases) {
        const float expected = static_cast<float>(distinctPitcher.GetRecord(c.counter));
        EXPECT_EQ(Display::GetRecordValue(c.id, &distinctPitcher), expected) << engine::EnumName(c.id);
        EXPECT_EQ(Display::GetRecordValue(c.id, &total), expected) << engine::EnumName(c.id);
    }
    for (const BatterCase& c : batterCases)
        EXPECT_EQ(Display::GetRecordValue(c.id, &total), static_cast<float>(distinctBatter.GetRecord(c.counter)))
            << engine::EnumName(c.id);
    EXPECT_EQ(Display::GetRecordValueString(Id::P_SAVE_HOLD, &distinctPitcher), "204-216");
    EXPECT_EQ(Display::GetRecordValueString(Id::P_WIN_LOSE, &total), "202-203");

    RealRecord real(0, 0, 0);
    for (int i = 0; i < 20; ++i) real.Item(i, static_cast<float>(300 + i));
    struct RealCase {
        Id id;
        PlayerBaseRecord value;
    };
    const std::vector<RealCase> realCases = {
        {Id::B_Homerun, PlayerBaseRecord::HOMERUN}, {Id::B_RBI, PlayerBaseRecord::RBI},
        {Id::B_Runs, PlayerBaseRecord::Runs},       {Id::B_Balls, PlayerBaseRecord::Balls},
        {Id::B_SB, PlayerBaseRecord::SB},           {Id::B_AB, PlayerBaseRecord::AB},
        {Id::B_HIT, PlayerBaseRecord::HIT},         {Id::B_AVG, PlayerBaseRecord::AVG},
        {Id::B_OBP, PlayerBaseRecord::OBP},         {Id::B_SLG, PlayerBaseRecord::SLG},
        {Id::P_Game, PlayerBaseRecord::GAME},       {Id::P_Win, PlayerBaseRecord::WIN},
        {Id::P_Lose, PlayerBaseRecord::LOSE},       {Id::P_Save, PlayerBaseRecord::SAVE},
        {Id::P_PStrikeOut, PlayerBaseRecord::SO},   {Id::P_Balls, PlayerBaseRecord::P_Balls},
        {Id::P_Inning, PlayerBaseRecord::OUT},      {Id::P_ERA, PlayerBaseRecord::ERA},
        {Id::P_WHIP, PlayerBaseRecord::WHIP},       {Id::P_Hold, PlayerBaseRecord::HOLD},
    };
    for (const RealCase& c : realCases)
        EXPECT_EQ(Display::GetRecordValue(c.id, &real), real.GetRecord(c.value)) << engine::EnumName(c.id);
    EXPECT_EQ(Display::GetRecordValueString(Id::P_SAVE_HOLD, &real), "315-317");
}

} // namespace
