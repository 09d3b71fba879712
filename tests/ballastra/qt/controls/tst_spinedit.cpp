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

using controls::TSpinEdit;

namespace {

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
    void initTestCase() { controls::SetBeepSound(&CountBeep); }
    void init() { beeps = 0; }

    void valueParsesWithoutClamping_data();
    void valueParsesWithoutClamping();
    void setValueClamps_data();
    void setValueClamps();
    void changedOnlyOnRealChange();
    void nestedCorrectionFromReaction();
    void typingFilter_data();
    void typingFilter();
    void enterPressesADialogsDefaultButton_data();
    void enterPressesADialogsDefaultButton();
    void maxLengthLimitsOnlyTheUser();
    void focusLossClamps_data();
    void focusLossClamps();
    void arrowKeysStep_data();
    void arrowKeysStep();
    void buttonsStepAndRepeat();
};

void TestSpinEdit::valueParsesWithoutClamping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Limits 10..86 throughout, so a bad text reads as 10.
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("above max, not clamped") << "99" << 99;
    QTest::newRow("below min, not clamped") << "3" << 3;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-5" << -5;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("int max") << "2147483647" << INT_MAX;
    QTest::newRow("int min") << "-2147483648" << INT_MIN;
    QTest::newRow("empty") << "" << 10;
    QTest::newRow("sign alone") << "-" << 10;
    // No field holds more than int32: a number beyond reads as the nearest value it holds.
    QTest::newRow("one past int max") << "2147483648" << INT_MAX;
    QTest::newRow("one past int min") << "-2147483649" << INT_MIN;
    QTest::newRow("far too large") << "99999999999999999999" << INT_MAX;
    QTest::newRow("decimal fraction") << "1.5" << 10;
    QTest::newRow("two signs") << "+-1" << 10;
    QTest::newRow("space") << " 5" << 10;
    QTest::newRow("hex") << "0x1A" << 10;
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << 10;
}

void TestSpinEdit::valueParsesWithoutClamping()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    TSpinEdit edit;
    edit.setMinValue(10);
    edit.setMaxValue(86);
    edit.setText(text);
    QCOMPARE(edit.value(), value);
    QCOMPARE(edit.text(), text);
}

void TestSpinEdit::setValueClamps_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << 0 << 86 << 43 << "43";
    QTest::newRow("above max") << 0 << 86 << 99 << "86";
    QTest::newRow("below min") << 0 << 86 << -1 << "0";
    QTest::newRow("at max") << 0 << 86 << 86 << "86";
    QTest::newRow("equal limits take any") << 0 << 0 << 99 << "99";
    QTest::newRow("equal limits take negatives") << 5 << 5 << -3 << "-3";
    QTest::newRow("int extremes inside") << INT_MIN << INT_MAX << INT_MIN << "-2147483648";
}

void TestSpinEdit::setValueClamps()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(QString, text);
    TSpinEdit edit;
    edit.setMinValue(min);
    edit.setMaxValue(max);
    edit.setValue(value);
    QCOMPARE(edit.text(), text);
}

void TestSpinEdit::changedOnlyOnRealChange()
{
    TSpinEdit edit;
    QCOMPARE(edit.text(), "0");
    edit.setMaxValue(86);
    Recorder changes(edit);

    edit.setValue(5);
    edit.setValue(5);
    edit.setText("5");
    edit.setText("05");  // same value, other text: a change
    edit.setValue(5);
    edit.setValue(0);
    edit.setValue(-4);    // clamps to 0, the text already shown
    edit.setMaxValue(3);  // limits alone never touch the text
    edit.setMinValue(50);
    edit.editor()->setText("7");  // through the editor itself: still one change
    QCOMPARE(changes.seen, QStringList({"5", "05", "5", "0", "7"}));
    QCOMPARE(edit.value(), 7);
}

