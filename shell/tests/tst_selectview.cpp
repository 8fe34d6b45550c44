// The selection dialogs of record statuses and staff types: names text, bit set and the three
// condition shapes, the check boxes, the callers' combo boxes, and choosing in the dialog.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

class TstSelectView : public test::SchemaCopyTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        attachSchemaCopy();
    }
    void cleanupTestCase() {
        TFormSelectViewStatus::FreeFormSelectViewStatus();
        m_data.reset();
    }

    void statusConditions_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("prefixed");
        QTest::addColumn<QString>("bare");
        QTest::addColumn<QString>("ids");
        QTest::newRow("all") << "всі кадри" << "" << "" << "";
        QTest::newRow("nothing known") << "кого завгодно" << "" << "" << "";
        QTest::newRow("0 and 4") << "основні працівники, тимч. відсутні працівники"
                                 << "((k_pd.DIC_STAN_ZAPISI_ID + 0 = 0) or (k_pd.DIC_STAN_ZAPISI_ID + 0 = 4))"
                                 << "(DIC_STAN_ZAPISI_ID + 0 = 0 or DIC_STAN_ZAPISI_ID + 0 = 4)" << "0,4";
        QTest::newRow("9 before 5 in text, 5 before 9 in SQL")
            << "звільнені працівники, тимчасово відсутні без ставки"
            << "((k_pd.DIC_STAN_ZAPISI_ID + 0 = 5) or (k_pd.DIC_STAN_ZAPISI_ID + 0 = 9))"
            << "(DIC_STAN_ZAPISI_ID + 0 = 5 or DIC_STAN_ZAPISI_ID + 0 = 9)" << "5,9";
    }
    void statusConditions() {
        QFETCH(QString, names);
        QFETCH(QString, prefixed);
        QFETCH(QString, bare);
        QFETCH(QString, ids);
        QCOMPARE(TFormSelectViewStatus::Condition(names, QString(), QString()), prefixed);
        QCOMPARE(TFormSelectViewStatus::DelimetedCondition(names), ids);
        TFormSelectViewStatus d;
        d.SetStatus(names);
        QCOMPARE(d.Condition(), bare);
        if (names == u"всі кадри") {
            QCOMPARE(d.viewStatus(), quint16(255));
            QCOMPARE(d.StatusText(), names);
        }
    }

    void statusNamesOrder() {
        TFormSelectViewStatus d;
        d.SetStatus(QStringLiteral("тимчасово відсутні без ставки, основні працівники, звільнені працівники"));
        // Bit 128 (status 5) follows bit 64 (status 9) in names texts.
        QCOMPARE(d.StatusText(), QStringLiteral("основні працівники, звільнені працівники, тимчасово відсутні без ставки"));
        d.TableName = QStringLiteral("p");
        d.SetStatus(QStringLiteral("основні працівники, зовнішні сумісники"));
        QCOMPARE(d.viewStatusSQL(), QStringLiteral("((p.DIC_STAN_ZAPISI_ID + 0 = 0) or (p.DIC_STAN_ZAPISI_ID + 0 = 1))"));
    }

    void checkBoxes() {
        TFormSelectViewStatus d;
        d.SetSet(0);
        const int statuses[] = {0, 1, 4, 5, 6, 8, 9};
        for (int i = 0; i < 6; ++i)
            d.ValueBox(statuses[i])->setChecked(true);
        QVERIFY(!d.AllBox()->isChecked());
        d.ValueBox(9)->setChecked(true);
        QVERIFY(d.AllBox()->isChecked());
        QCOMPARE(d.viewStatus(), quint16(255));

        d.ValueBox(8)->setChecked(false); // "кандидати"
        QVERIFY(!d.AllBox()->isChecked());
        for (int s : statuses)
            QCOMPARE(d.ValueBox(s)->isChecked(), s != 8);
        QCOMPARE(d.DelimitedIds(), QStringLiteral("0,1,4,5,6,9"));

        d.AllBox()->setChecked(true);
        for (int s : statuses)
            QVERIFY(d.ValueBox(s)->isChecked());
        d.AllBox()->setChecked(false); // from 255: nothing
        QCOMPARE(d.viewStatus(), quint16(0));
        for (int s : statuses)
            QVERIFY(!d.ValueBox(s)->isChecked());
    }

    void staffTypes() {
        QCOMPARE(TFormSelectViewMedPrac::DelimetedCondition(QStringLiteral("фармацевти (середня освіта)")),
                 QStringLiteral("5"));
        QCOMPARE(TFormSelectViewMedPrac::DelimetedCondition(QStringLiteral("фармацевти, фармацевти (середня освіта)")),
                 QStringLiteral("4,5"));
        QCOMPARE(TFormSelectViewMedPrac::Condition(QStringLiteral("лікарі"), QStringLiteral("dic_med_prac_id2"),
                                                   QStringLiteral("shtat")),
                 QStringLiteral("((shtat.dic_med_prac_id2 = 1))"));
        TFormSelectViewMedPrac d;
        d.SetMedPrac(QStringLiteral("інші, лікарі"));
        QCOMPARE(d.Condition(), QStringLiteral("(dic_med_prac_id = 1 or dic_med_prac_id = 6)"));
        QCOMPARE(d.MedTypeText(), QStringLiteral("лікарі, інші"));
        d.SetMedPrac(QStringLiteral("всі"));
        QCOMPARE(d.viewMedPrac(), quint16(255));
        QVERIFY(d.viewMedPracSQL().isEmpty());
    }

    void callersComboBoxes() {
        TFormSelectViewStatus d;
        QComboBox names;
        for (int i = 0; i < 16; ++i)
            names.addItem(QStringLiteral("текст %1").arg(i));
        d.SetStaticList(&names);
        QCOMPARE(names.itemText(0), QStringLiteral("всі кадри"));
        QCOMPARE(names.itemText(1), QStringLiteral("основні працівники"));
        const int before = names.count();
        d.SetStatus(QStringLiteral("основні працівники, кандидати"));
        d.SetList(&names);
        QCOMPARE(names.count(), before); // one deleted after "всі кадри", one appended
        QCOMPARE(names.currentText(), QStringLiteral("основні працівники, кандидати"));
        QCOMPARE(names.itemText(names.count() - 1), QStringLiteral("основні працівники, кандидати"));
        QCOMPARE(names.toolTip(), QStringLiteral("основні працівники, кандидати"));
    }

    void addWorkerStatus() {
        int refilters = 0;
        TFormSelectViewStatus::SetRefilterHook([&] { ++refilters; });
        QComboBox names;
        QVERIFY(!TFormSelectViewStatus::AddWorkerStatus(&names, QStringLiteral("основні працівники"), 0));
        QCOMPARE(refilters, 0);
        QVERIFY(TFormSelectViewStatus::AddWorkerStatus(&names, QStringLiteral("основні працівники"), 8));
        QCOMPARE(refilters, 1);
        QCOMPARE(names.currentText(), QStringLiteral("основні працівники, кандидати"));
        TFormSelectViewStatus::SetRefilterHook(nullptr);
    }

    // Choosing in the dialog: F2 gives the new names text, Esc the old one; the extra box shows
    // only for the extended dialog.
    void chooseInDialog() {
        bool extraShown = false;
        int height = 0;
        test::OnNextModal([&](QWidget* w) {
            auto* d = qobject_cast<TFormSelectViewStatus*>(w);
            extraShown = !d->cbInnerJoinWorker()->isHidden();
            height = d->height();
            d->ValueBox(9)->setChecked(true);
            QTest::keyClick(d->ValueBox(9), Qt::Key_F2);
        });
        QCOMPARE(TFormSelectViewStatus::Select(QStringLiteral("кандидати"), true),
                 QStringLiteral("кандидати, звільнені працівники"));
        QVERIFY(extraShown);
        QCOMPARE(height, 386);

        test::OnNextModal([&](QWidget* w) {
            auto* d = qobject_cast<TFormSelectViewStatus*>(w);
            extraShown = !d->cbInnerJoinWorker()->isHidden();
            d->ValueBox(9)->setChecked(true);
            QTest::keyClick(d->ValueBox(9), Qt::Key_Escape);
        });
        QCOMPARE(TFormSelectViewStatus::Select(QStringLiteral("кандидати"), false), QStringLiteral("кандидати"));
        QVERIFY(!extraShown);
    }
};

VC_TEST_MAIN(TstSelectView)
#include "tst_selectview.moc"
