// The dictionaries through the program's own start-up on a demo database: the posts classifier
// and the specialities from the main menu list what the database holds; a post picked the way
// the registers pick one brings its shared values; the head-salary dictionary from the menu:
// a new row for the demo's institution, "Розрахувати" from its head's staff row, saved, listed
// under the institution's filter, and deleted.
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/HeadSalaryWindow.h"
#include "dictionaries/ui/Pickers.h"
#include "shell/mainwindow/MainWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vc;
using namespace vc::dictionaries;

namespace {

QList<QVariantList> rows(db::Database& d, const QString& sql, const QVariantMap& params = {})
{
    db::Transaction tr(d, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(d, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row << q.value(i);
        out << row;
    }
    tr.commit();
    return out;
}

int count(db::Database& d, const QString& sql, const QVariantMap& params = {})
{
    return rows(d, sql, params).value(0).value(0).toInt();
}

} // namespace

class TstDictionariesE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<apptest::TDemoHome>();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }
    void init() { m_program->ClearMessages(); }

    void postsAndSpecialitiesFromTheMenu()
    {
        int posts = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N12z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Dolgnost*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().isOpen());
            posts = list->d_s().recordCount();
        }));
        QCOMPARE(posts, count(database(), QStringLiteral("select count(*) from dic_dolgnost")));
        QVERIFY(posts > 0);
        int specialities = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N19z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Spec*>(w);
            QVERIFY(list);
            specialities = list->d_s().recordCount();
        }));
        QCOMPARE(specialities, count(database(), QStringLiteral("select count(*) from dic_spec")));
        QVERIFY(specialities > 0);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // A post with a speciality picked by its name, as a register's post field picks it: the
    // choice carries the classifier row's values.
    void aPostPicked()
    {
        const auto post = rows(database(), QStringLiteral("select first 1 d.k4_prof, d.nazva, d.dic_spec_id, sp.nazva "
                                                          "from dic_dolgnost d join dic_spec sp on sp.dic_spec_id = d.dic_spec_id "
                                                          "where d.dic_spec_id > 0 order by d.nazva"));
        QCOMPARE(post.size(), 1);
        const QString name = post[0][1].toString().trimmed();
        TPostChoice choice;
        QVERIFY(apptest::WithNextWindow([&] { choice = PickPost(&m_program->MainForm(), -1, name); },
                                        [&](QWidget* w) {
                                            auto* list = qobject_cast<TFormDic_Dolgnost*>(w);
                                            QVERIFY(list);
                                            QVERIFY(list->IsPickerMode());
                                            QCOMPARE(list->d_s().value("NAZVA").toString().trimmed(), name);
                                            QVERIFY(list->SelectRecord());
                                        }));
        QVERIFY(choice.chosen);
        QCOMPARE(choice.postCode, post[0][0].toInt());
        QCOMPARE(choice.postName.trimmed(), name);
        QCOMPARE(choice.specialityId, post[0][2].toInt());
        QCOMPARE(choice.specialityName.trimmed(), post[0][3].toString().trimmed());
    }

    // The head-salary cycle of the menu's window.
    void headSalaryCycle()
    {
        db::Database& d = database();
        const auto heads = rows(d, QStringLiteral("select first 1 u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, "
                                                  "u.povna_nazva, s.oklad_shtat from reg_ustan u join reg_shtat s on "
                                                  "s.dic_oblast_id = u.dic_oblast_id and s.gruppa = u.gruppa and "
                                                  "s.territoriy = u.territoriy and s.nom_ustan = u.nom_ustan and "
                                                  "s.reg_shtat_id = u.nach_reg_shtat_id order by u.nom_ustan"));
        QCOMPARE(heads.size(), 1);
        const TInstitutionKey key{heads[0][0].toInt(), heads[0][1].toInt(), heads[0][2].toInt(), heads[0][3].toInt()};
        const QString name = heads[0][4].toString().trimmed();
        const QString expectedSalary =
            QString::number(qRound64(rows(d, QStringLiteral("select cast(oklad_shtat as double precision) from reg_shtat s "
                                                            "join reg_ustan u on s.dic_oblast_id = u.dic_oblast_id and "
                                                            "s.gruppa = u.gruppa and s.territoriy = u.territoriy and "
                                                            "s.nom_ustan = u.nom_ustan and s.reg_shtat_id = u.nach_reg_shtat_id "
                                                            "where u.dic_oblast_id = :r and u.gruppa = :g and "
                                                            "u.territoriy = :t and u.nom_ustan = :u"),
                                          {{"r", key.Region}, {"g", key.Group}, {"t", key.Territory}, {"u", key.Institution}})
                                         .value(0)
                                         .value(0)
                                         .toDouble())) +
            QStringLiteral(".00");
        const QVariantMap keyParams{{"r", key.Region}, {"g", key.Group}, {"t", key.Territory}, {"u", key.Institution}};
        const QString ofInstitution =
            QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
        const int before = count(d, QStringLiteral("select count(*) from dic_head_salary") + ofInstitution, keyParams);
        QCOMPARE(before, 1); // the demo's row of the institution's head

        bool saved = false;
        int listed = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("acHeadSalary"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_HeadSalary*>(w);
            QVERIFY(list);
            list->InstitutionBox()->setCurrentIndex(list->InstitutionBox()->findText(name));
            list->DateFrom()->setDate(QDate(1900, 1, 1));
            list->ApplyFilter();
            QCOMPARE(list->d_s().recordCount(), before);
            QVERIFY(apptest::WithNextWindow([&] { saved = list->NewRecord(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<TFormDic_HeadSalaryEd*>(e);
                QVERIFY(editor);
                editor->SetInstitution(key);
                QCOMPARE(editor->InstitutionName()->text(), name);
                editor->CalculateButton()->click();
                QVERIFY(editor->SaveRecord());
            }));
            listed = list->d_s().recordCount();
            const auto stored = rows(d, QStringLiteral("select cast(salary as varchar(20)), cast(max_calc_salary as varchar(20)) "
                                                       "from dic_head_salary") + ofInstitution +
                                            QStringLiteral(" order by dic_head_salary_id desc"),
                                     keyParams);
            QCOMPARE(stored.value(0).value(0).toString(), expectedSalary);
            QCOMPARE(stored.value(0).value(1).toString(), expectedSalary);
            // Deleted again, after the confirmation.
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            QVERIFY(list->DeleteRecord());
            m_program->SetAnswerer({});
        }));
        QVERIFY(saved);
        QCOMPARE(listed, before + 1);
        // Nothing but the deletion's question.
        QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Ви дійсно бажаєте вилучити цей запис?")});
        QCOMPARE(count(d, QStringLiteral("select count(*) from dic_head_salary") + ofInstitution, keyParams), before);
    }
};

QTEST_MAIN(TstDictionariesE2E)
#include "tst_dictionaries_e2e.moc"
