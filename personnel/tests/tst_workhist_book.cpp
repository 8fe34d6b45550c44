// The work-record book's entries: defaults of new entries, copies, the hiring and dismissal entries
// made from posts (with and without an order kind), a transfer, the lookup of a post's entry and
// its book text, orders found by number and date, deleting; names with apostrophes throughout.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "institutions/tests/UstanFixture.h"
#include "personnel/tests/RowInserts.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "shell/declension/PersonalName.h"

using namespace vc;
using namespace vc::personnel;

namespace {
const TInstitutionKey kInst{3, 1, 2, 10};
const QString kSub = QStringLiteral("Терапевтичне відділення");
} // namespace

class TstWorkhistBook : public QObject {
    Q_OBJECT
    test::UstanFixture f;

    TExperienceSource src() { return {*f.db, *f.tr}; }

    void addWorker(int id, const QVariant& hired) {
        QVariantMap row = WorkerParams({kInst, id});
        row.insert({{"prizvische", QStringLiteral("Дем'яненко")},
                    {"imya", QStringLiteral("Мар'яна")},
                    {"pobatkovi", QStringLiteral("Іванівна")},
                    {"prin_date", hired}});
        f.exec(test::InsertStatement("reg_kadr_pd", row), row);
    }
    // A post; kinds and the dismissal are optional.
    void addPost(int worker, int post, const QDate& on, const QDate& off, const QString& state,
                 const QVariantList& accedeKind, const QVariantList& discardKind, const QString& speciality) {
        const QVariant leaving = off.isValid() ? QVariant(off) : QVariant();
        QVariantMap row = WorkerParams({kInst, worker});
        row.insert({{"reg_kadr_rabota_id", post},
                    {"noviy", QStringLiteral("так")},
                    {"stan_zapisi", state},
                    {"priyiom_date_on", on},
                    {"priyiom_date_off", leaving},
                    {"nazva_podr", kSub},
                    {"nazva_pos_shtat", QStringLiteral("лікар-терапевт")},
                    {"nazva_spec", speciality},
                    {"nakaz_nom", QStringLiteral("12-к")},
                    {"nakaz_data", on},
                    {"dic_gr_nakaz_id", accedeKind.value(0)},
                    {"dic_gr_pitan_id", accedeKind.value(1)},
                    {"dic_tip_dogov_id", accedeKind.value(2)},
                    {"nakaz_nom0", QStringLiteral("40-к")},
                    {"nakaz_data0", leaving},
                    {"dic_gr_nakaz_id0", discardKind.value(0)},
                    {"dic_gr_pitan_id0", discardKind.value(1)},
                    {"dic_tip_dogov_id0", discardKind.value(2)}});
        f.exec(test::InsertStatement("reg_kadr_rabota", row), row);
    }
    int entryCount(int worker) {
        db::Query q(*f.db, *f.tr);
        q.prepare("select count(*) from reg_kadr_trud where " + WorkerParamCondition());
        const QVariantMap p = WorkerParams({kInst, worker});
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.setParam(it.key(), it.value());
        f.tr->startIfNeeded();
        const int n = q.scalar().toInt();
        f.tr->commit();
        return n;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec("update prg_tuning set syst_date = '2024-06-15'");
        addWorker(1, QDate(2019, 4, 1));
        addWorker(2, QVariant());
        addWorker(3, QDate(2010, 9, 1));
    }

    // The first entry of a worker: number 1, the hiring date or else the working date.
    void firstEntryDefaults() {
        TNWorkBookRecord r({kInst, 1});
        r.NewRecord(src());
        QCOMPARE(r.Number, 1);
        QCOMPARE(r.DateFrom, QDate(2019, 4, 1));
        QCOMPARE(r.InP2, QStringLiteral("так"));
        QCOMPARE(r.InExperience, 1);
        QVERIFY(r.WBRecord > 0);
        f.tr->rollback();
        TNWorkBookRecord none({kInst, 2});
        none.NewRecord(src());
        QCOMPARE(none.DateFrom, QDate(2024, 6, 15));
        f.tr->rollback();
    }

