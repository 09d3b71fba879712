// gaugebench: runs the kit's gauge modules outside the simulator, in a window or from the command line.
#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "gaugebench/BenchWindow.h"
#include "gaugebench/Commands.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << gaugebench::Usage();
        return gaugebench::kSuccess;
    }
    if (!args.empty() && (args[0] == "info" || args[0] == "render")) {
        // The commands draw text but open no window: they need no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return gaugebench::RunCommand(args, std::cout, std::cerr);
    }
    if (args.size() > 1 || (!args.empty() && args[0].starts_with("-"))) {
        std::cerr << gaugebench::Usage();
        return gaugebench::kUsage;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "gaugebench: no display for the window; `info` and `render` need none\n" << gaugebench::Usage();
        return gaugebench::kUsage;
    }
    QApplication app(argc, argv);
    gaugebench::BenchWindow window;
    window.show();
    if (!args.empty())
        window.OpenModule(QString::fromStdString(args[0]));
    return app.exec();
}
