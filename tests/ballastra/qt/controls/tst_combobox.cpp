#include "ballastra/qt/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using controls::TComboBox;

namespace {

// A passenger preset list as the main window designs it, in a window with one other control.
struct PresetBox {
    PresetBox()
    {
        box->addItems({"Random Load ...", "Full Load", "Half Load", "Empty Load"});
        box->setEditText("manual load ...");
        QObject::connect(box, &TComboBox::changed, box, [this] { seen << box->currentText(); });
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
    }

    bool focused()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus(Qt::TabFocusReason);
        return box->hasFocus();
    }

    // Picks an entry in the open list as the user does, by keyboard.
    void choose(int row)
    {
        box->showPopup();
        QAbstractItemView* list = box->view();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    QWidget window;
    TComboBox* box = new TComboBox;
    QLineEdit* other = new QLineEdit;
    QStringList seen;  // the box's text at each changed(), in order
};

}  // namespace

class TestComboBox : public QObject {
    Q_OBJECT

private slots:
    void typingChangesPerKeyWithoutCompletion();
    void leavingAfterTypingKeepsTheText();
    void choosingChangesOnce();
    void choosingTheShownEntryAgain();
    void choosingTheCurrentEntryOverTypedText();
    void keysOnTheClosedBoxChoose();
    void programTextChangesOnlyOnChange();
};

void TestComboBox::typingChangesPerKeyWithoutCompletion()
{
    PresetBox p;
    QVERIFY(p.focused());
    p.box->lineEdit()->clear();
    p.seen.clear();
    QTest::keyClicks(QApplication::focusWidget(), "Fu");
    QCOMPARE(p.seen, QStringList({"F", "Fu"}));
    QCOMPARE(p.box->count(), 4);
}

void TestComboBox::leavingAfterTypingKeepsTheText()
{
    // Typing stays what was typed: no completion to "Full Load", before or on leaving.
    PresetBox p;
    QVERIFY(p.focused());
    p.box->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "full load");
    p.other->setFocus(Qt::TabFocusReason);
    QVERIFY(p.other->hasFocus());
    QCOMPARE(p.box->currentText(), "full load");

    // Typing an entry's exact text and leaving is no second choice of it.
    p.box->setFocus(Qt::TabFocusReason);
    p.box->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "Half Load");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    p.seen.clear();
    p.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(p.seen, QStringList());
}

void TestComboBox::choosingChangesOnce()
{
    PresetBox p;
    p.choose(1);
    p.choose(2);
    QCOMPARE(p.seen, QStringList({"Full Load", "Half Load"}));
    QCOMPARE(p.box->count(), 4);
}

void TestComboBox::choosingTheShownEntryAgain()
{
    PresetBox p;
    p.choose(0);
    p.choose(0);
    p.choose(0);
    QCOMPARE(p.seen, QStringList({"Random Load ...", "Random Load ...", "Random Load ..."}));
}

void TestComboBox::choosingTheCurrentEntryOverTypedText()
{
    PresetBox p;
    QVERIFY(p.focused());
    p.choose(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    p.choose(3);
    QCOMPARE(p.seen, QStringList({"Empty Load", "Empty Loa", "Empty Load"}));
}

void TestComboBox::keysOnTheClosedBoxChoose()
{
    PresetBox p;
    QVERIFY(p.focused());
    p.choose(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // The text already reads as the entry the key moves to: still a choice.
    p.box->setEditText("Half Load");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(p.seen, QStringList({"Full Load", "Half Load", "Full Load", "Half Load", "Half Load"}));
}

void TestComboBox::programTextChangesOnlyOnChange()
{
    PresetBox p;
    p.box->setEditText("manual load ...");
    p.box->setEditText("Full Load");
    p.box->setEditText("Full Load");
    QCOMPARE(p.seen, QStringList({"Full Load"}));
}

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
