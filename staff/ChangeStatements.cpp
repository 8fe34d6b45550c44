#include "staff/ChangeStatements.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "office/engine/Templates.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "staff/StaffSql.h"

#include <QCoreApplication>

namespace vc::staff {

namespace {

// A typed pattern matched from the beginning of the text, any letter case (the apostrophe is
// data like any other character: the pattern is bound).
QString startsWithCondition(const QString& column, const QString& param)
{
    return QStringLiteral(" and (upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(1000)) COLLATE WIN1251_UA))")
        .arg(column, param);
}

db::Decimal decimalOf(const QVariant& v, int scale)
{
    if (isNullValue(v))
        return db::Decimal(0, scale);
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>();
    const int type = v.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short)
        return db::Decimal(v.toLongLong(), 0);
    return DecimalOf(v.toDouble(), scale);
}

db::Decimal absOf(const db::Decimal& d) { return d.units < 0 ? db::Decimal(-d.units, d.scale) : d; }

void exec(db::Transaction& tr, const QString& sql, const QVariantMap& params, quint64* affected = nullptr)
{
    db::Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    if (affected)
        *affected = q.rowsAffected();
}

QVariant orNull(const QString& text) { return text.trimmed().isEmpty() ? QVariant() : QVariant(text); }
QVariant orNull(const QDate& date) { return date.isValid() ? QVariant(date) : QVariant(); }

// The dates of `column` from `from` to `to`, each end left open when not given.
void addDateRange(TChangeSql& st, const QString& column, const QDate& from, const QDate& to)
{
    if (from.isValid()) {
        st.sql += QStringLiteral(" and (%1 >= :date_from)").arg(column);
        st.params.insert(QStringLiteral("date_from"), from);
    }
    if (to.isValid()) {
        st.sql += QStringLiteral(" and (%1 <= :date_to)").arg(column);
        st.params.insert(QStringLiteral("date_to"), to);
    }
}

} // namespace

TChangeSql ChangeStatementListSql(const TInstitutionKey& institution, const TChangeStatementFilter& filter)
{
    TChangeSql st;
    st.sql = QStringLiteral("select * from reg_shtat_zam_n where ") + institutionWhere();
    st.params = institutionParams(institution);
    // a bound the user moved from its end counts, the other then stands at its end
    if (filter.numberFrom > 0 || filter.numberTo < TChangeStatementFilter().numberTo) {
        st.sql += QStringLiteral(" and (dokum_nom >= :number_from and dokum_nom <= :number_to)");
        st.params.insert(QStringLiteral("number_from"), filter.numberFrom);
        st.params.insert(QStringLiteral("number_to"), filter.numberTo);
    }
    addDateRange(st, QStringLiteral("dokum_date_on"), filter.dateFrom, filter.dateTo);
    if (!filter.note.trimmed().isEmpty()) {
        st.sql += startsWithCondition(QStringLiteral("primitka"), QStringLiteral("note"));
        st.params.insert(QStringLiteral("note"), filter.note + QLatin1Char('%'));
    }
    st.sql += QStringLiteral(" order by dokum_date_on, reg_shtat_zam_n_id");
    return st;
}

int NextChangeStatementId(db::Transaction& tr, const TInstitutionKey& institution)
{
    QString sql = QStringLiteral("select max(reg_shtat_zam_n_id) from reg_shtat_zam_n where ") + institutionWhere();
    QVariantMap params = institutionParams(institution);
    if (TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment)) {
        // the greatest identifier inside this workstation's block
        sql += QStringLiteral(" and reg_shtat_zam_n_id < :block_till");
        params.insert(QStringLiteral("block_till"), qint64(GetWorkstationRangeIndex()) * WorkstationBlockSize + WorkstationBlockSize);
    }
    return GetNextKeyValue(sql, true, params, &tr);
}

int NextChangeStatementNumber(db::Transaction& tr, const TInstitutionKey& institution)
{
    return GetNextKeyValue(QStringLiteral("select max(dokum_nom) max_nom from reg_shtat_zam_n where ") + institutionWhere(),
                           false, institutionParams(institution), &tr);
}

