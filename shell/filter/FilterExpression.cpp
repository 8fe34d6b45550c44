#include "shell/filter/FilterExpression.h"

#include "core/db/DataSet.h"
#include "core/db/Decimal.h"
#include "core/db/NumberValue.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <vector>

namespace vc {

struct FilterExpression::Node {
    enum Kind { Or, And, Not, Compare, Like, In, IsNull, Field, Literal, Add, Sub };
    Kind kind = Literal;
    QString op;        // Compare: "=", "<>", "<", ">", "<=", ">="
    bool negate = false; // IsNull: "is not null"
    QString name;      // Field
    QVariant value;    // Literal
    bool quoted = false; // Literal: written in quotes
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using NodePtr = std::shared_ptr<const FilterExpression::Node>;
using Node = FilterExpression::Node;

struct Token {
    enum Kind { End, Name, Number, Text, Date, Op, LParen, RParen, Comma };
    Kind kind = End;
    QString text;
    QVariant value;
    int pos = 0;
};

// Messages of syntax errors: for the log, the user never sees them.
QString msg(const char* s) { return QString::fromUtf8(s); }

class Lexer {
public:
    explicit Lexer(const QString& s) : m_s(s) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        for (;;) {
            skipBlanks();
            Token t;
            t.pos = m_i;
            if (m_i >= m_s.size()) {
                out.push_back(t);
                return out;
            }
            const QChar c = m_s[m_i];
            if (c == u'(') {
                t.kind = Token::LParen;
                ++m_i;
            } else if (c == u')') {
                t.kind = Token::RParen;
                ++m_i;
            } else if (c == u',') {
                t.kind = Token::Comma;
                ++m_i;
            } else if (c == u'\'') {
                t.kind = Token::Text;
                t.value = readText();
            } else if (c.isDigit()) {
                readNumberOrDate(t);
            } else if (c.isLetter() || c == u'_' || c == u'$' || c == u'"') {
                t.kind = Token::Name;
                t.text = readName();
            } else if (QStringLiteral("=<>!+-").contains(c)) {
                t.kind = Token::Op;
                t.text = c;
                ++m_i;
                if (m_i < m_s.size()) {
                    const QString two = t.text + m_s[m_i];
                    if (two == u"<=" || two == u">=" || two == u"<>" || two == u"!=") {
                        t.text = two == u"!=" ? QStringLiteral("<>") : two;
                        ++m_i;
                    }
                }
                if (t.text == u"!")
                    throw FilterSyntaxError(msg("Невідомий знак \"!\" у позиції %1").arg(t.pos + 1));
            } else {
                throw FilterSyntaxError(msg("Невідомий знак \"%1\" у позиції %2").arg(c).arg(m_i + 1));
            }
            out.push_back(t);
        }
    }

private:
    void skipBlanks() {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }
    QString readText() {
        QString v;
        ++m_i; // opening quote
        for (;;) {
            if (m_i >= m_s.size())
                throw FilterSyntaxError(msg("Не закрито лапки"));
            const QChar c = m_s[m_i++];
            if (c == u'\'') {
                if (m_i < m_s.size() && m_s[m_i] == u'\'') {
                    v += u'\'';
                    ++m_i;
                    continue;
                }
                return v;
            }
            v += c;
        }
    }
    QString readName() {
        if (m_s[m_i] == u'"') {
            const int end = int(m_s.indexOf(u'"', m_i + 1));
            if (end < 0)
                throw FilterSyntaxError(msg("Не закрито лапки"));
            const QString n = m_s.mid(m_i + 1, end - m_i - 1);
            m_i = end + 1;
            return n;
        }
        const int start = m_i;
        while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'_' || m_s[m_i] == u'$'))
            ++m_i;
        return m_s.mid(start, m_i - start);
    }
    void readNumberOrDate(Token& t) {
        static const QRegularExpression date(QStringLiteral("\\G(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?![\\d.])"));
        static const QRegularExpression num(QStringLiteral("\\G\\d+(\\.\\d+)?"));
        auto dm = date.match(m_s, m_i, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
        if (dm.hasMatch()) {
            const QDate d(dm.captured(3).toInt(), dm.captured(2).toInt(), dm.captured(1).toInt());
            if (!d.isValid())
                throw FilterSyntaxError(msg("Невірна дата \"%1\"").arg(dm.captured(0)));
            t.kind = Token::Date;
            t.value = d;
            m_i += int(dm.capturedLength(0));
            return;
        }
        auto nm = num.match(m_s, m_i, QRegularExpression::NormalMatch,
                            QRegularExpression::AnchorAtOffsetMatchOption);
        t.kind = Token::Number;
        const QString digits = nm.captured(0);
        if (nm.captured(1).isEmpty()) {
            bool ok = false;
            const qlonglong v = digits.toLongLong(&ok);
            t.value = ok ? QVariant(v) : QVariant(digits.toDouble());
        } else {
            t.value = digits.toDouble();
        }
        m_i += int(digits.size());
    }

    const QString& m_s;
    int m_i = 0;
};

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_t(std::move(tokens)) {}

    NodePtr run() {
        NodePtr n = orExpr();
        if (cur().kind != Token::End)
            fail();
        return n;
    }

