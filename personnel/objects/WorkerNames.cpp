#include "personnel/objects/WorkerNames.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Formatting.h"
#include "personnel/objects/WorkerSql.h"

namespace vc::personnel {

QString GetWorkerCondition(const TWorkerKey& key, const QString& prefix) {
    return QStringLiteral("%1dic_oblast_id = %2 and %1gruppa = %3 and %1territoriy = %4 and %1nom_ustan = %5 and %1reg_kadr_pd_id = %6")
        .arg(prefix)
        .arg(key.Institution.Region)
        .arg(key.Institution.Group)
        .arg(key.Institution.Territory)
        .arg(key.Institution.Institution)
        .arg(key.Worker);
}

bool EmptyWorker(const TWorkerKey& key) {
    const TInstitutionKey& i = key.Institution;
    return i.Region <= 0 || i.Group <= 0 || i.Territory <= 0 || i.Institution < 0 || key.Worker < 0;
}

QString GetFullName(const QString& lastName, const QString& name, const QString& patronymic) {
    QString s = lastName.trimmed();
    if (!name.trimmed().isEmpty())
        s += QLatin1Char(' ') + name.trimmed();
    if (!patronymic.trimmed().isEmpty())
        s += QLatin1Char(' ') + patronymic.trimmed();
    return s;
}

QString GetFullName(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    if (EmptyWorker(worker))
        return {};
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select prizvische, imya, pobatkovi from reg_kadr_pd where ") + WorkerWhere());
    BindWorker(q, worker);
    q.execute();
    QString s;
    if (q.next())
        s = q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
    q.close();
    return s;
}

QString WorkerFio(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select fio from reg_kadr_pd where ") + WorkerWhere());
    BindWorker(q, worker);
    return q.scalar().toString().trimmed();
}

QString GetShortName(const QString& lastName, const QString& name, const QString& patronymic) {
    Q_UNUSED(patronymic);
    const QString n = name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
    return n + QLatin1Char(' ') + lastName.toUpper();
}

QString Fio(const QString& fullName) {
    const QString t = fullName.trimmed();
    const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return t;
    QString s = words.at(0) + words.at(1).left(1).toUpper() + QLatin1Char('.');
    if (words.size() > 2)
        s += words.at(2).left(1).toUpper() + QLatin1Char('.');
    return s;
}

QString WorkerAddress(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, bool registration) {
    const QString p = registration ? QStringLiteral("prop_") : QStringLiteral("adres_");
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select k.%1ind, k.%2, np.nazva, r.nazva, o.dic_oblast_id, o.nazva, np.dic_tip_nas_punkt_id "
                             "from reg_kadr_pd k left join dic_nas_punkt np on (np.dic_oblast_id = k.%3dic_oblast_id and "
                             "np.dic_rayon_ustan_id = k.%3dic_rayon_ustan_id and np.dic_nas_punkt_id = k.%3dic_nas_punkt_id) "
                             "left join dic_rayon_ustan r on (r.dic_oblast_id = np.dic_oblast_id and "
                             "r.dic_rayon_ustan_id = np.dic_rayon_ustan_id) left join dic_oblast o on (o.dic_oblast_id = r.dic_oblast_id) "
                             "where ")
                  .arg(registration ? QStringLiteral("prop_") : QStringLiteral("adres_"),
                       registration ? QStringLiteral("propiska") : QStringLiteral("adres"), p) +
              WorkerWhere(QStringLiteral("k.")));
    BindWorker(q, worker);
    q.execute();
    if (!q.next()) {
        q.close();
        return {};
    }
    const QString postcode = q.value(0).toString().trimmed();
    const QString street = q.value(1).toString().trimmed();
    const QString settlement = q.value(2).toString().trimmed();
    const QString district = q.value(3).toString().trimmed();
    const int region = q.value(4).toInt();
    const QString regionName = q.value(5).toString().trimmed();
    const QVariant settlementType = q.value(6);
    q.close();
    QStringList parts{postcode};
    if (region == 26) {
        parts << regionName << settlement;
    } else {
        // An empty name gives no part: a bare " обл." or " район" says nothing.
        if (!regionName.isEmpty())
            parts << regionName + QStringLiteral(" обл.");
        if (!district.isEmpty() && !street.contains(district)) {
            const bool town = district.contains(QStringLiteral("м."));
            if (!(town && street.contains(district.mid(2).trimmed())))
                parts << (town ? district : DistrictWithSign(district, QStringLiteral(" район")));
        }
        if (!settlement.isEmpty() && district != QStringLiteral("м.") + settlement && !street.contains(settlement)) {
            QString prefix;
            if (settlementType.isValid()) {
                switch (settlementType.toInt()) {
                case 1: prefix = QStringLiteral("м."); break;
                case 2: prefix = QStringLiteral("c."); break;   // the Latin c, as the program always wrote it
                case 3: prefix = QStringLiteral("cмт."); break; // the same
                default: break;
                }
            }
            parts << prefix + settlement;
        }
    }
    parts << street;
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

