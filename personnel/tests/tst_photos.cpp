// Workers' photos: the format told from the first bytes, the sizes of the card and print boxes,
// and the fixed-point resampling checked pixel by pixel against a reference written here from the
// rule itself, plus one hand-computed pixel.
#include "core/tests/support/TestMain.h"
#include "personnel/photos/PhotoScale.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

#include <cstdint>

using namespace vc::personnel;

namespace {

// The rule, written the plain way: for every target pixel its four neighbours and weights.
QImage Reference(const QImage& src24, QSize t)
{
    const int sw = src24.width(), sh = src24.height();
    auto mulDiv = [](std::int64_t a, std::int64_t b, std::int64_t c) { return (a * b + c / 2) / c; };
    const std::int64_t xstep = mulDiv(sw - 1, 65536, t.width());
    const std::int64_t ystep = mulDiv(sh - 1, 65536, t.height());
    QImage out(t, QImage::Format_RGB888);
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const std::int64_t sy = y * ystep, sx = x * xstep;
            const int r0 = int(sy / 65536), r1 = r0 + 1 < sh ? r0 + 1 : r0;
            const int c0 = int(sx / 65536), c1 = c0 + 1 < sw ? c0 + 1 : c0;
            const std::int64_t wt = 65536 - sy % 65536, wb = sy % 65536 + 1, fx = sx % 65536;
            const std::int64_t e = mulDiv(fx, wt, 65536), f = mulDiv(fx, wb, 65536);
            for (int ch = 0; ch < 3; ++ch) {
                auto at = [&](int r, int c) { return std::int64_t(src24.constScanLine(r)[3 * c + ch]); };
                const std::int64_t v = (wt - e) * at(r0, c0) + e * at(r0, c1) + (wb - f) * at(r1, c0) + f * at(r1, c1);
                out.scanLine(y)[3 * x + ch] = uchar(v / 65536);
            }
        }
    }
    return out;
}

// A picture with something in every pixel: a diagonal gradient with a pattern.
QImage Pattern(QSize size)
{
    QImage img(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixelColor(x, y, QColor((x * 7 + y * 3) % 256, (x * y) % 256, (255 - x - 2 * y) & 0xFF));
    return img;
}

QByteArray Encoded(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    if (QByteArray(format) == "jpg")
        w.setQuality(100);
    w.write(img);
    return bytes;
}

} // namespace

