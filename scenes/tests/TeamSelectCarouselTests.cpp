// The team carousel over a small tree: its start page (the start team's, or the middle one),
// the arrows by page, the centred item's look and order, and the centred team reported to the
// set and the screen. The records' resets.
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/LeagueInfo.h"
#include "scenes/TeamSelectUI.h"
#include "testing/TableFixture.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TeamSelect::TeamBase;

// Builds a small team carousel by hand from engine objects and drives it with sets of numbered
// teams. The fixture wires a scroll rect, a snap component, two arrows and an inactive template
// item into a list, gives the list to the carousel and calls Init last. The tests pass a set to
// Apply by pointer, then run frames or call OnPageChanged directly, and read the result from the
// items, the arrows and the reported team. Apply can write to the set it is given, so a test keeps
// the set alive and reads it afterwards.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

engine::Ref<engine::Object> Child(const engine::Ref<engine::Object>& parent, const std::string& name, float w, float h) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
    object->SetParent(parent, false);
    RectOf(object)->SetSizeDelta(engine::Vector2(w, h));
    return object;
}

class TeamSelectCarouselTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::Ref<engine::Object> canvas = engine::Object::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::Ref<engine::Object> root = Child(canvas, "TeamSelectUI", 800, 400);
        carousel = root->AddComponent<TeamSelectUI>();
        engine::Ref<engine::Object> view = Child(root, "List", 200, 200);
        engine::Ref<engine::Object> content = Child(view, "Content", 200, 200);
        // With width control off the row leaves an item at its own 200 units, the width that
        // pageWidth below counts on.
        content->AddComponent<engine::HorizontalLayoutGroup>()->childControlWidth = false;
        engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = RectOf(content);
        scroll->vertical = false;
        list = root->AddComponent<TeamSelectListUI>();
        list->unitScollRect = view->AddComponent<Unit::UnitScrollRectUI>();
        list->unitScollRect->scrollRectObject = scroll;
        // The template hangs under the root, not the content, and is switched off below, so it
        // takes no place in the row.
        engine::Ref<engine::Object> item = Child(root, "Item", 200, 200);
        engine::Ref<TeamSelectItemUI> itemUI = item->AddComponent<TeamSelectItemUI>();
        itemUI->canvas = item->AddComponent<engine::Canvas>();
        itemUI->selectedObjs.push_back(Child(item, "On", 10, 10));
        itemUI->noneSelectObjs.push_back(Child(item, "Off", 10, 10));
        item->SetActive(false);
        list->unitScollRect->itemTemplate = item;
        list->scrollSnap = view->AddComponent<engine::HorizontalScrollSnap>();
        list->scrollSnap->scrollRect = scroll;
        // View, item and page share one width, so one page is one team.
        list->scrollSnap->pageWidth = 200;
        list->goLeftArrow = Child(root, "Left", 10, 10);
        list->goRightArrow = Child(root, "Right", 10, 10);
        carousel->listUI = list;
        // Init comes last, once the list and its parts are wired.
        carousel->Init();
    }
    // n season teams of clubs 1..n.
    static TeamSelect::SetInfo Teams(int n) {
        TeamSelect::SetInfo set;
        // Index i holds team 202401 + i of club 1 + i: Teams(3) gives 202401, 202402 and 202403.
        // The start team is left at its default.
        for (int i = 1; i <= n; ++i) set.lstTeams.push_back(TeamBase(202400 + i, i));
        return set;
    }
    engine::Ref<TeamSelectItemUI> Item(int page) const { return list->unitScollRect->FindItem<TeamSelectItemUI>(page); }

    engine::Ref<TeamSelectUI> carousel;
    engine::Ref<TeamSelectListUI> list;
};

