#include "service/exchange/WorkerDataExport.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "service/exchange/ExchangeArchive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace vc::service {

namespace {

const char* const kIni = "export.ini";
const char* const kKey = "export.key";

// One table of the copy: its name, key columns, further columns and the select of its rows
// (the columns in the same order: keys, then the others).
struct CopyTable {
    const char* name;
    QStringList keys;
    QStringList columns;
    const char* select;
};

const QList<CopyTable>& copyTables()
{
    static const QList<CopyTable> list{
        {"MEDTYPES", {QStringLiteral("MEDTYPE")}, {QStringLiteral("NAME")}, "select dic_med_prac_id, nazva from DIC_MED_PRAC"},
        {"SPECIALTIES", {QStringLiteral("SPECIALTY")}, {QStringLiteral("NAME")}, "select dic_spec_id, nazva from DIC_SPEC"},
        {"SUBDIVISIONS",
         {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN"), QStringLiteral("SUBDIVISION")},
         {QStringLiteral("NAME")},
         "select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva from DIC_PODRAZD"},
        {"POSTS", {QStringLiteral("POST")}, {QStringLiteral("NAME")}, "select k4_prof, max(nazva) from DIC_DOLGNOST group by k4_prof"},
        {"WORKERS",
         {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN"), QStringLiteral("WORKER")},
         {QStringLiteral("LASTNAME"), QStringLiteral("NAME"), QStringLiteral("PATRONIMYC"), QStringLiteral("BIRTHDAY"), QStringLiteral("PHONES"),
          QStringLiteral("SUBDIVISION"), QStringLiteral("POST"), QStringLiteral("WORKERSTATE"), QStringLiteral("EMPLOYMENTTERM"),
          QStringLiteral("EDUCATIONTYPE"), QStringLiteral("EDUCATIONLEVEL"), QStringLiteral("INSTITUTE"), QStringLiteral("MEDTYPE"),
          QStringLiteral("WORKERTYPE"), QStringLiteral("SPECIALTY"), QStringLiteral("CATEGORY"), QStringLiteral("ACADEMICDEGREE")},
         "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.prizvische, p.imya, p.pobatkovi, p.narodg_date, "
         "p.tel, p.tel_mob, p.tel_rab1, p.tel_rab2, s.dic_podrazd_id, s.k4_prof, z.nazva, sm.nazva, o.med_not, ro.nazva, o.nazva_institut, "
         "s.dic_med_prac_id, tp.nazva, a.dic_spec_id, k.nazva "
         "from reg_kadr_pd p "
         "left join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = p.territoriy "
         "and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id and r.reg_kadr_rabota_id = p.reg_kadr_rabota_id "
         "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy "
         "and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
         "left join reg_kadr_obraz o on o.dic_oblast_id = p.dic_oblast_id and o.gruppa = p.gruppa and o.territoriy = p.territoriy "
         "and o.nom_ustan = p.nom_ustan and o.reg_kadr_pd_id = p.reg_kadr_pd_id and o.reg_kadr_obraz_id = p.reg_kadr_obraz_id "
         "left join reg_kadr_attest a on a.dic_oblast_id = p.dic_oblast_id and a.gruppa = p.gruppa and a.territoriy = p.territoriy "
         "and a.nom_ustan = p.nom_ustan and a.reg_kadr_pd_id = p.reg_kadr_pd_id and a.reg_kadr_attest_id = r.reg_kadr_attest_id "
         "left join dic_stan_zapisi z on z.dic_stan_zapisi_id = p.dic_stan_zapisi_id "
         "left join dic_tip_sumis sm on sm.dic_tip_sumis_id = r.dic_tip_sumis_id "
         "left join dic_riven_osvit ro on ro.dic_riven_osvit_id = o.dic_riven_osvit_id "
         "left join dic_tip_prac tp on tp.dic_tip_prac_id = s.dic_tip_prac_id "
         "left join dic_kateg k on k.dic_kateg_id = a.dic_kateg_id "
         "where coalesce(p.dic_stan_zapisi_id, 0) not in (8, 9) "
         "order by p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id"},
    };
    return list;
}

// A source value as the copy holds it: never null (0, an empty text, the zero date).
QVariant notNull(const QVariant& v, bool isDate, bool isNumber)
{
    if (v.isValid() && !v.isNull())
        return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v;
    if (isDate)
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return isNumber ? QVariant(0) : QVariant(QString());
}

} // namespace

TWorkerExportSettings TWorkerExportSettings::Load()
{
    TWorkerExportSettings s;
    IniFile ini(workFilePath(QLatin1String(kIni)));
    s.exportDate = QDate::fromString(ini.readString(QStringLiteral("export"), QStringLiteral("date")), Qt::ISODate);
    s.database = ini.readString(QStringLiteral("connection"), QStringLiteral("database"), s.database);
    s.user = ini.readString(QStringLiteral("connection"), QStringLiteral("userneme"), s.user);
    const int type = ini.readInteger(QStringLiteral("period"), QStringLiteral("type"), 0);
    s.period = type == 1 ? TExportPeriod::epWeek : type == 2 ? TExportPeriod::epDays : TExportPeriod::epDay;
    if (s.period == TExportPeriod::epDays)
        s.days = ini.readInteger(QStringLiteral("period"), QStringLiteral("days"), 30);
    QFile key(workFilePath(QLatin1String(kKey)));
    if (key.open(QIODevice::ReadOnly))
        s.password = QString::fromUtf8(key.readAll());
    return s;
}

bool TWorkerExportSettings::Store(QString* error) const
{
    IniFile ini(workFilePath(QLatin1String(kIni)));
    bool ok = (exportDate.isValid() ? ini.writeString(QStringLiteral("export"), QStringLiteral("date"), exportDate.toString(Qt::ISODate)) : true) &&
              ini.writeString(QStringLiteral("connection"), QStringLiteral("database"), database) &&
              ini.writeString(QStringLiteral("connection"), QStringLiteral("userneme"), user) &&
              ini.writeInteger(QStringLiteral("period"), QStringLiteral("type"), int(period)) &&
              (period != TExportPeriod::epDays || ini.writeInteger(QStringLiteral("period"), QStringLiteral("days"), days));
    if (!ok) {
        if (error)
            *error = ini.errorString();
        return false;
    }
    // the password: a file of its own that only this user may read
    QSaveFile key(workFilePath(QLatin1String(kKey)));
    if (!key.open(QIODevice::WriteOnly) || !key.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        key.write(password.toUtf8()) != password.toUtf8().size() || !key.commit()) {
        if (error)
            *error = key.errorString();
        return false;
    }
    return QFile::setPermissions(workFilePath(QLatin1String(kKey)), QFile::ReadOwner | QFile::WriteOwner);
}

db::ConnectParams TWorkerExportSettings::connectParams() const
{
    db::ConnectParams p;
    p.databaseName = database;
    p.user = user;
    p.password = password;
    return p;
}

bool NeedWorkerExport(const TWorkerExportSettings& s, const QDate& date)
{
    if (!s.exportDate.isValid())
        return true;
    if (date <= s.exportDate)
        return false;
    const qint64 d = s.exportDate.daysTo(date);
    switch (s.period) {
    case TExportPeriod::epDay: return d > 0;
    case TExportPeriod::epWeek: return d > 7;
    case TExportPeriod::epDays: return d > s.days;
    }
    return true;
}

QString JoinPhones(const QStringList& phones)
{
    QStringList out;
    for (const QString& p : phones)
        if (!p.trimmed().isEmpty() && p.trimmed() != QLatin1String("-"))
            out << p.trimmed();
    return out.join(QStringLiteral(", "));
}

QStringList WorkerExportDatabaseDdl()
{
    const QString tail = QStringLiteral("UPDATEDATE timestamp not null, RECORDSTATE integer not null");
    return {
        QStringLiteral("create table MEDTYPES (MEDTYPE integer not null primary key, NAME varchar(1000) not null, ") + tail + u')',
        QStringLiteral("create table SPECIALTIES (SPECIALTY integer not null primary key, NAME varchar(1000) not null, ") + tail + u')',
        QStringLiteral("create table SUBDIVISIONS (DIC_OBLAST_ID integer not null, GRUPPA integer not null, TERRITORIY integer not null, "
                       "NOM_USTAN integer not null, SUBDIVISION integer not null, NAME varchar(1000) not null, ") +
            tail + QStringLiteral(", primary key (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, SUBDIVISION))"),
        QStringLiteral("create table POSTS (POST integer not null primary key, NAME varchar(1000) not null, ") + tail + u')',
        QStringLiteral("create table WORKERS (DIC_OBLAST_ID integer not null, GRUPPA integer not null, TERRITORIY integer not null, "
                       "NOM_USTAN integer not null, WORKER integer not null, LASTNAME varchar(100) not null, NAME varchar(100) not null, "
                       "PATRONIMYC varchar(100) not null, BIRTHDAY timestamp not null, PHONES varchar(400) not null, SUBDIVISION integer not null, "
                       "POST integer not null, WORKERSTATE varchar(1000) not null, EMPLOYMENTTERM varchar(1000) not null, "
                       "EDUCATIONTYPE varchar(1000) not null, EDUCATIONLEVEL varchar(1000) not null, INSTITUTE varchar(1000) not null, "
                       "MEDTYPE integer not null, WORKERTYPE varchar(1000) not null, SPECIALTY integer not null, CATEGORY varchar(1000) not null, "
                       "ACADEMICDEGREE varchar(512) not null, ") +
            tail + QStringLiteral(", primary key (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, WORKER))"),
    };
}

TWorkerDataExport::TWorkerDataExport(db::Database& source, const TWorkerExportSettings& settings) : m_source(source), m_settings(settings) {}

bool TWorkerDataExport::ExportData(const QDate& today)
{
    m_error.clear();
    m_written.clear();
    m_removed.clear();
    db::Database target(m_settings.connectParams());
    try {
        target.attach();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Worker data export: ") + QString::fromUtf8(e.what()));
        m_error = QCoreApplication::translate("vc::service::TWorkerDataExport", "Відсутне з'єднання з базою. Перевірте параметри та спробуйте ще раз.");
        return false;
    }
    db::Transaction out(target, db::TransactionParams::write());
    db::Transaction in(m_source, db::TransactionParams{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("concurrency")}});
    QString table;
    try {
        out.start();
        in.start();
        const QDateTime now = QDateTime::currentDateTime();
        db::Query degrees(m_source, in);
        degrees.prepare(QStringLiteral("select s.nazva, n.nazva from REG_KADR_VCHEN v left join DIC_VCHEN_STUP s on v.dic_vchen_stup_id = "
                                       "s.dic_vchen_stup_id left join DIC_VID_NAUK n on v.dic_vid_nauk_id = n.dic_vid_nauk_id where "
                                       "v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u and v.REG_KADR_PD_ID = :w"));
        for (const CopyTable& c : copyTables()) {
            table = QLatin1String(c.name);
            const QStringList all = c.keys + c.columns;
            QStringList cond;
            for (const QString& k : c.keys)
                cond << k + QStringLiteral(" = ?");
            db::Query mark(target, out), check(target, out), write(target, out), keep(target, out), drop(target, out);
            mark.prepare(QStringLiteral("update %1 set RECORDSTATE = 1").arg(table));
            mark.execute();
            QStringList compared;
            for (const QString& col : all)
                compared << col;
            check.prepare(QStringLiteral("select %1 from %2 where %3").arg(compared.join(QStringLiteral(", ")), table, cond.join(QStringLiteral(" and "))));
            QStringList marks;
            for (int i = 0; i < all.size() + 2; ++i)
                marks << QStringLiteral("?");
            write.prepare(QStringLiteral("update or insert into %1 (%2, UPDATEDATE, RECORDSTATE) values (%3) matching (%4)")
                              .arg(table, all.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), c.keys.join(QStringLiteral(", "))));
            keep.prepare(QStringLiteral("update %1 set RECORDSTATE = 0 where %2").arg(table, cond.join(QStringLiteral(" and "))));
            db::Query src(m_source, in);
            src.prepare(QLatin1String(c.select));
            src.execute();
            const bool workers = table == QLatin1String("WORKERS");
            int written = 0;
            while (src.next()) {
                QList<QVariant> values;
                if (workers) {
                    const QList<QVariant>& r = src.row();
                    values << r.mid(0, 9);
                    values << JoinPhones({r.at(9).toString(), r.at(10).toString(), r.at(11).toString(), r.at(12).toString()});
                    values << r.mid(13, 11);
                    degrees.setParams({{QStringLiteral("r"), r.at(0)}, {QStringLiteral("g"), r.at(1)}, {QStringLiteral("t"), r.at(2)},
                                       {QStringLiteral("u"), r.at(3)}, {QStringLiteral("w"), r.at(4)}});
                    degrees.execute();
                    QStringList list;
                    while (degrees.next())
                        list << (degrees.value(0).toString().trimmed() + u' ' + degrees.value(1).toString().trimmed()).trimmed();
                    degrees.close();
                    values << list.join(QStringLiteral(", ")).left(512);
                } else {
                    values = src.row();
                }
                // never null: numbers 0, texts empty, dates the zero date
                for (int i = 0; i < values.size(); ++i) {
                    const QString col = all.at(i);
                    const bool isDate = col == QLatin1String("BIRTHDAY");
                    const bool isNumber = i < c.keys.size() || col == QLatin1String("SUBDIVISION") || col == QLatin1String("POST") ||
                                          col == QLatin1String("MEDTYPE") || col == QLatin1String("SPECIALTY");
                    values[i] = notNull(values.at(i), isDate, isNumber);
                    if (isDate && values.at(i).typeId() == QMetaType::QDate)
                        values[i] = QDateTime(values.at(i).toDate(), QTime(0, 0));
                }
                for (int i = 0; i < c.keys.size(); ++i)
                    check.setParam(i, values.at(i));
                check.execute();
                bool same = check.next();
                if (same)
                    for (int i = 0; i < all.size() && same; ++i)
                        same = check.value(i).toString() == values.at(i).toString();
                check.close();
                if (same) {
                    for (int i = 0; i < c.keys.size(); ++i)
                        keep.setParam(i, values.at(i));
                    keep.execute();
                    continue;
                }
                for (int i = 0; i < values.size(); ++i)
                    write.setParam(i, values.at(i));
                write.setParam(int(values.size()), now);
                write.setParam(int(values.size()) + 1, 0);
                write.execute();
                ++written;
            }
            drop.prepare(QStringLiteral("delete from %1 where RECORDSTATE = 1").arg(table));
            drop.execute();
            m_written.insert(table, written);
            m_removed.insert(table, int(drop.rowsAffected()));
        }
        in.commit();
        out.commit();
    } catch (const std::exception& e) {
        if (out.isActive())
            out.rollback();
        if (in.isActive())
            in.rollback();
        WriteLog(QStringLiteral("Worker data export: ") + table + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        m_error = QCoreApplication::translate("vc::service::TWorkerDataExport", "Експорт інформації про працівників не виконано (таблиця %1): %2")
                      .arg(table, QString::fromUtf8(e.what()).section(u'\n', 0, 1));
        m_written.clear();
        m_removed.clear();
        return false;
    }
    m_settings.exportDate = today;
    QString error;
    if (!m_settings.Store(&error))
        WriteLog(QStringLiteral("Worker data export: settings not stored: ") + error);
    return true;
}

} // namespace vc::service
