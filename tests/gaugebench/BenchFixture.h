// What the gaugebench tests share: the kit's modules, the misbehaving test modules, and running the
// gaugebench program.
#pragma once

#include <QImage>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "gauges/host/PanelHost.h"

namespace gaugebench_test {

// A module of the kit as built, e.g. "levbank.gau"; a test module, e.g. "endless.gau".
std::string KitModule(const std::string& file);
std::string RogueModule(const std::string& file);

struct Finished {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs `program` with `args` to its end, in this process's environment or `environment`.
Finished RunProgram(const QString& program, const QStringList& args,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
Finished RunGaugebench(const QStringList& args,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// Runs gaugebench's command line `args` in this process, as the program does: the exit code it returns
// and what it prints. Tables of command lines run so; a process of its own each would
// cost several times the command on a loaded machine. Where the program would open its window,
// this prints "window: MODULE" and returns kWindowOpened.
Finished RunCommandHere(const QStringList& args);
inline constexpr int kWindowOpened = 100;

// The first gauge of a module, started, with the host that runs it.
struct StartedGauge {
    explicit StartedGauge(const std::string& path);
    std::unique_ptr<gauge_host::PanelHost> host;
    gauge_host::Gauge* gauge;

    // Redraws the gauge (Update, Generate, Draw) and draws it.
    QImage Draw();
    // Bitmap `id` of the module as an opaque image.
    QImage Bitmap(int32_t id);
};

// levbank's levers as its module declares them: the variable each knob follows, and an x over the
// middle of the knob (inside its drag area), in the order of the elements.
struct Lever {
    uint32_t token;
    int32_t x;
};
std::vector<Lever> LevbankLevers();

}  // namespace gaugebench_test
