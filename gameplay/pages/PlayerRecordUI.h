#pragma once
// Vark::Orv3::GamePlay::PlayerRecordUI: the user's batters or pitchers of a finished match, ten
// statistics each, in a recycling list.
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "gameplay/pages/GameRecordRows.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitStringUI.h"

#include <array>
#include <memory>
#include <vector>

class BatterRecord;
class PitcherRecord;
class TeamRecord;

namespace Match {
class TeamInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class PlayerRecordUI : public engine::Cloneable<PlayerRecordUI, UIBase> {
public:
    void Init() override;
    // Keeps the side and the records, sorted; the next Refresh counts the list.
    void Apply(std::shared_ptr<Match::TeamInfo> team, const TeamRecord* teamRecord);
    // Only a new type resets the columns.
    void Refresh(RecordType type);
    RecordType recordType() const { return m_Type; }
    void recordType(RecordType type) { Refresh(type); }
    void Clear() override;

    engine::Ref<Unit::UnitStringUI> unitStringUI;
    engine::Ref<engine::RecyclingListView> listView;
    std::array<engine::Ref<engine::Text>, 10> records;
    std::shared_ptr<Match::TeamInfo> myTeam;
    std::vector<std::shared_ptr<BatterRecord>> batterRecords;
    std::vector<std::shared_ptr<PitcherRecord>> pitcherRecords;

private:
    RecordType m_Type = RecordType::Max;
    void FillRow(int k, RecordListItem& row) const;
};

} // namespace Vark::Orv3::GamePlay
