#include "personnel/photos/PhotoOperations.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/photos/PhotoScale.h"
#include "verification/PhotoMarks.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {

QString RangeCondition(TPhotoRange range)
{
    switch (range) {
    case TPhotoRange::Institution:
        return QStringLiteral(" where k_pd.dic_oblast_id = :dic_oblast_id and k_pd.gruppa = :gruppa"
                              " and k_pd.territoriy = :territoriy and k_pd.nom_ustan = :nom_ustan and k_pd.photo is not null");
    case TPhotoRange::All:
        return QStringLiteral(" where k_pd.photo is not null");
    case TPhotoRange::AllButDismissed:
        break;
    }
    return QStringLiteral(" where k_pd.dic_stan_zapisi_id <> 9 and k_pd.photo is not null");
}

void BindRange(db::Query& q, TPhotoRange range, const TInstitutionKey& institution)
{
    if (range == TPhotoRange::Institution)
        BindInstitution(q, institution);
}

TWorkerKey KeyOf(const db::Query& q)
{
    TWorkerKey k;
    k.Institution.Region = q.value(0).toInt();
    k.Institution.Group = q.value(1).toInt();
    k.Institution.Territory = q.value(2).toInt();
    k.Institution.Institution = q.value(3).toInt();
    k.Worker = q.value(4).toInt();
    return k;
}

const QString kKeyColumns = QStringLiteral("select k_pd.dic_oblast_id, k_pd.gruppa, k_pd.territoriy, k_pd.nom_ustan, k_pd.reg_kadr_pd_id");

// The range's cards with what a protocol line needs, read before any photo is touched.
struct TCard {
    TPhotoFailure Line;
    QString StoredExt;
};

QList<TCard> ReadCards(db::Database& database, db::Transaction& tr, TPhotoRange range, const TInstitutionKey& institution)
{
    db::Query q(database, tr);
    q.prepare(kKeyColumns + QStringLiteral(", k_pd.tab_nom, k_pd.fio, k_pd.photo_ext, stz.nazva2, ustan.povna_nazva, med.nazva_short"
                                           " from reg_kadr_pd k_pd"
                                           " left join dic_stan_zapisi stz on k_pd.dic_stan_zapisi_id = stz.dic_stan_zapisi_id"
                                           " left join dic_med_prac med on k_pd.dic_med_prac_id2 = med.dic_med_prac_id"
                                           " left join reg_ustan ustan on k_pd.dic_oblast_id = ustan.dic_oblast_id"
                                           " and k_pd.gruppa = ustan.gruppa and k_pd.territoriy = ustan.territoriy"
                                           " and k_pd.nom_ustan = ustan.nom_ustan")
              + RangeCondition(range) + QStringLiteral(" order by 1, 2, 3, 4, 5"));
    BindRange(q, range, institution);
    q.execute();
    QList<TCard> cards;
    while (q.next()) {
        TCard c;
        c.Line.Worker = KeyOf(q);
        c.Line.TabNum = q.value(5).toString();
        c.Line.Fio = q.value(6).toString();
        c.StoredExt = q.value(7).toString();
        c.Line.Status = q.value(8).toString();
        c.Line.Institution = q.value(9).toString();
        c.Line.MedType = q.value(10).toString();
        cards.append(c);
    }
    return cards;
}

template <class Work>
TPhotoRunResult InOneTransaction(db::Database& database, Work&& work)
{
    db::Transaction tr(database);
    tr.start();
    TPhotoRunResult result = work(tr);
    if (result.Cancelled)
        tr.rollback();
    else
        tr.commit();
    return result;
}

} // namespace

QList<TWorkerKey> FindPhotos(db::Database& database, TPhotoRange range, const TInstitutionKey& institution)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(kKeyColumns + QStringLiteral(" from reg_kadr_pd k_pd") + RangeCondition(range));
    BindRange(q, range, institution);
    q.execute();
    QList<TWorkerKey> keys;
    while (q.next())
        keys.append(KeyOf(q));
    tr.commit();
    auto& marks = verification::TPhotoMarks::instance();
    for (const TWorkerKey& k : keys)
        marks.AddPhoto(k);
    return keys;
}

TPhotoRunResult RescalePhotos(db::Database& database, TPhotoRange range, const TInstitutionKey& institution,
                              const TPhotoProgress& progress)
{
    TPhotoRunResult result = InOneTransaction(database, [&](db::Transaction& tr) {
        TPhotoRunResult r;
        const QList<TCard> cards = ReadCards(database, tr, range, institution);
        r.Found = int(cards.size());
        db::Query read(database, tr);
        read.prepare(QStringLiteral("select photo from reg_kadr_pd where ") + WorkerWhere());
        db::Query write(database, tr);
        write.prepare(QStringLiteral("update reg_kadr_pd set photo = :photo, photo_ext = 'jpg' where ") + WorkerWhere());
        int done = 0;
        for (const TCard& card : cards) {
            BindWorker(read, card.Line.Worker);
            read.execute();
            const QByteArray photo = read.next() ? read.value(0).toByteArray() : QByteArray();
            read.close();
            if (!PhotoExtension(photo, card.StoredExt).isEmpty()) {
                QString error;
                const QByteArray scaled = ScalePhoto(photo, CardPhotoBox, &error);
                if (scaled.isEmpty()) {
                    TPhotoFailure f = card.Line;
                    f.Error = error;
                    r.Failures.append(f);
                } else {
                    BindWorker(write, card.Line.Worker);
                    write.setParam(QStringLiteral("photo"), scaled);
                    write.execute();
                    ++r.Changed;
                }
            }
            if (progress && !progress(++done, r.Found)) {
                r.Cancelled = true;
                break;
            }
        }
        return r;
    });
    auto& marks = verification::TPhotoMarks::instance();
    if (!result.Cancelled) {
        for (const TPhotoFailure& f : result.Failures)
            marks.AddPhoto(f.Worker, f.Error.isEmpty() ? QCoreApplication::translate("vc::personnel::TPhotoOperations", "Помилка масштабування фотографії") : f.Error);
    }
    return result;
}

TPhotoRunResult RemovePhotos(db::Database& database, TPhotoRange range, const TInstitutionKey& institution,
                             const TPhotoProgress& progress)
{
    QList<TWorkerKey> removed;
    TPhotoRunResult result = InOneTransaction(database, [&](db::Transaction& tr) {
        TPhotoRunResult r;
        const QList<TCard> cards = ReadCards(database, tr, range, institution);
        r.Found = int(cards.size());
        db::Query write(database, tr);
        write.prepare(QStringLiteral("update reg_kadr_pd set photo = null, photo_ext = null where ") + WorkerWhere());
        int done = 0;
        for (const TCard& card : cards) {
            BindWorker(write, card.Line.Worker);
            write.execute();
            removed.append(card.Line.Worker);
            ++r.Changed;
            if (progress && !progress(++done, r.Found)) {
                r.Cancelled = true;
                break;
            }
        }
        return r;
    });
    if (!result.Cancelled)
        for (const TWorkerKey& k : removed)
            verification::TPhotoMarks::instance().DelPhoto(k);
    return result;
}

} // namespace vc::personnel
