/*
 * Checks TGauge's numbers, its repainting and its pixels. The data-driven tests work in pairs: a
 * _data slot turns a case table into rows, and the test of the same name takes its row's case back
 * from that table, so both must name the same one. The number tests need no window, the repaint
 * test shows the gauge and counts paint events, and the picture test grabs it into an image and
 * counts colours there.
 */
#include "ballastra/qt/controls/Gauge.h"

#include <QImage>
#include <QTest>

#include <climits>
#include <functional>
#include <stdexcept>

#include "tests/ballastra/cases/Controls.h"
#include "tests/ballastra/qt/CaseRows.h"

using controls::TGauge;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kWhite(Qt::white);

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    // The filter is not owned by the widget, so the counter is declared after it and goes first.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so it still paints while being counted.
        return false;
    }
    int paints = 0;
};

// The pixels of an area that differ from its background, and whether each is navy, white or a
// blend of the two (as the antialiased edges of navy or white writing are).
struct TextPixels {
    int count = 0;
    // Stays true for an area without writing, so it proves something only together with count.
    bool onlyNavyAndWhite = true;
};

// An area of zero width, as at 0 or 100 percent, has its right edge left of its left edge: the
// loops do not run and count stays 0.
TextPixels TextOver(const QImage& image, const QRect& area, const QColor& background)
{
    TextPixels text;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == background)
                continue;
            ++text.count;
            // Navy is (0, 0, 128) and white (255, 255, 255), so a blend has equal red and green,
            // and its blue follows from red: red 100 gives 128 + 49 = 177. The 3 allows for
            // rounding.
            const int blendBlue = 128 + c.red() * 127 / 255;
            if (c.red() != c.green() || qAbs(c.blue() - blendBlue) > 3)
                text.onlyNavyAndWhite = false;
        }
    return text;
}

int CountColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

class TestGauge : public QObject {
    Q_OBJECT

private slots:
    void percentDone_data() { RowPerCase(cases::kGaugePercents); }
    void percentDone();
    void negativeMaximumRefused_data() { RowPerCase(cases::kGaugeRefusals); }
    void negativeMaximumRefused();
    void maximumCutsProgress_data() { RowPerCase(cases::kGaugeMaximums); }
    void maximumCutsProgress();
    void repaintsOnlyWhenPercentageChanges();
    void paintsFillBorderAndReadableText_data() { RowPerCase(cases::kGaugePaints); }
    void paintsFillBorderAndReadableText();
};

void TestGauge::percentDone()
{
    const auto& c = CaseOfRow(cases::kGaugePercents);
    TGauge gauge;
    QCOMPARE(gauge.maxValue(), 100);
    QCOMPARE(gauge.progress(), 0);
    // The maximum goes first, so that the progress meets the case's maximum and not the initial
    // 100.
    gauge.setMaxValue(c.max);
    gauge.setProgress(c.set);
    QCOMPARE(gauge.progress(), c.progress);
    QCOMPARE(gauge.percentDone(), c.percent);
}

void TestGauge::negativeMaximumRefused()
{
    const auto& c = CaseOfRow(cases::kGaugeRefusals);
    TGauge gauge;
    gauge.setProgress(c.progress);
    try {
        gauge.setMaxValue(c.max);
        QFAIL("a negative maximum was taken");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString(e.what()), QString::fromUtf8(c.error));
    }
    // The refused call must leave both values as they were before it.
    QCOMPARE(gauge.maxValue(), 100);
    QCOMPARE(gauge.progress(), c.progress);
}

void TestGauge::maximumCutsProgress()
{
    const auto& c = CaseOfRow(cases::kGaugeMaximums);
    TGauge gauge;
    gauge.setProgress(c.progress);
    // The steps share one gauge, so each starts from the progress the step before left.
    for (const cases::GaugeMaximum& step : c.steps) {
        CaseTrace trace(step.what);
        gauge.setMaxValue(step.max);
        QCOMPARE(gauge.progress(), step.progress);
        QCOMPARE(gauge.percentDone(), step.percent);
    }
}

void TestGauge::repaintsOnlyWhenPercentageChanges()
{
    TGauge gauge;
    gauge.resize(225, 49);
    // With 1000, ten units of progress make one percent, so the progress can change while the
    // percentage stays.
    gauge.setMaxValue(1000);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QTest::qWait(20);
    // Counting starts only after the window is exposed and has settled, which keeps the first
    // paints out.
    PaintCounter counter(gauge);
    for (const cases::GaugeRedraw& step : cases::kGaugeRedraws) {
        counter.paints = 0;
        for (int progress : step.progress)
            gauge.setProgress(progress);
        if (step.max)
            gauge.setMaxValue(*step.max);
        // Back in the event loop, Qt merges the pending updates, so several changes in one step
        // still count as one paint.
        QTest::qWait(20);
        QVERIFY2(counter.paints == (step.redrawn ? 1 : 0), step.what);
    }
}

void TestGauge::paintsFillBorderAndReadableText()
{
    const int percent = CaseOfRow(cases::kGaugePaints).percent;
    TGauge gauge;
    // One column of pixels is thus one percent.
    gauge.resize(102, 40);  // 100 pixels inside the border
    gauge.setProgress(percent);
    const QImage image = gauge.grab().toImage();

    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(101, 39), QColor(Qt::black));
    // A row above the text: the fill covers exactly the percentage of the inner width.
    const QRect top(1, 2, 100, 1);
    QCOMPARE(CountColour(image, top, kNavy), percent);
    QCOMPARE(CountColour(image, top, kWhite), 100 - percent);

    // The text rows: navy writing over the background, white writing over the fill.
    const TextPixels overFill = TextOver(image, QRect(1, 8, percent, 24), kNavy);
    const TextPixels overBack = TextOver(image, QRect(1 + percent, 8, 100 - percent, 24), kWhite);
    QVERIFY(overFill.onlyNavyAndWhite);
    QVERIFY(overBack.onlyNavyAndWhite);
    // The writing sits in the middle: at 30 it must be over the background only, at 50 over both,
    // at 70 over the fill only.
    QCOMPARE(overFill.count > 0, percent > 40);
    QCOMPARE(overBack.count > 0, percent < 60);
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
