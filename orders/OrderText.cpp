#include "orders/OrderText.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderLinks.h"
#include "shell/declension/PersonalName.h"

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QRegularExpression>

#include <array>
#include <memory>
#include <functional>
#include <optional>

namespace vc::orders {

// The pieces of a template the engine keeps between its texts (named: the engine's kept run holds them).
namespace ordertext {

struct Placeholder {
    qsizetype start = 0, length = 0; // in the text it was found in, brackets included
    QString table;
    QStringList links;
    QString column;
    QString modifiers;
    bool hasModifiers = false;
    QString lastTable() const { return links.isEmpty() ? table : links.last(); }
};

// The columns a section's statement reads.
struct Selected {
    QHash<QString, int> index; // "TABLE.COLUMN" (TABLE the column's own table) -> result column
    int sex = -1;
    int key[5] = {-1, -1, -1, -1, -1}; // RK_PD institution key and worker id
    int shtat = -1;
};

// What a section reads, made once per section text and kind of call: its placeholders, the
// columns of the result and the statement (empty for a section without placeholders).
struct Shape {
    QList<Placeholder> holders;
    Selected sel;
    QString statement;
    bool firstOnly = false;
};

} // namespace ordertext

namespace {


// A template the engine refuses: the message names the placeholder and its position.
struct TemplateError {
    QString message;
};

using ordertext::Placeholder;

const QRegularExpression& identifier() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re;
}

// The bracketed tokens of a text: start of "[", length with "]". A "[" without its "]" ends the scan.
struct Token {
    qsizetype start, length;
    QString content;
};
// The first bracketed token at or after `from` (none where no "[" has its "]" after it).
std::optional<Token> nextToken(const QString& text, qsizetype from) {
    const qsizetype open = text.indexOf(QLatin1Char('['), from);
    if (open < 0)
        return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return std::nullopt;
    return Token{open, close - open + 1, text.mid(open + 1, close - open - 1)};
}
QList<Token> tokens(const QString& text) {
    QList<Token> list;
    for (auto t = nextToken(text, 0); t; t = nextToken(text, t->start + t->length))
        list.append(*t);
    return list;
}

// Reads a token as a placeholder; nullopt for a token without "." (a section or block name).
// `offset` is where the text stands in the template, for the message.
std::optional<Placeholder> placeholderOf(const Token& t, qsizetype offset) {
    if (!t.content.contains(QLatin1Char('.')))
        return std::nullopt;
    Placeholder p;
    p.start = t.start;
    p.length = t.length;
    QString names = t.content;
    const qsizetype lt = t.content.indexOf(QLatin1Char('<'));
    if (lt >= 0) {
        names = t.content.left(lt);
        const qsizetype gt = t.content.indexOf(QLatin1Char('>'), lt);
        p.modifiers = gt < 0 ? QString() : t.content.mid(lt + 1, gt - lt - 1).trimmed().toUpper();
        p.hasModifiers = !p.modifiers.isEmpty();
    }
    const QStringList parts = names.trimmed().split(QLatin1Char('.'));
    bool good = parts.size() >= 2 && parts.size() <= 4;
    for (const QString& part : parts)
        good = good && identifier().match(part).hasMatch();
    if (!good)
        throw TemplateError{QCoreApplication::translate("vc::orders::TOrderText", "Неправильне поле шаблону [%1] у позиції %2: очікується [ТАБЛИЦЯ.ПОЛЕ<відмінок>]")
                                .arg(t.content)
                                .arg(offset + t.start + 1)};
    p.table = parts.first().toUpper();
    p.column = parts.last().toUpper();
    for (qsizetype i = 1; i + 1 < parts.size(); ++i)
        p.links << parts.at(i).toUpper();
    return p;
}

QString alias(const QString& table) {
    const QString t = table.toUpper();
    if (t.contains(QStringLiteral("REG_KADR_")))
        return QStringLiteral("RK_") + t.mid(t.indexOf(QStringLiteral("REG_KADR_")) + 9);
    if (t.contains(QStringLiteral("DIC_")))
        return QStringLiteral("D_") + t.mid(t.indexOf(QStringLiteral("DIC_")) + 4);
    if (t.contains(QStringLiteral("REG_")))
        return QStringLiteral("R_") + t.mid(t.indexOf(QStringLiteral("REG_")) + 4);
    return t;
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }
QString col(const QString& table, const QString& column) { return quoted(alias(table)) + QLatin1Char('.') + quoted(column); }

const char* const kGenitiveMonths[] = {"січня", "лютого", "березня", "квітня", "травня", "червня",
                                       "липня", "серпня", "вересня", "жовтня", "листопада", "грудня"};

QString valueText(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.userType() == qMetaTypeId<db::Decimal>()) {
        QString s = v.value<db::Decimal>().toString();
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        return s.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return v.toString();
}

TCase caseOf(QChar c) {
    switch (c.unicode()) {
    case 'G': return cGenitive;
    case 'D': return cDative;
    case 'Z': return cAccusative;
    case 'A': return cAblative;
    case 'L': return cLocative;
    case 'V': return cVocative;
    default: return cNominative;
    }
}

TAlterWord partOf(QChar c) {
    switch (c.unicode()) {
    case 'N': return awName;
    case 'U': return awUnknown;
    case 'M': return awMonthName;
    default: return awLastName;
    }
}

// Algorithm of the conditional blocks: the texts of the true branches in place of each block.
bool conditionHolds(const QString& cond) {
    static const char* const ops[] = {"=", "<>", "<", ">"};
    QString op;
    qsizetype at = -1;
    for (const char* o : ops) {
        at = cond.indexOf(QLatin1String(o));
        if (at >= 0) {
            op = QLatin1String(o);
            break;
        }
    }
    if (at < 0)
        return false;
    auto side = [](const QString& s, QString* out) {
        for (const QChar q : {QChar(u'"'), QChar(u'\'')}) {
            const qsizetype a = s.indexOf(q);
            const qsizetype b = a < 0 ? -1 : s.indexOf(q, a + 1);
            if (b > a) {
                *out = s.mid(a + 1, b - a - 1);
                return true;
            }
        }
        return false;
    };
    // An "<>" found as "<" first: the first operator in the list that occurs wins, "=" before
    // "<>"; "<>" holds its own "=" nowhere, so a found "<" followed by ">" is "<>".
    if (op == QStringLiteral("<") && cond.mid(at, 2) == QStringLiteral("<>"))
        op = QStringLiteral("<>");
    QString left, right;
    if (!side(cond.left(at), &left) || !side(cond.mid(at + op.size()), &right))
        return false;
    bool lok = false, rok = false;
    const qlonglong li = left.trimmed().toLongLong(&lok), ri = right.trimmed().toLongLong(&rok);
    int cmp;
    if (lok && rok)
        cmp = li < ri ? -1 : (li > ri ? 1 : 0);
    else
        cmp = QString::compare(left, right);
    if (op == QStringLiteral("="))
        return cmp == 0;
    if (op == QStringLiteral("<>"))
        return cmp != 0;
    if (op == QStringLiteral("<"))
        return cmp < 0;
    return cmp > 0;
}

QString evaluateBlocks(QString text) {
    const QString open = QStringLiteral("[IF]"), end = QStringLiteral("[IFEnd]");
    for (qsizetype s = text.indexOf(open); s >= 0; s = text.indexOf(open)) {
        const qsizetype e = text.indexOf(end, s);
        const QString block = text.mid(s + open.size(), e < 0 ? -1 : e - s - open.size());
        QString result;
        QString rest = block;
        while (true) {
            const qsizetype lp = rest.indexOf(QLatin1Char('('));
            const qsizetype rp = lp < 0 ? -1 : rest.indexOf(QLatin1Char(')'), lp);
            if (rp < 0)
                break;
            const QString cond = rest.mid(lp + 1, rp - lp - 1);
            const qsizetype next = rest.indexOf(QLatin1Char('['), rp);
            const QString branch = rest.mid(rp + 1, next < 0 ? -1 : next - rp - 1);
            if (conditionHolds(cond))
                result += branch;
            const qsizetype further = rest.indexOf(open, rp);
            if (further < 0)
                break;
            rest = rest.mid(further + open.size());
        }
        text.replace(s, e < 0 ? text.size() - s : e + end.size() - s, result);
    }
    return text;
}

// A number of days agrees with its word: "24 календарні дні", "5 календарних днів", "21 день",
// whatever form the template wrote after the number.
QString agreeDays(const QString& text) {
    static const QRegularExpression days(
        QStringLiteral("(?<![\\d.,])(\\d+) (?:(календарних|календарні|календарний) )?(днів|дні|день)(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype at = 0;
    for (auto it = days.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString word = GetDaysWord(m.captured(1));
        out += QStringView(text).mid(at, m.capturedStart() - at);
        out += m.captured(1) + QLatin1Char(' ');
        if (m.capturedLength(2) > 0)
            out += (word == QStringLiteral("день") ? QStringLiteral("календарний")
                    : word == QStringLiteral("дні") ? QStringLiteral("календарні")
                                                     : QStringLiteral("календарних")) + QLatin1Char(' ');
        out += word;
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

// Trims, drops the blanks before a closing punctuation mark, upper-cases a leading Latin letter.
QString clean(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && QStringView(u".,;:!?").contains(text.back())) {
        qsizetype i = text.size() - 2;
        while (i >= 0 && text.at(i) == QLatin1Char(' '))
            --i;
        if (i < text.size() - 2)
            text.remove(i + 1, text.size() - 2 - i);
    }
    if (!text.isEmpty() && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z'))
        text[0] = text.at(0).toUpper();
    return text;
}

QString rowSeparator(int row, bool merged) {
    if (merged)
        return QStringLiteral(" та ");
    return QStringLiteral("\n\t") + QChar(0x0430 + row) + QStringLiteral(") ");
}

struct Section {
    QString name;
    QString content;
    qsizetype offset; // of the content in the template
};

// The sections of a template in their order (a name once), with the heading before the first token.
QList<Section> sectionsOf(const QString& text, QString* heading) {
    const qsizetype first = text.indexOf(QLatin1Char('['));
    if (heading)
        *heading = first < 0 ? QString() : text.left(first);
    QList<Section> list;
    if (first < 0)
        return list;
    // Works on the positions of the template itself: removed parts are skipped.
    QString work = text;
    QList<bool> gone(text.size(), false);
    qsizetype from = 0;
    while (const auto token = nextToken(work, from)) {
        const QString& name = token->content;
        const QString endToken = QStringLiteral("[") + name + QStringLiteral("End]");
        const qsizetype contentStart = token->start + token->length;
        const qsizetype end = work.indexOf(endToken, contentStart);
        const QString content = work.mid(contentStart, end < 0 ? -1 : end - contentStart);
        if (!content.isEmpty() && !name.endsWith(QStringLiteral("End"))) {
            bool known = false;
            for (const Section& s : list)
                known = known || s.name == name;
            if (!known)
                list.append({name, content, contentStart});
            from = end < 0 ? work.size() : end + endToken.size();
        } else {
            from = contentStart;
        }
    }
    return list;
}

} // namespace

// The work of one engine call: the catalogue, the statements and the substitution.
namespace {

// A value declined by the declension service; the full name (FIO) as a surname declines in
// every word: the surname as a surname, the first name and the patronymic as names.
QString alterWord(const QString& column, const QString& text, TGender g, TCase acase, TAlterWord part) {
    if (part == awLastName && column.compare(QStringLiteral("FIO"), Qt::CaseInsensitive) == 0 && text.contains(QLatin1Char(' '))) {
        QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < words.size(); ++i)
            words[i] = TPersonalName::Alter(words[i], g, acase, i == 0 ? awLastName : awName);
        return words.join(QLatin1Char(' '));
    }
    return TPersonalName::Alter(text, g, acase, part);
}

using ordertext::Selected;
using ordertext::Shape;

} // namespace

// What an engine keeps between its texts: one read-only read-committed transaction (started by
// the first text and committed when the engine goes; such a transaction holds back no garbage
// collection and sees what others commit) with a query per statement text, prepared once; the
// statements of the sections; the rows of the one-column lookups by statement and values, the
// overrides and declined forms found; the workers of the orders' items.
struct TOrderText::Run {
    db::Transaction trans;
    QHash<QString, std::shared_ptr<db::Query>> statements;
    QHash<QString, QStringList> lookups;
    QMap<TOrderKey, TOrderItem::TOrderWorkers> workers;
    QHash<QString, Shape> shapes;      // section text and kind of call -> its read
    QHash<QString, QString> overrides; // the DICTIONARYALTER form of a value ("" when none)
    QHash<QString, QString> declined;  // the declension service's form of a value

    explicit Run(db::Database& db) : trans(db, db::TransactionParams::readOnly()) {}
    ~Run() {
        // the queries go before the transaction they point to
        statements.clear();
        try {
            trans.commit();
        } catch (...) {
        }
    }
};

struct TOrderText::Impl {
    TOrderText& self;
    db::Database& db;
    TOrderText::Run& run;
    db::Transaction& trans;
    db::Query& q;

    explicit Impl(TOrderText& owner)
        : self(owner), db(*owner.m_db), run(owner.run()), trans(run.trans), q(statement(QString())) {
        trans.startIfNeeded();
    }
    ~Impl() {
        try {
            for (const auto& query : std::as_const(run.statements))
                query->close();
        } catch (...) {
        }
    }

    // The query kept for `text` (prepared at its first run).
    db::Query& statement(const QString& text) {
        std::shared_ptr<db::Query>& query = run.statements[text];
        if (!query)
            query = std::make_shared<db::Query>(db, run.trans);
        return *query;
    }
    // Runs `text` on its kept query.
    db::Query& execute(const QString& text, const QVariantMap& params) {
        db::Query& query = statement(text);
        sql::Run(query, text, params);
        ++self.m_statements;
        return query;
    }
    // The first column of every row of a lookup; the same statement with the same values is
    // read once in the run.
    QStringList lookupColumn(const QString& text, const QVariantMap& params) {
        // the statement by its kept query, then the values
        QString key = QString::number(quintptr(&statement(text)), 16);
        key.reserve(64);
        for (auto it = params.begin(); it != params.end(); ++it) {
            const int type = it.value().userType();
            if (type == QMetaType::Int || type == QMetaType::QString) {
                // the values these reads are given; the names stand in a fixed order
                key += QLatin1Char('\x1f');
                key += QChar(char16_t(type));
                key += type == QMetaType::Int ? QString::number(it.value().toInt()) : it.value().toString();
                continue;
            }
            if (it.value().isValid() && !it.value().canConvert<QString>()) {
                // a value without a text form is not told apart: read it afresh
                db::Query& query = execute(text, params);
                QStringList values;
                while (query.next())
                    values << query.value(0).toString();
                query.close();
                return values;
            }
            key += QLatin1Char('\x1f') + it.key() + QLatin1Char('=') + QString::number(it.value().userType()) +
                   QLatin1Char(':') + it.value().toString();
        }
        const auto found = run.lookups.constFind(key);
        if (found != run.lookups.constEnd())
            return *found;
        db::Query& query = execute(text, params);
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        query.close();
        run.lookups.insert(key, values);
        return values;
    }
    // The workers of the item: its order's read once in the run.
    QList<int> workersOf(const TOrderItem& item) {
        const TOrderKey order = item.Key().Order;
        auto found = run.workers.constFind(order);
        if (found == run.workers.constEnd())
            found = run.workers.insert(order, TOrderItem::OrderWorkers(order, [&](const QString& text) -> db::Query& {
                                           ++self.m_statements;
                                           return statement(text);
                                       }));
        return item.Workers(*found);
    }

    void loadCatalogue() {
        if (self.m_catalogue.isEmpty())
            self.m_catalogue = db.tableColumns();
    }
    bool hasColumn(const QString& table, const QString& column) const {
        const auto it = self.m_catalogue.constFind(table);
        return it != self.m_catalogue.constEnd() && it->contains(column);
    }

    // Every placeholder of `content` read and checked against the catalogue.
    QList<Placeholder> placeholders(const QString& content, qsizetype offset) {
        loadCatalogue();
        QList<Placeholder> list;
        for (const Token& t : tokens(content)) {
            std::optional<Placeholder> p = placeholderOf(t, offset);
            if (!p)
                continue;
            QStringList chain = QStringList{p->table} + p->links;
            for (const QString& table : chain)
                if (!self.m_catalogue.contains(table))
                    throw TemplateError{QCoreApplication::translate("vc::orders::TOrderText", "Поле шаблону [%1] у позиції %2: таблиці %3 немає в базі даних")
                                            .arg(t.content)
                                            .arg(offset + t.start + 1)
                                            .arg(table)};
            if (!hasColumn(p->lastTable(), p->column))
                throw TemplateError{QCoreApplication::translate("vc::orders::TOrderText", "Поле шаблону [%1] у позиції %2: таблиця %3 не має поля %4")
                                        .arg(t.content)
                                        .arg(offset + t.start + 1)
                                        .arg(p->lastTable(), p->column)};
            list.append(*p);
        }
        return list;
    }

    // " left outer join A on (...)" of table `a` joined to `p`.
    QString join(const QString& a, const QString& p) {
        QStringList on;
        if (a.startsWith(QStringLiteral("DIC_"))) {
            const QString key = a + QStringLiteral("_ID");
            if (!hasColumn(a, key) || !hasColumn(p, key))
                throw TemplateError{QCoreApplication::translate("vc::orders::TOrderText", "Таблицю %1 не можна приєднати до %2: немає поля %3").arg(a, p, key)};
            on << col(a, key) + QStringLiteral(" = ") + col(p, key);
        } else {
            for (const char* k : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"}) {
                const QString key = QLatin1String(k);
                if (!hasColumn(a, key) || !hasColumn(p, key))
                    throw TemplateError{QCoreApplication::translate("vc::orders::TOrderText", "Таблицю %1 не можна приєднати до %2: немає поля %3").arg(a, p, key)};
                on << col(a, key) + QStringLiteral(" = ") + col(p, key);
            }
            if (a.startsWith(QStringLiteral("REG_KADR_")) && p.startsWith(QStringLiteral("REG_KADR_")))
                on << col(a, QStringLiteral("REG_KADR_PD_ID")) + QStringLiteral(" = ") + col(p, QStringLiteral("REG_KADR_PD_ID"));
            if (p == QStringLiteral("REG_KADR_RABOTA")) {
                const QString key = a + QStringLiteral("_ID");
                if (hasColumn(a, key) && hasColumn(p, key) && a != QStringLiteral("REG_KADR_PD"))
                    on << col(p, key) + QStringLiteral(" = ") + col(a, key);
            }
        }
        return QStringLiteral(" left outer join ") + quoted(a) + QLatin1Char(' ') + quoted(alias(a)) + QStringLiteral(" on (") +
               on.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }

    // The order-link condition on `table` with the suffix (values :lg, :lo, :lp and :li).
    QString linkCondition(const QString& table, const QString& s) {
        QString c = QStringLiteral(" and ") + col(table, QStringLiteral("DIC_GR_NAKAZ_ID") + s) + QStringLiteral(" = :lg and ") +
                    col(table, QStringLiteral("REG_NAKAZ_ID") + s) + QStringLiteral(" = :lo and ") +
                    col(table, QStringLiteral("REG_NAKAZ_TXT_ID") + s) + QStringLiteral(" = :lp");
        if (!self.m_mergeItems)
            c += QStringLiteral(" and ") + col(table, QStringLiteral("REG_NAKAZ_TXT_P_ID") + s) + QStringLiteral(" = :li");
        return c;
    }

    // The institution condition on `table` (the values under the names BindInstitution gives).
    static QString institutionCondition(const QString& table) {
        return col(table, QStringLiteral("DIC_OBLAST_ID")) + QStringLiteral(" = :dic_oblast_id and ") + col(table, QStringLiteral("GRUPPA")) +
               QStringLiteral(" = :gruppa and ") + col(table, QStringLiteral("TERRITORIY")) + QStringLiteral(" = :territoriy and ") +
               col(table, QStringLiteral("NOM_USTAN")) + QStringLiteral(" = :nom_ustan");
    }

    // The shape of `section`, from the run's kept ones or made now.
    const Shape& shapeOf(const Section& section, bool registerKind, bool byWorker, bool byPost) {
        const QString key = section.name + QLatin1Char('\x1f') + QString::number(int(registerKind) | int(byWorker) << 1 | int(byPost) << 2 | int(self.m_mergeItems) << 3) +
                            QLatin1Char('\x1f') + section.content;
        const auto found = run.shapes.constFind(key);
        if (found != run.shapes.constEnd())
            return *found;
        Shape shape = makeShape(section, registerKind, byWorker, byPost);
        return *run.shapes.insert(key, std::move(shape));
    }

    Shape makeShape(const Section& section, bool registerKind, bool byWorker, bool byPost) {
        Shape shape;
        const QList<Placeholder> holders = placeholders(section.content, section.offset);
        shape.holders = holders;
        QStringList tables;
        for (const Placeholder& p : holders)
            if (!tables.contains(p.table))
                tables << p.table;
        if (tables.isEmpty())
            return shape;

        Selected& sel = shape.sel;
        QStringList select;
        auto addColumn = [&](const QString& table, const QString& column) {
            const QString key = table + QLatin1Char('.') + column;
            if (sel.index.contains(key))
                return sel.index.value(key);
            const int n = int(select.size());
            select << col(table, column) + QStringLiteral(" F") + QString::number(n);
            sel.index.insert(key, n);
            return n;
        };
        for (const Placeholder& p : holders)
            addColumn(p.lastTable(), p.column);
        if (tables.contains(QStringLiteral("REG_KADR_PD"))) {
            const QString pd = QStringLiteral("REG_KADR_PD");
            sel.key[0] = addColumn(pd, QStringLiteral("DIC_OBLAST_ID"));
            sel.key[1] = addColumn(pd, QStringLiteral("GRUPPA"));
            sel.key[2] = addColumn(pd, QStringLiteral("TERRITORIY"));
            sel.key[3] = addColumn(pd, QStringLiteral("NOM_USTAN"));
            sel.key[4] = addColumn(pd, QStringLiteral("REG_KADR_PD_ID"));
            sel.sex = addColumn(pd, QStringLiteral("SEX"));
        }
        if (tables.contains(QStringLiteral("REG_KADR_RABOTA"))) {
            const QString rabota = QStringLiteral("REG_KADR_RABOTA");
            sel.shtat = addColumn(rabota, QStringLiteral("REG_SHTAT_ID"));
            // the key of the overrides by record, from the post when the card is not read
            if (sel.key[0] < 0) {
                sel.key[0] = addColumn(rabota, QStringLiteral("DIC_OBLAST_ID"));
                sel.key[1] = addColumn(rabota, QStringLiteral("GRUPPA"));
                sel.key[2] = addColumn(rabota, QStringLiteral("TERRITORIY"));
                sel.key[3] = addColumn(rabota, QStringLiteral("NOM_USTAN"));
                sel.key[4] = addColumn(rabota, QStringLiteral("REG_KADR_PD_ID"));
            }
        }

        QString from = quoted(tables.first()) + QLatin1Char(' ') + quoted(alias(tables.first()));
        QStringList joined = {tables.first()};
        for (qsizetype i = 1; i < tables.size(); ++i) {
            from += join(tables.at(i), tables.at(i - 1));
            joined << tables.at(i);
        }
        for (const Placeholder& p : holders) {
            QString previous = p.table;
            for (const QString& link : p.links) {
                if (!joined.contains(link)) {
                    from += join(link, previous);
                    joined << link;
                }
                previous = link;
            }
        }

        const QString rabota = QStringLiteral("REG_KADR_RABOTA");
        const QString main = tables.contains(rabota) ? rabota
                             : tables.contains(QStringLiteral("REG_KADR_PD")) ? QStringLiteral("REG_KADR_PD")
                                                                               : tables.first();
        const bool common = section.name == QStringLiteral("COMMON");
        const bool linked = section.name == QStringLiteral("NAKAZ") || section.name == QStringLiteral("NAKAZ0");
        const QString suffix = section.name == QStringLiteral("NAKAZ0") ? QStringLiteral("0") : QString();
        // the values are bound by bindValues
        QString where;
        QString order;
        if (byPost) {
            if (!joined.contains(rabota))
                throw TemplateError{QCoreApplication::translate("vc::orders::TOrderText", "Запис трудової книжки за посадою потребує полів таблиці REG_KADR_RABOTA")};
            where = institutionCondition(rabota) + QStringLiteral(" and ") + col(rabota, QStringLiteral("REG_KADR_PD_ID")) +
                    QStringLiteral(" = :pw and ") + col(rabota, QStringLiteral("REG_KADR_RABOTA_ID")) + QStringLiteral(" = :post");
        } else if (!registerKind) {
            where = institutionCondition(main);
            if (linked) {
                // The link columns of the table that carries them: the main table, else the
                // first of the section's tables that has them.
                QString carrier;
                for (const QString& t : QStringList{main} + tables)
                    if (carrier.isEmpty() && hasColumn(t, QStringLiteral("REG_NAKAZ_TXT_P_ID") + suffix))
                        carrier = t;
                // A section of the card alone reads the item's worker.
                if (!carrier.isEmpty())
                    where += linkCondition(carrier, suffix);
            }
        } else {
            where = institutionCondition(main);
        }
        if (byWorker && !byPost)
            where += QStringLiteral(" and ") + col(main, QStringLiteral("REG_KADR_PD_ID")) + QStringLiteral(" = :w");
        if (registerKind && !byPost && joined.contains(rabota)) {
            where += QStringLiteral(" and ") + col(rabota, QStringLiteral("STAN_ZAPISI")) + QStringLiteral(" <> '2'");
            order = QStringLiteral(" order by ") + col(rabota, QStringLiteral("NOVIY")) + QStringLiteral(" desc");
        } else if (common && !byPost && joined.contains(rabota) && joined.contains(QStringLiteral("REG_KADR_PD"))) {
            const QString st = col(rabota, QStringLiteral("STAN_ZAPISI"));
            const QString pds = col(QStringLiteral("REG_KADR_PD"), QStringLiteral("DIC_STAN_ZAPISI_ID"));
            where += QStringLiteral(" and ((") + st + QStringLiteral(" = '2' and ") + pds + QStringLiteral(" = 9) or (") + st +
                     QStringLiteral(" = '1' and ") + pds + QStringLiteral(" in (0, 1, 6)) or (") + st + QStringLiteral(" = '3' and ") +
                     pds + QStringLiteral(" = 4))");
            order = QStringLiteral(" order by ") + col(rabota, QStringLiteral("NOVIY")) + QStringLiteral(" desc, ") +
                    col(rabota, QStringLiteral("PRIYIOM_DATE_ON")) + QStringLiteral(", ") + col(rabota, QStringLiteral("STAVKA")) +
                    QStringLiteral(" desc");
        } else if (common && !byPost && joined.contains(QStringLiteral("REG_KADR_VIDP"))) {
            where += linkCondition(QStringLiteral("REG_KADR_VIDP"), QString());
        }

        shape.firstOnly = common || registerKind;
        shape.statement = QStringLiteral("select ") + select.join(QStringLiteral(", ")) + QStringLiteral(" from ") + from +
                          QStringLiteral(" where ") + where + order;
        return shape;
    }

    // The values of a section's statement: the institution, the item's link, the worker, the post.
    static QVariantMap bindValues(const TOrderItem* item, int worker, const TPostKey* post, bool merge) {
        QVariantMap params;
        sql::BindInstitution(params, post ? post->Worker.Institution : item->Institution());
        if (item) {
            params.insert(QStringLiteral("lg"), item->DicOrderItem().Registry() >= 0 ? item->DicOrderItem().Registry() : item->Group());
            params.insert(QStringLiteral("lo"), item->Order());
            params.insert(QStringLiteral("lp"), item->Paragraph());
            if (!merge)
                params.insert(QStringLiteral("li"), item->Item());
        }
        if (post) {
            params.insert(QStringLiteral("pw"), post->Worker.Worker);
            params.insert(QStringLiteral("post"), post->Post);
        } else if (worker != -1) {
            params.insert(QStringLiteral("w"), worker);
        }
        return params;
    }

    // Renders one section for `worker` (or the post).
    QString renderSection(const Section& section, TOrderItem* item, int worker, const TPostKey* post) {
        const bool registerKind = item && item->DicOrderItem().Action() == QStringLiteral("2");
        const Shape& shape = shapeOf(section, registerKind, worker != -1, post != nullptr);
        const QList<Placeholder>& holders = shape.holders;
        const Selected& sel = shape.sel;
        if (shape.statement.isEmpty())
            return clean(agreeDays(evaluateBlocks(section.content)));
        const QVariantMap params = bindValues(item, worker, post, self.m_mergeItems);
        db::Query& read = execute(shape.statement, params);
        QList<QList<QVariant>> rows;
        const bool firstOnly = shape.firstOnly;
        while (read.next()) {
            rows.append(read.row());
            if (firstOnly)
                break;
        }
        read.close();

        QString result;
        if (rows.isEmpty()) {
            result = substitute(section.content, holders, sel, nullptr);
        } else {
            for (int r = 0; r < rows.size(); ++r) {
                if (r > 0)
                    result += rowSeparator(r, self.m_mergeItems);
                result += substitute(section.content, holders, sel, &rows[r]);
            }
        }
        result = clean(agreeDays(evaluateBlocks(result)));
        // Several records are lettered а), б), ...; merged ones are only joined by "та".
        if (rows.size() > 1 && !self.m_mergeItems)
            result = rowSeparator(0, false) + result;
        return result;
    }

    // The section's text with every placeholder replaced from `row` (empty values without one).
    QString substitute(const QString& content, const QList<Placeholder>& holders, const Selected& sel,
                       const QList<QVariant>* row) {
        QString out;
        qsizetype at = 0;
        TGender gender = gUnknown;
        if (row && sel.sex >= 0)
            gender = row->value(sel.sex).toString().trimmed() == QStringLiteral("чоловіча") ? gMasculine : gFeminine;
        for (const Placeholder& p : holders) {
            out += content.mid(at, p.start - at);
            at = p.start + p.length;
            if (!row) {
                continue;
            }
            const QVariant value = row->value(sel.index.value(p.lastTable() + QLatin1Char('.') + p.column));
            out += render(p, value, gender, sel, *row);
        }
        out += content.mid(at);
        return out;
    }

    QString render(const Placeholder& p, const QVariant& value, TGender gender, const Selected& sel, const QList<QVariant>& row) {
        if (!p.hasModifiers)
            return valueText(value);
        const QString m = p.modifiers;
        const TCase acase = caseOf(m.size() > 0 ? m.at(0) : QChar());
        TAlterWord part = partOf(m.size() > 1 ? m.at(1) : QChar());
        const bool upper = m.size() > 2 && m.at(2) == QLatin1Char('U');
        const bool hasSex = sel.sex >= 0;
        TGender g = hasSex ? gender : (p.links.isEmpty() ? gUnknown : gNeuter);
        QString result;
        if (p.links.isEmpty()) {
            const QString text = valueText(value).trimmed();
            if (part == awMonthName) {
                QDate d = value.toDate();
                if (!d.isValid())
                    d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
                if (d.isValid())
                    result = QStringLiteral("%1 %2 %3").arg(d.day()).arg(QString::fromUtf8(kGenitiveMonths[d.month() - 1])).arg(d.year());
                else
                    part = awUnknown;
            }
            if (result.isEmpty() && !text.isEmpty()) {
                result = keptOverride(p.table, p.column, acase, text, sel, row);
                if (result.isEmpty())
                    result = declined(p.column, text, g, acase, part);
            }
        } else {
            const QString text = valueText(value);
            if (!text.isEmpty()) {
                result = keptOverride(p.lastTable(), p.column, acase, text, sel, row);
                if (result.isEmpty())
                    result = declined(p.column, text, g, acase, part);
            }
        }
        return upper ? result.toUpper() : result;
    }

    // The declension service's form, found once in the run for the same word and form.
    QString declined(const QString& column, const QString& text, TGender g, TCase acase, TAlterWord part) {
        const bool fio = column.compare(QStringLiteral("FIO"), Qt::CaseInsensitive) == 0;
        QString key = text;
        key += QChar(u'\x1f');
        key += QChar(char16_t(u'0' + int(fio)));
        key += QChar(char16_t(u'0' + int(g)));
        key += QChar(char16_t(u'0' + int(acase)));
        key += QChar(char16_t(u'0' + int(part)));
        const auto found = run.declined.constFind(key);
        if (found != run.declined.constEnd())
            return *found;
        const QString form = alterWord(column, text, g, acase, part);
        run.declined.insert(key, form);
        return form;
    }

    // The override of `value` (override below), found once in the run for the same value, case
    // and the record's keys it is looked up by.
    QString keptOverride(const QString& table, const QString& column, TCase acase, const QString& value, const Selected& sel,
                         const QList<QVariant>& row) {
        QString key = table + QLatin1Char('.') + column + QLatin1Char('\x1f') + QChar(char16_t(u'0' + int(acase))) + value;
        // The record's keys only where override looks the record up: the post and subdivision
        // names of a vacation are looked up by the name alone.
        const bool vacationName = table == QStringLiteral("REG_KADR_VIDP") &&
                                  (column == QStringLiteral("NAZVA_DOLGN") || column == QStringLiteral("NAZVA_PODR"));
        if (!vacationName)
            for (const int at : {sel.key[0], sel.key[1], sel.key[2], sel.key[3], sel.key[4], sel.shtat})
                key += QLatin1Char('\x1f') + (at >= 0 ? row.value(at).toString() : QString());
        const auto found = run.overrides.constFind(key);
        if (found != run.overrides.constEnd())
            return *found;
        const QString form = override(table, column, acase, value, sel, row);
        run.overrides.insert(key, form);
        return form;
    }

    // The form of `value` in `acase` from DICTIONARYALTER; empty when there is none.
    QString override(QString table, QString column, TCase acase, QString value, const Selected& sel,
                     const QList<QVariant>& row) {
        static const char letters[] = {'N', 'G', 'D', 'Z', 'A', 'L', 'V'};
        const QChar letter = QLatin1Char(letters[int(acase)]);
        auto formOf = [&](const QString& alterword) -> QString {
            const QString key = QString(letter) + QLatin1Char('=');
            qsizetype at = alterword.indexOf(key);
            // The letter must start an assignment.
            while (at > 0 && alterword.at(at - 1) != QLatin1Char(';'))
                at = alterword.indexOf(key, at + 1);
            if (at < 0)
                return {};
            const qsizetype end = alterword.indexOf(QLatin1Char(';'), at);
            return alterword.mid(at + 2, end < 0 ? -1 : end - at - 2).trimmed();
        };
        auto first = [&](const QString& statement, const QVariantMap& params) -> QString {
            QString form;
            for (const QString& alterword : lookupColumn(statement, params)) {
                form = formOf(alterword);
                if (!form.isEmpty())
                    break;
            }
            return form;
        };
        QVariantMap key;
        for (int i = 0; i < 4; ++i)
            key.insert(QString::fromLatin1(std::array{"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"}[size_t(i)]),
                       sel.key[i] >= 0 ? row.value(sel.key[i]).toInt() : 0);
        int recordId = table.startsWith(QStringLiteral("REG_KADR_")) && sel.key[4] >= 0 ? row.value(sel.key[4]).toInt() : 0;
        if (table == QStringLiteral("REG_KADR_RABOTA") && column == QStringLiteral("NAZVA_POS_SHTAT") && sel.shtat >= 0 &&
            sel.key[0] >= 0) {
            QVariantMap p = key;
            p.insert(QStringLiteral("shtat"), row.value(sel.shtat));
            const QStringList names =
                lookupColumn(QStringLiteral("select nazva from reg_shtat where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                                            "territoriy = :territoriy and nom_ustan = :nom_ustan and reg_shtat_id = :shtat"),
                             p);
            if (!names.isEmpty()) {
                value = names.first();
                table = QStringLiteral("REG_SHTAT");
                column = QStringLiteral("NAZVA");
                recordId = row.value(sel.shtat).toInt();
            }
        } else if (table == QStringLiteral("REG_KADR_VIDP") && column == QStringLiteral("NAZVA_DOLGN")) {
            table = QStringLiteral("REG_SHTAT");
            column = QStringLiteral("NAZVA");
            recordId = 0;
        } else if (table == QStringLiteral("REG_KADR_VIDP") && column == QStringLiteral("NAZVA_PODR")) {
            table = QStringLiteral("DIC_PODRAZD");
            column = QStringLiteral("NAZVA");
            recordId = 0;
        }
        if (recordId != 0) {
            QVariantMap p = key;
            p.insert(QStringLiteral("id"), recordId);
            p.insert(QStringLiteral("dname"), table);
            p.insert(QStringLiteral("field"), column);
            const QString form = first(QStringLiteral("select alterword from dictionaryalter where dic_oblast_id = :dic_oblast_id "
                                                      "and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan "
                                                      "and dictionaryid <> 0 and dictionaryid = :id and dictionaryname = :dname "
                                                      "and field = :field"),
                                       p);
            if (!form.isEmpty())
                return form;
        }
        const QString pattern = QStringLiteral("%") + letter + QStringLiteral("=%");
        if (table == QStringLiteral("REG_SHTAT")) {
            QString form = first(QStringLiteral("select d.alterword from dictionaryalter d join reg_shtat s on (d.dic_oblast_id = "
                                                "s.dic_oblast_id and d.gruppa = s.gruppa and d.territoriy = s.territoriy and "
                                                "d.nom_ustan = s.nom_ustan and d.dictionaryid = s.reg_shtat_id) where "
                                                "d.dictionaryname = 'REG_SHTAT' and s.nazva = :nazva and d.alterword like :pat"),
                                 {{QStringLiteral("nazva"), value}, {QStringLiteral("pat"), pattern}});
            if (form.isEmpty())
                form = first(QStringLiteral("select d.alterword from dictionaryalter d join dic_dolgnost s on (d.dic_oblast_id = 0 "
                                            "and d.gruppa = 0 and d.territoriy = 0 and d.nom_ustan = 0 and d.dictionaryid = "
                                            "s.k4_prof) where d.dictionaryname = 'DIC_DOLGNOST' and s.nazva = :nazva and "
                                            "d.alterword like :pat"),
                             {{QStringLiteral("nazva"), value}, {QStringLiteral("pat"), pattern}});
            return form;
        }
        if (table == QStringLiteral("REG_KADR_PD")) {
            // An override made for another worker with the same word serves (the column is
            // one the catalogue knows).
            return first(QStringLiteral("select d.alterword from dictionaryalter d join reg_kadr_pd s on (d.dic_oblast_id = "
                                        "s.dic_oblast_id and d.gruppa = s.gruppa and d.territoriy = s.territoriy and "
                                        "d.nom_ustan = s.nom_ustan and d.dictionaryid = s.reg_kadr_pd_id) where "
                                        "d.dictionaryname = 'REG_KADR_PD' and d.field = :field and s.") +
                             quoted(column) + QStringLiteral(" = :nazva and d.alterword like :pat"),
                         {{QStringLiteral("field"), column}, {QStringLiteral("nazva"), value}, {QStringLiteral("pat"), pattern}});
        }
        QString escaped = value;
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
        return first(QStringLiteral("select d.alterword from dictionaryalter d where d.dictionaryname = :dname and d.field = :field "
                                    "and d.alterword like :pat escape '\\'"),
                     {{QStringLiteral("dname"), table}, {QStringLiteral("field"), column},
                      {QStringLiteral("pat"), QStringLiteral("%=") + escaped + QStringLiteral("%")}});
    }
};

TOrderText::TOrderText(db::Database& db) : m_db(&db) {}

TOrderText::~TOrderText() = default;

TOrderText::Run& TOrderText::run() {
    if (!m_run)
        m_run = std::make_unique<Run>(*m_db);
    return *m_run;
}

QString TOrderText::guarded(const std::function<QString(Impl&)>& make, bool toldAsOrder) {
    try {
        Impl impl(*this);
        return make(impl);
    } catch (const TemplateError& e) {
        m_lastError = e.message;
    } catch (const db::DbError& e) {
        m_lastError = toldAsOrder ? QCoreApplication::translate("vc::orders::TOrderText", "Текст наказу не сформовано: %1").arg(e.text())
                                  : e.text();
    }
    return {};
}

QString TOrderText::typedText(const QString& text, const std::function<QString(Impl&)>& make) {
    m_lastError.clear();
    if (text.isEmpty())
        return {};
    return guarded(make, false);
}

QString TOrderText::GetText(TOrderItem& item) {
    m_lastError.clear();
    const QString text = item.DicOrderItem().Text();
    QString heading;
    const QList<Section> sections = sectionsOf(text, &heading);
    return guarded(
        [&](Impl& impl) {
            const QList<int> workers = impl.workersOf(item);
            QString result = heading;
            const QString prefix = heading.isEmpty() ? QString()
                                                     : QString::number(item.Paragraph()) + QLatin1Char('.') +
                                                           QString::number(item.Item()) + QLatin1Char('.');
            for (int n = 0; n < workers.size(); ++n) {
                if (workers.size() > 1)
                    result += (n > 0 ? QStringLiteral("\n") : QString()) + prefix + QString::number(n + 1) + QStringLiteral(". ");
                bool firstSection = true;
                for (const Section& s : sections) {
                    if (s.name == QStringLiteral("Form") || s.name == QStringLiteral("IF"))
                        continue;
                    const QString part = impl.renderSection(s, &item, workers.at(n), nullptr);
                    if (!firstSection && !result.isEmpty())
                        result += QLatin1Char(' ');
                    result += part;
                    firstSection = false;
                }
            }
            return clean(result);
        },
        true);
}

QString TOrderText::GetText(TOrderItem& item, int worker) {
    m_lastError.clear();
    const QList<Section> sections = sectionsOf(item.DicOrderItem().Text(), nullptr);
    return guarded(
        [&](Impl& impl) {
            QStringList parts;
            for (const Section& s : sections)
                if (s.name != QStringLiteral("Form") && s.name != QStringLiteral("IF"))
                    parts << impl.renderSection(s, &item, worker, nullptr);
            return parts.join(QLatin1Char(' '));
        },
        true);
}

QString TOrderText::GetTrudText(TOrderItem& item, int worker, const QString& postfix, const TPostKey* post) {
    m_lastError.clear();
    const Section s{QStringLiteral("NAKAZ") + postfix, item.DicOrderItem().TrudText(), 0};
    if (s.content.isEmpty())
        return {};
    return guarded(
        [&](Impl& impl) {
            return impl.renderSection(s, &item, worker, post);
        },
        true);
}

namespace {

TGender workerGender(db::Query& q, const TWorkerKey& worker) {
    QVariantMap p;
    sql::BindInstitution(p, worker.Institution);
    p.insert(QStringLiteral("w"), worker.Worker);
    sql::Run(q, QStringLiteral("select sex from reg_kadr_pd where ") + sql::InstitutionCondition() + QStringLiteral(" and reg_kadr_pd_id = :w"),
             p);
    const TGender g = q.next() && q.value(0).toString().trimmed() == QStringLiteral("жіноча") ? gFeminine : gMasculine;
    q.close();
    return g;
}

// `text` with each token `fill` answers for replaced by the answer; a token it gives none for
// stays as written.
QString replaceTokens(const QString& text, const std::function<std::optional<QString>(const Token&)>& fill) {
    QString out;
    qsizetype at = 0;
    for (const Token& t : tokens(text)) {
        const std::optional<QString> value = fill(t);
        if (!value)
            continue;
        out += text.mid(at, t.start - at) + *value;
        at = t.start + t.length;
    }
    return out + text.mid(at);
}

QString applyModifiers(const QString& column, const QString& value, const QString& mods, TGender g) {
    if (mods.isEmpty())
        return value;
    QString r = alterWord(column, value, g, caseOf(mods.at(0)), partOf(mods.size() > 1 ? mods.at(1) : QChar()));
    return mods.size() > 2 && mods.at(2) == QLatin1Char('U') ? r.toUpper() : r;
}

} // namespace

QString TOrderText::GetTrudText(const QString& text, const TWorkerKey& worker, const QString& subdivision, const QString& post) {
    return typedText(text, [&](Impl& impl) {
        const TGender g = workerGender(impl.q, worker);
        return replaceTokens(text, [&](const Token& t) -> std::optional<QString> {
            const std::optional<Placeholder> p = placeholderOf(t, 0);
            if (!p)
                return std::nullopt;
            QString value;
            if (p->column == QStringLiteral("NAZVA_POS_SHTAT"))
                value = post;
            else if (p->column == QStringLiteral("NAZVA_PODR"))
                value = subdivision;
            return applyModifiers(p->column, value, p->modifiers, g);
        });
    });
}

QString TOrderText::GetText(const QString& text, const QString& select, const QVariantMap& params, const TWorkerKey& worker) {
    return typedText(text, [&](Impl& impl) {
        const TGender g = workerGender(impl.q, worker);
        sql::Run(impl.q, select, params);
        QHash<QString, QString> values;
        if (impl.q.next())
            for (int i = 0; i < impl.q.fieldCount(); ++i)
                values.insert(impl.q.field(i).name.toUpper(), valueText(impl.q.value(i)));
        impl.q.close();
        // only tokens that are one column name with optional modifiers
        return replaceTokens(text, [&](const Token& t) -> std::optional<QString> {
            const qsizetype lt = t.content.indexOf(QLatin1Char('<'));
            const QString name = (lt < 0 ? t.content : t.content.left(lt)).trimmed().toUpper();
            if (!identifier().match(name).hasMatch())
                return std::nullopt;
            QString mods;
            if (lt >= 0) {
                const qsizetype gt = t.content.indexOf(QLatin1Char('>'), lt);
                mods = gt < 0 ? QString() : t.content.mid(lt + 1, gt - lt - 1).trimmed().toUpper();
            }
            return applyModifiers(name, values.value(name), mods, g);
        });
    });
}

QString TOrderText::DefaultChargeTemplate(int which) {
    // The templates are data of the orders (Ukrainian whatever the program's language).
    const QString parts = QStringLiteral(" [[FIO<GL>], виконання обов’язків [NAZVA_POS_SHTAT<GU>] [NAZVA_PODR<GU>]] [покласти на "
                                         "[NAZVA_POS_SHTAT<ZU>] [NAZVA_PODR<GU>] [PRIZVISCHE<ZL>] [IMYA<ZN>] [POBATKOVI<ZN>]]");
    switch (which) {
    case 0:
        return QStringLiteral("На період відпустки") + parts;
    case 1:
        return QStringLiteral("На час відсутності") + parts;
    case 2:
        return QStringLiteral(", з посадовим окладом у розмірі 0 грн., доплатою у розмірі 0% посадового окладу за керівництво, "
                              "надбавкою у розмірі 0% посадового окладу за вислугу років.");
    default:
        return {};
    }
}

QString TOrderText::GetChargeTemplate(const QString& text, int part) {
    qsizetype from = 0;
    for (int k = 1; k <= part; ++k) {
        const qsizetype open = text.indexOf(QLatin1Char('['), from);
        if (open < 0)
            return {};
        int depth = 0;
        qsizetype end = -1;
        for (qsizetype i = open; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('['))
                ++depth;
            else if (text.at(i) == QLatin1Char(']') && --depth == 0) {
                end = i;
                break;
            }
        }
        if (end < 0)
            return {};
        if (k == part) {
            QString piece = text.mid(from, end - from);
            const qsizetype first = piece.indexOf(QLatin1Char('['));
            if (first >= 0)
                piece.remove(first, 1);
            return piece;
        }
        from = end + 1;
    }
    return {};
}

void TOrderText::ParseAlterField(const QString& placeholder, QString& table, QString& field, QString& modifiers) {
    QString s = placeholder.trimmed();
    if (s.startsWith(QLatin1Char('[')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char(']')))
        s.chop(1);
    const qsizetype lt = s.indexOf(QLatin1Char('<'));
    const QString names = lt < 0 ? s : s.left(lt);
    const qsizetype dot = names.indexOf(QLatin1Char('.'));
    const qsizetype last = names.lastIndexOf(QLatin1Char('.'));
    table = dot < 0 ? QString() : names.left(dot);
    field = names.mid(last + 1);
    modifiers.clear();
    if (lt >= 0) {
        modifiers = s.mid(lt).trimmed();
        if (modifiers.startsWith(QLatin1Char('<')))
            modifiers.remove(0, 1);
        if (modifiers.endsWith(QLatin1Char('>')))
            modifiers.chop(1);
        modifiers = modifiers.trimmed();
    }
}

QString TOrderText::Check(const QString& text) {
    m_lastError.clear();
    guarded(
        [&](Impl& impl) {
            impl.placeholders(text, 0);
            return QString();
        },
        false);
    return m_lastError;
}

} // namespace vc::orders
