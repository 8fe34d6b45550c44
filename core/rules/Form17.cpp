#include "core/rules/Form17.h"

#include "core/data/TmpQuery.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/objects/Institution.h"
#include "core/rules/Formatting.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace vc {

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) == isNull(b);
    return a.toLongLong() == b.toLongLong();
}

const QString kSelect = QStringLiteral(
    "select p.dic_med_prac_id2, p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, "
    "p.tab_nom, p.fio, p.dic_stan_zapisi_id, p.is_auto, "
    "p.dic_spec_id, p.dic_med_prac_id, p.dic_kateg_id, p.k4_prof, p.research_institute from reg_kadr_pd p ");

const QString kWorkerWhere = QStringLiteral(
    " where dic_oblast_id = :_dic_oblast_id and gruppa = :_gruppa and territoriy = :_territoriy "
    "and nom_ustan = :_nom_ustan and reg_kadr_pd_id = :_reg_kadr_pd_id ");

// Whether a doctor's attributes come from table 1001: the current education is non-medical at a
// base level and the main post stands on a staff row of doctors.
const QString kDoctorOnTable1001 = QStringLiteral(
    "select first 1 pd.reg_kadr_pd_id from reg_kadr_pd pd "
    "join reg_kadr_obraz obraz on (obraz.dic_oblast_id = pd.dic_oblast_id and obraz.gruppa = pd.gruppa "
    "and obraz.territoriy = pd.territoriy and obraz.nom_ustan = pd.nom_ustan "
    "and obraz.reg_kadr_pd_id = pd.reg_kadr_pd_id and obraz.reg_kadr_obraz_id = pd.reg_kadr_obraz_id "
    "and obraz.med_not = :med_not) "
    "join dic_riven_osvit dro on (dro.dic_riven_osvit_id = obraz.dic_riven_osvit_id and dro.riven_base = '1') "
    "join reg_kadr_rabota rabota on (rabota.dic_oblast_id = pd.dic_oblast_id and rabota.gruppa = pd.gruppa "
    "and rabota.territoriy = pd.territoriy and rabota.nom_ustan = pd.nom_ustan "
    "and rabota.reg_kadr_pd_id = pd.reg_kadr_pd_id and pd.reg_kadr_rabota_id = rabota.reg_kadr_rabota_id) "
    "join reg_shtat shtat on (shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa "
    "and shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan "
    "and shtat.reg_shtat_id = rabota.reg_shtat_id and shtat.dic_med_prac_id = 1) "
    "where pd.dic_oblast_id = :dic_oblast_id and pd.gruppa = :gruppa and pd.territoriy = :territoriy "
    "and pd.nom_ustan = :nom_ustan and pd.reg_kadr_pd_id = :reg_kadr_pd_id");

void bindWorker(db::Query& q, const TWorkerKey& w, const QString& prefix) {
    q.setParam(prefix + QStringLiteral("dic_oblast_id"), w.Institution.Region);
    q.setParam(prefix + QStringLiteral("gruppa"), w.Institution.Group);
    q.setParam(prefix + QStringLiteral("territoriy"), w.Institution.Territory);
    q.setParam(prefix + QStringLiteral("nom_ustan"), w.Institution.Institution);
    q.setParam(prefix + QStringLiteral("reg_kadr_pd_id"), w.Worker);
}

} // namespace

QVariant IntToVariantOrNull(int value) { return value == -1 ? QVariant() : QVariant(value); }

