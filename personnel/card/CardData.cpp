#include "personnel/card/CardData.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "personnel/card/CardCommands.h"
#include "personnel/objects/Form17Attributes.h"
#include "personnel/photos/PhotoScale.h"
#include "personnel/workhistory/ExperienceMath.h"
#include "personnel/objects/WorkerSql.h"
#include "verification/WorkerVerifier.h"

#include <QBuffer>
#include <QCoreApplication>
#include <algorithm>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>

namespace vc::personnel {

namespace {


// Columns the database writes itself (audit), never by the card.
const QSet<QString>& auditColumns() {
    static const QSet<QString> a{"C_USER", "C_DATE", "P_USER", "P_DATE"};
    return a;
}

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime)
        return a.toDate() == b.toDate();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    return a == b;
}

QVariantMap readRow(db::Query& q) {
    QVariantMap row;
    for (int i = 0; i < q.fieldCount(); ++i)
        row.insert(q.field(i).name.toUpper(), q.value(i));
    return row;
}

} // namespace

QString CardSelectSql() {
    return QStringLiteral("select p.* from reg_kadr_pd p where p.dic_oblast_id = :dic_oblast_id and p.gruppa = :gruppa "
                          "and p.territoriy = :territoriy and p.nom_ustan = :nom_ustan and p.reg_kadr_pd_id = :reg_kadr_pd_id");
}

QStringList CardColumns(db::Database& database) {
    static QStringList cached;
    if (!cached.isEmpty())
        return cached;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'REG_KADR_PD' "
                             "order by rdb$field_position"));
    tr.start();
    q.execute();
    QStringList cols;
    while (q.next())
        cols << q.value(0).toString().toUpper();
    tr.commit();
    cached = cols;
    return cols;
}

TWorkerKey TCardRecord::key() const {
    return {institution, row.value(QStringLiteral("REG_KADR_PD_ID")).toInt()};
}

QStringList TCardRecord::changedColumns() const {
    QStringList out;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (!auditColumns().contains(it.key()) && !sameValue(it.value(), old.value(it.key())))
            out << it.key();
    return out;
}

void TCardRecord::set(const QString& column, const QVariant& value) {
    QVariant v = value;
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = QVariant();
    if (v.typeId() == QMetaType::QDate && !v.toDate().isValid())
        v = QVariant();
    row.insert(column.toUpper(), v);
}

