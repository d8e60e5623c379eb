/*
 * Fills the lobby's ranking list from the RankingBattleManager singleton, which holds the ranking,
 * the season number, the play type and the timer. Init has to run before Apply, because it creates
 * the row pool and hands the list view the callback that builds rows. Apply gives the view only a
 * count; the view then asks for rows by index, and MakeRow takes a reused or pooled row and has
 * ApplyScrollItem fill it from the manager's current list. A tap on a row sends a request with the
 * account ID stored at the last fill. BuildTemplate assembles the same widget tree in code and
 * wires its fields.
 */
#include "scenes/RankingBattle/RankingBattleRankingUI.h"

#include "app/ObjectPool.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/RankingBattleManager.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"

#include <string>

namespace {

constexpr int kPoolSize = 5;
constexpr int kPoolStep = 1;
// Used both for the row template's height and for the view's rowSize, so the two have to change
// together. With the spacing of 4, one row starts 76 units after the previous one.
constexpr float kRowHeight = 72;
constexpr float kRowSpacing = 4;

} // namespace

// ---- row

void RankingBattleRankingItem::Awake() {
    // The listener captures a Ref and tests it before the call, so a click on an empty Ref does
    // nothing.
    const engine::Ref<RankingBattleRankingItem> self(this);
    if (button_UserInfo)
        button_UserInfo->onClick.AddListener([self] {
            if (self) self->OnClick_UserInfo();
        });
}

// Rows are reused for other entries, so a fill overwrites what the previous entry left. A null
// entry returns early and leaves the row as it was.
void RankingBattleRankingItem::Apply(const RankingBattle::UserRankingInfo* entry) {
    if (!entry) return;
    // Kept for OnClick_UserInfo, which has no access to the entry itself.
    userGameIndex = entry->account.accountID;
    if (unit_UserInfoUI) unit_UserInfoUI->Apply(entry->account);
    if (unit_TeamUI) unit_TeamUI->ApplyByGroupTID(entry->teamTID);
    // A negative ranking stands for no rank: -1 is shown as "-", while 12 is shown as "12".
    UIUtil::SetText(text_Ranking, entry->ranking < 0 ? std::string("-") : std::to_string(entry->ranking));
    UIUtil::SetText(text_RankingPoint, std::to_string(entry->rankingPoint));
    // Set in both directions, since a row that showed the user's own entry may now show someone
    // else's.
    UIUtil::SetActive(img_SelectBG, entry->isUser);
}

void RankingBattleRankingItem::OnClick_UserInfo() { Net::GProtocol::OnSend_R_GAME_USER_TEAM_INFO(userGameIndex); }

// ---- part

void RankingBattleRankingUI::Init() {
    UIBase::Init();
    // The pool is made once, from the row template in goParent, so a second Init keeps the
    // existing pool.
    if (!goPool && goParent) goPool = ObjectPool::MakeComponent(gameObject(), goParent, kPoolSize, kPoolStep);
    lstItem.clear();
    if (scrollview_Rank) {
        const engine::Ref<RankingBattleRankingUI> self(this);
        // The view passes a row to reuse, or an empty Ref when it has none. If this part is gone,
        // the row goes back unchanged.
        scrollview_Rank->rowBuilder = [self](int index, const engine::Ref<engine::Object>& reuse) {
            return self ? self->MakeRow(index, reuse) : reuse;
        };
    }
    SetStaticText();
}

void RankingBattleRankingUI::SetStaticText() { UIUtil::SetText(text_EventNone, kEventNoneID); }

void RankingBattleRankingUI::Clear() {
    UIBase::Clear();
    // The rows stay with the list view, which reuses them; only the list forgets them.
    if (scrollview_Rank) scrollview_Rank->Clear();
    lstItem.clear();
}

// Reads the manager's state at the time of the call, so it has to be called again after the
// ranking or the play type changes.
void RankingBattleRankingUI::Apply() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // Play type 1 selects the computer title and icon; other values get the user title and icon.
    const bool computer = event.btPlayType == 1;
    UIUtil::SetText(text_Title, computer ? kTitleAIID : kTitleUserID);
    UIUtil::SetImage(go_Icon, Manage::Utility::GetUIAtlas(kAtlas), computer ? "ico_battingMode_w" : "ico_liveBattle_w",
                     true);
    UIUtil::SetText(text_Count, kSeasonID, event.seasonNo);
    if (scrollview_Rank) {
        scrollview_Rank->Clear();
        // A ranking that is not there counts as 0 rows. Row contents are read later by index, so
        // the manager's list has to stay in step with this count.
        scrollview_Rank->SetCount(event.lstRanking ? static_cast<int>(event.lstRanking->size()) : 0);
    }
    // Exactly one of the two views is active afterwards. The list is filled even when the event is
    // over, but then stays hidden.
    const bool over = event.timer.isExpire();
    UIUtil::SetActive(goNoneEvent, over);
    UIUtil::SetActive(goRankingUI, !over);
}

void RankingBattleRankingUI::ApplyScrollItem(const engine::Ref<engine::Object>& row, int index) {
    engine::Ref<RankingBattleRankingItem> item = row ? row->GetComponent<RankingBattleRankingItem>() : nullptr;
    if (!item) return;
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // The index is checked against the list as it is now, not as it was at SetCount: with 3
    // entries, 0 to 2 pass and 3 leaves the row untouched.
    if (!event.lstRanking || index < 0 || index >= static_cast<int>(event.lstRanking->size())) return;
    item->Apply((*event.lstRanking)[static_cast<size_t>(index)].get());
}

