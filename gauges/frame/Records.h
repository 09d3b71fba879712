// The records a gauge module shares with the panel host, byte for byte.
//
// The host reads these records in place inside the module and writes its working fields into
// them, so their layout is a fixed interface: little-endian, packed on 4 bytes, 32-bit addresses.
// Fields named HostWork belong to the host (zero in the module); fields named Unused are zero.
//
// The same declarations serve two views of one layout. Inside a 32-bit process (the modules built
// with mingw-w64 for i686, the 32-bit test loader on i386 Linux) an address is a pointer, and the
// calling convention is spelt as a GCC attribute rather than as __stdcall. A 64-bit host that runs
// a module in an emulated 32-bit address space reads the same records with every address as a
// 32-bit number in that space. The offsets asserted below hold in both views.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__i386__)

// Every routine the host calls in a module, and every host operation a module calls.
#define GAUGE_CALL __attribute__((stdcall))
// A pointer to such a routine: GAUGE_FUNCTION(double, TokenVariable*).
#define GAUGE_FUNCTION(result, ...) result(GAUGE_CALL*)(__VA_ARGS__)

namespace gauge {
template <class T>
using Address = T*;
// The 32-bit number of an address.
template <class T>
uint32_t address_value(T* address)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
}
}  // namespace gauge

#else

#define GAUGE_CALL
#define GAUGE_FUNCTION(result, ...) ::gauge::Address<result(__VA_ARGS__)>

namespace gauge {
// An address in the module's 32-bit address space, typed by what it points at.
template <class T>
struct Address {
    uint32_t Value;
    bool operator==(const Address&) const = default;
};
template <class T>
uint32_t address_value(Address<T> address)
{
    return address.Value;
}
}  // namespace gauge

#endif

static_assert(sizeof(gauge::Address<void>) == 4, "the records hold 32-bit addresses");

