/*
 * Checks the tables behind the game's sound: sound rows, group volumes, commentary rules, the
 * clips those rules choose from, and announcements. Most tests put a small file in place, load one
 * table and compare its lookups, its row count and its log lines. The tables differ on repeated
 * keys: some refuse the load, some log and go on, some keep the first row quietly, and the tests
 * fix which does what. The last two load the shipped files and follow the links between them, from
 * rule to clip group and from sound row to audio clip.
 */
#include "app/AppSound.h"
#include "engine/core/Resources.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"
#include "tables/CommonBroadCastTBL.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// The tables are shared instances that outlive a test, so the fixture empties all five after each
// one, whichever of them the test loaded.
class SoundTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        for (ITable* table : Tables()) table->Destroy();
        TableFixture::TearDown();
    }
    // One list serves the cleanup and the tests of the shipped files. Its fixed order lets two
    // loads be compared entry by entry.
    static std::vector<ITable*> Tables() {
        return {&SoundGroupTBL::Inst(), &SoundListTBL::Inst(), &CommentatorTBL::Inst(), &CommentatorListTBL::Inst(),
                &CommonBroadCastTBL::Inst()};
    }
    // Counts only entries of level Error, so messages of other levels do not fail the test that
    // uses it.
    static int ErrorCount() {
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) ++count;
        return count;
    }
};

// ---- sound rows

TEST_F(SoundTablesTest, SoundRowsAreKeyedByGroupAndPlayType) {
    // The cells are sound id, group, play type, path, volume and loop.
    PutTable("SoundList", "7,2,101,UI/Ok,50,0\n8,1,3,BGM/Three,100,1\n");
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    // The key is group * 10000 + play type: 2 * 10000 + 101 = 20101 and 1 * 10000 + 3 = 10003. The
    // sound id in the first cell plays no part in it.
    EXPECT_EQ(SoundListTBL::Inst().lstSound.dicData.count(20101), 1u);
    EXPECT_EQ(SoundListTBL::Inst().lstSound.dicData.count(10003), 1u);
    const SoundData* ok = SoundListTBL::GetSound(SoundGroupType::Effect, 101);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->soundID, 7);
    EXPECT_EQ(ok->filepath, "UI/Ok");
    EXPECT_EQ(ok->adjustVolume, 50);
    EXPECT_EQ(ok->soundKey(), 20101);
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::BGM, 3)->soundID, 8);
    EXPECT_EQ(SoundListTBL::Inst().ToString(), "SoundListTBL(2)");

    engine::Log::Clear();
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Cheer, 101), nullptr);
    EXPECT_TRUE(LogLines().empty());  // the table's list logs nothing
}

TEST_F(SoundTablesTest, OnlyALoopCellOfOneLoops) {
    PutTable("SoundList", "1,2,1,a,100,1\n2,2,2,b,100,0\n3,2,3,c,100,2\n4,2,4,d,100,-1\n");
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    // The loop cell is compared with 1 and not tested for being non-zero, so 2 and -1 do not loop.
    const std::vector<std::pair<int, bool>> cases = {{1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& [playType, loop] : cases)
        EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, playType)->loop, loop) << playType;
}

TEST_F(SoundTablesTest, ARepeatedSoundKeyEndsTheLoad) {
    // Rows 1 and 3 both make the key 20101, although their sound ids differ.
    PutTable("SoundList", "1,2,101,a,100,0\n2,1,5,b,100,0\n3,2,101,c,100,0\n4,2,102,d,100,0\n");
    EXPECT_THROW(SoundListTBL::Inst().Initialize(), TableException);
    // The load stops at the repeated row and does not undo what came before: "a" stays, and the
    // fourth row with play type 102 is never added.
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 101)->filepath, "a");
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 102), nullptr);
}

TEST_F(SoundTablesTest, BadSoundRowsAreRowErrors) {
    // In turn: a row without its loop cell, a group that is not a number, and an empty volume
    // cell.
    for (const char* text : {"1,2,101,a,100\n", "1,x,101,a,100,0\n", "1,2,101,a,,0\n"}) {
        // Emptied before each case, so that a row left from the case before cannot cause the
        // exception as a repeated key.
        SoundListTBL::Inst().Destroy();
        PutTable("SoundList", text);
        EXPECT_THROW(SoundListTBL::Inst().Initialize(), TableException) << text;
    }
}

