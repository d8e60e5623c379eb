/*
 * Checks the macros that declare enums with names, and the functions that turn values into names,
 * names or numbers into values, and list the members. The enums are chosen to be awkward: out of
 * order, with shared, negative and computed values, with a small underlying type, inside a class
 * or another namespace, and with 220 members. One function accepts numbers as well as names and
 * the other only exact names, so both get similar bad input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"

namespace Match {
// Declared in a namespace of its own, so the engine's functions must find the names from outside
// it.
ENGINE_ENUM(GameLevel, (VeryEasy, 0), (Easy, 1), (Normal, 2), (Hard, 3), (VeryHard, 4), (Max, 5))
}

namespace {

using engine::EnumCount;
using engine::EnumFromName;
using engine::EnumName;
using engine::EnumParse;
using engine::EnumValues;

// Declared out of value order, with a shared value, a negative one and one computed from others.
ENGINE_ENUM(Odd, (Late, 30), (Early, -4), (Twin, 7), (Alias, 7), (Derived, Late + 2))
ENGINE_ENUM_T(Small, uint8_t, (Low, 0), (High, 255))

struct Card {
    // Inside a class a separate macro is used, which also takes the underlying type.
    ENGINE_ENUM_IN_CLASS(Kind, int, (Batter, 0), (Pitcher, 1))
};

// Declared without a macro, as the counterexample for the check that an enum has names.
enum class Plain { A, B };

// Member M<i> has value (i * 37) % 220 - 50: every value from -50 to 169 once, declared shuffled.
ENGINE_ENUM(Large,
              (M000, -50), (M001, -13), (M002, 24), (M003, 61), (M004, 98), (M005, 135),
              (M006, -48), (M007, -11), (M008, 26), (M009, 63), (M010, 100), (M011, 137),
              (M012, -46), (M013, -9), (M014, 28), (M015, 65), (M016, 102), (M017, 139),
              (M018, -44), (M019, -7), (M020, 30), (M021, 67), (M022, 104), (M023, 141),
              (M024, -42), (M025, -5), (M026, 32), (M027, 69), (M028, 106), (M029, 143),
              (M030, -40), (M031, -3), (M032, 34), (M033, 71), (M034, 108), (M035, 145),
              (M036, -38), (M037, -1), (M038, 36), (M039, 73), (M040, 110), (M041, 147),
              (M042, -36), (M043, 1), (M044, 38), (M045, 75), (M046, 112), (M047, 149),
              (M048, -34), (M049, 3), (M050, 40), (M051, 77), (M052, 114), (M053, 151),
              (M054, -32), (M055, 5), (M056, 42), (M057, 79), (M058, 116), (M059, 153),
              (M060, -30), (M061, 7), (M062, 44), (M063, 81), (M064, 118), (M065, 155),
              (M066, -28), (M067, 9), (M068, 46), (M069, 83), (M070, 120), (M071, 157),
              (M072, -26), (M073, 11), (M074, 48), (M075, 85), (M076, 122), (M077, 159),
              (M078, -24), (M079, 13), (M080, 50), (M081, 87), (M082, 124), (M083, 161),
              (M084, -22), (M085, 15), (M086, 52), (M087, 89), (M088, 126), (M089, 163),
              (M090, -20), (M091, 17), (M092, 54), (M093, 91), (M094, 128), (M095, 165),
              (M096, -18), (M097, 19), (M098, 56), (M099, 93), (M100, 130), (M101, 167),
              (M102, -16), (M103, 21), (M104, 58), (M105, 95), (M106, 132), (M107, 169),
              (M108, -14), (M109, 23), (M110, 60), (M111, 97), (M112, 134), (M113, -49),
              (M114, -12), (M115, 25), (M116, 62), (M117, 99), (M118, 136), (M119, -47),
              (M120, -10), (M121, 27), (M122, 64), (M123, 101), (M124, 138), (M125, -45),
              (M126, -8), (M127, 29), (M128, 66), (M129, 103), (M130, 140), (M131, -43),
              (M132, -6), (M133, 31), (M134, 68), (M135, 105), (M136, 142), (M137, -41),
              (M138, -4), (M139, 33), (M140, 70), (M141, 107), (M142, 144), (M143, -39),
              (M144, -2), (M145, 35), (M146, 72), (M147, 109), (M148, 146), (M149, -37),
              (M150, 0), (M151, 37), (M152, 74), (M153, 111), (M154, 148), (M155, -35),
              (M156, 2), (M157, 39), (M158, 76), (M159, 113), (M160, 150), (M161, -33),
              (M162, 4), (M163, 41), (M164, 78), (M165, 115), (M166, 152), (M167, -31),
              (M168, 6), (M169, 43), (M170, 80), (M171, 117), (M172, 154), (M173, -29),
              (M174, 8), (M175, 45), (M176, 82), (M177, 119), (M178, 156), (M179, -27),
              (M180, 10), (M181, 47), (M182, 84), (M183, 121), (M184, 158), (M185, -25),
              (M186, 12), (M187, 49), (M188, 86), (M189, 123), (M190, 160), (M191, -23),
              (M192, 14), (M193, 51), (M194, 88), (M195, 125), (M196, 162), (M197, -21),
              (M198, 16), (M199, 53), (M200, 90), (M201, 127), (M202, 164), (M203, -19),
              (M204, 18), (M205, 55), (M206, 92), (M207, 129), (M208, 166), (M209, -17),
              (M210, 20), (M211, 57), (M212, 94), (M213, 131), (M214, 168), (M215, -15),
              (M216, 22), (M217, 59), (M218, 96), (M219, 133))

std::string LargeName(int i) {
    // Eight characters hold "M219" and its terminating zero with room to spare. The three-digit
    // padding must match the member names above, so 7 becomes "M007".
    char name[8];
    std::snprintf(name, sizeof name, "M%03d", i);
    return name;
}

TEST(EnumTest, NamesOfMembersInNamespacesAndClasses) {
    EXPECT_EQ(EnumName(Match::GameLevel::VeryEasy), "VeryEasy");
    EXPECT_EQ(EnumName(Match::GameLevel::Max), "Max");
    EXPECT_EQ(EnumName(Card::Kind::Pitcher), "Pitcher");
    EXPECT_EQ(EnumName(Small::High), "High");
    // The macro accepts expressions over earlier members: Late is 30, so Late + 2 is 32.
    EXPECT_EQ(static_cast<int>(Odd::Derived), 32);
    EXPECT_EQ(EnumName(Odd::Derived), "Derived");
    EXPECT_EQ(engine::Format("{0}/{1}", Match::GameLevel::Hard, Card::Kind::Batter), "Hard/Batter");
}

TEST(EnumTest, SharedValueNamesTheFirstDeclaredAndUnknownValuesShowTheirNumber) {
    // Alias and Twin are both 7, and a value cannot tell which name it was written with; the first
    // declared wins.
    EXPECT_EQ(EnumName(Odd::Alias), "Twin");
    EXPECT_EQ(EnumName(static_cast<Odd>(-7)), "-7");
    // The underlying type is a byte, and many stream or format functions would print it as a
    // character. It must come out as the digit 9.
    EXPECT_EQ(EnumName(static_cast<Small>(9)), "9");
    EXPECT_EQ(engine::Format("{0}", static_cast<Match::GameLevel>(42)), "42");
}

TEST(EnumTest, ParseTakesExactNamesOrNumbersThatFit) {
    EXPECT_EQ(EnumParse<Match::GameLevel>("Normal"), Match::GameLevel::Normal);
    // Spaces around the text are ignored, but those inside it are not: "Nor mal" is refused below.
    EXPECT_EQ(EnumParse<Match::GameLevel>(" Hard "), Match::GameLevel::Hard);
    EXPECT_EQ(EnumParse<Match::GameLevel>("3"), Match::GameLevel::Hard);
    // A number needs no member of that value; it only has to fit the underlying type.
    EXPECT_EQ(EnumParse<Match::GameLevel>("77"), static_cast<Match::GameLevel>(77));
    EXPECT_EQ(EnumParse<Odd>("Alias"), Odd::Twin);
    EXPECT_EQ(EnumParse<Odd>("-4"), Odd::Early);
    EXPECT_EQ(EnumParse<Card::Kind>("Batter"), Card::Kind::Batter);
    EXPECT_EQ(EnumParse<Small>("255"), Small::High);
    // Wrong case, empty text, trailing letters and lists of names are all refused.
    for (const char* bad : {"normal", "", "Nor mal", "2x", "VeryEasy,Easy"})
        EXPECT_FALSE(EnumParse<Match::GameLevel>(bad).has_value()) << bad;
    // The byte enum ends at 255, so 256 and -1 must fail instead of wrapping round to 0 and 255.
    // The last number is one more than a signed 32-bit integer can hold.
    EXPECT_FALSE(EnumParse<Small>("256").has_value());
    EXPECT_FALSE(EnumParse<Small>("-1").has_value());
    EXPECT_FALSE(EnumParse<Match::GameLevel>("2147483648").has_value());
}

TEST(EnumTest, FromNameTakesExactMemberNamesOnly) {
    EXPECT_EQ(EnumFromName<Match::GameLevel>("Hard"), Match::GameLevel::Hard);
    EXPECT_EQ(EnumFromName<Odd>("Alias"), Odd::Twin);
    EXPECT_EQ(EnumFromName<Small>("High"), Small::High);
    // Several of these would be accepted by the parser above, such as "3" for Hard and " Hard"
    // with its space. Here neither numbers nor spaces are allowed.
    for (const char* bad : {"3", "77", "-7", " 3", "-1", " Hard", "hard", "", "Hard,Easy"})
        EXPECT_FALSE(EnumFromName<Match::GameLevel>(bad).has_value()) << bad;
    EXPECT_FALSE(EnumFromName<Odd>("-4").has_value());
}

TEST(EnumTest, ValuesAscendAndCountHoldsEveryMember) {
    // The order is by value, not by declaration: -4, 7, 7, 30, 32. The shared value appears twice,
    // so list and count both cover 5 members although there are only 4 different values.
    const std::vector<Odd> expected = {Odd::Early, Odd::Twin, Odd::Alias, Odd::Late, Odd::Derived};
    EXPECT_EQ(EnumValues<Odd>(), expected);
    EXPECT_EQ(EnumCount<Odd>(), 5u);
    EXPECT_EQ(EnumCount<Match::GameLevel>(), 6u);
    EXPECT_TRUE(engine::NamedEnum<Card::Kind>);
    EXPECT_FALSE(engine::NamedEnum<Plain>);
}

TEST(EnumTest, TwoHundredTwentyMembers) {
    ASSERT_EQ(EnumCount<Large>(), 220u);
    const std::vector<Large>& values = EnumValues<Large>();
    ASSERT_EQ(values.size(), 220u);
    // Every value from -50 to 169 occurs once, so after sorting, the entry at index k must be k -
    // 50.
    for (size_t k = 0; k < values.size(); ++k) EXPECT_EQ(static_cast<int>(values[k]), static_cast<int>(k) - 50);
    for (int i = 0; i < 220; ++i) {
        // 37 and 220 have no common factor, so i * 37 reaches each remainder once and no two
        // members share a value. For i = 6, 222 % 220 is 2, and 2 - 50 gives -48, the value
        // declared for M006.
        const auto member = static_cast<Large>((i * 37) % 220 - 50);
        EXPECT_EQ(EnumName(member), LargeName(i));
        EXPECT_EQ(EnumParse<Large>(LargeName(i)), member);
    }
    EXPECT_EQ(engine::Format("{0}", Large::M219), "M219");
}

} // namespace
