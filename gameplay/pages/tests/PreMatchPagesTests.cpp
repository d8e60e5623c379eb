// The pages before a match: the load readout, the buffs offered for the match's mode (only the
// entries filled from this mode's rows are bought), their cost lines, and the team banner.
#include "app/GameData.h"
#include "app/GameMode.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "gameplay/pages/TeamInfoUI.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamManager.h"
#include "model/Utility.h"
#include "tables/GameModeBuffTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "testing/ClubTeamInfo.h"
#include "testing/MatchPagesFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pages_test;
using Vark::Orv3::GamePlay::MatchInfoUI;
using Vark::Orv3::GamePlay::MatchReadyUI;
using Vark::Orv3::GamePlay::TeamInfoUI;

// A buff row of mode 0: id, cost type and cost; the other cells plain.
std::string BuffRow(int tid, int costType, int cost) {
    // The cost type and the cost land in the fifth and sixth cells. The line break at the end lets
    // rows be joined into a table by plain concatenation.
    return engine::Format("{0},0,7111000,1,{1},{2},2,1,9,3,3,0,0,0,0,0,0,0,0,Buff_01\n", tid, costType, cost);
}

class PreMatchPagesTest : public MatchPagesTest {
protected:
    // The base set-up runs first, then the global match data is created, since the pages read
    // their teams and mode from it. The user is given the away side.
    void SetUp() override {
        MatchPagesTest::SetUp();
        GameData::matchDataMgr = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch);
        ASSERT_TRUE(GameData::matchDataMgr->Initialize());
        GameData::matchDataMgr->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = kUser, .mine = true}));
        GameData::matchDataMgr->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = kOther}));
        // Each side's club group is its club number, as the match set-up names it.
        for (const auto& side : {GameData::matchDataMgr->teamMgr->awayTeam(), GameData::matchDataMgr->teamMgr->homeTeam()})
            side->teamGroupTID = side->teamTID;
    }
    // The match data is global, so it is dropped here, before the base tears down, and does not
    // reach the next test.
    void TearDown() override {
        GameData::matchDataMgr.reset();
        MatchPagesTest::TearDown();
    }
    // Replaces the whole buff table. The table is a singleton that keeps its loaded rows, so it is
    // destroyed and initialised again; call this before a page is applied. A failed ASSERT leaves
    // only this helper, not the calling test.
    static void Buffs(const std::string& rows) {
        PutTable("GameModeBuffTBL", rows);
        GameModeBuffTBL::Inst().Destroy();
        ASSERT_TRUE(GameModeBuffTBL::Inst().Initialize());
    }
    // Switches on even the entries the page did not fill, so that leaving those out is up to
    // GetList_SelectedBuffTid.
    static void SelectAll(MatchReadyUI& page) {
        for (auto& entry : page.uiBuffInfo->tog_Buffs) entry.tog_Buff->SetIsOnWithoutNotify(true);
    }
};

TEST_F(PreMatchPagesTest, TheLoadReadoutShowsOnlyAboveZero) {
    engine::Ref<MatchInfoUI> page = Page<MatchInfoUI>("MatchInfoUI");
    EXPECT_FALSE(page->go_Loading->ActiveSelf());
    // Zero comes last, after the readout was visible, to check that it is hidden again and not
    // merely hidden at the start.
    const float ratios[] = {0.5f, 1.0f, 0.0f};
    for (float ratio : ratios) {
        page->ApplyLoadingBar(ratio);
        EXPECT_EQ(page->go_Loading->ActiveSelf(), ratio > 0) << ratio;
        // The percentage is written for a ratio of zero too, while the readout is hidden.
        EXPECT_EQ(page->txt_LoadingPercent->text, Manage::Utility::GetStringFormat(3000028, ratio * 100.0f)) << ratio;
    }
    page->Apply();
    EXPECT_TRUE(page->uiAwayTeamInfo.go_MyTeam->ActiveSelf());
    EXPECT_FALSE(page->uiHomeTeamInfo.go_MyTeam->ActiveSelf());
    EXPECT_FALSE(page->txt_GameTip->text.value().empty());
}

