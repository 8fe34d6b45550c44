#pragma once
// A fresh schema database with a few institutions, for the institution-register tests.
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/Keys.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/ustan/UstanData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace vc::test {

// Two of the fixture's institutions: the hospital and the clinic of territory 2.
inline const TInstitutionKey kFixtureHospital{3, 1, 2, 10};
inline const TInstitutionKey kFixtureClinic{3, 1, 2, 11};

// Posts the edited row and stores it through the data set's cached updates in its update
// transaction, as the institution windows save theirs.
inline void SaveCachedRow(db::DataSet& ds) {
    ds.post();
    db::Transaction& tr = ds.updateTransaction();
    tr.startIfNeeded();
    ds.applyUpdates();
    tr.commit();
    ds.commitUpdates();
}

// The register's state as at start-up, for a user whom no institution binds.
inline void ResetRegisterState() {
    TRegisterState::instance().Reset();
    TRegisterState::instance().UserInstitution = {-1, -1, -1, -1};
}

// Every message the code under test shows is kept in `into` (which outlives the handler) and
// answered by `answer`.
inline void KeepMessages(QStringList& into, std::function<int(const MessageRequest&)> answer) {
    SetMessageHandler([&into, answer = std::move(answer)](const MessageRequest& r) {
        into << r.text;
        return answer(r);
    });
}
// The answers the tests give: OK to everything; "Так" to a question and OK to anything else.
inline int AnswerOk(const MessageRequest&) { return mrOk; }
inline int AnswerYesOrOk(const MessageRequest& r) { return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk); }

// Closes the test's window, when there is one, and frees it.
template <class Window>
void CloseWindow(std::unique_ptr<Window>& w) {
    if (w)
        w->reject();
    w.reset();
}

struct UstanFixture {
    QTemporaryDir home;
    std::unique_ptr<SchemaDatabase> schema;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<db::Transaction> tr;

    // Institutions: region 3 "Луганська" group 1 "Міста": territory 2 "Кам'янець-Подільський"
    // numbers 10, 11; territory 5 "Алчевськ" number 10. Region 1 "Вінницька" group 2 "Райони"
    // territory 1 "Бар" number 7.
    void create() {
        db = AttachSchema(home, schema);
        tr = std::make_unique<db::Transaction>(*db);
        addInstitution({3, 1, 2, 10}, "Луганська", "Міста", "Кам'янець-Подільський", "Міська лікарня №1", "01234567");
        addInstitution({3, 1, 2, 11}, "Луганська", "Міста", "Кам'янець-Подільський", "Поліклініка Мар'яни", "11111111");
        addInstitution({3, 1, 5, 10}, "Луганська", "Міста", "Алчевськ", "Алчевська лікарня", "22222222");
        addInstitution({1, 2, 1, 7}, "Вінницька", "Райони", "Бар", "Барська ЦРЛ", "33333333");
    }

    // The town council district 1 of region 3 and its settlement 1 "Кам'янець-Подільський", where
    // the tests place the hospital.
    void addHospitalSettlement() {
        exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (3, 1, 'Міськрада')");
        exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, dic_tip_nas_punkt_id) "
             "values (3, 1, 1, 'Кам''янець-Подільський', 1)");
    }

    // The hospital in that settlement, a town, with its full and short types and its head's post:
    // every check of the institution editor but those of its other fields passes for it.
    void placeHospital() {
        addHospitalSettlement();
        exec("update reg_ustan set priznak = 'місто', dic_tip_zakladu_id = 1, dic_tip_ustan_id = 1, dic_nach_id = 1, "
             "dic_oblast_nas_id = 3, dic_rayon_ustan_id = 1, dic_nas_punkt_id = 1 where nom_ustan = 10 and territoriy = 2");
    }

    void exec(const QString& sql, const QVariantMap& params = {}) {
        db::Query q(*db, *tr);
        q.prepare(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        tr->startIfNeeded();
        q.execute();
        tr->commit();
    }

    QVariant scalar(const QString& sql) {
        db::Query q(*db, *tr);
        q.prepare(sql);
        tr->startIfNeeded();
        q.execute();
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.close();
        tr->commit();
        return v;
    }

    void addInstitution(const TInstitutionKey& k, const QString& region, const QString& group,
                        const QString& territory, const QString& name, const QString& edrpou) {
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva_obl, nazva_grp, "
                            "nazva_ter, povna_nazva, nazva, kod_edrpou) values (:o, :g, :t, :n, :no, :ng, :nt, :pn, :nz, :k)"),
             {{"o", k.Region}, {"g", k.Group}, {"t", k.Territory}, {"n", k.Institution}, {"no", region},
              {"ng", group}, {"nt", territory}, {"pn", name}, {"nz", name}, {"k", edrpou}});
    }

    // The data module on the same database (the dictionary windows read through its connection,
    // as in the program).
    std::unique_ptr<TVellData> dataModule() {
        auto data = std::make_unique<TVellData>();
        data->pFIBDatabase().setParams(schema->params());
        data->pFIBDatabase().attach();
        return data;
    }

    // The register's rows as its editor is given them (the register's query, cached updates), in
    // `ds`, on the institution `k` in edit state; false when `k` is not listed.
    bool openForEdit(std::unique_ptr<db::DataSet>& ds, const TInstitutionKey& k) {
        ds = std::make_unique<db::DataSet>(*db, *tr);
        ustan::ApplyRegisterQuery(*ds, {}, ustan::RegisterOrderBy());
        ds->setCachedUpdates(true);
        tr->startIfNeeded();
        ds->open();
        if (!ds->locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan"),
                        QVariantList{k.Region, k.Group, k.Territory, k.Institution}))
            return false;
        ds->edit();
        return true;
    }

    int count(const QString& table) {
        return scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }
};

} // namespace vc::test
