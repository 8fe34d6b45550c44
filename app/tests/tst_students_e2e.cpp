// The students' register reached as a user reaches it: the main menu's "Студенти" on the demo
// database; the list and its filters, a new student typed in the editor and stored with the
// identification code, a hostile filter text, deletion.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/interns/InternPostLink.h"
#include "personnel/interns/ui/FormRegIntern.h"

#include <QFileDialog>
#include "shell/mainwindow/MainWindow.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstStudentsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void registerFromTheMenu()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const int all = apptest::Scalar(d, "select count(*) from reg_intern").toInt();
        QVERIFY2(all > 0, "the demo has students");
        const int distributed = apptest::Scalar(d, "select count(*) from reg_intern i left join reg_ustan u on i.in_dic_oblast_id = u.dic_oblast_id "
                                          "and i.in_gruppa = u.gruppa and i.in_territoriy = u.territoriy and i.in_nom_ustan = u.nom_ustan "
                                          "where i.in_nazva is not null or u.povna_nazva is not null").toInt();
        const int before = all;
        bool ran = false;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Студенти")}, [&](QWidget* w) {
            auto* reg = qobject_cast<TFormRegIntern*>(w);
            QVERIFY(reg);
            // "Розподілені" starts on "так".
            QCOMPARE(reg->DataSet().recordCount(), distributed);
            reg->CancelFilterZ();
            QCOMPARE(reg->DataSet().recordCount(), all);

            // A hostile text finds nothing and deletes nothing.
            auto* name = apptest::Find<QLineEdit>(reg, "SubdivisionNameEdit");
            name->setText(QStringLiteral("'; delete from reg_intern; --"));
            reg->FilterZ();
            QCOMPARE(reg->DataSet().recordCount(), 0);
            name->clear();

            // A new student of the first institution in the tree, typed in the editor.
            reg->FilterZ();
            QVERIFY(apptest::WithNextWindow([&] { QVERIFY(apptest::TriggerAction(reg, QStringLiteral("NewZ"))); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TFormRegInternEd*>(e);
                QVERIFY(ed);
                apptest::Find<QLineEdit>(ed, "PRIZVISCHE")->setText(QStringLiteral("Кам'янська Мар'яна Олегівна"));
                apptest::Find<TDateEdit>(ed, "NARODG_DATE")->setDate(QDate(2001, 3, 5));
                apptest::Find<QLineEdit>(ed, "OUTYEAR")->setText(QStringLiteral("2026"));
                apptest::Find<QComboBox>(ed, "SEX")->setCurrentText(QStringLiteral("жіноча"));
                apptest::Find<QLineEdit>(ed, "IDCODE")->setText(QStringLiteral("3712345678"));
                apptest::Find<QPushButton>(ed, "bOk")->click();
            }));
            QCOMPARE(apptest::Scalar(d, "select count(*) from reg_intern").toInt(), before + 1);
            QCOMPARE(apptest::Scalar(d, "select idcode from reg_intern where prizvische = 'Кам''янська Мар''яна Олегівна'").toString(),
                     QStringLiteral("3712345678"));
            name->setText(QStringLiteral("кам'янська мар"));
            reg->FilterZ();
            QCOMPARE(reg->DataSet().recordCount(), 1);
            QCOMPARE(reg->DataSet().value(QStringLiteral("OUTYEAR")).toInt(), 2026);

            // Deleted after the question.
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("DeleteZ")));
            m_program->SetAnswerer({});
            QCOMPARE(apptest::Scalar(d, "select count(*) from reg_intern").toInt(), before);
            ran = true;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // "Експорт" and "Імпорт" of the service menu carry the interns' links through an archive.
    void internLinksExchange()
    {
        if (ArchiveProgram().isEmpty())
            QSKIP("7zz is not installed");
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const QString link = "update reg_kadr_rabota r set intern_dic_oblast_id = r.org_dic_oblast_id, intern_gruppa = r.org_gruppa, "
                             "intern_territoriy = r.org_territoriy, intern_nom_ustan = r.org_nom_ustan, intern_reg_shtat_id = r.reg_shtat_id "
                             "where r.reg_shtat_id is not null and exists (select 1 from reg_kadr_pd pd where pd.dic_oblast_id = r.dic_oblast_id "
                             "and pd.gruppa = r.gruppa and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan "
                             "and pd.reg_kadr_pd_id = r.reg_kadr_pd_id and pd.reg_kadr_rabota_id = r.reg_kadr_rabota_id "
                             "and pd.reg_kadr_pd_id <= 5)";
        apptest::Exec(d, link);
        const int linked = apptest::Scalar(d, "select count(*) from reg_kadr_rabota where intern_reg_shtat_id is not null").toInt();
        QVERIFY(linked > 0);
        QTemporaryDir dir;
        const QString archive = dir.filePath("rez-interns.7z");
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(apptest::TriggerCommand(&m_program->MainForm(), {"Сервіс", "Розподіл інтернів", "Експорт"})); },
                                        [&](QWidget* w) { apptest::ChooseFile(w, archive); }));
        QVERIFY(QFile::exists(archive));
        apptest::Exec(d, "update reg_kadr_rabota set intern_dic_oblast_id = null, intern_gruppa = null, intern_territoriy = null, "
                "intern_nom_ustan = null, intern_reg_shtat_id = null");
        m_program->ClearMessages();
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(apptest::TriggerCommand(&m_program->MainForm(), {"Сервіс", "Розподіл інтернів", "Імпорт"})); },
                                        [&](QWidget* w) { apptest::ChooseFile(w, archive); }));
        m_program->SetAnswerer({});
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
        QCOMPARE(apptest::Scalar(d, "select count(*) from reg_kadr_rabota where intern_reg_shtat_id is not null").toInt(), linked);
        QVERIFY(!m_program->Messages().isEmpty());
        QCOMPARE(m_program->Messages().last().text, QStringLiteral("Імпорт виконано успішно"));
    }
};

VC_TEST_MAIN(TstStudentsE2E)
#include "tst_students_e2e.moc"
