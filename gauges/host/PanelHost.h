// The panel host for an emulated gauge module: it loads the module into a Machine, offers the
// HostServices table and msvcrt's sprintf, and drives each gauge through its life: Query, Install
// and Initialize; then Update, Generate and Draw for every redraw. It keeps the simulator's
// variables that the gauges read, routes mouse actions to the areas a gauge registered, and logs
// the key events the module sends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gauges/host/Elements.h"
#include "gauges/host/Machine.h"
#include "gauges/host/MouseAreas.h"
#include "gauges/host/PeImage.h"
#include "gauges/host/Resources.h"

namespace gauge_host {

struct KeyEvent {
    uint32_t id;
    int32_t value;
    bool operator==(const KeyEvent&) const = default;
};

class PanelHost;

// One gauge of the module, as the host runs it.
class Gauge {
public:
    Gauge(PanelHost& host, uint32_t header);

    const std::string& Name() const { return name_; }
    uint32_t HeaderAddress() const { return header_; }
    const gauge::GaugeHeader& Header() const { return record_; }

    // The life cycle. Start runs Query, Install (with 0) and Initialize; Redraw runs Update,
    // Generate (with 0) and Draw; Kill runs Kill. Each throws ModuleFault when the module faults;
    // Install also when an element names a bitmap the host cannot draw (see Bitmap) or gives a
    // string a box wider or taller than kLargestSide, so such a gauge is never drawn.
    void Start();
    void Redraw();
    void Kill();

    // Known from Install on: the elements, the background first; the background's size.
    const std::vector<Element>& Elements() const { return elements_; }
    int32_t Width() const { return size_.Width; }
    int32_t Height() const { return size_.Height; }
    // Known from Install on: the mouse list.
    const std::vector<MouseAreaEntry>& MouseAreas() const { return areas_; }

    // Every token variable the elements read, in the order of first use.
    std::vector<uint32_t> TokensRead() const;
    // The simulator's variable `token` (0 until set). Setting it stores it into every TokenVariable
    // bound to it at once, and again before every update, in the variable's own type.
    double Token(uint32_t token) const;
    void SetToken(uint32_t token, double value);

    // Mouse actions at (x, y) in background pixels, on the registered areas: a click triggers an
    // area that reacts to a click or a drag, a drag one that reacts to a drag. The area's KeyEvent
    // is sent by the host, then its callback runs with the pointer and the action's flag. Returns
    // the area triggered, or nullptr.
    const MouseAreaEntry* Click(int32_t x, int32_t y);
    const MouseAreaEntry* Drag(int32_t x, int32_t y);
    // A drag that stays with `area` wherever the pointer goes, as while the button is held.
    void DragWith(const MouseAreaEntry& area, int32_t x, int32_t y);

private:
    friend class PanelHost;
    // What the host services do for this gauge.
    void InstallElements();
    void UpdateElements();
    void InstallMouseAreas(uint32_t list);
    void Trigger(const MouseAreaEntry& area, uint32_t flag, int32_t x, int32_t y);
    void StoreTokens(const Element& element);
    double DrawnValue(const Binding& binding);

    PanelHost& host_;
    uint32_t header_;
    gauge::GaugeHeader record_;
    std::string name_;
    uint32_t background_ = 0;
    std::vector<Element> elements_;
    gauge::ImageSize size_{0, 0};
    uint32_t mouseList_ = 0;
    std::vector<MouseAreaEntry> areas_;
    bool registered_ = false;
    std::map<uint32_t, double> tokens_;
    uint32_t pointer_ = 0;  // the pointer position handed to mouse callbacks
};

class PanelHost {
public:
    // Loads the module at `path`: maps it, binds its imports, calls its entry point, stores the
    // HostServices address into its ImportTable and runs Startup. Throws std::runtime_error when
    // the file is no loadable gauge module (see PeImage; no Linkage or ImportTable export; no
    // gauge; an entry point that refuses), ModuleFault when the module faults.
    explicit PanelHost(const std::string& path);
    ~PanelHost();
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;

    Machine& Emulator() { return machine_; }
    const PeImage& Image() const { return *image_; }

    // The module's gauges in the order of Linkage.
    const std::vector<std::unique_ptr<Gauge>>& Gauges() const { return gauges_; }
    Gauge* FindGauge(const std::string& name) const;

    // The module's bitmap resources: their ids in order, and one decoded. Throws ModuleFault for
    // a bitmap the module does not carry, that is not an 8-bit palette bitmap, or that is wider or
    // taller than kLargestSide.
    std::vector<int32_t> BitmapIds() const;
    const Dib& Bitmap(int32_t id);

    // The key events sent since the last call, oldest first; and the result send_key_event hands
    // back to the module.
    std::vector<KeyEvent> TakeKeyEvents();
    uint32_t keyEventResult = 0;

private:
    friend class Gauge;
    void AddServices();
    Gauge& GaugeOfBackground(uint32_t background, const char* operation);
    Gauge& GaugeOfHeader(uint32_t header, const char* operation);

    std::unique_ptr<PeImage> image_;  // outlives the machine, which unmaps it when it ends
    Machine machine_;
    uint32_t services_ = 0;
    std::vector<std::unique_ptr<Gauge>> gauges_;
    std::map<int32_t, Dib> bitmaps_;
    std::vector<KeyEvent> keyEvents_;
};

}  // namespace gauge_host
