// The head-salary dictionary: the amount's three save checks, the head's staff row an
// institution names (or the first row paid as the head), the proposal of "Розрахувати" through
// the staff schedule's calculator (whole hryvnias, the note naming whose pay decided it), the
// list's date and institution filters as bound values, and the editor's cycle: a new row takes
// the last chosen institution, "Розрахувати" without a head says so and sets both amounts to 0,
// 0 is refused, a proposal is saved.
#include "core/tests/support/TestMain.h"
#include "core/keys/KeyParams.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/SettingsFiles.h"
#include "dictionaries/HeadSalary.h"
#include "dictionaries/tests/DictFixture.h"
#include "dictionaries/ui/HeadSalaryWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::dictionaries;

namespace {

const TInstitutionKey kHospital{5, 1, 1, 1};
const TInstitutionKey kClinic{5, 1, 1, 2};
const TInstitutionKey kNoHead{5, 1, 1, 3};
const QString kHospitalName = QStringLiteral("Кам'янець-Подільська міська лікарня");
const QString kClinicName = QStringLiteral("Поліклініка №2");

} // namespace

class TstHeadSalary : public QObject {
    Q_OBJECT
    test::DictFixture f;
    QStringList messages;
    HeadSalaryCalculator previous;

    void institution(const TInstitutionKey& k, const QString& name) {
        QVariantMap p = InstitutionKeyMap(k);
        p.insert("n", name);
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) "
               "values (:r, :g, :t, :u, :n, :n)", p);
    }
    void staffRow(const TInstitutionKey& k, int id, double rate, int calcType, double salary) {
        QVariantMap p = InstitutionKeyMap(k);
        p.insert("id", id);
        p.insert("rate", rate);
        p.insert("type", calcType);
        p.insert("salary", salary);
        f.exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, stavka, "
               "is_percent_chief_salar1, oklad_shtat) values (:r, :g, :t, :u, :id, 'Головний лікар', :rate, :type, :salary)",
               p);
    }

