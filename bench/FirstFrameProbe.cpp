/*
 * Times a Qt program's start-up from inside it and ends it after its main window's first frame.
 * Loading the library creates the one Probe, and WatchApplication installs it as an event filter
 * on each application object. The filter turns window events into notes held in memory; they reach
 * the file in Write, just before the program is told to exit.
 */
#include "bench/FirstFrameProbe.h"

#include "bench/ProcessRuns.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class Probe : public QObject {
public:
    Probe() { Note("libraries loaded"); }

    void Note(const std::string& step)
    {
        const long long now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        const char* start = std::getenv(bench::kStartVariable);
        // The start value must be a steady-clock reading in nanoseconds, as the clock here is;
        // without one, each note reads 0.
        notes_.emplace_back(static_cast<double>(now - (start ? std::atoll(start) : now)) / 1e6, step);
    }

    // The first time only.
    void NoteOnce(const std::string& step)
    {
        if (noted_.insert(step).second)
            Note(step);
    }

    void Write() const
    {
        const char* path = std::getenv(bench::kMarksVariable);
        FILE* file = path ? std::fopen(path, "w") : nullptr;
        if (!file)
            return;
        for (const auto& [ms, step] : notes_)
            std::fprintf(file, "%.3f %s\n", ms, step.c_str());
        std::fclose(file);
    }

protected:
    // Returns false throughout, so the program still receives each event.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        const bool main = window->inherits("QMainWindow");
        if (!main && !window->inherits("QDialog"))
            return false;  // menus, pop-ups, tool tips
        const std::string name = window->metaObject()->className();
        // The class is compared too, because an object still in its base constructor reports the
        // base's class: the same window can appear first as QMainWindow and later as its own type.
        if (window != lastWindow_ || window->metaObject() != lastClass_) {
            lastWindow_ = window;
            lastClass_ = window->metaObject();
            NoteOnce(name + " building");
        }
        if (event->type() == QEvent::Show && receiver == window)
            NoteOnce(name + " shown");
        // A paint of any widget inside counts for its window, and only the first one per window
        // goes on.
        if (event->type() == QEvent::Paint && painted_.insert(window).second) {
            // The window is the timer's context, so the call is dropped if the window is destroyed
            // first.
            Note(name + " painted");
            // The whole window is painted and put on the screen before the event loop runs this.
            QTimer::singleShot(0, window, [this, window, name, main] {
                Note(name + " frame done");
                if (main) {
                    Write();
                    QCoreApplication::exit(0);
                } else {
                    window->close();
                }
            });
        }
        return false;
    }

private:
    std::vector<std::pair<double, std::string>> notes_;
    std::set<std::string> noted_;
    std::set<QWidget*> painted_;
    const QWidget* lastWindow_ = nullptr;  // the window of the event before, and its class then
    const QMetaObject* lastClass_ = nullptr;
};

Probe& TheProbe()
{
    static Probe* probe = new Probe;  // lives as long as the process
    return *probe;
}

// Initialised while the library loads, which creates the probe and takes its first note before
// main.
const bool kLoaded = (TheProbe(), true);

// Runs as each application object is made.
void WatchApplication()
{
    static int count = 0;
    TheProbe().Note("application " + std::to_string(++count) + " made");
    // A filter on the application object sees events for the objects of its thread, so no window
    // needs one of its own.
    QCoreApplication::instance()->installEventFilter(&TheProbe());
}
Q_COREAPP_STARTUP_FUNCTION(WatchApplication)

}  // namespace
