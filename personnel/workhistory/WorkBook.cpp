#include "personnel/workhistory/WorkBookEntries.h"
#include "personnel/workhistory/WorkBookEntrySave.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "shell/declension/PersonalName.h"

#include <QRegularExpression>
#include <functional>

namespace vc::personnel {

namespace {

// A select or statement with named parameters in src.tr; the first row read when there is one.
struct Stmt {
    db::Query q;
    Stmt(TExperienceSource src, const QString& sql, const QVariantMap& params) : q(src.db, src.tr) {
        q.prepare(sql);
        q.setParams(params);
        src.tr.startIfNeeded();
        q.execute();
    }
};

QVariant bookScalar(TExperienceSource src, const QString& sql, const QVariantMap& params) {
    Stmt s(src, sql, params);
    return s.q.next() ? s.q.value(0) : QVariant();
}

int bookIntOr(const QVariant& v, int fallback) {
    bool ok = false;
    const int i = v.toInt(&ok);
    return v.isValid() && ok ? i : fallback;
}

QVariant bookIdOrNull(int v) {
    return v == -1 ? QVariant() : QVariant(v);
}

QVariant dateOrNull(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

// The order register knows the linked order.
bool orderExists(TExperienceSource src, const TInstitutionKey& inst, const TWorkBookOrder& o) {
    if (o.group <= 0 || o.order <= 0)
        return false;
    return bookScalar(src,
                  QStringLiteral("select 1 from reg_nakaz where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                 "and nom_ustan = :i and dic_gr_nakaz_id = :grp and reg_nakaz_id = :id"),
                  {{QStringLiteral("r"), inst.Region},
                   {QStringLiteral("g"), inst.Group},
                   {QStringLiteral("t"), inst.Territory},
                   {QStringLiteral("i"), inst.Institution},
                   {QStringLiteral("grp"), o.group},
                   {QStringLiteral("id"), o.order}})
        .isValid();
}

// A column of a row by its (lower case) name: of a select's current row or of a row in memory.
using ColumnValue = std::function<QVariant(const QString&)>;

TWorkBookOrder orderOf(TExperienceSource src, const TInstitutionKey& inst, const ColumnValue& value, const QString& suffix,
                       const QString& numberColumn, const QString& dateColumn) {
    TWorkBookOrder o;
    o.group = bookIntOr(value(QStringLiteral("dic_gr_nakaz_id") + suffix), -1);
    o.order = bookIntOr(value(QStringLiteral("reg_nakaz_id") + suffix), -1);
    o.paragraph = bookIntOr(value(QStringLiteral("reg_nakaz_txt_id") + suffix), -1);
    o.item = bookIntOr(value(QStringLiteral("reg_nakaz_txt_p_id") + suffix), -1);
    o.number = value(numberColumn).toString();
    o.date = value(dateColumn).toDate();
    o.manual = !orderExists(src, inst, o);
    return o;
}

TWorkBookOrder orderOf(TExperienceSource src, const TInstitutionKey& inst, const db::Query& q, const QString& suffix,
                       const QString& numberColumn, const QString& dateColumn) {
    return orderOf(src, inst, [&q](const QString& c) { return q.value(c); }, suffix, numberColumn, dateColumn);
}

// What the book takes of a post row.
void readPost(TExperienceSource src, TWorkBookPost& p, const ColumnValue& value) {
    p.loaded = true;
    p.dismissed = value(QStringLiteral("stan_zapisi")).toString().trimmed() == QLatin1String("2");
    p.accedeDate = value(QStringLiteral("priyiom_date_on")).toDate();
    p.discardDate = value(QStringLiteral("priyiom_date_off")).toDate();
    p.subdivision = value(QStringLiteral("nazva_podr")).toString();
    p.staffPost = value(QStringLiteral("nazva_pos_shtat")).toString();
    p.speciality = value(QStringLiteral("nazva_spec")).toString();
    for (int side = 0; side < 2; ++side) {
        const QString sfx = side ? QStringLiteral("0") : QString();
        auto& kind = side ? p.discardKind : p.accedeKind;
        kind = {bookIntOr(value(QStringLiteral("dic_gr_nakaz_id") + sfx), -1),
                bookIntOr(value(QStringLiteral("dic_gr_pitan_id") + sfx), -1),
                bookIntOr(value(QStringLiteral("dic_tip_dogov_id") + sfx), -1)};
    }
    p.accedeOrder = orderOf(src, p.key.Worker.Institution, value, QString(), QStringLiteral("nakaz_nom"),
                            QStringLiteral("nakaz_data"));
    p.discardOrder = orderOf(src, p.key.Worker.Institution, value, QStringLiteral("0"), QStringLiteral("nakaz_nom0"),
                             QStringLiteral("nakaz_data0"));
}

// DIC_TIP_DOGOV: the article and the work-book template of an order kind; empty when unknown.
struct KindTexts {
    bool found = false;
    QString kzot, text;
};
KindTexts kindTexts(TExperienceSource src, const std::array<int, 3>& kind) {
    KindTexts k;
    if (kind[0] <= 0 || kind[1] <= 0 || kind[2] <= 0)
        return k;
    Stmt s(src,
           QStringLiteral("select kzot, vidom_rob from dic_tip_dogov where dic_gr_nakaz_id = :a and "
                          "dic_gr_pitan_id = :b and dic_tip_dogov_id = :c"),
           {{QStringLiteral("a"), kind[0]}, {QStringLiteral("b"), kind[1]}, {QStringLiteral("c"), kind[2]}});
    if (s.q.next()) {
        k.found = true;
        k.kzot = s.q.value(0).toString();
        k.text = s.q.value(1).toString();
    }
    return k;
}

const char* const kEntryColumns[] = {"trud_date_from", "trud_date_to", "dic_gr_nakaz_id2", "dic_gr_pitan_id",
                                     "dic_tip_dogov_id", "nazva_vidom_rob", "nazva_kzot", "nazva_podr", "nazva_pos",
                                     "nazva_spec", "nakaz_nom", "nakaz_date", "dic_gr_nakaz_id", "reg_nakaz_id",
                                     "reg_nakaz_txt_id", "reg_nakaz_txt_p_id", "in_p2", "in_experience", "number",
                                     "experiencies", "substract"};

// The links of an entry to the order it was made by.
bool isOrderLink(const QString& column) {
    return column == QLatin1String("dic_gr_nakaz_id") || column == QLatin1String("reg_nakaz_id") ||
           column == QLatin1String("reg_nakaz_txt_id") || column == QLatin1String("reg_nakaz_txt_p_id");
}

// The values of an entry's columns (kEntryColumns); a hand-typed order links to none.
QVariantMap entryValues(const TNWorkBookRecord& r) {
    const bool linked = !r.Order.manual;
    return {{QStringLiteral("trud_date_from"), dateOrNull(r.DateFrom)},
            {QStringLiteral("trud_date_to"), dateOrNull(r.DateTo)},
            {QStringLiteral("dic_gr_nakaz_id2"), bookIdOrNull(r.Kind[0])},
            {QStringLiteral("dic_gr_pitan_id"), bookIdOrNull(r.Kind[1])},
            {QStringLiteral("dic_tip_dogov_id"), bookIdOrNull(r.Kind[2])},
            {QStringLiteral("nazva_vidom_rob"), r.Text},
            {QStringLiteral("nazva_kzot"), r.KZOT},
            {QStringLiteral("nazva_podr"), r.PodrName},
            {QStringLiteral("nazva_pos"), r.PostName},
            {QStringLiteral("nazva_spec"), r.SpecName},
            {QStringLiteral("nakaz_nom"), r.Order.entryNumber()},
            {QStringLiteral("nakaz_date"), dateOrNull(r.Order.date)},
            {QStringLiteral("dic_gr_nakaz_id"), linked ? bookIdOrNull(r.Order.group) : QVariant()},
            {QStringLiteral("reg_nakaz_id"), linked ? bookIdOrNull(r.Order.order) : QVariant()},
            {QStringLiteral("reg_nakaz_txt_id"), linked ? bookIdOrNull(r.Order.paragraph) : QVariant()},
            {QStringLiteral("reg_nakaz_txt_p_id"), linked ? bookIdOrNull(r.Order.item) : QVariant()},
            {QStringLiteral("in_p2"), r.InP2},
            {QStringLiteral("in_experience"), r.InExperience},
            {QStringLiteral("number"), r.Number},
            {QStringLiteral("experiencies"), r.Experiencies.isEmpty() ? QVariant() : QVariant(r.Experiencies)},
            {QStringLiteral("substract"), r.Substract.isEmpty() ? QVariant() : QVariant(r.Substract)}};
}

} // namespace

QString WorkBookEntryKindText(TWorkBookEntryKind kind) {
    switch (kind) {
    case TWorkBookEntryKind::Accede:
        return QStringLiteral("прийом");
    case TWorkBookEntryKind::Discard:
        return QStringLiteral("звільнення");
    case TWorkBookEntryKind::FullDiscard:
        break;
    }
    return QStringLiteral("звільнення з роботи");
}

QString TWorkBookOrder::entryNumber() const {
    return number;
}

TWorkBookPost TWorkBookPost::Load(TExperienceSource src, const TPostKey& key) {
    TWorkBookPost p;
    p.key = key;
    QVariantMap params = WorkerParams(key.Worker);
    params.insert(QStringLiteral("reg_kadr_rabota_id"), key.Post);
    Stmt s(src, QStringLiteral("select * from reg_kadr_rabota where ") + WorkerParamCondition() +
                    QStringLiteral(" and reg_kadr_rabota_id = :reg_kadr_rabota_id"),
           params);
    if (!s.q.next())
        return p;
    const db::Query& q = s.q;
    readPost(src, p, [&q](const QString& c) { return q.value(c); });
    return p;
}

TWorkBookPost TWorkBookPost::FromRow(TExperienceSource src, const TPostKey& key, const QVariantMap& row) {
    TWorkBookPost p;
    p.key = key;
    readPost(src, p, [&row](const QString& c) { return row.value(c.toUpper()); });
    return p;
}

namespace {
void readEntry(TExperienceSource src, TNWorkBookRecord& r, const db::Query& q) {
    r.WBRecord = q.value(QStringLiteral("reg_kadr_trud_id")).toInt();
    r.Kind = {bookIntOr(q.value(QStringLiteral("dic_gr_nakaz_id2")), -1), bookIntOr(q.value(QStringLiteral("dic_gr_pitan_id")), -1),
              bookIntOr(q.value(QStringLiteral("dic_tip_dogov_id")), -1)};
    r.Text = q.value(QStringLiteral("nazva_vidom_rob")).toString();
    r.KZOT = q.value(QStringLiteral("nazva_kzot")).toString();
    r.PodrName = q.value(QStringLiteral("nazva_podr")).toString();
    r.PostName = q.value(QStringLiteral("nazva_pos")).toString();
    r.SpecName = q.value(QStringLiteral("nazva_spec")).toString();
    r.InExperience = bookIntOr(q.value(QStringLiteral("in_experience")), 0);
    r.Number = bookIntOr(q.value(QStringLiteral("number")), 0);
    r.DateFrom = q.value(QStringLiteral("trud_date_from")).toDate();
    r.DateTo = q.value(QStringLiteral("trud_date_to")).toDate();
    r.InP2 = q.value(QStringLiteral("in_p2")).toString();
    r.Experiencies = q.value(QStringLiteral("experiencies")).toString();
    r.Substract = q.value(QStringLiteral("substract")).toString().trimmed();
    r.Order = orderOf(src, r.Worker().Institution, q, QString(), QStringLiteral("nakaz_nom"),
                      QStringLiteral("nakaz_date"));
    r.Loaded = true;
    r.Stored.clear();
    for (const char* c : kEntryColumns)
        r.Stored.insert(QString::fromLatin1(c).toUpper(), q.value(QString::fromLatin1(c)));
}
} // namespace

bool TNWorkBookRecord::Load(TExperienceSource src, int id) {
    QVariantMap params = WorkerParams(m_worker);
    params.insert(QStringLiteral("reg_kadr_trud_id"), id);
    Stmt s(src, QStringLiteral("select * from reg_kadr_trud where ") + WorkerParamCondition() +
                    QStringLiteral(" and reg_kadr_trud_id = :reg_kadr_trud_id"),
           params);
    if (!s.q.next())
        return false;
    readEntry(src, *this, s.q);
    return true;
}

bool TNWorkBookRecord::Load(TExperienceSource src, const TWorkBookPost& post, TWorkBookEntryKind kind) {
    QVariantMap params = WorkerParams(post.key.Worker);
    params.insert(QStringLiteral("d"), kind == TWorkBookEntryKind::Discard ? post.discardDate : post.accedeDate);
    params.insert(QStringLiteral("podr"), post.subdivision);
    params.insert(QStringLiteral("pos"), post.staffPost);
    params.insert(QStringLiteral("specName"), post.speciality);
    // an empty name may be stored as NULL or as an empty text
    Stmt s(src, QStringLiteral("select * from reg_kadr_trud where ") + WorkerParamCondition() +
                    QStringLiteral(" and trud_date_from = :d and coalesce(nazva_podr, '') = :podr and "
                                   "coalesce(nazva_pos, '') = :pos and coalesce(nazva_spec, '') = :specName "
                                   "order by reg_kadr_trud_id"),
           params);
    if (!s.q.next())
        return false;
    readEntry(src, *this, s.q);
    return true;
}

void TNWorkBookRecord::NewRecord(TExperienceSource src) {
    Loaded = false;
    Stored.clear();
    Text.clear();
    KZOT.clear();
    PodrName.clear();
    PostName.clear();
    SpecName.clear();
    Kind = {-1, -1, -1};
    InExperience = 1;
    Experiencies.clear();
    Substract.clear();
    const QVariantMap params = WorkerParams(m_worker);
    const QString cond = WorkerParamCondition();
    Number = bookIntOr(bookScalar(src, QStringLiteral("select max(number) from reg_kadr_trud where ") + cond, params), 0) + 1;
    InP2 = QStringLiteral("так");
    const QDate lastTo = bookScalar(src, QStringLiteral("select max(trud_date_to) from reg_kadr_trud where ") + cond, params).toDate();
    const QDate lastFrom =
        bookScalar(src, QStringLiteral("select max(trud_date_from) from reg_kadr_trud where ") + cond, params).toDate();
    QDate last = lastTo;
    if (lastFrom.isValid() && (!last.isValid() || lastFrom > last))
        last = lastFrom;
    if (last.isValid()) {
        DateFrom = last.addDays(1);
    } else {
        DateFrom = bookScalar(src, QStringLiteral("select prin_date from reg_kadr_pd where ") + cond, params).toDate();
        if (!DateFrom.isValid())
            DateFrom = WorkingDate(src.db);
    }
    DateTo = QDate();
    WBRecord = GetNextRecordId(src.tr, QStringLiteral("reg_kadr_trud"), m_worker.Institution, m_worker.Worker);
}

void TNWorkBookRecord::CopyRecord(TExperienceSource src, const TNWorkBookRecord& other) {
    Loaded = false;
    Stored.clear();
    Text = other.Text;
    KZOT = other.KZOT;
    Kind = other.Kind;
    PodrName = other.PodrName;
    PostName = other.PostName;
    SpecName = other.SpecName;
    InExperience = other.InExperience;
    InP2 = other.InP2;
    Experiencies = other.Experiencies;
    Substract = other.Substract;
    DateFrom = other.DateFrom;
    DateTo = other.DateTo;
    Order = TWorkBookOrder();
    src.tr.startIfNeeded();
    WBRecord = GetNextRecordId(src.tr, QStringLiteral("reg_kadr_trud"), m_worker.Institution, m_worker.Worker);
    Number = bookIntOr(bookScalar(src, QStringLiteral("select max(number) from reg_kadr_trud where ") + WorkerParamCondition(),
                          WorkerParams(m_worker)),
                   0) +
             1;
}

void TNWorkBookRecord::SetPost(TExperienceSource src, const TWorkBookPost& post, TWorkBookEntryKind kind) {
    const bool discard = post.dismissed || kind != TWorkBookEntryKind::Accede;
    DateFrom = discard ? post.discardDate : post.accedeDate;
    Order = discard ? post.discardOrder : post.accedeOrder;
    const std::array<int, 3> postKind = discard ? post.discardKind : post.accedeKind;
    Kind = postKind;
    if (Kind[0] <= 0 || Kind[1] <= 0 || Kind[2] <= 0)
        Kind = discard ? std::array<int, 3>{1, 9, 6} : std::array<int, 3>{1, 5, 1};
    // The article and the template come from the entry's kind (the post's order kind, else the
    // fallback kind), so that kind, article and text agree; the built-in hiring (1, 1, 1) or
    // dismissal kinds (1, 3, 3) and (1, 3, 1) only when that kind is not in the dictionary.
    KindTexts texts = kindTexts(src, Kind);
    if (!texts.found) {
        texts.kzot = kindTexts(src, discard ? std::array<int, 3>{1, 3, 3} : std::array<int, 3>{1, 1, 1}).kzot;
        texts.text = kindTexts(src, discard ? std::array<int, 3>{1, 3, 1} : std::array<int, 3>{1, 1, 1}).text;
    }
    KZOT = texts.kzot;
    PodrName = post.subdivision;
    PostName = post.staffPost;
    SpecName = post.speciality;
    const QString text = texts.text;
    Text = RenderWorkBookTemplate(text, post.subdivision, post.staffPost, post.speciality);
}

void TNWorkBookRecord::SetDataSet(db::DataSet& ds) const {
    if (ds.state() == db::DataSetState::Browse || ds.state() == db::DataSetState::Inactive)
        ds.edit();
    const QVariantMap key = WorkerParams(m_worker);
    for (auto it = key.begin(); it != key.end(); ++it)
        ds.setValue(it.key(), it.value());
    ds.setValue(QStringLiteral("reg_kadr_trud_id"), bookIdOrNull(WBRecord));
    // A hand-typed order leaves the row's links to an order as they are.
    const QVariantMap values = entryValues(*this);
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (Order.manual && isOrderLink(it.key()))
            continue;
        if ((it.key() == QLatin1String("experiencies") || it.key() == QLatin1String("substract")) &&
            !ds.hasField(it.key()))
            continue;
        ds.setValue(it.key(), it.value());
    }
}

void TNWorkBookRecord::Store(TExperienceSource src) const {
    QVariantMap p = WorkerParams(m_worker);
    p.insert(QStringLiteral("reg_kadr_trud_id"), WBRecord);
    p.insert(entryValues(*this));
    if (Loaded && !Stored.isEmpty()) {
        // An entry read earlier: the columns changed since, while they hold the values read.
        QVariantMap edited;
        for (const char* c : kEntryColumns)
            edited.insert(QString::fromLatin1(c).toUpper(), p.value(QString::fromLatin1(c)));
        db::UpdateStoredRow(src.db, src.tr,
                            {QStringLiteral("REG_KADR_TRUD"),
                             {{QStringLiteral("DIC_OBLAST_ID"), m_worker.Institution.Region},
                              {QStringLiteral("GRUPPA"), m_worker.Institution.Group},
                              {QStringLiteral("TERRITORIY"), m_worker.Institution.Territory},
                              {QStringLiteral("NOM_USTAN"), m_worker.Institution.Institution},
                              {QStringLiteral("REG_KADR_PD_ID"), m_worker.Worker},
                              {QStringLiteral("REG_KADR_TRUD_ID"), WBRecord}}},
                            Stored, edited);
        Stored = edited;
        return;
    }
    const QString keyCond = WorkerParamCondition() + QStringLiteral(" and reg_kadr_trud_id = :reg_kadr_trud_id");
    const bool exists =
        bookScalar(src, QStringLiteral("select 1 from reg_kadr_trud where ") + keyCond, p).isValid();
    QStringList cols, vals, sets;
    for (const char* c : kEntryColumns) {
        cols << QLatin1String(c);
        vals << QStringLiteral(":") + QLatin1String(c);
        sets << QStringLiteral("%1 = :%1").arg(QLatin1String(c));
    }
    if (exists)
        Stmt update(src, QStringLiteral("update reg_kadr_trud set ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" where ") + keyCond,
             p);
    else
        Stmt insert(src,
             QStringLiteral("insert into reg_kadr_trud (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_trud_id, ") +
                 cols.join(QStringLiteral(", ")) +
                 QStringLiteral(") values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id, "
                                ":reg_kadr_trud_id, ") +
                 vals.join(QStringLiteral(", ")) + QLatin1Char(')'),
             p);
}

bool TNWorkBookRecord::Delete(TExperienceSource src) const {
    QVariantMap p = WorkerParams(m_worker);
    p.insert(QStringLiteral("reg_kadr_trud_id"), WBRecord);
    Stmt s(src, QStringLiteral("delete from reg_kadr_trud where ") + WorkerParamCondition() +
                    QStringLiteral(" and reg_kadr_trud_id = :reg_kadr_trud_id"),
           p);
    return s.q.rowsAffected() > 0;
}

bool TNWorkBook::Load(TExperienceSource src) {
    Stmt s(src, QStringLiteral("select trud_ser, trud_nom, trud_date, stag_day, stag_month, stag_year from reg_kadr_pd "
                               "where ") +
                    WorkerParamCondition(),
           WorkerParams(m_worker));
    if (!s.q.next())
        return false;
    Series = s.q.value(0).toString();
    BookNumber = s.q.value(1).toString();
    Date = s.q.value(2).toDate();
    Before = {bookIntOr(s.q.value(5), 0), bookIntOr(s.q.value(4), 0), bookIntOr(s.q.value(3), 0)};
    return true;
}

QString TNWorkBook::ListSql(bool ordered) {
    QString sql = QStringLiteral("select t.*, t.reg_kadr_trud_id nom_pp, cast('' as varchar(256)) extitle, "
                                 "case t.in_experience when 1 then 'так' else 'ні' end trudtext from reg_kadr_trud t "
                                 "where ") +
                  WorkerParamCondition(QStringLiteral("t."));
    if (ordered)
        sql += QStringLiteral(" order by t.number, t.trud_date_from");
    return sql;
}

bool TNWorkBook::LoadDataSet(db::DataSet& ds) const {
    try {
        ds.close();
        ds.setSelectSql(ListSql());
        const QVariantMap p = WorkerParams(m_worker);
        for (auto it = p.begin(); it != p.end(); ++it)
            ds.setParam(it.key(), it.value());
        ds.open();
        return true;
    } catch (const std::exception&) {
        ds.close();
        return false;
    }
}

TWorkBookOrder TNWorkBook::FindOrder(TExperienceSource src, const QString& number, const QDate& date) const {
    QVariantMap p = WorkerParams(m_worker);
    p.insert(QStringLiteral("nakaz_nom"), number);
    p.insert(QStringLiteral("nakaz_date"), date);
    Stmt s(src, QStringLiteral("select * from reg_kadr_trud where ") + WorkerParamCondition() +
                    QStringLiteral(" and nakaz_nom = :nakaz_nom and nakaz_date = :nakaz_date"),
           p);
    if (s.q.next()) {
        TWorkBookOrder o = orderOf(src, m_worker.Institution, s.q, QString(), QStringLiteral("nakaz_nom"),
                                   QStringLiteral("nakaz_date"));
        if (!o.manual)
            return o;
    }
    TWorkBookOrder manual;
    manual.number = number;
    manual.date = date;
    return manual;
}

QString TWorkBook::GetWorkBookNote(TExperienceSource src, const TPostKey& apost, bool adiscard) {
    const TWorkBookPost post = TWorkBookPost::Load(src, apost);
    if (!post.loaded)
        return {};
    QString dateColumn;
    QDate date;
    if (adiscard) {
        if (!post.dismissed)
            return {};
        // by its end date, or by its date when it has no end (as the dismissal entries made from
        // a post are written)
        dateColumn = QStringLiteral("coalesce(trud_date_to, trud_date_from)");
        date = post.discardDate;
    } else {
        dateColumn = QStringLiteral("trud_date_from");
        date = post.accedeDate;
    }
    if (!date.isValid())
        return {};
    QVariantMap p = WorkerParams(apost.Worker);
    p.insert(QStringLiteral("d"), date);
    p.insert(QStringLiteral("podr"), post.subdivision);
    p.insert(QStringLiteral("pos"), post.staffPost);
    p.insert(QStringLiteral("specName"), post.speciality);
    return bookScalar(src,
                  QStringLiteral("select nazva_vidom_rob from reg_kadr_trud where ") + WorkerParamCondition() +
                      QStringLiteral(" and ") + dateColumn +
                      QStringLiteral(" = :d and coalesce(nazva_podr, '') = :podr and coalesce(nazva_pos, '') = :pos "
                                     "and coalesce(nazva_spec, '') = :specName order by reg_kadr_trud_id"),
                  p)
        .toString();
}

QString RenderWorkBookTemplate(const QString& text, const QString& subdivision, const QString& post,
                               const QString& speciality) {
    static const QRegularExpression re(
        QStringLiteral("\\[REG_KADR_RABOTA\\.(NAZVA_POS_SHTAT|NAZVA_PODR|NAZVA_SPEC)(?:<([A-Z]{1,3})>)?\\]"));
    static const QString letters = QStringLiteral("NGDZALV");
    QString out;
    qsizetype at = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString field = m.captured(1);
        const QString value = field == QLatin1String("NAZVA_PODR")  ? subdivision
                              : field == QLatin1String("NAZVA_SPEC") ? speciality
                                                                     : post;
        const QString mark = m.captured(2);
        const qsizetype c = mark.isEmpty() ? 0 : letters.indexOf(mark.at(0));
        out += c > 0 ? declension::AlterPhrase(value, TCase(c)) : value;
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

} // namespace vc::personnel

namespace vc::personnel {

namespace {

// A new entry made by an operation ticks the kinds of service marked for every entry, as the
// editor's new entry does; a ticked kind without a stored record of the worker gets one from the
// entry's date (the editor's rule), so that the service counts from the hiring on.
void tickDefaultKinds(TExperienceSource src, TNWorkBookRecord& r, bool makeRecords) {
    const QList<TServiceKind> kinds = ServiceKinds(src);
    QStringList ticked;
    for (const TServiceKind& k : kinds) {
        if (!k.byDefault)
            continue;
        ticked << k.name;
        if (makeRecords && !TExperienceUtil::FindExperience(src, r.Worker(), k.id))
            TExperienceUtil::NewExperience(src, r.Worker(), k.id, r.DateFrom);
    }
    r.Experiencies = ShortNamesOf(kinds, ticked);
}

// The post's own entry of its hiring (`accede`) or of its dismissal written from the post as
// `written`: one entry per post and date, so a repeated one rewrites it; a new entry gets the
// default kinds of service. Nothing when the post has no such date.
void writePostEntry(TExperienceSource src, const TPostKey& key, bool accede, TWorkBookEntryKind written) {
    const TWorkBookPost post = TWorkBookPost::Load(src, key);
    if (!post.loaded || !(accede ? post.accedeDate : post.discardDate).isValid())
        return;
    TNWorkBookRecord r(key.Worker);
    const bool made = !r.Load(src, post, accede ? TWorkBookEntryKind::Accede : TWorkBookEntryKind::Discard);
    if (made)
        r.NewRecord(src);
    r.SetPost(src, post, written);
    if (made)
        tickDefaultKinds(src, r, accede);
    r.Store(src);
}

} // namespace

void TWorkBookEntries::AccedeEntry(db::Database& database, db::Transaction& tr, const TPostKey& key) {
    writePostEntry({database, tr}, key, true, TWorkBookEntryKind::Accede);
}

void TWorkBookEntries::DiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& key, bool fromWork) {
    writePostEntry({database, tr}, key, false, fromWork ? TWorkBookEntryKind::FullDiscard : TWorkBookEntryKind::Discard);
}

void TWorkBookEntries::EditedDiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& key,
                                          const TNWorkBookRecord& entry) {
    const TExperienceSource src{database, tr};
    TNWorkBookRecord r = entry;
    if (r.Stored.isEmpty()) {
        // a new entry: over the post's own entry of its dismissal when there is one by now
        TNWorkBookRecord found(key.Worker);
        const TWorkBookPost post = TWorkBookPost::Load(src, key);
        if (post.loaded && post.discardDate.isValid() && found.Load(src, post, TWorkBookEntryKind::Discard)) {
            r.WBRecord = found.WBRecord;
            r.Stored = found.Stored;
            r.Loaded = true;
        } else {
            found.NewRecord(src);
            r.WBRecord = found.WBRecord;
        }
    }
    WriteWorkBookEntry(src, r, KindNamesInList(ServiceKinds(src), entry.Experiencies));
}

} // namespace vc::personnel
