/*
 * Drives TSpinEdit through its setters, its inner line edit and its two buttons, and checks the
 * text, the value, the changed() signals and the beeps. The real beep is replaced by a counter for
 * the whole run, and the counter is cleared before each row. Tests set limits and starting text
 * before they attach a recorder or spy, so only the tested steps are recorded. Keys go to
 * editor(), the line edit inside, and most of these tests need no visible window.
 */
#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/qt/controls/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ballastra/cases/Controls.h"
#include "tests/ballastra/qt/CaseRows.h"

using controls::TSpinEdit;

namespace {

// At namespace scope because the beep hook is a plain function, which cannot carry state of its
// own.
int beeps = 0;

void CountBeep()
{
    ++beeps;
}

// The texts the spin edit showed at each changed(), in order.
struct Recorder {
    explicit Recorder(TSpinEdit& edit)
    {
        QObject::connect(&edit, &TSpinEdit::changed, &edit, [this, &edit] { seen << edit.text(); });
    }
    QStringList seen;
};

}  // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, so no test sounds a real beep.
    void initTestCase() { controls::SetBeepSound(&CountBeep); }
    // Runs before each row, so the beeps of one case do not count in the next.
    void init() { beeps = 0; }

    void valueParsesWithoutClamping_data() { RowPerCase(cases::kSpinEditTexts); }
    void valueParsesWithoutClamping();
    void setValueClamps_data() { RowPerCase(cases::kSpinEditValues); }
    void setValueClamps();
    void changedOnlyOnRealChange_data() { RowPerCase(cases::kSpinEditChanges); }
    void changedOnlyOnRealChange();
    void nestedCorrectionFromReaction_data() { RowPerCase(cases::kNestedCorrections); }
    void nestedCorrectionFromReaction();
    void typingFilter_data() { RowPerCase(cases::kTypedKeys); }
    void typingFilter();
    void enterPressesADialogsDefaultButton_data();
    void enterPressesADialogsDefaultButton();
    void maxLengthLimitsOnlyTheUser_data() { RowPerCase(cases::kMaxLengths); }
    void maxLengthLimitsOnlyTheUser();
    void focusLossClamps_data() { RowPerCase(cases::kFocusLosses); }
    void focusLossClamps();
    void arrowKeysStep_data() { RowPerCase(cases::kArrowKeys); }
    void arrowKeysStep();
    void buttonsStepAndRepeat_data() { RowPerCase(cases::kSpinButtons); }
    void buttonsStepAndRepeat();
};

void TestSpinEdit::valueParsesWithoutClamping()
{
    const auto& c = CaseOfRow(cases::kSpinEditTexts);
    TSpinEdit edit;
    edit.setMinValue(10);
    edit.setMaxValue(86);
    // The text may lie outside 10 to 86 or be no number at all; reading the value must neither
    // clamp it nor rewrite the text.
    edit.setText(Text(c.text));
    QCOMPARE(edit.value(), c.value);
    QCOMPARE(edit.text(), Text(c.text));
}

void TestSpinEdit::setValueClamps()
{
    const auto& c = CaseOfRow(cases::kSpinEditValues);
    TSpinEdit edit;
    edit.setMinValue(c.min);
    edit.setMaxValue(c.max);
    edit.setValue(c.value);
    QCOMPARE(edit.text(), Text(c.text));
}

void TestSpinEdit::changedOnlyOnRealChange()
{
    const auto& c = CaseOfRow(cases::kSpinEditChanges);
    TSpinEdit edit;
    // A new edit shows 0, the text the first step is compared with.
    QCOMPARE(edit.text(), "0");
    edit.setMaxValue(86);
    Recorder changes(edit);
    // The steps act on one edit in turn, so whether a step is a real change depends on those
    // before it.
    for (const cases::SpinEditChange& step : c.steps) {
        switch (step.step) {
        case cases::SpinEditStep::SetValue:
            edit.setValue(step.value);
            break;
        case cases::SpinEditStep::SetText:
            edit.setText(Text(step.text));
            break;
        case cases::SpinEditStep::SetMaxValue:
            edit.setMaxValue(step.value);
            break;
        case cases::SpinEditStep::SetMinValue:
            edit.setMinValue(step.value);
            break;
        // Goes straight to the inner line edit, past the spin edit's own setText.
        case cases::SpinEditStep::EditorText:
            edit.editor()->setText(Text(step.text));
            break;
        }
    }
    // The whole list is compared, so a repeated, missing or misplaced signal fails.
    QCOMPARE(changes.seen, Texts(c.changes));
    QCOMPARE(edit.value(), c.value);
}

