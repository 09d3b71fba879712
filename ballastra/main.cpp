// Ballastra, the Karvell's load planner. Start it with the aircraft's folder as the working folder.

#include <QApplication>

#include "ballastra/About.h"
#include "ballastra/MainForm.h"
#include "ballastra/StartScreen.h"
#include "ballastra/WeightS.h"
#include "ballastra/core/Texts.h"

#include <csignal>

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // Over a file size limit a save fails with its error report instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(core::kApplicationTitle));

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