void TestSpinEdit::nestedCorrectionFromReaction()
{
    // A reaction that puts the value back within 0..86, as the chain through the scroll bar does.
    TSpinEdit edit;
    edit.setMaxValue(86);
    Recorder changes(edit);
    connect(&edit, &TSpinEdit::changed, &edit, [&edit] { edit.setValue(edit.value()); });
    edit.editor()->selectAll();
    QTest::keyClicks(edit.editor(), "99");
    QCOMPARE(changes.seen, QStringList({"9", "99", "86"}));
    QCOMPARE(edit.text(), "86");
}

void TestSpinEdit::typingFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    const Qt::KeyboardModifiers none;
    // The field holds "4" with the cursor at its end.
    QTest::newRow("digit") << int(Qt::Key_2) << none << "42" << 0;
    QTest::newRow("plus") << int(Qt::Key_Plus) << none << "4+" << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "4-" << 0;
    QTest::newRow("decimal separator") << int(Qt::Key_Period) << none << "4." << 0;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "" << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "4" << 1;
    QTest::newRow("shifted letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "4" << 1;
    QTest::newRow("space") << int(Qt::Key_Space) << none << "4" << 1;
    QTest::newRow("comma is no separator here") << int(Qt::Key_Comma) << none << "4" << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << none << "4" << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "4" << 1;
    QTest::newRow("left arrow is no character") << int(Qt::Key_Left) << none << "4" << 0;
    QTest::newRow("home is no character") << int(Qt::Key_Home) << none << "4" << 0;
    QTest::newRow("delete is no character") << int(Qt::Key_Delete) << none << "4" << 0;
    QTest::newRow("shortcut") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "4" << 0;
    QTest::newRow("AltGr character") << int(Qt::Key_At) << (Qt::ControlModifier | Qt::AltModifier) << "4" << 1;
    QTest::newRow("AltGr digit") << int(Qt::Key_7) << (Qt::ControlModifier | Qt::AltModifier) << "47" << 0;
}

void TestSpinEdit::typingFilter()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    TSpinEdit edit;
    edit.setMaxValue(86);
    edit.setText("4");
    QSignalSpy changes(&edit, &TSpinEdit::changed);
    QTest::keyClick(edit.editor(), Qt::Key(key), modifiers);
    QCOMPARE(edit.text(), text);
    QCOMPARE(::beeps, beeps);
    QCOMPARE(changes.count(), text == "4" ? 0 : 1);
}

void TestSpinEdit::enterPressesADialogsDefaultButton_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<bool>("defaultButton");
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
    std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
    auto* edit = new TSpinEdit(window.get());
    auto* button = new QPushButton(QStringLiteral("OK"), window.get());
    button->setAutoDefault(false);
    button->setDefault(defaultButton);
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
    QCOMPARE(::beeps, 2 * beeps);
}

void TestSpinEdit::maxLengthLimitsOnlyTheUser()
{
    TSpinEdit edit;
    edit.setMaxValue(200);
    edit.setMaxLength(2);
    Recorder changes(edit);

    edit.setValue(100);
    QCOMPARE(edit.text(), "100");
    QTest::keyClick(edit.editor(), Qt::Key_5);  // no room: refused without a beep
    QTest::keyClick(edit.editor(), Qt::Key_Backspace);
    QTest::keyClick(edit.editor(), Qt::Key_7);  // "107" would still be too long
    edit.editor()->selectAll();
    QTest::keyClick(edit.editor(), Qt::Key_9);
    QCOMPARE(edit.text(), "9");

    edit.editor()->selectAll();
    QGuiApplication::clipboard()->setText("123");
    edit.editor()->paste();  // too long
    QCOMPARE(edit.text(), "9");
    QGuiApplication::clipboard()->setText("12");
    edit.editor()->paste();
    QCOMPARE(edit.text(), "12");

    edit.setMaxLength(0);
    QTest::keyClicks(edit.editor(), "345");
    QCOMPARE(changes.seen, QStringList({"100", "10", "9", "12", "123", "1234", "12345"}));
    QCOMPARE(beeps, 0);
}