TEST_F(SoundTablesTest, AListMissLogsOnlyWithLoggingOn) {
    // The lists are built by hand, apart from the shared table. The first argument is the name
    // that heads the log lines, the second turns the logging of misses on.
    SoundList quiet("Quiet", false), loud("Loud", true);
    engine::Log::Clear();
    EXPECT_EQ(quiet.GetSound(SoundGroupType::BGM, 1), nullptr);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(loud.GetSound(SoundGroupType::Effect, 104), nullptr);
    // The line gives the list's name with its row count, then the group and play type that were
    // asked for.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] Loud(0) : data(Effect.104) is not exists!"}));
}

TEST_F(SoundTablesTest, ASoundListLoadsFromAResourcePathToo) {
    PutResource("Extra/Sounds", "1,3,2,Cheer/x,90,0\n");
    SoundList list("Extra", true);
    ASSERT_TRUE(list.Load("Extra/Sounds"));
    EXPECT_EQ(list.GetSound(SoundGroupType::Cheer, 2)->filepath, "Cheer/x");
    EXPECT_EQ(list.ToString(), "Extra(1)");
    // A missing file makes Load return false and write a log line; no exception is thrown, unlike
    // for a bad row.
    EXPECT_FALSE(list.Load("Extra/Missing"));
    EXPECT_TRUE(LogContains("Table open falied! >> file : Extra/Missing"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// ---- group volumes

TEST_F(SoundTablesTest, ARepeatedGroupKeepsItsFirstValue) {
    // Group 2 comes twice, with 80 and then 30.
    PutTable("SoundGroup", "1,70\n2,80\n2,30\n3,90\n");
    engine::Log::Clear();
    ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Effect), 80);
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Cheer), 90);
    // The repeated row is logged and dropped and the load goes on. The 2 in the line is the count
    // at that moment, before group 3 was added; the finished table has 3.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] SoundGroupTBL(2) : data(Effect) add failed!"}));
    EXPECT_EQ(SoundGroupTBL::Inst().ToString(), "SoundGroupTBL(3)");
    // AddData reports through its result whether the group was still free: BGM already has its 70,
    // while Commentary had no row.
    EXPECT_FALSE(SoundGroupTBL::Inst().AddData(SoundGroupType::BGM, 10));
    EXPECT_TRUE(SoundGroupTBL::Inst().AddData(SoundGroupType::Commentary, 10));
}

TEST_F(SoundTablesTest, AGroupWithoutARowIsSilent) {
    PutTable("SoundGroup", "1,70\n");
    ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
    engine::Log::Clear();
    // A group without a row gets volume 0 and a log line, so a row missing from the file mutes the
    // whole group.
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Commentary), 0);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] SoundGroupTBL(1) : type(Commentary) is not exists!"}));
}

// ---- commentary rules

