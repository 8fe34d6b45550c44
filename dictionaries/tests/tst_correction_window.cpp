// The correction and recoding window: opened by an administrator it lists the dictionaries to
// correct and to recode; a recoding by hand and a correction run from its pages change the data;
// a picked recoding of a system code without the switch is refused; the administrator logon
// refuses credentials that do not carry the role.
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/rules/RecordRights.h"
#include "dictionaries/tests/DictFixture.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/RecodePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace vc;
using namespace vc::dictionaries;

namespace {
// The spreadsheet output of the tests: the tables it was given.
class RecordingOutput : public ISpreadsheetOutput {
public:
    QList<THeadedTable> tables;
    bool PrintBlocks(const QList<TSheetBlock>&, const QString&) override { return true; }
    bool PrintTable(const THeadedTable& table) override {
        tables << table;
        return true;
    }
    bool ShowSheet(const TPlainSheet&) override { return true; }
};
} // namespace

class TstCorrectionWindow : public QObject {
    Q_OBJECT
    test::DictFixture f;

    static int rowOf(QListWidget* list, const QString& table) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == table)
                return i;
        return -1;
    }

private slots:
    void initTestCase() {
        f.create(true);
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (905, 'Кардіологія')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450001, 'кардіологія ')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450002, 'Хірургія')");
        f.exec("insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (345450100, 'Лікар', 345450002)");
    }
    void cleanupTestCase() { f.destroy(); }

    void recodingAndCorrectionFromThePages() {
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.IsAdministrator());
        QVERIFY(w.CorrectionList()->count() > 0);
        // Recoding by hand: the post moves to the system speciality.
        const int at = w.RecodeTable()->findData(QStringLiteral("DIC_SPEC"));
        QVERIFY(at >= 0);
        w.RecodeTable()->setCurrentIndex(at);
        w.OldCode(0)->setText("345450002");
        w.NewCode(0)->setText("905");
        QVERIFY(w.RunRecode());
        QCOMPARE(f.scalar("select dic_spec_id from dic_dolgnost where k4_prof = 345450100").toInt(), 905);
        // A system code is refused without its switch.
        AllowSystemCodes = false;
        w.OldCode(0)->setText("905");
        w.NewCode(0)->setText("345450001");
        QVERIFY(!w.RunRecode());
        QCOMPARE(f.scalar("select count(*) from dic_spec where dic_spec_id = 905").toInt(), 1);
        // Correction: the duplicate in another case with a trailing blank is merged.
        const int row = rowOf(w.CorrectionList(), QStringLiteral("DIC_SPEC"));
        QVERIFY(row >= 0);
        w.CorrectionList()->item(row)->setCheckState(Qt::Checked);
        const QList<TCorrectionSheet> sheets = w.RunCorrection();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(f.scalar("select count(*) from dic_spec where dic_spec_id = 345450001").toInt(), 0);
    }

    // The case options: the lowering's own options and the choice between writing at once and
    // asking follow their boxes; asked, each lowering names the old and the new name and is
    // written only after Yes.
    void caseLoweringAskedThroughTheWindow() {
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450003, 'Судова Медицина')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450004, 'Спортивна Медицина')");
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.Option("CBCase")->isChecked());
        QVERIFY(!w.Option("CBCaseDic")->isEnabled());
        QVERIFY(!w.CaseAsk()->isEnabled());
        w.Option("CBCase")->setChecked(true);
        QVERIFY(w.Option("CBCaseDic")->isEnabled());
        QVERIFY(w.CaseAsk()->isEnabled());
        w.Option("CBCorrect")->setChecked(false);
        QVERIFY(!w.CaseAsk()->isEnabled());
        w.Option("CBCorrect")->setChecked(true);
        w.Option("CBCaseDic")->setChecked(true);
        w.Option("CBDuplicate")->setChecked(false);
        w.Option("CBPrefix")->setChecked(false);
        w.CaseAsk()->setChecked(true);
        const int row = rowOf(w.CorrectionList(), QStringLiteral("DIC_SPEC"));
        for (int i = 0; i < w.CorrectionList()->count(); ++i)
            w.CorrectionList()->item(i)->setCheckState(i == row ? Qt::Checked : Qt::Unchecked);
        QStringList asked;
        const MessageHandler previous = SetMessageHandler([&](const MessageRequest& r) {
            asked << r.text;
            return r.text.contains(QStringLiteral("Судова")) ? int(mrYes) : int(mrNo);
        });
        const QList<TCorrectionSheet> sheets = w.RunCorrection();
        SetMessageHandler(previous);
        QCOMPARE(sheets.size(), 1);
        QVERIFY(asked.contains(QStringLiteral("Замінити \n\"Судова Медицина\"\n на \n\"Судова медицина\"")));
        QCOMPARE(f.scalar("select nazva from dic_spec where dic_spec_id = 345450003").toString(), QStringLiteral("Судова медицина"));
        QCOMPARE(f.scalar("select nazva from dic_spec where dic_spec_id = 345450004").toString(), QStringLiteral("Спортивна Медицина"));
    }

    // "Сформувати" on either page: a sheet of local records per dictionary that has some.
    void localRecordsListFromBothPages() {
        auto output = std::make_shared<RecordingOutput>();
        const auto previous = SetSpreadsheetOutput(output);
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* button : {"BFormDicList", "BFormDicListRecode"}) {
            output->tables.clear();
            auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY(b);
            b->click();
            bool spec = false;
            for (const THeadedTable& t : output->tables)
                if (t.sheetName == QStringLiteral("DIC_SPEC")) {
                    spec = true;
                    for (const QStringList& cells : t.rows)
                        QVERIFY2(cells.first().toLongLong() > 10000, qPrintable(cells.join(u'|')));
                }
            QVERIFY2(spec, button);
        }
        SetSpreadsheetOutput(previous);
    }

    // Recoding a settlement (keyed under its region and district) by picking both records level
    // by level: the districts offered are those of the chosen region, the records those of the
    // chosen district; the codes and names fill the page and the recoding moves the reference.
    void recodingPickedLevelByLevel() {
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, 345450001, 'Барський')");
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, 345450002, 'Жмеринський')");
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (2, 345450003, 'Ковельський')");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) "
               "values (1, 345450002, 345450011, 'Мар''янівка')");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) "
               "values (1, 345450002, 345450012, 'Мар''янівка ')");
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, dic_oblast_nas_id, "
               "dic_rayon_ustan_id, dic_nas_punkt_id) values (1, 1, 1, 77, 'Мар''янівська амбулаторія', 1, 345450002, 345450012)");
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int at = w.RecodeTable()->findData(QStringLiteral("DIC_NAS_PUNKT"));
        QVERIFY(at >= 0);
        w.RecodeTable()->setCurrentIndex(at);
        auto pick = [&](bool oldSide, qint64 code) {
            return w.PickRecord(oldSide, [&](TRecodeRecordPicker* p) {
                QCOMPARE(p->Levels(), 3);
                p->Master(0)->setCurrentIndex(p->Master(0)->findData(1));
                QStringList districts;
                for (int i = 0; i < p->Master(1)->count(); ++i)
                    districts << p->Master(1)->itemText(i);
                QCOMPARE(districts, (QStringList{"Барський", "Жмеринський"}));
                p->Master(1)->setCurrentIndex(p->Master(1)->findData(345450002));
                QCOMPARE(p->Records()->rowCount(), 2);
                for (int r = 0; r < p->Records()->rowCount(); ++r)
                    if (p->Records()->item(r, 0)->text() == QString::number(code))
                        p->Records()->setCurrentCell(r, 0);
                QVERIFY(p->Choose());
            });
        };
        QVERIFY(pick(true, 345450012));
        QVERIFY(pick(false, 345450011));
        QCOMPARE(w.OldCode(0)->text(), QStringLiteral("1"));
        QCOMPARE(w.OldCode(1)->text(), QStringLiteral("345450002"));
        QCOMPARE(w.OldCode(2)->text(), QStringLiteral("345450012"));
        QCOMPARE(w.NewCode(2)->text(), QStringLiteral("345450011"));
        QCOMPARE(w.OldName()->text(), QStringLiteral("Вінницька, Жмеринський, Мар'янівка"));
        QVERIFY(w.RunRecode());
        QCOMPARE(f.scalar("select dic_nas_punkt_id from reg_ustan where nom_ustan = 77").toLongLong(), 345450011LL);
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt where dic_nas_punkt_id = 345450012").toInt(), 0);
    }

    void credentialsWithoutTheRoleAreRefused() {
        QString error;
        // The test user holds the role; a user name the server does not know gets nothing.
        QVERIFY(!AttachAsAdministrator(*f.db, QStringLiteral("NOBODY_HERE"), QStringLiteral("x"), &error));
        QVERIFY(!error.isEmpty());
        error.clear();
        auto admin = AttachAsAdministrator(*f.db, f.db->params().user, QString(), &error);
        QVERIFY2(admin, qPrintable(error));
        QVERIFY(admin->params().role == QStringLiteral("POWERADMIN"));
    }
};

QTEST_MAIN(TstCorrectionWindow)
#include "tst_correction_window.moc"