int StoreChangeStatement(db::Database& database, TChangeStatement& statement)
{
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        const bool inserting = statement.id <= 0;
        const int id = inserting ? NextChangeStatementId(tr, statement.institution) : statement.id;
        const QVariant number = isNullValue(statement.number) ? QVariant(NextChangeStatementNumber(tr, statement.institution))
                                                              : statement.number;
        QVariantMap params = institutionParams(statement.institution);
        params.insert(QStringLiteral("id"), id);
        params.insert(QStringLiteral("number"), number);
        params.insert(QStringLiteral("date_on"), orNull(statement.date));
        params.insert(QStringLiteral("note"), orNull(statement.note));
        quint64 affected = 0;
        exec(tr,
             inserting ? QStringLiteral("insert into reg_shtat_zam_n (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                        "reg_shtat_zam_n_id, dokum_nom, dokum_date_on, primitka) values (:dic_oblast_id, "
                                        ":gruppa, :territoriy, :nom_ustan, :id, :number, :date_on, :note)")
                       : QStringLiteral("update reg_shtat_zam_n set dokum_nom = :number, dokum_date_on = :date_on, "
                                        "primitka = :note where ") +
                             institutionWhere() + QStringLiteral(" and reg_shtat_zam_n_id = :id"),
             params, &affected);
        if (affected == 0)
            throw db::DbError(QCoreApplication::translate("vc::staff::ChangeStatements", "Відомість замін вилучено іншим користувачем"));
        statement.id = id;
        statement.number = number;
        return id;
    });
}

void DeleteChangeStatement(db::Database& database, const TInstitutionKey& institution, int statementId)
{
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        QVariantMap params = institutionParams(institution);
        params.insert(QStringLiteral("id"), statementId);
        const QString of = QStringLiteral(" where ") + institutionWhere() + QStringLiteral(" and reg_shtat_zam_n_id = :id");
        exec(tr, QStringLiteral("update reg_shtat_zam set trg = '2'") + of, params);
        exec(tr, QStringLiteral("delete from reg_shtat_zam") + of, params);
        exec(tr, QStringLiteral("delete from reg_shtat_zam_n") + of, params);
    });
}

TChangeSql ChangeRowListSql(const TInstitutionKey& institution, int statementId, const TChangeRowFilter& filter)
{
    TChangeSql st;
    st.sql = QStringLiteral(
                 "select zam.*, shtat.prioritet, shtat.nazva, podr.nazva as nazva1, "
                 "coalesce(round(zam.stavka * shtat.oklad_shtat, 3), 0) as fond, "
                 "row_number() over (order by zam.reg_shtat_zam_id) as nom_pp "
                 "from reg_shtat_zam zam "
                 "join reg_shtat shtat on zam.shtat_dic_oblast_id = shtat.dic_oblast_id and zam.shtat_gruppa = shtat.gruppa "
                 "and zam.shtat_territoriy = shtat.territoriy and zam.shtat_nom_ustan = shtat.nom_ustan "
                 "and zam.reg_shtat_id = shtat.reg_shtat_id "
                 "join dic_podrazd podr on shtat.dic_oblast_id = podr.dic_oblast_id and shtat.gruppa = podr.gruppa "
                 "and shtat.territoriy = podr.territoriy and shtat.nom_ustan = podr.nom_ustan "
                 "and shtat.dic_podrazd_id = podr.dic_podrazd_id where ") +
             institutionWhere(QStringLiteral("zam.")) + QStringLiteral(" and zam.reg_shtat_zam_n_id = :statement_id");
    st.params = institutionParams(institution);
    st.params.insert(QStringLiteral("statement_id"), statementId);
    addDateRange(st, QStringLiteral("zam.zam_date_on"), filter.dateFrom, filter.dateTo);
    if (!filter.post.trimmed().isEmpty()) {
        st.sql += startsWithCondition(QStringLiteral("shtat.nazva"), QStringLiteral("post"));
        st.params.insert(QStringLiteral("post"), filter.post + QLatin1Char('%'));
    }
    if (!filter.subdivision.trimmed().isEmpty()) {
        st.sql += startsWithCondition(QStringLiteral("podr.nazva"), QStringLiteral("subdivision"));
        st.params.insert(QStringLiteral("subdivision"), filter.subdivision + QLatin1Char('%'));
    }
    st.sql += QStringLiteral(" order by zam.reg_shtat_zam_id");
    return st;
}

