#include "personnel/cardtabs/MilitaryNotice.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "core/rules/DictionaryCodes.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/cardtabs/CardDocuments.h"
#include "office/office/OfficeExport.h"

namespace vc::cardtabs {

namespace {

const char* kNoticeWorkerWhere = " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w";

QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

} // namespace

QList<TMilitaryNotice> ReadMilitaryNotices(db::Database& database, const TWorkerKey& worker) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select reg_kadr_viysk_change_id, messagenum, messagedate, changedata, changedoc "
                             "from reg_kadr_viysk_change") + QString::fromLatin1(kNoticeWorkerWhere) +
              QStringLiteral(" order by reg_kadr_viysk_change_id"));
    BindWorkerKey(q, worker);
    q.open();
    QList<TMilitaryNotice> out;
    while (q.next())
        out << TMilitaryNotice{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toString(),
                               q.value(4).toString()};
    q.close();
    tr.commit();
    return out;
}

int SaveMilitaryNotice(db::Database& database, const TWorkerKey& worker, const TMilitaryNotice& notice,
                       bool updateRegistration) {
    // the number, the notice and the copy: all or nothing
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        const int id = notice.id > 0 ? notice.id
                                     : GetNextRecordId(tr, QStringLiteral("REG_KADR_VIYSK_CHANGE"), worker.Institution,
                                                       worker.Worker);
        db::Query q(database, tr);
        q.prepare(QStringLiteral("update or insert into reg_kadr_viysk_change (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                 "reg_kadr_pd_id, reg_kadr_viysk_change_id, messagenum, messagedate, changedata, changedoc) "
                                 "values (:r, :g, :t, :n, :w, :id, :num, :dt, :changes, :basis) "
                                 "matching (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_viysk_change_id)"));
        BindWorkerKey(q, worker);
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("num"), textOrNull(notice.number.left(32)));
        q.setParam(QStringLiteral("dt"), dateOrNull(notice.date));
        q.setParam(QStringLiteral("changes"), textOrNull(notice.changes.left(1024)));
        q.setParam(QStringLiteral("basis"), textOrNull(notice.basis.left(1024)));
        q.execute();
        if (updateRegistration) {
            // every registration record of the worker takes the notice's number and date
            db::Query u(database, tr);
            u.prepare(QStringLiteral("update reg_kadr_viysk set message_date = :dt, message_number = :num") +
                      QString::fromLatin1(kNoticeWorkerWhere));
            BindWorkerKey(u, worker);
            u.setParam(QStringLiteral("dt"), notice.date.isValid() ? QVariant(notice.date.startOfDay())
                                                                   : QVariant(QMetaType(QMetaType::QDateTime)));
            u.setParam(QStringLiteral("num"), notice.number);
            u.execute();
        }
        return id;
    });
}

void DeleteMilitaryNotice(db::Database& database, const TWorkerKey& worker, int id) {
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("delete from reg_kadr_viysk_change") + QString::fromLatin1(kNoticeWorkerWhere) +
                  QStringLiteral(" and reg_kadr_viysk_change_id = :id"));
        BindWorkerKey(q, worker);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
    });
}

QString MilitaryDocumentText(const QString& series, const QString& number, const QDate& issued) {
    QString text = QStringLiteral("серія %1 № %2, ").arg(series, number);
    if (issued.isValid())
        return text + QStringLiteral("виданий %1p.").arg(issued.toString(kDate));
    return text + QStringLiteral("виданий 20__p.");
}

QList<TBookmarkFill> BuildMilitaryNotice(db::Database& database, const TWorkerKey& worker, const TMilitaryNotice& notice) {
    QList<TBookmarkFill> out;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    out << TBookmarkFill{QStringLiteral("PIB"), personnel::GetFullName(database, tr, worker).trimmed(), 14};
    out << TBookmarkFill{QStringLiteral("ADDRESS"), personnel::WorkerAddress(database, tr, worker, false), 12};
    out << TBookmarkFill{QStringLiteral("REGISTRATION"), personnel::WorkerAddress(database, tr, worker, true), 12};
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select narodg_date from reg_kadr_pd") + QString::fromLatin1(kNoticeWorkerWhere));
        BindWorkerKey(q, worker);
        q.open();
        if (q.next())
            out << TBookmarkFill{QStringLiteral("BIRTHDAY"), q.value(0).toDate().toString(kDate), 14};
        q.close();
    }
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 v.vos, z.nazva, v.posv_ser, v.posv_nom, v.docdate, v.vodtime, v.vin, v.docissued, "
                             "k.nazva from reg_kadr_viysk v "
                             "left join dic_viysk_zvan z on z.dic_viysk_zvan_id = v.dic_viysk_zvan_id "
                             "left join dic_viyskomat k on k.dic_oblast_id = v.viyskomat_dic_oblast_id "
                             "and k.dic_viyskomat_id = v.dic_viyskomat_id "
                             "where v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :n "
                             "and v.reg_kadr_pd_id = :w order by v.reg_kadr_viysk_id"));
    BindWorkerKey(q, worker);
    q.open();
    if (q.next()) {
        const QDate issued = q.value(4).toDateTime().date();
        const QTime time = q.value(5).toTime();
        QString created = issued.toString(kDate);
        if (time.isValid() && time > QTime(0, 0))
            created = QStringLiteral("%1 %2:%3").arg(created).arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'));
        out << TBookmarkFill{QStringLiteral("NUMSPEC"), q.value(0).toString(), 14}
            << TBookmarkFill{QStringLiteral("RANK"), q.value(1).toString(), 14}
            << TBookmarkFill{QStringLiteral("VOD"), MilitaryDocumentText(q.value(2).toString(), q.value(3).toString(), issued), 14}
            << TBookmarkFill{QStringLiteral("CREATEDATE"), created, 14}
            << TBookmarkFill{QStringLiteral("NUMBER"), q.value(6).toString(), 14}
            << TBookmarkFill{QStringLiteral("ISSUED"), q.value(7).toString(), 14}
            << TBookmarkFill{QStringLiteral("TCK"), q.value(8).toString(), 14}
            << TBookmarkFill{QStringLiteral("CHANGES"), notice.changes, 14}
            << TBookmarkFill{QStringLiteral("REASON"), notice.basis, 14};
        q.close();
        QString post;
        const QString head = TInstitutionUtil::GetHeadName(worker.Institution, post);
        out << TBookmarkFill{QStringLiteral("POST"), post, 12} << TBookmarkFill{QStringLiteral("HEAD"), head, 12};
    } else {
        q.close();
    }
    tr.commit();
    return out;
}

bool PrintMilitaryNotice(db::Database& database, const TWorkerKey& worker, const TMilitaryNotice& notice, int suite) {
    if (suite != 1 && suite != 2)
        return false;
    const QList<TBookmarkFill> fills = BuildMilitaryNotice(database, worker, notice);
    return PrintTemplateDocument(suite, QStringLiteral("vmessage.dot"), QStringLiteral("Повідомлення про зміну облікових даних"),
                                 [&](IOfficeTextDocumentExport& doc) {
                                     // a bookmark the template lacks is skipped
                                     TOpenFS bold;
                                     bold << ofsBold;
                                     for (const TBookmarkFill& b : fills)
                                         doc.ReplaceBookmark(b.bookmark, b.text, b.size, bold);
                                 });
}

} // namespace vc::cardtabs
