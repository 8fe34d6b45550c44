#include "core/rules/SqlNames.h"

#include <QRegularExpression>
#include <stdexcept>
#include <string>

namespace vc {

bool IsSqlName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

const QString& RequireSqlName(const QString& name, const char* what) {
    if (!IsSqlName(name))
        throw std::invalid_argument(std::string(what) + " is not a plain SQL name: \"" + name.toStdString() + '"');
    return name;
}

bool IsSqlNameOrPrefix(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                        u == u'_' || u == u'$' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

const QString& RequireSqlNameOrPrefix(const QString& text) {
    if (!IsSqlNameOrPrefix(text))
        throw std::invalid_argument("not a plain SQL name: \"" + text.toStdString() + '"');
    return text;
}

} // namespace vc
