// The part every gauge module shares: its two exports, its entry point, its empty start and stop
// routines and the seven gauge routines. Compiled into each module with GAUGE_MODULE set.
#include "gauges/frame/Frame.h"

namespace {

gauge::ElementHeader* background()
{
    return &GAUGE_RECORD(_background).Header;
}

void GAUGE_CALL module_startup() {}
#if GAUGE_SHARED_START_STOP
constexpr gauge::Routine module_shutdown = module_startup;
#else
void GAUGE_CALL module_shutdown() {}
#endif

}  // namespace

extern "C" {

// Read by the host once, after loading: the start and stop routines and the module's one gauge.
constinit gauge::Linkage Linkage = {
    .KindTag = gauge::kLinkageKind,
    .Startup = module_startup,
    .Shutdown = module_shutdown,
    .Gauges = {&GAUGE_RECORD(_header), nullptr},
};

// The host stores the address of its services here before it calls any gauge routine.
constinit gauge::ImportTable ImportTable = {.TableId = gauge::kImportTableId};

// The module's entry point: nothing to set up or release, for any notification.
int GAUGE_CALL DllEntry(void*, uint32_t, void*)
{
    return 1;
}

}  // extern "C"

namespace gauge {

void GAUGE_CALL query()
{
    host().query_elements(background());
}

// The host loads the background's bitmap in install_elements; only then does Image name the size
// pair the mouse areas are laid out on.
void GAUGE_CALL install(uint32_t hostValue)
{
    host().install_elements(background(), hostValue);
    host().install_mouse_areas(GAUGE_RECORD(_mouse_areas), &GAUGE_RECORD(_header),
                               &GAUGE_RECORD(_background).Image->Size);
    host().register_mouse_areas(GAUGE_RECORD(_mouse_areas), &GAUGE_RECORD(_header));
}

void GAUGE_CALL initialize()
{
    host().initialize_elements(background());
}

void GAUGE_CALL update()
{
    host().update_elements(background());
}

void GAUGE_CALL generate(uint32_t hostValue)
{
    host().generate_elements(background(), hostValue);
}

void GAUGE_CALL draw()
{
    host().draw_elements(background());
}

// No mouse callback may run once the elements are gone, so the areas go first.
void GAUGE_CALL kill()
{
    host().unregister_mouse_areas(GAUGE_RECORD(_mouse_areas), &GAUGE_RECORD(_header));
    host().kill_elements(background());
}

}  // namespace gauge
