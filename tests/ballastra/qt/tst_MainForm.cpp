// The main window's load panels: presets, the chain spin edit - scroll bar - gauge, typing, the panel
// switch, Reopen, the reload signal and the help commands (the help page of the aircraft's folder, else the
// installed one).

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/controls/ComboBox.h"
#include "ballastra/qt/controls/Gauge.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/ScrollBar.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/qt/Program.h"

namespace {

Files WithSeats(const QByteArray& seats, const QByteArray& passengers = "0")
{
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] = "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers="
                                             + passengers + "\r\nFuel_Weight=100\r\nmax_passengers=" + seats + "\r\n";
    return files;
}

void Choose(controls::TComboBox* combo, const QString& entry)
{
    combo->setCurrentIndex(combo->findText(entry));
}

// Receives the documents the program hands to the desktop.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    DesktopRecorder()
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~DesktopRecorder() override
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class MainWindow : public QObject {
    Q_OBJECT

private slots:
    void presets_data();
    void presets();
    void randomLoadNeverDrawsTheLimit();
    void chainStopsWhereNothingChanges_data();
    void chainStopsWhereNothingChanges();
    void typingAboveTheLimit();
    void emptyFieldReadsAsZero();
    void letterIsRefused();
    void limitZeroTakesAnyValue();
    void scrollBarMovesTheFuelPanel();
    void everySpinEditChangeSetsModified();
    void panelsSwitchByRadioButtonsAndMenu();
    void menusAndShortcuts();
    void reopen_data();
    void reopen();
    void reopenWithNegativeLimitKeepsModified();
    void reloadSignal();
    void helpCommands();
};

void MainWindow::presets_data()
{
    QTest::addColumn<QByteArray>("seats");
    QTest::addColumn<bool>("fuel");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("display");
    QTest::newRow("full, 86 seats") << QByteArray("86") << false << "Full Load" << 86 << "14620 lbs = 6630 kg";
    QTest::newRow("half, 86 seats") << QByteArray("86") << false << "Half Load" << 43 << "7310 lbs = 3315 kg";
    QTest::newRow("half, 67 seats") << QByteArray("67") << false << "Half Load" << 33 << "5610 lbs = 2544 kg";
    QTest::newRow("empty") << QByteArray("86") << false << "Empty Load" << 0 << "0 lbs = 0 kg";
    QTest::newRow("full fuel") << QByteArray("86") << true << "Full Load" << 18250 << "18250 lbs = 8276 kg";
    QTest::newRow("half fuel") << QByteArray("86") << true << "Half Load" << 9125 << "9125 lbs = 4138 kg";
    QTest::newRow("empty fuel") << QByteArray("86") << true << "Empty Load" << 0 << "0 lbs = 0 kg";
}

void MainWindow::presets()
{
    QFETCH(QByteArray, seats);
    QFETCH(bool, fuel);
    QFETCH(QString, entry);
    QFETCH(int, value);
    QFETCH(QString, display);
    Program program(WithSeats(seats, "10"));
    program.Start();

    Choose(fuel ? Form1->ComboBox2 : Form1->ComboBox1, entry);
    controls::TSpinEdit* target = fuel ? Form1->SpinEdit2 : Form1->SpinEdit1;
    QCOMPARE(target->value(), value);
    QCOMPARE((fuel ? Form1->Label6 : Form1->Label5)->text(), display);
    QCOMPARE((fuel ? Form1->ScrollBar2 : Form1->ScrollBar1)->value(), value);
    QCOMPARE((fuel ? Form1->ComboBox2 : Form1->ComboBox1)->currentText(), entry);
    QVERIFY(Form1->State.Modified);
}

void MainWindow::randomLoadNeverDrawsTheLimit()
{
    Program program(WithSeats("3"));
    program.Start();
    QSet<int> drawn;
    for (int i = 0; i < 200; ++i) {
        Choose(Form1->ComboBox1, QStringLiteral("Empty Load"));
        Choose(Form1->ComboBox1, QStringLiteral("Random Load ..."));
        drawn << Form1->SpinEdit1->value();
    }
    QCOMPARE(drawn, (QSet<int>{0, 1, 2}));
}

void MainWindow::chainStopsWhereNothingChanges_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("changes");
    // Each change is recorded once the reactions it started are done, so a nested change comes before
    // the one that caused it; "spin" records the field's text at that moment.
    QTest::newRow("within the limit") << "9" << QStringList{"scroll 9", "spin 9"};
    // "99": the scroll bar stops at 86 and sets the field to 86, whose reaction runs once more, nested.
    QTest::newRow("above the limit") << "99" << QStringList{"scroll 9", "spin 9", "spin 86", "scroll 86", "spin 86"};
    QTest::newRow("back to the value shown") << "40" << QStringList{"scroll 4", "spin 4", "scroll 40", "spin 40"};
}

