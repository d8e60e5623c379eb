/*
 * Writes table strings into text elements and turns a play situation into display text. A
 * situation is first mapped to a string id, then looked up as text. The overload with an extra
 * value builds on that result, appending a formatted number or, for a home run, switching to a
 * more specific string.
 */
#include "ui/unit/UnitStringUI.h"

#include "engine/core/Log.h"

namespace Unit {

void UnitStringUI::Apply() {
    for (UnitS::String& entry : mStrings) UIUtil::SetText(entry.txtStrings, Manage::Utility::GetString(entry.stringID));
}

void UnitStringUI::LogFormatFailed(const std::string& format) {
    engine::Log::Error("[UnitStringUI] text is not a format for its arguments : " + format);
}

int Utility::GetResultStringID(Match::GameSituationType res) {
    using T = Match::GameSituationType;
    switch (res) {
    case T::HIT: return 1111001;
    case T::HIT_2B: return 1111002;
    case T::HIT_3B: return 1111003;
    case T::HR: return 1111020;
    case T::BB: return 1111005;
    case T::HBP: return 1111006;
    case T::SF: return 1111007;
    case T::SAC: return 1111008;
    case T::E: return 1111009;
    case T::SB: return 1111010;
    case T::CS: return 1111011;
    case T::OOB: return 1111012;
    case T::PKO: return 1111013;
    case T::SO: return 1111014;
    case T::GO: return 1111015;
    case T::AO: return 1111016;
    case T::GDP: return 1111017;
    case T::TP: return 1111018;
    case T::CHANGE_IN:
    case T::CHANGE_OUT: return 1111019;
    default: return 0;
    }
}

std::string Utility::GetResultFromSituationType(Match::GameSituationType res) {
    const int id = GetResultStringID(res);
    // Id 0 means the situation has no string, so the table is not asked for it and the dash is
    // returned.
    return id ? Manage::Utility::GetString(id) : std::string(kNoResult);
}

std::string Utility::GetResultFromSituationType(Match::GameSituationType res, int extraValue) {
    using T = Match::GameSituationType;
    const std::string name = GetResultFromSituationType(res);
    switch (res) {
    case T::HIT:
    case T::HIT_2B:
    case T::HIT_3B:
    case T::BB:
    case T::HBP:
    case T::SF:
    case T::SAC:
    case T::GO: {
        const std::string extra =
            extraValue >= 1 ? UnitStringUI::FormatLogged(Manage::Utility::GetString(kExtraValueID), extraValue)
                            : std::string();
        return name + " " + extra;
    }
    case T::HR:
        // The four strings have consecutive ids, so 1 gives 1111022 and 4 gives 1111025. A value
        // outside that range keeps the plain home run text instead of reaching an unrelated id.
        return extraValue >= 1 && extraValue <= 4 ? Manage::Utility::GetString(kHomerunRunsID + extraValue - 1)
                                                  : name;
    default: return name;
    }
}

} // namespace Unit
