/*
 * Runs gaugebench for the tests in one of two ways, as a separate process or by calling its
 * command function in this process, and gives both results the same shape: exit code, output text,
 * error text. Tests that need pixels instead start a module's first gauge on a host of their own
 * and turn its drawing or its bitmaps into QImages. The gauge has to be started before it is
 * drawn, which the constructor sees to.
 */
#include "tests/gaugebench/BenchFixture.h"

#include <QProcess>

#include "gaugebench/Commands.h"
#include "gaugebench/Drawing.h"
#include "gaugebench/GaugeView.h"

#include <sstream>

namespace gaugebench_test {

std::string KitModule(const std::string& file)
{
    return std::string(KIT_GAUGES) + "/" + file;
}

std::string RogueModule(const std::string& file)
{
    return std::string(ROGUE_MODULES) + "/" + file;
}

Finished RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    process.waitForFinished(60000);
    // A crashed process has no exit code of its own, so -1 stands for it and cannot pass for
    // success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

Finished RunGaugebench(const QStringList& args, const QProcessEnvironment& environment)
{
    return RunProgram(GAUGEBENCH, args, environment);
}

Finished RunCommandHere(const QStringList& args)
{
    std::vector<std::string> arguments;
    for (const QString& arg : args)
        arguments.push_back(arg.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    // Takes the place of the window opener: what it prints and returns comes back as the command's
    // output and exit code, so no window is needed.
    const int code = gaugebench::RunProgram(arguments, out, err, [&](const std::string& module) {
        out << "window: " << module << "\n";
        return kWindowOpened;
    });
    return {code, out.str(), err.str()};
}

// `host` is declared before `gauge` and so is built first; `gauge` is a plain pointer reached
// through the host and must not be used after it.
StartedGauge::StartedGauge(const std::string& path)
    : host(std::make_unique<gauge_host::PanelHost>(path)),
      gauge(host->Gauges().front().get())
{
    gauge->Start();
}

QImage StartedGauge::Draw()
{
    gauge->Redraw();
    return gaugebench::ToQImage(gaugebench::DrawGauge(*host, *gauge));
}

QImage StartedGauge::Bitmap(int32_t id)
{
    const gauge_host::Dib& dib = host->Bitmap(id);
    QImage image(dib.width, dib.height, QImage::Format_ARGB32);
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x) {
            const gauge_host::Rgb rgb = dib.Pixel(x, y);
            // qRgb sets alpha to 255, which makes the image opaque. QImage starts with undefined
            // pixels, and this loop fills each one.
            image.setPixel(x, y, qRgb(rgb.red, rgb.green, rgb.blue));
        }
    return image;
}

std::vector<Lever> LevbankLevers()
{
    StartedGauge levbank(KitModule("levbank.gau"));
    std::vector<Lever> levers;
    // The second binding holds the variable for the vertical movement. Half the knob bitmap's
    // width is added to the element's X to reach the knob's middle.
    for (const gauge_host::Element& element : levbank.gauge->Elements())
        if (element.Header().Kind == gauge::kSlider)
            levers.push_back(
                {element.Bindings()[1].token,
                 element.Header().Position.X + levbank.host->Bitmap(element.Header().ResourceId).width / 2});
    return levers;
}

}  // namespace gaugebench_test
