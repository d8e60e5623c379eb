/*
 * Turns one list of (name, value) pairs into an enum class and a function returning its sorted
 * EnumTable. The macros expand the list twice, once to enumerators and once to table entries, so
 * the names in code and in text can't drift apart. The templates reach that function by passing a
 * value of the enum, then convert between the enum, its underlying type and the int64_t that the
 * tables store. The table is a static local, built at the first lookup and shared by later ones. A
 * chain of numbered macros at the end walks the list item by item.
 */
#pragma once
// Enums with member names: ENGINE_ENUM declares an `enum class` plus a name table that EnumName,
// EnumParse, EnumFromName, EnumValues, EnumCount and Format find through argument-dependent lookup.
//
//   namespace Match { ENGINE_ENUM(GameLevel, (VeryEasy, 0), (Easy, 1), (Normal, 2)) }
//   ENGINE_ENUM_T(Flag, uint8_t, (Off, 0), (On, 1))
//   struct Card { ENGINE_ENUM_IN_CLASS(Kind, int, (Batter, 0), (Pitcher, 1)) };
//
// At most 256 members; a value may be any constant expression, also one naming earlier members.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One member as plain data, so that a single EnumTable class serves enums of different underlying
// types. Copying an entry copies the pointer, not the characters.
struct EnumEntry {
    // Must outlive the table and the pointers NameOf hands out. The macros meet this with string
    // literals, which last for the whole run.
    const char* name;
    // An unsigned 64-bit value above the int64_t maximum is stored as its negative counterpart,
    // for instance 18446744073709551615 as -1, and turns back into itself when cast to the
    // underlying type.
    int64_t value;
};

// The members of one enum, by value (declaration order among equal values) and by name.
class EnumTable {
public:
    // Copies the entries, so the array may go away afterwards, but the strings they point to may
    // not. Both sorts happen here; the macros keep one static table for each enum, so lookups
    // don't pay for them again.
    EnumTable(const EnumEntry* entries, size_t count);

    // The first declared member with the value, nullptr when none has it.
    const char* NameOf(int64_t value) const;
    // The match is exact and case-sensitive, with no trimming: "Easy" finds a member named Easy,
    // while "easy", " Easy" and an empty string give nullopt.
    std::optional<int64_t> ValueOf(std::string_view name) const;
    // A member name or a decimal number in [min, max]; surrounding white space ignored.
    std::optional<int64_t> Parse(std::string_view text, int64_t min, int64_t max) const;
    // The span looks straight into byValue_, so it is valid only as long as the table. Members
    // sharing a value all appear in it, side by side.
    std::span<const EnumEntry> ByValue() const { return byValue_; }
    size_t Count() const { return byValue_.size(); }

private:
    std::vector<EnumEntry> byValue_;
    // Has to stay declared after byValue_, because the constructor initialises it by copying that
    // vector, and members are initialised in declaration order. The other way round it would copy
    // from a vector not yet constructed.
    std::vector<EnumEntry> byName_;
};

// Accepts an enum only when a function named EngineEnumTableOf takes it and returns exactly a
// const EnumTable reference. The call depends on E, so argument-dependent lookup can find a
// function declared after this header. An enum class without such a function is refused by the
// constraint, not by an error deep inside a template. The is_enum_v test comes first, and the call
// isn't checked for types that fail it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EngineEnumTableOf(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    // E{} is the enum's zero value and serves only to select the overload, which ignores its
    // argument. It is well formed even when no member equals 0.
    return EngineEnumTableOf(E{});
}

// The member name, or the decimal number when no member has the value.
template <NamedEnum E>
std::string EnumName(E e) {
    // Kept in the underlying type so the fallback prints the real number. A uint64_t enum holding
    // 18446744073709551615 would print as -1 if the int64_t used for the lookup were printed
    // instead.
    auto value = static_cast<std::underlying_type_t<E>>(e);
    // The lookup needs the same int64_t conversion the macro applied to the entries, so large
    // unsigned values match too. When members share a value, the text is the name of the first one
    // declared; EnumParse of that text still gives an equal enum value.
    if (const char* name = EnumTableOf<E>().NameOf(static_cast<int64_t>(value))) return name;
    // Small underlying types promote to int here, so a uint8_t enum holding 7 gives "7" and not a
    // character. EnumParse can read that back, because it accepts numbers that belong to no
    // member.
    return std::to_string(value);
}

