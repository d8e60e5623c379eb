#pragma once
// Manage::Utility: the helper library of the meta-game and the match screens. For now only the
// text and item look-ups the application frame and the tables use.
#include <string>

class ItemData;

namespace Manage {

class Utility {
public:
    Utility() = delete;

    // The text of the id in the interface language; the id in decimal when it has none.
    static std::string GetString(int id);
    static std::string GetString(int id, int language);
    // The name of language 0 to 4 (string 1100063 plus the value), string 0 otherwise.
    static std::string GetLanguageName(int language);
    // A random loading tip.
    static std::string GetRandomStringTip();
    // The item table's row; none for an id below 1.
    static const ItemData* GetItemData(int itemTID);
};

} // namespace Manage
