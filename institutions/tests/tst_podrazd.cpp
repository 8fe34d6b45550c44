// The subdivision list of an institution: new and copied subdivisions get the next code, the
// editor takes the code in display form and checks it, duplicates need a confirmation, deletion
// of a subdivision with staff rows wants the deletion code, and renumbering stores the level.
#include "core/tests/support/TestMain.h"
#include "institutions/tests/InstitutionSql.h"
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/RecordRights.h"
#include "core/objects/Institution.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/ShellHooks.h"
#include "institutions/tests/InstitutionDatabase.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>

using namespace vc;

class TstPodrazd : public QObject, protected test::InstitutionDatabase {
    Q_OBJECT

    TInstitutionKey m_key;

    void exec(const QString& sql, const QVariantMap& params = {}) {
        test::ExecForInstitution(*m_db, m_key, sql, params);
    }
    QStringList codes() {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select prioritet, nazva from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and "
                  "nom_ustan=:u order by prioritet, dic_podrazd_id");
        q.setParams(test::InstitutionParams(m_key));
        q.execute();
        QStringList out;
        while (q.next())
            out << q.asString("PRIORITET") + " " + q.asString("NAZVA");
        return out;
    }
    void reset(const QStringList& rows) {
        exec("delete from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u");
        int id = 1;
        for (const QString& row : rows) {
            const QStringList parts = row.split(' ');
            exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, nazva) "
                 "values (:r,:g,:t,:u,:id,:code,:n)",
                 {{"id", id++}, {"code", parts.at(0)}, {"n", parts.mid(1).join(' ')}});
        }
    }
    static void setName(TTableEditForm* ed, const QString& name) {
        QWidget* w = ed->Editor("NAZVA");
        w->setFocus();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setPlainText(name);
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setPlainText(name);
        else if (auto* l = qobject_cast<QLineEdit*>(w))
            l->setText(name);
    }
    void showList(QWidget& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase());
        m_key = {test::FirstRegion(*m_db), 1, 1, 9};
        exec("update prg_tuning set pa_obl = 3, pa_nom_u = 45");
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (:r,:g,:t,:u,'Лікарня')");
        InstallShellHooks();
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_data.reset();
    }

    void listsInCodeOrder() {
        reset({"002 Хірургія", "001 Терапія", "001.001 Кардіологія"});
        TFormDic_Podrazd list(m_key);
        showList(list);
        QCOMPARE(list.d_s().recordCount(), 3);
        QStringList shown;
        for (int r = 0; r < 3; ++r) {
            list.d_s().setCurrentRow(r);
            shown << list.d_s().asString("PRIORITET");
        }
        QCOMPARE(shown, (QStringList{"001", "001.001", "002"}));
        QCOMPARE(list.NextPrioritet("001.001"), QString("001.002"));
        QCOMPARE(list.NextPrioritet("001"), QString("003"));
        auto* service = list.findChild<QMenu*>("ServiceMenu");
        QVERIFY(service);
        QVERIFY(service->actions().contains(list.findChild<QAction*>("EditNomZ")));
    }

    // New proposes the next top-level code in display form; what is typed is stored in storage
    // form; a wrong code keeps the editor open with the input error.
    void editorCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("proposed") << "" << true << "003";
        QTest::newRow("final dot") << "1.2." << true << "001.002";
        QTest::newRow("leading zero") << "1.02" << false << "";
        QTest::newRow("double dot") << "1..2" << false << "";
    }
    void editorCodes() {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        QFETCH(QString, code);
        reset({"001 Терапія", "002 Хірургія"});
        test::MessageRecorder messages;
        TFormDic_Podrazd list(m_key);
        showList(list);
        QString shown;
        bool stayedOpen = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_PodrazdEd*>(w);
            if (!ed)
                return;
            shown = ed->CodeEdit()->text();
            if (!typed.isEmpty())
                ed->CodeEdit()->setText(typed);
            setName(ed, "Мар'янівська амбулаторія");
            QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
            if (ed->isVisible()) {
                stayedOpen = true;
                ed->reject();
            }
        }, &list);
        list.NewRecord();
        QCOMPARE(shown, QString("3"));
        QVERIFY2(stayedOpen == !stored, qPrintable(messages.lastText()));
        if (stored) {
            QVERIFY(codes().contains(code + " Мар'янівська амбулаторія"));
        } else {
            QVERIFY(messages.saw("Помилка при вводі!!!"));
            QCOMPARE(codes().size(), 2);
        }
    }

    // Copy needs no code switch: the copy keeps the name and is numbered next to its source.
    void copyIsNumberedNextToSource() {
        reset({"001 Терапія", "001.001 Кардіологія", "002 Хірургія"});
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        test::MessageRecorder messages;
        TFormDic_Podrazd list(m_key);
        showList(list);
        QVERIFY(list.Action("CopyZ")->isEnabled());
        list.d_s().setCurrentRow(1);
        QString shown;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_PodrazdEd*>(w);
            if (!ed)
                return;
            shown = ed->CodeEdit()->text();
            QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        QVERIFY2(list.CopySubdivision(), qPrintable(messages.lastText()));
        QCOMPARE(shown, QString("1.2"));
        QCOMPARE(codes(), (QStringList{"001 Терапія", "001.001 Кардіологія", "001.002 Кардіологія", "002 Хірургія"}));
    }

    // A code that another subdivision has is stored only after Yes.
    void duplicateCodeAsks() {
        reset({"001 Терапія", "002 Хірургія"});
        for (const int answer : {int(mrNo), int(mrYes)}) {
            test::MessageRecorder messages;
            messages.answers = {answer};
            TFormDic_Podrazd list(m_key);
            showList(list);
            test::OnNextModal([&](QWidget* w) {
                auto* ed = qobject_cast<TFormDic_PodrazdEd*>(w);
                if (!ed)
                    return;
                ed->CodeEdit()->setText("2");
                setName(ed, "Друга хірургія");
                QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
                if (ed->isVisible())
                    ed->reject();
            }, &list);
            list.NewRecord();
            QVERIFY(messages.saw("Увага! Підрозділ з таким номером вже існує."));
            QCOMPARE(codes().contains("002 Друга хірургія"), answer == int(mrYes));
        }
    }

    void deleteWantsCodeWithStaff() {
        reset({"001 Терапія", "002 Хірургія"});
        exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva) "
             "values (:r,:g,:t,:u,1,2,'Хірург')");
        TFormDic_Podrazd list(m_key);
        showList(list);
        // Without staff rows one question is enough.
        {
            test::MessageRecorder messages;
            list.d_s().setCurrentRow(0);
            QVERIFY(list.DeleteSubdivision());
            QCOMPARE(messages.requests.size(), 1);
            QVERIFY(messages.lastText().contains("\"Терапія\"?"));
        }
        QCOMPARE(codes(), QStringList{"002 Хірургія"});
        // With staff rows: a wrong code leaves it; the installation's code deletes it.
        for (const QString& typed : {QString("000"), TSettings::GetInstance()->stringValue(TIniSetting::vlDeleteCode)}) {
            test::MessageRecorder messages;
            list.d_s().setCurrentRow(0);
            test::OnNextModal([&](QWidget* w) {
                auto* input = qobject_cast<QInputDialog*>(w);
                if (!input)
                    return;
                input->setTextValue(typed);
                input->accept();
            }, &list);
            const bool deleted = list.DeleteSubdivision();
            QCOMPARE(messages.requests.size(), 2);
            QCOMPARE(deleted, typed != "000");
        }
        QCOMPARE(codes(), QStringList{});
    }

    void subdivisionUtilities() {
        reset({"001 Терапія", "001.001 Кардіологія", "001.001.001 Кабінет Мар'яни", "002 Хірургія"});
        exec("update dic_podrazd set separate = 1 where dic_oblast_id=:r and gruppa=:g and territoriy=:t and "
             "nom_ustan=:u and dic_podrazd_id = 2");
        const TSubdivisionKey cabinet{m_key, 3};
        QCOMPARE(TSubdivisionUtil::GetName(*m_db, cabinet), QString("Кабінет Мар'яни"));
        QCOMPARE(TSubdivisionUtil::GetName(*m_db, {m_key, 99}), QString());
        QCOMPARE(TSubdivisionUtil::GetOwnerSubdivision(*m_db, cabinet, false), QString("Терапія"));
        QCOMPARE(TSubdivisionUtil::GetOwnerSubdivision(*m_db, cabinet, true), QString("Кардіологія"));
        QCOMPARE(TSubdivisionUtil::GetOwnerSubdivision(*m_db, {m_key, 4}, false), QString());
        QCOMPARE(FindOwnerIndex({"", "001", "001.001"}, "001.001"), 1);
        QCOMPARE(FindOwnerIndex({"001"}, "001"), -1);
        QCOMPARE(TSubdivisionUtil::GetCondition({{1, 2, 3, 4}, 5}, "p."),
                 TInstitutionUtil::GetCondition({1, 2, 3, 4}, "p.") + " and p.dic_podrazd_id = 5");
        QCOMPARE(TSubdivisionUtil::GetCondition({{1, 2, 3, 4}, -1}, "", "", true),
                 TInstitutionUtil::GetCondition({1, 2, 3, 4}, "", "", true));
    }

    void renumberStoresTheLevel() {
        reset({"001 А", "003 Б", "003.001 В", "007 Г"});
        test::MessageRecorder messages;
        TFormReSorting dialog(*m_db, m_key, 1, "001");
        QVERIFY(dialog.Renumber(1)); // "Перерахувати" asks first (its own code exists)
        QVERIFY(messages.saw("Увага! Підрозділ з таким номером вже існує."));
        QCOMPARE(codes(), (QStringList{"001 А", "002 Б", "002.001 В", "003 Г"}));
        TFormReSorting again(*m_db, m_key, 1, "001");
        QVERIFY(!again.Renumber(2)); // below 001: nothing
        QCOMPARE(codes(), (QStringList{"001 А", "002 Б", "002.001 В", "003 Г"}));
        messages.answers = {int(mrNo)};
        TFormReSorting declined(*m_db, m_key, 2, "002");
        QVERIFY(!declined.Renumber(1));
        QCOMPARE(codes(), (QStringList{"001 А", "002 Б", "002.001 В", "003 Г"}));
    }
};

VC_TEST_MAIN(TstPodrazd)
#include "tst_podrazd.moc"