// An exact member name or a number that fits the underlying type.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    using U = std::underlying_type_t<E>;
    // This is 0 for an unsigned type, so "-1" is refused there instead of wrapping to a large
    // value.
    constexpr int64_t min = static_cast<int64_t>(std::numeric_limits<U>::min());
    // The whole || expression is the condition, since ?: binds weaker. It is false only for
    // unsigned 64-bit types, whose maximum would become -1 as int64_t and leave an empty range of
    // 0 to -1; they accept numbers up to 9223372036854775807 instead. For uint8_t the maximum is
    // 255, so "255" passes and "256" is refused.
    constexpr int64_t max = sizeof(U) < 8 || std::is_signed_v<U> ? static_cast<int64_t>(std::numeric_limits<U>::max())
                                                                  : std::numeric_limits<int64_t>::max();
    // The limits apply to numbers only; a member name is accepted whatever its stored value. This
    // matters for uint64_t members above the int64_t maximum, whose stored value is negative and
    // so below min.
    auto value = EnumTableOf<E>().Parse(text, min, max);
    if (!value) return std::nullopt;
    // The result may match no member: with Flag from the example above, "7" yields a Flag holding
    // 7. Code that switches over it has to cope with that, or use EnumFromName. The cast to U cuts
    // nothing off, since the number is in its range or came from a member.
    return static_cast<E>(static_cast<U>(*value));
}

// Only a member's exact name, never a number: how resource files and settings name members,
// so no value outside the enum comes in ("-7" is no wrap mode).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    // ValueOf doesn't trim, so white space around the name makes the lookup fail here, unlike in
    // EnumParse. Numeric text fails too, because a member name can't start with a digit or a sign.
    auto value = EnumTableOf<E>().ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(*value));
}

// Every member in ascending value.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    // Filled by calling the lambda at once, on first use. The initialisation of a static local
    // runs one time even when several threads arrive together, and each enum type has its own list
    // because each instantiation has its own static.
    static const std::vector<E> values = [] {
        std::vector<E> list;
        // Stored values become E through the underlying type, undoing the conversion to int64_t.
        // Members that share a value each add an element, so (A, 1), (B, 1) yields two equal
        // elements and a loop over the list visits that value twice.
        for (const EnumEntry& entry : EnumTableOf<E>().ByValue())
            list.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(entry.value)));
        return list;
    }();
    return values;
}

// The number of declared members, which need not be one more than the highest value: (A, 0), (B,
// 5), (C, 5) gives 3, though an array indexed by value would need 6 places.
template <NamedEnum E>
size_t EnumCount() {
    return EnumTableOf<E>().Count();
}

} // namespace engine

// Shorthand with int as the underlying type. Like ENGINE_ENUM_T it can't be used inside a function
// body, because it defines the table function and C++ has no nested function definitions.
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_T(Name, int, __VA_ARGS__)
// Writes the enum first and then its table function, which names the finished members. The
// function is inline so that several source files can include the enum's header and share one
// table. Each member needs its parentheses and an explicit value, because the expansion puts an
// equals sign after the name: (Off) alone leaves nothing behind that sign and doesn't compile.
#define ENGINE_ENUM_T(Name, Type, ...)                                                                \
    enum class Name : Type { ENGINE_PP_FE_256(ENGINE_ENUM_MEMBER_, Name, __VA_ARGS__) };               \
    ENGINE_ENUM_TABLE_(inline, Name, __VA_ARGS__)
// Inside a class body: the table is a hidden friend, found by lookup through the enum's class.
#define ENGINE_ENUM_IN_CLASS(Name, Type, ...)                                                         \
    enum class Name : Type { ENGINE_PP_FE_256(ENGINE_ENUM_MEMBER_, Name, __VA_ARGS__) };               \
    ENGINE_ENUM_TABLE_(friend, Name, __VA_ARGS__)

// Defines one overload of EngineEnumTableOf for the enum; the unnamed parameter only tells
// overloads apart, so many enums can live in one namespace. Engine types are written with a
// leading ::engine:: because the text lands in the caller's namespace. The entries are constexpr,
// so their values are fixed at compile time, while the table, which allocates and sorts, is built
// on the first call and kept. The count comes from the size of the array, so it follows the list.
#define ENGINE_ENUM_TABLE_(prefix, Name, ...)                                                         \
    prefix const ::engine::EnumTable& EngineEnumTableOf(Name) {                                       \
        static constexpr ::engine::EnumEntry entries[] = {                                             \
            ENGINE_PP_FE_256(ENGINE_ENUM_ENTRY_, Name, __VA_ARGS__)};                                  \
        static const ::engine::EnumTable table(entries, sizeof(entries) / sizeof(entries[0]));         \
        return table;                                                                                  \
    }