int StoreChangeRow(db::Database& database, TChangeRow& row)
{
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        const bool inserting = row.id <= 0;
        QVariantMap params = institutionParams(row.institution);
        params.insert(QStringLiteral("statement_id"), row.statementId);
        const QString of = institutionWhere() + QStringLiteral(" and reg_shtat_zam_n_id = :statement_id");
        const int id = inserting ? GetNextKeyValue(QStringLiteral("select max(reg_shtat_zam_id) from reg_shtat_zam where ") + of,
                                                   false, params, &tr)
                                 : row.id;
        params.insert(QStringLiteral("id"), id);
        params.insert(QStringLiteral("staff_id"), row.staffId > 0 ? QVariant(row.staffId) : QVariant());
        params.insert(QStringLiteral("rates"), QVariant::fromValue(row.rates));
        params.insert(QStringLiteral("date_on"), orNull(row.date));
        quint64 affected = 0;
        // the staff row is one of the statement's own institution
        exec(tr,
             inserting
                 ? QStringLiteral("insert into reg_shtat_zam (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_zam_n_id, "
                                  "reg_shtat_zam_id, reg_shtat_id, shtat_dic_oblast_id, shtat_gruppa, shtat_territoriy, "
                                  "shtat_nom_ustan, stavka, zam_date_on, trg) values (:dic_oblast_id, :gruppa, :territoriy, "
                                  ":nom_ustan, :statement_id, :id, :staff_id, :dic_oblast_id, :gruppa, :territoriy, "
                                  ":nom_ustan, :rates, :date_on, '1')")
                 : QStringLiteral("update reg_shtat_zam set reg_shtat_id = :staff_id, shtat_dic_oblast_id = :dic_oblast_id, "
                                  "shtat_gruppa = :gruppa, shtat_territoriy = :territoriy, shtat_nom_ustan = :nom_ustan, "
                                  "stavka = :rates, zam_date_on = :date_on, trg = '1' where ") +
                       of + QStringLiteral(" and reg_shtat_zam_id = :id"),
             params, &affected);
        if (affected == 0)
            throw db::DbError(QCoreApplication::translate("vc::staff::ChangeStatements", "Рядок відомості замін вилучено іншим користувачем"));
        row.id = id;
        return id;
    });
}

void DeleteChangeRow(db::Database& database, const TInstitutionKey& institution, int statementId, int rowId)
{
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        QVariantMap params = institutionParams(institution);
        params.insert(QStringLiteral("statement_id"), statementId);
        params.insert(QStringLiteral("id"), rowId);
        const QString of = QStringLiteral(" where ") + institutionWhere() +
                           QStringLiteral(" and reg_shtat_zam_n_id = :statement_id and reg_shtat_zam_id = :id");
        exec(tr, QStringLiteral("update reg_shtat_zam set trg = '2'") + of, params);
        exec(tr, QStringLiteral("delete from reg_shtat_zam") + of, params);
    });
}

TChangeTotals SumChangeLines(const QList<TChangeLine>& lines)
{
    TChangeTotals t;
    for (const TChangeLine& l : lines) {
        if (l.rates.units < 0) {
            t.removedRates = DecimalAdd(t.removedRates, absOf(l.rates));
            t.removedFund = DecimalAdd(t.removedFund, absOf(l.fund));
        } else {
            t.addedRates = DecimalAdd(t.addedRates, l.rates);
            t.addedFund = DecimalAdd(t.addedFund, l.fund);
        }
        t.totalRates = DecimalAdd(t.totalRates, l.rates);
        t.totalFund = DecimalAdd(t.totalFund, l.fund);
    }
    return t;
}

