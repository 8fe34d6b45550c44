#pragma once
// Workers' photos: the picture format told from its first bytes, and the bringing of a photo to
// the standard box of the card (150 x 190) or of the printed personal card (160 x 100) with our
// own bilinear resampling, so that a photo comes out the same on every workstation.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace vc::personnel {

// Format codes of a picture.
enum TImageFormat {
    ifUnknown = 0,
    ifBmp = 1,
    ifTiff = 2,
    ifJpegJfif = 3,
    ifPng = 4,
    ifDcx = 5,
    ifPcx = 6,
    ifMetafile = 7, // WMF or EMF
};

// The format of a picture from its first ten bytes (later tests override earlier ones); 0 for
// an empty or unknown picture.
int DetectImageFormat(const QByteArray& data);

// The boxes a photo is brought to.
inline constexpr QSize CardPhotoBox{150, 190};
inline constexpr QSize PrintPhotoBox{160, 100};

// The size a picture of `source` size takes in `box`: both sides divided by the larger of the
// two ratios, rounded half to even. Smaller pictures are enlarged the same way.
QSize ScaledPhotoSize(QSize source, QSize box);

// Fills a picture of `target` size from `source` by the 16.16 fixed-point bilinear rule, on
// 24-bit pixels. Equal sizes give a plain copy.
QImage ResampleBitmap(const QImage& source, QSize target);

// Reads a stored or loaded photo, brings it into `box` and returns it as JPEG; empty with
// `error` set when the picture cannot be read.
QByteArray ScalePhoto(const QByteArray& picture, QSize box, QString* error = nullptr);

// The extension a stored photo is kept under: "bmp" and "jpg" where its bytes say so, else the
// stored extension when it is one of the picture extensions we know, else empty.
QString PhotoExtension(const QByteArray& picture, const QString& storedExtension);

} // namespace vc::personnel
