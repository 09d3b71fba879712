// The Windows program's pictures: written by the art program, unpacked and fitted to the screen by the
// Windows program's own code, here compared with the Qt program's pictures.

#include "ballastra/art/PackedPicture.h"
#include "ballastra/win32/pictures/Inflate.h"
#include "ballastra/win32/pictures/Pixels.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdlib>
#include <stdexcept>

using core::design::Picture;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers have to
// notice it from the content, as the icon test does with its size check.
QByteArray ReadFile(const QString& name)
{
    QFile file(QStringLiteral(BALLASTRA_PICTURE_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only a view: the array must outlive the span, which is why callers keep it in a named variable.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

win32::Pixels Unpacked(Picture picture, int scale)
{
    const QByteArray packed =
        ReadFile(QStringLiteral("%1@%2x.bmp.z").arg(core::design::PictureName(picture)).arg(scale));
    return win32::UnpackPicture(Bytes(packed));
}

QRgb At(const win32::Pixels& pixels, int x, int y)
{
    // Rows lie one after the other without padding, so in a picture 4 wide, (1, 2) is element 9.
    // Nothing checks the range here; callers compare the sizes first.
    return pixels.argb[std::size_t(y) * std::size_t(pixels.width) + std::size_t(x)];
}

// The largest difference of any channel between two premultiplied pixels.
int Difference(QRgb a, QRgb b)
{
    int most = 0;
    // Shifts 0, 8, 16 and 24 visit all four channels, alpha included: 0xFFFFFFFF against
    // 0xFF808080 gives 127.
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

}  // namespace

// Qt Test runs each slot named with _data before its namesake, which then runs once per row; the
// column names there must match those in QFETCH.
class TestWindowsPictures : public QObject {
    Q_OBJECT

private slots:
    void designedSizeHasTheQtPicturesPixels_data();
    void designedSizeHasTheQtPicturesPixels();
    void doubleSizeIsDrawnNotEnlarged_data();
    void doubleSizeIsDrawnNotEnlarged();
    void gaugeWindowAtDoubleSize();
    void iconHoldsEverySize();
    void inflateReadsWhatZlibWrites_data();
    void inflateReadsWhatZlibWrites();
    void damagedDataIsRefused_data();
    void damagedDataIsRefused();
    void resampling();
};

void TestWindowsPictures::designedSizeHasTheQtPicturesPixels_data()
{
    QTest::addColumn<Picture>("picture");
    for (Picture picture : core::design::kPictures)
        QTest::newRow(core::design::PictureName(picture)) << picture;
}

void TestWindowsPictures::designedSizeHasTheQtPicturesPixels()
{
    QFETCH(Picture, picture);
    const QImage qt = QImage(QStringLiteral(BALLASTRA_PICTURE_DIR "/%1.png").arg(core::design::PictureName(picture)))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!qt.isNull());
    const win32::Pixels windows = Unpacked(picture, 1);
    QCOMPARE(windows.width, qt.width());
    QCOMPARE(windows.height, qt.height());
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            // QImage::pixel undoes the premultiplication, so the value to compare is read raw from
            // the scan line, where this format holds one QRgb per pixel.
            const QRgb expected = qt.pixel(x, y) == 0 ? 0 : reinterpret_cast<const QRgb*>(qt.constScanLine(y))[x];
            // Opaque pixels are equal; premultiplying a partly transparent one may round the other way.
            const int allowed = qAlpha(expected) == 255 ? 0 : 1;
            if (Difference(At(windows, x, y), expected) > allowed)
                QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 against %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(At(windows, x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
}

void TestWindowsPictures::doubleSizeIsDrawnNotEnlarged_data()
{
    designedSizeHasTheQtPicturesPixels_data();
}

void TestWindowsPictures::doubleSizeIsDrawnNotEnlarged()
{
    QFETCH(Picture, picture);
    const win32::Pixels single = Unpacked(picture, 1);
    const win32::Pixels twice = Unpacked(picture, 2);
    QCOMPARE(twice.width, 2 * single.width);
    QCOMPARE(twice.height, 2 * single.height);

    // The same picture: made small again it is close to the designed one ...
    const win32::Pixels smaller = win32::Resampled(twice, single.width, single.height);
    // The mean over all pixels of each one's worst channel, so a few strongly differing edge
    // pixels are tolerated while a shifted or different picture is not.
    double total = 0;
    for (std::size_t i = 0; i < single.argb.size(); ++i)
        total += Difference(smaller.argb[i], single.argb[i]);
    QVERIFY2(total / double(single.argb.size()) < 6, qPrintable(QString::number(total / double(single.argb.size()))));

    // ... but with its own detail: many 2 x 2 blocks are not one colour, as an enlarged picture's would be.
    int detailed = 0;
    // Each designed pixel corresponds to one 2 x 2 block. More than a twentieth of the blocks must
    // be mixed: for 100 x 100 designed pixels, at least 501.
    for (int y = 0; y < single.height; ++y)
        for (int x = 0; x < single.width; ++x) {
            const QRgb first = At(twice, 2 * x, 2 * y);
            if (At(twice, 2 * x + 1, 2 * y) != first || At(twice, 2 * x, 2 * y + 1) != first
                || At(twice, 2 * x + 1, 2 * y + 1) != first)
                ++detailed;
        }
    QVERIFY(detailed > single.width * single.height / 20);
}

void TestWindowsPictures::gaugeWindowAtDoubleSize()
{
    struct Case {
        Picture picture;
        QRect gauge;  // where the gauge lies beneath the designed-size picture
    };
    for (const Case& c : {Case{Picture::Cabin, {55, 35, 225, 49}}, Case{Picture::Wing, {34, 32, 199, 57}}}) {
        win32::Pixels pixels = Unpacked(c.picture, 2);
        win32::MakeBlackSeeThrough(pixels);
        // Both corner and size double: the cabin's gauge becomes 450 x 98 at (110, 70), its middle
        // row 118. QRect::right() is the last column inside, 559, so the loop below tests columns
        // 112 to 557.
        const QRect gauge(c.gauge.topLeft() * 2, c.gauge.size() * 2);
        const int middle = gauge.center().y();
        for (int x = gauge.left() + 2; x <= gauge.right() - 2; ++x)
            QCOMPARE(At(pixels, x, middle), 0u);
        // Black anywhere else in the art would also become a hole, so no pixel outside the gauge
        // may be 0 after the conversion.
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (!gauge.contains(x, y) && At(pixels, x, y) == 0)
                    QFAIL(qPrintable(QStringLiteral("see-through at (%1, %2)").arg(x).arg(y)));
    }
}

void TestWindowsPictures::iconHoldsEverySize()
{
    const QByteArray ico = ReadFile(QStringLiteral("ballastra.ico"));
    QVERIFY(ico.size() > 6);
    // Icon files are little-endian. Going through quint8 keeps a byte of 0x80 or more from being
    // sign-extended into the upper bits.
    auto u16 = [&ico](int at) { return quint16(quint8(ico[at]) | quint8(ico[at + 1]) << 8); };
    auto u32 = [&ico, &u16](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    QCOMPARE(u16(2), 1);
    constexpr int kIconSizes[] = {BALLASTRA_ICON_SIZES};
    QCOMPARE(int(u16(4)), int(std::size(kIconSizes)));
    for (int i = 0; i < int(std::size(kIconSizes)); ++i) {
        const int size = kIconSizes[i];
        // A header of 6 bytes, then 16 for each directory entry: the third entry starts at 38.
        const int entry = 6 + 16 * i;
        // The width has a single byte, in which 256 is written as 0; the mask gives the same.
        QCOMPARE(quint8(ico[entry]), quint8(size & 0xFF));
        const quint32 length = u32(entry + 8);
        const quint32 offset = u32(entry + 12);
        QVERIFY(offset + length <= quint32(ico.size()));
        const QByteArray image = ico.mid(int(offset), int(length));
        // Large images are stored as whole PNG files, so the bitmap header checks below apply only
        // to the smaller ones.
        if (size >= 128) {
            QVERIFY(image.startsWith("\x89PNG"));
            QCOMPARE(QImage::fromData(image).size(), QSize(size, size));
            continue;
        }
        QCOMPARE(u32(int(offset)), 40u);
        QCOMPARE(u32(int(offset) + 4), quint32(size));
        QCOMPARE(u32(int(offset) + 8), quint32(2 * size));  // the colours and the mask
        // Header, 4 bytes per pixel, then a mask of one bit per pixel with rows padded to 4 bytes.
        // For 48 that is 40 + 9216 + 8 * 48 = 9640.
        QCOMPARE(int(length), 40 + size * size * 4 + (size + 31) / 32 * 4 * size);
        // Transparent corners, an opaque middle.
        const int pixels = int(offset) + 40;
        // Alpha is the last of a pixel's 4 bytes. Rows are stored from the bottom up, so the first
        // pixel is the lower left corner.
        QCOMPARE(quint8(ico[pixels + 3]), quint8(0));
        QCOMPARE(quint8(ico[pixels + ((size / 2) * size + size / 2) * 4 + 3]), quint8(255));
    }
}

void TestWindowsPictures::inflateReadsWhatZlibWrites_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("level");
    // More than the 65535 bytes a stored block can hold, so level 0 has to write several. The
    // bytes differ from run to run.
    QByteArray noise(70000, '\0');
    for (char& c : noise)
        c = char(QRandomGenerator::global()->bounded(256));
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "station_load.0 = " + QByteArray::number(i * 170) + ",0.000000,0.000000,0.000000\r\n";
    QTest::newRow("one byte") << QByteArray("x") << 9;
    QTest::newRow("stored blocks") << noise << 0;
    QTest::newRow("noise, compressed") << noise << 9;
    QTest::newRow("text, fast") << text << 1;
    QTest::newRow("text, best") << text << 9;
    // A run is coded as matches that overlap their own output, so the copy must read bytes it has
    // just written.
    QTest::newRow("one long run") << QByteArray(100000, 'a') << 9;
}

void TestWindowsPictures::inflateReadsWhatZlibWrites()
{
    QFETCH(QByteArray, data);
    QFETCH(int, level);
    const QByteArray packed = qCompress(data, level);
    // qCompress puts the unpacked length in 4 bytes before the zlib stream; the reader gets the
    // stream alone and the expected size separately.
    const std::vector<std::uint8_t> out = win32::InflateZlib(Bytes(packed).subspan(4), std::size_t(data.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size())), data);
}

void TestWindowsPictures::damagedDataIsRefused_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("cut short") << 0;
    QTest::newRow("checksum") << 1;
    QTest::newRow("another size") << 2;
    QTest::newRow("not zlib") << 3;
    QTest::newRow("a byte flipped inside") << 4;
}

void TestWindowsPictures::damagedDataIsRefused()
{
    QFETCH(int, damage);
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "Fuel_Weight=" + QByteArray::number(i) + "\r\n";
    QByteArray zlib = qCompress(text, 9).mid(4);
    std::size_t size = std::size_t(text.size());
    switch (damage) {
    case 0:
        // Takes the 4 checksum bytes and the end of the compressed data with them.
        zlib.chop(20);
        break;
    case 1:
        zlib[zlib.size() - 1] = char(zlib[zlib.size() - 1] ^ 1);
        break;
    case 2:
        size += 1;
        break;
    case 3:
        // The header normally starts with 0x78; 0x79 names a method other than deflate and also
        // breaks the header's check, by which its two bytes must be a multiple of 31.
        zlib[0] = 0x79;
        break;
    case 4:
        // The flipped bit may still decode as valid codes; then only the wrong length or checksum
        // gives it away.
        zlib[zlib.size() / 2] = char(zlib[zlib.size() / 2] ^ 0x10);
        break;
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, win32::InflateZlib(Bytes(zlib), size));
}

void TestWindowsPictures::resampling()
{
    // A checkerboard halved is grey; enlarged by 1.5 its pixels are whole or shared.
    win32::Pixels board{
        4, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000}};
    // Each result pixel averages two black and two white ones: 255 / 2 = 127.5, rounded up to
    // 0x80.
    const win32::Pixels half = win32::Resampled(board, 2, 1);
    QCOMPARE(half.argb, (std::vector<std::uint32_t>{0xFF808080, 0xFF808080}));
    const win32::Pixels same = win32::Resampled(board, 4, 2);
    QCOMPARE(same.argb, board.argb);
    // Each result pixel covers two thirds of a source pixel: the first lies in black, the second
    // straddles the border half and half, the third lies in white.
    const win32::Pixels wider = win32::Resampled(board, 6, 2);
    QCOMPARE(wider.argb[0], 0xFF000000u);
    QVERIFY(Difference(wider.argb[1], 0xFF808080u) <= 1);
    QCOMPARE(wider.argb[2], 0xFFFFFFFFu);

    // See-through black mixes with its neighbours into partly transparent edges.
    win32::MakeBlackSeeThrough(board);
    QCOMPARE(board.argb[0], 0u);
    // Alpha is averaged like the colours: two pixels of 0 and two of 0xFFFFFFFF give
    // half-transparent white, premultiplied.
    QCOMPARE(win32::Resampled(board, 2, 1).argb[0], 0x80808080u);
}

// The moc output is included here because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TestWindowsPictures)
#include "tst_windows_pictures.moc"
