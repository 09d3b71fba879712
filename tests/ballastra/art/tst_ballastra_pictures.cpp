#include "ballastra/art/Palette.h"
#include "ballastra/art/PictureResources.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <vector>

// The pictures as the windows load them from the resources, each drawn at 1x, 2x and 3x, against the
// PNG files the art program drew them into.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void drawnAtEveryScale_data();
    void drawnAtEveryScale();
    void gaugeShowsThroughOnlyItsWindow_data();
    void gaugeShowsThroughOnlyItsWindow();
    void cabinOpensOverTheWholeBar_data();
    void cabinOpensOverTheWholeBar();
    void startScreenShowsEveryCabinWindow_data();
    void startScreenShowsEveryCabinWindow();
    void logoStandsOnATransparentGround();
    void pictureForARatioBetweenScales();
    void iconIsDrawnAtEveryThemeSize();
    void iconShowsOneAircraftAtEverySize();
};

namespace {

const int kScales[] = {1, 2, 3};

QString File(const QString& name, int scale)
{
    return scale == 1 ? QStringLiteral(BALLASTRA_PICTURE_DIR "/%1.png").arg(name)
                      : QStringLiteral(BALLASTRA_PICTURE_DIR "/%1@%2x.png").arg(name).arg(scale);
}

int DistinctColours(const QImage& image, const QRect& skip = {})
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!skip.contains(x, y))
                colours.insert(image.pixel(x, y));
    return int(colours.size());
}

bool IsSeeThrough(QRgb pixel)
{
    return (pixel & 0xffffffu) == 0;
}

QRect Scaled(const QRect& rect, int scale)
{
    return {rect.topLeft() * scale, rect.size() * scale};
}

// The first and last see-through row of a column within `rows`, or (-1, -1).
std::pair<int, int> SeeThroughRun(const QImage& image, int x, const QRect& rows)
{
    int first = -1;
    int last = -1;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        if (IsSeeThrough(image.pixel(x, y))) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// The sizes of the areas of one exact colour, 4-connected.
std::vector<int> AreasOf(const QImage& image, QRgb colour)
{
    std::vector<bool> seen(std::size_t(image.width()) * image.height());
    std::vector<int> areas;
    for (int y0 = 0; y0 < image.height(); ++y0) {
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[y0 * image.width() + x0] || image.pixel(x0, y0) != colour)
                continue;
            int area = 0;
            std::vector<QPoint> open{{x0, y0}};
            seen[y0 * image.width() + x0] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                ++area;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (!image.rect().contains(n) || seen[n.y() * image.width() + n.x()] || image.pixel(n) != colour)
                        continue;
                    seen[n.y() * image.width() + n.x()] = true;
                    open.push_back(n);
                }
            }
            areas.push_back(area);
        }
    }
    return areas;
}

}  // namespace

void TestPictures::drawnAtEveryScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale");
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"startscreen", {462, 321}}, {"banner", {415, 55}}, {"cabin", {367, 111}},
        {"wing", {367, 111}},        {"logo", {103, 84}},
    };
    for (const auto& picture : pictures)
        for (const int scale : kScales)
            QTest::addRow("%s at %dx", picture.name, scale) << picture.name << picture.size << scale;
}

void TestPictures::drawnAtEveryScale()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, scale);
    const QImage image(File(name, scale));
    QVERIFY2(!image.isNull(), qPrintable(File(name, scale)));
    QCOMPARE(image.size(), size * scale);
    QCOMPARE(image.devicePixelRatio(), qreal(scale));
    // A real drawing, not an empty placeholder: gradients and antialiasing give many shades.
    QVERIFY(DistinctColours(image) > 40);

    // The picture a window loads for a screen of that ratio is that drawing, shown at the designed size.
    const QPixmap loaded = BallastraPicture(name, scale);
    QCOMPARE(loaded.devicePixelRatio(), qreal(scale));
    QCOMPARE(loaded.deviceIndependentSize().toSize(), size);
    QCOMPARE(loaded.toImage().convertToFormat(image.format()), image);
}

