// A module whose Query never returns.
// Built only for the tests of the host that runs it.
#include "gauges/frame/Frame.h"

using namespace gauge;

namespace {

volatile uint32_t endless_turns;

void GAUGE_CALL stray_query()
{
    for (;;)
        endless_turns = endless_turns + 1;
}

constexpr GaugeHeader endless_gauge(ElementHeader** elements)
{
    GaugeHeader header = gauge_header("endless", elements, 100);
    header.Query = stray_query;
    return header;
}

}  // namespace

constinit StaticImageElement endless_background = background_image(4096, nullptr, 0x1);
constinit ElementHeader* endless_elements[] = {&endless_background.Header, nullptr};
constinit GaugeHeader endless_header = endless_gauge(endless_elements);
constinit MouseArea endless_mouse_areas[] = {open_group({0, 0, 0, 0}, 0), close_group(), end_of_list()};
