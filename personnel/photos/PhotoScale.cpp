#include "personnel/photos/PhotoScale.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>
#include <cstdint>

namespace vc::personnel {

namespace {

bool StartsWith(const QByteArray& data, int offset, std::initializer_list<unsigned char> bytes)
{
    if (data.size() < offset + int(bytes.size()))
        return false;
    int i = offset;
    for (unsigned char b : bytes)
        if (static_cast<unsigned char>(data.at(i++)) != b)
            return false;
    return true;
}

// a * b / c rounded to the nearest integer (the operands are never negative here).
std::int64_t MulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return (a * b + c / 2) / c;
}

} // namespace

int DetectImageFormat(const QByteArray& data)
{
    if (data.isEmpty())
        return ifUnknown;
    int format = ifUnknown;
    if (StartsWith(data, 0, {0x42, 0x4D}))
        format = ifBmp;
    if (StartsWith(data, 0, {0x49, 0x49, 0x2A, 0x00}) || StartsWith(data, 0, {0x4D, 0x4D, 0x00, 0x2A}))
        format = ifTiff;
    if (StartsWith(data, 6, {0x4A, 0x46, 0x49, 0x46}))
        format = ifJpegJfif;
    if (StartsWith(data, 0, {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}))
        format = ifPng;
    if (StartsWith(data, 0, {0xB1, 0x68, 0xDE, 0x3A}))
        format = ifDcx;
    if (static_cast<unsigned char>(data.at(0)) == 0x0A)
        format = ifPcx;
    if (StartsWith(data, 0, {0xD7, 0xCD, 0xC6, 0x9A}) || StartsWith(data, 0, {0x01, 0x00, 0x00, 0x00}))
        format = ifMetafile;
    return format;
}

QSize ScaledPhotoSize(QSize source, QSize box)
{
    if (source.isEmpty() || box.isEmpty())
        return {};
    const double ratio = std::max(double(source.width()) / box.width(), double(source.height()) / box.height());
    // Half to even, as the sizes were always rounded.
    const int w = int(std::nearbyint(source.width() / ratio));
    const int h = int(std::nearbyint(source.height() / ratio));
    return {std::max(w, 1), std::max(h, 1)};
}

QImage ResampleBitmap(const QImage& sourceImage, QSize target)
{
    if (sourceImage.isNull() || target.isEmpty())
        return {};
    // 24-bit pixels, blue-green-red or red-green-blue alike: every channel is weighed alone.
    const QImage source = sourceImage.convertToFormat(QImage::Format_RGB888);
    if (source.size() == target)
        return source;
    QImage result(target, QImage::Format_RGB888);
    const int sw = source.width(), sh = source.height();
    const int tw = target.width(), th = target.height();
    const std::int64_t xstep = MulDivRounded(sw - 1, 65536, tw);
    const std::int64_t ystep = MulDivRounded(sh - 1, 65536, th);
    for (int y = 0; y < th; ++y) {
        const std::int64_t sy = y * ystep;
        const int upper = std::min(int(sy >> 16), sh - 1);
        const int lower = upper + 1 < sh ? upper + 1 : upper;
        const std::int64_t wTop = 65536 - (sy & 0xFFFF);
        const std::int64_t wBottom = (sy & 0xFFFF) + 1;
        const uchar* top = source.constScanLine(upper);
        const uchar* bottom = source.constScanLine(lower);
        uchar* out = result.scanLine(y);
        for (int x = 0; x < tw; ++x) {
            const std::int64_t sx = x * xstep;
            // A rounded step can carry the last columns of a strong enlargement past the
            // picture's edge: they take the edge column.
            const int c = std::min(int(sx >> 16), sw - 1);
            const int c1 = c + 1 < sw ? c + 1 : c;
            const std::int64_t fx = sx & 0xFFFF;
            const std::int64_t e = MulDivRounded(fx, wTop, 65536);
            const std::int64_t f = MulDivRounded(fx, wBottom, 65536);
            for (int ch = 0; ch < 3; ++ch) {
                const std::int64_t v = (wTop - e) * top[3 * c + ch] + e * top[3 * c1 + ch]
                    + (wBottom - f) * bottom[3 * c + ch] + f * bottom[3 * c1 + ch];
                out[3 * x + ch] = uchar(std::min<std::int64_t>(v >> 16, 255));
            }
        }
    }
    return result;
}

QByteArray ScalePhoto(const QByteArray& picture, QSize box, QString* error)
{
    QBuffer in;
    in.setData(picture);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QCoreApplication::translate("vc::personnel::TPhotoScale", "Не вдалося прочитати зображення: %1").arg(reader.errorString());
        return {};
    }
    const QImage scaled = ResampleBitmap(image, ScaledPhotoSize(image.size(), box));
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpg");
    if (!writer.write(scaled)) {
        if (error)
            *error = QCoreApplication::translate("vc::personnel::TPhotoScale", "Не вдалося записати зображення: %1").arg(writer.errorString());
        return {};
    }
    return jpeg;
}

QString PhotoExtension(const QByteArray& picture, const QString& storedExtension)
{
    switch (DetectImageFormat(picture)) {
    case ifBmp:
        return QStringLiteral("bmp");
    case ifJpegJfif:
        return QStringLiteral("jpg");
    default:
        break;
    }
    // The stored extension is only a hint: it names a file type we read, never a path.
    static const QStringList known = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                      QStringLiteral("png"), QStringLiteral("tif"), QStringLiteral("tiff")};
    const QString ext = storedExtension.trimmed().toLower();
    return known.contains(ext) ? ext : QString();
}

} // namespace vc::personnel