TEST_F(SoundTablesTest, ClipSlotsAreReadUpToTheFirstEmptyCell) {
    // Clip cells start at the fourth column. In the first row the blank after 12 ends the reading,
    // so 13 is never taken. The second row fills all ten slots and needs no blank behind them. The
    // third names its situation by number and has no clips.
    PutTable("Commentator",
             "Strike,note,20,11,12,,13,,,,,,\n"
             "Ball,note,15,1,2,3,4,5,6,7,8,9,10\n"
             "21,note,5,,\n");
    ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
    const CommentatorData* strike = CommentatorTBL::GetCommentatorData(CommentarySituation::Strike);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->Priority, 20);
    // Slots that were not read hold 0, which stands for no clip group.
    EXPECT_EQ(strike->CommentatorList, (std::array<int, 10>{11, 12, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CommentatorTBL::GetCommentatorData(CommentarySituation::Ball)->CommentatorList,
              (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const CommentatorData* byNumber = CommentatorTBL::GetCommentatorData(CommentarySituation::Homerun);
    ASSERT_NE(byNumber, nullptr);  // a situation may be written as its number
    EXPECT_EQ(byNumber->Priority, 5);
    EXPECT_EQ(byNumber->CommentatorList, (std::array<int, 10>{}));
}

TEST_F(SoundTablesTest, CommentaryRulesTakeTheFirstOfASituation) {
    PutTable("Commentator", "Hit,a,30,1,\nHomerun,b,90,2,\nHit,c,99,3,\n");
    ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
    EXPECT_EQ(CommentatorTBL::GetCommentatorData(CommentarySituation::Hit)->Priority, 30);
    // All three rows are kept, the repeated one included. The second Hit row with priority 99 is
    // in the list, but a lookup stops at the first.
    EXPECT_EQ(CommentatorTBL::Inst().ToString(), "CommentatorTBL(3)");
    const CommentatorData* rule = nullptr;
    // A failed TryGetValue returns false and leaves the pointer null.
    EXPECT_FALSE(CommentatorTBL::Inst().TryGetValue(CommentarySituation::Bunt, rule));
    EXPECT_EQ(rule, nullptr);
    engine::Log::Clear();
    EXPECT_EQ(CommentatorTBL::GetCommentatorData(CommentarySituation::Bunt), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] CommentatorTBL(3) : type(Bunt) is not exists!"}));
}

TEST_F(SoundTablesTest, BadCommentaryRulesAreRowErrors) {
    // The first row differs from a good one just by its missing blank cell: with fewer than ten
    // clips, a row must have an empty cell to end them.
    const char* rows[] = {
        "Strike,note,20,11,12\n",        // ends before an empty clip cell
        "Strikes,note,20,11,\n",         // no such situation
        "Strike,note,,11,\n",            // no priority
        "Strike,note,20,11,x,\n",        // a clip id that is no number
        "Strike,note,20\n",              // no clip column at all
    };
    for (const char* text : rows) {
        // Each case starts from an empty table, so the exception comes from its own row.
        CommentatorTBL::Inst().Destroy();
        PutTable("Commentator", text);
        EXPECT_THROW(CommentatorTBL::Inst().Initialize(), TableException) << text;
    }
}

// ---- commentary clips

TEST_F(SoundTablesTest, ClipListsKeepFileOrderAcrossRowsOfOtherGroups) {
    // Group 7 is split by a row of group 8, so its clips have to be gathered by id and not by
    // neighbouring rows.
    PutTable("CommentatorList",
             "7,first,Hit,Random,0\n"
             "8,other,Homerun,Homerun,2\n"
             "7,second,Hit,OutCount,1\n"
             "7,third,Hit,Random,0\n");
    ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
    const CommentatorListTBL::ClipList* seven = CommentatorListTBL::GetCommentatorListData(7);
    ASSERT_NE(seven, nullptr);
    // The indexing below needs all three clips, so a shorter list ends the test here.
    ASSERT_EQ(seven->size(), 3u);
    EXPECT_EQ((*seven)[0].FileName, "first");
    EXPECT_EQ((*seven)[1].FileName, "second");
    EXPECT_EQ((*seven)[1].Func_, CommentatorFuncType::OutCount);
    EXPECT_EQ((*seven)[1].Param, 1);
    EXPECT_EQ((*seven)[2].FileName, "third");
    const CommentatorListTBL::ClipList* eight = CommentatorListTBL::GetCommentatorListData(8);
    ASSERT_EQ(eight->size(), 1u);
    EXPECT_EQ((*eight)[0].type, CommentarySituation::Homerun);
    EXPECT_EQ(CommentatorListTBL::Inst().ToString(), "CommentatorListTBL(2)");  // groups, not clips

    engine::Log::Clear();
    EXPECT_EQ(CommentatorListTBL::GetCommentatorListData(9), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] CommentatorListTBL(2) : groupTID(9) is not exists!"}));
}

TEST_F(SoundTablesTest, AnUnknownConditionNameIsARowError) {
    PutTable("CommentatorList", "7,a,Hit,Random,0\n7,b,Hit,Randomly,0\n");
    EXPECT_THROW(CommentatorListTBL::Inst().Initialize(), TableException);
    // The good row before the bad one stays loaded.
    EXPECT_EQ(CommentatorListTBL::GetCommentatorListData(7)->size(), 1u);
}

// ---- announcements

TEST_F(SoundTablesTest, AnnouncementTextIdComesFromColumnSix) {
    // Counted from 0, column 1 is the type and column 6 the text id. The cells between them may
    // hold anything, the blanks of the second row included.
    PutTable("CommonBroadCast", "1,2003,x,9,9,9,4100001\n2,2004,,,,,4100002\n3,2003,y,0,0,0,4100009\n");
    ASSERT_TRUE(CommonBroadCastTBL::Inst().Initialize());
    const CommonBroadCastData* signing = CommonBroadCastTBL::GetData(2003);
    ASSERT_NE(signing, nullptr);
    EXPECT_EQ(signing->TID, 1);  // the first row of a type wins
    EXPECT_EQ(signing->stringNo, 4100001);
    EXPECT_EQ(CommonBroadCastTBL::GetData(2004)->stringNo, 4100002);
    // Two types from three rows: the repeated 2003 is passed over without failing the load.
    EXPECT_EQ(CommonBroadCastTBL::Inst().ToString(), "CommonBroadCastTBL(2)");

    engine::Log::Clear();
    EXPECT_EQ(CommonBroadCastTBL::GetData(2101), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] CommonBroadCastTBL(2) : CommonBroadCast(2101) is not exists!"}));
}

TEST_F(SoundTablesTest, AnAnnouncementRowWithoutColumnSixIsARowError) {
    // Six cells reach only to column 5, so the text id is missing.
    PutTable("CommonBroadCast", "1,2003,x,0,0,0\n");
    EXPECT_THROW(CommonBroadCastTBL::Inst().Initialize(), TableException);
}

// ---- the shipped files

TEST_F(SoundTablesTest, ShippedTablesLoadAndReloadToTheSameRows) {
    engine::Log::Clear();
    std::vector<std::string> first;
    for (ITable* table : Tables()) {
        EXPECT_TRUE(table->Initialize()) << table->ToString();
        first.push_back(table->ToString());
    }
    EXPECT_EQ(ErrorCount(), 0);
    // The path and the clip list below are copied, because Destroy ends the rows they come from
    // and a kept pointer would dangle.
    const std::string ok = SoundListTBL::GetSound(SoundGroupType::Effect, 103)->filepath;
    const CommentatorListTBL::ClipList homeruns = *CommentatorListTBL::GetCommentatorListData(901);

    for (ITable* table : Tables()) table->Destroy();
    // Shows that the tables were really emptied, so the second load starts from nothing.
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 103), nullptr);
    std::vector<std::string> second;
    for (ITable* table : Tables()) {
        EXPECT_TRUE(table->Initialize());
        second.push_back(table->ToString());
    }
    // Each entry holds a table's name and count, so a reload that doubled or lost rows would show
    // here.
    EXPECT_EQ(first, second);
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 103)->filepath, ok);
    const CommentatorListTBL::ClipList& again = *CommentatorListTBL::GetCommentatorListData(901);
    // Sizes must match before the loop uses the same index on both lists.
    ASSERT_EQ(again.size(), homeruns.size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].FileName, homeruns[i].FileName);
}