    // A hiring entry from a post without an order kind: the fallback kind, the built-in hiring
    // article and template, the names of the post declined; found again by the post; its text is
    // the post's book note.
    void hireEntryFromPost() {
        addPost(1, 1, QDate(2019, 4, 1), QDate(), "1", {}, {}, QStringLiteral("терапія (Мар'янівка)"));
        const TWorkBookPost post = TWorkBookPost::Load(src(), {{kInst, 1}, 1});
        QVERIFY(post.loaded);
        TNWorkBookRecord r({kInst, 1});
        r.NewRecord(src());
        r.SetPost(src(), post, TWorkBookEntryKind::Accede);
        QCOMPARE(r.DateFrom, QDate(2019, 4, 1));
        QCOMPARE(r.Kind, (std::array<int, 3>{1, 5, 1}));
        QCOMPARE(r.KZOT, QStringLiteral("ст. 24 КЗпП України"));
        QCOMPARE(r.Text, QStringLiteral("Прийнято на посаду лікаря-терапевта в ") + kSub + QStringLiteral("."));
        QCOMPARE(r.Order.number, QStringLiteral("12-к"));
        QVERIFY(r.Order.manual); // no order of the register behind it
        r.Store(src());
        f.tr->commit();

        TNWorkBookRecord back({kInst, 1});
        QVERIFY(back.Load(src(), post, TWorkBookEntryKind::Accede));
        QCOMPARE(back.WBRecord, r.WBRecord);
        QCOMPARE(back.Text, r.Text);
        QCOMPARE(back.Number, 1);
        QCOMPARE(back.Order.number, QStringLiteral("12-к"));
        QCOMPARE(TWorkBook::GetWorkBookNote(src(), {{kInst, 1}, 1}, false), r.Text);
        QCOMPARE(TWorkBook::GetWorkBookNote(src(), {{kInst, 1}, 1}, true), QString()); // not dismissed
        f.tr->commit();
    }

    // A transfer: the worker's second post gets the next entry, the next day after the latest
    // date of the book unless the post's own date is taken.
    void transferEntry() {
        addPost(1, 2, QDate(2021, 1, 1), QDate(), "1", {1, 1, 1}, {}, QString());
        const TWorkBookPost post = TWorkBookPost::Load(src(), {{kInst, 1}, 2});
        TNWorkBookRecord r({kInst, 1});
        r.NewRecord(src());
        QCOMPARE(r.Number, 2);
        QCOMPARE(r.DateFrom, QDate(2019, 4, 2));
        r.SetPost(src(), post, TWorkBookEntryKind::Accede);
        QCOMPARE(r.Kind, (std::array<int, 3>{1, 1, 1}));
        r.Store(src());
        f.tr->commit();
        // an empty speciality is found again
        TNWorkBookRecord back({kInst, 1});
        QVERIFY(back.Load(src(), post, TWorkBookEntryKind::Accede));
        QCOMPARE(back.DateFrom, QDate(2021, 1, 1));
        f.tr->commit();
        // the list comes in number order
        db::DataSet ds(*f.db, *f.tr);
        TNWorkBook book({kInst, 1});
        QVERIFY(book.LoadDataSet(ds));
        QCOMPARE(ds.recordCount(), 2);
        QCOMPARE(ds.value("number").toInt(), 1);
        QCOMPARE(ds.value("trudtext").toString(), QStringLiteral("так")); // shown in the book
        ds.close();
        f.tr->commit();
    }

    // A dismissal entry of a dismissed post, with its article text; a dismissed post gives the
    // dismissal side even when the hiring entry is asked for.
    void dismissalEntry() {
        addPost(3, 1, QDate(2010, 9, 1), QDate(2024, 2, 28), "2", {1, 1, 1}, {1, 3, 3}, QStringLiteral("хірургія"));
        const TWorkBookPost post = TWorkBookPost::Load(src(), {{kInst, 3}, 1});
        QVERIFY(post.dismissed);
        TNWorkBookRecord r({kInst, 3});
        r.NewRecord(src());
        r.SetPost(src(), post, TWorkBookEntryKind::Accede);
        QCOMPARE(r.DateFrom, QDate(2024, 2, 28));
        QCOMPARE(r.Kind, (std::array<int, 3>{1, 3, 3}));
        QCOMPARE(r.Text, QStringLiteral("Звільнено за власним бажанням, ст. 38 КЗпП України."));
        QCOMPARE(r.KZOT, QStringLiteral("ст. 38 КЗпП України"));
        QCOMPARE(r.Order.number, QStringLiteral("40-к"));
        QCOMPARE(r.Order.date, QDate(2024, 2, 28));
        r.DateTo = QDate(2024, 2, 28);
        r.Store(src());
        f.tr->commit();
        TNWorkBookRecord back({kInst, 3});
        QVERIFY(back.Load(src(), post, TWorkBookEntryKind::Discard));
        QCOMPARE(back.Text, r.Text);
        QCOMPARE(back.KZOT, QStringLiteral("ст. 38 КЗпП України"));
        // "звільнення з роботи" looks up by the hiring date: no such entry
        TNWorkBookRecord full({kInst, 3});
        QVERIFY(!full.Load(src(), post, TWorkBookEntryKind::FullDiscard));
        QCOMPARE(full.WBRecord, 0);
        QCOMPARE(TWorkBook::GetWorkBookNote(src(), {{kInst, 3}, 1}, true), r.Text);
        f.tr->commit();
    }

