#include "webservices/ehealth/OrderedJson.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace vc::webservices {

namespace {

void writeString(QString& out, const QString& s)
{
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
}

} // namespace

TOrderedJson& TOrderedJson::set(const QString& name, const TOrderedJson& value)
{
    m_kind = Kind::Object;
    for (auto& m : m_members)
        if (m.first == name) {
            m.second = value;
            return *this;
        }
    m_members.append({name, value});
    return *this;
}

TOrderedJson& TOrderedJson::append(const TOrderedJson& value)
{
    m_kind = Kind::Array;
    m_items.append(value);
    return *this;
}

QStringList TOrderedJson::names() const
{
    QStringList out;
    for (const auto& m : m_members)
        out << m.first;
    return out;
}

QString TOrderedJson::toText(bool indented) const
{
    QString out;
    write(out, 0, indented);
    return out;
}

void TOrderedJson::write(QString& out, int level, bool indented) const
{
    const QString pad = indented ? QString(2 * (level + 1), QLatin1Char(' ')) : QString();
    const QString closePad = indented ? QString(2 * level, QLatin1Char(' ')) : QString();
    const QString nl = indented ? QStringLiteral("\n") : QString();
    switch (m_kind) {
    case Kind::Null: out += QLatin1String("null"); break;
    case Kind::Bool: out += m_bool ? QLatin1String("true") : QLatin1String("false"); break;
    case Kind::Number:
        if (std::isfinite(m_number))
            out += QString::number(m_number, 'g', QLocale::FloatingPointShortest);
        else
            out += QLatin1String("null");
        break;
    case Kind::String: writeString(out, m_text); break;
    case Kind::Object:
        if (m_members.isEmpty()) {
            out += QLatin1String("{}");
            break;
        }
        out += QLatin1Char('{') + nl;
        for (int i = 0; i < m_members.size(); ++i) {
            out += pad;
            writeString(out, m_members[i].first);
            out += indented ? QLatin1String(": ") : QLatin1String(":");
            m_members[i].second.write(out, level + 1, indented);
            if (i + 1 < m_members.size())
                out += QLatin1Char(',');
            out += nl;
        }
        out += closePad + QLatin1Char('}');
        break;
    case Kind::Array:
        if (m_items.isEmpty()) {
            out += QLatin1String("[]");
            break;
        }
        out += QLatin1Char('[') + nl;
        for (int i = 0; i < m_items.size(); ++i) {
            out += pad;
            m_items[i].write(out, level + 1, indented);
            if (i + 1 < m_items.size())
                out += QLatin1Char(',');
            out += nl;
        }
        out += closePad + QLatin1Char(']');
        break;
    }
}

} // namespace vc::webservices