TEST_F(TeamSelectCarouselTest, StartsOnTheStartTeamsPageOrTheMiddleOne) {
    // Without a start team the page is (n - 1) / 2: 10 or 9 teams give 4, 2 give 0. Team 202407
    // sits at index 6; 202499 is not in the set and gives 0; a start team with id 0 counts as none
    // and gives the middle.
    struct Case {
        int teams;
        TeamBase start;
        int page;
    } cases[] = {
        {10, {}, 4}, {9, {}, 4}, {1, {}, 0}, {2, {}, 0},
        {10, {202407, 7}, 6}, {10, {202499, 99}, 0}, {10, {0, 7}, 4},
    };
    for (const Case& c : cases) {
        TeamSelect::SetInfo set = Teams(c.teams);
        set.startTeam = c.start;
        carousel->Apply(&set, true);
        engine::Engine::RunFrames(2);
        EXPECT_EQ(list->unitScollRect->count(), c.teams);
        EXPECT_EQ(list->StartPage(set), c.page) << c.teams << " teams, start " << c.start.teamTID;
        // The snap must hold the same page that the list works out.
        EXPECT_EQ(list->scrollSnap->startingPage, c.page) << c.teams << " teams, start " << c.start.teamTID;
    }
}

TEST_F(TeamSelectCarouselTest, ArrowsAndTheCentredItemFollowThePage) {
    TeamSelect::SetInfo set = Teams(10);
    std::vector<int> reported;
    carousel->onSelectTeam = [&](const TeamBase* team) { reported.push_back(team ? team->teamTID : 0); };
    carousel->Apply(&set, true);
    for (int page = 0; page < 10; ++page) {
        // Cleared for each page, so the check below also proves that one call reports exactly
        // once.
        reported.clear();
        list->OnPageChanged(page);
        // With ten teams pages 0 to 2 hide the left arrow, pages 7 to 9 hide the right one, and 3
        // to 6 show both.
        EXPECT_EQ(list->goLeftArrow->ActiveSelf(), page > 2) << page;
        EXPECT_EQ(list->goRightArrow->ActiveSelf(), page < 7) << page;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(Item(i)->canvas->sortingOrder, i == page ? 3 : 2) << page << " " << i;
            EXPECT_EQ(Item(i)->selectedObjs[0]->ActiveSelf(), i == page) << page << " " << i;
            EXPECT_EQ(Item(i)->noneSelectObjs[0]->ActiveSelf(), i != page) << page << " " << i;
        }
        EXPECT_EQ(reported, std::vector<int>{202401 + page}) << page;
        EXPECT_EQ(carousel->selectTeamTID(), 202401 + page);
        EXPECT_EQ(carousel->selectGroupTID(), 1 + page);
    }
}

TEST_F(TeamSelectCarouselTest, AnInvalidStartTeamBecomesClubZerosAndTheRecordsReset) {
    TeamSelect::SetInfo set = Teams(3);
    // Club 5 with team id 0 is not a valid team, and Apply clears the club in the caller's own
    // set.
    set.startTeam = TeamBase(0, 5);
    carousel->Apply(&set, false);
    EXPECT_EQ(set.startTeam.teamGroupTID, 0);
    EXPECT_FALSE(set.startTeam.isValid());
    set.Reset();
    EXPECT_TRUE(set.lstTeams.empty());
    EXPECT_EQ(set.selectedTeam.teamTID, 0);
    TeamBase team(202401, 1);
    EXPECT_TRUE(team.isValid());
    // Setting from null leaves the team as it was.
    team.Set(nullptr);
    EXPECT_EQ(team.teamTID, 202401);
    team.Reset();
    EXPECT_FALSE(team.isValid());
    LeagueInfo info(3, 1);
    info.Clear();
    EXPECT_EQ(info.ReaminContract(), 0);
    EXPECT_EQ(info.IsBreak(), 0);
    // Closing hides the carousel and tells the screen.
    int closed = 0;
    carousel->onClose = [&] { ++closed; };
    carousel->OnClickClose();
    EXPECT_FALSE(carousel->isActive());
    EXPECT_EQ(closed, 1);
}

} // namespace
