/*
 * Checks when the combo box reports a change and what text it then holds, for typing, leaving,
 * choosing, arrow keys and text set by the program. PresetBox puts the box in a window and appends
 * its text to a list at each changed signal. A test takes its case from a shared table, acts on a
 * fresh PresetBox and compares that list with the case's expected changes, clearing it first where
 * the setup's own changes must not count.
 */
#include "ballastra/qt/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "tests/ballastra/cases/Controls.h"
#include "tests/ballastra/qt/CaseRows.h"

using controls::TComboBox;

namespace {

// A passenger preset list as the main window designs it, in a window with one other control.
struct PresetBox {
    PresetBox()
    {
        for (const std::string& entry : cases::kPresetEntries)
            box->addItem(QString::fromStdString(entry));
        // Set before the signal is connected, so filling the box leaves nothing in seen.
        box->setEditText(QString::fromUtf8(cases::kPresetText));
        QObject::connect(box, &TComboBox::changed, box, [this] { seen << box->currentText(); });
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
    }

    bool focused()
    {
        window.show();
        window.activateWindow();
        // Focus takes effect only in the active window, so a window that never becomes active
        // gives false and the test stops at its QVERIFY.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus(Qt::TabFocusReason);
        return box->hasFocus();
    }

    // Picks an entry in the open list as the user does, by keyboard.
    void choose(const std::string& entry) { choose(box->findText(QString::fromStdString(entry))); }
    // An entry missing from the list arrives as row -1, which makes the index invalid.
    void choose(int row)
    {
        box->showPopup();
        QAbstractItemView* list = box->view();
        // This only moves the highlight in the open list; the Return key is what makes the choice.
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    QWidget window;
    // Created without a parent; the layout hands both controls to window, which deletes them.
    TComboBox* box = new TComboBox;
    QLineEdit* other = new QLineEdit;
    QStringList seen;  // the box's text at each changed(), in order
};

}  // namespace

// QtTest runs each slot once per row made by the _data slot of the same name, so a failing case
// does not stop the others.
class TestComboBox : public QObject {
    Q_OBJECT

private slots:
    void typingChangesPerKeyWithoutCompletion_data() { RowPerCase(cases::kComboTypings); }
    void typingChangesPerKeyWithoutCompletion();
    void leavingAfterTypingKeepsTheText_data() { RowPerCase(cases::kComboLeavings); }
    void leavingAfterTypingKeepsTheText();
    void choosingChangesEachTime_data() { RowPerCase(cases::kComboChoices); }
    void choosingChangesEachTime();
    void choosingTheCurrentEntryOverTypedText_data() { RowPerCase(cases::kComboRechoices); }
    void choosingTheCurrentEntryOverTypedText();
    void keysOnTheClosedBoxChoose_data() { RowPerCase(cases::kComboKeys); }
    void keysOnTheClosedBoxChoose();
    void programTextChangesOnlyOnChange_data() { RowPerCase(cases::kComboProgramTexts); }
    void programTextChangesOnlyOnChange();
};

void TestComboBox::typingChangesPerKeyWithoutCompletion()
{
    const auto& c = CaseOfRow(cases::kComboTypings);
    PresetBox p;
    QVERIFY(p.focused());
    p.box->lineEdit()->clear();
    // Emptying the preset text may itself be recorded, so the list restarts here and holds only
    // what the keys cause.
    p.seen.clear();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
    QCOMPARE(p.seen, Texts(c.changes));
    // Typed text must not have been added to the list as a new entry.
    QCOMPARE(p.box->count(), int(cases::kPresetEntries.size()));
}

void TestComboBox::leavingAfterTypingKeepsTheText()
{
    // Typing stays what was typed: no completion, before or on leaving, and no choice on leaving.
    const auto& c = CaseOfRow(cases::kComboLeavings);
    PresetBox p;
    QVERIFY(p.focused());
    p.box->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
    // Home moves the cursor away from the end without altering the text, so leaving is also tried
    // from there.
    if (c.home)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // Cleared after the typing, so that anything recorded from here on comes from losing the
    // focus.
    p.seen.clear();
    p.other->setFocus(Qt::TabFocusReason);
    QVERIFY(p.other->hasFocus());
    QCOMPARE(p.box->currentText(), QString::fromUtf8(c.typed));
    QCOMPARE(p.seen, QStringList());
}

void TestComboBox::choosingChangesEachTime()
{
    const auto& c = CaseOfRow(cases::kComboChoices);
    PresetBox p;
    // No focus is needed, because choose sends its key straight to the list. The list of changes
    // is not cleared between choices, so repeated ones count too.
    for (const std::string& entry : c.chosen)
        p.choose(entry);
    QCOMPARE(p.seen, Texts(c.changes));
    QCOMPARE(p.box->count(), int(cases::kPresetEntries.size()));
}

void TestComboBox::choosingTheCurrentEntryOverTypedText()
{
    const auto& c = CaseOfRow(cases::kComboRechoices);
    PresetBox p;
    QVERIFY(p.focused());
    p.choose(c.entry);
    // Makes the text differ from the entry, so the second choice picks the same row over edited
    // text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    p.choose(c.entry);
    QCOMPARE(p.seen, Texts(c.changes));
}

void TestComboBox::keysOnTheClosedBoxChoose()
{
    const auto& c = CaseOfRow(cases::kComboKeys);
    PresetBox p;
    QVERIFY(p.focused());
    p.choose(c.chosen);
    for (const cases::ComboKey& key : c.keys) {
        // A null textBefore leaves the text as the previous step left it.
        if (key.textBefore)
            p.box->setEditText(QString::fromUtf8(key.textBefore));
        QTest::keyClick(QApplication::focusWidget(), key.down ? Qt::Key_Down : Qt::Key_Up);
    }
    // Covers the whole run, including the first choice and any change caused by setting
    // textBefore.
    QCOMPARE(p.seen, Texts(c.changes));
}

void TestComboBox::programTextChangesOnlyOnChange()
{
    const auto& c = CaseOfRow(cases::kComboProgramTexts);
    PresetBox p;
    // The box already shows the preset text, so the first text is a change only if it differs from
    // that.
    for (const std::string& text : c.texts)
        p.box->setEditText(QString::fromStdString(text));
    QCOMPARE(p.seen, Texts(c.changes));
}

// Supplies main with a QApplication. The moc include has to follow because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
