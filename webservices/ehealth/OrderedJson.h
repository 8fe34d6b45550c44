#pragma once
// A JSON value whose object members keep the order they were added in. The national register's
// peers read members by name, but the documents the program writes (the token exchanges, the
// division, the employee request, the legal-entity file) have a fixed member order, and the
// files are compared by people: the order written is the order added. Texts are escaped by the
// writer, never pasted into a template.
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace vc::webservices {

class TOrderedJson {
public:
    enum class Kind { Null, Bool, Number, String, Object, Array };

    TOrderedJson() = default;
    static TOrderedJson object() { TOrderedJson j; j.m_kind = Kind::Object; return j; }
    static TOrderedJson array() { TOrderedJson j; j.m_kind = Kind::Array; return j; }
    static TOrderedJson string(const QString& s) { TOrderedJson j; j.m_kind = Kind::String; j.m_text = s; return j; }
    static TOrderedJson boolean(bool b) { TOrderedJson j; j.m_kind = Kind::Bool; j.m_bool = b; return j; }
    static TOrderedJson number(double n) { TOrderedJson j; j.m_kind = Kind::Number; j.m_number = n; return j; }

    Kind kind() const { return m_kind; }
    // Object: appends a member (a name given twice is replaced in its place).
    TOrderedJson& set(const QString& name, const TOrderedJson& value);
    TOrderedJson& set(const QString& name, const QString& value) { return set(name, string(value)); }
    TOrderedJson& set(const QString& name, const char* value) { return set(name, string(QString::fromUtf8(value))); }
    TOrderedJson& set(const QString& name, bool value) { return set(name, boolean(value)); }
    // Array: appends an element.
    TOrderedJson& append(const TOrderedJson& value);
    QStringList names() const;
    int size() const { return m_kind == Kind::Array ? int(m_items.size()) : int(m_members.size()); }

    // The text: indented with two blanks per level and "\n" line ends (compact: no
    // whitespace); letters beyond ASCII written as they are.
    QString toText(bool indented = true) const;
    QByteArray toUtf8(bool indented = true) const { return toText(indented).toUtf8(); }

private:
    void write(QString& out, int level, bool indented) const;

    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0;
    QString m_text;
    QList<QPair<QString, TOrderedJson>> m_members;
    QList<TOrderedJson> m_items;
};

} // namespace vc::webservices
