// gaugebench: from start to the first PNG of a gauge (the program as a user runs it, and the same
// work in-process), and the cost of one call into a module's callbacks on the emulated host.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "gaugebench/Drawing.h"
#include "gauges/host/PanelHost.h"

extern char** environ;

namespace {

const char* const kModules[] = {"tempdial.dll", "levbank.gau", "flipbar.gau", "hydpress.gau"};

std::string Module(int index)
{
    return std::string(GAUGEBENCH_KIT) + "/Gauges/" + kModules[index];
}

// A PNG file in the system's temporary folder for this process's runs.
std::string ScratchPng()
{
    return (std::filesystem::temp_directory_path() / ("gaugebench-bench-" + std::to_string(::getpid()) + ".png"))
        .string();
}

// `gaugebench render MODULE --png FILE`, started and waited for, as a user runs it.
void BM_ProgramToFirstPng(benchmark::State& state)
{
    const std::string program = std::string(GAUGEBENCH_KIT) + "/gaugebench";
    const std::string module = Module(static_cast<int>(state.range(0)));
    const std::string png = ScratchPng();
    std::string args[] = {program, "render", module, "--png", png};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};
    for (auto _ : state) {
        pid_t child;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            throw std::runtime_error("cannot start " + program);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("gaugebench failed");
    }
    std::filesystem::remove(png);
    state.SetLabel(kModules[state.range(0)]);
}
BENCHMARK(BM_ProgramToFirstPng)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same work inside a running program: load, start, redraw, draw and write the PNG.
void BM_LoadToFirstPng(benchmark::State& state)
{
    const std::string module = Module(static_cast<int>(state.range(0)));
    const std::string png = ScratchPng();
    std::string why;
    for (auto _ : state) {
        gauge_host::PanelHost host(module);
        gauge_host::Gauge& gauge = *host.Gauges().front();
        gauge.Start();
        gauge.Redraw();
        if (!gaugebench::WritePng(gaugebench::DrawGauge(host, gauge), 1, png, why))
            state.SkipWithError(why.c_str());
    }
    std::filesystem::remove(png);
    state.SetLabel(kModules[state.range(0)]);
}
BENCHMARK(BM_LoadToFirstPng)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One module up to its first gauge's Install, for the callback benchmarks.
struct Running {
    explicit Running(int index)
        : host(Module(index)),
          gauge(*host.Gauges().front())
    {
        gauge.Start();
    }
    gauge_host::PanelHost host;
    gauge_host::Gauge& gauge;
};

// A value callback (hydpress's clamp, flipbar's lamp) called directly: one call into the module.
void BM_ValueCallback(benchmark::State& state)
{
    Running running(static_cast<int>(state.range(0)));
    const gauge_host::Binding binding = running.gauge.Elements().at(1).Bindings().at(0);
    double value = 0.0;
    for (auto _ : state) {
        running.host.Emulator().Write(binding.variable + offsetof(gauge::TokenVariable, Value), value);
        benchmark::DoNotOptimize(running.host.Emulator().CallDouble(binding.callback, {binding.variable}));
        value += 37.0;
    }
    state.SetLabel(kModules[state.range(0)]);
}
BENCHMARK(BM_ValueCallback)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// tempdial's string callback: the module's arithmetic and its call of sprintf back into the host.
void BM_StringCallback(benchmark::State& state)
{
    Running running(0);
    const auto& record = running.gauge.Elements().at(1).As<gauge::StringElement>();
    double value = -0.5;
    for (auto _ : state) {
        const auto bits = std::bit_cast<uint64_t>(value);
        benchmark::DoNotOptimize(running.host.Emulator().CallDouble(
            record.Callback.Value, {static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32)}));
        value += 0.001;
    }
}
BENCHMARK(BM_StringCallback)->Unit(benchmark::kMicrosecond);

// A lever drag on levbank: the area found, the callback run, its key event sent back to the host.
void BM_MouseCallback(benchmark::State& state)
{
    Running running(1);
    int32_t y = 33;
    for (auto _ : state) {
        benchmark::DoNotOptimize(running.gauge.Drag(440, y));
        y = y == 207 ? 33 : y + 1;
    }
    running.host.TakeKeyEvents();
}
BENCHMARK(BM_MouseCallback)->Unit(benchmark::kMicrosecond);

// A whole redraw's calls into the module: Update (every element callback), Generate and Draw.
void BM_Redraw(benchmark::State& state)
{
    Running running(static_cast<int>(state.range(0)));
    for (auto _ : state)
        running.gauge.Redraw();
    state.SetLabel(kModules[state.range(0)]);
}
BENCHMARK(BM_Redraw)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
