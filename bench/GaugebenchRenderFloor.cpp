// The floor under `gaugebench render MODULE --png FILE`: the host opening the module (the emulator,
// the module mapped, its entry point and Startup run) and writing a PNG of the gauge's size with
// the same writer, the background's bitmap as it stands. What render costs beyond this is its own
// work: the gauge's life cycle run and its elements drawn.
//
//   gaugebench_render_floor MODULE FILE

#include <cstdio>
#include <string>

#include "gaugebench/Drawing.h"
#include "gaugebench/Picture.h"
#include "gauges/host/PanelHost.h"

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gaugebench_render_floor MODULE FILE\n");
        return 2;
    }
    gauge_host::PanelHost host(argv[1]);
    const gauge_host::Gauge& gauge = *host.Gauges().front();
    const auto background = host.Emulator().Read<uint32_t>(gauge.Header().Elements.Value);
    const auto header = host.Emulator().Read<gauge::ElementHeader>(background);
    std::string why;
    if (!gaugebench::WritePng(gaugebench::BitmapPicture(host.Bitmap(header.ResourceId), false), 1, argv[2], why)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], why.c_str());
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 3;
}
