// tempdial: the outside air temperature as a three-digit readout with its unit, in degrees Celsius
// or, while the unit variable is 0, in degrees Fahrenheit.
#include <cmath>

#include "gauges/frame/Frame.h"
#include "gauges/frame/Msvcrt.h"
#include "gauges/tempdial/TempdialIds.h"

using namespace gauge;
using namespace tempdial;

extern StringElement tempdial_temperature;

namespace {

constexpr uint32_t kSizeMm = 152;
constexpr uint32_t kBackgroundFlags = 0x11;
constexpr uint32_t kReadoutFlags = 0x6;
constexpr uint32_t kHelp = 0xA00E;

// The failure (1) that blanks the readout (action 3).
constexpr FailureEntry kReadoutFailure = {1, 3};

// Windows colour values, 0x00BBGGRR.
constexpr uint32_t windows_colour(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | green << 8 | blue << 16;
}
constexpr uint32_t kAmber = windows_colour(195, 99, 0);
constexpr uint32_t kBlack = windows_colour(0, 0, 0);
constexpr uint32_t kGrey = windows_colour(92, 92, 92);

constexpr uint32_t kBold = 700;
constexpr uint32_t kDefaultCharSet = 1;
constexpr uint32_t kCentred = 0x1, kCentredVertically = 0x4, kSingleLine = 0x20;
constexpr int32_t kBoxWidth = 98, kBoxHeight = 29;

// Whole degrees in three characters, then the unit; Windows-1252 degree sign.
constexpr char kFormat[] = "%3d%s";
constexpr char kFahrenheit[] = " \xB0"
                               "F";
constexpr char kCelsius[] = " \xB0"
                            "C";
constexpr uint32_t kMaxChars = 3 + sizeof kCelsius - 1;
static_assert(sizeof kFahrenheit == sizeof kCelsius);

// The temperatures three characters hold, minus sign included.
constexpr double kHighest = 999.0;
constexpr double kLowest = -99.0;

// The host hands over token 350's value and has pointed Text at its buffer. The readout is always
// six characters: the temperature truncated toward zero to whole degrees, then the unit. The value
// returned is the temperature clamped to the readout's range, before truncation, in the unit shown.
// A reading that is not a number shows as 0 °C (32 °F): clamping cannot place a NaN, and no
// conversion to whole degrees is defined for it.
double GAUGE_CALL format_temperature(double value)
{
    double t = std::isnan(value) ? 0.0 : value * 256.0;
    const char* unit = kCelsius;
    if (tempdial_temperature.Variables[1].Value == 0.0) {
        t = 32.0 + 1.8 * t;
        unit = kFahrenheit;
    }
    if (t > kHighest)
        t = kHighest;
    else if (t < kLowest)
        t = kLowest;
    msvcrt_sprintf(tempdial_temperature.Text, kFormat, static_cast<int>(t), unit);
    return t;
}

constexpr char tempdial_name[] = "Outside Air Temp Gauge";

}  // namespace

constinit FailureEntry tempdial_failures[] = {kReadoutFailure, {0, 0}};

// The readout in the plate's dark band. The host calls format_temperature with token 350's value
// whenever it redraws the text, after pointing Text at its buffer of MaxChars characters and a NUL;
// the unit switch, token 335, is read from Variables[1] during that call.
constinit StringElement tempdial_temperature = {
    .Header = {.Kind = kString,
               .ResourceId = kNoBitmap,
               .Position = {15, 15},
               .Gauge = &tempdial_header,
               .Failures = tempdial_failures,
               .DrawFlags = kReadoutFlags},
    .Variables = {{.TokenId = kTemperatureToken}, {.TokenId = kUnitToken}, {}},
    .Callback = format_temperature,
    .BoxSize = {kBoxWidth, kBoxHeight},
    .TextColour = kAmber,
    .BackColour = kBlack,
    .ThirdColour = kGrey,
    .FontName = "ARIAL",
    .FontWeight = kBold,
    .CharSet = kDefaultCharSet,
    .FormatFlags = kCentred | kCentredVertically | kSingleLine,
    .MaxChars = kMaxChars,
};

constinit ElementHeader* tempdial_readouts[] = {&tempdial_temperature.Header, nullptr};

// The plate lettered OUTSIDE and AIR TEMP.; the readout is drawn over it.
constinit StaticImageElement tempdial_background =
    background_image(kBackgroundBitmap, tempdial_readouts, kBackgroundFlags);

constinit ElementHeader* tempdial_elements[] = {&tempdial_background.Header, nullptr};

// Read by the host through Linkage; names the frame's gauge routines.
constinit GaugeHeader tempdial_header = gauge_header(tempdial_name, tempdial_elements, kSizeMm);

// Handed to the host by Install and Kill: no area, only the gauge's help text.
constinit MouseArea tempdial_mouse_areas[] = {
    open_group({0, 0, 0, 0}, kHelp),
    close_group(),
    end_of_list(),
};
