#include "ballastra/qt/controls/Gauge.h"

#include <QImage>
#include <QTest>

#include <climits>
#include <functional>
#include <stdexcept>

using controls::TGauge;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kWhite(Qt::white);

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// The pixels of an area that differ from its background, and whether each is navy, white or a
// blend of the two (as the antialiased edges of navy or white writing are).
struct TextPixels {
    int count = 0;
    bool onlyNavyAndWhite = true;
};

TextPixels TextOver(const QImage& image, const QRect& area, const QColor& background)
{
    TextPixels text;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == background)
                continue;
            ++text.count;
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
    void percentDone_data();
    void percentDone();
    void negativeMaximumRefused();
    void maximumCutsProgress();
    void repaintsOnlyWhenPercentageChanges();
    void paintsFillBorderAndReadableText_data();
    void paintsFillBorderAndReadableText();
};

void TestGauge::percentDone_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("percent");
    QTest::newRow("half") << 100 << 50 << 50 << 50;
    QTest::newRow("truncated, not rounded") << 3 << 2 << 2 << 66;
    QTest::newRow("passengers") << 86 << 43 << 43 << 50;
    QTest::newRow("full") << 18250 << 18250 << 18250 << 100;
    QTest::newRow("maximum 0") << 0 << 5 << 0 << 0;
    QTest::newRow("negative progress kept at 0") << 100 << -5 << 0 << 0;
    QTest::newRow("progress above maximum kept at it") << 100 << 150 << 100 << 100;
    QTest::newRow("int max full") << INT_MAX << INT_MAX << INT_MAX << 100;
    QTest::newRow("int max, one short of full") << INT_MAX << INT_MAX - 1 << INT_MAX - 1 << 99;
    QTest::newRow("int max, just under 1%") << INT_MAX << 21474836 << 21474836 << 0;
    QTest::newRow("int max, just over 1%") << INT_MAX << 21474837 << 21474837 << 1;
}

void TestGauge::percentDone()
{
    QFETCH(int, max);
    QFETCH(int, set);
    QFETCH(int, progress);
    QFETCH(int, percent);
    TGauge gauge;
    QCOMPARE(gauge.maxValue(), 100);
    QCOMPARE(gauge.progress(), 0);
    gauge.setMaxValue(max);
    gauge.setProgress(set);
    QCOMPARE(gauge.progress(), progress);
    QCOMPARE(gauge.percentDone(), percent);
}

void TestGauge::negativeMaximumRefused()
{
    TGauge gauge;
    gauge.setProgress(40);
    try {
        gauge.setMaxValue(-1);
        QFAIL("a negative maximum was taken");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString(e.what()), "Value must be between 1 and 2147483647");
    }
    QCOMPARE(gauge.maxValue(), 100);
    QCOMPARE(gauge.progress(), 40);
}

void TestGauge::maximumCutsProgress()
{
    TGauge gauge;
    gauge.setProgress(80);
    gauge.setMaxValue(50);
    QCOMPARE(gauge.progress(), 50);
    QCOMPARE(gauge.percentDone(), 100);
    gauge.setMaxValue(200);  // a cut progress does not come back
    QCOMPARE(gauge.progress(), 50);
    QCOMPARE(gauge.percentDone(), 25);
    gauge.setMaxValue(0);
    QCOMPARE(gauge.progress(), 0);
    QCOMPARE(gauge.percentDone(), 0);
}

void TestGauge::repaintsOnlyWhenPercentageChanges()
{
    TGauge gauge;
    gauge.resize(225, 49);
    gauge.setMaxValue(1000);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QTest::qWait(20);
    PaintCounter counter(gauge);

    struct Step {
        const char* what;
        std::function<void()> change;
        int paints;
    };
    const Step steps[] = {
        {"to 50%", [&] { gauge.setProgress(500); }, 1},
        {"same value", [&] { gauge.setProgress(500); }, 0},
        {"other value, still 50%", [&] { gauge.setProgress(505); }, 0},
        {"to 51%", [&] { gauge.setProgress(510); }, 1},
        {"maximum, back to 50%", [&] { gauge.setMaxValue(1020); }, 1},
        {"maximum, 49%", [&] { gauge.setMaxValue(1021); }, 1},
        {"maximum, still 49%", [&] { gauge.setMaxValue(1022); }, 0},
        {"clamped to the same 100%",
         [&] {
             gauge.setProgress(5000);
             gauge.setProgress(6000);
         },
         1},
    };
    for (const Step& step : steps) {
        counter.paints = 0;
        step.change();
        QTest::qWait(20);
        QVERIFY2(counter.paints == step.paints, step.what);
    }
}

void TestGauge::paintsFillBorderAndReadableText_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("empty") << 0;
    QTest::newRow("text across the fill's edge") << 50;
    QTest::newRow("full") << 100;
}

void TestGauge::paintsFillBorderAndReadableText()
{
    QFETCH(int, percent);
    TGauge gauge;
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
    QCOMPARE(overFill.count > 0, percent > 40);
    QCOMPARE(overBack.count > 0, percent < 60);
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