// Takes the argument list as one parenthesised group, which is macro-expanded before it is set
// behind the macro name. Commas that appear during that expansion therefore count as separators
// when the macro is called. Calling ENGINE_ENUM_ENTRY2_ directly would split the arguments too
// early and stringise the text ENGINE_PP_UNPAREN_ (Easy, 1) as the name.
#define ENGINE_PP_CALL_(macro, args) macro args
#define ENGINE_PP_UNPAREN_(...) __VA_ARGS__
// The item's own parentheses serve as the argument list of the next macro: (Easy, 1) gives
// ENGINE_ENUM_MEMBER2_ (Easy, 1), and then Easy = 1 with a comma. C++ allows the comma after the
// last enumerator, so the last item needs no special case. Name is unused and accepted only
// because the chain passes the same arguments to both item macros.
#define ENGINE_ENUM_MEMBER_(Name, member) ENGINE_ENUM_MEMBER2_ member,
// Taking the rest as __VA_ARGS__ keeps a value whole when it has commas of its own, as in (Size,
// Pick<1, 2>::value). The value is written inside the enum's braces, where earlier members are in
// scope as numbers: (A, 1), (B, 2), (Both, A | B) makes Both 3.
#define ENGINE_ENUM_MEMBER2_(member, ...) member = __VA_ARGS__
// For (Easy, 1) in GameLevel the group expands to (GameLevel, Easy, 1), so ENGINE_ENUM_ENTRY2_
// receives Easy as a separate argument.
#define ENGINE_ENUM_ENTRY_(Name, member) ENGINE_PP_CALL_(ENGINE_ENUM_ENTRY2_, (Name, ENGINE_PP_UNPAREN_ member))
// The stringised identifier is the text that lookups compare, so renaming a member also changes
// the text that files and settings must use. The value is read back from the enumerator instead of
// repeating the expression, which may name earlier members unqualified and wouldn't compile
// outside the enum's braces. The expression is still passed in and swallowed by the dots.
#define ENGINE_ENUM_ENTRY2_(Name, member, ...) ::engine::EnumEntry{#member, static_cast<int64_t>(Name::member)},