QDate TCardRecord::date(const QString& column) const {
    const QVariant v = row.value(column);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

TCardRecord LoadCard(db::Database& database, const TWorkerKey& key) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setKeepPrepared(true); // every opening and refresh of a card reads the same way
    q.prepare(CardSelectSql());
    BindWorker(q, key);
    tr.start();
    q.execute();
    if (!q.next())
        throw db::DbError::forUser(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Картку працівника не знайдено: можливо, її вилучив інший користувач."));
    TCardRecord card;
    card.row = readRow(q);
    tr.commit();
    card.old = card.row;
    card.institution = key.Institution;
    return card;
}

TCardRecord NewCard(db::Database& database, const TInstitutionKey& institution) {
    TCardRecord card;
    card.inserting = true;
    card.institution = institution;
    for (const QString& c : CardColumns(database))
        card.row.insert(c, QVariant());
    card.row.insert("DIC_OBLAST_ID", institution.Region);
    card.row.insert("GRUPPA", institution.Group);
    card.row.insert("TERRITORIY", institution.Territory);
    card.row.insert("NOM_USTAN", institution.Institution);
    card.row.insert("DIC_STAN_ZAPISI_ID", int(wsCandidate));
    card.row.insert("SEX", QStringLiteral("чоловіча"));
    card.row.insert("GROMAD_UKR", Yes);
    card.row.insert("VID_NA_PROG", No);
    card.row.insert("GITLO", Yes);
    card.row.insert("PROPISKA", QStringLiteral("-"));
    card.row.insert("ADRES", QStringLiteral("-"));
    card.row.insert("IS_AUTO", QStringLiteral("1"));
    card.row.insert("STAG_YEAR", 0);
    card.row.insert("STAG_MONTH", 0);
    card.row.insert("STAG_DAY", 0);
    card.row.insert("PRINTHOMEPHONE", 0);
    card.row.insert("PRINTWORKPHONE", 0);
    card.row.insert("AFTEREDU", 0);
    card.old = card.row;
    return card;
}

int UpdateHeadName(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, const QString& oldSurname,
                   const QString& oldName, const QString& oldPatronymic, const QString& newFio) {
    QVariantMap p = WorkerParams(worker);
    p.insert({{"newfio", newFio}, {"oldlastname", oldSurname}, {"oldname", oldName}, {"oldpatronymic", oldPatronymic}});
    return ExecNamed(
        database, tr,
        QStringLiteral(
            "update reg_ustan set nach_fio = :newfio where nach_dic_oblast_id = :dic_oblast_id and nach_gruppa = :gruppa "
            "and nach_territoriy = :territoriy and nach_nom_ustan = :nom_ustan "
            "and nach_fio like ('%' || :oldlastname || '%' || :oldname || '%' || :oldpatronymic || '%') "
            "and nach_reg_shtat_id in (select r.reg_shtat_id from reg_kadr_rabota r where r.dic_oblast_id = :dic_oblast_id "
            "and r.gruppa = :gruppa and r.territoriy = :territoriy and r.nom_ustan = :nom_ustan "
            "and r.reg_kadr_pd_id = :reg_kadr_pd_id)"),
        p);
}

namespace {

// `above`: a number another workstation has taken meanwhile (its card not yet committed, so
// not seen here): the card takes a higher one.
void insertCard(db::Database& database, db::Transaction& tr, TCardRecord& card, QVariantMap& row, int above) {
    const TInstitutionKey inst = card.institution;
    const int id = std::max(NextWorkerId(database, tr, inst), above + 1);
    row.insert("REG_KADR_PD_ID", id);
    if (row.value("TAB_NOM").toString().trimmed().isEmpty())
        row.insert("TAB_NOM", QString::number(id));
    QVariantMap stored;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (!auditColumns().contains(it.key()) && !isNullValue(it.value()))
            stored.insert(it.key(), it.value());
    InsertRow(database, tr, QStringLiteral("REG_KADR_PD"), stored);
}

// Only the columns changed are written, each while it still holds its value as read (the photo
// compared as read too): another user's change of the same field, or the card deleted meanwhile,
// is refused as every editor refuses it.
void updateCard(db::Database& database, db::Transaction& tr, const TCardRecord& card, const QStringList& changed) {
    TWorkerKey oldKey = card.key();
    oldKey.Worker = card.old.value("REG_KADR_PD_ID").toInt();
    QVariantMap edited;
    for (const QString& c : changed)
        edited.insert(c, card.row.value(c));
    db::UpdateStoredRow(database, tr,
                        {QStringLiteral("REG_KADR_PD"),
                         {{QStringLiteral("DIC_OBLAST_ID"), oldKey.Institution.Region},
                          {QStringLiteral("GRUPPA"), oldKey.Institution.Group},
                          {QStringLiteral("TERRITORIY"), oldKey.Institution.Territory},
                          {QStringLiteral("NOM_USTAN"), oldKey.Institution.Institution},
                          {QStringLiteral("REG_KADR_PD_ID"), oldKey.Worker}}},
                        card.old, edited);
}

} // namespace

bool StoreCard(db::Database& database, TCardRecord& card) {
    const QStringList changed = card.changedColumns();
    if (!card.inserting && changed.isEmpty())
        return false;
    int taken = 0; // the highest number found taken by another workstation's new card
    for (int attempt = 0;; ++attempt) {
        db::Transaction tr(database);
        tr.start();
        QVariantMap row = card.row;
        try {
            if (card.inserting) {
                insertCard(database, tr, card, row, taken);
            } else {
                updateCard(database, tr, card, changed);
                const QString s0 = card.old.value("PRIZVISCHE").toString(), n0 = card.old.value("IMYA").toString(),
                              p0 = card.old.value("POBATKOVI").toString();
                if (changed.contains("PRIZVISCHE") || changed.contains("IMYA") || changed.contains("POBATKOVI"))
                    UpdateHeadName(database, tr, card.key(), s0, n0, p0,
                                   card.text("PRIZVISCHE") + QLatin1Char(' ') + card.text("IMYA") + QLatin1Char(' ') +
                                       card.text("POBATKOVI"));
            }
            // the status the worker's posts imply, in the same transaction as the card
            TNVerifyWorker::WorkerStatusCorrection(database, tr, {card.institution, row.value("REG_KADR_PD_ID").toInt()});
            tr.commit();
            card.row = row;
            card.old = row;
            card.inserting = false;
            // what the database's triggers set is what the next store compares with
            try {
                const TCardRecord stored = LoadCard(database, card.key());
                card.row = stored.row;
                card.old = stored.row;
            } catch (const db::DbError&) {
            }
            return true;
        } catch (const db::DbError& e) {
            if (tr.isActive())
                tr.rollback();
            // Another workstation stores a new card under the same number at the same moment:
            // the next number is taken (the card then shows the number it was stored under).
            if (!card.inserting || !e.isUniqueViolation() || attempt >= 50)
                throw;
            taken = std::max(taken, row.value("REG_KADR_PD_ID").toInt());
        }
    }
}

QString CardCaption(db::Database& database, const TCardRecord& card) {
    QString status, institution;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        tr.start();
        q.setKeepPrepared(true);
        q.prepare(QStringLiteral("select nazva2 from dic_stan_zapisi where dic_stan_zapisi_id = :id"));
        q.setParam(QStringLiteral("id"), card.row.value("DIC_STAN_ZAPISI_ID"));
        status = q.scalar().toString().trimmed();
        db::Query u(database, tr);
        u.setKeepPrepared(true);
        u.prepare(QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa "
                                 "and territoriy = :territoriy and nom_ustan = :nom_ustan"));
        BindInstitution(u, card.institution);
        institution = u.scalar().toString().trimmed();
        tr.commit();
    }
    return card.text("FIO") + QStringLiteral(" (") + status + QStringLiteral(")") + QString(10, QLatin1Char(' ')) +
           institution;
}

