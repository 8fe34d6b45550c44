// The institution register window, offscreen: tree and filters, choosing the current
// institution, picking, deleting one institution and the bulk deletions under the code.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "core/db/DataSet.h"
#include "shell/widgets/TypingPause.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanMenu.h"
#include "institutions/ustan/UstanRegister.h"
#include "institutions/ustan/UstanTree.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

using namespace vc;
using namespace vc::ustan;

class TstUstanRegister : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TFormReg_Ustan> w;
    QStringList m_messages;
    std::optional<QString> m_code;
    int m_prompts = 0;

    void showRegister() {
        w = std::make_unique<TFormReg_Ustan>(*f.db, *f.tr);
        w->editor = [](db::DataSet& ds) {
            ds.cancel();
            return false;
        };
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) "
               "values (3, 1, 2, 10, 1, 'Терапія')");
        test::KeepMessages(m_messages, test::AnswerYesOrOk);
        test::AnswerTextBoxes([this] {
            ++m_prompts;
            return m_code;
        });
    }
    void init() {
        m_messages.clear();
        m_prompts = 0;
        test::ResetRegisterState();
    }
    void cleanup() {
        test::CloseWindow(w);
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        test::AnswerTextBoxes({});
    }

    void showsTreeAndCount() {
        showRegister();
        QVERIFY(w->TreeViewOn());
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 4"));
        QCOMPARE(w->TreeModel().rowCount(), 2);
        QCOMPARE(w->TreeModel().index(1, 0).data().toString(), QStringLiteral("Луганська"));
    }

    // Typing into a filter field with "авто" on: every key stays, the field keeps the focus and
    // the caret (no wait window takes them), and the register is filtered once, after the pause.
    void typingFiltersOnceAfterThePause() {
        showRegister();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* field = w->findChild<QLineEdit*>("Edit3");
        auto* pause = w->findChild<TTypingPause*>();
        QVERIFY(field && pause);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        const int runs = pause->RunCount();
        const QString word = QStringLiteral("Поліклініка Мар'яни");
        for (const QChar c : word) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QCoreApplication::processEvents();
        }
        QCOMPARE(field->text(), word);
        QTRY_COMPARE(pause->RunCount(), runs + 1);
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 1"));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->cursorPosition(), int(word.size()));
        QTest::qWait(2 * TTypingPause::Delay());
        QCOMPARE(pause->RunCount(), runs + 1); // once
        w->CancelFilter();
    }

    void filterFieldRefiltersTreeAndGrid() {
        showRegister();
        w->findChild<QLineEdit*>("Edit3")->setText(QStringLiteral("поліклініка мар'"));
        TTypingPause::FlushAll(); // the typing has paused
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 1"));
        QCOMPARE(w->TreeModel().rowCount(), 1);
        w->CancelFilter();
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 4"));
    }

    void choosingNodeSetsCurrentInstitution() {
        showRegister();
        const QModelIndex inst = w->TreeModel().FindInstitution({3, 1, 5, 10});
        w->TreeView1()->setCurrentIndex(inst);
        QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{3, 1, 5, 10}));
        QCOMPARE(w->pFIBDataSetReg_Ustan().asString("povna_nazva"), QStringLiteral("Алчевська лікарня"));
        QVERIFY(w->Action("EditZ")->isEnabled());
        QCOMPARE(w->ValueListEditor1()->item(0, 1)->text(), QStringLiteral("Алчевська лікарня"));
        // A territory node: copy, edit and delete wait for an institution.
        w->TreeView1()->setCurrentIndex(inst.parent());
        QVERIFY(!w->Action("DeleteZ")->isEnabled());
        // Closing in the tree view keeps the chosen parts and stores them.
        w->TreeView1()->setCurrentIndex(inst.parent().parent().parent());
        w->reject();
        QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{3, -1, -1, -1}));
        IniFile ini(workFilePath("position.ini"));
        QCOMPARE(ini.readString("LastUstan", "obl_u"), QStringLiteral("3"));
        QCOMPARE(ini.readString("LastUstan", "grp_u"), QStringLiteral("-1"));
    }

    void reopensOnLastInstitution() {
        IniFile ini(workFilePath("position.ini"));
        ini.writeString("LastUstan", "obl_u", "3");
        ini.writeString("LastUstan", "grp_u", "1");
        ini.writeString("LastUstan", "ter_u", "2");
        ini.writeString("LastUstan", "nom_u", "11");
        showRegister();
        QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{3, 1, 2, 11}));
        QCOMPARE(TUstanTreeModel::KeyOf(w->TreeView1()->currentIndex()), (TInstitutionKey{3, 1, 2, 11}));
    }

    void newAndCopyNumbering() {
        showRegister();
        QVariantMap seen;
        w->editor = [&seen](db::DataSet& ds) {
            for (const char* c : {"nom_ustan", "dic_oblast_id", "territoriy", "povna_nazva", "nazva_obl", "kod_edrpou"})
                seen.insert(c, ds.value(c));
            ds.cancel();
            return false;
        };
        w->TreeView1()->setCurrentIndex(w->TreeModel().FindInstitution({3, 1, 5, 10}));
        w->NewRecord();
        QCOMPARE(seen.value("nom_ustan").toInt(), 12); // over the whole table
        QCOMPARE(seen.value("dic_oblast_id").toInt(), 3);
        QCOMPARE(seen.value("nazva_obl").toString(), QStringLiteral("Луганська"));
        QCOMPARE(seen.value("povna_nazva").toString(), QStringLiteral("-"));
        w->CopyRecord();
        QCOMPARE(seen.value("nom_ustan").toInt(), 11); // within its territory
        QCOMPARE(seen.value("territoriy").toInt(), 5);
        QCOMPARE(seen.value("kod_edrpou").toString(), QStringLiteral("22222222"));
        // Cancelled editors leave nothing behind.
        QCOMPARE(w->pFIBDataSetReg_Ustan().recordCount(), 4);
        QCOMPARE(f.count("reg_ustan"), 4);
    }

    void pickingReturnsRow() {
        showRegister();
        w->SetPickMode(true);
        w->SetTreeView(false);
        QVERIFY(w->pFIBDataSetReg_Ustan().locate("nom_ustan", 7));
        w->Select();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(w->aChosen, (TInstitutionKey{1, 2, 1, 7}));
        QCOMPARE(w->aNazva, QStringLiteral("Барська ЦРЛ"));
        QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{1, 2, 1, 7}));
        w->SetPickMode(false);
        w->SetTreeView(true);
    }

    void menuCommandsLeadElsewhere_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("registerCode");
        QTest::addColumn<int>("commandCode");
        QTest::addColumn<bool>("closes");
        QTest::newRow("orders register") << "N88z" << 6 << 0 << true;
        QTest::newRow("universal report") << "N76z" << 0 << 21 << true;
        QTest::newRow("the register itself") << "N6z" << 0 << 0 << false;
    }
    void menuCommandsLeadElsewhere() {
        QFETCH(QString, action);
        QFETCH(int, registerCode);
        QFETCH(int, commandCode);
        QFETCH(bool, closes);
        showRegister();
        RunUstanMenuCommand(action, w.get());
        QCOMPARE(int(TRegisterState::instance().NextRegisterCode), registerCode);
        QCOMPARE(TRegisterState::instance().NextCommandCode, commandCode);
        QCOMPARE(w->isVisible(), !closes);
    }

    void manualsOpenFromDoc() {
        QCOMPARE(UstanMenuCommand("actUserGuide").kind, TUstanMenuKind::Manual);
        QCOMPARE(UstanManualFile("actUserGuide"), QStringLiteral("Посiбник користувача.doc"));
        QVERIFY(UstanManualFile("actUserGuide").contains(QChar(0x69))); // the Latin i as written
        // Every manual the menu opens is in the program's Doc folder.
        const QString doc = qEnvironmentVariable("VC_SOURCE_DIR") + QStringLiteral("/Doc/");
        for (const char* a : {"actUserGuide", "actReportGuide", "actReleaseNotes", "actReportsOperationalManual",
                              "actOrdersManual", "actScheduleManual", "actRecordOfServiceManual",
                              "actPersonalDocsManual", "actPayment", "actInstalManual", "actNetworkManual"})
            QVERIFY2(QFile::exists(doc + UstanManualFile(a)), a);
    }

    void wrongCodeDeletesNothing_data() {
        QTest::addColumn<QVariant>("code");
        QTest::newRow("cancelled") << QVariant();
        QTest::newRow("other") << QVariant("123");
        QTest::newRow("with a blank") << QVariant(" 741");
    }
    void wrongCodeDeletesNothing() {
        QFETCH(QVariant, code);
        m_code = code.isValid() ? std::optional<QString>(code.toString()) : std::nullopt;
        showRegister();
        w->TreeView1()->setCurrentIndex(w->TreeModel().FindInstitution({1, 2, 1, 7}));
        w->DeleteRecord();
        w->DeleteEmpty();
        w->DeleteAll();
        QCOMPARE(m_prompts, 3);
        QCOMPARE(f.count("reg_ustan"), 4);
    }

    void deleteOneWithCode() {
        f.addInstitution({1, 2, 1, 8}, "Вінницька", "Райони", "Бар", "Барська поліклініка", "55555555");
        m_code = QStringLiteral("741");
        showRegister();
        w->TreeView1()->setCurrentIndex(w->TreeModel().FindInstitution({1, 2, 1, 8}));
        w->DeleteRecord();
        QCOMPARE(f.count("reg_ustan"), 4);
        QVERIFY(m_messages.value(0).contains("\"Барська поліклініка\""));
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 4"));
        QCOMPARE(TUstanTreeModel::LevelOf(w->TreeModel().FindInstitution({1, 2, 1, 8})), 2);
    }

    void deleteEmptyKeepsNonEmpty() {
        m_code = QStringLiteral("741");
        showRegister();
        w->DeleteEmpty();
        // Only 3/1/2/10 has a subdivision; the three others had nothing under them.
        QCOMPARE(f.count("reg_ustan"), 1);
        QVERIFY(m_messages.contains(QStringLiteral("Записи вилучено успішно")));
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 1"));
    }
};

VC_TEST_MAIN(TstUstanRegister)
#include "tst_ustan_register.moc"
