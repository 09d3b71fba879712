#pragma once

// The weight settings dialog as designed: four rows of caption, field and kilogram display between
// three lines, and the buttons below them. Places are relative to the window area.

#include "ballastra/core/Texts.h"
#include "ballastra/core/design/Design.h"

namespace core::design::weights {

// The field captions, by which a refused field is named too, are in core/Texts.h.

inline constexpr Size kClientSize{331, 200};

// One row: the caption at the left, the field in the middle, its kilogram display at the right.
struct FieldRow {
    Caption caption;
    Rect field;
    int maxLength;  // characters that can be typed; 0 for no limit
    Rect display;
};

// The captions reach up to their fields; the kilogram displays to 6 pixels short of the right edge.
inline constexpr FieldRow kEmptyWeightRow{
    .caption = {kEmptyWeightCaption, {16, 24, 127, 16}},
    .field = {144, 16, 81, 22},
    .maxLength = 5,
    .display = {232, 24, 93, 16},
};
inline constexpr FieldRow kTakeOffWeightRow{
    .caption = {kMaxTakeOffWeightCaption, {16, 56, 127, 16}},
    .field = {144, 48, 81, 22},
    .maxLength = 0,
    .display = {232, 56, 93, 16},
};
inline constexpr FieldRow kSeatsRow{
    .caption = {kSeatsCaption, {16, 96, 127, 16}},
    .field = {144, 88, 81, 22},
    .maxLength = 5,
    .display = {232, 96, 93, 16},
};
inline constexpr FieldRow kFuelRow{
    .caption = {kFuelCapacityCaption, {16, 128, 127, 16}},
    .field = {144, 120, 81, 22},
    .maxLength = 5,
    .display = {232, 128, 93, 16},
};

// The horizontal lines between the rows.
inline constexpr Rect kBevel3{8, 8, 313, 2};
inline constexpr Rect kBevel2{8, 80, 313, 2};
inline constexpr Rect kBevel1{8, 152, 313, 2};

inline constexpr Caption kButton3{"Standard", {8, 168, 89, 25}};
inline constexpr Caption kButton2{"Cancel", {120, 168, 89, 25}};
inline constexpr Caption kButton1{"OK", {232, 168, 91, 25}};

}  // namespace core::design::weights