QString TemporaryAcceptanceText(const QString& term, int employmentType, const QDate& until) {
    static const QHash<int, QString> suffixes{{0, QStringLiteral(" (осн.)")},      {1, QStringLiteral(" (зовн.)")},
                                              {2, QStringLiteral(" (суміс.)")},    {3, QStringLiteral(" (суміщ.)")},
                                              {4, QStringLiteral(" (розш.)")},     {6, QStringLiteral(" (вик.тимч.)")},
                                              {201, QStringLiteral(" (висок.дос.)")}, {202, QStringLiteral(" (особ.важл.)")},
                                              {203, QStringLiteral(" (складн.)")}};
    QString text = QCoreApplication::translate("TFormReg_Kadr_PDEd", "Прийнятий") + (term.trimmed() == TermContract ? QCoreApplication::translate("TFormReg_Kadr_PDEd", " на контракт") : QCoreApplication::translate("TFormReg_Kadr_PDEd", " тимчасово")) +
                   suffixes.value(employmentType);
    if (until.isValid())
        text += QCoreApplication::translate("TFormReg_Kadr_PDEd", " до ") + until.toString(QStringLiteral("dd.MM.yyyy")) + QCoreApplication::translate("TFormReg_Kadr_PDEd", " р");
    return text;
}

TCardSummary CardSummary(db::Database& database, const TCardRecord& card, bool specialityForAttestation) {
    TCardSummary s;
    if (card.inserting)
        return s;
    const TWorkerKey key = card.key();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    auto one = [&](const QString& sql, const QVariantMap& params, auto&& read) {
        db::Query q(database, tr);
        q.setKeepPrepared(true); // the same few statements for every card
        q.prepare(sql);
        BindWorker(q, key);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        if (q.next())
            read(q);
    };
    if (!isNullValue(card.value("REG_KADR_RABOTA_ID")))
        one(QStringLiteral("select nazva_podr, nazva_pos_shtat, stavka from reg_kadr_rabota where ") + WorkerWhere() +
                QStringLiteral(" and reg_kadr_rabota_id = :id"),
            {{"id", card.value("REG_KADR_RABOTA_ID")}}, [&](db::Query& q) {
                s.mainPostFound = true;
                s.postSubdivision = q.value(0).toString().trimmed();
                s.postName = q.value(1).toString().trimmed();
                s.postRate = q.value(2).toString();
            });
    if (!isNullValue(card.value("REG_KADR_OBRAZ_ID")))
        one(QStringLiteral("select o.med_not, case r.riven_base when '1' then 'вища' when '2' then 'середня "
                           "спеціальна' when '3' then '-' else '' end from reg_kadr_obraz o left join dic_riven_osvit r on "
                           "r.dic_riven_osvit_id = o.dic_riven_osvit_id where ") +
                WorkerWhere(QStringLiteral("o.")) + QStringLiteral(" and o.reg_kadr_obraz_id = :id"),
            {{"id", card.value("REG_KADR_OBRAZ_ID")}}, [&](db::Query& q) {
                s.educationKind = q.value(0).toString().trimmed();
                s.educationLevel = q.value(1).toString().trimmed();
            });
    if (!isNullValue(card.value("REG_KADR_ATTEST_ID")))
        one(QStringLiteral("select a.kategoriya_tip, k.nazva, a.termin_date_to, a.attest_nakaz_nom, a.attest_nakaz_date "
                           "from reg_kadr_attest a left join dic_kateg k on k.dic_kateg_id = a.dic_kateg_id where ") +
                WorkerWhere(QStringLiteral("a.")) + QStringLiteral(" and a.reg_kadr_attest_id = :id"),
            {{"id", card.value("REG_KADR_ATTEST_ID")}}, [&](db::Query& q) {
                s.attestKind = q.value(0).toString().trimmed();
                s.attestCategory = q.value(1).toString().trimmed();
                s.attestTermTo = q.value(2).toDate();
                s.attestOrderNumber = q.value(3).toString().trimmed();
                s.attestOrderDate = q.value(4).toDate();
            });
    // the newest course: of the main speciality, unless the staff type needs none
    const bool withoutSpeciality = card.value("DIC_MED_PRAC_ID2").toInt() == 2 && !specialityForAttestation;
    if (withoutSpeciality || !isNullValue(card.value("DIC_SPEC_ID2"))) {
        QString sql = QStringLiteral("select first 1 k.reg_kadr_kval_id, v.nazva, k.prohod_date_to from reg_kadr_kval k "
                                     "left join dic_vid_pidg v on v.dic_vid_pidg_id = k.dic_vid_pidg_id where ") +
                      WorkerWhere(QStringLiteral("k."));
        QVariantMap params;
        if (!withoutSpeciality) {
            sql += QStringLiteral(" and k.dic_spec_id = :speciality");
            params.insert("speciality", card.value("DIC_SPEC_ID2"));
        }
        one(sql + QStringLiteral(" order by k.prohod_date_from desc"), params, [&](db::Query& q) {
            s.courseId = q.value(0).toInt();
            s.courseKind = q.value(1).toString().trimmed();
            s.courseEnd = q.value(2).toDate();
        });
    }
    if (!isNullValue(card.value("DIC_SPEC_ID2"))) {
        db::Query q(database, tr);
        q.setKeepPrepared(true);
        q.prepare(QStringLiteral("select nazva from dic_spec where dic_spec_id = :id"));
        q.setParam(QStringLiteral("id"), card.value("DIC_SPEC_ID2"));
        s.mainSpeciality = q.scalar().toString().trimmed();
    }
    one(QStringLiteral("select first 1 temp_date, postiyno, dic_tip_sumis_id from reg_kadr_rabota where postiyno <> :permanent "
                       "and stan_zapisi <> '2' and ") +
            WorkerWhere() + QStringLiteral(" order by dic_tip_sumis_id, temp_date"),
        {{"permanent", TermPermanent}}, [&](db::Query& q) {
            const QDate until = q.value(0).toDate();
            s.temporaryText = TemporaryAcceptanceText(q.value(1).toString(), q.value(2).toInt(), until);
            s.temporaryUrgent = until.isValid() && until <= QDate::currentDate().addMonths(1);
        });
    tr.commit();
    return s;
}

