// The planner's rules that need no files and no controls: numbers in texts, weights and their texts,
// what the controls rely on, the presets, and what each save writes.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/core/ControlRules.h"
#include "ballastra/core/Presets.h"
#include "ballastra/core/Weights.h"
#include "ballastra/profile/WholeNumber.h"
#include "tests/ballastra/WeightValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core::test {
namespace {

using profile::ParseDecimal;
using profile::ParseDecimalToNearest;

// The INI reader's tables cover the numbers themselves; these are what a spin edit's text adds.
TEST(Rules, ParseDecimalTakesNothingButTheNumber)
{
    // Both parsers refuse the same malformed texts. A space, a second sign, a hex prefix or quotes
    // spoil the whole text, so nothing is read from a valid beginning such as the 12 in "12 ".
    for (const std::string_view text : {"", "-", "+", "--1", "1.5", "12 ", " 12", "0x10", "$10", "'12'"}) {
        EXPECT_EQ(ParseDecimal(text), std::nullopt) << text;
        EXPECT_EQ(ParseDecimalToNearest(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseDecimal("-0"), 0);
    EXPECT_EQ(ParseDecimal("+86"), 86);

    // Beyond int32: nothing for the INI reader, the nearest end for a spin edit.
    const struct {
        std::string_view text;
        std::int32_t nearest;
    } beyond[] = {{"2147483648", INT32_MAX},
                  {"999999999999", INT32_MAX},
                  {"+99999999999999999999999999", INT32_MAX},
                  {"-2147483649", INT32_MIN},
                  {"-999999999999", INT32_MIN}};
    for (const auto& row : beyond) {
        EXPECT_EQ(ParseDecimal(row.text), std::nullopt) << row.text;
        EXPECT_EQ(ParseDecimalToNearest(row.text), row.nearest) << row.text;
    }
    // Running past the range must not end the scan: the digits alone would give INT32_MAX, but the
    // x behind them still has to be found.
    EXPECT_EQ(ParseDecimalToNearest("999999999999x"), std::nullopt) << "still wholly a number";
    EXPECT_EQ(ParseDecimalToNearest("2147483647"), INT32_MAX);
    EXPECT_EQ(ParseDecimalToNearest("-2147483648"), INT32_MIN);
}

// The aircraft file's weights, as aircraft files write them.
TEST(Rules, ParseWeight)
{
    for (const weights::WeightValue& row : weights::kWeightValues) {
        SCOPED_TRACE(std::string(row.name) + ": " + row.text);
        EXPECT_EQ(ParseWeight(row.text), row.pounds);
    }
}

TEST(Rules, WeightsAndTheirTexts)
{
    // These results fit a division by 2.205 with the fraction cut off: 11442 / 2.205 = 5189.1,
    // whereas the exact factor 0.45359237 would give 5190. 18264 / 2.205 is 8282.99, so rounding
    // to the nearest would give 8283.
    EXPECT_EQ(PoundsToKilograms(441), 200);
    EXPECT_EQ(PoundsToKilograms(11442), 5189);
    EXPECT_EQ(PoundsToKilograms(18264), 8282);
    EXPECT_EQ(PoundsToKilograms(170), 77);
    EXPECT_EQ(PoundsToKilograms(-441), -200);  // toward zero

    // The quantities fit fuel / 24 cut toward zero: 23 gives 0, 18250 / 24 = 760.4 gives 760, and
    // -25 gives -1, not -2.
    const struct {
        std::int32_t fuel;
        std::int32_t quantity;
    } tanks[] = {{23, 0}, {24, 1}, {18250, 760}, {18264, 761}, {-25, -1}, {INT32_MAX, 89478485}};
    for (const auto& row : tanks)
        EXPECT_EQ(TankQuantity(row.fuel), row.quantity) << row.fuel;

    EXPECT_EQ(LoadWeightText(PassengerPounds(43)), "7310 lbs = 3315 kg");
    EXPECT_EQ(LoadWeightText(18250), "18250 lbs = 8276 kg");
    EXPECT_EQ(LoadWeightText(0), "0 lbs = 0 kg");
    EXPECT_EQ(KilogramsText(43308), "lbs = 19640 kg");
    EXPECT_EQ(SeatsWeightText(67), "11390 lbs=5165 kg");
    // Seat counts far beyond any aircraft neither wrap nor pass a take-off check by wrapping.
    EXPECT_EQ(SeatsWeightText(INT32_MAX), "365072219990 lbs=165565632648 kg");
    // The sum is 25264514 * 170 + 2 * 2147483647. In 32 bits the seats' 4294967380 lbs would wrap
    // to 84 and the whole sum to 82, which would pass for a very light aircraft.
    EXPECT_EQ(FullyLoadedWeight(INT32_MAX, 25264514, INT32_MAX), 8589934674);
}

TEST(Rules, WhatTheControlsRelyOn)
{
    EXPECT_EQ(ClampedSpinValue(99, 0, 86), 86);
    EXPECT_EQ(ClampedSpinValue(-3, 0, 86), 0);
    EXPECT_EQ(ClampedSpinValue(43, 0, 86), 43);
    EXPECT_EQ(ClampedSpinValue(-3, 0, 0), -3) << "equal limits take any value";
    EXPECT_EQ(ClampedSpinValue(100000, 0, 0), 100000);

    // A spin edit reads a number beyond int32 as the nearest value it holds, and shows that value once it
    // loses the focus; any other text that is no number reads as the lower limit and stays.
    const struct {
        std::string_view text;
        std::int32_t min;
        std::int32_t max;
        // What SpinEditValue returns while the text stands, not yet clamped: "99" in 0..86 reads
        // as 99, so a reader must expect values outside the limits.
        std::int32_t value;
        // True where the number lies outside unequal limits or beyond int32. "007" and "+7" stay
        // as typed, since their value 7 needs no change.
        bool setAgain;
    } spinTexts[] = {
        {"43", 0, 86, 43, false},
        {"99", 0, 86, 99, true},
        {"-3", 0, 86, -3, true},
        {"99", 0, 0, 99, false},
        {"999999999999", 0, 0, INT32_MAX, true},
        {"-999999999999", 0, 0, INT32_MIN, true},
        {"999999999999", 0, 86, INT32_MAX, true},
        {"2147483647", 0, 0, INT32_MAX, false},
        {"", 10, 86, 10, false},
        {"-", 10, 86, 10, false},
        {"1.5", 0, 0, 0, false},
        {"+7", 0, 0, 7, false},
        {"007", 0, 0, 7, false},
    };
    for (const auto& row : spinTexts) {
        SCOPED_TRACE(std::string(row.text) + " in " + std::to_string(row.min) + ".." + std::to_string(row.max));
        EXPECT_EQ(SpinEditValue(row.text, row.min), row.value);
        EXPECT_EQ(SpinEditSetsAgainOnLeaving(row.text, row.min, row.max), row.setAgain);
    }

    // Stepping stops at the ends of int32, where a plain signed addition would overflow, which is
    // undefined.
    EXPECT_EQ(SteppedValue(INT32_MAX, +1), INT32_MAX);
    EXPECT_EQ(SteppedValue(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SteppedValue(0, -1), -1);

    // The percentage is cut, not rounded: 85 * 100 / 86 = 98.8 gives 98. A maximum of 0 gives 0
    // instead of a division by zero.
    EXPECT_EQ(GaugePercent(43, 86), 50);
    EXPECT_EQ(GaugePercent(85, 86), 98);
    EXPECT_EQ(GaugePercent(5, 0), 0);
    EXPECT_EQ(GaugePercent(INT32_MAX - 1, INT32_MAX), 99) << "no overflow near the top";

    EXPECT_EQ(TimerInterval(3000), 3000);
    EXPECT_EQ(TimerInterval(0), 0);
    EXPECT_EQ(TimerInterval(0xFFFFFFFF), INT32_MAX) << "-1 in the file is the longest time, capped";

    // The filter judges single characters, not the text they form: a lone '-' passes here, yet
    // reads as the lower limit above. The comma is the separator handed in.
    for (const char32_t c : {U'0', U'9', U'+', U'-', U',', U'\b', U'\x1b'})
        EXPECT_TRUE(SpinEditAccepts(c, U',')) << static_cast<unsigned>(c);
    // U+0663 is an Arabic-Indic digit, so a general Unicode digit test would let in what this rule
    // refuses.
    for (const char32_t c : {U'a', U'.', U' ', U'\r', U'\n', U'\u00e9', U'\u0663'})
        EXPECT_FALSE(SpinEditAccepts(c, U',')) << static_cast<unsigned>(c);

    EXPECT_NO_THROW(CheckGaugeMaximum(0));
    // The message is part of the rule, so the exception is caught and its text compared.
    // ADD_FAILURE is reached when nothing was thrown.
    try {
        CheckGaugeMaximum(-1);
        ADD_FAILURE() << "a negative gauge maximum must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Value must be between 1 and 2147483647");
    }
    try {
        CheckScrollBarMaximum(-1);
        ADD_FAILURE() << "a negative scroll bar maximum must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Scrollbar property out of range");
    }
}

TEST(Rules, Presets)
{
    Random random;
    // A fixed seed makes the draws the same in each run.
    random.Seed(12345);
    const struct {
        std::string_view text;
        std::int32_t limit;
        // Empty where the text names no preset to apply; the match is exact, including case and
        // the last letter. Half of an odd limit is cut, so 67 gives 33.
        std::optional<std::int32_t> value;
    } rows[] = {
        {"Full Load", 86, 86},       {"Half Load", 86, 43}, {"Half Load", 67, 33},     {"Half Load", 18250, 9125},
        {"Empty Load", 86, 0},       {"Full Load", 0, 0},   {"Random Load ...", 0, 0}, {"Random Load ...", 1, 0},
        {"manual load ...", 86, {}}, {"full load", 86, {}}, {"Full Loa", 86, {}},      {"", 86, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " / " + std::to_string(row.limit));
        EXPECT_EQ(PresetValue(row.text, row.limit, random), row.value);
    }

    // About 58 draws fall on each of the 86 counts, so a missing one points to the range rather
    // than to chance. The set is ordered, and 86 different values from 0 to 85 leave no gap.
    std::set<std::int32_t> drawn;
    for (int i = 0; i < 5000; ++i)
        drawn.insert(*PresetValue("Random Load ...", 86, random));
    EXPECT_EQ(drawn.size(), 86u) << "every count below the limit comes up";
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 85) << "the limit itself is never drawn";
}

// Turns a plan into one line per entry in plan order, so that a single comparison also covers the
// order of the writes.
std::string Describe(const WritePlan& plan)
{
    std::string text;
    for (const EntryWrite& entry : plan)
        text += std::string(entry.file) + " [" + entry.section + "] " + entry.key + "=" + entry.value + "\n";
    return text;
}

TEST(Rules, WhatEachSaveWrites)
{
    // 43 * 170 = 7310 is the station load, and each of the four tanks gets 18250 / 24 = 760. The
    // indexes below follow this order: 2 is the station load, 3 to 6 are the tanks.
    EXPECT_EQ(Describe(LoadWrites(43, 18250)),
              ".\\Ballastra.cfg [settings] passengers=43\n"
              ".\\Ballastra.cfg [settings] Fuel_Weight=18250\n"
              ".\\Aircraft.cfg [WEIGHT_AND_BALANCE] station_load.0="
              "7310,0.000000,0.000000,0.000000\n"
              ".\\Aircraft.cfg [FUEL] LEFTMAIN=0.000000,-16.666667,0.000000,760,0.000000\n"
              ".\\Aircraft.cfg [FUEL] LEFTAUX=0.000000,-29.166667,0.000000,760,0.000000\n"
              ".\\Aircraft.cfg [FUEL] RIGHTMAIN=0.000000,16.666667,0.000000,760,0.000000\n"
              ".\\Aircraft.cfg [FUEL] RIGHTAUX=0.000000,29.166667,0.000000,760,0.000000\n");
    EXPECT_EQ(LoadWrites(0, 23)[2].value, "0,0.000000,0.000000,0.000000");
    EXPECT_EQ(LoadWrites(0, 23)[3].value, "0.000000,-16.666667,0.000000,0,0.000000");
    // The load is -1 * 170 and the tank quantity -25 / 24 cut to -1, so any limit has to be
    // applied before this call.
    EXPECT_EQ(LoadWrites(-1, -25)[2].value, "-170,0.000000,0.000000,0.000000") << "written unchecked";
    EXPECT_EQ(LoadWrites(-1, -25)[6].value, "0.000000,29.166667,0.000000,-1,0.000000");

    // The four values are written as given, in the order of the braces; the third goes to the own
    // file, between entries for the aircraft file.
    EXPECT_EQ(Describe(LimitWrites({43308, 73000, 67, 18250})),
              ".\\Aircraft.cfg [WEIGHT_AND_BALANCE] empty_weight=43308\n"
              ".\\Aircraft.cfg [WEIGHT_AND_BALANCE] max_gross_weight=73000\n"
              ".\\Ballastra.cfg [settings] max_passengers=67\n"
              ".\\Aircraft.cfg [WEIGHT_AND_BALANCE] Fuel_Capacity=18250\n");
}

}  // namespace
}  // namespace core::test
