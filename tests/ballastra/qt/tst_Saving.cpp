// Saving the load: what WriteConfiguration writes into which file, the answers to its question, closing
// the main window, refused writes, and real aircraft files changed only where the program writes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/SampleFolder.h"
#include "tests/ballastra/qt/Program.h"

namespace {

QByteArrayList Lines(const QByteArray& bytes)
{
    QByteArrayList lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    return lines;
}

}  // namespace

class Saving : public QObject {
    Q_OBJECT

private slots:
    void yesWritesBothFiles_data();
    void yesWritesBothFiles();
    void noOrCancelWritesNothing_data();
    void noOrCancelWritesNothing();
    void firstWriteCreatesTheOwnFile();
    void closingAsksOnlyAfterAChange_data();
    void closingAsksOnlyAfterAChange();
    void readOnlyAircraftFileKeepsTheWindowOpen();
    void readOnlyOwnFileWritesNothing();
    void realAircraftFilesChangeOnlyWhereWritten_data();
    void realAircraftFilesChangeOnlyWhereWritten();
};

void Saving::yesWritesBothFiles_data()
{
    QTest::addColumn<int>("passengers");
    QTest::addColumn<int>("fuel");
    QTest::addColumn<QByteArray>("stationLoad");
    QTest::addColumn<QByteArray>("tankQuantity");
    QTest::newRow("43 passengers, full tanks") << 43 << 18250 << QByteArray("7310") << QByteArray("760");
    QTest::newRow("no passengers, 23 lbs") << 0 << 23 << QByteArray("0") << QByteArray("0");
    QTest::newRow("24 lbs") << 1 << 24 << QByteArray("170") << QByteArray("1");
    QTest::newRow("18264 lbs") << 86 << 18264 << QByteArray("14620") << QByteArray("761");
}

void Saving::yesWritesBothFiles()
{
    QFETCH(int, passengers);
    QFETCH(int, fuel);
    QFETCH(QByteArray, stationLoad);
    QFETCH(QByteArray, tankQuantity);
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] = "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\n"
                                             "max_passengers=86\r\n";
    files[QStringLiteral("Aircraft.cfg")].replace("Fuel_Capacity = 18250", "Fuel_Capacity = 20000");
    Program program(files);
    program.Start();
    Form1->SpinEdit1->setValue(passengers);
    Form1->SpinEdit2->setValue(fuel);

    auto box = AnswerNextBox(QStringLiteral("&Yes"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Update aircraft configuration file?"));
    QCOMPARE(box->title, QStringLiteral("Confirm"));
    QCOMPARE(box->icon, QMessageBox::Question);
    QCOMPARE(Sorted(box->buttons), (QStringList{"&No", "&Yes", "Cancel"}));
    QVERIFY(!Form1->State.Modified);

    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")),
             "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\nmax_passengers=86\r\npassengers="
                 + QByteArray::number(passengers) + "\r\nFuel_Weight=" + QByteArray::number(fuel) + "\r\n");
    const QByteArrayList lines = Lines(program.Read(QStringLiteral("Aircraft.cfg")));
    for (const std::string& expected :
         sample::ExpectedAircraftLines(stationLoad.toStdString(), tankQuantity.toStdString()))
        QVERIFY2(lines.contains(QByteArray::fromStdString(expected)), expected.c_str());
}

void Saving::noOrCancelWritesNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("no") << "&No";
    QTest::newRow("cancel") << "Cancel";
    QTest::newRow("closing the box") << "";
}

void Saving::noOrCancelWritesNothing()
{
    QFETCH(QString, answer);
    Program program(SampleFolder());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    Form1->SpinEdit1->setValue(12);

    auto box = AnswerNextBox(answer);
    Form1->Save1->trigger();
    QVERIFY(box->answered);
    QVERIFY(Form1->State.Modified);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void Saving::firstWriteCreatesTheOwnFile()
{
    Files files = SampleFolder();
    files.erase(QStringLiteral("Ballastra.cfg"));
    Program program(files);
    QTimer::singleShot(10, [] { QTest::mouseClick(Form2->Image1, Qt::LeftButton); });
    program.Start();
    Form1->SpinEdit1->setValue(5);
    auto box = AnswerNextBox(QStringLiteral("&Yes"));
    Form1->Save1->trigger();
    QVERIFY(box->answered);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), "[settings]\r\npassengers=5\r\nFuel_Weight=18250\r\n");
}

void Saving::closingAsksOnlyAfterAChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("closes");
    QTest::newRow("right after start-up") << ""
                                          << "" << false << false << true;
    QTest::newRow("change, then yes") << "change"
                                      << "&Yes" << true << true << true;
    QTest::newRow("change, then no") << "change"
                                     << "&No" << true << false << true;
    QTest::newRow("change, then cancel") << "change"
                                         << "Cancel" << true << false << false;
    QTest::newRow("change, then closing the box") << "change"
                                                  << "" << true << false << false;
    QTest::newRow("after reopen") << "reopen"
                                  << "" << false << false << true;
    QTest::newRow("after a confirmed save") << "save"
                                            << "" << false << true << true;
}

void Saving::closingAsksOnlyAfterAChange()
{
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    QFETCH(bool, closes);
    Program program(SampleFolder());
    program.Start();
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    if (!before.isEmpty())
        Form1->SpinEdit1->setValue(12);
    if (before == QLatin1String("reopen")) {
        AnswerNextBox(QStringLiteral("&Yes"));
        Form1->Reload1->trigger();
    } else if (before == QLatin1String("save")) {
        AnswerNextBox(QStringLiteral("&Yes"));
        Form1->Save1->trigger();
    }

    std::shared_ptr<BoxSeen> box;
    if (asked)
        box = AnswerNextBox(answer);
    Form1->ExitBeenden1->trigger();
    if (asked)
        QVERIFY(box->answered);
    QCOMPARE(!Form1->isVisible(), closes);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")) != own, written);
    if (closes)
        return;
    // Cancel kept the window open with the load as it was, still changed: the next close asks again.
    QCOMPARE(Form1->SpinEdit1->value(), 12);
    QVERIFY(Form1->State.Modified);
    auto again = AnswerNextBox(QStringLiteral("&No"));
    Form1->close();
    QVERIFY(again->answered);
    QVERIFY(!Form1->isVisible());
}

