// A module whose Query calls host entry 31 (byte 0x78), which no host offers it.
// Built only for the tests of the host that runs it.
#include "gauges/frame/Frame.h"

using namespace gauge;

namespace {

void GAUGE_CALL stray_query()
{
    reinterpret_cast<ElementOp>(host().Other31)(&strayentry_background.Header);
}

constexpr GaugeHeader strayentry_gauge(ElementHeader** elements)
{
    GaugeHeader header = gauge_header("strayentry", elements, 100);
    header.Query = stray_query;
    return header;
}

}  // namespace

constinit StaticImageElement strayentry_background = background_image(4096, nullptr, 0x1);
constinit ElementHeader* strayentry_elements[] = {&strayentry_background.Header, nullptr};
constinit GaugeHeader strayentry_header = strayentry_gauge(strayentry_elements);
constinit MouseArea strayentry_mouse_areas[] = {open_group({0, 0, 0, 0}, 0), close_group(), end_of_list()};