int MainEducationFor(db::Database& database, const TWorkerKey& worker, const QVariant& current, bool* several) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select count(*), max(reg_kadr_obraz_id), min(reg_kadr_obraz_id) from reg_kadr_obraz where ") +
              WorkerWhere());
    BindWorker(q, worker);
    tr.start();
    q.execute();
    q.next();
    const int count = q.value(0).toInt(), newest = q.value(1).toInt(), only = q.value(2).toInt();
    tr.commit();
    if (several)
        *several = count > 1;
    if (count == 1)
        return isNullValue(current) || current.toInt() != only ? only : -1;
    if (count > 1 && isNullValue(current))
        return newest;
    return -1;
}

bool HasMainPost(db::Database& database, const TWorkerKey& worker) {
    QVariantMap p = WorkerParams(worker);
    p.insert(QStringLiteral("yes"), Yes);
    return ReadValue(database,
                     QStringLiteral("select first 1 reg_kadr_rabota_id from reg_kadr_rabota where ") + WorkerWhere() +
                         QStringLiteral(" and stan_zapisi <> '2' and noviy = :yes"),
                     p)
        .isValid();
}

int ExistingWorker(db::Database& database, const TCardRecord& card) {
    if (card.text("PRIZVISCHE").trimmed().isEmpty() || !card.date("NARODG_DATE").isValid())
        return 0;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_pd where dic_oblast_id = :dic_oblast_id and "
                             "gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan and prizvische = :s "
                             "and imya is not distinct from :n and pobatkovi is not distinct from :p and sex = :sex and "
                             "narodg_date = :birth and dic_stan_zapisi_id <> 9"));
    BindInstitution(q, card.institution);
    q.setParam(QStringLiteral("s"), card.text("PRIZVISCHE"));
    q.setParam(QStringLiteral("n"), card.value("IMYA"));
    q.setParam(QStringLiteral("p"), card.value("POBATKOVI"));
    q.setParam(QStringLiteral("sex"), card.text("SEX"));
    q.setParam(QStringLiteral("birth"), card.date("NARODG_DATE"));
    tr.start();
    const int id = q.scalar().toInt();
    tr.commit();
    return id;
}

