#include "ballastra/art/WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

// The pictures as the windows load them from the resources.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsSize_data();
    void loadsAtItsSize();
    void gaugeShowsThroughOnlyItsWindow_data();
    void gaugeShowsThroughOnlyItsWindow();
    void logoStandsOnATransparentGround();
    void windowIconOffersBothSizes();
};

namespace {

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

}  // namespace

void TestPictures::loadsAtItsSize_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("start screen") << ":/pictures/startscreen.png" << QSize(462, 321);
    QTest::newRow("banner") << ":/pictures/banner.png" << QSize(415, 55);
    QTest::newRow("cabin") << ":/pictures/cabin.png" << QSize(367, 111);
    QTest::newRow("wing") << ":/pictures/wing.png" << QSize(367, 111);
    QTest::newRow("icon") << ":/pictures/icon.png" << QSize(32, 32);
    QTest::newRow("large icon") << ":/pictures/icon48.png" << QSize(48, 48);
    QTest::newRow("logo") << ":/pictures/logo.png" << QSize(103, 84);
}

void TestPictures::loadsAtItsSize()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QPixmap pixmap(resource);
    QVERIFY2(!pixmap.isNull(), qPrintable(resource));
    QCOMPARE(pixmap.size(), size);
    // A real drawing, not an empty placeholder: gradients and antialiasing give many shades.
    QVERIFY(DistinctColours(pixmap.toImage()) > 40);
}

void TestPictures::gaugeShowsThroughOnlyItsWindow_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QRect>("gauge");  // where the gauge lies beneath the picture
    QTest::newRow("cabin over the passenger gauge") << ":/pictures/cabin.png" << QRect(56, 40, 225, 49);
    QTest::newRow("wing over the fuel gauge") << ":/pictures/wing.png" << QRect(34, 32, 199, 57);
}

void TestPictures::gaugeShowsThroughOnlyItsWindow()
{
    QFETCH(QString, resource);
    QFETCH(QRect, gauge);
    const QImage image(resource);
    QVERIFY(!image.isNull());
    QVERIFY(!image.hasAlphaChannel());

    // The bar fills along the gauge's middle row, and its percentage is written at the centre.
    const int middle = gauge.center().y();
    for (int x = gauge.left(); x <= gauge.right(); ++x)
        QVERIFY2(IsSeeThrough(image.pixel(x, middle)), qPrintable(QStringLiteral("x = %1").arg(x)));
    for (int y = middle - 7; y <= middle + 7; ++y)
        QVERIFY2(IsSeeThrough(image.pixel(gauge.center().x(), y)), qPrintable(QStringLiteral("y = %1").arg(y)));

    // Outside the gauge nothing is see-through, else the panel behind would show through holes.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!gauge.contains(x, y))
                QVERIFY2(!IsSeeThrough(image.pixel(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));

    // Around the window there is a real drawing.
    QVERIFY(DistinctColours(image, gauge) > 200);
}

void TestPictures::logoStandsOnATransparentGround()
{
    const QImage logo(QStringLiteral(":/pictures/logo.png"));
    QVERIFY(logo.hasAlphaChannel());
    QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(logo.pixel(logo.width() - 1, 0)), 0);
    const QRgb triangle = logo.pixel(20, 74);  // low on the triangle, left of the figure
    QCOMPARE(qAlpha(triangle), 255);
    QVERIFY(qRed(triangle) > 2 * qGreen(triangle));
    const QRgb figure = logo.pixel(51, 50);  // the figure's body
    QVERIFY(qRed(figure) < 40 && qGreen(figure) < 40 && qBlue(figure) < 40);
}

void TestPictures::windowIconOffersBothSizes()
{
    const QIcon icon = BallastraWindowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(48, 48)));
    QVERIFY(!icon.pixmap(48, 48).isNull());
}

QTEST_MAIN(TestPictures)
#include "tst_ballastra_pictures.moc"
