#pragma once
// The expression language of the client-side filter of a data set: what a window's search
// controls turn into (TFilter) and what the data set then evaluates on every cached row.
//
//   ((prizvische = 'Ів*')) and ((narodg_date >= 01.02.1980)) and (sex='жіноча')
//   (DIC_STAN_ZAPISI_ID + 0 = 0 or DIC_STAN_ZAPISI_ID + 0 = 4)
//   (reg_kadr_rabota_id in (1, 2, 3)) and ((nazva_podr like '%хір%'))
//
// - names are fields of the data set (any letter case); "and", "or", "not", "like", "in", "is",
//   "null" are words of the language in any letter case;
// - literals: whole and decimal numbers, texts in single quotes (a quote inside doubled), dates
//   written dd.mm.yyyy without quotes;
// - comparisons =, <>, !=, <, >, <=, >=; "like" with % (any run of characters) and _ (one
//   character); "in" with a parenthesised list; "is [not] null"; "+" and "-" on numbers;
// - texts compare without regard to letter case; "=" with a quoted value ending in "*" matches
//   every value that begins with the text before the "*";
// - a comparison with a null value is false.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

namespace vc::db {
class RowRef;
}

namespace vc {

// A text that is not an expression of the language.
class FilterSyntaxError : public std::runtime_error {
public:
    explicit FilterSyntaxError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

class FilterExpression {
public:
    // Parses the text; an empty (or blank) text is the expression that lets every row through.
    // Throws FilterSyntaxError.
    static FilterExpression parse(const QString& text);

    FilterExpression();
    ~FilterExpression();
    FilterExpression(FilterExpression&&) noexcept;
    FilterExpression& operator=(FilterExpression&&) noexcept;
    FilterExpression(const FilterExpression&);
    FilterExpression& operator=(const FilterExpression&);

    bool isEmpty() const;
    // Evaluates the expression on one row. A field the row does not have raises the data
    // layer's error (DbError).
    bool matches(const db::RowRef& row) const;
    // The same over any source of field values (tests, in-memory tables).
    using ValueSource = std::function<QVariant(const QString& field)>;
    bool matches(const ValueSource& values) const;
    // The field names the expression reads, as written, each once.
    QStringList fieldNames() const;

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
};

} // namespace vc