void TestSpinEdit::nestedCorrectionFromReaction()
{
    const auto& c = CaseOfRow(cases::kNestedCorrections);
    TSpinEdit edit;
    edit.setMaxValue(86);
    // Connected before the correcting reaction, since Qt calls slots in the order of connection.
    // With 99 typed against the maximum 86, the recorder notes 99 before the reaction sets 86;
    // connected later, it would miss the typed text.
    Recorder changes(edit);
    // value() gives the typed number unclamped and setValue clamps it, so changed() is sent again
    // from within itself. The nesting ends because setting the corrected value once more changes
    // nothing.
    connect(&edit, &TSpinEdit::changed, &edit, [&edit] { edit.setValue(edit.value()); });
    // The typed keys then replace the initial 0 instead of being added to it.
    edit.editor()->selectAll();
    QTest::keyClicks(edit.editor(), Text(c.typed));
    QCOMPARE(changes.seen, Texts(c.changes));
    QCOMPARE(edit.text(), Text(c.text));
}

void TestSpinEdit::typingFilter()
{
    const auto& c = CaseOfRow(cases::kTypedKeys);
    TSpinEdit edit;
    edit.setMaxValue(86);
    edit.setText("4");
    QSignalSpy changes(&edit, &TSpinEdit::changed);
    Qt::KeyboardModifiers modifiers;
    if (c.modifiers == cases::Modifiers::Shift)
        modifiers = Qt::ShiftModifier;
    if (c.modifiers == cases::Modifiers::Ctrl)
        modifiers = Qt::ControlModifier;
    // Windows reports AltGr as Ctrl and Alt together, so a filter that takes Ctrl for a shortcut
    // meets it here.
    if (c.modifiers == cases::Modifiers::AltGr)
        modifiers = Qt::ControlModifier | Qt::AltModifier;
    switch (c.key) {
    case cases::Key::Character:
        QTest::keyClick(edit.editor(), c.character, modifiers);
        break;
    case cases::Key::Backspace:
        QTest::keyClick(edit.editor(), Qt::Key_Backspace, modifiers);
        break;
    case cases::Key::Return:
        QTest::keyClick(edit.editor(), Qt::Key_Return, modifiers);
        break;
    case cases::Key::Enter:
        // Key_Enter is the key of the number pad, hence the extra modifier.
        QTest::keyClick(edit.editor(), Qt::Key_Enter, modifiers | Qt::KeypadModifier);
        break;
    case cases::Key::Left:
        QTest::keyClick(edit.editor(), Qt::Key_Left, modifiers);
        break;
    case cases::Key::Home:
        QTest::keyClick(edit.editor(), Qt::Key_Home, modifiers);
        break;
    case cases::Key::Delete:
        QTest::keyClick(edit.editor(), Qt::Key_Delete, modifiers);
        break;
    }
    QCOMPARE(edit.text(), Text(c.text));
    QCOMPARE(::beeps, c.beeps);
    // A text still at 4 means the key was refused or only moved the cursor, and then no signal may
    // come.
    QCOMPARE(changes.count(), std::string_view(c.text) == "4" ? 0 : 1);
}

void TestSpinEdit::enterPressesADialogsDefaultButton_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<bool>("defaultButton");
    // Presses and beeps are counted for one key; the test sends two and doubles both.
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("beeps");
    QTest::newRow("dialog with a default button") << true << true << 1 << 0;
    QTest::newRow("dialog without one") << true << false << 0 << 1;
    QTest::newRow("other window") << false << true << 0 << 1;
}

void TestSpinEdit::enterPressesADialogsDefaultButton()
{
    QFETCH(bool, inDialog);
    QFETCH(bool, defaultButton);
    QFETCH(int, presses);
    QFETCH(int, beeps);
    // The window owns the edit and the button made below, so they go with it.
    std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
    auto* edit = new TSpinEdit(window.get());
    auto* button = new QPushButton(QStringLiteral("OK"), window.get());
    // In a dialog a push button is autoDefault from the start and could answer Enter without being
    // the default, which would spoil the row without a default button.
    button->setAutoDefault(false);
    button->setDefault(defaultButton);
    // There is no layout, so the button is moved from under the edit.
    button->move(0, 30);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy pressed(button, &QPushButton::clicked);
    edit->setText("4");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(edit->editor(), key);
        QCOMPARE(edit->text(), "4");
    }
    QCOMPARE(pressed.count(), 2 * presses);
    // The local beeps is the number expected in this row; the qualified name reaches the counter.
    QCOMPARE(::beeps, 2 * beeps);
}