void TestPictures::gaugeShowsThroughOnlyItsWindow_data()
{
    QTest::addColumn<QString>("name");
    // Where the gauge lies beneath the picture: the cabin (367 x 111) stands centred in its 369 x 121 area at
    // (16, 24) of the panel, the gauge at (72, 64); the wing fills its area at (16, 24), the gauge at (50, 56).
    QTest::addColumn<QRect>("gauge");
    QTest::addColumn<int>("scale");
    for (const int scale : kScales) {
        QTest::addRow("cabin over the passenger gauge, %dx", scale) << "cabin" << QRect(55, 35, 225, 49) << scale;
        QTest::addRow("wing over the fuel gauge, %dx", scale) << "wing" << QRect(34, 32, 199, 57) << scale;
    }
}

void TestPictures::gaugeShowsThroughOnlyItsWindow()
{
    QFETCH(QString, name);
    QFETCH(QRect, gauge);
    QFETCH(int, scale);
    const QImage image(File(name, scale));
    QVERIFY(!image.isNull());
    QVERIFY(!image.hasAlphaChannel());
    gauge = Scaled(gauge, scale);

    // The bar fills along the gauge's middle row, and its percentage is written at the centre.
    const int middle = gauge.center().y();
    for (int x = gauge.left(); x <= gauge.right(); ++x)
        QVERIFY2(IsSeeThrough(image.pixel(x, middle)), qPrintable(QStringLiteral("x = %1").arg(x)));
    for (int y = middle - 7 * scale; y <= middle + 7 * scale; ++y)
        QVERIFY2(IsSeeThrough(image.pixel(gauge.center().x(), y)), qPrintable(QStringLiteral("y = %1").arg(y)));

    // Outside the gauge nothing is see-through, else the panel behind would show through holes.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!gauge.contains(x, y))
                QVERIFY2(!IsSeeThrough(image.pixel(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));

    // Around the window there is a real drawing.
    QVERIFY(DistinctColours(image, gauge) > 200);
}

void TestPictures::cabinOpensOverTheWholeBar_data()
{
    QTest::addColumn<int>("scale");
    for (const int scale : kScales)
        QTest::addRow("%dx", scale) << scale;
}

void TestPictures::cabinOpensOverTheWholeBar()
{
    QFETCH(int, scale);
    const QImage image(File(QStringLiteral("cabin"), scale));
    const QRect gauge = Scaled(QRect(55, 35, 225, 49), scale);
    // Every column of the bar, to its last pixel, shows through about as high as its middle does (a pixel
    // less at the top or bottom where the nose begins to round): no outline of the fuselage cuts into it.
    const auto middle = SeeThroughRun(image, gauge.center().x(), gauge);
    QVERIFY(middle.second - middle.first >= 40 * scale);
    for (int x = gauge.left(); x <= gauge.right(); ++x) {
        const auto run = SeeThroughRun(image, x, gauge);
        QVERIFY2(run.first <= middle.first + 1 && run.second >= middle.second - 1,
                 qPrintable(QStringLiteral("x = %1: rows %2 to %3").arg(x).arg(run.first).arg(run.second)));
    }
}

void TestPictures::startScreenShowsEveryCabinWindow_data()
{
    QTest::addColumn<int>("scale");
    for (const int scale : kScales)
        QTest::addRow("%dx", scale) << scale;
}

void TestPictures::startScreenShowsEveryCabinWindow()
{
    QFETCH(int, scale);
    const QImage image = QImage(File(QStringLiteral("startscreen"), scale)).convertToFormat(QImage::Format_RGB32);
    // The near flank's seventeen cabin windows are areas of glass colour of one size; a wing or engine
    // painted over them would cut some short or hide them.
    std::vector<int> areas = AreasOf(image, art::palette::kGlass.rgb());
    std::sort(areas.begin(), areas.end());
    QVERIFY(areas.size() >= 17);
    const int window = areas[areas.size() / 2];
    const auto whole = std::count_if(areas.begin(), areas.end(),
                                     [window](int area) { return area >= 0.75 * window && area <= 1.33 * window; });
    QCOMPARE(whole, 17);
}

void TestPictures::logoStandsOnATransparentGround()
{
    for (const int scale : kScales) {
        const QImage logo(File(QStringLiteral("logo"), scale));
        QVERIFY(logo.hasAlphaChannel());
        QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(logo.pixel(logo.width() - 1, 0)), 0);
        const QRgb triangle = logo.pixel(QPoint(20, 74) * scale);  // low on the triangle, left of the figure
        QCOMPARE(qAlpha(triangle), 255);
        QVERIFY(qRed(triangle) > 2 * qGreen(triangle));
        const QRgb figure = logo.pixel(QPoint(51, 50) * scale);  // the figure's body
        QVERIFY(qRed(figure) < 40 && qGreen(figure) < 40 && qBlue(figure) < 40);
    }
}

