// Start-up as the program entry does it, up to the main window's first show: the four windows created,
// the show sequence (the missing-file check, both files read and applied, the start screen for 1 ms).
// In a warm process: what is loaded once per process (libraries, fonts, picture decoders) is not in it.
// What a user waits for, a whole process to the first frame: ballastra_startup_pairs (StartUpPairs.cpp).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ballastra/qt/About.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "ballastra_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about every window it cannot size; the figures are what matters here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ballastra"));
    return application;
}

void CopySampleFolder(const QString& to)
{
    const QDir sample(QStringLiteral(BALLASTRA_EXAMPLE_DIR));
    for (const QString& name : sample.entryList(QDir::Files))
        QFile::copy(sample.filePath(name), QDir(to).filePath(name));
    QFile own(QDir(to).filePath(QStringLiteral("Ballastra.cfg")));
    own.open(QIODevice::WriteOnly | QIODevice::Truncate);
    own.write("[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=43\r\nFuel_Weight=18250\r\n"
              "max_passengers=67\r\n");
}

void StartUpToFirstShow(benchmark::State& state)
{
    Application();
    QTemporaryDir folder;
    CopySampleFolder(folder.path());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (auto _ : state) {
        Form1 = new TForm1;
        Form2 = new TForm2;
        Form3 = new TForm3;
        Form5 = new TForm5;
        Form1->show();  // returns once the show sequence, start screen included, is over
        benchmark::DoNotOptimize(Form1->State.MaxPassengers);
        state.PauseTiming();
        delete Form5;
        delete Form3;
        delete Form2;
        delete Form1;
        state.ResumeTiming();
    }
    QDir::setCurrent(previous);
}
BENCHMARK(StartUpToFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
