#pragma once
// The rows of the record pages: an inning tab, one plate appearance, one player's record line.
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/UnitEnum.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitRecordUI.h"

#include <array>
#include <functional>

class IRecord;
class PlayerBase;

namespace Match {
class GameSituationInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

ENGINE_ENUM(RecordType, (Batter, 0), (Pitcher, 1), (Max, 5))

// The ten display ids of a record line and the header string of each column.
struct RecordColumn {
    int header;
    UnitEnum::PlayerRecord value;
};
const std::array<RecordColumn, 10>& RecordColumns(RecordType type);

class InningListItem : public engine::Cloneable<InningListItem, UIBase> {
public:
    // The toggle joins its parent's toggle group, when the parent has one.
    void OnEnable() override;
    void Awake() override;
    void UpdateItem(int inning, bool isSelected);
    void OnToggle(bool isOn);

    int inning() const { return mInning; }
    std::function<void(int)> onSelect;

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> txt_Inning;

private:
    int mInning = 0;
};

class SituationListItem : public engine::Cloneable<SituationListItem, UIBase> {
public:
    void UpdateItem(const Match::GameSituationInfo* info);

    engine::Ref<engine::Text> txt_order;
    engine::Ref<engine::Text> txt_name;
    engine::Ref<engine::Text> txt_situation;
};

class RecordListItem : public engine::Cloneable<RecordListItem, UIBase> {
public:
    // A new type rebuilds the record widget's ten rows first.
    void UpdateItem(const PlayerBase* player, RecordType type, const IRecord* record);
    RecordType recordType() const { return m_Type; }

    engine::Ref<Unit::UnitPlayerUI> unitPlayerUI;
    engine::Ref<Unit::UnitRecordUI> unitRecordUI;
    engine::Ref<engine::Text> text_Order;
    std::array<engine::Ref<engine::Text>, 10> records;

private:
    RecordType m_Type = RecordType::Max;
};

} // namespace Vark::Orv3::GamePlay
