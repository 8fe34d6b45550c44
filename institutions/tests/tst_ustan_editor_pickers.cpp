// The institution editor's pickers and keys: Ctrl+F1 runs the picker of the focused field, the
// dictionary pickers store the chosen code, the region picker starts the key anew, and the keys
// of the memos, the name boxes and the pages behave as in the rest of the program.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanEditor.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableListForm.h"

#include <QApplication>
#include <memory>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace vc;
using namespace vc::ustan;

class TstUstanEditorPickers : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TVellData> m_data;
    std::unique_ptr<db::DataSet> m_ds;
    QStringList m_runs;   // the pickers run, in order
    TPickResult m_answer; // what the dictionary pickers answer
    QStringList m_messages;

    void openOn(const TInstitutionKey& k) { QVERIFY(f.openForEdit(m_ds, k)); }
    QWidget* widget(TFormReg_UstanEd& w, const QString& name) {
        if (QWidget* c = w.ControlOf(name))
            return c;
        return w.findChild<QWidget*>(name);
    }
    // Shows the page that holds `control`; false when that page could not be shown.
    static bool showPageOf(TFormReg_UstanEd& w, QWidget* control) {
        for (int i = 0; i < w.Pages()->count(); ++i)
            if (w.Pages()->widget(i)->isAncestorOf(control)) {
                w.Pages()->setCurrentIndex(i);
                return w.Pages()->currentIndex() == i;
            }
        return false;
    }

