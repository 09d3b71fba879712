// Creates the four windows as the program entry does, from a project that only links ballastra_lib.

#include <QApplication>

#include "ballastra/qt/About.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form5 = new TForm5;
    const bool ok = Form1->objectName() == QLatin1String("Form1") && !Form1->windowIcon().isNull();
    delete Form5;
    delete Form3;
    delete Form2;
    delete Form1;
    return ok ? 0 : 1;
}