TEST_F(SoundTablesTest, ShippedDataCoversTheMenuSoundsAndTheCommentary) {
    for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize());
    for (SoundGroupType group : {SoundGroupType::BGM, SoundGroupType::Effect, SoundGroupType::Cheer,
                                 SoundGroupType::Commentary})
        EXPECT_GT(SoundGroupTBL::GetData(group), 0) << engine::EnumName(group);
    // 1, 2 and 3 are music play types; the menu's effect sounds are added from the enum, without
    // its end marker Max.
    std::vector<int> wanted = {1, 2, 3};
    for (UIEffectSound sound : engine::EnumValues<UIEffectSound>())
        if (sound != UIEffectSound::Max) wanted.push_back(static_cast<int>(sound));
    for (int playType : wanted) {
        // Play types below 100 are looked up as music, the others as effects: 3 goes to BGM, 101
        // to Effect.
        const SoundGroupType group = playType < 100 ? SoundGroupType::BGM : SoundGroupType::Effect;
        EXPECT_NE(SoundListTBL::GetSound(group, playType), nullptr) << playType;
    }
    // Every sound row names a clip of the built-in resources, a cheer's in the cheer songs' folder.
    for (const auto& [key, row] : SoundListTBL::Inst().lstSound.dicData) {
        // Works on a copy, so the cheer folder put before the path does not end up in the loaded
        // row.
        SoundData where = row;
        if (row.groupType == SoundGroupType::Cheer) where.filepath = "cheersong/" + row.filepath;
        engine::Ref<engine::AudioClip> clip = AppSound::LoadClip(where);
        // The clip has to exist before its length is read on the next line, so this check is
        // fatal.
        ASSERT_TRUE(clip) << where.filepath;
        EXPECT_GT(clip->Length(), 0.0f) << where.filepath;
    }
    // Every clip group a rule names has clips.
    for (const CommentatorData& rule : CommentatorTBL::Inst().lstData)
        for (int group : rule.CommentatorList) {
            // Slots without a clip group hold 0 and are skipped, since no group has to exist for
            // them.
            if (group <= 0) continue;
            EXPECT_NE(CommentatorListTBL::GetCommentatorListData(group), nullptr) << group;
        }
}

} // namespace