void MainWindow::chainStopsWhereNothingChanges()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, changes);
    Program program(WithSeats("86", "40"));
    program.Start();
    QStringList recorded;
    connect(Form1->SpinEdit1, &controls::TSpinEdit::changed, this,
            [&] { recorded << QStringLiteral("spin ") + Form1->SpinEdit1->text(); });
    connect(Form1->ScrollBar1, &QScrollBar::valueChanged, this,
            [&](int position) { recorded << QStringLiteral("scroll %1").arg(position); });

    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QCOMPARE(recorded, changes);
    const int shown = Form1->SpinEdit1->value();
    QCOMPARE(Form1->Gauge1->progress(), shown);
    QCOMPARE(Form1->ScrollBar1->value(), shown);
    QCOMPARE(Form1->Label5->text(), QStringLiteral("%1 lbs = %2 kg").arg(shown * 170).arg(shown * 170 * 200 / 441));
}

void MainWindow::typingAboveTheLimit()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    QLineEdit* editor = Form1->SpinEdit1->editor();

    // The scroll bar has to stop at 86: the field shows 86 at once.
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("99"));
    QCOMPARE(Form1->SpinEdit1->text(), QStringLiteral("86"));
    QCOMPARE(Form1->Label5->text(), QStringLiteral("14620 lbs = 6630 kg"));

    // With the scroll bar already at 86 the field keeps 89 until it loses the focus.
    editor->setSelection(1, 1);
    QTest::keyClicks(editor, QStringLiteral("9"));
    QCOMPARE(Form1->SpinEdit1->text(), QStringLiteral("89"));
    QCOMPARE(Form1->Label5->text(), QStringLiteral("15130 lbs = 6861 kg"));
    Form1->Button1->setFocus();
    QCOMPARE(Form1->SpinEdit1->text(), QStringLiteral("86"));
    QCOMPARE(Form1->Label5->text(), QStringLiteral("14620 lbs = 6630 kg"));
}

void MainWindow::emptyFieldReadsAsZero()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(Form1->Gauge1->percentDone(), 0);
    QCOMPARE(Form1->ScrollBar1->value(), 0);
    // The scroll bar moved, so its reaction wrote 0 into the field.
    QCOMPARE(Form1->SpinEdit1->text(), QStringLiteral("0"));
}

void MainWindow::letterIsRefused()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("a"));
    QCOMPARE(Form1->SpinEdit1->text(), QStringLiteral("40"));
    QVERIFY(!Form1->State.Modified);
}

void MainWindow::limitZeroTakesAnyValue()
{
    Program program(WithSeats("0", "25"));
    program.Start();
    QCOMPARE(Form1->SpinEdit1->value(), 25);
    QCOMPARE(Form1->Gauge1->percentDone(), 0);
    QCOMPARE(Form1->ScrollBar1->maximum(), 0);
    Form1->SpinEdit1->setValue(250);
    QCOMPARE(Form1->SpinEdit1->text(), QStringLiteral("250"));
    QCOMPARE(Form1->Label5->text(), QStringLiteral("42500 lbs = 19274 kg"));
}

void MainWindow::scrollBarMovesTheFuelPanel()
{
    Program program(WithSeats("86"));
    program.Start();
    Form1->ScrollBar2->setValue(441);
    QCOMPARE(Form1->SpinEdit2->value(), 441);
    QCOMPARE(Form1->Gauge2->progress(), 441);
    QCOMPARE(Form1->Label6->text(), QStringLiteral("441 lbs = 200 kg"));
    Form1->ScrollBar2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Form1->SpinEdit2->value(), 442);
    Form1->ScrollBar2->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(Form1->SpinEdit2->value(), 443);
}

void MainWindow::everySpinEditChangeSetsModified()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    QVERIFY(!Form1->State.Modified);
    Form1->SpinEdit1->setValue(41);
    Form1->SpinEdit1->setValue(40);  // stepping away and back still counts
    QVERIFY(Form1->State.Modified);
}

void MainWindow::panelsSwitchByRadioButtonsAndMenu()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->LoadFuel1->trigger();
    QVERIFY(Form1->RadioButton2->isChecked());
    QVERIFY(Form1->GroupBox2->isVisible());
    QVERIFY(!Form1->GroupBox1->isVisible());
    // Values in the hidden panel keep reacting to the program.
    Choose(Form1->ComboBox1, QStringLiteral("Full Load"));
    QCOMPARE(Form1->Label5->text(), QStringLiteral("14620 lbs = 6630 kg"));
    QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton);
    QVERIFY(Form1->GroupBox1->isVisible());
    QVERIFY(!Form1->GroupBox2->isVisible());
    QCOMPARE(Form1->SpinEdit1->value(), 86);
    Form1->LoadCargo1->trigger();  // already selected: nothing changes
    QVERIFY(Form1->GroupBox1->isVisible());
}

