#include "orders/Order.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyRows.h"
#include "orders/DicOrderItem.h"
#include "orders/OrderLinks.h"
#include "orders/OrderStatements.h"

#include <QCoreApplication>

#include <optional>

namespace vc::orders {

namespace {

QVariantMap orderParams(const TInstitutionKey& inst, int registry, int order) {
    QVariantMap p;
    sql::BindInstitution(p, inst);
    p.insert(QStringLiteral("g"), registry);
    p.insert(QStringLiteral("o"), order);
    return p;
}

// The order's row as the stored-row writes name it.
db::StoredRowKey orderRow(const TInstitutionKey& inst, int registry, int order) {
    return OrderRowKey(QStringLiteral("REG_NAKAZ"), {inst, registry, order});
}

QString orderCondition(const QString& prefix = {}) {
    return sql::InstitutionCondition(prefix) + QStringLiteral(" and ") + prefix + QStringLiteral("dic_gr_nakaz_id = :g and ") +
           prefix + QStringLiteral("reg_nakaz_id = :o");
}

} // namespace

namespace sql {
void ReportNoPermission(const db::DbError& e) {
    if (e.hasGds(kNoPermission))
        ShowError(QCoreApplication::translate("vc::orders::TOrder", "У Вас відсутні права для виконання даної операції!"));
}
} // namespace sql

namespace {
std::function<bool()>& administratorCheck() {
    static std::function<bool()> check;
    return check;
}
} // namespace

QString OrderNumberText(const QVariant& number, const QVariant& abbreviation, bool groupFound) {
    const auto none = [](const QVariant& v) { return !v.isValid() || v.isNull(); };
    if (none(number))
        return {};
    bool ok = false;
    const int read = number.toInt(&ok);
    const int n = ok ? read : -1; // -1 for an unreadable number
    if (!groupFound)
        return n > 0 ? QString::number(n) : QString();
    const QString skor = none(abbreviation) ? QString() : abbreviation.toString();
    for (const QChar c : QStringLiteral("- /=*"))
        if (skor.contains(c))
            return QString::number(n) + skor;
    return QString::number(n) + QLatin1Char('-') + skor;
}

void TOrder::SetAdministratorCheck(std::function<bool()> check) { administratorCheck() = std::move(check); }

bool TOrder::IsAdministrator() { return !administratorCheck() || administratorCheck()(); }

void TOrder::reset() {
    m_registry = m_order = m_previousOrder = 0;
    m_numberId = 0;
    m_number.clear();
    m_date = {};
    m_signed = false;
    m_note.clear();
    m_read.clear();
}

void TOrder::Clear() {
    m_order = m_registry = 0;
    m_date = {};
    m_number.clear();
    m_note.clear();
    m_signed = false;
    m_read.clear();
}

void TOrder::SetValues(const TOrder& other) {
    if (&other == this)
        return;
    if (!m_db)
        m_db = other.m_db;
    m_order = other.m_order;
    m_registry = other.m_registry;
    m_date = other.m_date;
    m_number = other.Number();
    m_signed = other.m_signed;
    m_note = other.m_note;
    m_numberId = other.m_numberId;
    m_institution = other.m_institution;
    m_read = other.m_read;
    m_storedSigned = other.m_storedSigned;
}

void TOrder::SetOrder(int order) {
    if (m_loaded && m_previousOrder == 0 && order != m_order)
        m_previousOrder = m_order;
    m_order = order;
}

QString TOrder::composeNumber() const {
    if (m_registry == 0 || !m_db)
        return m_numberId > 0 ? QString::number(m_numberId) : QString();
    bool found = false;
    const QString skor = dictionaries::GroupAbbreviation(*m_db, m_registry, &found);
    if (m_numberId <= 0 && !found)
        return {};
    return OrderNumberText(m_numberId, skor, found);
}

QString TOrder::Number() const {
    if (!m_number.isEmpty() || m_registry == 0)
        return m_number;
    m_number = composeNumber();
    return m_number;
}

void TOrder::SetNumber(const QString& number) {
    const qsizetype dash = number.indexOf(QLatin1Char('-'));
    bool ok = false;
    const int n = (dash < 0 ? number : number.left(dash)).trimmed().toInt(&ok);
    m_numberId = ok ? n : 0;
    m_number = number;
}

bool TOrder::Load(const TInstitutionKey& institution, int registry, int order) {
    m_loaded = false;
    if (!m_db)
        return false;
    db::Transaction tr(*m_db, db::TransactionParams::readOnly());
    db::Query q(*m_db, tr);
    sql::Run(q, QStringLiteral("select * from reg_nakaz where ") + orderCondition(), orderParams(institution, registry, order));
    if (q.next())
        takeRow(q, institution, registry, order);
    q.close();
    tr.commit();
    return m_loaded;
}

void TOrder::takeRow(const db::Query& q, const TInstitutionKey& institution, int registry, int order,
                     const std::optional<QString>* abbreviation) {
    reset();
    m_order = order;
    m_registry = registry;
    m_signed = q.asString(QStringLiteral("PIDPIS")).trimmed() == QStringLiteral("1");
    m_storedSigned = m_signed;
    m_date = q.asDate(QStringLiteral("NAKAZ_DATE"));
    m_note = q.asString(QStringLiteral("PRIMITKA"));
    m_numberId = q.isNull(QStringLiteral("NUMBER")) ? 0 : q.asInt(QStringLiteral("NUMBER"));
    for (const char* column : {"NAKAZ_DATE", "PRIMITKA", "PIDPIS", "NUMBER"})
        m_read.insert(QLatin1String(column), q.value(QLatin1String(column)));
    m_institution = institution;
    m_loaded = true;
    if (abbreviation && m_registry != 0) {
        // as composeNumber makes it from the group read apart
        const bool found = abbreviation->has_value();
        m_number = m_numberId <= 0 && !found ? QString() : OrderNumberText(m_numberId, found ? **abbreviation : QString(), found);
    } else {
        Number();
    }
}

bool TOrder::NewOrder(const TInstitutionKey& institution, int registry) {
    m_loaded = false;
    if (!m_db)
        return false;
    reset();
    m_institution = institution;
    m_registry = registry;
    try {
        db::Transaction tr(*m_db);
        db::Query q(*m_db, tr);
        tr.start();
        QVariantMap p = orderParams(institution, registry, 0);
        sql::Run(q, QStringLiteral("select max(reg_nakaz_id) from reg_nakaz where ") + sql::InstitutionCondition() +
                        QStringLiteral(" and dic_gr_nakaz_id = :g"),
                 p);
        const qint64 top = q.next() ? q.value(0).toLongLong() : 0;
        q.close();
        // Ids come from the generator, which every workstation shares; an id the group already
        // has (rows stored before the generator) moves it past them. A database made before the
        // generator existed takes the next id after the highest (Save takes the one after that
        // when another workstation stored it first).
        sql::Run(q, QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = 'GEN_REG_NAKAZ_ID'"), {});
        const bool sequence = q.next() && q.value(0).toInt() > 0;
        q.close();
        qint64 id = top + 1;
        if (sequence) {
            sql::Run(q, QStringLiteral("select gen_id(gen_reg_nakaz_id, 1) from rdb$database"), {});
            id = q.next() ? q.value(0).toLongLong() : 0;
            q.close();
        }
        if (sequence && id <= top) {
            sql::Run(q, QStringLiteral("select gen_id(gen_reg_nakaz_id, cast(:step as bigint)) from rdb$database"),
                     {{QStringLiteral("step"), top - id + 1}});
            id = q.next() ? q.value(0).toLongLong() : 0;
            q.close();
        }
        m_order = int(id);
        sql::Run(q, QStringLiteral("select first 1 number from reg_nakaz where ") + sql::InstitutionCondition() +
                        QStringLiteral(" and dic_gr_nakaz_id = :g order by reg_nakaz_id desc"),
                 p);
        m_numberId = (q.next() && q.value(0).isValid() ? q.value(0).toInt() : 0) + 1;
        q.close();
        tr.commit();
    } catch (const db::DbError& e) {
        m_lastError = e.text();
        m_numberId = 1;
    }
    return m_order != 0;
}

bool TOrder::Save() {
    if (!m_db)
        return false;
    m_lastError.clear();
    if (m_loaded && m_storedSigned && !m_signed && !IsAdministrator()) {
        m_lastError = QCoreApplication::translate("vc::orders::TOrder", "Зняти підпис з наказу може лише адміністратор");
        return false;
    }
    if (!m_date.isValid()) {
        m_lastError = QCoreApplication::translate("vc::orders::TOrder", "Не заповнена дата наказу. Наказ не збережено.");
        return false;
    }
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tr(*m_db);
            db::Query q(*m_db, tr);
            tr.start();
            QVariantMap p = orderParams(m_institution, m_registry, m_order);
            p.insert(QStringLiteral("dt"), m_date.isValid() ? QVariant(m_date) : QVariant());
            p.insert(QStringLiteral("note"), m_note);
            p.insert(QStringLiteral("signed"), m_signed ? QStringLiteral("1") : QStringLiteral("0"));
            p.insert(QStringLiteral("num"), m_numberId);
            const QVariantMap edited{{QStringLiteral("NAKAZ_DATE"), p.value(QStringLiteral("dt"))},
                                     {QStringLiteral("PRIMITKA"), m_note},
                                     {QStringLiteral("PIDPIS"), p.value(QStringLiteral("signed"))},
                                     {QStringLiteral("NUMBER"), m_numberId}};
            // the order's fields as stored; empty when there is no such order
            const auto readStored = [&] {
                sql::Run(q, QStringLiteral("select nakaz_date, primitka, pidpis, number from reg_nakaz where ") + orderCondition(), p);
                QVariantMap row;
                if (q.next())
                    for (const char* column : {"NAKAZ_DATE", "PRIMITKA", "PIDPIS", "NUMBER"})
                        row.insert(QLatin1String(column), q.value(QLatin1String(column)));
                q.close();
                return row;
            };
            std::optional<QVariantMap> stored;
            if (!m_loaded) {
                sql::Run(q,
                         QStringLiteral("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                        "dic_gr_nakaz_id, reg_nakaz_id, nakaz_date, primitka, pidpis, number) values "
                                        "(:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :g, :o, :dt, :note, :signed, :num)"),
                         p);
            } else if (m_previousOrder == 0 || m_previousOrder == m_order) {
                // Only what this user changed since reading the order is written, and only while
                // the row still holds what was read; another workstation's change of another
                // field stays, and the links take the date and number as stored.
                db::UpdateStoredRow(*m_db, tr, orderRow(m_institution, m_registry, m_order), m_read, edited);
                stored = readStored();
                if (stored->isEmpty())
                    throw db::DbError::forUser(
                        QCoreApplication::translate("vc::orders::TOrder", "Наказ №%1 не збережено: його вилучив інший користувач.")
                            .arg(Number()));
                m_date = stored->value(QStringLiteral("NAKAZ_DATE")).toDate();
                const QVariant number = stored->value(QStringLiteral("NUMBER"));
                m_numberId = number.isNull() ? 0 : number.toInt();
                m_number.clear();
                statements::RewriteOrderLinks(q, Key(), m_order, m_order, Number(), m_date);
            } else {
                const int previous = m_previousOrder;
                m_number.clear();
                statements::RewriteOrderLinks(q, Key(), previous, m_order, Number(), m_date);
                p.insert(QStringLiteral("prev"), previous);
                sql::Run(q,
                         QStringLiteral("update reg_nakaz set reg_nakaz_id = :o, pidpis = :signed, nakaz_date = :dt, "
                                        "primitka = :note, number = :num where ") +
                             sql::InstitutionCondition() + QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :prev"),
                         p);
                if (q.rowsAffected() == 0)
                    throw db::DbError::forUser(
                        QCoreApplication::translate("vc::orders::TOrder", "Наказ №%1 не збережено: його вилучив інший користувач.")
                            .arg(Number()));
            }
            if (!stored)
                stored = readStored();
            tr.commit();
            m_loaded = true;
            m_previousOrder = 0;
            m_read = *stored;
            if (!m_read.isEmpty()) {
                // the order as stored, another workstation's changes of the fields not edited here included
                m_signed = m_read.value(QStringLiteral("PIDPIS")).toString().trimmed() == QStringLiteral("1");
                m_note = m_read.value(QStringLiteral("PRIMITKA")).toString();
            }
            m_storedSigned = m_signed;
            return true;
        } catch (const db::DbError& e) {
            // A new order whose id another workstation took meanwhile takes the next one.
            if (!m_loaded && e.isUniqueViolation() && attempt < 5) {
                const int number = m_numberId;
                const QDate date = m_date;
                const QString note = m_note;
                const bool sign = m_signed;
                if (NewOrder(m_institution, m_registry)) {
                    m_numberId = number;
                    m_date = date;
                    m_note = note;
                    m_signed = sign;
                    continue;
                }
            }
            m_lastError = e.text();
            sql::ReportNoPermission(e);
            // A stored order stays the stored order: saving it again updates it, never makes another.
            return false;
        }
    }
}

