/*
 * Turns queued announcements into ticker lines, one at a time. Update pops an announcement when
 * nothing is playing, Action composes and starts it, and the end of the flow leads through
 * OnFlowComplete to DelayedComplete. isPlaying is the gate: Action sets it, and it stays set
 * through the flow and the delay after it, so the next announcement waits in the manager's queue.
 */
#include "ui/boxes/BroadcastUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "model/Utility.h"
#include "tables/CommonBroadCastTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerTBL.h"
#include "ui/UIUtil.h"

#include <array>

namespace {

constexpr const char* kDelayedComplete = "DelayedComplete";
// The line reads extra values 0 to 2, so fewer than 3 is refused before any is indexed.
constexpr size_t kValuesRead = 3;

void LogBad(int type, const std::string& why) {
    engine::Log::Error(engine::Format("[BroadCast] announcement {0} dropped: {1}", type, why));
}

} // namespace

void BroadcastUI::Active(bool value) {
    if (!instance) return;
    // Showing the ticker again does not bring the line back; go_uiGroup is turned on by Action
    // alone.
    if (!value) UIUtil::SetActive(instance->go_uiGroup, false);
    UIUtil::SetActive(instance->gameObject(), value);
}

void BroadcastUI::Init() {
    UIBase::Init();
    if (unit_FlowText) {
        // Clearing first keeps one callback when Init runs again, so a flow's end is handled once.
        unit_FlowText->ClearFlowEndCallBack();
        engine::Ref<BroadcastUI> self(this);
        unit_FlowText->AddFlowEndCallBack([self] {
            if (self) self->OnFlowComplete();
        });
    }
    isPlaying = false;
    UIUtil::SetActive(go_uiGroup, false);
}

void BroadcastUI::Update() {
    if (isPlaying || !bcMgr().isUpdate) return;
    // Pop takes the announcement off the queue before it is judged: one without a line is gone,
    // isPlaying stays false and the next frame tries the one after it.
    std::optional<BroadCastBase> announcement = bcMgr().Pop();
    if (announcement && isActive()) Action(*announcement);
}

bool BroadcastUI::ShowsText(int broadcastType) {
    static constexpr std::array<int, 5> kTypes = {2003, 2004, 2101, 2102, 2103};
    for (int type : kTypes)
        if (type == broadcastType) return true;
    return false;
}

std::optional<std::string> BroadcastUI::GetBroadCaseMessage(const BroadCastBase& announcement) {
    const int type = announcement.broadcastType;
    const CommonBroadCastData* row = CommonBroadCastTBL::GetData(type);
    // A type without a row or outside the ShowsText list is passed over with no log line; LogBad
    // is for malformed values of a type that is shown.
    if (!row || !ShowsText(type)) return std::nullopt;
    const auto& values = announcement.extraValues;
    if (values.size() < kValuesRead) {
        LogBad(type, engine::Format("{0} extra values, {1} needed", static_cast<int>(values.size()),
                                    static_cast<int>(kValuesRead)));
        return std::nullopt;
    }
    // Text is optional here: a value of another type gives null and is placed as an empty string.
    const std::string* serverText = std::get_if<std::string>(&values[0]);
    int64_t amount = 0;
    // The number may arrive in 64 or 32 bits; both are widened to int64_t, so the format sees one
    // type.
    if (const auto* wide = std::get_if<int64_t>(&values[1])) {
        amount = *wide;
    } else if (const auto* narrow = std::get_if<int32_t>(&values[1])) {
        amount = *narrow;
    } else {
        LogBad(type, "extra value 1 is not a number");
        return std::nullopt;
    }
    const auto* cardTID = std::get_if<int32_t>(&values[2]);
    if (!cardTID) {
        LogBad(type, "extra value 2 is not a card id");
        return std::nullopt;
    }

    const PlayerData* card = PlayerTBL::GetData(*cardTID);
    if (!card) return std::nullopt;
    const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(card->cardKindTID);
    if (!kind) return std::nullopt;

    // The text rule applies to the table's text only; the values are placed as they stand.
    const std::string format =
        UIUtil::ColorStringReplace(engine::Replace(Manage::Utility::GetString(row->stringNo), "\\n", "\n"));
    // Keeps the last two digits: a year of 1998 becomes '98.
    const std::string year = engine::Format("'{0}", card->year % 100);
    // The order fixes the placeholders of the table's text: {0} server text, {1} kind, {2} year,
    // {3} card name, {4} amount.
    std::optional<std::string> line = engine::TryFormat(format, serverText ? *serverText : std::string(),
                                                        Manage::Utility::GetString(kind->kindStringID), year,
                                                        card->name(), amount);
    if (!line) return Manage::Utility::FormatFailed(row->stringNo, format);
    return line;
}

bool BroadcastUI::Action(const BroadCastBase& announcement) {
    // A line exists only if there were at least three extra values, which is what allows
    // extraValues[0] to be read below.
    std::optional<std::string> line = GetBroadCaseMessage(announcement);
    if (!line || line->empty()) return false;
    UIUtil::SetActive(go_uiGroup, true);
    if (text_Desc) {
        // A tag in the server's text would be read as markup: such a line is shown plain.
        const auto* serverText = std::get_if<std::string>(&announcement.extraValues[0]);
        // Set for each line, because the same text object is reused and one plain line would
        // otherwise leave markup off for the next.
        text_Desc->richText = !(serverText && serverText->find('<') != std::string::npos);
        text_Desc->text = *line;
    }
    if (unit_FlowText) unit_FlowText->Play();
    isPlaying = true;
    return true;
}

void BroadcastUI::OnFlowComplete() {
    if (delayTime <= 0) {
        DelayedComplete();
        return;
    }
    engine::Ref<BroadcastUI> self(this);
    engine::Invoke(self, kDelayedComplete, delayTime, [self] {
        if (self) self->DelayedComplete();
    });
}

void BroadcastUI::DelayedComplete() {
    isPlaying = false;
    UIUtil::SetActive(go_uiGroup, false);
}
