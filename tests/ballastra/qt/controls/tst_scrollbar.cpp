#include "ballastra/qt/controls/ScrollBar.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <stdexcept>

using controls::TScrollBar;

namespace {

QList<int> Positions(const QSignalSpy& spy)
{
    QList<int> seen;
    for (const QList<QVariant>& emission : spy)
        seen << emission.at(0).toInt();
    return seen;
}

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
    void negativeMaximumRefused();
    void maximumMovesLargerPosition_data();
    void maximumMovesLargerPosition();
    void clicksMoveByOne_data();
    void clicksMoveByOne();
    void dragChangesOnTheWay();
};

void TestScrollBar::negativeMaximumRefused()
{
    TScrollBar bar;
    bar.setValue(30);
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    try {
        bar.setMax(-1);
        QFAIL("a negative maximum was taken");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString(e.what()), "Scrollbar property out of range");
    }
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.value(), 30);
    QCOMPARE(changes.count(), 0);
}

void TestScrollBar::maximumMovesLargerPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("changes");
    QTest::newRow("position above the new maximum") << 80 << 50 << QList<int>{50};
    QTest::newRow("position at the new maximum") << 50 << 50 << QList<int>{};
    QTest::newRow("position below the new maximum") << 30 << 50 << QList<int>{};
    QTest::newRow("maximum 0") << 80 << 0 << QList<int>{0};
    QTest::newRow("maximum raised") << 80 << 18250 << QList<int>{};
}

void TestScrollBar::maximumMovesLargerPosition()
{
    QFETCH(int, position);
    QFETCH(int, max);
    QFETCH(QList<int>, changes);
    TScrollBar bar;
    bar.setValue(position);
    QSignalSpy spy(&bar, &QScrollBar::valueChanged);
    bar.setMax(max);
    QCOMPARE(bar.maximum(), max);
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(Positions(spy), changes);
}

void TestScrollBar::clicksMoveByOne_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("position");
    QTest::newRow("beside the thumb, right") << int(QStyle::SC_ScrollBarAddPage) << 51;
    QTest::newRow("beside the thumb, left") << int(QStyle::SC_ScrollBarSubPage) << 49;
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 51;
    QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 49;
}

void TestScrollBar::clicksMoveByOne()
{
    QFETCH(int, part);
    QFETCH(int, position);
    TScrollBar bar;
    bar.resize(369, 17);
    bar.setMax(86);
    bar.setValue(50);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &QScrollBar::valueChanged);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SubControl(part)));
    QCOMPARE(Positions(spy), QList<int>{position});
}

void TestScrollBar::dragChangesOnTheWay()
{
    TScrollBar bar;
    bar.resize(369, 17);
    bar.setMax(86);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &QScrollBar::valueChanged);
    const QPoint grip = CentreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&bar, grip + QPoint(40, 0));
    const int firstStop = bar.value();
    QVERIFY(firstStop > 0);
    QTest::mouseMove(&bar, grip + QPoint(80, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip + QPoint(80, 0));
    QCOMPARE(Positions(spy), QList<int>({firstStop, bar.value()}));
    QVERIFY(bar.value() > firstStop);
}

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
