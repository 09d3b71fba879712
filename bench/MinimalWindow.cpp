// The smallest Qt Widgets program a window like the load planner's needs, for ballastra_startup_pairs to
// time Ballastra's start-up against: an application and a main window with a menu bar, a label, a line
// edit and a button, shown by the event loop. Built as Ballastra is.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    auto* client = new QWidget(&window);
    auto* column = new QVBoxLayout(client);
    column->addWidget(new QLabel(QStringLiteral("Passengers:"), client));
    column->addWidget(new QLineEdit(client));
    column->addWidget(new QPushButton(QStringLiteral("Update"), client));
    window.setCentralWidget(client);
    window.show();
    return application.exec();
}