private:
    const Token& cur() const { return m_t[m_i]; }
    bool isWord(const char* w) const {
        return cur().kind == Token::Name && cur().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    [[noreturn]] void fail() const {
        if (cur().kind == Token::End)
            throw FilterSyntaxError(msg("Неочікуваний кінець виразу фільтра"));
        throw FilterSyntaxError(msg("Помилка у виразі фільтра у позиції %1").arg(cur().pos + 1));
    }
    void expect(Token::Kind k) {
        if (cur().kind != k)
            fail();
        ++m_i;
    }
    static NodePtr make(Node::Kind k, std::vector<NodePtr> args, const QString& op = QString()) {
        auto n = std::make_shared<Node>();
        n->kind = k;
        n->args = std::move(args);
        n->op = op;
        return n;
    }

    NodePtr orExpr() {
        NodePtr left = andExpr();
        while (isWord("or")) {
            ++m_i;
            left = make(Node::Or, {left, andExpr()});
        }
        return left;
    }
    NodePtr andExpr() {
        NodePtr left = notExpr();
        while (isWord("and")) {
            ++m_i;
            left = make(Node::And, {left, notExpr()});
        }
        return left;
    }
    NodePtr notExpr() {
        if (isWord("not")) {
            ++m_i;
            return make(Node::Not, {notExpr()});
        }
        return predicate();
    }
    // A parenthesis opens either a nested condition or (rarely) a parenthesised value; try the
    // condition first and fall back to the value.
    NodePtr predicate() {
        if (cur().kind == Token::LParen) {
            const size_t save = m_i;
            try {
                ++m_i;
                NodePtr inner = orExpr();
                expect(Token::RParen);
                if (!startsComparison())
                    return inner;
            } catch (const FilterSyntaxError&) {
            }
            m_i = save;
        }
        NodePtr left = additive();
        if (isWord("like")) {
            ++m_i;
            return make(Node::Like, {left, additive()});
        }
        if (isWord("not") && m_i + 1 < m_t.size() && m_t[m_i + 1].kind == Token::Name &&
            m_t[m_i + 1].text.compare(QLatin1String("like"), Qt::CaseInsensitive) == 0) {
            m_i += 2;
            return make(Node::Not, {make(Node::Like, {left, additive()})});
        }
        if (isWord("in")) {
            ++m_i;
            expect(Token::LParen);
            std::vector<NodePtr> args{left};
            args.push_back(additive());
            while (cur().kind == Token::Comma) {
                ++m_i;
                args.push_back(additive());
            }
            expect(Token::RParen);
            return make(Node::In, std::move(args));
        }
        if (isWord("is")) {
            ++m_i;
            bool negate = false;
            if (isWord("not")) {
                negate = true;
                ++m_i;
            }
            if (!isWord("null"))
                fail();
            ++m_i;
            auto n = std::make_shared<Node>();
            n->kind = Node::IsNull;
            n->negate = negate;
            n->args = {left};
            return n;
        }
        if (cur().kind == Token::Op && cur().text != u"+" && cur().text != u"-") {
            const QString op = cur().text;
            ++m_i;
            return make(Node::Compare, {left, additive()}, op);
        }
        fail();
    }
    bool startsComparison() const {
        if (cur().kind == Token::Op)
            return true;
        return isWord("like") || isWord("in") || isWord("is");
    }
    NodePtr additive() {
        NodePtr left = operand();
        while (cur().kind == Token::Op && (cur().text == u"+" || cur().text == u"-")) {
            const bool add = cur().text == u"+";
            ++m_i;
            left = make(add ? Node::Add : Node::Sub, {left, operand()});
        }
        return left;
    }
    NodePtr operand() {
        const Token& t = cur();
        auto n = std::make_shared<Node>();
        switch (t.kind) {
        case Token::Name:
            if (isWord("null")) {
                n->kind = Node::Literal;
                ++m_i;
                return n;
            }
            if (isWord("and") || isWord("or") || isWord("not") || isWord("like") || isWord("in") ||
                isWord("is"))
                fail();
            n->kind = Node::Field;
            n->name = t.text;
            break;
        case Token::Number:
        case Token::Date:
            n->kind = Node::Literal;
            n->value = t.value;
            break;
        case Token::Text:
            n->kind = Node::Literal;
            n->value = t.value;
            n->quoted = true;
            break;
        case Token::Op:
            if (t.text == u"-" && m_i + 1 < m_t.size() && m_t[m_i + 1].kind == Token::Number) {
                ++m_i;
                n->kind = Node::Literal;
                const QVariant v = cur().value;
                n->value = v.typeId() == QMetaType::LongLong ? QVariant(-v.toLongLong()) : QVariant(-v.toDouble());
                break;
            }
            fail();
        case Token::LParen: {
            ++m_i;
            NodePtr inner = additive();
            expect(Token::RParen);
            return inner;
        }
        default:
            fail();
        }
        ++m_i;
        return n;
    }

    std::vector<Token> m_t;
    size_t m_i = 0;
};

