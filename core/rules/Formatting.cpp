#include "core/rules/Formatting.h"

#include "core/rules/Money.h"
#include "core/settings/Settings.h"

#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace vc {

// ---- report layout

std::array<QString, 6> ReportGroupPrefixes(bool grouping) {
    std::array<QString, 6> p{QString(1, u' '), QString(3, u' '), QString(5, u' '),
                             QString(7, u' '), QString(9, u' '), QString(11, u' ')};
    if (grouping) {
        // Latin O, a, c and p, e, o, i among the Cyrillic letters, as the printed forms have them
        p[0] += QStringLiteral("Oблacть - ");
        p[1] += QStringLiteral("Гpупa - ");
        p[2] += QStringLiteral("Тepитopiя - ");
        p[3] += QStringLiteral("Заклад - ");
    }
    return p;
}

void GetReportGroupPrefixes(QString& level1, QString& level2, QString& level3, QString& level4, QString& level5,
                            QString& level6) {
    const auto p = ReportGroupPrefixes(TSettings::GetInstance()->boolValue(TIniSetting::isPrintGrouping));
    level1 = p[0];
    level2 = p[1];
    level3 = p[2];
    level4 = p[3];
    level5 = p[4];
    level6 = p[5];
}

TFontStyles LettersToFontStyle(const QString& letters) {
    const QString l = letters.toUpper();
    if (l == QStringLiteral("Ж"))
        return TFontStyle::fsBold;
    if (l == QStringLiteral("К"))
        return TFontStyle::fsItalic;
    if (l == QStringLiteral("П"))
        return TFontStyle::fsUnderline;
    if (l == QStringLiteral("ЖК"))
        return TFontStyle::fsBold | TFontStyle::fsItalic;
    if (l == QStringLiteral("ЖП"))
        return TFontStyle::fsBold | TFontStyle::fsUnderline;
    if (l == QStringLiteral("КП"))
        return TFontStyle::fsItalic | TFontStyle::fsUnderline;
    if (l == QStringLiteral("ЖКП"))
        return TFontStyle::fsBold | TFontStyle::fsItalic | TFontStyle::fsUnderline;
    return {};
}

namespace {

int codeBound(const QString& text) {
    if (text.isEmpty() || text == QStringLiteral("*"))
        return -1;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' не є цілим числом").arg(text).toStdString());
    return v;
}

} // namespace

void ParseCodeBounds(int& codeFrom, int& codeTo, const QString& fromText, const QString& toText) {
    codeFrom = codeBound(fromText);
    codeTo = codeBound(toText);
}

// ---- text

QString ReplaceAllText(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty())
        return text;
    QString out = text;
    return out.replace(find, replacement, Qt::CaseSensitive);
}

QString DropLastChars(const QString& text, int count) {
    if (count <= 0)
        return text;
    return text.left(qMax<qsizetype>(0, text.size() - count));
}