private slots:
    void initTestCase() {
        f.create();
        // the dictionary windows read through the data module's connection, as in the program
        m_data = f.dataModule();
        f.addHospitalSettlement();
        f.exec("insert into dic_tip_zakladu (dic_tip_zakladu_id, nazva, f20) values (901, 'Лікарня обласна', '1')");
        f.exec("insert into dic_tip_zakladu (dic_tip_zakladu_id, nazva, f20) values (902, 'Санаторій дитячий', '0')");
        f.exec("update reg_ustan set priznak = 'місто', dic_tip_zakladu_id = 901, dic_tip_ustan_id = 1, dic_nach_id = 1, "
               "address_equals = 0, dic_oblast_nas_id = 3, dic_rayon_ustan_id = 1, dic_nas_punkt_id = 1 "
               "where nom_ustan = 10 and territoriy = 2");
        test::KeepMessages(m_messages, [](const MessageRequest&) { return int(mrNo); });
        recordPickers();
    }
    void init() {
        m_runs.clear();
        m_messages.clear();
        m_answer = {};
    }
    void cleanupTestCase() {
        test::OnShown<QDialog>({});
        SetMessageHandler({});
    }

    void ctrlF1RunsThePickerOfTheField_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("run");
        QTest::newRow("region box") << "DIC_OBLAST_ID" << "region";
        QTest::newRow("region button") << "sbOblast" << "region";
        QTest::newRow("group code box") << "GRUPPA" << "group";
        QTest::newRow("territory name box") << "NAZVA_TER" << "group";
        QTest::newRow("group button") << "sbGroup" << "group";
        QTest::newRow("settlement box") << "eNasPunkt" << "settlement";
        QTest::newRow("settlement district box") << "eNasRayon" << "settlement";
        QTest::newRow("full type") << "DIC_TIP_ZAKLADU_ID" << "TFormDic_Tip_Zakladu:Лікарня обласна";
        QTest::newRow("short type") << "DIC_TIP_USTAN_ID" << "TFormDic_Tip_Ustan:лікарня";
        QTest::newRow("head's post") << "DIC_NACH_ID" << "TFormDic_Nach:головний лікар";
        QTest::newRow("sphere") << "DIC_SUBORDINATE_ID" << "TFormDic_Subordinate:";
        QTest::newRow("legal form (third page)") << "LEGAL_FORM" << "TFormDic_LegalForm:";
        QTest::newRow("real settlement box (third page)") << "eRealNasPunkt" << "settlement";
        QTest::newRow("number: no picker") << "NOM_USTAN" << "";
        QTest::newRow("short name: no picker") << "NAZVA" << "";
    }
    void ctrlF1RunsThePickerOfTheField() {
        QFETCH(QString, control);
        QFETCH(QString, run);
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* c = widget(w, control);
        QVERIFY(c);
        QVERIFY2(showPageOf(w, c), qPrintable(m_messages.join('\n')));
        m_runs.clear();
        c->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), c);
        QTest::keyClick(c, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(m_runs, run.isEmpty() ? QStringList() : QStringList{run});
        // F1 alone runs nothing.
        m_runs.clear();
        QTest::keyClick(c, Qt::Key_F1);
        QVERIFY(m_runs.isEmpty());
        w.reject();
    }

    void dictionaryPickerStoresTheChosenCode_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("f20");
        QTest::newRow("head's post") << "DIC_NACH_ID" << 2 << "";
        QTest::newRow("full type counted in form 20") << "DIC_TIP_ZAKLADU_ID" << 901 << "так";
        QTest::newRow("full type not counted") << "DIC_TIP_ZAKLADU_ID" << 902 << "ні";
        QTest::newRow("short type") << "DIC_TIP_USTAN_ID" << 2 << "";
    }
    void dictionaryPickerStoresTheChosenCode() {
        QFETCH(QString, column);
        QFETCH(int, id);
        QFETCH(QString, f20);
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        m_answer = {true, id, QStringLiteral("x")};
        w.PickDictionary(column);
        QCOMPARE(m_runs.size(), 1);
        QCOMPARE(m_ds->asInt(column), id);
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf(column))->currentData().toInt(), id);
        if (!f20.isEmpty()) {
            QCOMPARE(m_ds->asString("F20"), f20);
            QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("F20"))->currentText(), f20);
            QCOMPARE(TRegisterState::instance().SelectedFullTypeId, id);
        }
        if (column == QLatin1String("DIC_TIP_USTAN_ID"))
            QCOMPARE(TRegisterState::instance().SelectedShortTypeId, id);
        // Nothing chosen: the value stays.
        m_answer = {};
        w.PickDictionary(column);
        QCOMPARE(m_ds->asInt(column), id);
        w.reject();
    }

    void regionPickerStartsTheKeyAnew() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        // the region list answered as the user does: region 1, "Вибрати"
        const QString regionName = f.scalar("select nazva from dic_oblast where dic_oblast_id = 1").toString().trimmed();
        QVERIFY(!regionName.isEmpty());
        test::OnShown<QDialog>([](QDialog* d) {
            if (auto* regions = qobject_cast<TFormDic_Oblast*>(d)) {
                QVERIFY(regions->d_s().locate(QStringList{QStringLiteral("DIC_OBLAST_ID")}, QVariantList{1}));
                regions->SelectRecord();
            }
        });
        w.PickRegion();
        QCOMPARE(m_ds->asInt("DIC_OBLAST_ID"), 1);
        QCOMPARE(m_ds->asString("NAZVA_OBL").trimmed(), regionName);
        for (const char* c : {"GRUPPA", "TERRITORIY", "NAZVA_GRP", "NAZVA_TER", "NOM_USTAN"})
            QVERIFY2(m_ds->isNull(c), c);
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("DIC_OBLAST_ID"))->currentData().toInt(), 1);
        QVERIFY(qobject_cast<QLineEdit*>(w.ControlOf("NOM_USTAN"))->text().isEmpty());
        w.reject();
        recordPickers();
    }

    void regionPickerCancelledChangesNothing() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        w.PickRegion();
        QCOMPARE(m_runs, QStringList{"region"});
        QCOMPARE(m_ds->asInt("DIC_OBLAST_ID"), 3);
        QCOMPARE(m_ds->asInt("NOM_USTAN"), 10);
        QCOMPARE(m_ds->asInt("GRUPPA"), 1);
        w.reject();
    }

    void memoEnterMovesOnWithoutANewLine() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* memo = qobject_cast<QPlainTextEdit*>(w.ControlOf("POVNA_NAZVA"));
        memo->setFocus();
        memo->setPlainText(QStringLiteral("Лікарня"));
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Лікарня"));
        QCOMPARE(QApplication::focusWidget(), w.ControlOf("NAZVA"));
        w.reject();
    }

    void tabIntoANameBoxGoesToItsPicker() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* button = w.findChild<QPushButton*>("sbOblast");
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.findChild<QPushButton*>("sbGroup")));
        // Back again passes the name boxes by.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), button);
        w.reject();
    }

    void saveButtonsOnlyOnTheDataPages() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* ok = w.findChild<QPushButton*>("bOk");
        QVERIFY(ok->isVisible());
        w.Pages()->setCurrentIndex(1);
        QCOMPARE(w.Pages()->currentIndex(), 1);
        QVERIFY(!ok->isVisible());
        // F2 on the certificates page does not close the editor.
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY(w.isVisible());
        w.Pages()->setCurrentIndex(2);
        QVERIFY(ok->isVisible());
        w.reject();
    }

    void medLevelReset() {
        f.exec("update reg_ustan set med_level = 'Вторинний' where territoriy = 2 and nom_ustan = 10");
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("MED_LEVEL"))->currentText(), QStringLiteral("Вторинний"));
        auto* reset = w.findChild<QPushButton*>("sbResetMedLevel");
        QVERIFY(reset);
        QCOMPARE(reset->toolTip(), QStringLiteral("Скинути"));
        reset->click();
        QVERIFY(m_ds->isNull("MED_LEVEL"));
        QVERIFY(w.Save());
        w.reject();
        QVERIFY(f.scalar("select med_level from reg_ustan where territoriy = 2 and nom_ustan = 10").isNull());
    }

private:
    void recordPickers() {
        // The picker windows the editor opens, recorded and answered as a user does: the
        // region, group and settlement lists closed without a choice, a dictionary list on the
        // answer's record (or closed when there is none). Again after a test that answers its own.
        test::OnShown<QDialog>([this](QDialog* d) {
            if (qobject_cast<TFormReg_UstanEd*>(d))
                return;
            if (qobject_cast<TFormDic_Oblast*>(d)) {
                m_runs << "region";
                d->reject();
            } else if (qobject_cast<TFormDic_Gruppa*>(d)) {
                m_runs << "group";
                d->reject();
            } else if (qobject_cast<TFormDic_Nas_Punkt*>(d)) {
                m_runs << "settlement";
                d->reject();
            } else if (auto* list = qobject_cast<TTableListForm*>(d)) {
                m_runs << list->Def().name + ":" + TRegisterState::instance().SelectedRecordName;
                if (m_answer.chosen &&
                    list->d_s().locate(QStringList{list->Def().codeField}, QVariantList{m_answer.id}))
                    list->SelectRecord();
                else
                    list->reject();
            }
        });
    }
};

VC_TEST_MAIN(TstUstanEditorPickers)
#include "tst_ustan_editor_pickers.moc"