TForm17RefreshResult RecalcWorkerF17Attributes(const SqlCondition& condition, const QDate& date,
                                               const TRulesProgress& progress) {
    const auto compute = rulesHooks().computeForm17;
    if (!compute)
        throw std::runtime_error(
            QCoreApplication::translate("Form17", "Розрахунок атрибутів форми 17 недоступний").toStdString());
    const bool onlyAutomatic = TSettings::GetInstance()->boolValue(TIniSetting::isConsiderManualConfiguration);

    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::write());
    db::DataSet workers(database, tr);
    db::Query staffType(database, tr), attributes(database, tr), doctorTest(database, tr);
    TForm17RefreshResult result;
    int pending = 0;
    const auto commit = [&] {
        if (tr.isActive())
            tr.commit();
        pending = 0;
    };

    try {
        tr.start();
        workers.setSelectSql(kSelect + condition.text + QStringLiteral("  and (p.dic_med_prac_id2 in (1, 4, 2)) "));
        for (auto it = condition.params.cbegin(); it != condition.params.cend(); ++it)
            workers.setParam(it.key(), it.value());
        workers.open();
        if (progress.begin)
            progress.begin(workers.recordCount());
        else if (IWaitWindow* w = WaitWindow())
            w->setProgressParams(1, 0, workers.recordCount());

        staffType.setSql(QStringLiteral("update reg_kadr_pd set  dic_med_prac_id = :_dic_med_prac_id ") + kWorkerWhere);
        attributes.setSql(QStringLiteral("update reg_kadr_pd set  dic_spec_id = :_dic_spec_id,  dic_kateg_id = "
                                         ":_dic_kateg_id,  k4_prof = :_k4_prof,  research_institute = "
                                         ":_research_institute ") +
                          kWorkerWhere);
        doctorTest.setSql(kDoctorOnTable1001);

        const int count = workers.recordCount();
        for (int row = 0; row < count; ++row) {
            workers.setCurrentRow(row);
            if (progress.step)
                progress.step();
            else if (IWaitWindow* ww = WaitWindow())
                ww->incProgress(1, 1);
            TWorkerKey w;
            w.Institution = {workers.asInt(QStringLiteral("dic_oblast_id")), workers.asInt(QStringLiteral("gruppa")),
                             workers.asInt(QStringLiteral("territoriy")), workers.asInt(QStringLiteral("nom_ustan"))};
            w.Worker = workers.asInt(QStringLiteral("reg_kadr_pd_id"));

            TForm17Table table = TForm17Table::Table1000;
            switch (workers.asInt(QStringLiteral("dic_med_prac_id2"))) {
            case 2:
                table = TForm17Table::Table1001;
                break;
            case 1: {
                tr.startIfNeeded();
                doctorTest.setParam(QStringLiteral("med_not"), QStringLiteral("немедична"));
                bindWorker(doctorTest, w, QString());
                if (doctorTest.scalar().isValid())
                    table = TForm17Table::Table1001;
                break;
            }
            default:
                break;
            }
            const TForm17Attributes a = compute(w, date, table);
            ++result.records;

            const QVariant newStaffType = IntToVariantOrNull(a.StaffType);
            if (!sameValue(workers.value(QStringLiteral("dic_med_prac_id")), newStaffType)) {
                tr.startIfNeeded();
                staffType.setParam(QStringLiteral("_dic_med_prac_id"), newStaffType);
                bindWorker(staffType, w, QStringLiteral("_"));
                staffType.execute();
                ++pending;
                ++result.statements;
            }

            const bool automatic = workers.asString(QStringLiteral("is_auto")).trimmed() == QLatin1String("1");
            if (!onlyAutomatic || automatic) {
                const QVariant speciality = IntToVariantOrNull(a.Speciality);
                const QVariant kateg = IntToVariantOrNull(a.Category);
                const QVariant post = IntToVariantOrNull(a.PostCode);
                const QVariant research = IntToVariantOrNull(a.Research);
                if (!sameValue(workers.value(QStringLiteral("dic_spec_id")), speciality) ||
                    !sameValue(workers.value(QStringLiteral("dic_kateg_id")), kateg) ||
                    !sameValue(workers.value(QStringLiteral("k4_prof")), post) ||
                    !sameValue(workers.value(QStringLiteral("research_institute")), research)) {
                    tr.startIfNeeded();
                    attributes.setParam(QStringLiteral("_dic_spec_id"), speciality);
                    attributes.setParam(QStringLiteral("_dic_kateg_id"), kateg);
                    attributes.setParam(QStringLiteral("_k4_prof"), post);
                    attributes.setParam(QStringLiteral("_research_institute"), research);
                    bindWorker(attributes, w, QStringLiteral("_"));
                    attributes.execute();
                    ++pending;
                    ++result.statements;
                }
            }

            if (pending >= Form17CommitBatch)
                commit();
        }
        commit();
    } catch (const std::exception& e) {
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        WriteLog(QStringLiteral("RecalcWorkerF17Attributes: ") + (dbe ? dbe->text() : QString::fromUtf8(e.what())));
        if (tr.isActive()) {
            try {
                tr.rollback();
            } catch (const std::exception&) {
            }
        }
        throw;
    }
    return result;
}

