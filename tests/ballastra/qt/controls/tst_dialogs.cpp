/*
 * Opens the real modal boxes and checks their title, text, icon, buttons and result, and how
 * Guarded treats a handler's arguments and exceptions. Opening a box blocks the test, so
 * WhenBoxShows is called first: it queues a callback that runs inside the box's event loop, copies
 * what is shown into BoxSeen and then closes the box through the given answer. After the blocking
 * call returns, the test compares the copy.
 */
#include "ballastra/core/ControlRules.h"
#include "ballastra/qt/controls/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "tests/ballastra/cases/Controls.h"
#include "tests/ballastra/qt/CaseRows.h"

using controls::Answer;

namespace {

// What a modal message box showed when it came up.
struct BoxSeen {
    // Stays false when no message box was up as the callback ran, so tests check it before
    // trusting the other fields.
    bool shown = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // sorted
    // Empty when the box has no default button.
    QString defaultButton;
};

// The label must match with its ampersand: "&Yes" is found, "Yes" is not. Returns null when
// nothing matches.
QAbstractButton* ButtonLabelled(QMessageBox& box, const QString& label)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == label)
            return button;
    return nullptr;
}

// Queues, before a box is opened, the reading of what it shows and then answer(box).
void WhenBoxShows(BoxSeen& seen, std::function<void(QMessageBox&)> answer)
{
    // A zero timer fires in the next event loop to run, so the box must be opened straight after
    // this call; events processed in between would spend the callback with no box up. The callback
    // keeps a reference to seen, which must outlive it, but its own copy of answer.
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // The platform decides the button order, so sorting makes one expected list fit all of
        // them.
        seen.buttons.sort();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // Comes last because it closes the box, after which the blocked call may return and
        // destroy it.
        answer(*box);
    });
}

std::function<void(QMessageBox&)> Click(const QString& label)
{
    // The label is captured by value, since the returned function runs after Click has ended.
    return [label](QMessageBox& box) {
        if (QAbstractButton* button = ButtonLabelled(box, label))
            button->click();
    };
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test; the plain message and the error report are both expected to
    // carry this name as their title.
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Ballastra"); }

    void errorReportText_data() { RowPerCase(cases::kErrorReports); }
    void errorReportText();
    void confirm_data() { RowPerCase(cases::kConfirmations); }
    void confirm();
    void showMessageIsPlain_data() { RowPerCase(cases::kPlainMessages); }
    void showMessageIsPlain();
    void guardedReportsEscapedError();
    void guardedPassesOrDropsArguments();
};

void TestDialogs::errorReportText()
{
    const auto& c = CaseOfRow(cases::kErrorReports);
    QCOMPARE(QString::fromStdString(core::ErrorReportText(c.message)), QString::fromUtf8(c.shown));
}

void TestDialogs::confirm()
{
    const auto& c = CaseOfRow(cases::kConfirmations);
    std::function<void(QMessageBox&)> act;
    switch (c.action) {
    case cases::BoxAction::Yes:
        act = Click("&Yes");
        break;
    case cases::BoxAction::No:
        act = Click("&No");
        break;
    case cases::BoxAction::Cancel:
        act = Click("Cancel");
        break;
    case cases::BoxAction::EscapeKey:
        // Escape and closing the window go past the buttons, so they check the answer given when
        // none is clicked.
        act = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
        break;
    case cases::BoxAction::CloseButton:
        act = [](QMessageBox& box) { box.close(); };
        break;
    }
    // The shared tables have an Answer type of their own, so the expected value is translated;
    // whatever is neither Yes nor No becomes Cancel.
    const Answer answer = c.answer == cases::Answer::Yes  ? Answer::Yes
                          : c.answer == cases::Answer::No ? Answer::No
                                                          : Answer::Cancel;
    BoxSeen seen;
    WhenBoxShows(seen, act);
    // Blocks until the queued act has closed the box.
    const Answer given = controls::Confirm(nullptr, "Update aircraft configuration file?");
    QVERIFY(seen.shown);
    QCOMPARE(given, answer);
    QCOMPARE(seen.title, "Confirm");
    QCOMPARE(seen.text, "Update aircraft configuration file?");
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QStringList({"&No", "&Yes", "Cancel"}));
    // Expected in all rows, whichever way the box is then closed.
    QCOMPARE(seen.defaultButton, "&Yes");
}

void TestDialogs::showMessageIsPlain()
{
    const auto& c = CaseOfRow(cases::kPlainMessages);
    BoxSeen seen;
    WhenBoxShows(seen, Click("OK"));
    controls::ShowMessage(nullptr, c.text);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, "Ballastra");
    QCOMPARE(seen.text, QString::fromUtf8(c.text));
    // With automatic detection, a text that looks like markup would be rendered instead of shown
    // as written.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList({"OK"}));
}

void TestDialogs::guardedReportsEscapedError()
{
    QScrollBar bar;
    QList<int> reached;
    // Qt does not support exceptions leaving a slot, so the wrapper has to stop this one before it
    // reaches the signal's emitter.
    connect(&bar, &QScrollBar::valueChanged, &bar, controls::Guarded([&](int position) {
        reached << position;
        throw std::runtime_error("Unable to write to .\\Aircraft.cfg");
    }));
    BoxSeen seen;
    WhenBoxShows(seen, Click("OK"));
    bar.setValue(7);  // returns normally once the report is dismissed
    QCOMPARE(reached, QList<int>{7});
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, "Ballastra");
    // The report ends with a full stop that the thrown message does not have.
    QCOMPARE(seen.text, "Unable to write to .\\Aircraft.cfg.");
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList({"OK"}));
    // The bar keeps its new value although the handler threw.
    QCOMPARE(bar.value(), 7);
}

void TestDialogs::guardedPassesOrDropsArguments()
{
    QScrollBar bar;
    int calls = 0;
    QList<int> positions;
    // One handler takes no argument and the other takes the position, and both hang on the same
    // signal. Setting 3 and then 4 changes the value twice, which gives calls = 2 and positions =
    // {3, 4}.
    connect(&bar, &QScrollBar::valueChanged, &bar, controls::Guarded([&] { ++calls; }));
    connect(&bar, &QScrollBar::valueChanged, &bar, controls::Guarded([&](int p) { positions << p; }));
    bar.setValue(3);
    bar.setValue(4);
    QCOMPARE(calls, 2);
    QCOMPARE(positions, QList<int>({3, 4}));
    // Nothing was thrown, so no report may be open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
