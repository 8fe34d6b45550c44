#pragma once
// Private to verification: what the parts of the register check's run share: reading and
// writing rows, a value as the protocol and the engine see it, the keys and conditions of
// records, and the small rules of
// posts and specialities more than one part asks.

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "verification/RegisterVerification.h"
#include "verification/VerifyRow.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>
#include <optional>

namespace vc {

namespace {

inline QList<TVerifyRow> readRows(db::Query& q) {
    QList<TVerifyRow> rows;
    QSharedPointer<const TVerifyColumns> columns;
    while (q.next()) {
        if (!columns)
            columns = TVerifyColumns::Of(q);
        rows.append(TVerifyRow::Take(q, columns));
    }
    q.close();
    return rows;
}

inline QList<TVerifyRow> select(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    return readRows(q);
}

// The same rows as maps of their columns (for those who take them so).
inline QList<QVariantMap> selectMaps(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    QList<QVariantMap> maps;
    for (const TVerifyRow& row : select(database, tr, sql, params))
        maps.append(row.toMap());
    return maps;
}

inline void exec(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
}

inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

inline double num(const QVariant& v) {
    if (isNull(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

// Rounded to two decimals, half away from zero, as whole hundredths.
inline qint64 cents(double v) { return qint64(std::llround(v * 100.0)); }

inline QString rateText(double v) { return QString::number(double(cents(v)) / 100.0, 'g', 12); }

inline QString valueText(const QVariant& v) {
    if (isNull(v))
        return {};
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return rateText(v.value<db::Decimal>().toDouble());
    if (v.metaType().id() == QMetaType::Double)
        return rateText(v.toDouble());
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

template <typename Row>
QString str(const Row& row, const char* column) { return valueText(row.value(QLatin1String(column))); }
template <typename Row>
int integer(const Row& row, const char* column) { return row.value(QLatin1String(column)).toInt(); }
template <typename Row>
QDate date(const Row& row, const char* column) {
    const QVariant v = row.value(QLatin1String(column));
    return isNull(v) ? QDate() : (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
}

template <typename Row>
TInstitutionKey institutionOf(const Row& row) {
    return {integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"), integer(row, "NOM_USTAN")};
}

inline QVariantMap institutionParams(const TInstitutionKey& k) {
    return {{QStringLiteral("r"), k.Region}, {QStringLiteral("g"), k.Group}, {QStringLiteral("t"), k.Territory},
            {QStringLiteral("n"), k.Institution}};
}

inline QString keyCondition(const QString& prefix) {
    return QStringLiteral("%1dic_oblast_id = :r and %1gruppa = :g and %1territoriy = :t and %1nom_ustan = :n").arg(prefix);
}

inline QString workerRecord(const TVerifyRow& row) {
    return TVerifyResult::RecordKey(integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"),
                                    integer(row, "NOM_USTAN"), integer(row, "REG_KADR_PD_ID"));
}

inline QString staffRecord(const TVerifyRow& row) {
    return TVerifyResult::RecordKey(integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"),
                                    integer(row, "NOM_USTAN"), integer(row, "REG_SHTAT_ID"));
}

// Whole calendar months added, the day clipped to the month's length.
inline QDate plusMonths(const QDate& d, int months) { return d.addMonths(months); }

inline bool isInternCode(const QVariant& k4) {
    const QString code = valueText(k4);
    return code == QLatin1String("1035") || code == QLatin1String("4006");
}

// Specialities of other staff counted with doctors.
inline bool isDoctorLikeSpeciality(int speciality) { return speciality == 800 || speciality == 802 || (speciality >= 805 && speciality <= 812); }

// Institution kinds whose workers the attestation and qualification rules of doctors leave out.
inline bool isListedInstitutionKind(int kind) { return QList<int>{208, 215, 217, 218, 219, 220}.contains(kind); }

// The specialities an attestation may carry for a post's speciality (the internship ones count).
inline QList<int> attestationSpecialities(int speciality) {
    switch (speciality) {
    case 4: return {4, 180};
    case 114: return {114, 181};
    case 73: return {73, 182};
    case 54: return {54, 183};
    case 122: return {122, 184};
    default: return {speciality};
    }
}

// The columns of a table as the engine names them.
inline QSet<QString> tableColumns(db::Database& database, db::Transaction& tr, const QString& table) {
    QSet<QString> columns;
    for (const TVerifyRow& r :
         select(database, tr, QStringLiteral("select trim(rdb$field_name) f from rdb$relation_fields where rdb$relation_name = :t"),
                {{QStringLiteral("t"), table}}))
        columns.insert(str(r, "F").toUpper());
    return columns;
}

// A select list: the columns the checks read, then those the field rules test (the ones the
// table has), each once.
inline QString columnList(const QString& alias, const QStringList& fixed, const TCheckFieldList& rules, const QSet<QString>& existing) {
    QStringList names, list;
    for (const QString& c : fixed) {
        names << c.toUpper();
        list << alias + QLatin1Char('.') + c;
    }
    for (const TCheckFields& rule : rules) {
        const QString f = rule.Field().trimmed().toUpper();
        if (!rule.Problem().isEmpty() || !existing.contains(f) || names.contains(f))
            continue;
        names << f;
        list << alias + QLatin1Char('.') + f;
    }
    return list.join(QStringLiteral(", "));
}

// What every protocol line of one record repeats: its register, institution and id, and the
// columns that name it.
inline TVerifyProtocolLine protocolRecord(TVerifyProtocolLine::Register reg, const TVerifyRow& row, const char* id,
                                          const char* number, const char* name, const char* status, const char* medType) {
    TVerifyProtocolLine l;
    l.reg = reg;
    l.institution = institutionOf(row);
    l.id = integer(row, id);
    l.institutionName = str(row, "VC_USTAN");
    l.number = str(row, number);
    l.name = str(row, name);
    l.status = str(row, status);
    l.medType = str(row, medType);
    return l;
}

// Column names written as one text, separated by blanks.
inline QStringList columnNames(const char* names) {
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Reads the rows of a query ordered by institution and hands them on an institution at a time;
// a row the taker refuses is passed over.
template <typename Take, typename Check>
void byInstitution(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params, Take take,
                   Check check) {
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QList<TVerifyRow> batch;
    QSharedPointer<const TVerifyColumns> columns;
    while (q.next()) {
        if (!columns)
            columns = TVerifyColumns::Of(q);
        TVerifyRow row = TVerifyRow::Take(q, columns);
        if (!take(row))
            continue;
        if (!batch.isEmpty() && institutionOf(batch.front()) != institutionOf(row)) {
            check(batch);
            batch.clear();
        }
        batch.append(std::move(row));
    }
    q.close();
    if (!batch.isEmpty())
        check(batch);
}

// A value as the engine compares it in an equality: text without its trailing blanks.
inline QString compared(const QVariant& v) {
    QString s = v.toString();
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// Whether a value the engine reads as text equals a literal (trailing blanks ignored).
inline bool equalsText(const TVerifyRow& row, const char* column, const QString& literal) {
    const QVariant v = row.value(QLatin1String(column));
    return !isNull(v) && compared(v) == literal;
}

// The engine's ascending order of two values: nulls first, numbers by value, texts as texts.
inline int compareOrder(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) == isNull(b) ? 0 : (isNull(a) ? -1 : 1);
    if (a.metaType().id() == QMetaType::QString || b.metaType().id() == QMetaType::QString) {
        const int c = QString::compare(compared(a), compared(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const double x = num(a), y = num(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// stan_zapisi <> '2' as the engine sees it: a post without a state is neither.
inline bool notClosed(const TVerifyRow& post) {
    const QVariant v = post.value(QStringLiteral("STAN_ZAPISI"));
    return !isNull(v) && compared(v) != QLatin1String("2");
}

// The key of a post in the lists of changes.
inline QString postRecord(const TVerifyRow& post) {
    return TVerifyResult::MessageKey(integer(post, "DIC_OBLAST_ID"), integer(post, "GRUPPA"), integer(post, "TERRITORIY"),
                                     integer(post, "NOM_USTAN"), integer(post, "REG_KADR_PD_ID"), integer(post, "REG_KADR_RABOTA_ID"));
}

inline QVariantMap postParams(const TVerifyRow& post) {
    QVariantMap k = institutionParams(institutionOf(post));
    k.insert(QStringLiteral("w"), post.value(QStringLiteral("REG_KADR_PD_ID")));
    k.insert(QStringLiteral("id"), post.value(QStringLiteral("REG_KADR_RABOTA_ID")));
    return k;
}

// The condition on one post the parameters of postParams bind.
inline QString postCondition() {
    return keyCondition(QString()) + QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id");
}

// One post written back by its key: `set` names the columns, `values` the parameters they bind.
inline void updatePost(db::Database& database, db::Transaction& tr, const TVerifyRow& post, const QString& set,
                       const QVariantMap& values = {}) {
    QVariantMap k = postParams(post);
    k.insert(values);
    exec(database, tr, QStringLiteral("update reg_kadr_rabota set ") + set + QStringLiteral(" where ") + postCondition(), k);
}

inline QVariantMap workerParams(const TVerifyRow& card) {
    QVariantMap k = institutionParams(institutionOf(card));
    k.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    return k;
}

// An intern whose main post is an intern post of no rate (he works under a contract).
inline bool internUnderContract(const TVerifyRow& card, const QList<TVerifyRow>& posts) {
    const QVariant main = card.value(QStringLiteral("REG_KADR_RABOTA_ID"));
    if (isNull(main))
        return false;
    for (const TVerifyRow& post : posts)
        if (integer(post, "REG_KADR_RABOTA_ID") == main.toInt())
            return cents(num(post.value(QStringLiteral("STAVKA")))) == 0 && isInternCode(post.value(QStringLiteral("VC_K4_PROF")));
    return false;
}

// The kind of employment as the main-post rules count it (0, 1, 2, 3 and above).
inline int kindOf(const TVerifyRow& post) { return qBound(0, integer(post, "DIC_TIP_SUMIS_ID"), 3); }

// The base level of an education as its text.
inline QString levelText(const QVariant& base) {
    const QString b = valueText(base);
    if (b == QLatin1String("1"))
        return QStringLiteral("вища");
    if (b == QLatin1String("2"))
        return QStringLiteral("середня спеціальна");
    if (b == QLatin1String("3"))
        return QStringLiteral("-");
    return {};
}

// The worker's main post among his current ones (flagged main, of the main place of work or an
// external combination), the first in the order of the posts.
inline const TVerifyRow* flaggedMainPost(const QList<TVerifyRow>& posts) {
    for (const TVerifyRow& post : posts) {
        const QVariant kind = post.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
        if (equalsText(post, "NOVIY", QStringLiteral("так")) && notClosed(post) && !isNull(kind) &&
            (kind.toInt() == 0 || kind.toInt() == 1))
            return &post;
    }
    return nullptr;
}

inline bool isMedicalType(int type) { return type == 1 || type == 2 || type == 4 || type == 5; }

// Doctors and pharmacists.
inline bool isDoctorType(int type) { return type == 1 || type == 4; }

// A dictionary code of a record: the dictionaries' row 0 is their "-", so 0 and below (and null)
// are "nothing chosen", -1.
inline int dictionaryCode(const TVerifyRow& row, const char* column) {
    const int v = integer(row, column);
    return v <= 0 ? -1 : v;
}

// The rules of the field dictionary over one record, and over a worker's records: the first that
// fails them.
inline std::optional<TRuleFindings> ruleFailure(const TCheckFieldList& rules, const TVerifyRow& record) {
    TRuleFindings f;
    if (VerifyCheckFields(rules, f.errors, f.warnings, record))
        return std::nullopt;
    return f;
}

template <typename Rows>
std::optional<TRuleFindings> ruleFailure(const TCheckFieldList& rules, const Rows& records) {
    for (const TVerifyRow& record : records)
        if (std::optional<TRuleFindings> f = ruleFailure(rules, record))
            return f;
    return std::nullopt;
}

} // namespace

} // namespace vc
