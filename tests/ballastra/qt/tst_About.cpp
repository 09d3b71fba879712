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
#include "tests/ballastra/cases/About.h"
#include "tests/ballastra/cases/Layout.h"
#include "tests/ballastra/qt/Program.h"

// Opens the About window in the running program and acts on it from a timer, because the menu
// command returns only after the window has closed. Web addresses are caught in opened_ and no
// browser starts.
class AboutWindow : public QObject {
    Q_OBJECT

public slots:
    // QDesktopServices calls the handler by its name, so this must stay a slot called open that
    // takes one QUrl.
    void open(const QUrl& url) { opened_ << url; }

private slots:
    void init()
    {
        opened_.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    // The handler is set again before each test, so none stays registered between them.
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
    // Queued before the trigger, so it runs in the modal window's own event loop. State that holds
    // only while the window is open is stored here and checked afterwards.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(Form3->isVisible());
        modal = QApplication::activeModalWidget() == Form3;
        centre = Form3->frameGeometry().center();
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    });
    Form1->About1->trigger();
    QVERIFY(modal);
    QVERIFY(!Form3->isVisible());
    // Two pixels are allowed because centres are rounded to whole pixels.
    QVERIFY((centre - Form3->screen()->availableGeometry().center()).manhattanLength() <= 2);

    const cases::WindowSize& window = cases::WindowSizeOf("Form3");
    QCOMPARE(Form3->windowTitle(), QString::fromUtf8(window.caption));
    QCOMPARE(Form3->size(), QSize(window.width, window.height));
    for (const cases::AboutText& c : cases::kAboutTexts) {
        CaseTrace trace(c.control);
        const QWidget* control = Form3->findChild<QWidget*>(QString::fromUtf8(c.control));
        QVERIFY(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        // Whatever is not a label is read as a push button; the table may name only these two
        // kinds.
        const QString text = label ? label->text() : qobject_cast<const QPushButton*>(control)->text();
        // A case without a full text is checked only for the words it must hold.
        if (c.text)
            QCOMPARE(text, QString::fromUtf8(c.text));
        for (const std::string& word : c.holds)
            QVERIFY2(text.contains(QString::fromStdString(word)), word.c_str());
    }
    const cases::Picture& logo = cases::PictureOf("Form3", "Image1");
    // Compares the size in logical pixels: a picture of 200 pixels at a ratio of 2 counts as 100.
    QCOMPARE(Form3->Image1->pixmap().deviceIndependentSize().toSize(), QSize(logo.width, logo.height));
}

void AboutWindow::addressAndMenuOpenTheSamePage()
{
    Program program(SampleFolder());
    program.Start();
    // The menu command comes first, so opened_[0] is its page and opened_[1] the one from the
    // label.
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
