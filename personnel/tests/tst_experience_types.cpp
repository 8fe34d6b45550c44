// "Вид стажу": the editor's short-name rules (an empty one takes the name, another kind's is
// refused, a kind keeps its own), the mark of the check box and the grid's "так"/"ні", a failing
// duplicate read raising, and the picker by name (positioned on the kind, Esc gives nothing).
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "core/rules/RecordRights.h"
#include "personnel/cardtabs/ui/ExperienceTypes.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace vc;
using vc::cardtabs::TFormDic_ExperienceType;
using vc::cardtabs::TFormDic_ExperienceTypeEd;

class TstExperienceTypes : public QObject {
    Q_OBJECT
    test::CardTabFixture f;

    static void type(TTableEditForm* ed, const QString& field, const QString& text) {
        auto* e = qobject_cast<QLineEdit*>(ed->Editor(field));
        QVERIFY2(e, qPrintable(field));
        e->setText(text);
    }
    QString markText(TFormDic_ExperienceType& list, int code) {
        QAbstractItemModel* m = list.RxDBGrid1()->model();
        int markCol = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Розраховувати для всіх"))
                markCol = c;
        if (markCol < 0)
            return QStringLiteral("<no column>");
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toInt() == code)
                return m->index(r, markCol).data().toString();
        return QStringLiteral("<no row>");
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("update prg_tuning set pa_obl = 3, pa_nom_u = 45"));
        AllowSystemCodes = true;
        AllowPrefixedCodes = true;
    }
    void cleanupTestCase() {
        test::OnShown<TTableListForm>({});
        f.destroy();
    }

    void newKindSaveRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("empty short name takes the name") << "стаж у сільській місцевості" << "  " << "стаж у сільській місцевості";
        QTest::newRow("another kind's short name refused") << "стаж медичний другий" << "медичний" << "";
        QTest::newRow("apostrophe") << "стаж у Кам'янці" << "Кам'янець" << "Кам'янець";
    }
    void newKindSaveRules() {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QFETCH(QString, stored);
        test::MessageRecorder messages;
        TFormDic_ExperienceType list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        bool ticked = false;
        bool saved = true;
        test::OnNextEditor([&](TTableEditForm* ed) {
            auto* own = qobject_cast<TFormDic_ExperienceTypeEd*>(ed);
            QVERIFY(own);
            ticked = own->CheckBox1()->isChecked();
            type(ed, QStringLiteral("NAME"), name);
            type(ed, QStringLiteral("SHORTNAME"), shortName);
            saved = ed->SaveRecord();
            if (!saved)
                ed->reject();
        });
        list.Action(QStringLiteral("NewZ"))->trigger();
        QVERIFY2(ticked, qPrintable(QStringLiteral("a new kind is counted for all by default; ") + messages.lastText()));
        const QStringList rows = f.rows(QStringLiteral("select shortname, mark from dic_experience_type where name = '")
                                        + QString(name).replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'"));
        if (stored.isEmpty()) {
            QVERIFY(!saved);
            QVERIFY(rows.isEmpty());
            QVERIFY2(messages.saw(QStringLiteral("\"%1\" вже використовується у іншому виду стажу").arg(shortName)),
                     qPrintable(messages.lastText()));
        } else {
            QVERIFY2(saved, qPrintable(messages.lastText()));
            QCOMPARE(rows, QStringList{stored + QStringLiteral("|1")});
            const int code = f.rows(QStringLiteral("select dic_experience_type_id from dic_experience_type where shortname = '")
                                    + QString(stored).replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'"))
                                 .value(0).toInt();
            QCOMPARE(markText(list, code), QStringLiteral("так"));
        }
    }

    // An existing kind keeps its own short name; the box shows its stored mark and unticking it
    // stores 0 ("ні" in the grid).
    void existingKindKeepsItsShortNameAndMark() {
        test::MessageRecorder messages;
        TFormDic_ExperienceType list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(markText(list, 1), QStringLiteral("так"));
        QCOMPARE(markText(list, 2), QStringLiteral("ні"));
        QVERIFY(list.d_s().locate(QStringLiteral("DIC_EXPERIENCE_TYPE_ID"), 1));
        bool shown = false;
        bool saved = false;
        test::OnNextEditor([&](TTableEditForm* ed) {
            auto* own = qobject_cast<TFormDic_ExperienceTypeEd*>(ed);
            shown = own->CheckBox1()->isChecked();
            own->CheckBox1()->setChecked(false);
            saved = ed->SaveRecord();
        });
        list.Action(QStringLiteral("EditZ"))->trigger();
        QVERIFY2(shown, qPrintable(messages.lastText()));
        QVERIFY2(saved, qPrintable(messages.lastText()));
        QCOMPARE(f.rows(QStringLiteral("select shortname, mark from dic_experience_type where dic_experience_type_id = 1")),
                 QStringList{QStringLiteral("загальний|0")});
        QCOMPARE(markText(list, 1), QStringLiteral("ні"));
        f.exec(QStringLiteral("update dic_experience_type set mark = 1 where dic_experience_type_id = 1"));
    }

    // The duplicate read failing is an error, never "not used".
    void failingDuplicateReadRaises() {
        db::Database closed;
        db::Transaction tr(closed);
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 cardtabs::ExperienceShortNameTaken(tr, QStringLiteral("новий"), 0));
    }

    void pickerByName() {
        // Opened on the named kind; "Вибрати" gives its name.
        test::OnShown<TTableListForm>([](TTableListForm* l) {
            QTimer::singleShot(0, l, [l] {
                QCOMPARE(l->d_s().value(QStringLiteral("NAME")).toString(), QStringLiteral("стаж державної служби"));
                l->SelectRecord();
            });
        });
        QCOMPARE(TFormDic_ExperienceType::SelectName(QStringLiteral("стаж державної служби")),
                 QStringLiteral("стаж державної служби"));
        // Closed with Esc: nothing.
        test::OnShown<TTableListForm>([](TTableListForm* l) { QTimer::singleShot(0, l, [l] { l->reject(); }); });
        QCOMPARE(TFormDic_ExperienceType::SelectName(QStringLiteral("безперервний стаж")), QString());
        // A kind box's picker button chooses the picked kind among the box's items.
        test::OnShown<TTableListForm>([](TTableListForm* l) {
            QTimer::singleShot(0, l, [l] {
                l->d_s().locate(QStringLiteral("NAME"), QStringLiteral("безперервний стаж"));
                l->SelectRecord();
            });
        });
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("ComboBox3"));
        box->addItems({QString(), QStringLiteral("загальний стаж"), QStringLiteral("безперервний стаж")});
        std::unique_ptr<QWidget> holder(cardtabs::WithExperienceTypePicker(box)); // owns the box
        auto* button = holder->findChild<QToolButton*>(QStringLiteral("ComboBox3Picker"));
        QVERIFY(button);
        button->click();
        QCOMPARE(box->currentText(), QStringLiteral("безперервний стаж"));
        test::OnShown<TTableListForm>({});
    }
};

VC_TEST_MAIN(TstExperienceTypes)
#include "tst_experience_types.moc"