// Returns an empty Ref when there is nothing to reuse and the pool or the view's content is
// missing; ApplyScrollItem accepts that.
engine::Ref<engine::Object> RankingBattleRankingUI::MakeRow(int index, const engine::Ref<engine::Object>& reuse) {
    engine::Ref<engine::Object> row = reuse;
    if (!row && goPool && scrollview_Rank && scrollview_Rank->content) {
        row = goPool->AddChild(scrollview_Rank->content);
        // Only newly taken rows are recorded, so a reused row does not enter lstItem twice.
        if (engine::Ref<RankingBattleRankingItem> item = row ? row->GetComponent<RankingBattleRankingItem>() : nullptr)
            lstItem.push_back(item);
    }
    ApplyScrollItem(row, index);
    return row;
}

// ---- template

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// Lays the columns out as rank, user, club and points at x -250, -110, 110 and 250, and stores
// each widget in the field that RankingBattleRankingItem::Apply fills.
void BuildRow(const engine::Ref<engine::Object>& row) {
    AddImage(row, Color(1, 1, 1, 0.06f));
    engine::Ref<RankingBattleRankingItem> item = row->AddComponent<RankingBattleRankingItem>();
    item->img_SelectBG = AddImage(ui_templates::Stretch(row, "img_SelectBG"), Color(1, 0.8f, 0.2f, 0.25f), false);
    item->img_SelectBG->gameObject()->SetActive(false);
    item->text_Ranking = Label(row, "text_Ranking", Vector2(-250, 0), Vector2(70, 40), 26);
    engine::Ref<engine::Object> user = Rect(row, "unit_UserInfoUI", Vector2(-110, 0), Vector2(200, 64));
    engine::Ref<Unit::UnitUserInfoUI> info = user->AddComponent<Unit::UnitUserInfoUI>();
    info->userInfo.img_Profile = AddImage(Rect(user, "img_Profile", Vector2(-80, 0), Vector2(48, 48)), Color::white, false);
    info->userInfo.img_Nation = AddImage(Rect(user, "img_Nation", Vector2(-40, 14), Vector2(30, 20)), Color::white, false);
    info->userInfo.text_Name = Label(user, "text_Name", Vector2(30, -8), Vector2(150, 30), 20);
    item->unit_UserInfoUI = info;
    engine::Ref<engine::Object> team = Rect(row, "unit_TeamUI", Vector2(110, 0), Vector2(180, 64));
    engine::Ref<Unit::UnitTeamUI> club = team->AddComponent<Unit::UnitTeamUI>();
    club->teamName.txtName = Label(team, "txtName", Vector2(20, 0), Vector2(130, 30), 18);
    UnitS::TeamMarkItem mark;
    mark.imgLogo = AddImage(Rect(team, "imgLogo", Vector2(-70, 0), Vector2(40, 40)), Color::white, false);
    club->teamMark.marks.push_back(mark);
    item->unit_TeamUI = club;
    item->text_RankingPoint = Label(row, "text_RankingPoint", Vector2(250, 0), Vector2(100, 40), 24);
    // The button sits on the row object itself, not on one of its columns.
    item->button_UserInfo = row->AddComponent<engine::Button>();
}

} // namespace

// The result has no pool or row callback yet; those come from Init.
engine::Ref<RankingBattleRankingUI> RankingBattleRankingUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> panel = Rect(parent, "RankingBattleRankingUI", Vector2(-290, -30), Vector2(640, 560));
    AddImage(panel, Color(0, 0, 0, 0.35f), false);
    engine::Ref<RankingBattleRankingUI> ui = panel->AddComponent<RankingBattleRankingUI>();
    ui->text_Title = Label(panel, "text_Title", Vector2(-150, 250), Vector2(280, 40), 28);
    ui->go_Icon = AddImage(Rect(panel, "go_Icon", Vector2(-290, 250), Vector2(40, 40)), Color::white, false);
    ui->text_Count = Label(panel, "text_Count", Vector2(200, 250), Vector2(200, 40), 22);

    engine::Ref<engine::Object> list = Rect(panel, "goRankingUI", Vector2(0, -30), Vector2(620, 480));
    ui->goRankingUI = list;
    engine::Ref<engine::Object> content = Rect(list, "Content", Vector2(0, 0), Vector2(620, 480));
    engine::Ref<engine::RectTransform> rect = engine::Ref<engine::RectTransform>::Cast(content->transform());
    // Anchors along the top edge and a pivot at the top pin the content to the top of the list at
    // full width, so that it extends downwards. The zero size delta replaces the 620 by 480 given
    // above.
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    rect->SetSizeDelta(Vector2(0, 0));
    rect->SetAnchoredPosition(Vector2(0, 0));
    engine::Ref<engine::RecyclingListView> view = list->AddComponent<engine::RecyclingListView>();
    view->content = rect;
    view->horizontal = false;
    view->vertical = true;
    view->rowSize = kRowHeight;
    view->spacing = kRowSpacing;
    ui->scrollview_Rank = view;
    // The template hangs under the panel, outside the list's content, and is inactive, so it does
    // not appear as a row itself.
    engine::Ref<engine::Object> row = Rect(panel, "goParent", Vector2(0, 0), Vector2(620, kRowHeight));
    BuildRow(row);
    row->SetActive(false);
    ui->goParent = row;
    ui->goItem = row;

    engine::Ref<engine::Object> none = Rect(panel, "goNoneEvent", Vector2(0, -30), Vector2(620, 480));
    ui->text_EventNone = Label(none, "text_EventNone", Vector2(0, 0), Vector2(560, 60), 26);
    // Hidden at first; Apply switches between this view and the list.
    none->SetActive(false);
    ui->goNoneEvent = none;
    return ui;
}
