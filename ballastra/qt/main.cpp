// Ballastra, the Karvell's load planner. Start it with the aircraft's folder as the working folder, or name
// the folder on the command line.

#include <QApplication>
#include <QThreadPool>

#include "ballastra/qt/About.h"
#include "ballastra/qt/CommandLine.h"
#include "ballastra/qt/FolderChooser.h"
#include "ballastra/qt/FormStyle.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/core/Texts.h"

#include <csignal>
#include <cstdio>

namespace {

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(core::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(core::kVersion));
}

// Qt's painter splits every fill of about a hundred rows or more (a group box's frame, parts of a scroll
// bar) across the shared thread pool and waits for the parts. The pool starts a thread per core for it,
// and starting and waking them costs more than such fills of windows this size: a few milliseconds of
// the start-up. One helper thread is the least Qt allows.
void PaintWithOneHelperThread()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // Over a file size limit a save fails with its error report instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The command line is read before the windows' application starts, so that --help and a wrong folder
    // need no display.
    bool chooseFolder = false;
    {
        QCoreApplication commandLine(argc, argv);
        NameTheProgram();
        const CommandLineOutcome outcome = TakeCommandLine(QCoreApplication::arguments());
        if (outcome.exitCode) {
            std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
            std::fputs(outcome.error.toLocal8Bit().constData(), stderr);
            return *outcome.exitCode;
        }
        chooseFolder = outcome.chooseFolder;
    }

    QApplication application(argc, argv);
    NameTheProgram();
    // Desktops match the windows with the program's desktop entry (and its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BALLASTRA_APP_ID));
    PaintWithOneHelperThread();
    // The designed font is the program's own, so that no other font is loaded for text drawn before a
    // window's font applies.
    QApplication::setFont(DesignedFont(core::design::kDesignedFont));

    // Started from the desktop's menu: the aircraft's folder first; a cancelled choice ends the program.
    if (chooseFolder && !StartInAircraftFolder())
        return 0;

    // The first window created is the main window; the others live as long as it does.
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form5 = new TForm5;

    Form1->show();
    const int result = application.exec();

    delete Form5;
    delete Form3;
    delete Form2;
    delete Form1;
    return result;
}