void TestSpinEdit::maxLengthLimitsOnlyTheUser()
{
    const auto& c = CaseOfRow(cases::kMaxLengths);
    TSpinEdit edit;
    edit.setMaxValue(c.max);
    edit.setMaxLength(c.maxLength);
    Recorder changes(edit);
    QLineEdit* editor = edit.editor();
    // The steps build on each other's text; the shown text is checked after each one, the signals
    // once at the end.
    for (const cases::MaxLengthStep& step : c.steps) {
        CaseTrace trace(step.what);
        switch (step.step) {
        case cases::EditStep::SetValue:
            // Set from the program, so the length limit must not cut it.
            edit.setValue(Text(step.text).toInt());
            break;
        case cases::EditStep::TypeAtEnd:
            // Moves the cursor without selecting, so that the typing adds to the text.
            editor->end(false);
            QTest::keyClicks(editor, Text(step.text));
            break;
        case cases::EditStep::Backspace:
            editor->end(false);
            QTest::keyClick(editor, Qt::Key_Backspace);
            break;
        case cases::EditStep::TypeOverAll:
            editor->selectAll();
            QTest::keyClicks(editor, Text(step.text));
            break;
        case cases::EditStep::PasteOverAll:
            editor->selectAll();
            QGuiApplication::clipboard()->setText(Text(step.text));
            editor->paste();
            break;
        case cases::EditStep::RemoveLimit:
            // Zero means no limit.
            edit.setMaxLength(0);
            break;
        }
        QCOMPARE(edit.text(), Text(step.shown));
    }
    QCOMPARE(changes.seen, Texts(c.changes));
    // A key refused for length must stay silent, unlike one the typing filter refuses.
    QCOMPARE(beeps, 0);
}

void TestSpinEdit::focusLossClamps()
{
    const auto& c = CaseOfRow(cases::kFocusLosses);
    TSpinEdit edit;
    edit.setMinValue(c.min);
    edit.setMaxValue(c.max);
    edit.setText(Text(c.typed));
    Recorder recorder(edit);
    const Qt::FocusReason reason = c.leaving == cases::Leaving::ByTab     ? Qt::TabFocusReason
                                   : c.leaving == cases::Leaving::ByClick ? Qt::MouseFocusReason
                                                                          : Qt::ActiveWindowFocusReason;
    // Sent directly to the line edit, so the test chooses the reason and needs no second widget or
    // shown window. sendEvent delivers at once and does not take the event over, so it can live on
    // the stack.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(edit.editor(), &out);
    QCOMPARE(recorder.seen, Texts(c.changes));
}

void TestSpinEdit::arrowKeysStep()
{
    const auto& c = CaseOfRow(cases::kArrowKeys);
    TSpinEdit edit;
    edit.setMinValue(c.min);
    edit.setMaxValue(c.max);
    edit.setText(Text(c.start));
    QSignalSpy changes(&edit, &TSpinEdit::changed);
    QTest::keyClick(edit.editor(), c.up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(edit.text(), Text(c.text));
    // A string_view compares the characters, not the pointers. At a limit the text stays and no
    // signal may come.
    QCOMPARE(changes.count(), std::string_view(c.text) == c.start ? 0 : 1);
    QCOMPARE(beeps, 0);
}

void TestSpinEdit::buttonsStepAndRepeat()
{
    const auto& c = CaseOfRow(cases::kSpinButtons);
    TSpinEdit edit;
    edit.setMaxValue(86);
    edit.resize(81, 22);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The buttons are found by object name, so renaming them breaks this test.
    auto* up = edit.findChild<QToolButton*>("up");
    auto* down = edit.findChild<QToolButton*>("down");
    QVERIFY(up && down);
    QVERIFY(up->geometry().left() >= edit.editor()->geometry().right());
    Recorder changes(edit);

    // From the initial 0, steps of one give 1, 2 and 1.
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(changes.seen, Texts(c.changes));

    for (auto* button : {up, down}) {
        // Repeating is checked by the buttons' settings, without holding one down.
        QVERIFY(button->autoRepeat());
        QCOMPARE(button->autoRepeatDelay(), int(c.repeatDelayMs));
        QCOMPARE(button->autoRepeatInterval(), int(c.repeatIntervalMs));
        // A click must not take the focus from the line edit, which would count as leaving it.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(beeps, 0);
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