bool TOrder::Delete(bool full, bool savelink) {
    if (!m_db)
        return false;
    m_lastError.clear();
    if (full && !IsAdministrator()) {
        m_lastError =
            QCoreApplication::translate("vc::orders::TOrder", "Вилучити наказ разом із записами може лише адміністратор");
        return false;
    }
    try {
        db::Transaction tr(*m_db);
        db::Query q(*m_db, tr);
        tr.start();
        const QVariantMap p = orderParams(m_institution, m_registry, m_order);
        sql::Run(q, QStringLiteral("select pidpis from reg_nakaz where ") + orderCondition(), p);
        const bool signedOrder = q.next() && q.value(0).toString().trimmed() == QStringLiteral("1");
        q.close();
        if (signedOrder) {
            m_lastError = QCoreApplication::translate("vc::orders::TOrder", "Підписаний наказ не можна вилучити");
            return false;
        }
        // The items from the last paragraph to the first and within one from the last item on,
        // so that the renumbering after each never moves an item still to be deleted.
        sql::Run(q,
                 QStringLiteral("select reg_nakaz_txt_id, reg_nakaz_txt_p_id from reg_nakaz_txt_p where ") + orderCondition() +
                     QStringLiteral(" order by reg_nakaz_txt_id desc, reg_nakaz_txt_p_id desc"),
                 p);
        QList<QPair<int, int>> items;
        while (q.next())
            items.append({q.value(0).toInt(), q.value(1).toInt()});
        q.close();
        const QString number = Number();
        for (const auto& [paragraph, item] : items) {
            const TOrderItemKey key{Key(), paragraph, item};
            statements::UnlinkItem(q, key, full, savelink, number, m_date);
            statements::DeleteItemRow(q, key, number);
        }
        sql::Run(q, QStringLiteral("delete from reg_nakaz where ") + orderCondition(), p);
        tr.commit();
        m_loaded = false;
        return true;
    } catch (const db::DbError& e) {
        // a record linked to the order held by another workstation's unfinished save
        m_lastError = e.isLockConflict()
                          ? QCoreApplication::translate("vc::orders::TOrder",
                                                        "Наказ №%1 від %2 не вилучено: його або пов'язаний з ним запис "
                                                        "зараз змінює інший користувач. Спробуйте ще раз пізніше.")
                                .arg(Number(), m_date.toString(QStringLiteral("dd.MM.yyyy")))
                          : e.text();
        sql::ReportNoPermission(e);
        return false;
    }
}