// --- evaluation

// A boolean compares as the number 0 or 1.
bool isNumber(const QVariant& v) { return db::IsNumberValue(v) || v.typeId() == QMetaType::Bool; }

double toNumber(const QVariant& v) {
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

bool isDate(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QString textOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toString();
    QString s = v.toString();
    // CHAR columns come padded with blanks: they take no part in comparisons.
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

const QCollator& collator() {
    static const QCollator c = [] {
        QCollator k{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

int compareTexts(const QString& a, const QString& b) {
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return 0;
    const int c = collator().compare(a, b);
    if (c != 0)
        return c;
    return a.toLower().compare(b.toLower());
}

// Compares two non-null values; nullopt when they cannot be compared.
std::optional<int> compareValues(const QVariant& a, const QVariant& b) {
    if (isNumber(a) && isNumber(b)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isNumber(a) || isNumber(b)) {
        const QVariant& num = isNumber(a) ? a : b;
        const QString other = textOf(isNumber(a) ? b : a).trimmed();
        bool ok = false;
        const double y = other.toDouble(&ok);
        if (ok) {
            const double x = toNumber(num);
            const int c = x < y ? -1 : (x > y ? 1 : 0);
            return isNumber(a) ? c : -c;
        }
        return compareTexts(textOf(a), textOf(b));
    }
    if (isDate(a) || isDate(b)) {
        auto asDateTime = [](const QVariant& v) -> std::optional<QDateTime> {
            if (v.typeId() == QMetaType::QDate)
                return QDateTime(v.toDate(), QTime(0, 0));
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime();
            const QString s = textOf(v).trimmed();
            const QDate d = QDate::fromString(s, QStringLiteral("d.M.yyyy"));
            if (d.isValid())
                return QDateTime(d, QTime(0, 0));
            return std::nullopt;
        };
        const auto x = asDateTime(a), y = asDateTime(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
        return compareTexts(textOf(a), textOf(b));
    }
    return compareTexts(textOf(a), textOf(b));
}

QRegularExpression likePattern(const QString& pattern) {
    QString rx;
    for (const QChar c : pattern) {
        if (c == u'%')
            rx += QStringLiteral(".*");
        else if (c == u'_')
            rx += u'.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

class Evaluator {
public:
    explicit Evaluator(const FilterExpression::ValueSource& values) : m_values(values) {}

    bool test(const Node& n) const {
        switch (n.kind) {
        case Node::Or:
            return test(*n.args[0]) || test(*n.args[1]);
        case Node::And:
            return test(*n.args[0]) && test(*n.args[1]);
        case Node::Not:
            return !test(*n.args[0]);
        case Node::IsNull: {
            const bool null = !value(*n.args[0]).isValid();
            return n.negate ? !null : null;
        }
        case Node::Like: {
            const QVariant v = value(*n.args[0]);
            const QVariant p = value(*n.args[1]);
            if (!v.isValid() || !p.isValid())
                return false;
            return likePattern(textOf(p)).match(textOf(v)).hasMatch();
        }
        case Node::In: {
            const QVariant v = value(*n.args[0]);
            if (!v.isValid())
                return false;
            for (size_t i = 1; i < n.args.size(); ++i) {
                const QVariant e = value(*n.args[i]);
                if (e.isValid() && compareValues(v, e) == 0)
                    return true;
            }
            return false;
        }
        case Node::Compare:
            return compare(n);
        default: {
            // A bare value as a condition: true when it is a non-zero number or a non-empty text.
            const QVariant v = value(n);
            if (!v.isValid())
                return false;
            if (isNumber(v))
                return toNumber(v) != 0;
            return !textOf(v).isEmpty();
        }
        }
    }

private:
    bool compare(const Node& n) const {
        const Node& rightNode = *n.args[1];
        const QVariant a = value(*n.args[0]);
        const QVariant b = value(rightNode);
        if (!a.isValid() || !b.isValid())
            return false;
        // "= 'text*'": the value begins with the text.
        if (n.op == u"=" && rightNode.kind == Node::Literal && rightNode.quoted) {
            const QString pattern = b.toString();
            if (pattern.endsWith(u'*')) {
                const QString head = pattern.left(pattern.size() - 1);
                return textOf(a).startsWith(head, Qt::CaseInsensitive);
            }
        }
        const auto c = compareValues(a, b);
        if (!c)
            return false;
        if (n.op == u"=")
            return *c == 0;
        if (n.op == u"<>")
            return *c != 0;
        if (n.op == u"<")
            return *c < 0;
        if (n.op == u">")
            return *c > 0;
        if (n.op == u"<=")
            return *c <= 0;
        if (n.op == u">=")
            return *c >= 0;
        return false;
    }

    QVariant value(const Node& n) const {
        switch (n.kind) {
        case Node::Field:
            return m_values(n.name);
        case Node::Literal:
            return n.value;
        case Node::Add:
        case Node::Sub: {
            const QVariant a = value(*n.args[0]);
            const QVariant b = value(*n.args[1]);
            if (!a.isValid() || !b.isValid())
                return QVariant();
            const bool whole = [](const QVariant& x) {
                const int t = x.typeId();
                return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short ||
                       t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::UShort;
            }(a) && (b.typeId() == QMetaType::LongLong || b.typeId() == QMetaType::Int);
            if (whole) {
                const qlonglong x = a.toLongLong(), y = b.toLongLong();
                return n.kind == Node::Add ? QVariant(x + y) : QVariant(x - y);
            }
            bool okA = isNumber(a), okB = isNumber(b);
            double x = okA ? toNumber(a) : textOf(a).toDouble(&okA);
            double y = okB ? toNumber(b) : textOf(b).toDouble(&okB);
            if (!okA || !okB)
                return QVariant();
            return n.kind == Node::Add ? QVariant(x + y) : QVariant(x - y);
        }
        default:
            return test(n) ? QVariant(1) : QVariant(0);
        }
    }

    const FilterExpression::ValueSource& m_values;
};

} // namespace

FilterExpression FilterExpression::parse(const QString& text) {
    FilterExpression e;
    if (text.trimmed().isEmpty())
        return e;
    Lexer lexer(text);
    Parser parser(lexer.run());
    e.m_root = parser.run();
    return e;
}

FilterExpression::FilterExpression() = default;
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;
FilterExpression::FilterExpression(const FilterExpression&) = default;
FilterExpression& FilterExpression::operator=(const FilterExpression&) = default;

bool FilterExpression::isEmpty() const { return !m_root; }

bool FilterExpression::matches(const ValueSource& values) const {
    if (!m_root)
        return true;
    return Evaluator(values).test(*m_root);
}

QStringList FilterExpression::fieldNames() const {
    QStringList out;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (n.kind == Node::Field && !out.contains(n.name, Qt::CaseInsensitive))
            out << n.name;
        for (const auto& a : n.args)
            walk(*a);
    };
    if (m_root)
        walk(*m_root);
    return out;
}

bool FilterExpression::matches(const db::RowRef& row) const {
    if (!m_root)
        return true;
    const ValueSource source = [&row](const QString& field) { return row.value(field); };
    return Evaluator(source).test(*m_root);
}

} // namespace vc