void MainWindow::menusAndShortcuts()
{
    Program program(WithSeats("86"));
    program.Start();
    struct Item {
        QAction* action;
        const char* text;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {Form1->Reload1, "&Reopen", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {Form1->Save1, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Form1->ExitBeenden1, "E&xit", {}},
        {Form1->WeightSettings1, "&Weight Settings", {}},
        {Form1->LoadCargo1, "Load &Passengers", {}},
        {Form1->LoadFuel1, "Load &Fuel", {}},
        {Form1->Loftwickhelp1, "&Ballastra help", QKeySequence(Qt::Key_F1)},
        {Form1->QuillmarkHomePage1, "Quillmark Home &Page", {}},
        {Form1->About1, "&About...", {}},
    };
    for (const Item& item : items) {
        QCOMPARE(item.action->text(), QString::fromLatin1(item.text));
        QCOMPARE(item.action->shortcut(), item.shortcut);
    }
    for (QAction* separator : {Form1->N1, Form1->N2, Form1->N3})
        QVERIFY(separator->isSeparator());

    // Ctrl+S runs the save command: it asks first.
    auto box = AnswerNextBox(QStringLiteral("Cancel"));
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Update aircraft configuration file?"));
}

void MainWindow::reopen_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("passengers");
    QTest::addColumn<bool>("modified");
    QTest::newRow("yes reads the files again") << "&Yes" << 40 << false;
    QTest::newRow("no leaves everything") << "&No" << 12 << true;
    QTest::newRow("cancel leaves everything") << "Cancel" << 12 << true;
}

void MainWindow::reopen()
{
    QFETCH(QString, answer);
    QFETCH(int, passengers);
    QFETCH(bool, modified);
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit1->setValue(12);

    auto box = AnswerNextBox(answer);
    QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Reload aircraft data?"));
    QCOMPARE(box->title, QStringLiteral("Confirm"));
    QCOMPARE(box->icon, QMessageBox::Question);
    QCOMPARE(Sorted(box->buttons), (QStringList{"&No", "&Yes", "Cancel"}));
    QCOMPARE(Form1->SpinEdit1->value(), passengers);
    QCOMPARE(Form1->State.Modified, modified);
}

void MainWindow::reopenWithNegativeLimitKeepsModified()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit2->setValue(200);
    QVERIFY(Form1->State.Modified);
    program.Write(QStringLiteral("Aircraft.cfg"), "[WEIGHT_AND_BALANCE]\r\nFuel_Capacity=-1\r\n");

    auto question = AnswerNextBox(QStringLiteral("&Yes"));
    auto report = AnswerNextBox(QStringLiteral("OK"));
    Form1->Reload1->trigger();
    QVERIFY(question->answered);
    QVERIFY(report->answered);
    QCOMPARE(report->text, QStringLiteral("Value must be between 1 and 2147483647."));
    QVERIFY(Form1->State.Modified);
    QCOMPARE(Form1->SpinEdit2->maxValue(), -1);  // applied before the refusal
}

void MainWindow::reloadSignal()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit1->setValue(12);
    program.Write(QStringLiteral("Ballastra.cfg"),
                  "[settings]\r\npassengers=20\r\nFuel_Weight=100\r\nmax_passengers=60\r\n");

    Form1->Edit2->setText(QStringLiteral("something else"));
    QCOMPARE(Form1->SpinEdit1->value(), 12);

    Form1->Edit2->setText(QStringLiteral("load"));
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("-"));
    QCOMPARE(Form1->SpinEdit1->value(), 20);
    QCOMPARE(Form1->SpinEdit1->maxValue(), 60);
    QCOMPARE(Form1->SpinEdit2->value(), 100);
    QVERIFY(!Form1->State.Modified);
    Choose(Form1->ComboBox1, QStringLiteral("Full Load"));
    QCOMPARE(Form1->SpinEdit1->value(), 60);
}

void MainWindow::helpCommands()
{
    // The desktop's data folders, where an installed help page lies (/usr/share/ballastra/): none at first.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.filePath(QStringLiteral("local")) + QLatin1Char(':')
                                               + data.filePath(QStringLiteral("system"))));
    Program program(WithSeats("86"));
    program.Start();
    DesktopRecorder desktop;

    // Without any help page nothing happens, and nothing is shown.
    QTest::keyClick(Form1, Qt::Key_F1);
    QVERIFY(desktop.opened.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());

    // Without a page in the aircraft's folder, the installed one.
    const QString installed = data.filePath(QStringLiteral("system/ballastra/BallastraHelp.html"));
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QFile page(installed);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    QTest::keyClick(Form1, Qt::Key_F1);
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(desktop.opened[0], QUrl::fromLocalFile(installed));

    // The aircraft's own page comes first.
    program.Write(QStringLiteral("BallastraHelp.html"), "<html></html>");
    QTest::keyClick(Form1, Qt::Key_F1);
    QCOMPARE(desktop.opened.size(), 2);
    QCOMPARE(desktop.opened[1], QUrl::fromLocalFile(program.Path(QStringLiteral("BallastraHelp.html"))));

    Form1->QuillmarkHomePage1->trigger();
    QCOMPARE(desktop.opened.size(), 3);
    QCOMPARE(desktop.opened[2].scheme(), QStringLiteral("https"));
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
}

QTEST_MAIN(MainWindow)
#include "tst_MainForm.moc"
