/*
 * Loads a gauge module into the emulated machine and answers the calls it makes to its host. The
 * constructor binds the imports, maps the image, builds the service table, runs the module's entry
 * point and Startup, and then makes a Gauge for each header the Linkage lists. Later service calls
 * arrive through the table's thunks, which find the gauge by its background or header address and
 * pass the work to it. Decoded bitmaps and sent key events are kept here, shared by the gauges.
 */
#include "gauges/host/PanelHost.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "gauges/host/Msvcrt.h"

namespace gauge_host {

namespace {

constexpr uint32_t kBitmapType = 2;
constexpr uint32_t kServiceEntries = 64;  // a table the modules cannot read past
constexpr uint32_t kLongestGaugeList = 64;
constexpr uint32_t kProcessAttach = 1;

std::string Hex(uint32_t value)
{
    // "0x", at most eight digits and the terminator take 11 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

}  // namespace

PanelHost::PanelHost(const std::string& path)
{
    // The sprintf thunk must exist before the image is made, because the PeImage is constructed
    // with the addresses of its imports.
    const std::vector<ImportBinding> imports = AddMsvcrt(machine_);
    image_ = std::make_unique<PeImage>(path, PeImage::kPreferredBase, imports);
    machine_.MapImage(*image_);
    AddServices();

    const auto& exports = image_->Exports();
    const auto linkage = exports.find("Linkage");
    const auto import_table = exports.find("ImportTable");
    if (linkage == exports.end() || import_table == exports.end())
        throw std::runtime_error(path + ": exports no " + (linkage == exports.end() ? "Linkage" : "ImportTable")
                                 + "; not a panel gauge module");

    // An entry point of 0 means the module has none. It is relative to the load address, unlike
    // the export addresses, which are used as they stand. The three words are those of a Windows
    // DllMain: module handle, reason and reserved; a result of 0 is a refusal.
    if (const uint32_t entry = image_->EntryPointRva()) {
        const uint32_t base = image_->LoadAddress();
        if (machine_.CallWord(base + entry, {base, kProcessAttach, 0}) == 0)
            throw std::runtime_error(path + ": the module's entry point refused to load it");
    }
    // Must come before Startup, which may already call the host. No gauge exists yet at that
    // point, so a service that looks one up throws ModuleFault, while send_key_event works.
    machine_.Write(import_table->second + offsetof(gauge::ImportTable, Services), services_);
    const auto record = machine_.Read<gauge::Linkage>(linkage->second);
    if (record.Startup.Value)
        machine_.CallWord(record.Startup.Value, {});

    // The list ends at a zero word. Entries 0 to 63 are read, so the longest list accepted is 63
    // gauges and the terminator.
    for (uint32_t i = 0;; ++i) {
        if (i == kLongestGaugeList)
            throw ModuleFault("the Linkage's gauge list runs on past " + std::to_string(kLongestGaugeList)
                              + " entries");
        const auto header = machine_.Read<uint32_t>(linkage->second + offsetof(gauge::Linkage, Gauges) + 4 * i);
        if (header == 0)
            break;
        gauges_.push_back(std::make_unique<Gauge>(*this, header));
    }
    if (gauges_.empty())
        throw std::runtime_error(path + ": its Linkage names no gauge");
}

PanelHost::~PanelHost() = default;

// The eleven operations the modules call; every other entry of the table stops the run.
void PanelHost::AddServices()
{
    using Args = Machine::Arguments;
    struct Service {
        // Byte offset in the table; divided by 4 it gives the slot, so 0x60 is slot 24.
        uint32_t offset;
        const char* name;
        // Argument words the thunk pops for the caller. A wrong count would leave the module's
        // stack pointer off after the call.
        uint32_t words;
        Machine::HostFunction function;
    };
    // Makes a handler for operations that need no work from the host. It still looks the gauge up,
    // so a call with an address that is no gauge's background stops the run instead of passing
    // unnoticed.
    const auto nothing = [this](const char* name) {
        return [this, name](const Args& a) {
            GaugeOfBackground(a.Word(0), name);
            return 0u;
        };
    };
    const Service services[] = {
        {0x60, "query_elements", 1, nothing("query_elements")},
        {0x64, "install_elements", 2,
         [this](const Args& a) {
             GaugeOfBackground(a.Word(0), "install_elements").InstallElements();
             return 0u;
         }},
        {0x68, "initialize_elements", 1, nothing("initialize_elements")},
        {0x6C, "update_elements", 1,
         [this](const Args& a) {
             GaugeOfBackground(a.Word(0), "update_elements").UpdateElements();
             return 0u;
         }},
        {0x70, "generate_elements", 2, nothing("generate_elements")},
        {0x74, "draw_elements", 1, nothing("draw_elements")},
        {0x7C, "kill_elements", 1, nothing("kill_elements")},
        {0x80, "install_mouse_areas", 3,
         [this](const Args& a) {
             GaugeOfHeader(a.Word(1), "install_mouse_areas").InstallMouseAreas(a.Word(0));
             return 0u;
         }},
        {0x84, "register_mouse_areas", 2,
         [this](const Args& a) {
             GaugeOfHeader(a.Word(1), "register_mouse_areas").registered_ = true;
             return 0u;
         }},
        {0x88, "unregister_mouse_areas", 2,
         [this](const Args& a) {
             GaugeOfHeader(a.Word(1), "unregister_mouse_areas").registered_ = false;
             return 0u;
         }},
        {0x90, "send_key_event", 2,
         [this](const Args& a) {
             keyEvents_.push_back({a.Word(0), static_cast<int32_t>(a.Word(1))});
             return keyEventResult;
         }},
    };
    std::vector<uint32_t> table(kServiceEntries);
    // Every slot first gets a thunk of its own that names it, so a fault tells which entry was
    // called: slot 24 reports host entry 25, byte 0x60. The loop below must come second, since it
    // replaces the slots the host does provide.
    for (uint32_t i = 0; i < kServiceEntries; ++i)
        table[i] = machine_.AddMissingFunction("host entry " + std::to_string(i + 1) + " (HostServices byte "
                                               + Hex(4 * i) + ")");
    for (const Service& service : services)
        table[service.offset / 4] = machine_.AddHostFunction(service.name, service.words, service.function);
    services_ = machine_.Allocate(4 * kServiceEntries);
    machine_.Write(services_, table.data(), 4 * kServiceEntries);
}

Gauge& PanelHost::GaugeOfBackground(uint32_t background, const char* operation)
{
    // A linear search; a gauge joins the list only after its constructor has returned, so it
    // cannot be found while it is being made.
    for (const auto& gauge : gauges_)
        if (gauge->background_ == background)
            return *gauge;
    throw ModuleFault(std::string("the module called ") + operation + " with " + Hex(background)
                      + ", which is no gauge's background");
}

Gauge& PanelHost::GaugeOfHeader(uint32_t header, const char* operation)
{
    for (const auto& gauge : gauges_)
        if (gauge->header_ == header)
            return *gauge;
    throw ModuleFault(std::string("the module called ") + operation + " with " + Hex(header)
                      + ", which is no gauge's header");
}

Gauge* PanelHost::FindGauge(const std::string& name) const
{
    for (const auto& gauge : gauges_)
        if (gauge->Name() == name)
            return gauge.get();
    return nullptr;
}

std::vector<int32_t> PanelHost::BitmapIds() const
{
    std::vector<int32_t> ids;
    for (const Resource& resource : image_->Resources())
        if (resource.type == kBitmapType)
            ids.push_back(static_cast<int32_t>(resource.id));
    // Sorted as signed numbers, after the conversion from the resource's unsigned id.
    std::sort(ids.begin(), ids.end());
    return ids;
}

const Dib& PanelHost::Bitmap(int32_t id)
{
    // Only bitmaps that passed all the checks below are stored, so a hit needs no further test,
    // and a refused bitmap is decoded and refused again on each request.
    if (const auto found = bitmaps_.find(id); found != bitmaps_.end())
        return found->second;
    const Resource* resource = image_->FindResource(kBitmapType, static_cast<uint32_t>(id));
    if (!resource)
        throw ModuleFault("an element names bitmap " + std::to_string(id) + ", which the module does not carry");
    Dib dib;
    // A decoding error is rethrown as ModuleFault with the bitmap's id, so callers meet one
    // exception type for any bitmap that cannot be drawn.
    try {
        dib = ReadDib(resource->data, resource->size);
    } catch (const std::runtime_error& error) {
        throw ModuleFault("bitmap " + std::to_string(id) + ": " + error.what());
    }
    if (dib.bitsPerPixel != 8 || dib.compression != 0)
        throw ModuleFault("bitmap " + std::to_string(id) + " has " + std::to_string(dib.bitsPerPixel)
                          + " bits per pixel; the host draws 8-bit palette bitmaps");
    if (dib.width > kLargestSide || dib.height > kLargestSide)
        throw ModuleFault("bitmap " + std::to_string(id) + " of " + std::to_string(dib.width) + " x "
                          + std::to_string(dib.height) + " pixels; the host draws bitmaps of at most "
                          + std::to_string(kLargestSide) + " pixels a side");
    // References into a std::map survive later insertions, so the result stays valid while other
    // bitmaps are loaded, for as long as this host lives.
    return bitmaps_.emplace(id, std::move(dib)).first->second;
}

std::vector<KeyEvent> PanelHost::TakeKeyEvents()
{
    // Leaves an empty log behind, so each event is handed out once.
    return std::exchange(keyEvents_, {});
}

}  // namespace gauge_host
