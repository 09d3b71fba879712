// What gaugebench draws from the kit's real modules: facts of the drawn pictures, not whole images.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gaugebench/Drawing.h"
#include "gaugebench/Fonts.h"
#include "tests/gaugebench/BenchFixture.h"

namespace gaugebench_test {
namespace {

// The first row, within columns x .. x + width - 1, where `drawn` differs from `background`.
int FirstChangedRow(const QImage& drawn, const QImage& background, int x, int width)
{
    // Rows form the outer loop, so the first difference found lies in the topmost changed row,
    // whichever column it is in.
    for (int y = 0; y < drawn.height(); ++y)
        for (int column = x; column < x + width; ++column)
            if (drawn.pixel(column, y) != background.pixel(column, y))
                return y;
    // No lever position expected below is negative, so a knob that was not drawn cannot pass by
    // accident.
    return -1;
}

TEST(DrawnLevbank, KnobRowsMoveByTheSliderScaleTimesTheValue)
{
    // One gauge serves every case, and each drawing is compared with the plain background bitmap,
    // so a knob shows up as the rows where the two differ.
    StartedGauge levbank(KitModule("levbank.gau"));
    const QImage quadrant = levbank.Bitmap(4096);
    struct Lever {
        uint32_t token;
        int x;
    };
    // The 28-column strips searched are 432-459, 77-104 and 375-402. They share no column, so a
    // knob that stays in its own strip is not mistaken for another.
    const Lever levers[] = {{128, 432}, {164, 77}, {235, 375}};
    for (const Lever& lever : levers)
        for (double value : {0.0, 1000.0, 4096.0, 8192.0, 12345.0, 16384.0, -2000.0}) {
            SCOPED_TRACE("token " + std::to_string(lever.token) + " = " + std::to_string(value));
            levbank.gauge->SetToken(lever.token, value);
            // Row 153 is the knob's place at 0, and larger values move it up: 8192 gives 153 - 60
            // = 93 and 16384 gives 33. The fraction is rounded to the nearest row, so 12345 moves
            // it by -90.4, to row 63. Nothing is clamped at zero: -2000 gives +14.6, which is row
            // 168.
            const int expected = 153 + static_cast<int>(std::lround(value * -120.0 / 16384.0));
            EXPECT_EQ(FirstChangedRow(levbank.Draw(), quadrant, lever.x, 28), expected);
        }
}

// The needle's tip, the drawn pixel farthest from the pivot that the dial does not have there.
QPointF NeedleTip(const QImage& drawn, const QImage& dial, QPointF pivot)
{
    // A needle that changes no pixel leaves the pivot itself as the answer, at distance 0, which
    // the length check in the test below rejects.
    QPointF tip = pivot;
    double farthest = 0.0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != dial.pixel(x, y)) {
                // Half a pixel is added to measure from pixel centres, the same convention as the
                // pivot (151.5, 151.5), which is the centre of pixel 151, 151.
                const QPointF at(x + 0.5, y + 0.5);
                const double distance = std::hypot(at.x() - pivot.x(), at.y() - pivot.y());
                if (distance > farthest) {
                    farthest = distance;
                    tip = at;
                }
            }
    return tip;
}

double Degrees(QPointF from, QPointF to)
{
    // Image rows grow downwards, so the y difference is negated to make angles run anticlockwise.
    // The result jumps between 180 and -180 at straight left: the table point for value 0 lies one
    // row above the pivot and gives about 179.5.
    return std::atan2(-(to.y() - from.y()), to.x() - from.x()) * 180.0 / std::numbers::pi;
}

TEST(DrawnHydpress, NeedleTipLiesInTheDirectionTheAngleTableGives)
{
    StartedGauge hydpress(KitModule("hydpress.gau"));
    const QImage dial = hydpress.Bitmap(4096);
    const QPointF pivot(151.5, 151.5);
    struct Case {
        double value;
        QPointF towards;  // a table point, or the middle of two
    };
    // Only the direction of each point counts, not its distance from the pivot. The last two rows
    // go beyond either end of the range and expect the same point as the end itself.
    const Case cases[] = {
        {0, {31.5, 150.5}},     {4096, {53.5, 81.5}},    {8192, {117.5, 39.5}},   {12288, {193.5, 41.5}},
        {16384, {250.5, 88.5}}, {20480, {269.5, 150.5}}, {30000, {269.5, 150.5}},  // clamped by the module
        {-5, {31.5, 150.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        hydpress.gauge->SetToken(150, c.value);
        const QPointF tip = NeedleTip(hydpress.Draw(), dial, pivot);
        // At a length of 105 pixels, 1.5 degrees is a shift of the tip by less than three pixels.
        EXPECT_NEAR(Degrees(pivot, tip), Degrees(pivot, c.towards), 1.5);
        EXPECT_NEAR(std::hypot(tip.x() - pivot.x(), tip.y() - pivot.y()), 105.0, 2.0);  // 111 - 6: tip past the pivot
    }

    // Half way between dial numbers 0 and 1, the needle has turned half way.
    hydpress.gauge->SetToken(150, 2048);
    // The angles are averaged, not the points: about 179.5 and 144.5 give 162.
    const double halfway = (Degrees(pivot, {31.5, 150.5}) + Degrees(pivot, {53.5, 81.5})) / 2;
    EXPECT_NEAR(Degrees(pivot, NeedleTip(hydpress.Draw(), dial, pivot)), halfway, 1.5);
}

TEST(DrawnTempdial, ReadoutChangesBetweenCelsiusAndFahrenheitInItsBox)
{
    StartedGauge tempdial(KitModule("tempdial.dll"));
    tempdial.gauge->SetToken(350, 0.0625);
    tempdial.gauge->SetToken(335, 1.0);
    const QImage celsius = tempdial.Draw();
    // The literal is split because C and F are hexadecimal digits and would otherwise be read as
    // part of the \xB0 escape.
    EXPECT_EQ(tempdial.gauge->Elements()[1].text, " 16 \xB0"
                                                  "C");
    // Only the unit token changes between the two drawings. 16 degrees Celsius is 60.8 Fahrenheit,
    // and the expected 60 shows that the fraction is dropped.
    tempdial.gauge->SetToken(335, 0.0);
    const QImage fahrenheit = tempdial.Draw();
    EXPECT_EQ(tempdial.gauge->Elements()[1].text, " 60 \xB0"
                                                  "F");

    const QRect box(15, 15, 98, 29);
    const QRgb amber = qRgb(195, 99, 0);
    int amber_in[2] = {0, 0}, changed = 0;
    for (int y = 0; y < celsius.height(); ++y)
        for (int x = 0; x < celsius.width(); ++x) {
            const bool inside = box.contains(x, y);
            if (!inside) {
                // ASSERT stops at the first bad pixel instead of reporting thousands. Once the two
                // pictures agree here, testing one of them for amber covers both.
                ASSERT_EQ(celsius.pixel(x, y), fahrenheit.pixel(x, y)) << x << ", " << y;
                ASSERT_NE(celsius.pixel(x, y), amber) << x << ", " << y;
                continue;
            }
            amber_in[0] += celsius.pixel(x, y) == amber;
            amber_in[1] += fahrenheit.pixel(x, y) == amber;
            changed += celsius.pixel(x, y) != fahrenheit.pixel(x, y);
        }
    // These counts keep two blank or identical readouts from passing, since the checks outside the
    // box would accept them.
    EXPECT_GT(amber_in[0], 100);
    EXPECT_GT(amber_in[1], 100);
    EXPECT_GT(changed, 100);
}

TEST(DrawnFlipbar, LampPictureFollowsToken307)
{
    StartedGauge flipbar(KitModule("flipbar.gau"));
    const QImage panel = flipbar.Bitmap(4096);
    const QRect lamp(47, 13, 27, 6);
    struct Case {
        double value;
        bool lit;
    };
    // The second 0 shows that the lamp goes out again after being lit, and -3 that a negative
    // value lights it too.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{0, false}, Case{-3, true}}) {
        SCOPED_TRACE("307 = " + std::to_string(c.value));
        flipbar.gauge->SetToken(307, c.value);
        const QImage drawn = flipbar.Draw();
        // QRect's bottom and right are the last row and column inside it, hence <=: rows 13 to 18,
        // columns 47 to 73.
        for (int y = lamp.top(); y <= lamp.bottom(); ++y)
            for (int x = lamp.left(); x <= lamp.right(); ++x)
                ASSERT_EQ(drawn.pixel(x, y), c.lit ? qRgb(64, 255, 64) : panel.pixel(x, y)) << x << ", " << y;
    }
}

// The faces a string's font name and weight select: the Liberation stand-ins by their files, any
// other family through fontconfig (which stands in for one not installed).
TEST(DrawnText, EachFamilyAndWeightFindsItsFace)
{
    const auto advance = [](const char* family, int weight, const std::u32string& text) {
        return gaugebench::MeasureLine(family, weight, 20, text).advance;
    };
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans", "No Such Face"})
        for (int weight : {400, 700}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(weight));
            const gaugebench::LineMetrics line = gaugebench::MeasureLine(family, weight, 20, U"16 \u00B0C");
            EXPECT_GT(line.advance, 20);
            EXPECT_GT(line.ascent, 10);
            EXPECT_GT(line.descent, 0);
        }
    // Equal advances are the mark of a fixed-pitch face. The three comparisons after it would fail
    // if proportional, bold or serif requests all ended in one face.
    EXPECT_EQ(advance("Liberation Mono", 400, U"iiii"), advance("Liberation Mono", 400, U"WWWW"));
    EXPECT_LT(advance("Liberation Sans", 400, U"iiii"), advance("Liberation Sans", 400, U"WWWW"));
    EXPECT_LT(advance("Liberation Sans", 400, U"karvell"), advance("Liberation Sans", 700, U"karvell"));
    EXPECT_NE(advance("Liberation Serif", 400, U"Karvell"), advance("Liberation Sans", 400, U"Karvell"));
}

}  // namespace
}  // namespace gaugebench_test
