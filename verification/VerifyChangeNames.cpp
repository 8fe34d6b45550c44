#include "verification/VerifyChangeNames.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "verification/VerifyResult.h"

#include <QCoreApplication>
#include <QDate>

namespace vc {

namespace {

QVariantMap institutionKey(const QList<int>& key) {
    return {{QStringLiteral("r"), key.value(0)}, {QStringLiteral("g"), key.value(1)}, {QStringLiteral("t"), key.value(2)},
            {QStringLiteral("n"), key.value(3)}};
}

const QString kOfInstitution = QStringLiteral("dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n");

QString nameCell(const QVariantList& row, int i) {
    const QVariant v = row.value(i);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

// "a, b" of the parts that are not empty
QString joinedParts(const QStringList& parts, const QString& separator = QStringLiteral(", ")) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(separator);
}

} // namespace

TVerifyChangeNames::TVerifyChangeNames(db::Database& database)
    : m_db(database), m_tr(std::make_unique<db::Transaction>(database, db::TransactionParams::readOnly())) {}

TVerifyChangeNames::~TVerifyChangeNames() {
    if (m_tr && m_tr->isActive())
        m_tr->rollback();
}

QVariantList TVerifyChangeNames::row(const QString& sql, const QVariantMap& params) {
    m_tr->startIfNeeded();
    db::Query q(m_db, *m_tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QVariantList out;
    if (q.next())
        out = q.row();
    q.close();
    return out;
}

QVariantList TVerifyChangeNames::workerRecord(const QList<int>& key, const QString& table, const QString& idColumn,
                                              const QString& columns, int id) {
    // the table and column names are the program's own; the key and the number are parameters
    QVariantMap p = institutionKey(key);
    p.insert(QStringLiteral("w"), key.value(4));
    p.insert(QStringLiteral("id"), id);
    return row(QStringLiteral("select %1 from %2 where ").arg(columns, table) + kOfInstitution +
                   QStringLiteral(" and reg_kadr_pd_id = :w and %1 = :id").arg(idColumn),
               p);
}

QString TVerifyChangeNames::institutionName(const QList<int>& key) {
    const QString id = QStringLiteral("U%1,%2,%3,%4").arg(key.value(0)).arg(key.value(1)).arg(key.value(2)).arg(key.value(3));
    if (!m_names.contains(id)) {
        const QVariantList r = row(QStringLiteral("select nazva, povna_nazva from reg_ustan where ") + kOfInstitution, institutionKey(key));
        m_names.insert(id, nameCell(r, 0).isEmpty() ? nameCell(r, 1) : nameCell(r, 0));
    }
    return m_names.value(id);
}

QString TVerifyChangeNames::worker(const QList<int>& key) {
    const QString id = QStringLiteral("W") + TVerifyResult::RecordKey(key.value(0), key.value(1), key.value(2), key.value(3), key.value(4));
    if (!m_names.contains(id)) {
        QVariantMap p = institutionKey(key);
        p.insert(QStringLiteral("w"), key.value(4));
        const QVariantList r = row(QStringLiteral("select prizvische, imya, pobatkovi, fio, tab_nom from reg_kadr_pd where ") +
                                       kOfInstitution + QStringLiteral(" and reg_kadr_pd_id = :w"),
                                   p);
        QString name = joinedParts({nameCell(r, 0), nameCell(r, 1), nameCell(r, 2)}, QStringLiteral(" "));
        if (name.isEmpty())
            name = nameCell(r, 3);
        if (!r.isEmpty() && !nameCell(r, 4).isEmpty())
            name = joinedParts({name, QCoreApplication::translate("TVerifyChangeNames", "таб. № %1").arg(nameCell(r, 4))});
        m_names.insert(id, name);
    }
    return m_names.value(id);
}

QString TVerifyChangeNames::post(const QList<int>& key, int postId) {
    const QString id = QStringLiteral("P") + TVerifyResult::MessageKey(key.value(0), key.value(1), key.value(2), key.value(3),
                                                                       key.value(4), postId);
    if (!m_names.contains(id)) {
        const QVariantList r = workerRecord(key, QStringLiteral("reg_kadr_rabota"), QStringLiteral("reg_kadr_rabota_id"),
                                            QStringLiteral("nazva_pos, nazva_podr, tab_nom"), postId);
        QString text;
        if (r.isEmpty())
            text = QCoreApplication::translate("TVerifyChangeNames", "посада, якої вже немає");
        else {
            text = nameCell(r, 0);
            if (!nameCell(r, 1).isEmpty())
                text += QStringLiteral(" (") + nameCell(r, 1) + QLatin1Char(')');
        }
        m_names.insert(id, text);
    }
    return m_names.value(id);
}

QString TVerifyChangeNames::vacation(const QList<int>& key, int vacationId) {
    const QVariantList r = workerRecord(key, QStringLiteral("reg_kadr_vidp"), QStringLiteral("reg_kadr_vidp_id"),
                                        QStringLiteral("vidp_date_from, vidp_date_to"), vacationId);
    if (r.isEmpty())
        return QCoreApplication::translate("TVerifyChangeNames", "відпустка, якої вже немає");
    return QCoreApplication::translate("TVerifyChangeNames", "відпустка з %1 по %2").arg(nameCell(r, 0), nameCell(r, 1));
}

QString TVerifyChangeNames::attestation(const QList<int>& key, int attestationId) {
    const QVariantList r = workerRecord(key, QStringLiteral("reg_kadr_attest"), QStringLiteral("reg_kadr_attest_id"),
                                        QStringLiteral("attest_date, nazva_spec"), attestationId);
    if (r.isEmpty())
        return QCoreApplication::translate("TVerifyChangeNames", "атестація, якої вже немає");
    return joinedParts({QCoreApplication::translate("TVerifyChangeNames", "атестація від %1").arg(nameCell(r, 0)), nameCell(r, 1)});
}

QString TVerifyChangeNames::staffRow(const QList<int>& key, int rowId) {
    const QString id = QStringLiteral("S") + TVerifyResult::RecordKey(key.value(0), key.value(1), key.value(2), key.value(3), rowId);
    if (!m_names.contains(id)) {
        QVariantMap p = institutionKey(key);
        p.insert(QStringLiteral("id"), rowId);
        const QVariantList r =
            row(QStringLiteral("select s.nazva, d.nazva from reg_shtat s left join dic_podrazd d on (d.dic_oblast_id = "
                               "s.dic_oblast_id and d.gruppa = s.gruppa and d.territoriy = s.territoriy and d.nom_ustan = "
                               "s.nom_ustan and d.dic_podrazd_id = s.dic_podrazd_id) where s.dic_oblast_id = :r and s.gruppa = :g "
                               "and s.territoriy = :t and s.nom_ustan = :n and s.reg_shtat_id = :id"),
                p);
        m_names.insert(id, r.isEmpty() ? QCoreApplication::translate("TVerifyChangeNames", "штатна посада, якої вже немає")
                                       : joinedParts({nameCell(r, 1), nameCell(r, 0)}, QStringLiteral(": ")));
    }
    return m_names.value(id);
}

QString TVerifyChangeNames::staffChange(const QList<int>& key, int list, int changeId) {
    QVariantMap p = institutionKey(key);
    p.insert(QStringLiteral("l"), list);
    p.insert(QStringLiteral("id"), changeId);
    const QVariantList r = row(QStringLiteral("select reg_shtat_id, shtat_dic_oblast_id, shtat_gruppa, shtat_territoriy, "
                                              "shtat_nom_ustan, zam_date_on from reg_shtat_zam where ") +
                                   kOfInstitution + QStringLiteral(" and reg_shtat_zam_n_id = :l and reg_shtat_zam_id = :id"),
                               p);
    if (r.isEmpty())
        return QCoreApplication::translate("TVerifyChangeNames", "зміна, якої вже немає");
    QList<int> of = key;
    if (!nameCell(r, 1).isEmpty())
        of = {r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toInt()};
    return joinedParts({QCoreApplication::translate("TVerifyChangeNames", "зміна від %1").arg(nameCell(r, 5)), nameCell(r, 0).isEmpty() ? QString() : staffRow(of, r.value(0).toInt())});
}

QString TVerifyChangeNames::dictionaryOf(const QString& table, const QString& column) {
    const QString id = table.toUpper() + QLatin1Char('.') + column.toUpper();
    const auto known = m_dictionaries.constFind(id);
    if (known != m_dictionaries.constEnd())
        return *known;
    // the foreign key of this one column and the table it refers to, with its own one-column key
    const QVariantList r = row(
        QStringLiteral("select trim(p.rdb$relation_name), trim(ps.rdb$field_name) from rdb$relation_constraints f "
                       "join rdb$index_segments fs on (fs.rdb$index_name = f.rdb$index_name) "
                       "join rdb$ref_constraints rc on (rc.rdb$constraint_name = f.rdb$constraint_name) "
                       "join rdb$relation_constraints p on (p.rdb$constraint_name = rc.rdb$const_name_uq) "
                       "join rdb$index_segments ps on (ps.rdb$index_name = p.rdb$index_name) "
                       "where f.rdb$constraint_type = 'FOREIGN KEY' and f.rdb$relation_name = :tab "
                       "and fs.rdb$field_name = :col "
                       "and (select count(*) from rdb$index_segments s where s.rdb$index_name = f.rdb$index_name) = 1 "
                       "and exists (select 1 from rdb$relation_fields n where n.rdb$relation_name = p.rdb$relation_name "
                       "and n.rdb$field_name = 'NAZVA')"),
        {{QStringLiteral("tab"), table.toUpper()}, {QStringLiteral("col"), column.toUpper()}});
    const QString dictionary = r.isEmpty() ? QString() : nameCell(r, 0) + QLatin1Char('.') + nameCell(r, 1);
    m_dictionaries.insert(id, dictionary);
    return dictionary;
}

QString TVerifyChangeNames::dictionaryName(const QString& dictionary, int code) {
    const QString id = QStringLiteral("D%1=%2").arg(dictionary).arg(code);
    if (!m_names.contains(id)) {
        // table and key column as the database's own structure names them
        const QVariantList r = row(QStringLiteral("select nazva from %1 where %2 = :code")
                                       .arg(dictionary.section(QLatin1Char('.'), 0, 0), dictionary.section(QLatin1Char('.'), 1)),
                                   {{QStringLiteral("code"), code}});
        const QString name = nameCell(r, 0);
        m_names.insert(id, name.isEmpty() ? QString::number(code) : name);
    }
    return m_names.value(id);
}

QString TVerifyChangeNames::value(const TVerifyChange& change, const QList<int>& key, const QString& text) {
    if (text.isEmpty() || text == RemovedValue())
        return text;
    bool number = false;
    const int code = text.toInt(&number);
    if (!number)
        return text;
    const QString table = change.table.toUpper();
    const QString column = change.column.toUpper();
    // references to the worker's own posts
    if (key.size() >= 5 && ((table == u"REG_KADR_PD" && column == u"REG_KADR_RABOTA_ID") ||
                            (table == u"POSTTRANSFER" && column == u"TRANSFER_RABOTA_ID") ||
                            (table == u"REG_KADR_VIDP" && column == u"REG_KADR_RABOTA_ID")))
        return code > 0 ? post(key, code) : text;
    const QString dictionary = dictionaryOf(table, column);
    if (!dictionary.startsWith(u"DIC_"))
        return text;
    return dictionaryName(dictionary, code);
}

TVerifyChangeText TVerifyChangeNames::Describe(const TVerifyChange& change) {
    TVerifyChangeText out{QString(), change.record, change.oldValue, change.newValue};
    const QList<int> key = TVerifyResult::KeyParts(change.record);
    if (key.size() < 5)
        return out;
    const QString table = change.table.toUpper();
    out.institution = institutionName(key);
    QString record;
    if (table == u"REG_SHTAT")
        record = staffRow(key, key[4]);
    else if (table == u"REG_SHTAT_ZAM")
        record = key.size() >= 6 ? staffChange(key, key[4], key[5]) : QString();
    else {
        // the other tables are the worker's and his records'
        record = worker(key);
        QString of;
        if (key.size() >= 6) {
            if (table == u"REG_KADR_RABOTA" || table == u"POSTTRANSFER")
                of = post(key, key[5]);
            else if (table == u"REG_KADR_VIDP")
                of = vacation(key, key[5]);
            else if (table == u"REG_KADR_ATTEST")
                of = attestation(key, key[5]);
        } else if (table == u"REG_VACATION_REST") {
            // a cached rest: "post/kind/working year" after the worker's key
            const QStringList parts = change.record.section(QLatin1Char('/'), 1).split(QLatin1Char('/'));
            if (parts.size() >= 3) {
                bool ok = false;
                const int postId = parts[0].toInt(&ok);
                of = joinedParts({ok && postId > 0 ? post(key, postId) : QString(), QCoreApplication::translate("TVerifyChangeNames", "робочий рік %1").arg(parts[2])});
            }
        }
        if (!of.isEmpty())
            record = record.isEmpty() ? of : record + QStringLiteral(": ") + of;
    }
    if (!record.isEmpty())
        out.record = record;
    out.oldValue = value(change, key, change.oldValue);
    out.newValue = value(change, key, change.newValue);
    return out;
}

} // namespace vc