void TestSpinEdit::focusLossClamps_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("above max") << 0 << 86 << "99" << Qt::TabFocusReason << QStringList{"86"};
    QTest::newRow("below min") << 10 << 86 << "5" << Qt::MouseFocusReason << QStringList{"10"};
    QTest::newRow("inside") << 0 << 86 << "50" << Qt::TabFocusReason << QStringList{};
    QTest::newRow("unparsable reads as min") << 10 << 86 << "-" << Qt::TabFocusReason << QStringList{};
    QTest::newRow("equal limits take any") << 0 << 0 << "99" << Qt::TabFocusReason << QStringList{};
    QTest::newRow("beyond int32, equal limits")
        << 0 << 0 << "99999999999" << Qt::TabFocusReason << QStringList{"2147483647"};
    QTest::newRow("below int32, equal limits")
        << 0 << 0 << "-99999999999" << Qt::MouseFocusReason << QStringList{"-2147483648"};
    QTest::newRow("beyond int32, above max") << 0 << 86 << "99999999999" << Qt::TabFocusReason << QStringList{"86"};
    QTest::newRow("window deactivated") << 0 << 86 << "99" << Qt::ActiveWindowFocusReason << QStringList{};
}

void TestSpinEdit::focusLossClamps()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, typed);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(QStringList, changes);
    TSpinEdit edit;
    edit.setMinValue(min);
    edit.setMaxValue(max);
    edit.setText(typed);
    Recorder recorder(edit);
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(edit.editor(), &out);
    QCOMPARE(recorder.seen, changes);
}

void TestSpinEdit::arrowKeysStep_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("up") << 0 << 86 << "5" << int(Qt::Key_Up) << "6";
    QTest::newRow("down") << 0 << 86 << "5" << int(Qt::Key_Down) << "4";
    QTest::newRow("up at max") << 0 << 86 << "86" << int(Qt::Key_Up) << "86";
    QTest::newRow("down at min") << 0 << 86 << "0" << int(Qt::Key_Down) << "0";
    QTest::newRow("up from above max clamps") << 0 << 86 << "99" << int(Qt::Key_Up) << "86";
    QTest::newRow("up from unparsable starts at min") << 10 << 86 << "" << int(Qt::Key_Up) << "11";
    QTest::newRow("up at int max saturates") << 0 << 0 << "2147483647" << int(Qt::Key_Up) << "2147483647";
    QTest::newRow("down at int min saturates") << 0 << 0 << "-2147483648" << int(Qt::Key_Down) << "-2147483648";
}

void TestSpinEdit::arrowKeysStep()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, text);
    TSpinEdit edit;
    edit.setMinValue(min);
    edit.setMaxValue(max);
    edit.setText(start);
    QSignalSpy changes(&edit, &TSpinEdit::changed);
    QTest::keyClick(edit.editor(), Qt::Key(key));
    QCOMPARE(edit.text(), text);
    QCOMPARE(changes.count(), text == start ? 0 : 1);
    QCOMPARE(beeps, 0);
}

void TestSpinEdit::buttonsStepAndRepeat()
{
    TSpinEdit edit;
    edit.setMaxValue(86);
    edit.resize(81, 22);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    auto* up = edit.findChild<QToolButton*>("up");
    auto* down = edit.findChild<QToolButton*>("down");
    QVERIFY(up && down);
    QVERIFY(up->geometry().left() >= edit.editor()->geometry().right());
    Recorder changes(edit);

    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(changes.seen, QStringList({"1", "2", "1"}));

    for (auto* button : {up, down}) {
        QVERIFY(button->autoRepeat());
        QCOMPARE(button->autoRepeatDelay(), 400);
        QCOMPARE(button->autoRepeatInterval(), 100);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