bool TOrder::Empty() const {
    if (!m_db)
        return false;
    try {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        sql::Run(q, QStringLiteral("select first 1 reg_nakaz_txt_p_id from reg_nakaz_txt_p where ") + orderCondition(),
                 orderParams(m_institution, m_registry, m_order));
        const bool empty = !q.next();
        q.close();
        tr.commit();
        return empty;
    } catch (const db::DbError&) {
        return false;
    }
}

QList<TOrderItemRow> TOrder::LoadItems() const {
    if (!m_db)
        return {};
    return sql::ReadRows<TOrderItemRow>(
        *m_db,
        QStringLiteral("select txt.reg_nakaz_txt_id, txt.reg_nakaz_txt_p_id, txt.dic_gr_nakaz_id, txt.dic_gr_pitan_id, "
                       "txt.dic_tip_dogov_id, txt.txt_punkt, txt.txt_pidstava, par.nazva, par.nazva_2, "
                       "dogov.forms, dogov.parameters from reg_nakaz_txt_p txt "
                       "left join dic_gr_pitan par on (txt.dic_gr_pitan_id = par.dic_gr_pitan_id and "
                       "txt.dic_gr_nakaz_id = par.dic_gr_nakaz_id) "
                       "left join dic_tip_dogov dogov on (txt.dic_gr_pitan_id = dogov.dic_gr_pitan_id and "
                       "txt.dic_gr_nakaz_id = dogov.dic_gr_nakaz_id and txt.dic_tip_dogov_id = dogov.dic_tip_dogov_id) "
                       "where ") +
            orderCondition(QStringLiteral("txt.")) +
            QStringLiteral(" and txt.merged_p_id is null order by txt.reg_nakaz_txt_id, txt.reg_nakaz_txt_p_id"),
        orderParams(m_institution, m_registry, m_order), [](const db::Query& q) {
            TOrderItemRow r;
            r.Paragraph = q.value(0).toInt();
            r.Item = q.value(1).toInt();
            r.Group = q.value(2).toInt();
            r.Type = q.value(3).toInt();
            r.Kind = q.value(4).toInt();
            r.Text = q.value(5).toString();
            r.Basis = q.value(6).toString();
            r.ParagraphText = q.value(7).toString();
            r.ParagraphName = q.value(8).toString();
            r.Forms = q.value(9).toString();
            r.Parameters = q.value(10).toString();
            return r;
        });
}

} // namespace vc::orders
