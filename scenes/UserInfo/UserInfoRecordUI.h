#pragma once
// The profile's record panel (total wins, ranking, ranking points, tier; buttons to the record
// popup and the tier information popup) and the record popup: one block per game type, each with
// the slot rows of that game type's records.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/RecordManager.h"
#include "model/UserRecord.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <vector>

class ObjectPool;
class PopupFrameUI;

namespace User {
class UserTeamData;
}

class UserInfoRecordUI : public engine::Cloneable<UserInfoRecordUI, UIBase> {
public:
    static constexpr int kRecordTitleID = 2200006;
    static constexpr int kRankingTitleID = 2200007;
    static constexpr int kRankingPointTitleID = 2200008;
    static constexpr int kTierTitleID = 2200009;
    static constexpr int kRecordCountID = 2200012;
    static constexpr int kRankingCountID = 2200013;
    static constexpr int kRankToastID = 9999897;

    void Init() override;
    void Clear() override;
    void Awake() override;

    // The signed-in user's records.
    void Apply();
    // Another user's basic-mode standing.
    void Apply(const User::UserTeamData& teamData);
    void SetRecord(int value);
    void SetRecordRanking(int value);
    void SetRankingPoint(int value);

    void OnClickRecord();
    void OnClickTier();
    void OnClickRank();

    engine::Ref<engine::Text> text_RecordTitle;
    engine::Ref<engine::Text> text_RecordValue;
    engine::Ref<engine::Text> text_RecordCount;
    engine::Ref<engine::Text> text_RecordRankingTitle;
    engine::Ref<engine::Text> text_RecordRankingValue;
    engine::Ref<engine::Text> text_RecordRankingCount;
    engine::Ref<engine::Text> text_RankingPointTitle;
    engine::Ref<engine::Text> text_RankingPointValue;
    engine::Ref<engine::Image> img_Tier;
    engine::Ref<engine::Text> text_TierTitle;
    engine::Ref<engine::Text> text_TierValue;
    // Bound to OnClickRecord, OnClickTier and OnClickRank.
    engine::Ref<engine::Button> btn_Record;
    engine::Ref<engine::Button> btn_Tier;
    engine::Ref<engine::Button> btn_Rank;

private:
    void SetTier(int64_t exp);
};

// One game type's block of the record popup.
class UserInfoRecordItemUI : public engine::Cloneable<UserInfoRecordItemUI, UIBase> {
public:
    class Record {
    public:
        engine::Ref<engine::Object> go_Main;
        UserRecord::Type type = UserRecord::Type::Max;
        engine::Ref<engine::Text> text_Title;
        engine::Ref<engine::Text> text_Value;
    };

    // Every slot row hidden.
    void Init() override;
    void Clear() override;
    // Subtitle of the game type, then its slot rows from the record (none: no rows).
    void Apply(RecordManager::GameType gameType, UserRecord* record);

    engine::Ref<engine::Image> img_SubTitle;
    engine::Ref<engine::Text> text_SubTitle;
    std::vector<Record> records;
    RecordManager::GameType currType = RecordManager::GameType::BasicMode;
};

class UserInfoRecordPopupUI : public engine::Cloneable<UserInfoRecordPopupUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2200021;

    // Opens the popup in front with its three blocks.
    static void Open();
    static bool IsActive();
    static void Close();

    void Init() override;
    void Clear() override;
    void Awake() override;
    void Apply();
    // Empties and hides the popup.
    void Closed();

    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Object> goParent;
    engine::Ref<engine::Object> goItem;
    engine::Ref<ObjectPool> goPool;
    std::vector<engine::Ref<UserInfoRecordItemUI>> lstItem;
};
