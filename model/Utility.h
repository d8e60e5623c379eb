#pragma once
// Manage::Utility: the static helper library of the meta-game and the match screens. One class,
// declared here section by section; each section's bodies live in their own source file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ItemData;

namespace Manage {

// A predicate over one item of a list.
template <class T>
using Filtering = std::function<bool(const T&)>;

class Utility {
public:
    Utility() = delete;

    // ---- texts, numbers, times and names (Utility.cpp) ----
    // The text of the id in the interface language; the id in decimal when it has none.
    static std::string GetString(int id);
    static std::string GetString(int id, int language);
    // The name of language 0 to 4 (string 1100063 plus the value), string 0 otherwise.
    static std::string GetLanguageName(int language);
    // A random loading tip.
    static std::string GetRandomStringTip();
    // ---- end of texts ----

    // ---- clubs, leagues, team art and tiers (UtilityTeam.cpp) ----
    // ---- end of clubs ----

    // ---- items (Utility.cpp) ----
    // The item table's row; none for an id below 1.
    static const ItemData* GetItemData(int itemTID);
    // ---- end of items ----

    // ---- card comparers, sorts and filters (UtilityCompare.cpp) ----
    // The items of the list that pass, in order; none when there is no list or nothing passes.
    template <class T>
    static std::optional<std::vector<T>> Filter(const std::vector<T>* lst, const Filtering<T>& filter) {
        if (lst == nullptr) return std::nullopt;
        std::vector<T> passed;
        for (const T& item : *lst)
            if (filter(item)) passed.push_back(item);
        if (passed.empty()) return std::nullopt;
        return passed;
    }
    // ---- end of comparers ----

    // ---- growth checks, trade rewards, swap rules and team power (UtilityGrowth.cpp) ----
    // ---- end of growth ----

    // ---- automatic lineup (UtilityGrowth.cpp) ----
    // ---- end of automatic lineup ----
};

} // namespace Manage