int GetMedType(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select dic_med_prac_id2 from reg_kadr_pd where dic_med_prac_id2 is not null and ") + WorkerWhere());
    BindWorker(q, worker);
    const QVariant v = q.scalar();
    return v.isValid() && v.toInt() != 0 ? v.toInt() : -1;
}

int InternSpecialityPair(int speciality) {
    static const QList<QPair<int, int>> pairs{{4, 180}, {54, 183}, {73, 182}, {114, 181}, {122, 184}};
    for (const auto& [a, b] : pairs) {
        if (speciality == a)
            return b;
        if (speciality == b)
            return a;
    }
    return 0;
}

QString AddInternSpeciality(int speciality, const QString& prefix) {
    const int pair = InternSpecialityPair(speciality);
    return pair > 0 ? prefix + QStringLiteral("dic_spec_id = ") + QString::number(pair) : QString();
}

bool IsInternContractWorker(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select s.k4_prof from reg_kadr_pd pd left join reg_kadr_rabota r on (pd.dic_oblast_id = r.dic_oblast_id and "
                             "pd.gruppa = r.gruppa and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan and "
                             "pd.reg_kadr_pd_id = r.reg_kadr_pd_id and pd.reg_kadr_rabota_id = r.reg_kadr_rabota_id) left join reg_shtat s "
                             "on (s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy "
                             "and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) where r.stavka = 0 and ") +
              WorkerWhere(QStringLiteral("pd.")));
    BindWorker(q, worker);
    const QVariant v = q.scalar();
    return v.isValid() && (v.toInt() == 1035 || v.toInt() == 4006);
}

bool ExistsMedEducation(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 reg_kadr_obraz_id from reg_kadr_obraz where ") + WorkerWhere() +
              QStringLiteral(" and med_not = 'медична'"));
    BindWorker(q, worker);
    return q.scalar().isValid();
}

bool ExistsAtoCategory(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, const QDate& date) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    QString sql = QStringLiteral("select first 1 reg_kadr_kateg_id from reg_kadr_kateg where dic_invalidnist_id = 40 and ") + WorkerWhere();
    if (date.isValid())
        sql += QStringLiteral(" and inval_date_from <= :d and (inval_date_to is null or inval_date_to >= :d)");
    q.prepare(sql);
    BindWorker(q, worker);
    if (date.isValid())
        q.setParam(QStringLiteral("d"), date);
    return q.scalar().isValid();
}

QStringList GetWorkersInOrder(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution,
                              const QList<TOrderItemKey>& items) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select pd.prizvische, pd.imya from reg_kadr_vidp v left join reg_kadr_pd pd on (v.dic_oblast_id = "
                             "pd.dic_oblast_id and v.gruppa = pd.gruppa and v.territoriy = pd.territoriy and v.nom_ustan = pd.nom_ustan "
                             "and v.reg_kadr_pd_id = pd.reg_kadr_pd_id) where v.dic_oblast_id = :dic_oblast_id and v.gruppa = :gruppa and "
                             "v.territoriy = :territoriy and v.nom_ustan = :nom_ustan and v.dic_gr_nakaz_id = :gr and "
                             "v.reg_nakaz_id = :n1 and v.reg_nakaz_txt_id = :n2 and v.reg_nakaz_txt_p_id = :n3"));
    QStringList names;
    for (const TOrderItemKey& item : items) {
        BindInstitution(q, institution);
        q.setParam(QStringLiteral("gr"), item.group);
        q.setParam(QStringLiteral("n1"), item.order);
        q.setParam(QStringLiteral("n2"), item.paragraph);
        q.setParam(QStringLiteral("n3"), item.item);
        q.execute();
        while (q.next()) {
            const QString n = q.value(1).toString() + QLatin1Char(' ') + q.value(0).toString();
            if (!names.contains(n))
                names << n;
        }
        q.close();
    }
    return names;
}

QString SetOfSpeciality(const TWorkerKey& worker) {
    Q_UNUSED(worker);
    return {};
}

} // namespace vc::personnel
