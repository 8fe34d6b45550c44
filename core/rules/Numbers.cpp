#include "core/rules/Numbers.h"

#include "core/hooks/MessageDialog.h"

#include <QCoreApplication>

namespace vc {

namespace {

// The text without its blanks, the separator as a point; empty when it holds anything but
// digits, one separator and a leading minus.
QString normalised(const QString& text, bool* ok)
{
    QString t;
    t.reserve(text.size());
    bool separator = false;
    *ok = true;
    for (const QChar c : text) {
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        if (c == u',' || c == u'.') {
            if (separator) {
                *ok = false;
                return {};
            }
            separator = true;
            t += u'.';
        } else if (c == u'-') {
            if (!t.isEmpty()) {
                *ok = false;
                return {};
            }
            t += c;
        } else if (c >= u'0' && c <= u'9') {
            t += c;
        } else {
            *ok = false;
            return {};
        }
    }
    return t;
}

} // namespace

std::optional<double> ParseTypedNumber(const QString& text)
{
    bool ok = false;
    const QString t = normalised(text, &ok);
    if (!ok || t.isEmpty())
        return std::nullopt;
    // a digit on at least one side of the separator
    const QString digits = QString(t).remove(u'-').remove(u'.');
    if (digits.isEmpty())
        return std::nullopt;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

bool IsTypedNumberPrefix(const QString& text)
{
    bool ok = false;
    const QString t = normalised(text, &ok);
    return ok; // digits, one separator anywhere after the minus: a number once digits follow
}

int TypedDecimals(const QString& text)
{
    bool ok = false;
    const QString t = normalised(text, &ok);
    const int at = t.indexOf(u'.');
    return ok && at >= 0 ? int(t.size()) - at - 1 : 0;
}

bool AcceptTypedNumber(const QString& text, const QString& caption, bool emptyAllowed)
{
    if (text.trimmed().isEmpty() ? emptyAllowed : ParseTypedNumber(text).has_value())
        return true;
    QString name = caption.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    ShowError(QCoreApplication::translate("vc::Numbers", "Некоректне число") +
              (name.isEmpty() ? QString() : QStringLiteral(": \"") + name + u'"') +
              (text.trimmed().isEmpty() ? QString() : QStringLiteral(": ") + text.trimmed()));
    return false;
}

QString NumbersOrderMessage(const QString& name1, const QString& name2)
{
    return QCoreApplication::translate("vc::Numbers", "Помилка при вводі числа:\r\nзначення поля \"%1\" повинно бути не більше за \"%2\"")
        .arg(name1, name2);
}

bool CheckNumbersOrder(const QString& name1, const QString& name2, double from, double to)
{
    if (to >= from)
        return true;
    ShowError(NumbersOrderMessage(name1, name2));
    return false;
}

} // namespace vc
