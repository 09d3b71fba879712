// A module whose Query reads memory that belongs neither to it nor to its host.
// Built only for the tests of the host that runs it.
#include "gauges/frame/Frame.h"

using namespace gauge;

namespace {

volatile uint32_t strayread_seen;

void GAUGE_CALL stray_query()
{
    strayread_seen = *reinterpret_cast<volatile uint32_t*>(0x00400000);
}

constexpr GaugeHeader strayread_gauge(ElementHeader** elements)
{
    GaugeHeader header = gauge_header("strayread", elements, 100);
    header.Query = stray_query;
    return header;
}

}  // namespace

constinit StaticImageElement strayread_background = background_image(4096, nullptr, 0x1);
constinit ElementHeader* strayread_elements[] = {&strayread_background.Header, nullptr};
constinit GaugeHeader strayread_header = strayread_gauge(strayread_elements);
constinit MouseArea strayread_mouse_areas[] = {open_group({0, 0, 0, 0}, 0), close_group(), end_of_list()};
