// flipbar: the engine switch panel, AUTO START and FUEL push-buttons side by side, with a lamp under
// FUEL that is lit while variable 307 is non-zero. AUTO START is the host's alone: it sends its key
// event by itself. FUEL asks the module which of two events to send.
#include <cmath>
#include <cstring>

#include "gauges/flipbar/FlipbarIds.h"
#include "gauges/frame/Frame.h"

using namespace gauge;
using namespace flipbar;

extern IconElement flipbar_fuel_lamp;

namespace {

enum HelpText : uint32_t {
    kAutoStartHelp = 0xAC01,
    kFuelHelp = 0xAB27,
};

constexpr uint32_t kSizeMm = 100;
constexpr uint32_t kBackgroundFlags = 0x4001;
constexpr uint32_t kLampFlags = 0x7;
constexpr uint32_t kLampPictures = 2;

constexpr int32_t kButtonWidth = 37, kButtonHeight = 24;
constexpr int32_t kFuelButtonX = 42;  // a five-pixel gap after AUTO START, in no area

// The lamp's picture: 1 (lit) while the first four bytes of the variable's Value, taken as a
// 32-bit integer, are non-zero, else 0 (dark). Writes nothing.
double GAUGE_CALL fuel_lamp_callback(TokenVariable* variable)
{
    int32_t word;
    std::memcpy(&word, &variable->Value, sizeof word);
    return word != 0 ? 1.0 : 0.0;
}

// A click on FUEL, whatever the pointer and flags: the lamp variable's Value as the host last stored
// it, taken as a double, chooses the event; zero (either sign) or not a number sends kFuelOff.
// Hands back what send_key_event returned.
uint32_t GAUGE_CALL fuel_button_callback(Point*, uint32_t)
{
    const double value = flipbar_fuel_lamp.Variable.Value;
    const bool off = value == 0.0 || std::isnan(value);
    return host().send_key_event(off ? kFuelOff : kFuelOn, 0);
}

constexpr char flipbar_name[] = "flipbar";

}  // namespace

// The fuel lamp in its slot under FUEL. The host keeps variable 307 in Variable.Value, calls
// fuel_lamp_callback when it redraws, and draws picture 0 (bitmap ResourceId) or picture 1.
constinit IconElement flipbar_fuel_lamp = {
    .Header = {.Kind = kIcon,
               .ResourceId = kLampDarkBitmap,
               .Position = {47, 13},
               .Gauge = &flipbar_header,
               .DrawFlags = kLampFlags},
    .Variable = {.TokenId = kFuelToken},
    .Callback = fuel_lamp_callback,
    .Word112 = kLampPictures,
};

constinit ElementHeader* flipbar_lamps[] = {&flipbar_fuel_lamp.Header, nullptr};

// The two buttons; the lamp is drawn over the slot under FUEL.
constinit StaticImageElement flipbar_background = background_image(kBackgroundBitmap, flipbar_lamps, kBackgroundFlags);

constinit ElementHeader* flipbar_elements[] = {&flipbar_background.Header, nullptr};

// Read by the host through Linkage; names the frame's gauge routines.
constinit GaugeHeader flipbar_header = gauge_header(flipbar_name, flipbar_elements, kSizeMm);

// Handed to the host by Install and Kill: one group and one click area per button. A click on AUTO
// START makes the host send kAutoStart itself; a click on FUEL calls fuel_button_callback.
constinit MouseArea flipbar_mouse_areas[] = {
    open_group({0, 0, 0, 0}, 0),
    open_group({0, 0, kButtonWidth, kButtonHeight}, kAutoStartHelp),
    active_area({0, 0, kButtonWidth, kButtonHeight}, kClickEvent, kAutoStart, nullptr),
    close_group(),
    open_group({kFuelButtonX, 0, kButtonWidth, kButtonHeight}, kFuelHelp),
    active_area({0, 0, kButtonWidth, kButtonHeight}, kClickEvent, 0, fuel_button_callback),
    close_group(),
    close_group(),
    end_of_list(),
};