void SortMemDataOnFields(db::DataSet& dataSet, const QList<TMemSortField>& fields) {
    if (fields.isEmpty())
        return;
    const bool ascending = fields.last().ascending;
    QList<db::SortField> sort;
    for (const TMemSortField& f : fields)
        sort.append({f.name, ascending});
    dataSet.setCompareHook([](const db::FieldInfo&, const QVariant& a, const QVariant& b) {
        if (a.metaType().id() == QMetaType::QString || b.metaType().id() == QMetaType::QString)
            return db::DataSet::compareValues(a.toString().toLower(), b.toString().toLower());
        return db::DataSet::compareValues(a, b);
    });
    dataSet.sort(sort);
}

bool IsInternStaffPost(const TStaffKey& staff) {
    const std::optional<QVariant> v = TmpQueryValue(
        QStringLiteral("select K4_PROF from REG_SHTAT where DIC_OBLAST_ID = :p1 and GRUPPA = :p2 and TERRITORIY = :p3 "
                       "and NOM_USTAN = :p4 and REG_SHTAT_ID = :p5"),
        {{QStringLiteral("p1"), staff.Institution.Region},
         {QStringLiteral("p2"), staff.Institution.Group},
         {QStringLiteral("p3"), staff.Institution.Territory},
         {QStringLiteral("p4"), staff.Institution.Institution},
         {QStringLiteral("p5"), staff.Staff}});
    if (!v || isNull(*v))
        return false;
    const int code = v->toInt();
    return std::find(std::begin(InternPostCodes), std::end(InternPostCodes), code) != std::end(InternPostCodes);
}

QString AddRegionToAddress(int regionId, int districtId, const QString& address) {
    const auto name = [](const QString& sql, const QVariantMap& params) {
        const std::optional<QVariant> v = TmpQueryValue(sql, params);
        return v && !isNull(*v) ? v->toString().trimmed() : QString();
    };
    const QString region = name(QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :region"),
                                {{QStringLiteral("region"), regionId}});
    const QString district = name(QStringLiteral("select nazva from dic_rayon_ustan where dic_oblast_id = :region "
                                                 " and dic_rayon_ustan_id = :district"),
                                  {{QStringLiteral("region"), regionId}, {QStringLiteral("district"), districtId}});
    QString result;
    if (!region.isEmpty() && !address.contains(region))
        result += region + QStringLiteral(" обл., ");
    if (!district.isEmpty() && !address.contains(district))
        result += DistrictWithSign(district, QStringLiteral(" р-н.")) + QStringLiteral(", ");
    return result + address;
}

QDate FixTwoDigitYearCentury(const QDate& date, const QString& text, const QDate& workingDate) {
    if (text.trimmed().size() > 8 || !date.isValid() || date.year() == 1899)
        return date;
    const int year = date.year();
    const int yy = year >= 2000 ? year - 2000 : year - 1900;
    if (yy < 0 || yy > 99)
        return date;
    const QDate today = workingDate.isValid() ? workingDate : QDate::currentDate();
    int limit = today.year() - 1999;
    if (today.year() < 2000)
        limit += 100;
    const QDate fixed(yy <= limit ? 2000 + yy : 1900 + yy, date.month(), date.day());
    return fixed.isValid() ? fixed : date;
}

} // namespace vc