// ENGINE_PP_FE_n(m, d, x...) expands m(d, x) for each of at most n items.
#define ENGINE_PP_FE_1(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_ENUM_supports_at_most_256_members)
// Handles one item and hands the rest to the macro numbered one lower. The separate names are
// needed because the preprocessor doesn't expand a macro again inside its own replacement, so one
// macro can't loop by calling itself. __VA_OPT__ produces its content only when items are left,
// which ends the chain. The argument m is a bare macro name and stays unexpanded until it stands
// before (d, x).
#define ENGINE_PP_FE_2(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_1(m, d, __VA_ARGS__))
// With items a, b and c this writes m(d, a) and calls ENGINE_PP_FE_2, which writes m(d, b) and
// calls ENGINE_PP_FE_1, which writes m(d, c) and stops. A fourth item would reach ENGINE_PP_FE_1
// as a remainder; it then writes an undeclared identifier whose name states the limit, so
// compilation fails instead of dropping the item.
#define ENGINE_PP_FE_3(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_2(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_4(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_3(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_5(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_4(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_6(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_5(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_7(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_6(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_8(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_7(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_9(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_8(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_10(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_9(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_11(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_10(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_12(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_11(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_13(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_12(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_14(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_13(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_15(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_14(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_16(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_15(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_17(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_16(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_18(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_17(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_19(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_18(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_20(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_19(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_21(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_20(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_22(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_21(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_23(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_22(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_24(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_23(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_25(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_24(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_26(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_25(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_27(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_26(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_28(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_27(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_29(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_28(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_30(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_29(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_31(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_30(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_32(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_31(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_33(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_32(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_34(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_33(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_35(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_34(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_36(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_35(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_37(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_36(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_38(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_37(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_39(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_38(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_40(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_39(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_41(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_40(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_42(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_41(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_43(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_42(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_44(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_43(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_45(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_44(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_46(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_45(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_47(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_46(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_48(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_47(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_49(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_48(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_50(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_49(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_51(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_50(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_52(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_51(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_53(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_52(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_54(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_53(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_55(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_54(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_56(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_55(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_57(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_56(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_58(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_57(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_59(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_58(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_60(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_59(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_61(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_60(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_62(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_61(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_63(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_62(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_64(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_63(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_65(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_64(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_66(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_65(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_67(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_66(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_68(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_67(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_69(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_68(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_70(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_69(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_71(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_70(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_72(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_71(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_73(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_72(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_74(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_73(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_75(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_74(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_76(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_75(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_77(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_76(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_78(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_77(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_79(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_78(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_80(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_79(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_81(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_80(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_82(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_81(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_83(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_82(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_84(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_83(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_85(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_84(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_86(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_85(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_87(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_86(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_88(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_87(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_89(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_88(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_90(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_89(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_91(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_90(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_92(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_91(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_93(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_92(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_94(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_93(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_95(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_94(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_96(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_95(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_97(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_96(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_98(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_97(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_99(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_98(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_100(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_99(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_101(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_100(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_102(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_101(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_103(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_102(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_104(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_103(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_105(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_104(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_106(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_105(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_107(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_106(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_108(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_107(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_109(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_108(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_110(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_109(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_111(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_110(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_112(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_111(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_113(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_112(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_114(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_113(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_115(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_114(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_116(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_115(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_117(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_116(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_118(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_117(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_119(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_118(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_120(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_119(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_121(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_120(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_122(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_121(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_123(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_122(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_124(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_123(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_125(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_124(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_126(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_125(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_127(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_126(m, d, __VA_ARGS__))
// Reached from ENGINE_PP_FE_256 only by enums with at least 129 members, since each item moves the
// chain down by one. Each step passes the remaining items on, so preprocessing work grows with the
// square of the member count: 100 members mean 99 + 98 + ... + 1 = 4950 items passed on in one
// walk.
#define ENGINE_PP_FE_128(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_127(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_129(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_128(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_130(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_129(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_131(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_130(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_132(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_131(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_133(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_132(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_134(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_133(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_135(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_134(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_136(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_135(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_137(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_136(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_138(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_137(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_139(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_138(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_140(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_139(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_141(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_140(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_142(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_141(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_143(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_142(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_144(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_143(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_145(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_144(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_146(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_145(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_147(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_146(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_148(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_147(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_149(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_148(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_150(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_149(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_151(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_150(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_152(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_151(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_153(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_152(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_154(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_153(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_155(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_154(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_156(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_155(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_157(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_156(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_158(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_157(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_159(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_158(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_160(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_159(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_161(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_160(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_162(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_161(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_163(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_162(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_164(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_163(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_165(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_164(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_166(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_165(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_167(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_166(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_168(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_167(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_169(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_168(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_170(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_169(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_171(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_170(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_172(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_171(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_173(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_172(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_174(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_173(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_175(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_174(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_176(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_175(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_177(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_176(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_178(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_177(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_179(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_178(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_180(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_179(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_181(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_180(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_182(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_181(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_183(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_182(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_184(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_183(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_185(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_184(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_186(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_185(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_187(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_186(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_188(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_187(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_189(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_188(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_190(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_189(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_191(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_190(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_192(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_191(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_193(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_192(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_194(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_193(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_195(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_194(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_196(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_195(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_197(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_196(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_198(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_197(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_199(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_198(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_200(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_199(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_201(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_200(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_202(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_201(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_203(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_202(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_204(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_203(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_205(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_204(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_206(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_205(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_207(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_206(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_208(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_207(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_209(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_208(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_210(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_209(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_211(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_210(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_212(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_211(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_213(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_212(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_214(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_213(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_215(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_214(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_216(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_215(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_217(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_216(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_218(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_217(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_219(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_218(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_220(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_219(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_221(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_220(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_222(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_221(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_223(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_222(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_224(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_223(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_225(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_224(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_226(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_225(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_227(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_226(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_228(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_227(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_229(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_228(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_230(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_229(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_231(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_230(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_232(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_231(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_233(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_232(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_234(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_233(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_235(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_234(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_236(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_235(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_237(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_236(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_238(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_237(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_239(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_238(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_240(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_239(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_241(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_240(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_242(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_241(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_243(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_242(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_244(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_243(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_245(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_244(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_246(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_245(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_247(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_246(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_248(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_247(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_249(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_248(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_250(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_249(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_251(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_250(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_252(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_251(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_253(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_252(m, d, __VA_ARGS__))
#define ENGINE_PP_FE_254(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_253(m, d, __VA_ARGS__))
// Receives the second item. The two-member Flag ends here, since nothing is left after On.
#define ENGINE_PP_FE_255(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_254(m, d, __VA_ARGS__))
// Entry point of the chain, used once for the enumerators and once for the table entries. A higher
// limit needs further macros after this one, each calling its direct predecessor, and the enum and
// table macros have to start at the new highest number. The limit in the overflow identifier has
// to change along with them. A comma after the last item is harmless, because an empty remainder
// makes __VA_OPT__ vanish.
#define ENGINE_PP_FE_256(m, d, x, ...) m(d, x) __VA_OPT__(ENGINE_PP_FE_255(m, d, __VA_ARGS__))