class TstPhotos : public QObject {
    Q_OBJECT
private slots:
    void detectFormat_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("format");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("bmp") << QByteArray::fromHex("424d3600000000000000") << 1;
        QTest::newRow("tiff intel") << QByteArray::fromHex("49492a00080000000000") << 2;
        QTest::newRow("tiff motorola") << QByteArray::fromHex("4d4d002a000000080000") << 2;
        QTest::newRow("jpeg jfif") << QByteArray::fromHex("ffd8ffe000104a464946") << 3;
        QTest::newRow("jpeg exif only") << QByteArray::fromHex("ffd8ffe1001845786966") << 0;
        QTest::newRow("png") << QByteArray::fromHex("89504e470d0a1a0a0000") << 4;
        QTest::newRow("dcx") << QByteArray::fromHex("b168de3a000000000000") << 5;
        QTest::newRow("pcx") << QByteArray::fromHex("0a050108000000000000") << 6;
        QTest::newRow("emf") << QByteArray::fromHex("01000000000000000000") << 7;
        QTest::newRow("wmf placeable") << QByteArray::fromHex("d7cdc69a000000000000") << 7;
        QTest::newRow("short") << QByteArray::fromHex("42") << 0;
        QTest::newRow("text") << QByteArray("hello world") << 0;
    }
    void detectFormat()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, format);
        QCOMPARE(DetectImageFormat(head), format);
    }

    // The sizes of the worked examples, in the card box and the print box.
    void boxes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("card");
        QTest::addColumn<QSize>("print");
        QTest::newRow("300x380") << QSize(300, 380) << QSize(150, 190) << QSize(79, 100);
        QTest::newRow("600x400") << QSize(600, 400) << QSize(150, 100) << QSize(150, 100);
        QTest::newRow("100x100") << QSize(100, 100) << QSize(150, 150) << QSize(100, 100);
        // 225 / 1.5 = 150 exactly; 125 / (1000/190) = 23.75 -> 24.
        QTest::newRow("wide") << QSize(1000, 125) << QSize(150, 19) << QSize(160, 20);
    }
    void boxes()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, card);
        QFETCH(QSize, print);
        QCOMPARE(ScaledPhotoSize(source, CardPhotoBox), card);
        QCOMPARE(ScaledPhotoSize(source, PrintPhotoBox), print);
    }

    void resampleMatchesTheRule_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::newRow("300x380 card") << QSize(300, 380) << CardPhotoBox;
        QTest::newRow("600x400 card") << QSize(600, 400) << CardPhotoBox;
        QTest::newRow("600x400 print") << QSize(600, 400) << PrintPhotoBox;
        QTest::newRow("100x100 card (enlarged)") << QSize(100, 100) << CardPhotoBox;
        QTest::newRow("100x100 print (copy)") << QSize(100, 100) << PrintPhotoBox;
        QTest::newRow("one column enlarged") << QSize(1, 40) << CardPhotoBox;
        QTest::newRow("two columns enlarged") << QSize(2, 3) << CardPhotoBox;
    }
    void resampleMatchesTheRule()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        const QImage src = Pattern(source);
        const QSize target = ScaledPhotoSize(source, box);
        const QImage got = ResampleBitmap(src, target);
        QCOMPARE(got.size(), target);
        const QImage want = source == target ? src : Reference(src, target);
        for (int y = 0; y < target.height(); ++y)
            QVERIFY2(memcmp(got.constScanLine(y), want.constScanLine(y), size_t(3 * target.width())) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }

    // 2 x 2 into 3 x 3: the centre pixel worked out by hand.
    // xstep = ystep = round(65536 / 3) = 21845; row 1: wTop 43691, wBottom 21846;
    // column 1: e = round(21845 * 43691 / 65536) = 14563, f = round(21845 * 21846 / 65536) = 7282;
    // red = (14563 * 255 + (21846 - 7282) * 255) / 65536 = 113.
    void handComputedPixel()
    {
        QImage src(2, 2, QImage::Format_RGB888);
        src.setPixelColor(0, 0, QColor(0, 0, 0));
        src.setPixelColor(1, 0, QColor(255, 0, 0));
        src.setPixelColor(0, 1, QColor(255, 0, 0));
        src.setPixelColor(1, 1, QColor(0, 0, 0));
        const QImage got = ResampleBitmap(src, QSize(3, 3));
        QCOMPARE(got.pixelColor(1, 1).red(), 113);
        QCOMPARE(got.pixelColor(0, 0).red(), 0);
    }

    void scalePhotoFromFiles_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("result");
        QTest::newRow("jpeg 300x380") << QByteArray("jpg") << QSize(300, 380) << CardPhotoBox << QSize(150, 190);
        QTest::newRow("bmp 600x400") << QByteArray("bmp") << QSize(600, 400) << CardPhotoBox << QSize(150, 100);
        QTest::newRow("png 100x100 print") << QByteArray("png") << QSize(100, 100) << PrintPhotoBox << QSize(100, 100);
    }
    void scalePhotoFromFiles()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QSize, result);
        QString error;
        const QByteArray jpeg = ScalePhoto(Encoded(Pattern(source), format.constData()), box, &error);
        QVERIFY2(!jpeg.isEmpty(), qPrintable(error));
        QCOMPARE(DetectImageFormat(jpeg), int(ifJpegJfif));
        QCOMPARE(QImage::fromData(jpeg).size(), result);
    }

    void unreadablePictureIsRefused()
    {
        QString error;
        QVERIFY(ScalePhoto(QByteArray("not a picture"), CardPhotoBox, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void storedExtension_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("ext");
        const QByteArray bmp = Encoded(Pattern({4, 4}), "bmp");
        QTest::newRow("bmp stored as jpg") << bmp << "jpg" << "bmp";
        QTest::newRow("exif jpeg keeps stored") << QByteArray::fromHex("ffd8ffe1001845786966") << "JPG" << "jpg";
        QTest::newRow("empty stored skipped") << QByteArray::fromHex("ffd8ffe1001845786966") << " " << "";
        QTest::newRow("path refused") << QByteArray("x") << "../sh" << "";
    }
    void storedExtension()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, stored);
        QFETCH(QString, ext);
        QCOMPARE(PhotoExtension(picture, stored), ext);
    }
};

VC_TEST_GUILESS_MAIN(TstPhotos)
#include "tst_photos.moc"