QList<TChangeLine> ReadChangeLines(db::Database& database, const TInstitutionKey& institution, int statementId,
                                   const TChangeRowFilter& filter)
{
    const TChangeSql st = ChangeRowListSql(institution, statementId, filter);
    QList<TChangeLine> lines;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(st.sql);
    q.setParams(st.params);
    q.execute();
    while (q.next()) {
        TChangeLine l;
        l.id = intValue(q.value(QStringLiteral("REG_SHTAT_ZAM_ID")));
        l.subdivision = q.value(QStringLiteral("NAZVA1")).toString().trimmed();
        l.post = q.value(QStringLiteral("NAZVA")).toString().trimmed();
        l.rates = decimalOf(q.value(QStringLiteral("STAVKA")), 2);
        l.fund = decimalOf(q.value(QStringLiteral("FOND")), 3);
        lines << l;
    }
    q.close();
    tr.commit();
    return lines;
}

QString PostChangeStatementOrder(const QString& field, bool descending)
{
    static const QStringList statementColumns{QStringLiteral("REG_SHTAT_ZAM_N_ID"), QStringLiteral("DOKUM_NOM"),
                                              QStringLiteral("DOKUM_DATE_ON"), QStringLiteral("PRIMITKA")};
    static const QStringList rowColumns{QStringLiteral("REG_SHTAT_ZAM_ID"), QStringLiteral("STAVKA"),
                                        QStringLiteral("ZAM_DATE_ON")};
    const QString f = field.toUpper();
    QString order;
    if (statementColumns.contains(f))
        order = QStringLiteral(" order by zam_n.") + f;
    else if (rowColumns.contains(f))
        order = QStringLiteral(" order by zam.") + f;
    else
        return QStringLiteral(" order by zam_n.reg_shtat_zam_n_id, zam.reg_shtat_zam_id");
    return descending ? order + QStringLiteral(" desc") : order;
}

TChangeSql PostChangeStatementsSql(const TPostChangeRef& ref, const QString& order)
{
    TChangeSql st;
    st.sql = QStringLiteral("select zam_n.dic_oblast_id, zam_n.gruppa, zam_n.territoriy, zam_n.nom_ustan, "
                            "zam_n.reg_shtat_zam_n_id, zam_n.dokum_nom, zam_n.dokum_date_on, zam_n.primitka, "
                            "zam.reg_shtat_zam_id, zam.stavka, zam.zam_date_on, zam.reg_shtat_id "
                            "from reg_shtat_zam_n zam_n join reg_shtat_zam zam on zam_n.dic_oblast_id = zam.dic_oblast_id "
                            "and zam_n.gruppa = zam.gruppa and zam_n.territoriy = zam.territoriy "
                            "and zam_n.nom_ustan = zam.nom_ustan and zam_n.reg_shtat_zam_n_id = zam.reg_shtat_zam_n_id where ") +
             institutionWhere(QStringLiteral("zam_n."));
    st.params = institutionParams(ref.staffRow.Institution);
    if (ref.staffRow.Staff > 0) {
        st.sql += QStringLiteral(" and zam.reg_shtat_id = :staff_id");
        st.params.insert(QStringLiteral("staff_id"), ref.staffRow.Staff);
    } else {
        st.sql += QStringLiteral(
                      " and zam.reg_shtat_id in (select shtat.reg_shtat_id from reg_shtat shtat "
                      "join dic_podrazd podr on podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa "
                      "and podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan "
                      "and podr.dic_podrazd_id = shtat.dic_podrazd_id "
                      "left join dic_dolgnost post on post.k4_prof = shtat.k4_prof where ") +
                  institutionWhere(QStringLiteral("shtat.")) +
                  QStringLiteral(" and trim(podr.nazva) = :subdivision and (trim(post.nazva) = :post or trim(shtat.nazva) = :post))");
        st.params.insert(QStringLiteral("subdivision"), ref.subdivision.trimmed());
        st.params.insert(QStringLiteral("post"), ref.post.trimmed());
    }
    st.sql += order;
    return st;
}