private slots:
    void initTestCase() {
        f.create(true);
        SetMessageHandler([this](const MessageRequest& r) {
            messages << r.text;
            return int(mrOk);
        });
        previous = SetHeadSalaryCalculator(&StoredHeadRowSalary);
        f.exec("delete from reg_ustan");
        institution(kHospital, kHospitalName);
        institution(kClinic, kClinicName);
        institution(kNoHead, QStringLiteral("Амбулаторія"));
        // The hospital: a head's row without a rate, then the paid one.
        staffRow(kHospital, 11, 0, 4, 13000);
        staffRow(kHospital, 12, 1, 4, 14999.5);
        // The clinic names its head's row, whatever its calculation type.
        staffRow(kClinic, 20, 1, 0, 12000);
        staffRow(kClinic, 21, 1, 4, 11000);
        f.exec("update reg_ustan set nach_reg_shtat_id = 20 where nom_ustan = 2");
        f.exec("update prg_tuning set syst_date = '2024-03-15'");
    }
    void cleanupTestCase() {
        SetHeadSalaryCalculator(previous);
        SetMessageHandler({});
        f.destroy();
    }
    void init() { messages.clear(); }

    void amountChecks_data() {
        QTest::addColumn<QVariant>("salary");
        QTest::addColumn<QString>("message");
        const QString notNumber = QStringLiteral("Необхідно внести коректне значення окладу головного лікаря.");
        const QString empty = QStringLiteral("Необхідно внести значення окладу головного лікаря.");
        const QString negative = QStringLiteral("Значення окладу головного лікаря повинно бути більше за нуль.");
        QTest::newRow("not a number") << QVariant(QStringLiteral("15 тис.")) << notNumber;
        QTest::newRow("empty") << QVariant() << empty;
        QTest::newRow("blank text") << QVariant(QStringLiteral("  ")) << empty;
        QTest::newRow("zero") << QVariant::fromValue(db::Decimal(0, 2)) << empty;
        QTest::newRow("below zero") << QVariant(QStringLiteral("-100")) << negative;
        QTest::newRow("with a comma") << QVariant(QStringLiteral("15250,50")) << QString();
        QTest::newRow("stored amount") << QVariant::fromValue(db::Decimal(1525050, 2)) << QString();
    }
    void amountChecks() {
        QFETCH(QVariant, salary);
        QFETCH(QString, message);
        QCOMPARE(CheckHeadSalaryAmount(salary), message);
    }

    void headStaffRow_data() {
        QTest::addColumn<int>("institution");
        QTest::addColumn<int>("row");
        QTest::newRow("first paid row of the head's type") << 1 << 12;
        QTest::newRow("the row the institution names") << 2 << 20;
        QTest::newRow("none") << 3 << 0;
    }
    void headStaffRow() {
        QFETCH(int, institution);
        QFETCH(int, row);
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        tr.start();
        const TStaffKey key = HeadStaffRow(*f.db, tr, TInstitutionKey{5, 1, 1, institution});
        tr.commit();
        QCOMPARE(key.Staff, row);
        QCOMPARE(key.Institution, (TInstitutionKey{5, 1, 1, institution}));
    }

    // The least body proposes the row's stored salary; the staff schedule's calculator replaces
    // it and its amount is rounded half away from zero to whole hryvnias.
    void proposal() {
        THeadSalaryProposal p = ProposeHeadSalary(*f.db, kHospital, QDate(2024, 3, 1));
        QVERIFY(p.found);
        QCOMPARE(p.salary, db::Decimal(1500000, 2));
        QVERIFY(p.note.isEmpty());

        QDate seenDate;
        TStaffKey seenRow;
        const HeadSalaryCalculator stored = SetHeadSalaryCalculator(
            [&](const QDate& date, const TStaffKey& row, QString& decidedBy, db::Transaction* tr) {
                seenDate = date;
                seenRow = row;
                [&] { QVERIFY(tr && tr->isActive()); }();
                decidedBy = QStringLiteral("Кам'янська Мар'яна Іванівна що займає посаду \"Завідувач відділення\" "
                                           "підрозділу \"Терапевтичне відділення\"");
                return db::Decimal(1625049, 2);
            });
        p = ProposeHeadSalary(*f.db, kClinic, QDate(2024, 3, 1));
        SetHeadSalaryCalculator(stored);
        QCOMPARE(seenDate, QDate(2024, 3, 1));
        QCOMPARE(seenRow.Staff, 20);
        QCOMPARE(p.salary, db::Decimal(1625000, 2));
        QVERIFY(p.note.startsWith(QStringLiteral("Змінено оклад керівника згідно окладу Кам'янська Мар'яна")));

        p = ProposeHeadSalary(*f.db, kNoHead, QDate(2024, 3, 1));
        QVERIFY(!p.found);
        QCOMPARE(p.salary, db::Decimal(0, 2));
    }

    // Dates and the institution's name (with an apostrophe) reach the statement bound; the
    // empty first item lists every institution; the list starts at the row in force.
    void listFilters() {
        f.exec("delete from dic_head_salary");
        f.exec("insert into dic_head_salary (dic_head_salary_id, dic_oblast_id, gruppa, territoriy, nom_ustan, begindate, "
               "salary) values (1, 5, 1, 1, 1, '2023-06-01', 14000)");
        f.exec("insert into dic_head_salary (dic_head_salary_id, dic_oblast_id, gruppa, territoriy, nom_ustan, begindate, "
               "salary) values (2, 5, 1, 1, 1, '2024-02-01', 15000)");
        f.exec("insert into dic_head_salary (dic_head_salary_id, dic_oblast_id, gruppa, territoriy, nom_ustan, begindate, "
               "salary) values (3, 5, 1, 1, 2, '2024-01-01', 12000)");
        WritePositionIni(QStringLiteral("LastUstan"), QStringLiteral("obl_u"), QStringLiteral("5"));
        WritePositionIni(QStringLiteral("LastUstan"), QStringLiteral("grp_u"), QStringLiteral("1"));
        WritePositionIni(QStringLiteral("LastUstan"), QStringLiteral("ter_u"), QStringLiteral("1"));
        WritePositionIni(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QStringLiteral("1"));
        TFormDic_HeadSalary list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.windowTitle(), QStringLiteral("Оклад головного лікаря"));
        // The last chosen institution, from 1 January of the working year.
        QCOMPARE(list.InstitutionBox()->currentText(), kHospitalName);
        QCOMPARE(list.InstitutionBox()->itemText(0), QString());
        QCOMPARE(list.RowInForce(), QDate(2024, 2, 1));
        QCOMPARE(list.DateFrom()->date(), QDate(2024, 1, 1));
        QCOMPARE(list.d_s().recordCount(), 1);
        QCOMPARE(list.d_s().value("DIC_HEAD_SALARY_ID").toInt(), 2);
        QCOMPARE(list.d_s().value("POVNA_NAZVA").toString().trimmed(), kHospitalName);

        list.InstitutionBox()->setCurrentIndex(0);
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 2);
        list.DateFrom()->setDate(QDate(1900, 1, 1));
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 3);
        list.DateTo()->setDate(QDate(2024, 1, 1));
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 2);
        list.InstitutionBox()->setCurrentIndex(list.InstitutionBox()->findText(kClinicName));
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 1);
        QCOMPARE(list.d_s().value("DIC_HEAD_SALARY_ID").toInt(), 3);
        QVERIFY(messages.isEmpty());
    }

    // A new row: the last chosen institution and the working date; "Розрахувати" for an
    // institution without a head's row says so and leaves both amounts 0, which is refused;
    // another institution picked, its proposal is saved with the note.
    void editorCycle() {
        f.exec("delete from dic_head_salary");
        WritePositionIni(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QStringLiteral("3"));
        const HeadSalaryCalculator stored =
            SetHeadSalaryCalculator([](const QDate&, const TStaffKey&, QString& decidedBy, db::Transaction*) {
                decidedBy = QStringLiteral("Мар'яна Коваль");
                return db::Decimal(1733350, 2);
            });
        TFormDic_HeadSalary list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        bool saved = false;
        test::onModal<TFormDic_HeadSalaryEd>([&] { saved = list.NewRecord(); }, [&](TFormDic_HeadSalaryEd* ed) {
            QCOMPARE(ed->InstitutionName()->text(), QStringLiteral("Амбулаторія"));
            QCOMPARE(ed->DataSet().value("BEGINDATE").toDate(), QDate(2024, 3, 15));
            ed->CalculateButton()->click();
            QCOMPARE(messages.size(), 1);
            QVERIFY(messages[0].startsWith(QStringLiteral("Незнайдено керівника.")));
            QCOMPARE(ed->DataSet().value("SALARY").value<db::Decimal>(), db::Decimal(0, 2));
            QCOMPARE(ed->DataSet().value("MAX_CALC_SALARY").value<db::Decimal>(), db::Decimal(0, 2));
            QVERIFY(!ed->SaveRecord());
            QCOMPARE(messages.value(1), QStringLiteral("Необхідно внести значення окладу головного лікаря."));
            QCOMPARE(ed->focusWidget(), ed->Editor("SALARY"));
            ed->SetInstitution(kHospital);
            QCOMPARE(ed->InstitutionName()->text(), kHospitalName);
            ed->CalculateButton()->click();
            QCOMPARE(messages.size(), 2);
            QVERIFY(ed->SaveRecord());
        });
        SetHeadSalaryCalculator(stored);
        QVERIFY(saved);
        QCOMPARE(test::dumpOn(*f.db, "select nom_ustan, begindate, cast(salary as varchar(20)), cast(max_calc_salary as varchar(20)), notes "
                                           "from dic_head_salary"),
                 QStringList{QStringLiteral("1|2024-03-15|17334.00|17334.00|Змінено оклад керівника згідно окладу Мар'яна Коваль")});
    }
};

VC_TEST_MAIN(TstHeadSalary)
#include "tst_headsalary.moc"
