// The About window and the home page commands.

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "ballastra/qt/About.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/controls/Image.h"
#include "tests/ballastra/qt/Program.h"

class AboutWindow : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { opened_ << url; }

private slots:
    void init()
    {
        opened_.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void showsTheProgramCentredAndModal();
    void addressAndMenuOpenTheSamePage();

private:
    QList<QUrl> opened_;
};

void AboutWindow::showsTheProgramCentredAndModal()
{
    Program program(SampleFolder());
    program.Start();
    bool modal = false;
    QPoint centre;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(Form3->isVisible());
        modal = QApplication::activeModalWidget() == Form3;
        centre = Form3->frameGeometry().center();
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    });
    Form1->About1->trigger();
    QVERIFY(modal);
    QVERIFY(!Form3->isVisible());
    QVERIFY((centre - Form3->screen()->availableGeometry().center()).manhattanLength() <= 2);

    QCOMPARE(Form3->windowTitle(), QStringLiteral("About BALLASTRA:"));
    QCOMPARE(Form3->size(), QSize(339, 184));
    QCOMPARE(Form3->Label1->text(), QStringLiteral("Ballastra"));
    QCOMPARE(Form3->Label2->text(), QStringLiteral("Version 1.1"));
    QCOMPARE(Form3->Label3->text(), QStringLiteral("Only for Karvell!"));
    QCOMPARE(Form3->Label4->text(), QStringLiteral("Built and tested for MS FS 2002"));
    QVERIFY(Form3->Label5->text().contains(QStringLiteral("2002")));
    QVERIFY(Form3->Label5->text().contains(QStringLiteral("Quillmark")));
    QCOMPARE(Form3->Image1->pixmap().size(), QSize(103, 84));
}

void AboutWindow::addressAndMenuOpenTheSamePage()
{
    Program program(SampleFolder());
    program.Start();
    Form1->QuillmarkHomePage1->trigger();
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(Form3->isVisible());
        QTest::mouseClick(Form3->Label6, Qt::LeftButton);
        Form3->close();  // the close button does what OK does
    });
    Form1->About1->trigger();
    QCOMPARE(opened_.size(), 2);
    QCOMPARE(opened_[0], opened_[1]);
    QCOMPARE(opened_[0].toString(), Form3->Label6->text());
    QCOMPARE(opened_[0].scheme(), QStringLiteral("https"));
}

QTEST_MAIN(AboutWindow)
#include "tst_About.moc"
