#pragma once
// PlayerName: a player's name as a text id of the player text table and a name form.
#include "tables/StringPlayerType.h"

#include <cstddef>
#include <string>

class PlayerName {
public:
    PlayerName() = default;
    PlayerName(int stringTID, StringPlayerType nameType) : stringTID(stringTID), nameType(nameType) {}

    // The name in the name language setting; the text id in decimal when there is no text.
    std::string GetString() const { return GetString(nameType); }
    std::string GetString(StringPlayerType form) const;
    // The hash of the lower-cased name text.
    std::size_t GetHashCode() const;

    int stringTID = 0;
    StringPlayerType nameType = StringPlayerType::FullName;
};
