#include "tests/gaugebench/BenchFixture.h"

#include <QProcess>

#include "gaugebench/Drawing.h"

namespace gaugebench_test {

std::string KitModule(const std::string& file)
{
    return std::string(KIT_GAUGES) + "/" + file;
}

std::string RogueModule(const std::string& file)
{
    return std::string(ROGUE_MODULES) + "/" + file;
}

namespace {

Finished Wait(QProcess& process)
{
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace

Finished RunProgram(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    return Wait(process);
}

Finished RunGaugebench(const QStringList& args)
{
    return RunProgram(GAUGEBENCH, args);
}

std::vector<Finished> RunGaugebenchAll(const std::vector<QStringList>& runs)
{
    std::vector<Finished> finished;
    for (const QStringList& args : runs)
        finished.push_back(RunGaugebench(args));
    return finished;
}

StartedGauge::StartedGauge(const std::string& path)
    : host(std::make_unique<gauge_host::PanelHost>(path)),
      gauge(host->Gauges().front().get())
{
    gauge->Start();
}

QImage StartedGauge::Draw()
{
    gauge->Redraw();
    return gaugebench::DrawGauge(*host, *gauge);
}

QImage StartedGauge::Bitmap(int32_t id)
{
    const gauge_host::Dib& dib = host->Bitmap(id);
    QImage image(dib.width, dib.height, QImage::Format_ARGB32);
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x) {
            const gauge_host::Rgb rgb = dib.Pixel(x, y);
            image.setPixel(x, y, qRgb(rgb.red, rgb.green, rgb.blue));
        }
    return image;
}

}  // namespace gaugebench_test
