#pragma once

// The values aircraft files give their weights (empty_weight, max_gross_weight, Fuel_Capacity), and the
// whole pounds each reads as. Plain C++: the core's tests and the window tests of both programs share it.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

namespace weights {

struct WeightValue {
    const char* name;
    const char* text;                    // the entry's value, as written after "key = "
    std::optional<std::int32_t> pounds;  // nothing: the entry reads as its default
};

inline const WeightValue kWeightValues[] = {
    // As real aircraft files write them.
    {"fraction of zeros", "11780.0", 11780},
    {"three decimals", "1541.000", 1541},
    {"comment after blanks", "1419   // (pounds)", 1419},
    {"fraction dropped", "369364.679", 369364},
    {"whole number", "43000", 43000},
    {"comment right after", "1419//pounds", 1419},
    {"semicolon comment after a tab", "1419\t; lbs", 1419},
    {"empty semicolon comment", "1419;", 1419},
    {"trailing blanks", "11780.0 \t", 11780},
    // Signs, points and zeros.
    {"plus sign", "+11780.5", 11780},
    {"negative, toward zero", "-5.9", -5},
    {"negative below one", "-0.5", 0},
    {"point at the end", "1.", 1},
    {"point at the start", ".5", 0},
    {"leading zeros", "007.50", 7},
    {"largest whole part", "2147483647.99", INT32_MAX},
    {"smallest whole part", "-2147483648.5", INT32_MIN},
    // Quotes and hexadecimal, read as every whole number is.
    {"double quotes", "\"11780.0\"", 11780},
    {"single quotes around a comment", "'1419 // lbs'", 1419},
    {"hex", "0x2CB2", 11442},
    {"hex after a dollar", "$2cb2", 11442},
    {"quoted hex", "'0x10'", 16},
    // Anything else: the default.
    {"empty", "", std::nullopt},
    {"point alone", ".", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"sign and point", "+.", std::nullopt},
    {"blank after the sign", "- 5", std::nullopt},
    {"two signs", "+-5", std::nullopt},
    {"beyond int32", "2147483648.0", std::nullopt},
    {"below int32", "-2147483649", std::nullopt},
    {"far beyond", "99999999999999999999.0", std::nullopt},
    {"unit after the number", "1419 lbs", std::nullopt},
    {"exponent", "1e3", std::nullopt},
    {"thousands comma", "11,780.0", std::nullopt},
    {"second point", "1.5.5", std::nullopt},
    {"single slash", "1419 / 2", std::nullopt},
    {"hash comment", "1419 # lbs", std::nullopt},
    {"list of numbers", "11780.0, 0.0", std::nullopt},
    {"hex with a comment", "0x2CB2 // hex", std::nullopt},
    {"hex with a fraction", "0x2CB2.0", std::nullopt},
    {"comment outside the quotes", "\"11780.0\" // lbs", std::nullopt},
    {"mismatched quotes", "\"11780.0'", std::nullopt},
    {"blank inside the quotes", "\" 11780.0\"", std::nullopt},
};

// The aircraft file's read defaults, for the entries that read as them.
inline constexpr std::int32_t kEmptyWeightDefault = 43308;
inline constexpr std::int32_t kMaxGrossWeightDefault = 73014;
inline constexpr std::int32_t kFuelCapacityDefault = 18250;

// An aircraft file whose three weights are all written `text`. A fuel capacity below 0 makes every start
// fail at the main window's fuel gauge, so for a value that reads so the file leaves Fuel_Capacity out.
inline std::string AircraftFileWithWeights(const WeightValue& row)
{
    std::string file = "[WEIGHT_AND_BALANCE]\r\n";
    file += std::string("empty_weight = ") + row.text + "\r\n";
    file += std::string("max_gross_weight = ") + row.text + "\r\n";
    if (!row.pounds || *row.pounds >= 0)
        file += std::string("Fuel_Capacity = ") + row.text + "\r\n";
    return file;
}

// What the dialog's fuel capacity field shows for such a file.
inline std::int32_t FuelCapacityShown(const WeightValue& row)
{
    return row.pounds && *row.pounds >= 0 ? *row.pounds : kFuelCapacityDefault;
}

}  // namespace weights