QString ComputeForm17Data(db::Database& database, TCardRecord& card, const QDate& workingDate) {
    if (isNullValue(card.value("DIC_MED_PRAC_ID2")))
        return QCoreApplication::translate("TFormReg_Kadr_PDEd", "Заповніть тип мед.персоналу на закладці \"Паспортні дані\"");
    card.set("DIC_MED_PRAC_ID", card.value("DIC_MED_PRAC_ID2"));
    const QString automatic = card.text("IS_AUTO");
    if (!automatic.isEmpty() && automatic != QStringLiteral("1"))
        return {};
    for (const char* c : {"DIC_SPEC_ID", "DIC_MED_PRAC_ID", "DIC_KATEG_ID", "K4_PROF", "NOM_STR"})
        card.set(QString::fromLatin1(c), QVariant());
    const int staffType = card.value("DIC_MED_PRAC_ID2").toInt();
    bool table1001 = false;
    if (staffType == 1) {
        // a doctor whose main education is not medical and whose main post is of a medical staff row
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
            "select first 1 pd.reg_kadr_pd_id from reg_kadr_pd pd "
            "join reg_kadr_obraz o on o.dic_oblast_id = pd.dic_oblast_id and o.gruppa = pd.gruppa and o.territoriy = pd.territoriy "
            "and o.nom_ustan = pd.nom_ustan and o.reg_kadr_pd_id = pd.reg_kadr_pd_id and o.reg_kadr_obraz_id = pd.reg_kadr_obraz_id "
            "and o.med_not = 'немедична' "
            "join dic_riven_osvit r on r.dic_riven_osvit_id = o.dic_riven_osvit_id and r.riven_base = '1' "
            "join reg_kadr_rabota w on w.dic_oblast_id = pd.dic_oblast_id and w.gruppa = pd.gruppa and w.territoriy = pd.territoriy "
            "and w.nom_ustan = pd.nom_ustan and w.reg_kadr_pd_id = pd.reg_kadr_pd_id and w.reg_kadr_rabota_id = pd.reg_kadr_rabota_id "
            "join reg_shtat sh on sh.dic_oblast_id = w.org_dic_oblast_id and sh.gruppa = w.org_gruppa and sh.territoriy = w.org_territoriy "
            "and sh.nom_ustan = w.org_nom_ustan and sh.reg_shtat_id = w.reg_shtat_id and sh.dic_med_prac_id = 1 where ") +
                  WorkerWhere(QStringLiteral("pd.")));
        BindWorker(q, card.key());
        tr.start();
        table1001 = q.scalar().isValid();
        tr.commit();
    } else if (staffType == 2 || staffType == 3 || staffType == 5) {
        table1001 = true;
    } else if (staffType != 4) {
        card.set("IS_AUTO", QStringLiteral("0"));
        card.set("DIC_MED_PRAC_ID", card.value("DIC_MED_PRAC_ID2"));
        return {};
    }
    const TForm17Attributes a = table1001 ? FillZvit17_1001(database, card.key(), workingDate)
                                          : FillZvit17_1000(database, card.key(), workingDate);
    if (a.Speciality != -1)
        card.set("DIC_SPEC_ID", a.Speciality);
    if (a.StaffType != -1)
        card.set("DIC_MED_PRAC_ID", a.StaffType);
    if (a.Category != -1)
        card.set("DIC_KATEG_ID", a.Category);
    if (a.Research != -1)
        card.set("RESEARCH_INSTITUTE", a.Research);
    if (a.PostCode != -1)
        card.set("K4_PROF", a.PostCode);
    return {};
}

