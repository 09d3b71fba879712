/*
 * Checks that TScrollBar refuses a negative maximum, moves its position when the maximum falls
 * below it, and reports each move once. The tests set the bar up first and attach a signal spy
 * afterwards, so the spy holds only what the tested action caused. Mouse tests need the bar shown
 * at a fixed size, because they ask the style where its parts lie.
 */
#include "ballastra/qt/controls/ScrollBar.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <stdexcept>

#include "tests/ballastra/cases/Controls.h"
#include "tests/ballastra/qt/CaseRows.h"

using controls::TScrollBar;

namespace {

// Gives the new value carried by each valueChanged, in order, so one comparison checks number,
// order and values.
QList<int> Positions(const QSignalSpy& spy)
{
    QList<int> seen;
    for (const QList<QVariant>& emission : spy)
        seen << emission.at(0).toInt();
    return seen;
}

// Fills the style option from the bar's present state and asks the style for the part's rectangle,
// in the bar's own coordinates. The thumb and the areas beside it move with the value, so ask
// again after any change of range, value or size.
QPoint CentreOf(TScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

}  // namespace

class TestScrollBar : public QObject {
    Q_OBJECT

private slots:
    void negativeMaximumRefused_data() { RowPerCase(cases::kScrollBarRefusals); }
    void negativeMaximumRefused();
    void maximumMovesLargerPosition_data() { RowPerCase(cases::kScrollBarMaximums); }
    void maximumMovesLargerPosition();
    void clicksAndKeysMoveByOne_data() { RowPerCase(cases::kScrollClicks); }
    void clicksAndKeysMoveByOne();
    void dragChangesOnTheWay();
};

void TestScrollBar::negativeMaximumRefused()
{
    const auto& c = CaseOfRow(cases::kScrollBarRefusals);
    TScrollBar bar;
    bar.setValue(c.position);
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    try {
        bar.setMax(c.max);
        QFAIL("a negative maximum was taken");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString(e.what()), QString::fromUtf8(c.error));
    }
    // 100 is the maximum a new bar has; the refused call must not touch it, nor the position, nor
    // send a signal.
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.value(), c.position);
    QCOMPARE(changes.count(), 0);
}

void TestScrollBar::maximumMovesLargerPosition()
{
    const auto& c = CaseOfRow(cases::kScrollBarMaximums);
    TScrollBar bar;
    bar.setValue(c.position);
    QSignalSpy spy(&bar, &QScrollBar::valueChanged);
    bar.setMax(c.max);
    QCOMPARE(bar.maximum(), c.max);
    QCOMPARE(bar.minimum(), 0);
    // The table's list is empty where the position already lies within the new maximum.
    QCOMPARE(Positions(spy), QList<int>(c.changes.begin(), c.changes.end()));
}

void TestScrollBar::clicksAndKeysMoveByOne()
{
    const auto& c = CaseOfRow(cases::kScrollClicks);
    TScrollBar bar;
    bar.resize(369, 17);
    bar.setMax(86);
    // 50 of 86 leaves room on both sides of the thumb, so each part can be clicked.
    bar.setValue(50);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &QScrollBar::valueChanged);
    switch (c.part) {
    case cases::ScrollPart::RightOfTheThumb:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarAddPage));
        break;
    case cases::ScrollPart::LeftOfTheThumb:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarSubPage));
        break;
    case cases::ScrollPart::RightArrow:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarAddLine));
        break;
    case cases::ScrollPart::LeftArrow:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SC_ScrollBarSubLine));
        break;
    case cases::ScrollPart::RightKey:
    case cases::ScrollPart::PageUpKey:
        // Should it take the focus one day, these keys must move it as the table says.
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
        // QSKIP returns from the test, so these cases need no break and the check after the switch
        // is not reached.
        QSKIP("the scroll bar takes no keyboard focus here: keys never reach it");
    }
    // One click must give exactly one change, straight to the expected position.
    QCOMPARE(Positions(spy), QList<int>{c.position});
    bar.setValue(c.position);  // the position it has: nothing
    QCOMPARE(spy.count(), 1);
}

void TestScrollBar::dragChangesOnTheWay()
{
    TScrollBar bar;
    bar.resize(369, 17);
    bar.setMax(86);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &QScrollBar::valueChanged);
    // Taken at position 0; the later mouse points are offsets from this one, since the thumb
    // itself moves away.
    const QPoint grip = CentreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&bar, grip + QPoint(40, 0));
    // Read before the button is released: the value must follow the drag, not wait for its end.
    const int firstStop = bar.value();
    QVERIFY(firstStop > 0);
    QTest::mouseMove(&bar, grip + QPoint(80, 0));
    // Releasing where the last move ended must add no third change.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip + QPoint(80, 0));
    QCOMPARE(Positions(spy), QList<int>({firstStop, bar.value()}));
    QVERIFY(bar.value() > firstStop);
}

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