    // Without an order kind the dismissal side falls back to the kind (1, 9, 6) with its own
    // article and template (they used to come from two other kinds and contradict each other).
    void dismissalFallbacks() {
        addPost(3, 2, QDate(2011, 1, 1), QDate(2012, 1, 1), "2", {}, {}, QString());
        const TWorkBookPost post = TWorkBookPost::Load(src(), {{kInst, 3}, 2});
        TNWorkBookRecord r({kInst, 3});
        r.NewRecord(src());
        r.SetPost(src(), post, TWorkBookEntryKind::Discard);
        f.tr->rollback();
        QCOMPARE(r.Kind, (std::array<int, 3>{1, 9, 6}));
        QCOMPARE(r.KZOT, QStringLiteral("ст. 38 КЗпП України"));
        QCOMPARE(r.Text, QStringLiteral("Звільнено за власним бажанням, ст. 38 КЗпП України."));
    }

    // The next entry starts the day after the latest date of the book; numbers follow the largest.
    void nextEntryAndCopy() {
        TNWorkBookRecord r({kInst, 3});
        r.NewRecord(src());
        QCOMPARE(r.DateFrom, QDate(2024, 2, 29));
        QCOMPARE(r.Number, 2);
        f.tr->rollback();
        TNWorkBookRecord copy({kInst, 3});
        TNWorkBookRecord source({kInst, 3});
        const TWorkBookPost post = TWorkBookPost::Load(src(), {{kInst, 3}, 1});
        QVERIFY(source.Load(src(), post, TWorkBookEntryKind::Discard));
        copy.CopyRecord(src(), source);
        QVERIFY(copy.WBRecord != source.WBRecord);
        QCOMPARE(copy.Number, 2);
        QCOMPARE(copy.Text, source.Text);
        QVERIFY(copy.Order.number.isEmpty());
        copy.Store(src());
        f.tr->commit();
        QCOMPARE(entryCount(3), 2);
        // deleting, cancelled and then done
        QVERIFY(copy.Delete(src()));
        f.tr->rollback();
        QCOMPARE(entryCount(3), 2);
        QVERIFY(copy.Delete(src()));
        f.tr->commit();
        QCOMPARE(entryCount(3), 1);
        QVERIFY(!copy.Delete(src()));
        f.tr->rollback();
    }

    void findOrder() {
        TNWorkBook book({kInst, 3});
        const TWorkBookOrder unknown = book.FindOrder(src(), "77'к", QDate(2020, 1, 1));
        QVERIFY(unknown.manual);
        QCOMPARE(unknown.number, QStringLiteral("77'к"));
        QCOMPARE(unknown.date, QDate(2020, 1, 1));
        f.tr->commit();
    }

    void templates() {
        QCOMPARE(RenderWorkBookTemplate("[REG_KADR_RABOTA.NAZVA_POS_SHTAT] / [REG_KADR_RABOTA.NAZVA_SPEC] / "
                                        "[REG_KADR_RABOTA.NAZVA_POS_SHTAT<GU>] / [REG_KADR_PD.FIO]",
                                        "хірургічне відділення", "медична сестра", "сестринська справа"),
                 QStringLiteral("медична сестра / сестринська справа / ") +
                     declension::AlterPhrase(QStringLiteral("медична сестра"), cGenitive) +
                     QStringLiteral(" / [REG_KADR_PD.FIO]"));
        QCOMPARE(WorkBookEntryKindText(TWorkBookEntryKind::FullDiscard), QStringLiteral("звільнення з роботи"));
    }
};

VC_TEST_GUILESS_MAIN(TstWorkhistBook)
#include "tst_workhist_book.moc"