TEST_F(PreMatchPagesTest, OnlyTheEntriesFilledFromThisModesRowsAreOffered) {
    // The page has four entries each time. Six rows fill them with 1 to 4 and the last two rows
    // are dropped; two rows fill only the first two, and the others must not be returned although
    // they are switched on and carry an id.
    const struct {
        const char* name;
        int rows;
        size_t entries;
        std::vector<int> selected;
    } cases[] = {
        {"more rows than entries", 6, 4, {1, 2, 3, 4}},
        {"fewer rows than entries", 2, 4, {1, 2}},
        {"as many", 4, 4, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::string rows;
        for (int tid = 1; tid <= c.rows; ++tid) rows += BuffRow(tid, 0, 100 * tid);
        Buffs(rows);
        engine::Ref<MatchReadyUI> page = Page<MatchReadyUI>("MatchReadyUI");
        ASSERT_EQ(page->uiBuffInfo->tog_Buffs.size(), c.entries);
        // Entries showing a buff of an earlier fill: never bought now.
        for (auto& entry : page->uiBuffInfo->tog_Buffs) entry.tid = 900;
        page->Apply();
        SelectAll(*page);
        EXPECT_EQ(page->GetList_SelectedBuffTid(), std::optional<std::vector<int>>(c.selected)) << c.name;
        // The toggles were set without notification, and the total is expected to read 0 still,
        // though the rows cost 100 and more.
        EXPECT_EQ(page->uiBuffInfo->txt_TotalCostValue->text, "0");
    }
    // A mode without buffs fills none and offers none.
    GameData::matchDataMgr->gameSubMode = Match::GameSubMode::QuickMatch_AI;
    engine::Ref<MatchReadyUI> page = Page<MatchReadyUI>("MatchReadyUI");
    page->Apply();
    SelectAll(*page);
    // An empty list means that there are entries but none is on offer; nullopt, checked below,
    // means that the page has no entries at all. Callers have to tell the two apart.
    EXPECT_EQ(page->GetList_SelectedBuffTid(), std::optional<std::vector<int>>(std::vector<int>{}));
    page->uiBuffInfo->tog_Buffs.clear();
    EXPECT_EQ(page->GetList_SelectedBuffTid(), std::nullopt);
}

TEST_F(PreMatchPagesTest, ABuffsCostLineShowsItsCurrencyOrNoneAndFreeForZero) {
    Buffs(BuffRow(1, 0, 3000) + BuffRow(2, 1, 30) + BuffRow(3, 5, 1234567) + BuffRow(4, 0, 0));
    engine::Ref<MatchReadyUI> page = Page<MatchReadyUI>("MatchReadyUI");
    page->Apply();
    // The icon goes by the cost type and not by the cost: type 5 has none, while the fourth row
    // costs nothing and keeps its icon, with a text in place of the number.
    const struct {
        bool icon;
        std::string cost;
    } expected[] = {{true, "3,000"}, {true, "30"}, {false, "1,234,567"}, {true, Manage::Utility::GetString(3000018)}};
    for (size_t i = 0; i < 4; ++i) {
        const UnitS::MatchBuff& entry = page->uiBuffInfo->tog_Buffs[i];
        EXPECT_EQ(entry.img_BuffCostIcon->gameObject()->ActiveSelf(), expected[i].icon) << i;
        EXPECT_EQ(entry.txt_BuffCostValue->text, expected[i].cost) << i;
        // Entries are filled in row order, so the first one holds id 1.
        EXPECT_EQ(entry.tid, static_cast<int>(i) + 1);
    }
}

TEST_F(PreMatchPagesTest, ABannerWithAMissingColourRowStaysAsItWas) {
    engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(canvas, "TeamIntroUI");
    engine::Ref<TeamInfoUI> banner = object->GetComponentInChildren<TeamInfoUI>(true);
    ASSERT_TRUE(banner);
    std::shared_ptr<Match::TeamInfo> away = GameData::matchDataMgr->teamMgr->awayTeam();
    // A successful fill comes first, so that there is a real state for the refused one to
    // preserve.
    ASSERT_TRUE(banner->Set_Team(away.get()));
    EXPECT_EQ(banner->text_UserName->text, away->teamName);
    const TeamGroupData* group = TeamGroupTBL::GetData(away->teamGroupTID);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(banner->image_LineColor->color, TeamColorTBL::GetData(group->teamSubColorTID)->color);

    // The same club with its sub colour row gone.
    banner->text_UserName->text = "before";
    banner->text_TeamName->text = "before";
    // Held as a copy, because the banner's own colour is what the later call might change.
    const engine::Color line = banner->image_LineColor->color;
    std::string colours;
    // Writes the loaded rows back as text, leaving out the one colour the club needs. This has to
    // finish before Destroy, as it reads the rows of the very table that is replaced.
    for (const auto& [id, row] : TeamColorTBL::Inst().dicData)
        if (id != group->teamSubColorTID)
            colours += engine::Format("{0},{1},{2},{3},{4}\n", id, row.szColorName, row.color.r, row.color.g, row.color.b);
    PutTable("TeamColor", colours);
    TeamColorTBL::Inst().Destroy();
    ASSERT_TRUE(TeamColorTBL::Inst().Initialize());
    EXPECT_FALSE(banner->Set_Team(away.get()));
    // The names do not depend on the colour, yet they stay as well: a banner is filled whole or
    // not at all, so each row must be found before anything is written.
    EXPECT_EQ(banner->text_UserName->text, "before");
    EXPECT_EQ(banner->text_TeamName->text, "before");
    EXPECT_EQ(banner->image_LineColor->color, line);
    EXPECT_FALSE(banner->Set_Team(nullptr));
}

} // namespace
