/*
 * Finds enum members by value or by name through binary searches in two copies of one entry list.
 * The constructor sorts both copies, and the lookups rely on those orders. Parse asks ValueOf
 * first and then falls back to a number.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Parse.h"
#include "engine/core/Text.h"

namespace engine {

EnumTable::EnumTable(const EnumEntry* entries, size_t count) : byValue_(entries, entries + count), byName_(byValue_) {
    // Stable, so among members sharing a value the first declared comes first.
    std::stable_sort(byValue_.begin(), byValue_.end(),
                     [](const EnumEntry& a, const EnumEntry& b) { return a.value < b.value; });
    std::sort(byName_.begin(), byName_.end(),
              [](const EnumEntry& a, const EnumEntry& b) { return std::strcmp(a.name, b.name) < 0; });
}

const char* EnumTable::NameOf(int64_t value) const {
    // With (A, 1), (B, 1), (C, 0) the order is C, A, B, so 1 finds A.
    auto it = std::lower_bound(byValue_.begin(), byValue_.end(), value,
                               [](const EnumEntry& entry, int64_t v) { return entry.value < v; });
    return it != byValue_.end() && it->value == value ? it->name : nullptr;
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    // strcmp and string_view both compare characters as unsigned, so this search agrees with the
    // sorted order.
    auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                               [](const EnumEntry& entry, std::string_view n) { return std::string_view(entry.name) < n; });
    if (it != byName_.end() && it->name == name) return it->value;
    return std::nullopt;
}

std::optional<int64_t> EnumTable::Parse(std::string_view text, int64_t min, int64_t max) const {
    std::string trimmed = Trim(text);
    if (auto value = ValueOf(trimmed)) return value;
    int64_t number = 0;
    // The number need not belong to a member.
    if (!TryParseInt64(trimmed, number) || number < min || number > max) return std::nullopt;
    return number;
}

} // namespace engine
