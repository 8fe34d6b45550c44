#pragma once
// A small institution for the personnel tests: one subdivision, staff rows for doctors,
// interns and nurses, and helpers that add workers, posts and pay records and read rows back.

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/Keys.h"
#include "core/objects/SecurityRole.h"
#include "core/tests/support/TestDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace vc::test {

// A user's role that may do everything but one action in one area.
struct DeniedRole : ISecurityRole {
    DeniedRole(QString name, TSecurityRoleAccess area, TSecurityAccessAction action)
        : m_name(std::move(name)), m_area(area), m_action(action) {}
    QString UserName() const override { return m_name; }
    void SetUserName(const QString&) override {}
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override {
        return !(area == m_area && action == m_action);
    }

private:
    QString m_name;
    TSecurityRoleAccess m_area;
    TSecurityAccessAction m_action;
};

// Once the event loop runs again (a modal dialog's exec has started), `fill` fills the shown
// dialog of class D and its "bOk" is pressed.
template <class D>
void FillAndConfirmShown(QObject* context, std::function<void(D*)> fill) {
    QTimer::singleShot(0, context, [fill] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) {
                fill(d);
                QTest::mouseClick(d->template findChild<QPushButton*>("bOk"), Qt::LeftButton);
                return;
            }
    });
}

struct PersonnelFixture {
    QTemporaryDir home;
    std::unique_ptr<SchemaDatabase> schema;
    std::unique_ptr<db::Database> db;
    TInstitutionKey inst{3, 1, 2, 1};
    QStringList messages; // every message box shown
    int answer = mrNo;    // the answer to questions

    // On a fresh schema database of the embedded engine, or on `server` (a copy of the schema
    // database on a server).
    void open(const db::ConnectParams* server = nullptr) {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path()));
        if (!server)
            schema = std::make_unique<SchemaDatabase>();
        db = std::make_unique<db::Database>(server ? *server : schema->params());
        db->attach();
        SetMessageHandler([this](const MessageRequest& r) -> int {
            messages << r.text;
            if (r.buttons.size() <= 1)
                return int(mrOk);
            return answer;
        });
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 1, 'Лікарня')");
        exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) "
             "values (3, 1, 2, 1, 1, 'Терапевтичне відділення', '001')");
        addStaff(1, 1100, 47, 1, 3);  // doctors
        addStaff(2, 1035, 0, 1, 2);   // interns
        addStaff(3, 2006, 0, 2, 4);   // nurses
        addStaff(4, 1100, 47, 1, 1);  // doctors, second row
    }

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*db, sql, params); }
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) { return test::SelectValue(*db, sql, params); }
    // The values of `column` in the rows a statement selects with its parameters.
    QVariantList selectColumn(const QString& sql, const QVariantMap& params, const QString& column) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        tr.start();
        q.execute();
        QVariantList out;
        while (q.next())
            out << q.value(column);
        tr.commit();
        return out;
    }
    // Every row of a select as text lines "col=value;..." (for before/after comparisons).
    QStringList dump(const QString& sql) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(sql);
        tr.start();
        q.execute();
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i)
                cells << q.field(i).name + "=" + q.value(i).toString();
            out << cells.join(";");
        }
        q.close();
        tr.commit();
        return out;
    }
    QStringList snapshot() {
        QStringList all;
        for (const char* t : {"reg_kadr_pd", "reg_kadr_rabota", "reg_kadr_opl", "reg_kadr_rabota_temp", "reg_shtat"})
            all << QString::fromLatin1(t) << dump(QStringLiteral("select * from %1 order by 1, 2, 3, 4, 5, 6").arg(QString::fromLatin1(t)));
        return all;
    }

    void addStaff(int id, int k4, int specId, int medType, double rate) {
        exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, "
             "k4_prof, dic_spec_id, dic_med_prac_id, stavka, stavka_zan, stavka_svob) values (3, 1, 2, 1, :id, 1, :nazva, :k4, "
             ":specId, :mt, :st, 0, :st)",
             {{"id", id}, {"nazva", QString("Посада %1").arg(id)}, {"k4", k4}, {"specId", specId > 0 ? QVariant(specId) : QVariant()},
              {"mt", medType}, {"st", rate}});
    }
    TWorkerKey addWorker(int id, const QString& fio, int status = 0, int medType2 = 1) {
        exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, prizvische, tab_nom, "
             "dic_stan_zapisi_id, narodg_date, t2_date, dic_med_prac_id2) values (3, 1, 2, 1, :id, :fio, :pr, :tab, :st, "
             "'1980-05-01', '2010-01-10', :mt)",
             {{"id", id}, {"fio", fio}, {"pr", fio.section(' ', 0, 0)}, {"tab", QString::number(id)}, {"st", status}, {"mt", medType2}});
        return {inst, id};
    }
    TPostKey addPost(const TWorkerKey& w, int id, int staff, double rate, int type = 0, const QString& state = "1",
                     const QVariantMap& extra = {}) {
        QVariantMap p{{"w", w.Worker}, {"id", id}, {"staff", staff}, {"rate", rate}, {"type", type}, {"state", state},
                      {"noviy", type == 0 ? "так" : "ні"}, {"pname", QString("Посада %1").arg(staff)}};
        exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, "
             "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, stavka, dic_tip_sumis_id, stan_zapisi, "
             "noviy, postiyno, za_osn, priyiom_date_on, nazva_pos, nazva_pos_shtat, nazva_podr, in_p2, trg) values (3, 1, 2, 1, :w, :id, 3, 1, 2, 1, "
             ":staff, :rate, :type, :state, :noviy, 'постійно', 'ні', '2010-01-10', 'Лікар-терапевт', :pname, "
             "'Терапевтичне відділення', 'так', '1')",
             p);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            exec(QStringLiteral("update reg_kadr_rabota set %1 = :v where reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id")
                     .arg(it.key()),
                 {{"v", it.value()}, {"w", w.Worker}, {"id", id}});
        return {w, id};
    }
    void addPay(const TPostKey& post, int id) {
        exec("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
             "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, opl_from) "
             "values (3, 1, 2, 1, :w, :id, 3, 1, 2, 1, :w, :p, '2010-01-10')",
             {{"w", post.Worker.Worker}, {"id", id}, {"p", post.Post}});
    }
};

} // namespace vc::test
