#include "orders/OrderStatements.h"

#include "core/db/Query.h"
#include "orders/OrderLinks.h"

#include <functional>

namespace vc::orders::statements {

namespace {

// "dic_gr_nakaz_id<s> = :g and reg_nakaz_id<s> = :o" and, as asked, the paragraph and item.
QString linkCondition(const QString& s, bool paragraph, bool item) {
    QString c = sql::InstitutionCondition() + QStringLiteral(" and dic_gr_nakaz_id") + s +
                QStringLiteral(" = :g and reg_nakaz_id") + s + QStringLiteral(" = :o");
    if (paragraph)
        c += QStringLiteral(" and reg_nakaz_txt_id") + s + QStringLiteral(" = :p");
    if (item)
        c += QStringLiteral(" and reg_nakaz_txt_p_id") + s + QStringLiteral(" = :i");
    return c;
}

// The number copy of a linked record: the order's number with the record's own paragraph and
// item, cut to the column's 32 characters.
QString numberExpression(const QString& s) {
    return QStringLiteral("left(cast(:num as varchar(32)) || coalesce(', п.' || reg_nakaz_txt_id") + s +
           QStringLiteral(" || coalesce('.' || reg_nakaz_txt_p_id") + s + QStringLiteral(", ''), ''), 32)");
}

// The numbers of one level closed up after a deleted row: the rows of `table` within `within`
// numbered in `column` after the parameter `param` move up by one, in rising order so that no
// number is taken twice on the way, and so do the links of every linked record (of the same
// paragraph where `paragraph`), their number copies written anew as `newNumber` gives them for a
// set's suffix.
void closeUp(db::Query& q, const QVariantMap& p, const QString& table, const QString& within, const QString& column,
             const QString& param, bool paragraph, const std::function<QString(const QString&)>& newNumber) {
    sql::Run(q,
             QStringLiteral("update ") + table + QStringLiteral(" set ") + column + QStringLiteral(" = ") + column +
                 QStringLiteral(" - 1 where ") + within + QStringLiteral(" and ") + column + QStringLiteral(" > :") + param +
                 QStringLiteral(" order by ") + column,
             p);
    for (const TOrderLinkSet& set : OrderLinkSets()) {
        const QString& s = set.suffix;
        sql::Run(q,
                 QStringLiteral("update ") + set.table.table + QStringLiteral(" set ") + column + s + QStringLiteral(" = ") +
                     column + s + QStringLiteral(" - 1, ") + set.table.numberColumn + s + QStringLiteral(" = ") + newNumber(s) +
                     QStringLiteral(" where ") + linkCondition(s, paragraph, false) + QStringLiteral(" and ") + column + s +
                     QStringLiteral(" > :") + param,
                 p);
    }
}

} // namespace

QString ItemNumberText(const QString& orderNumber, int paragraph, int item) {
    QString text = orderNumber;
    if (paragraph >= 0) {
        text += QStringLiteral(", п.") + QString::number(paragraph);
        if (item >= 0)
            text += QLatin1Char('.') + QString::number(item);
    }
    return text;
}

void RewriteOrderLinks(db::Query& q, const TOrderKey& order, int previousId, int newId, const QString& number,
                       const QDate& date) {
    QVariantMap p;
    sql::BindInstitution(p, order.Institution);
    p.insert(QStringLiteral("g"), order.Group);
    p.insert(QStringLiteral("o"), previousId);
    p.insert(QStringLiteral("newid"), newId);
    p.insert(QStringLiteral("num"), number);
    p.insert(QStringLiteral("dt"), date.isValid() ? QVariant(date) : QVariant());
    for (const TOrderLinkSet& set : OrderLinkSets()) {
        const QString& s = set.suffix;
        sql::Run(q,
                 QStringLiteral("update ") + set.table.table + QStringLiteral(" set reg_nakaz_id") + s +
                     QStringLiteral(" = :newid, ") + set.table.numberColumn + s + QStringLiteral(" = ") +
                     numberExpression(s) + QStringLiteral(", ") + set.table.dateColumn + s +
                     QStringLiteral(" = :dt where ") + linkCondition(s, false, false),
                 p);
    }
}

void UnlinkItem(db::Query& q, const TOrderItemKey& item, bool full, bool savelink, const QString& orderNumber,
                const QDate& date) {
    QVariantMap p = sql::ItemKeyParams(item);
    p.insert(QStringLiteral("num"),
             QString(orderNumber + QStringLiteral(", пар.") + QString::number(item.Paragraph) + QStringLiteral(", п.") +
                     QString::number(item.Item))
                 .left(32));
    p.insert(QStringLiteral("dt"), date.isValid() ? QVariant(date) : QVariant());
    for (const TOrderLinkSet& set : OrderLinkSets()) {
        const QString& s = set.suffix;
        if (full && s.isEmpty()) {
            sql::Run(q, QStringLiteral("delete from ") + set.table.table + QStringLiteral(" where ") + linkCondition(s, true, true),
                     p);
            continue;
        }
        QString text = QStringLiteral("update ") + set.table.table + QStringLiteral(" set reg_nakaz_id") + s +
                       QStringLiteral(" = null, reg_nakaz_txt_id") + s + QStringLiteral(" = null, reg_nakaz_txt_p_id") + s +
                       QStringLiteral(" = null");
        if (savelink)
            text += QStringLiteral(", ") + set.table.numberColumn + s + QStringLiteral(" = :num, ") + set.table.dateColumn + s +
                    QStringLiteral(" = :dt");
        text += QStringLiteral(" where ") + linkCondition(s, true, true);
        sql::Run(q, text, p);
    }
}

void DeleteItemRow(db::Query& q, const TOrderItemKey& item, const QString& orderNumber) {
    QVariantMap p = sql::ItemKeyParams(item);
    p.insert(QStringLiteral("num"), orderNumber);
    const QString order = sql::InstitutionCondition() + QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o");
    sql::Run(q,
             QStringLiteral("delete from reg_nakaz_txt_p where ") + order +
                 QStringLiteral(" and reg_nakaz_txt_id = :p and reg_nakaz_txt_p_id = :i"),
             p);
    // Later items of the paragraph move up.
    closeUp(q, p, QStringLiteral("reg_nakaz_txt_p"), order + QStringLiteral(" and reg_nakaz_txt_id = :p"),
            QStringLiteral("reg_nakaz_txt_p_id"), QStringLiteral("i"), true, [](const QString& s) {
                return QStringLiteral("left(cast(:num as varchar(32)) || ', п.' || reg_nakaz_txt_id") + s +
                       QStringLiteral(" || '.' || (reg_nakaz_txt_p_id") + s + QStringLiteral(" - 1), 32)");
            });
    sql::Run(q,
             QStringLiteral("select count(*) from reg_nakaz_txt_p where ") + order + QStringLiteral(" and reg_nakaz_txt_id = :p"),
             p);
    const int left = q.next() ? q.value(0).toInt() : 0;
    q.close();
    if (left > 0)
        return;
    sql::Run(q, QStringLiteral("delete from reg_nakaz_txt where ") + order + QStringLiteral(" and reg_nakaz_txt_id = :p"), p);
    // Later paragraphs move up; their rows carry their items along (the key's cascade).
    closeUp(q, p, QStringLiteral("reg_nakaz_txt"), order, QStringLiteral("reg_nakaz_txt_id"), QStringLiteral("p"), false,
            [](const QString& s) {
                return QStringLiteral("left(cast(:num as varchar(32)) || ', п.' || (reg_nakaz_txt_id") + s +
                       QStringLiteral(" - 1) || coalesce('.' || reg_nakaz_txt_p_id") + s + QStringLiteral(", ''), 32)");
            });
}

} // namespace vc::orders::statements