namespace gauge {

#pragma pack(push, 4)

struct GaugeHeader;
struct ElementHeader;
struct TokenVariable;
struct MouseArea;

struct Point {
    int32_t X;
    int32_t Y;
};

struct Box {
    int32_t X;
    int32_t Y;
    int32_t Width;
    int32_t Height;
};

// Startup, Shutdown and the gauge routines; Install and Generate take one value from the host.
using Routine = GAUGE_FUNCTION(void);
using ValueRoutine = GAUGE_FUNCTION(void, uint32_t hostValue);
// Element callbacks: the needle's, icon's and slider's value, and the string element's text.
using ValueCallback = GAUGE_FUNCTION(double, TokenVariable* variable);
using StringCallback = GAUGE_FUNCTION(double, double value);
// Mouse callbacks: the pointer position and the host's flags; the result goes back to the host.
using MouseCallback = GAUGE_FUNCTION(uint32_t, Point* pointer, uint32_t flags);

enum : uint32_t {
    kLinkageKind = 0x13,
    kImportTableId = 0x0F,
    kFormatVersion = 0x262,
};

enum ElementKind : uint32_t {
    kStaticImage = 0,
    kNeedle = 1,
    kString = 2,
    kSlider = 3,
    kIcon = 4,
};

enum AreaType : uint32_t {
    kEndOfList = 0,
    kOpenGroup = 1,
    kActiveArea = 2,
    kCloseGroup = 3,
};

enum EventMask : uint32_t {
    kDragEvent = 0x00800000,
    kClickEvent = 0x20000000,
};

constexpr int32_t kNoCursor = -1;
constexpr int32_t kAreaCursor = 5;
constexpr int32_t kNoBitmap = -1;

// Exported as Linkage: the host finds the module's gauges and its start and stop routines here.
struct Linkage {
    uint32_t KindTag;
    Routine Startup;
    Routine Shutdown;
    uint32_t Unused[3];
    Address<GaugeHeader> Gauges[2];  // one gauge per module, then null
};
static_assert(sizeof(Linkage) == 32);
static_assert(offsetof(Linkage, KindTag) == 0);
static_assert(offsetof(Linkage, Startup) == 4);
static_assert(offsetof(Linkage, Shutdown) == 8);
static_assert(offsetof(Linkage, Unused) == 12);
static_assert(offsetof(Linkage, Gauges) == 24);

// The host's table of operations. Only the entries the modules call are named.
struct HostServices;

// Exported as ImportTable: the host stores its HostServices address here before any gauge routine.
struct ImportTable {
    uint32_t TableId;
    Address<HostServices> Services;  // host-owned
    uint32_t EndId;
    Address<void> EndAddress;
};
static_assert(sizeof(ImportTable) == 16);
static_assert(offsetof(ImportTable, TableId) == 0);
static_assert(offsetof(ImportTable, Services) == 4);
static_assert(offsetof(ImportTable, EndId) == 8);
static_assert(offsetof(ImportTable, EndAddress) == 12);

struct GaugeHeader {
    uint32_t FormatVersion;
    Address<const char> Name;
    Address<Address<ElementHeader>> Elements;  // the background alone, then null
    Routine Query;
    ValueRoutine Install;
    Routine Initialize;
    Routine Update;
    ValueRoutine Generate;
    Routine Draw;
    Routine Kill;
    uint32_t Unused;
    uint32_t SizeMm;
    uint32_t HostWork[10];
};
static_assert(sizeof(GaugeHeader) == 88);
static_assert(offsetof(GaugeHeader, FormatVersion) == 0);
static_assert(offsetof(GaugeHeader, Name) == 4);
static_assert(offsetof(GaugeHeader, Elements) == 8);
static_assert(offsetof(GaugeHeader, Query) == 12);
static_assert(offsetof(GaugeHeader, Install) == 16);
static_assert(offsetof(GaugeHeader, Initialize) == 20);
static_assert(offsetof(GaugeHeader, Update) == 24);
static_assert(offsetof(GaugeHeader, Generate) == 28);
static_assert(offsetof(GaugeHeader, Draw) == 32);
static_assert(offsetof(GaugeHeader, Kill) == 36);
static_assert(offsetof(GaugeHeader, Unused) == 40);
static_assert(offsetof(GaugeHeader, SizeMm) == 44);
static_assert(offsetof(GaugeHeader, HostWork) == 48);

// A run of entries ended by (0, 0); the host applies it, the modules only declare it.
struct FailureEntry {
    uint32_t FailureId;
    uint32_t ActionId;
};
static_assert(sizeof(FailureEntry) == 8);
static_assert(offsetof(FailureEntry, FailureId) == 0);
static_assert(offsetof(FailureEntry, ActionId) == 4);

// The first 60 bytes of every drawing element.
struct ElementHeader {
    ElementKind Kind;
    int32_t ResourceId;
    Point Position;  // in pixels of the background bitmap
    uint32_t HostWork[2];
    Point Offset;  // the point of the element's own bitmap placed at Position
    Address<GaugeHeader> Gauge;
    Address<void> HostLink;
    Address<Address<ElementHeader>> NextList;
    Address<FailureEntry> Failures;
    uint32_t DrawFlags;
    uint32_t Unused[2];
};
static_assert(sizeof(ElementHeader) == 60);
static_assert(offsetof(ElementHeader, Kind) == 0);
static_assert(offsetof(ElementHeader, ResourceId) == 4);
static_assert(offsetof(ElementHeader, Position) == 8);
static_assert(offsetof(ElementHeader, HostWork) == 16);
static_assert(offsetof(ElementHeader, Offset) == 24);
static_assert(offsetof(ElementHeader, Gauge) == 32);
static_assert(offsetof(ElementHeader, HostLink) == 36);
static_assert(offsetof(ElementHeader, NextList) == 40);
static_assert(offsetof(ElementHeader, Failures) == 44);
static_assert(offsetof(ElementHeader, DrawFlags) == 48);
static_assert(offsetof(ElementHeader, Unused) == 52);

struct ImageSize {
    int32_t Width;
    int32_t Height;
};

// The start of the host's record of a loaded bitmap; only the size pair is known to the modules.
struct HostImage {
    uint32_t HostWork;
    ImageSize Size;
};
static_assert(offsetof(HostImage, Size) == 4);
static_assert(offsetof(HostImage, Size.Height) == 8);

// Kind 0: a gauge's background.
struct StaticImageElement {
    ElementHeader Header;
    Address<HostImage> Image;  // host-owned: set by install_elements
    uint32_t HostWork[4];
};
static_assert(sizeof(StaticImageElement) == 80);
static_assert(offsetof(StaticImageElement, Header) == 0);
static_assert(offsetof(StaticImageElement, Image) == 60);
static_assert(offsetof(StaticImageElement, HostWork) == 64);

// Binds an element to a host variable; the host keeps Value current.
struct TokenVariable {
    uint32_t TokenId;
    uint32_t HostWork[2];
    double Value;  // host-owned; on a 4-byte boundary only
    uint32_t HostState[2];
};
static_assert(sizeof(TokenVariable) == 28);
static_assert(offsetof(TokenVariable, TokenId) == 0);
static_assert(offsetof(TokenVariable, HostWork) == 4);
static_assert(offsetof(TokenVariable, Value) == 12);
static_assert(offsetof(TokenVariable, HostState) == 20);

struct MouseArea {
    AreaType Type;
    Box Area;  // relative to the enclosing group's box; a group's box is relative to the gauge
    int32_t Cursor;
    uint32_t HelpId;
    uint32_t EventMask;
    uint32_t KeyEvent;  // sent by the host itself when the area triggers
    MouseCallback Callback;
    uint32_t Unused;
};
static_assert(sizeof(MouseArea) == 44);
static_assert(offsetof(MouseArea, Type) == 0);
static_assert(offsetof(MouseArea, Area) == 4);
static_assert(offsetof(MouseArea, Cursor) == 20);
static_assert(offsetof(MouseArea, HelpId) == 24);
static_assert(offsetof(MouseArea, EventMask) == 28);
static_assert(offsetof(MouseArea, KeyEvent) == 32);
static_assert(offsetof(MouseArea, Callback) == 36);
static_assert(offsetof(MouseArea, Unused) == 40);

// One point of a needle's value-to-angle table: the needle points at (X, Y) when it shows Value.
struct AngleTableEntry {
    int32_t X;
    int32_t Y;
    double Value;
    uint32_t Unused[2];
};
static_assert(sizeof(AngleTableEntry) == 24);
static_assert(offsetof(AngleTableEntry, X) == 0);
static_assert(offsetof(AngleTableEntry, Y) == 4);
static_assert(offsetof(AngleTableEntry, Value) == 8);
static_assert(offsetof(AngleTableEntry, Unused) == 16);

// Kind 1: a bitmap the host turns about Position, following Callback's value through AngleTable.
struct NeedleElement {
    ElementHeader Header;
    TokenVariable Variable;
    ValueCallback Callback;
    uint32_t Unused[3];
    uint32_t Word104;
    uint32_t Word108;
    Address<AngleTableEntry> AngleTable;
    uint32_t AngleTableCount;
    uint32_t Word120;
    uint32_t Unused2[25];
};
static_assert(sizeof(NeedleElement) == 224);
static_assert(offsetof(NeedleElement, Variable) == 60);
static_assert(offsetof(NeedleElement, Callback) == 88);
static_assert(offsetof(NeedleElement, Unused) == 92);
static_assert(offsetof(NeedleElement, Word104) == 104);
static_assert(offsetof(NeedleElement, Word108) == 108);
static_assert(offsetof(NeedleElement, AngleTable) == 112);
static_assert(offsetof(NeedleElement, AngleTableCount) == 116);
static_assert(offsetof(NeedleElement, Word120) == 120);
static_assert(offsetof(NeedleElement, Unused2) == 124);

// Kind 2: text that Callback writes into the host's buffer at Text.
struct StringElement {
    ElementHeader Header;
    TokenVariable Variables[3];
    uint32_t HostWork[9];
    StringCallback Callback;
    Address<char> Text;  // host-owned
    uint32_t Unused;
    ImageSize BoxSize;
    uint32_t Unused2[2];
    uint32_t TextColour;  // 0x00BBGGRR
    uint32_t BackColour;
    uint32_t ThirdColour;
    uint32_t HostWork2[7];
    char FontName[32];
    uint32_t FontWeight;
    uint32_t CharSet;
    uint32_t FormatFlags;
    uint32_t MaxChars;
    uint32_t HostWork3[4];
};
static_assert(sizeof(StringElement) == 312);
static_assert(offsetof(StringElement, Variables) == 60);
static_assert(offsetof(StringElement, Variables[1]) == 88);
static_assert(offsetof(StringElement, Variables[2]) == 116);
static_assert(offsetof(StringElement, HostWork) == 144);
static_assert(offsetof(StringElement, Callback) == 180);
static_assert(offsetof(StringElement, Text) == 184);
static_assert(offsetof(StringElement, Unused) == 188);
static_assert(offsetof(StringElement, BoxSize) == 192);
static_assert(offsetof(StringElement, Unused2) == 200);
static_assert(offsetof(StringElement, TextColour) == 208);
static_assert(offsetof(StringElement, BackColour) == 212);
static_assert(offsetof(StringElement, ThirdColour) == 216);
static_assert(offsetof(StringElement, HostWork2) == 220);
static_assert(offsetof(StringElement, FontName) == 248);
static_assert(offsetof(StringElement, FontWeight) == 280);
static_assert(offsetof(StringElement, CharSet) == 284);
static_assert(offsetof(StringElement, FormatFlags) == 288);
static_assert(offsetof(StringElement, MaxChars) == 292);
static_assert(offsetof(StringElement, HostWork3) == 296);

// Kind 3: a bitmap the host draws at Position plus (horizontal value x HorizontalScale,
// vertical value x VerticalScale); a value is the binding's, or its callback's result.
struct SliderElement {
    ElementHeader Header;
    TokenVariable Horizontal;
    ValueCallback HorizontalCallback;
    double HorizontalScale;  // pixels per unit
    uint32_t Unused;
    TokenVariable Vertical;
    ValueCallback VerticalCallback;
    double VerticalScale;
    uint32_t HostWork[6];
};
static_assert(sizeof(SliderElement) == 168);
static_assert(offsetof(SliderElement, Horizontal) == 60);
static_assert(offsetof(SliderElement, HorizontalCallback) == 88);
static_assert(offsetof(SliderElement, HorizontalScale) == 92);
static_assert(offsetof(SliderElement, Unused) == 100);
static_assert(offsetof(SliderElement, Vertical) == 104);
static_assert(offsetof(SliderElement, VerticalCallback) == 132);
static_assert(offsetof(SliderElement, VerticalScale) == 136);
static_assert(offsetof(SliderElement, HostWork) == 144);

// Kind 4: a bitmap drawn as one of several pictures, numbered by Callback's result.
struct IconElement {
    ElementHeader Header;
    TokenVariable Variable;
    ValueCallback Callback;
    uint32_t Unused[5];
    uint32_t Word112;
    uint32_t Unused2[5];
};
static_assert(sizeof(IconElement) == 136);
static_assert(offsetof(IconElement, Variable) == 60);
static_assert(offsetof(IconElement, Callback) == 88);
static_assert(offsetof(IconElement, Unused) == 92);
static_assert(offsetof(IconElement, Word112) == 112);
static_assert(offsetof(IconElement, Unused2) == 116);

using ElementOp = GAUGE_FUNCTION(void, ElementHeader* background);
using ElementValueOp = GAUGE_FUNCTION(void, ElementHeader* background, uint32_t hostValue);
using MouseListOp = GAUGE_FUNCTION(void, MouseArea* list, GaugeHeader* gauge);
using InstallMouseOp = GAUGE_FUNCTION(void, MouseArea* list, GaugeHeader* gauge, ImageSize* size);
using KeyEventOp = GAUGE_FUNCTION(uint32_t, uint32_t keyEvent, int32_t value);

// The start of the host's table, up to the last entry the modules call; gaps are other operations.
struct HostServices {
    Address<void> Other[24];
    ElementOp query_elements;
    ElementValueOp install_elements;
    ElementOp initialize_elements;
    ElementOp update_elements;
    ElementValueOp generate_elements;
    ElementOp draw_elements;
    Address<void> Other31;
    ElementOp kill_elements;
    InstallMouseOp install_mouse_areas;
    MouseListOp register_mouse_areas;
    MouseListOp unregister_mouse_areas;
    Address<void> Other36;
    KeyEventOp send_key_event;
};
static_assert(offsetof(HostServices, query_elements) == 0x60);
static_assert(offsetof(HostServices, install_elements) == 0x64);
static_assert(offsetof(HostServices, initialize_elements) == 0x68);
static_assert(offsetof(HostServices, update_elements) == 0x6C);
static_assert(offsetof(HostServices, generate_elements) == 0x70);
static_assert(offsetof(HostServices, draw_elements) == 0x74);
static_assert(offsetof(HostServices, kill_elements) == 0x7C);
static_assert(offsetof(HostServices, install_mouse_areas) == 0x80);
static_assert(offsetof(HostServices, register_mouse_areas) == 0x84);
static_assert(offsetof(HostServices, unregister_mouse_areas) == 0x88);
static_assert(offsetof(HostServices, send_key_event) == 0x90);

#pragma pack(pop)

}  // namespace gauge
