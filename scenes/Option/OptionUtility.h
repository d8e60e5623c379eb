#pragma once
// OptionUtility: what both settings panels share: the game resolution switch and the user key
// they show and copy.
#include "net/VPUser.h"

#include <string>

class OptionUtility {
public:
    OptionUtility() = delete;

    static constexpr int kGameHeight = 720;

    // On: the screen's width scaled to 720 lines (integer division) by 720; off: the device size
    // recorded at start-up; full screen either way. Then GameResolution is written and every
    // canvas updated.
    static void SetGameResolution(bool isOn);
    // The platform user id, the account's public key. Empty (with an error line) when the record
    // carries a secret there instead: the device id or one of its tokens.
    static std::string PublicUserKey(const VPUser& user);
};