QString NormalizeText(const QString& text) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('-')))
        t = t.mid(1).trimmed();
    return t;
}

QString NormalizeNamePart(const QString& text) {
    QString t = NormalizeText(text);
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

QString ShortFio(const QString& surname, const QString& name, const QString& patronymic) {
    QString fio = surname + QLatin1Char(' ');
    if (!name.isEmpty())
        fio += name.left(1) + QLatin1Char('.');
    if (!patronymic.isEmpty())
        fio += patronymic.left(1) + QLatin1Char('.');
    return fio.trimmed();
}

bool ClearResidencePermit(TCardRecord& card) {
    if (card.text("GROMAD_UKR") == No)
        return false;
    const bool filled = card.text("VID_NA_PROG") != No ||
                        (!isNullValue(card.value("VID_NA_PROG_NOM_DOV")) && card.text("VID_NA_PROG_NOM_DOV") != QStringLiteral("0")) ||
                        !isNullValue(card.value("VID_NA_PROG_DOV_KIM")) || !isNullValue(card.value("VID_NA_PROG_DOV_DATE")) ||
                        !isNullValue(card.value("VID_NA_PROG_DOV_DO_DATE"));
    if (!filled)
        return false;
    card.set("VID_NA_PROG", No);
    card.set("VID_NA_PROG_NOM_DOV", QStringLiteral("0"));
    card.set("VID_NA_PROG_DOV_KIM", QVariant());
    card.set("VID_NA_PROG_DOV_DATE", QVariant());
    card.set("VID_NA_PROG_DOV_DO_DATE", QVariant());
    return true;
}

bool ClearHousingQueue(TCardRecord& card) {
    if (card.text("GITLO") == No)
        return false;
    const bool filled = card.value("DIC_GITLO_ID").toInt() != 0 || !isNullValue(card.value("NA_OBLIKU_Z_DATE")) ||
                        !isNullValue(card.value("HOUSE_ORDER_NUMBER")) || !isNullValue(card.value("HOUSE_ORDER_DATE"));
    if (!filled)
        return false;
    card.set("DIC_GITLO_ID", 0);
    card.set("NA_OBLIKU_Z_DATE", QVariant());
    card.set("HOUSE_ORDER_NUMBER", QVariant());
    card.set("HOUSE_ORDER_DATE", QVariant());
    return true;
}

namespace {
bool& showPlaceOldNames()
{
    static bool on = false;
    return on;
}
} // namespace

bool ShowPlaceOldNames() { return showPlaceOldNames(); }
void SetShowPlaceOldNames(bool on) { showPlaceOldNames() = on; }

TAddressNames AddressNames(db::Database& database, const QVariant& region, const QVariant& district,
                           const QVariant& settlement, bool addKind, bool withOldName) {
    TAddressNames names;
    if (isNullValue(region))
        return names;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setKeepPrepared(true); // read for every card shown
    q.prepare(QStringLiteral(
        "select nas.nazva, nas.nazva_old, nas.priznak, ray.nazva ray_nazva, obl.nazva obl_nazva from dic_nas_punkt nas "
        "join dic_rayon_ustan ray on ray.dic_oblast_id = nas.dic_oblast_id and ray.dic_rayon_ustan_id = nas.dic_rayon_ustan_id "
        "join dic_oblast obl on obl.dic_oblast_id = ray.dic_oblast_id "
        "where nas.dic_oblast_id = :r and nas.dic_rayon_ustan_id = :d and nas.dic_nas_punkt_id = :s"));
    q.setParam(QStringLiteral("r"), region);
    q.setParam(QStringLiteral("d"), district);
    q.setParam(QStringLiteral("s"), settlement);
    tr.start();
    q.execute();
    if (q.next()) {
        const QString name = q.asString(QStringLiteral("NAZVA")).trimmed();
        const QString old = q.asString(QStringLiteral("NAZVA_OLD")).trimmed();
        const QString kind = q.asString(QStringLiteral("PRIZNAK")).trimmed();
        QString text = name;
        if (addKind && !kind.isEmpty() && kind != QStringLiteral("-")) {
            const QString prefix = kind.left(1).toUpper() + QLatin1Char('.');
            if (name.left(2).toUpper() != prefix)
                text = kind.left(1) + QLatin1Char('.') + name;
        }
        if (withOldName && !old.isEmpty())
            text += QStringLiteral(" (") + old + QLatin1Char(')');
        names.settlement = text;
        names.district = q.asString(QStringLiteral("RAY_NAZVA")).trimmed();
        names.region = q.asString(QStringLiteral("OBL_NAZVA")).trimmed();
    }
    tr.commit();
    return names;
}

bool InstitutionSettlement(db::Database& database, const TInstitutionKey& institution, int& region, int& district,
                           int& settlement) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select dic_oblast_nas_id, dic_rayon_ustan_id, dic_nas_punkt_id from reg_ustan where "
                             "dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                             "nom_ustan = :nom_ustan"));
    BindInstitution(q, institution);
    tr.start();
    q.execute();
    const bool found = q.next();
    if (found) {
        auto part = [&](int i) { return isNullValue(q.value(i)) ? -1 : q.value(i).toInt(); };
        region = part(0);
        district = part(1);
        settlement = part(2);
    }
    tr.commit();
    return found;
}