TChangeStatementDocument BuildChangeStatementDocument(const QList<TChangeLine>& lines, const QString& number,
                                                      const QString& dateText, const QString& headPost,
                                                      const QString& headName)
{
    TChangeStatementDocument d;
    d.markers = {{QStringLiteral("<DOKUM_NOM>"), number},
                 {QStringLiteral("<DOKUM_DATE_ON>"), dateText},
                 {QStringLiteral("<nach_nazva>"), QLatin1Char(' ') + headPost},
                 {QStringLiteral("<NAM_GL_VRACH>"), QLatin1Char(' ') + headName},
                 {QStringLiteral("<YEAR>"), dateText.mid(6, 4)}};
    for (const TChangeLine& l : lines) {
        const bool removed = l.rates.units < 0;
        QList<QStringList>& table = removed ? d.removed : d.added;
        table << QStringList{QString::number(table.size() + 1), l.subdivision, l.post,
                             NumberText(removed ? absOf(l.rates) : l.rates), NumberText(removed ? absOf(l.fund) : l.fund)};
    }
    const TChangeTotals t = SumChangeLines(lines);
    const QString total = QCoreApplication::translate("vc::staff::ChangeStatements", "Всього:");
    d.addedTotal = QStringList{QString(), total, QString(), NumberText(t.addedRates), NumberText(t.addedFund)};
    d.removedTotal = QStringList{QString(), total, QString(), NumberText(t.removedRates), NumberText(t.removedFund)};
    return d;
}

void ReadInstitutionHead(db::Database& database, const TInstitutionKey& institution, QString& headPost, QString& headName)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select ustan.nam_gl_vrach, nach.nazva nach_nazva from reg_ustan ustan "
                             "left outer join dic_nach nach on nach.dic_nach_id = ustan.dic_nach_id where ") +
              institutionWhere(QStringLiteral("ustan.")));
    q.setParams(institutionParams(institution));
    q.execute();
    if (q.next()) {
        headName = q.value(QStringLiteral("NAM_GL_VRACH")).toString().trimmed();
        headPost = q.value(QStringLiteral("NACH_NAZVA")).toString().trimmed();
    }
    q.close();
    tr.commit();
}

namespace {

bool writeChangeStatement(IOfficeTextDocumentExport& doc, const TChangeStatementDocument& d)
{
    // The markers first: "<!1>" and "<!2>" stand in the first cells the rows then fill.
    for (const auto& [marker, text] : d.markers)
        doc.ReplaceText(marker, text, 12, {});
    doc.ReplaceText(QStringLiteral("<!1>"), QString(), 12, {});
    doc.ReplaceText(QStringLiteral("<!2>"), QString(), 12, {});
    static const TOpenHA align[] = {ohaRight, ohaLeft, ohaLeft, ohaRight, ohaRight};
    bool ok = true;
    const auto fill = [&](int table, const QList<QStringList>& rows, const QStringList& total) {
        // row 0 holds the column titles
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 5; ++c)
                ok = doc.InsertIntoTextTableCell(rows[r][c], table, c, r + 1, align[c], true, -1, {}) && ok;
        for (int c = 0; c < 5; ++c)
            ok = doc.InsertIntoTextTableCell(total[c], table, c, int(rows.size()) + 1, c == 1 ? ohaLeft : ohaRight, true, -1,
                                             TOpenFS{} << ofsBold) &&
                 ok;
    };
    fill(0, d.added, d.addedTotal);
    fill(1, d.removed, d.removedTotal);
    return ok;
}

} // namespace

bool PrintChangeStatement(db::Database& database, const TInstitutionKey& institution, int statementId,
                          const QString& number, const QString& dateText, int suite,
                          const TChangeRowFilter& filter)
{
    if (suite != 1 && suite != 2)
        return false;
    QString headPost, headName;
    ReadInstitutionHead(database, institution, headPost, headName);
    const TChangeStatementDocument d =
        BuildChangeStatementDocument(ReadChangeLines(database, institution, statementId, filter), number, dateText, headPost, headName);
    const QString templ = output::dotTemplate(ChangeStatementTemplateName());
    const QString name = QCoreApplication::translate("vc::staff::ChangeStatements", "Відомість замін штатного розпису №") + number;
    if (suite == 1) {
        TOpenOffice doc;
        doc.setDocumentName(name);
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        writeChangeStatement(doc, d);
        return doc.DocumentVisible();
    }
    TWord doc;
    if (!doc.CreateDocumentFromTemplate(templ))
        return false;
    writeChangeStatement(doc, d);
    return doc.DocumentVisible();
}

} // namespace vc::staff
