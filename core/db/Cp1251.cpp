#include "core/db/Cp1251.h"

#include "core/db/DbError.h"

#include <QCoreApplication>

#include <array>

namespace vc::db {
namespace {

// Upper half of Windows-1251 (0x80..0xFF); 0x98 is unassigned.
constexpr char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

struct Reverse {
    std::array<unsigned char, 0x100> cyr{};   // U+0400..U+04FF
    std::array<unsigned char, 0x100> punct{}; // U+2000..U+21FF folded to 0x100 entries by (c - 0x2000)
    std::array<unsigned char, 0x60> latin1{}; // U+00A0..U+00FF
    Reverse() {
        for (int i = 0; i < 128; ++i) {
            const char16_t u = kHigh[i];
            const unsigned char b = static_cast<unsigned char>(0x80 + i);
            if (u >= 0x0400 && u <= 0x04FF)
                cyr[u - 0x0400] = b;
            else if (u >= 0x2000 && u < 0x2100)
                punct[u - 0x2000] = b;
            else if (u >= 0x00A0 && u <= 0x00FF)
                latin1[u - 0x00A0] = b;
        }
    }
};

const Reverse& reverse() {
    static const Reverse r;
    return r;
}

} // namespace

QString fromCp1251(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        dst[i] = b < 0x80 ? QChar(b) : QChar(kHigh[b - 0x80]);
    }
    return out;
}

namespace {

// The bytes of `text`, 0 for a character Windows-1251 lacks.
QByteArray encodeCp1251(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const Reverse& r = reverse();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        unsigned char b = 0;
        if (u < 0x80)
            b = static_cast<unsigned char>(u);
        else if (u >= 0x0400 && u <= 0x04FF)
            b = r.cyr[u - 0x0400];
        else if (u >= 0x2000 && u < 0x2100)
            b = r.punct[u - 0x2000];
        else if (u >= 0x00A0 && u <= 0x00FF)
            b = r.latin1[u - 0x00A0];
        else if (u == 0x2116)
            b = 0xB9; // numero sign
        else if (u == 0x2122)
            b = 0x99;
        else if (u == 0x02BC)
            b = '\''; // the apostrophe some Ukrainian layouts type (modifier letter apostrophe)
        dst[i] = static_cast<char>(b);
    }
    return out;
}

} // namespace

QString outsideCp1251Message(const QStringList& missing) {
    return QCoreApplication::translate("vc::db::Cp1251",
                                       "Текст містить символи, яких база даних не може зберегти: %1. "
                                       "Замініть або вилучіть їх.")
        .arg(QStringLiteral("«") + missing.join(QStringLiteral("», «")) + QStringLiteral("»"));
}

QByteArray toCp1251(QStringView text) {
    QByteArray out = encodeCp1251(text);
    if (out.contains('\0')) {
        const QStringList missing = charactersOutsideCp1251(text);
        if (!missing.isEmpty())
            throw DbError::forUser(outsideCp1251Message(missing));
    }
    return out;
}

QByteArray toCp1251Searched(QStringView text, qsizetype room) {
    // 0x98 is no character of Windows-1251: toCp1251 never writes it, so no stored text holds it
    constexpr char kNoStoredText = char(0x98);
    QString typed = text.toString();
    typed.replace(QChar(0x2019), QLatin1Char('\''));
    QByteArray out = encodeCp1251(typed);
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i] == '\0' && typed[i] != QChar(0))
            out[i] = kNoStoredText;
    if (room > 0 && out.size() > room) {
        out.truncate(room - 1);
        out.append(kNoStoredText);
    }
    return out;
}

QString withPlainApostrophes(QString text) {
    text.replace(QChar(0x02BC), QLatin1Char('\''));
    return text;
}

QStringList charactersOutsideCp1251(QStringView text) {
    QStringList out;
    const QByteArray bytes = encodeCp1251(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (bytes[i] != '\0' || text[i] == QChar(0))
            continue;
        qsizetype len = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            len = 2;
        const QString ch = text.mid(i, len).toString();
        if (!out.contains(ch))
            out << ch;
        i += len - 1;
    }
    return out;
}

} // namespace vc::db
