// What a gauge module builds on: the frame's gauge routines, the host's services, and helpers that
// fill records at compile time.
//
// Each module defines three records under its own name, which the build passes as GAUGE_MODULE
// (for levbank: levbank_header, levbank_background, levbank_mouse_areas). The frame, compiled into
// the module, exports Linkage (naming the header) and ImportTable, and drives the background and the
// mouse list from its seven gauge routines.
#pragma once

#include "gauges/frame/Records.h"

#define GAUGE_JOIN2(a, b) a##b
#define GAUGE_JOIN(a, b) GAUGE_JOIN2(a, b)
#define GAUGE_RECORD(suffix) GAUGE_JOIN(GAUGE_MODULE, suffix)

extern gauge::GaugeHeader GAUGE_RECORD(_header);
extern gauge::StaticImageElement GAUGE_RECORD(_background);
extern gauge::MouseArea GAUGE_RECORD(_mouse_areas)[];

extern "C" gauge::ImportTable ImportTable;

namespace gauge {

// The host's table, loaded afresh from ImportTable at every call: the host may store it at any
// time before a gauge routine runs, so no copy of it may be kept.
inline HostServices& host()
{
    return **static_cast<HostServices* volatile*>(&::ImportTable.Services);
}

// The seven gauge routines. Each is a fixed sequence of host operations and nothing more.
void GAUGE_CALL query();
void GAUGE_CALL install(uint32_t hostValue);
void GAUGE_CALL initialize();
void GAUGE_CALL update();
void GAUGE_CALL generate(uint32_t hostValue);
void GAUGE_CALL draw();
void GAUGE_CALL kill();

// A gauge header naming the frame's routines; every other field zero.
constexpr GaugeHeader gauge_header(const char* name, ElementHeader** elements, uint32_t sizeMm)
{
    return {.FormatVersion = kFormatVersion,
            .Name = name,
            .Elements = elements,
            .Query = query,
            .Install = install,
            .Initialize = initialize,
            .Update = update,
            .Generate = generate,
            .Draw = draw,
            .Kill = kill,
            .SizeMm = sizeMm};
}

// The gauge's background: a static picture of the module's gauge, with `followers` drawn over it
// in their order and `failures` applied to it.
constexpr StaticImageElement background_image(int32_t bitmap, ElementHeader** followers, uint32_t drawFlags,
                                              FailureEntry* failures = nullptr)
{
    return {.Header = {.Kind = kStaticImage,
                       .ResourceId = bitmap,
                       .Gauge = &GAUGE_RECORD(_header),
                       .NextList = followers,
                       .Failures = failures,
                       .DrawFlags = drawFlags}};
}

// Mouse list records. Groups carry their box and help number, active areas their action;
// closing and end records carry only their type and the empty cursor.
constexpr MouseArea open_group(Box area, uint32_t helpId)
{
    return {.Type = kOpenGroup, .Area = area, .Cursor = kNoCursor, .HelpId = helpId};
}

constexpr MouseArea active_area(Box area, uint32_t eventMask, uint32_t keyEvent, MouseCallback callback)
{
    return {.Type = kActiveArea,
            .Area = area,
            .Cursor = kAreaCursor,
            .EventMask = eventMask,
            .KeyEvent = keyEvent,
            .Callback = callback};
}

constexpr MouseArea close_group()
{
    return {.Type = kCloseGroup, .Cursor = kNoCursor};
}

constexpr MouseArea end_of_list()
{
    return {.Type = kEndOfList, .Cursor = kNoCursor};
}

}  // namespace gauge