QByteArray PhotoForStore(const QByteArray& fileData, QString* error) {
    // only pictures told by their content; the program's one scaling brings them to the card's box
    static const QSet<int> accepted{ifBmp, ifJpegJfif, ifPng};
    if (!accepted.contains(DetectImageFormat(fileData))) {
        if (error)
            *error = QCoreApplication::translate("TFormReg_Kadr_PDEd", "Файл не є зображенням JPEG, PNG або BMP.");
        return {};
    }
    return ScalePhoto(fileData, CardPhotoBox, error);
}

QImage StoredPhoto(const QByteArray& data, const QString& extension) {
    if (data.isEmpty())
        return {};
    static const QHash<QString, QByteArray> hints{{"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"png", "png"}, {"bmp", "bmp"}};
    QBuffer in;
    in.setData(data);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, hints.value(extension.trimmed().toLower()));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QSize FittedPhotoSize(int w, int h) {
    if (w > h && w > 100)
        return {100, qRound(h * 100.0 / w)};
    if (h > w && h > 100)
        return {qRound(w * 100.0 / h), 100};
    if (w == h && w > 100)
        return {100, 100};
    return {w, h};
}

TYearsMonthsDays TotalExperience(const QDate& hire, const TYearsMonthsDays& prior, const QDate& onDate,
                                 const QDate& workingDate) {
    if (!hire.isValid() || !onDate.isValid() || !workingDate.isValid() || hire >= workingDate)
        return prior;
    // Counted as the length-of-service computation counts the general service: the service
    // brought on the hire date, and the time from the hire to the date with both days counted,
    // in 30-day months.
    const TStoredExperienceInput stored{true, {prior.years, prior.months, prior.days}, DayOf(hire)};
    const TExperienceOutcome outcome =
        CalcExperience(stored, {TBookPeriodInput{DayOf(hire), DayOf(onDate), false}}, 0, DayOf(onDate), DayOf(workingDate));
    return {outcome.amount.years, outcome.amount.months, outcome.amount.days};
}

} // namespace vc::personnel