QString TrimOrBlank(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString DistrictWithSign(const QString& name, const QString& sign) {
    const QString n = name.trimmed();
    if (n.isEmpty())
        return n;
    // the dictionary's own word for a district, whole, in any letter case
    static const QRegularExpression named(QStringLiteral("(^|[\\s,(])(район|р-н|р-он)($|[\\s.,)])"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    return named.match(n).hasMatch() ? n : n + sign;
}

QString DistrictWithSignSql(const QString& column, const QString& sign) {
    // the word whole as above: the name framed by blanks so that its start and end count as
    // separators; the literal '' cast to VARCHAR so that IIF does not pad it to the sign's length
    QString literal = sign;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("iif(trim(coalesce(%1, '')) = '', '', trim(%1) || iif(' ' || lower(trim(%1)) || ' ' similar to "
                          "'%[[:WHITESPACE:],(](район|р\\-н|р\\-он)[[:WHITESPACE:].,)]%' escape '\\', "
                          "cast('' as varchar(1)), '%2'))")
        .arg(column, literal);
}

QString StripLeadingMinus(const QString& text) {
    if (text.startsWith(u'-') && text != QStringLiteral("-"))
        return text.mid(1);
    return text;
}

QString UpperFirstChar(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

QString PadTwoDigits(const QString& text) { return (u'0' + text).right(2); }

QString ZeroPad(qint64 value, int width) {
    QString t = QString::number(value);
    if (t.size() < width)
        t.prepend(QString(width - t.size(), u'0'));
    return t;
}

bool TrimText(QString& text) {
    const QString t = text.trimmed();
    const bool changed = t.size() != text.size();
    text = t;
    return changed;
}

bool CollapseSpaces(QString& text) {
    static const QRegularExpression re(QStringLiteral("\\s{2,}"), QRegularExpression::UseUnicodePropertiesOption);
    if (!re.match(text).hasMatch())
        return false;
    text.replace(re, QStringLiteral(" "));
    return true;
}

bool StripLeadingDashes(QString& text) {
    static const QRegularExpression re(QStringLiteral("^-+(?=\\w)"), QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    text.remove(0, m.capturedLength());
    return true;
}

namespace {

// Capitals as the name clean-up knows them: Cyrillic А to Я with Ё, Latin A to Z, І, Ї, Є.
const QString kCapital = QStringLiteral("[А-ЯЁA-ZІЇЄ]");

} // namespace

bool LowerCaseWords(QString& text, bool lowerFirst, bool lowerAbbreviations) {
    static const QRegularExpression capital(kCapital);
    static const QRegularExpression abbreviation(QStringLiteral("((^|\\s+|\\()([А-ЯЁA-ZІЇЄ]|\\d{1,})+($|\\s+|\\)))"));
    static const QRegularExpression capitalised(QStringLiteral("^[А-ЯЁA-ZІЇЄ][а-яa-zіїє]"));
    static const QRegularExpression blank(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    if (!capital.match(text).hasMatch())
        return false;
    const QStringList pieces = text.split(blank);
    QString out;
    bool changed = false;
    for (int i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        QString word = piece;
        if (capital.match(piece).hasMatch()) {
            if (abbreviation.match(piece).hasMatch()) {
                if (lowerAbbreviations) {
                    word = piece.toLower();
                    changed = true;
                }
            } else if (i > 0 || (lowerFirst && capitalised.match(piece).hasMatch())) {
                word = piece.toLower();
                changed = true;
            }
        }
        out += u' ';
        out += word;
    }
    text = out.trimmed();
    return changed;
}

bool IsEmailValid(const QString& text) {
    if (text.isEmpty())
        return true;
    static const QRegularExpression re(QStringLiteral("[_a-zA-Z\\d\\-\\.]+@([_a-zA-Z\\d\\-]+(\\.[_a-zA-Z\\d\\-]+)+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

namespace {

// The case mapping of the anonymisation: Latin letters and the Latin-1 letters U+00C0..U+00DF /
// U+00E0..U+00FF (32 apart); every other character is its own capital and small form.
QChar capitalOf(QChar c) {
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFF))
        return QChar(ushort(u - 32));
    return c;
}

QChar smallOf(QChar c) {
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDF))
        return QChar(ushort(u + 32));
    return c;
}

bool isSmall(QChar c) { return smallOf(c) == c; }

} // namespace

QString AnonymizeSurname(const QString& s) {
    QString r = s;
    switch (s.size()) {
    case 0:
    case 1:
        break;
    case 2:
        r[0] = capitalOf(s[1]);
        r[1] = isSmall(s[1]) ? smallOf(s[0]) : s[0];
        break;
    case 3:
        r[1] = s[2];
        r[2] = s[1];
        break;
    case 4:
        r[1] = s[3];
        r[3] = s[1];
        r[0] = capitalOf(s[2]);
        r[2] = isSmall(s[2]) ? smallOf(s[0]) : s[0];
        break;
    default:
        r[1] = s[3];
        r[3] = s[1];
        r[2] = s[4];
        r[4] = s[2];
        break;
    }
    return r;
}

// ---- numbers

double RoundToDecimals(double value, int digits) {
    if (digits < 0)
        digits = 0;
    if (digits > 15)
        digits = 15;
    return DecimalOf(value, digits).toDouble();
}

qint64 RoundToInt(double value) { return DecimalOf(value, 0).units; }

qint64 RoundToTens(double value) { return RoundToInt(value / 10.0) * 10; }

double SafeDivide(double numerator, double denominator) { return denominator == 0.0 ? 0.0 : numerator / denominator; }

int GetShiftedPosition(int a, int b, int c) {
    if (a == b)
        return c;
    if (b < a && a <= c)
        return a - 1;
    if (c <= a && a < b)
        return a + 1;
    return a;
}

} // namespace vc