// A refused save writes neither file and leaves the load changed: the next close asks again, and only
// No closes without saving.
void Saving::readOnlyAircraftFileKeepsTheWindowOpen()
{
    Program program(SampleFolder());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    // Read-only as the platform's read-only attribute: it holds for every user.
    QVERIFY(::chmod(QFile::encodeName(program.Path(QStringLiteral("Aircraft.cfg"))).constData(), 0444) == 0);
    Form1->SpinEdit1->setValue(12);

    auto question = AnswerNextBox(QStringLiteral("&Yes"));
    auto report = AnswerNextBox(QStringLiteral("OK"));
    Form1->close();
    QVERIFY(question->answered);
    QVERIFY(report->answered);
    QCOMPARE(report->text, QStringLiteral("Unable to write to .\\Aircraft.cfg."));
    QCOMPARE(report->title, QStringLiteral("Ballastra"));
    QCOMPARE(report->icon, QMessageBox::Critical);
    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->State.Modified);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);

    auto again = AnswerNextBox(QStringLiteral("&No"));
    Form1->close();
    QVERIFY(again->answered);
    QCOMPARE(again->text, QStringLiteral("Update aircraft configuration file?"));
    QVERIFY(!Form1->isVisible());
}

void Saving::readOnlyOwnFileWritesNothing()
{
    Program program(SampleFolder());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    QVERIFY(::chmod(QFile::encodeName(program.Path(QStringLiteral("Ballastra.cfg"))).constData(), 0444) == 0);
    Form1->SpinEdit1->setValue(12);

    auto question = AnswerNextBox(QStringLiteral("&Yes"));
    auto report = AnswerNextBox(QStringLiteral("OK"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(report->answered);
    QCOMPARE(report->text, QStringLiteral("Unable to write to .\\Ballastra.cfg."));
    QVERIFY(Form1->State.Modified);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void Saving::realAircraftFilesChangeOnlyWhereWritten_data()
{
    const QString folder = QStringLiteral(BALLASTRA_SHARED_FIXTURES "/aircraft-cfg/");
    if (!QFileInfo(folder).isDir())
        QSKIP(qPrintable("the real aircraft files are not at " + folder));
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("nameInFolder");  // as the aircraft's folder spells it
    QTest::addColumn<int>("maxGross");
    QTest::addColumn<int>("empty");
    // Weights as the simulator reads them: "18756.0" is 18756 lbs, "1541.000" 1541 lbs.
    QTest::newRow("01") << folder + "01-hampden.cfg"
                        << "aircraft.cfg" << 18756 << 11780;
    QTest::newRow("02") << folder + "02-swift-fr5.cfg"
                        << "Aircraft.cfg" << 21400 << 13435;
    QTest::newRow("03") << folder + "03-utlive-a320-ai.cfg"
                        << "Aircraft.cfg" << 150000 << 85170;
    QTest::newRow("10") << folder + "10-socata-tb9.cfg"
                        << "aircraft.cfg" << 2337 << 1541;
}

void Saving::realAircraftFilesChangeOnlyWhereWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, nameInFolder);
    QFETCH(int, maxGross);
    QFETCH(int, empty);
    QFile source(file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray original = source.readAll();
    Files files = SampleFolder();
    files.erase(QStringLiteral("Aircraft.cfg"));
    files[nameInFolder] = original;
    Program program(files);
    program.Start();
    QCOMPARE(Form5->SpinEdit2->value(), maxGross);
    QCOMPARE(Form5->SpinEdit1->value(), empty);
    QCOMPARE(Form1->SpinEdit2->maxValue(), 18250);  // no file has Fuel_Capacity

    Form1->SpinEdit1->setValue(43);
    AnswerNextBox(QStringLiteral("&Yes"));
    Form1->Save1->trigger();
    // Saved into the aircraft's own file, under its own name.
    QStringList names = QDir(program.Path(QString())).entryList(QDir::Files);
    names.sort();
    QCOMPARE(names, Sorted({nameInFolder, QStringLiteral("Ballastra.cfg")}));
    const QByteArray written = program.Read(nameInFolder);

    // Every line the program does not write is still there, byte for byte and in order; the lines it
    // writes name the program's five keys.
    const QByteArrayList before = original.split('\n');
    const QByteArrayList after = written.split('\n');
    int next = 0;
    int changed = 0;
    for (const QByteArray& line : after) {
        if (next < before.size() && line == before[next]) {
            ++next;
            continue;
        }
        const QByteArray key = line.left(line.indexOf('=')).trimmed().toUpper();
        QVERIFY2(QByteArrayList({"STATION_LOAD.0", "LEFTMAIN", "LEFTAUX", "RIGHTMAIN", "RIGHTAUX"}).contains(key),
                 line.constData());
        QVERIFY2(line.contains("7310,0.000000,0.000000,0.000000") || line.contains(",760,0.000000"), line.constData());
        ++changed;
        // A replaced line stands where the old one stood.
        if (next < before.size() && before[next].left(before[next].indexOf('=')).trimmed().toUpper() == key)
            ++next;
    }
    QCOMPARE(next, before.size());
    QCOMPARE(changed, 5);
}

QTEST_MAIN(Saving)
#include "tst_Saving.moc"
