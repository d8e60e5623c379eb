#pragma once
// Unit::UnitStringUI: fixed texts by string id, one entry per text element. Set formats an entry
// from a string id or a text; a text that is not a format for its arguments is shown as it
// stands, with one error line. Unit::Utility: the result text of a play situation.
#include "engine/core/Format.h"
#include "match/live/GameSituationType.h"
#include "model/Utility.h"
#include "ui/UIBase.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitS.h"

#include <span>
#include <string>
#include <vector>

namespace Unit {

class UnitStringUI : public engine::Cloneable<UnitStringUI, UIBase> {
public:
    // Every entry shows the string of its id, unformatted.
    void Apply();

    // Nothing for a missing widget or an index outside the entries; else the entry keeps the id
    // and shows its string formatted with the arguments.
    template <class... Args>
    static void Set(const engine::Ref<UnitStringUI>& ui, int index, int stringID, const Args&... args) {
        if (!ui) return;
        ui->Set(index, stringID, args...);
    }
    // Entries 0, 1, ... get the string ids in order (the same guard).
    static void SetAll(const engine::Ref<UnitStringUI>& ui, std::span<const int> stringIDs) {
        for (size_t i = 0; i < stringIDs.size(); ++i) Set(ui, static_cast<int>(i), stringIDs[i]);
    }
    // The same guard; the entry shows the text formatted, its id unchanged.
    template <class... Args>
    static void Set(const engine::Ref<UnitStringUI>& ui, int index, const std::string& text, const Args&... args) {
        if (!ui) return;
        ui->Set(index, text, args...);
    }
    template <class... Args>
    void Set(int index, int stringID, const Args&... args) {
        UnitS::String* entry = Entry(index);
        if (!entry) return;
        entry->stringID = stringID;
        UIUtil::SetText(entry->txtStrings, FormatLogged(Manage::Utility::GetString(stringID), args...));
    }
    template <class... Args>
    void Set(int index, const std::string& text, const Args&... args) {
        UnitS::String* entry = Entry(index);
        if (!entry) return;
        UIUtil::SetText(entry->txtStrings, FormatLogged(text, args...));
    }
    template <class... Args>
    void Set(int index, const char* text, const Args&... args) {
        Set(index, std::string(text ? text : ""), args...);
    }

    // The text filled from the arguments; as it stands, with an error line, when it is not a
    // format for them.
    template <class... Args>
    static std::string FormatLogged(const std::string& format, const Args&... args) {
        if (auto text = engine::TryFormat(format, args...)) return *text;
        LogFormatFailed(format);
        return format;
    }
    static void LogFormatFailed(const std::string& format);

    std::vector<UnitS::String>& strings() { return mStrings; }

    std::vector<UnitS::String> mStrings;

private:
    UnitS::String* Entry(int index) {
        if (index < 0 || index >= static_cast<int>(mStrings.size())) return nullptr;
        return &mStrings[static_cast<size_t>(index)];
    }
};

class Utility {
public:
    Utility() = delete;

    static constexpr int kExtraValueID = 1111021;
    static constexpr int kHomerunRunsID = 1111022;
    static constexpr const char* kNoResult = "-";

    // The string id of a situation; 0 for anything outside HIT .. CHANGE_OUT.
    static int GetResultStringID(Match::GameSituationType res);
    // The text of the situation's string; "-" for anything else.
    static std::string GetResultFromSituationType(Match::GameSituationType res);
    // With the value recorded with the situation: runs for hits, walks and the like, the kind of
    // home run for 1 to 4.
    static std::string GetResultFromSituationType(Match::GameSituationType res, int extraValue);
};

} // namespace Unit
