#pragma once
// The price of a profile change (team name, club, nation): free while the user's change count of
// that kind is above 0, else the amount of the change table's row.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/UserInfoChangeTBL.h"

class UserInfoChangeCost {
public:
    using Kind = UserInfoChangeData::Type;
    // What a press of OK may do.
    enum class Verdict { Free, Paid, Short, NoPrice };

    UserInfoChangeCost() = delete;

    static bool IsFree(Kind kind);
    // Free; else paid when the user holds the row's amount; short when not; no price without a
    // row (logged).
    static Verdict Check(Kind kind, const char* popup);
    // The amount with separators and the currency icon from the "Common" atlas when the row
    // exists; the free button shown while free, the paid one otherwise.
    static void ApplyButtons(Kind kind, const engine::Ref<engine::Button>& free, const engine::Ref<engine::Button>& paid,
                             const engine::Ref<engine::Text>& price, const engine::Ref<engine::Image>& icon);
};