void TestPictures::pictureForARatioBetweenScales()
{
    // 1.5: the 2x drawing scaled down, at the designed size; beyond 3: the 3x drawing.
    const QPixmap between = BallastraPicture(QStringLiteral("banner"), 1.5);
    QCOMPARE(between.devicePixelRatio(), 1.5);
    QCOMPARE(between.size(), QSize(623, 83));
    const QPixmap beyond = BallastraPicture(QStringLiteral("banner"), 4);
    QCOMPARE(beyond.devicePixelRatio(), 3.0);
    QCOMPARE(beyond.size(), QSize(1245, 165));
}

void TestPictures::iconIsDrawnAtEveryThemeSize()
{
    const QIcon icon = BallastraWindowIcon();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage drawn(QStringLiteral(BALLASTRA_PICTURE_DIR "/icon%1.png").arg(size));
        QCOMPARE(drawn.size(), QSize(size, size));
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(drawn.format()), drawn);
        // A red tile with a light aircraft on it, also at 16 pixels.
        const QRgb corner = drawn.pixel(size / 6, size - 1 - size / 6);
        QVERIFY(qRed(corner) > 2 * qGreen(corner));
        int light = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                light += qGray(drawn.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY2(light > size * size / 20, qPrintable(QString::number(size)));
    }
}

namespace {

// Where the aircraft stands on the icon's red tile, as a share of each cell of a `cells` x `cells` grid: a
// pixel is the aircraft's unless red stands out of it (the tile, its rim and the aircraft's shadow).
std::vector<double> AircraftCover(const QImage& icon, int cells)
{
    std::vector<double> cover(std::size_t(cells) * cells);
    const int size = icon.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const bool red = qRed(pixel) > qGreen(pixel) + 60 || qAlpha(pixel) < 128;
            if (!red)
                cover[std::size_t(y * cells / size) * cells + x * cells / size] +=
                    double(cells * cells) / (size * size);
        }
    return cover;
}

}  // namespace

void TestPictures::iconShowsOneAircraftAtEverySize()
{
    // Each size, laid over the largest on a coarse grid, covers the same cells: the same aircraft in the
    // same place and attitude, however simplified.
    constexpr int kCells = 8;
    const std::vector<double> largest =
        AircraftCover(QImage(QStringLiteral(BALLASTRA_PICTURE_DIR "/icon256.png")), kCells);
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        const std::vector<double> cover =
            AircraftCover(QImage(QStringLiteral(BALLASTRA_PICTURE_DIR "/icon%1.png").arg(size)), kCells);
        double both = 0;
        double either = 0;
        for (std::size_t i = 0; i < cover.size(); ++i) {
            both += std::min(cover[i], largest[i]);
            either += std::max(cover[i], largest[i]);
        }
        QVERIFY2(both / either > 0.6, qPrintable(QStringLiteral("%1 px: %2").arg(size).arg(both / either)));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_ballastra_pictures.moc"
