// The window module's entry: the GUI application and gaugebench's window.
#include <QApplication>

#include <type_traits>

#include "gaugebench/BenchWindow.h"
#include "gaugebench/WindowEntry.h"

// C linkage and default visibility keep the plain name that dlsym looks up; the assertion ties the
// signature to WindowEntry, since a looked-up symbol carries no type.
extern "C" __attribute__((visibility("default"))) int gaugebench_window(int argc, char** argv, const char* module)
{
    static_assert(std::is_same_v<decltype(&gaugebench_window), WindowEntry>);
    QApplication app(argc, argv);
    gaugebench::BenchWindow window;
    window.show();
    if (module)
        window.OpenModule(QString::fromLocal8Bit(module));
    return app.exec();
}
