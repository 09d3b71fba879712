/*
 * Checks how TLabel shrinks its font for a long text, first by measuring the fitted font and then
 * by comparing the painted label, pixel by pixel, with a picture the test draws itself. Both tests
 * use a label 93 pixels wide.
 */
#include "ballastra/qt/controls/Label.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using controls::TLabel;

// A text wider than its label is drawn in full, in a smaller size of the label's font.
class TestLabel : public QObject {
    Q_OBJECT

private slots:
    void fitsTheTextToItsWidth_data();
    void fitsTheTextToItsWidth();
    void drawsTheWholeTextInTheFittedFont();
};

namespace {

// A size in pixels keeps the widths independent of the screen's resolution.
QFont ElevenPixels()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

qreal Width(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

void TestLabel::fitsTheTextToItsWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inPoints");
    QTest::newRow("fits as it is") << "11390 lbs=5165 kg" << false;
    QTest::newRow("six digits") << "144500 lbs=65532 kg" << false;
    QTest::newRow("five-digit seat count") << "16999830 lbs=7709673 kg" << false;
    QTest::newRow("a font in points") << "16999830 lbs=7709673 kg" << true;
}

void TestLabel::fitsTheTextToItsWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, inPoints);
    TLabel label(text);
    QFont font = ElevenPixels();
    // Setting points replaces the pixel size; at 96 dots per inch 8.25 points are the same 11
    // pixels.
    if (inPoints)
        font.setPointSizeF(8.25);
    label.setFont(font);
    label.resize(93, 16);
    const QFont fitted = label.FittedFont();
    QVERIFY(Width(fitted, text) <= 93);
    // A text that fits already must leave the font untouched, not enlarge it.
    if (Width(font, text) <= 93) {
        QCOMPARE(fitted, font);
        return;
    }
    // The largest size that fits: one step larger would not.
    QFont larger = fitted;
    // Points are tried in halves, pixels in whole numbers: if 8 pixels were chosen, 9 must be
    // wider than 93.
    if (inPoints)
        larger.setPointSizeF(fitted.pointSizeF() + 0.5);
    else
        larger.setPixelSize(fitted.pixelSize() + 1);
    QVERIFY(Width(larger, text) > 93);
    QCOMPARE(fitted.family(), font.family());
}

void TestLabel::drawsTheWholeTextInTheFittedFont()
{
    TLabel label(QStringLiteral("16999830 lbs=7709673 kg"));
    label.setFont(ElevenPixels());
    label.setGeometry(0, 0, 93, 16);
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    // Makes the label paint its white Window colour, the ground the expected picture has.
    label.setAutoFillBackground(true);
    const QImage shown = label.grab().toImage();

    // The whole text in the fitted font, where the label puts its text; cut off, the label would differ.
    QImage expected(shown.size(), shown.format());
    // Set before painting, so that the painter works in the label's logical coordinates on a
    // scaled screen too.
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(label.FittedFont());
    painter.setPen(Qt::black);
    painter.drawText(label.contentsRect(), int(label.alignment()), label.text());
    // Painting has to be finished before the image is compared.
    painter.end();
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
