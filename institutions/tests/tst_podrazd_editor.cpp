// The subdivision editor: every refused input keeps the window open with its message and the
// field concerned focused; a subdivision typed in every box is stored as typed; names with
// apostrophes, quotes and SQL-looking text are stored unchanged.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "institutions/tests/InstitutionSql.h"
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Decimal.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/ShellHooks.h"
#include "institutions/tests/InstitutionDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTest>

using namespace vc;

namespace {

// What a test types into the editor: widget values by field, set in this order.
using Typed = QList<std::pair<QString, QString>>;

} // namespace

class TstPodrazdEditor : public QObject, protected test::InstitutionDatabase {
    Q_OBJECT

    TInstitutionKey m_key;

    void exec(const QString& sql, const QVariantMap& params = {}) {
        test::ExecForInstitution(*m_db, m_key, sql, params);
    }
    // The stored row of the subdivision with the code, column names upper case; empty when none.
    QVariantMap row(const QString& code) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select * from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u "
                  "and prioritet = :code");
        q.setParams(test::InstitutionParams(m_key));
        q.setParam("code", code);
        q.execute();
        QVariantMap out;
        if (q.next())
            for (const QString& f : {"DIC_PODRAZD_ID", "NAZVA", "PRIORITET", "SEPARATE", "TERVOLK_PODRAZD_ID", "ST_POL",
                                     "BUD_HOZ", "DIC_TIP_PODRAZD_ID", "DIC_TIP_PODRAZD20_ID", "PRIZNAK",
                                     "RESEARCH_INSTITUTE", "MED_LEVEL", "F20", "FIZ_KAB", "PRIYOM", "INTERNREPORT",
                                     "PAYMENT", "ADDPAYMENT", "SEATPHONE", "EMAIL", "CABINET", "BUILDING_FLOOR",
                                     "LATITUDE", "LONGITUDE", "ADDRESS_EQUAL_USTAN", "REAL_ZIP_CODE",
                                     "REAL_DIC_TIP_STREET_ID", "REAL_STREET_NAME", "REAL_BUILDING", "REAL_APARTMENT"})
                out.insert(f, q.value(f));
        q.close();
        tr.commit();
        return out;
    }
    int count() {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select count(*) from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u");
        q.setParams(test::InstitutionParams(m_key));
        const int n = q.scalar().toInt();
        tr.commit();
        return n;
    }
    void reset() {
        exec("delete from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u");
        exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, nazva) "
             "values (:r,:g,:t,:u,1,'001','Терапія')");
    }
    // Puts a typed value into the editor's widget of the field (coded lists by their shown text).
    static void put(TFormDic_PodrazdEd* ed, const QString& field, const QString& value) {
        QWidget* w = field == "PRIORITET" ? ed->CodeEdit() : ed->Editor(field);
        if (!w)
            w = ed->Combo(field);
        QVERIFY2(w, qPrintable(field));
        w->setFocus();
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = c->findText(value);
            QVERIFY2(i >= 0 || value.isEmpty(), qPrintable(field + ": " + value));
            c->setCurrentIndex(i);
        } else if (auto* l = qobject_cast<TLookupEdit*>(w)) {
            l->setValue(value.toInt());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setPlainText(value);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            t->setPlainText(value);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(value);
        }
    }
    // Opens the editor on a new subdivision of the register, types the values and presses F2.
    // Tells whether the editor stayed open and which of its widgets had the focus then.
    struct Outcome {
        bool stayedOpen = false;
        QString focused; // objectName of the focused widget
        QWidget* focusedWidget = nullptr;
        QWidget* expected = nullptr;
    };
    Outcome typeNew(const Typed& typed, const QString& focusField = {},
                    const std::function<void(TFormDic_PodrazdEd*)>& before = {}) {
        Outcome out;
        TFormDic_Podrazd list(m_key);
        list.show();
        if (!QTest::qWaitForWindowExposed(&list))
            return out;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_PodrazdEd*>(w);
            if (!ed)
                return;
            (void)QTest::qWaitForWindowActive(ed); // keys are sent to the editor all the same
            for (const auto& [field, value] : typed)
                put(ed, field, value);
            if (before)
                before(ed);
            QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
            if (ed->isVisible()) {
                out.stayedOpen = true;
                out.focusedWidget = ed->focusWidget();
                out.focused = out.focusedWidget ? out.focusedWidget->objectName() : QString();
                if (!focusField.isEmpty())
                    out.expected = focusField == "PRIORITET" ? ed->CodeEdit() : ed->Editor(focusField);
                ed->reject();
            }
        }, &list);
        list.NewRecord();
        list.reject();
        return out;
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase());
        m_key = {test::FirstRegion(*m_db), 1, 1, 9};
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (:r,:g,:t,:u,'Лікарня')");
        exec("insert into dic_tip_podrazd (dic_tip_podrazd_id, nazva, f20) values (901, 'Терапевтичне відділення', 'так')");
        exec("insert into dic_tip_podrazd20 (dic_tip_podrazd20_id, nazva) values (902, 'Стаціонарне відділення')");
        InstallShellHooks();
        TRegisterState::instance().CurrentInstitution = m_key;
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_data.reset();
    }

    // Each refused input: its message, the field focused (when the check names one), nothing stored.
    void refused_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<int>("answer"); // to the question, when one is asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString name = "Хірургія";
        const QString codeError = "Помилка при вводі!!!\r\nЗначеня поля повинно мати інший вигляд,\r\nнаприклад: \"1.1.2\"";
        QTest::newRow("no name") << Typed{{"PRIORITET", "5"}, {"NAZVA", ""}} << int(mrYes)
                                 << "Ви заповнили не всі необхідні поля: Назва" << "NAZVA";
        for (const char* code : {"1.02", "0.1", "1..2", "1234", ".1"})
            QTest::newRow(qPrintable(QString("code %1").arg(code)))
                << Typed{{"PRIORITET", code}, {"NAZVA", name}} << int(mrYes) << codeError << "PRIORITET";
        QTest::newRow("duplicate code declined") << Typed{{"PRIORITET", "1"}, {"NAZVA", name}} << int(mrNo)
                                                 << "Увага! Підрозділ з таким номером вже існує.\r\nПродовжити?"
                                                 << "PRIORITET";
        QTest::newRow("longitude without latitude")
            << Typed{{"PRIORITET", "5"}, {"NAZVA", name}, {"LONGITUDE", "30.5234"}} << int(mrYes)
            << "Якщо заповнена довгота, то повинна бути заповнена широта!" << "LATITUDE";
        QTest::newRow("latitude without longitude")
            << Typed{{"PRIORITET", "5"}, {"NAZVA", name}, {"LATITUDE", "50.4501"}} << int(mrYes)
            << "Якщо заповнена широта, то повинна бути заповнена довгота!" << "LONGITUDE";
        QTest::newRow("self-financed in form 20 declined")
            << Typed{{"PRIORITET", "5"}, {"NAZVA", name}, {"BUD_HOZ", "госпрозрахунок"}, {"F20", "так"}} << int(mrNo)
            << "Згідно інструкції \r\nданні про посади працівників госпрозрахункових відділень\r\nне включаються в "
               "таблицю 1100 форми 20.\r\nДля збереження заданих значень виберіть - \"так\",\r\nдля повернення до "
               "редагування виберіть - \"ні\".\r\nЗберегти?"
            << "";
        QTest::newRow("physiotherapy and admission declined")
            << Typed{{"PRIORITET", "5"}, {"NAZVA", name}, {"FIZ_KAB", "так"}, {"PRIYOM", "так"}} << int(mrNo)
            << "Ви впевнені, що цей підрозділ може одночасно бути\r\nфізіотерапевтичним кабінетом і приймальним "
               "відділенням?"
            << "";
    }
    void refused() {
        QFETCH(Typed, typed);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        reset();
        test::MessageRecorder messages;
        messages.answers = {answer};
        const Outcome out = typeNew(typed, focus);
        QVERIFY(out.stayedOpen);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(messages.requests.size(), 1);
        if (!focus.isEmpty()) {
            QVERIFY(out.expected);
            QVERIFY2(out.focusedWidget == out.expected, qPrintable(out.focused));
        }
        QCOMPARE(count(), 1);
    }

    // Every column of the subdivision with the identifier, in table order, as stored.
    QVariantList storedColumns(int id) {
        return test::SelectRows(*m_db,
                                "select * from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and "
                                "nom_ustan=:u and dic_podrazd_id = :id",
                                test::InstitutionParams(m_key, {{"id", id}}))
            .value(0);
    }
    // Opens the editor on the register's (only) subdivision, runs `inEditor` in it.
    void editExisting(const std::function<void(TFormDic_PodrazdEd*)>& inEditor) {
        TFormDic_Podrazd list(m_key);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        bool reached = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_PodrazdEd*>(w);
            if (!ed)
                return;
            reached = true;
            (void)QTest::qWaitForWindowActive(ed); // keys are sent to the editor all the same
            inEditor(ed);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        list.EditRecord();
        list.reject();
        QVERIFY(reached);
    }
    void storeCoordinates() {
        exec("update dic_podrazd set latitude = 50.4500000000000, longitude = 30.5234000000000, med_level = 'вторинний', "
             "priznak = 'СЕЛО', f20 = 'Так', email = 'terapia@likarnia.ua', cabinet = 'Б ', real_street_name = "
             "'Мар''їнська', address_equal_ustan = 0 where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u "
             "and dic_podrazd_id = 1");
    }

    // A stored subdivision opened and saved without a change: every column stays as it was, the
    // coordinates and list values the lists spell otherwise included.
    void openedAndSavedUnchanged() {
        reset();
        storeCoordinates();
        const QVariantList before = storedColumns(1);
        QVERIFY(!before.isEmpty());
        test::MessageRecorder messages;
        bool closed = false;
        editExisting([&](TFormDic_PodrazdEd* ed) {
            QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("LATITUDE"))->text(), QStringLiteral("50.4500000000000"));
            QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
            closed = !ed->isVisible();
        });
        QVERIFY2(closed, qPrintable(messages.lastText()));
        const QVariantList after = storedColumns(1);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(after[i] == before[i] || (after[i].isValid() == before[i].isValid() &&
                                               after[i].toString() == before[i].toString()),
                     qPrintable(QString("column %1: %2 -> %3").arg(i).arg(before[i].toString(), after[i].toString())));
    }

    // A refused check leaves every box as the user left it (the code as typed, not its stored
    // form); the correction then saves.
    void refusedCheckThenCorrection() {
        reset();
        storeCoordinates();
        test::MessageRecorder messages;
        bool closed = false;
        editExisting([&](TFormDic_PodrazdEd* ed) {
            put(ed, "NAZVA", "Терапія Мар'яни");
            put(ed, "LONGITUDE", "");
            QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
            QVERIFY(ed->isVisible());
            QVERIFY(messages.saw("Якщо заповнена широта, то повинна бути заповнена довгота!"));
            QCOMPARE(ed->CodeEdit()->text(), QStringLiteral("1"));
            QWidget* name = ed->Editor("NAZVA");
            const QString shownName = qobject_cast<QLineEdit*>(name)        ? qobject_cast<QLineEdit*>(name)->text()
                                      : qobject_cast<QPlainTextEdit*>(name) ? qobject_cast<QPlainTextEdit*>(name)->toPlainText()
                                      : qobject_cast<QTextEdit*>(name)      ? qobject_cast<QTextEdit*>(name)->toPlainText()
                                                                            : QString();
            QCOMPARE(shownName, QStringLiteral("Терапія Мар'яни"));
            QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("LATITUDE"))->text(), QStringLiteral("50.4500000000000"));
            put(ed, "LONGITUDE", "30.5234");
            QTest::keyClick(ed->CodeEdit(), Qt::Key_F2);
            closed = !ed->isVisible();
        });
        QVERIFY2(closed, qPrintable(messages.lastText()));
        const QVariantMap r = row("001");
        QCOMPARE(r["NAZVA"].toString(), QStringLiteral("Терапія Мар'яни"));
        QCOMPARE(qvariant_cast<db::Decimal>(r["LATITUDE"]).toDouble(), 50.45);
        QCOMPARE(qvariant_cast<db::Decimal>(r["LONGITUDE"]).toDouble(), 30.5234);
    }

    // A subdivision typed in every box of the first page is stored as typed.
    void everyFieldStored() {
        reset();
        test::MessageRecorder messages;
        const Typed typed{{"PRIORITET", "1.3."},
                          {"NAZVA", "Кардіологічне відділення"},
                          {"TERVOLK_PODRAZD_ID", "T-17"},
                          {"SEPARATE", "так"},
                          {"ST_POL", "поліклініка"},
                          {"BUD_HOZ", "бюджет"},
                          {"DIC_TIP_PODRAZD_ID", "901"},
                          {"DIC_TIP_PODRAZD20_ID", "902"},
                          {"F20", "ні"},
                          {"FIZ_KAB", "так"},
                          {"PRIYOM", "ні"},
                          {"INTERNREPORT", "так"},
                          {"PAYMENT", "ні"},
                          {"ADDPAYMENT", "так"},
                          {"RESEARCH_INSTITUTE", "ні"},
                          {"MED_LEVEL", "Вторинний"},
                          {"PRIZNAK", "село"},
                          {"SEATPHONE", "(044) 123-45-67"},
                          {"EMAIL", "kardio@likarnia.ua"},
                          {"CABINET", "Б"},
                          {"BUILDING_FLOOR", "3"},
                          {"LATITUDE", "50.4501"},
                          {"LONGITUDE", "30.5234"},
                          {"ADDRESS_EQUAL_USTAN", "ні"},
                          {"REAL_DIC_TIP_STREET_ID", "пров."},
                          {"REAL_ZIP_CODE", "01001"},
                          {"REAL_STREET_NAME", "Мар'їнська"},
                          {"REAL_BUILDING", "12-А"},
                          {"REAL_APARTMENT", "4"}};
        const Outcome out = typeNew(typed);
        QVERIFY2(!out.stayedOpen, qPrintable(messages.lastText()));
        const QVariantMap r = row("001.003");
        QVERIFY(!r.isEmpty());
        QCOMPARE(r["DIC_PODRAZD_ID"].toInt(), 2);
        const QVariantMap expected{{"NAZVA", "Кардіологічне відділення"}, {"PRIORITET", "001.003"},
                                   {"TERVOLK_PODRAZD_ID", "T-17"}, {"SEPARATE", "1"}, {"ST_POL", "1"},
                                   {"BUD_HOZ", "0"}, {"DIC_TIP_PODRAZD_ID", "901"}, {"DIC_TIP_PODRAZD20_ID", "902"},
                                   {"F20", "ні"}, {"FIZ_KAB", "так"}, {"PRIYOM", "ні"}, {"INTERNREPORT", "1"},
                                   {"PAYMENT", "0"}, {"ADDPAYMENT", "1"}, {"RESEARCH_INSTITUTE", "0"},
                                   {"MED_LEVEL", "Вторинний"}, {"PRIZNAK", "село"}, {"SEATPHONE", "(044) 123-45-67"},
                                   {"EMAIL", "kardio@likarnia.ua"}, {"CABINET", "Б"}, {"BUILDING_FLOOR", "3"},
                                   {"ADDRESS_EQUAL_USTAN", "0"}, {"REAL_DIC_TIP_STREET_ID", "2"},
                                   {"REAL_ZIP_CODE", "01001"}, {"REAL_STREET_NAME", "Мар'їнська"},
                                   {"REAL_BUILDING", "12-А"}, {"REAL_APARTMENT", "4"}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(r.value(it.key()).toString().trimmed() == it.value().toString(),
                     qPrintable(it.key() + ": " + r.value(it.key()).toString()));
        QCOMPARE(qvariant_cast<db::Decimal>(r["LATITUDE"]).toDouble(), 50.4501);
        QCOMPARE(qvariant_cast<db::Decimal>(r["LONGITUDE"]).toDouble(), 30.5234);
    }

    // The two questions of the first page store the subdivision after "Yes".
    void questionsAnsweredYes_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("question");
        QTest::newRow("self-financed in form 20")
            << Typed{{"PRIORITET", "5"}, {"NAZVA", "Платні послуги"}, {"BUD_HOZ", "госпрозрахунок"}, {"F20", "так"}}
            << "Згідно інструкції";
        QTest::newRow("physiotherapy and admission")
            << Typed{{"PRIORITET", "5"}, {"NAZVA", "Приймальне"}, {"FIZ_KAB", "так"}, {"PRIYOM", "так"}}
            << "фізіотерапевтичним кабінетом і приймальним";
    }
    void questionsAnsweredYes() {
        QFETCH(Typed, typed);
        QFETCH(QString, question);
        reset();
        test::MessageRecorder messages;
        const Outcome out = typeNew(typed);
        QVERIFY2(!out.stayedOpen, qPrintable(messages.lastText()));
        QCOMPARE(messages.requests.size(), 1);
        QVERIFY(messages.saw(question));
        const QVariantMap r = row("005");
        for (const auto& [field, value] : typed)
            if (field == "F20" || field == "FIZ_KAB" || field == "PRIYOM")
                QCOMPARE(r.value(field).toString(), value);
    }

    // The coordinates take digits only, two before the point; what is typed is stored.
    void coordinatesTyped_data() {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<double>("storedLatitude");
        QTest::addColumn<double>("storedLongitude");
        QTest::newRow("full") << "50.4501" << "30.5234" << 50.4501 << 30.5234;
        QTest::newRow("one digit before the point") << "5.45" << "9.1" << 5.45 << 9.1;
        QTest::newRow("letters ignored") << "4x8.a25" << "3b0.5" << 48.25 << 30.5;
    }
    void coordinatesTyped() {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(double, storedLatitude);
        QFETCH(double, storedLongitude);
        reset();
        test::MessageRecorder messages;
        QString mask;
        const Outcome out = typeNew({{"PRIORITET", "4"}, {"NAZVA", "Лабораторія"}}, {}, [&](TFormDic_PodrazdEd* ed) {
            auto* lat = qobject_cast<QLineEdit*>(ed->Editor("LATITUDE"));
            auto* lon = qobject_cast<QLineEdit*>(ed->Editor("LONGITUDE"));
            QVERIFY(lat && lon);
            mask = lat->inputMask();
            for (auto [box, text] : {std::pair{lat, latitude}, std::pair{lon, longitude}}) {
                box->setFocus();
                box->home(false);
                QTest::keyClicks(box, text);
            }
        });
        QVERIFY2(!out.stayedOpen, qPrintable(messages.lastText()));
        QCOMPARE(mask, QString("00.0000000000000;_"));
        const QVariantMap r = row("004");
        QCOMPARE(qvariant_cast<db::Decimal>(r["LATITUDE"]).toDouble(), storedLatitude);
        QCOMPARE(qvariant_cast<db::Decimal>(r["LONGITUDE"]).toDouble(), storedLongitude);
        // Untouched coordinates stay empty.
        QVERIFY(!row("001").value("LATITUDE").isValid());
    }

    // A new subdivision whose number another workstation stored between the editor's reading of
    // the greatest number and its own write is stored under the next free number; when that is
    // taken too, the save is refused naming both numbers and nothing of it is stored.
    void numberTakenMeanwhileRenumbered_data() {
        QTest::addColumn<int>("collisions");
        QTest::newRow("once: renumbered") << 1;
        QTest::newRow("twice: refused") << 2;
    }
    void numberTakenMeanwhileRenumbered() {
        QFETCH(int, collisions);
        reset();
        test::MessageRecorder messages;
        QList<int> taken;
        const Outcome out = typeNew({{"PRIORITET", "7"}, {"NAZVA", "Хірургія"}}, {}, [&](TFormDic_PodrazdEd* ed) {
            db::DataSetEvents& events = ed->DataSet().events();
            events.beforePost = [&, previous = events.beforePost](db::DataSet& ds) {
                if (previous)
                    previous(ds);
                if (taken.size() >= collisions || ds.state() != db::DataSetState::Insert)
                    return;
                // Another workstation stores its subdivision under the number just given.
                const int id = ds.asInt(QStringLiteral("DIC_PODRAZD_ID"));
                taken << id;
                exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                     "nazva) values (:r,:g,:t,:u,:id,:code,'Чужий')",
                     {{"id", id}, {"code", QStringLiteral("9%1").arg(taken.size())}});
            };
        });
        QCOMPARE(taken.size(), collisions);
        if (collisions == 1) {
            QVERIFY2(!out.stayedOpen, qPrintable(messages.lastText()));
            QCOMPARE(row("007").value("DIC_PODRAZD_ID").toInt(), taken[0] + 1);
            QCOMPARE(row("007").value("NAZVA").toString(), QStringLiteral("Хірургія"));
            QCOMPARE(count(), 3);
        } else {
            QVERIFY(out.stayedOpen);
            QCOMPARE(taken[1], taken[0] + 1);
            const QString said = messages.lastText();
            QVERIFY2(said.contains(QString::number(taken[0])) && said.contains(QString::number(taken[1])), qPrintable(said));
            QVERIFY(row("007").isEmpty());
            QCOMPARE(count(), 3);
        }
    }

    // The settlement of the real address is stored as the settlement dictionary chose it:
    // region, district and settlement, with the three names shown; the current institution
    // keeps its region.
    void settlementChosen() {
        reset();
        exec("update or insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (:r, 701, "
             "'Мар''їнський') matching (dic_oblast_id, dic_rayon_ustan_id)");
        exec("update or insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) "
             "values (:r, 701, 702, 'Кам''янка') matching (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id)");
        TRegisterState& s = TRegisterState::instance();
        const TInstitutionKey current = s.CurrentInstitution;
        int regionOffered = 0, districtOffered = 0;
        QString regionName;
        {
            db::Transaction tr(*m_db, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(*m_db, tr);
            q.prepare("select nazva from dic_oblast where dic_oblast_id = :r");
            q.setParam("r", m_key.Region);
            regionName = q.scalar().toString().trimmed();
            tr.commit();
        }
        // the settlement list answered as the user does: the settlement's row, "Вибрати"
        test::OnShown<TFormDic_Nas_Punkt>([&](TFormDic_Nas_Punkt* list) {
            regionOffered = s.SelectedRegionId;
            districtOffered = s.SelectedDistrictId;
            QVERIFY(list->d_s().locate(QStringList{"OBL_ID", "RAY_ID", "DIC_NAS_PUNKT_ID"},
                                       QVariantList{m_key.Region, 701, 702}));
            list->SelectRowNode();
            QVERIFY(list->SelectRecord());
        });
        test::MessageRecorder messages;
        QStringList shownNames;
        const Outcome out = typeNew({{"PRIORITET", "6"}, {"NAZVA", "Амбулаторія"}, {"ADDRESS_EQUAL_USTAN", "ні"}}, {},
                                    [&](TFormDic_PodrazdEd* ed) {
                                        ed->findChild<QToolButton*>("bSettlement")->click();
                                        for (const char* n : {"eNazvaObl", "eNazvaRayon", "eNazvaNasPunkt"})
                                            shownNames << ed->findChild<QLineEdit*>(n)->text();
                                    });
        test::OnShown<TFormDic_Nas_Punkt>({});
        QVERIFY2(!out.stayedOpen, qPrintable(messages.lastText()));
        QCOMPARE(regionOffered, int(picker::NothingChosen)); // the row had no settlement yet
        QCOMPARE(districtOffered, int(picker::NothingChosen));
        QCOMPARE(shownNames, (QStringList{regionName, "Мар'їнський", "Кам'янка"}));
        QCOMPARE(s.CurrentInstitution, current);
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare("select real_dic_oblast_nas_id, real_dic_rayon_ustan_id, real_dic_nas_punkt_id from dic_podrazd "
                  "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and prioritet = '006'");
        q.setParams(test::InstitutionParams(m_key));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), m_key.Region);
        QCOMPARE(q.value(1).toInt(), 701);
        QCOMPARE(q.value(2).toInt(), 702);
        q.close();
        tr.commit();
    }

    // The three address texts are only shown: a click in one hands the focus to the settlement
    // button, and Ctrl+F1 in one opens the settlement list, as the button does.
    void addressTextsLeadToTheSettlementButton() {
        reset();
        QStringList faults;
        int listsShown = 0;
        test::OnShown<TFormDic_Nas_Punkt>([&](TFormDic_Nas_Punkt* list) {
            ++listsShown;
            list->reject();
        });
        typeNew({{"PRIORITET", "7"}, {"NAZVA", "Фельдшерський пункт"}, {"ADDRESS_EQUAL_USTAN", "ні"}}, {},
                [&](TFormDic_PodrazdEd* ed) {
                    auto* button = ed->findChild<QToolButton*>("bSettlement");
                    ed->activateWindow();
                    if (!QTest::qWaitForWindowActive(ed)) {
                        faults << "the editor is not the active window";
                        return;
                    }
                    if (!button || !button->isEnabled()) {
                        faults << "no settlement button";
                        return;
                    }
                    for (const char* n : {"eNazvaObl", "eNazvaRayon", "eNazvaNasPunkt"}) {
                        auto* text = ed->findChild<QLineEdit*>(n);
                        // back in the editor after the list before it was closed, as a user is
                        ed->activateWindow();
                        if (!QTest::qWaitForWindowActive(ed))
                            faults << QString::fromLatin1(n) + ": the editor is not active again";
                        ed->CodeEdit()->setFocus(Qt::OtherFocusReason);
                        QTest::mouseClick(text, Qt::LeftButton);
                        for (int i = 0; i < 5; ++i)
                            QCoreApplication::processEvents();
                        if (ed->focusWidget() != button)
                            faults << QString::fromLatin1(n) + " kept by " +
                                          (ed->focusWidget() ? ed->focusWidget()->objectName() : QString("none"));
                        const int before = listsShown;
                        QTest::keyClick(text, Qt::Key_F1, Qt::ControlModifier);
                        if (listsShown != before + 1)
                            faults << QString::fromLatin1(n) + ": Ctrl+F1 opened no settlement list";
                    }
                });
        test::OnShown<TFormDic_Nas_Punkt>({});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QCOMPARE(listsShown, 3);
    }

    // Names reach the database as typed, whatever characters they hold.
    void namesStoredAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("apostrophe") << "Кабінет Мар'яни";
        QTest::newRow("quotes") << "Відділення \"Кам'янець-Подільський\"";
        QTest::newRow("sql text") << "x'); delete from dic_podrazd; --";
    }
    void namesStoredAsTyped() {
        QFETCH(QString, name);
        reset();
        test::MessageRecorder messages;
        const Outcome out = typeNew({{"PRIORITET", "2"}, {"NAZVA", name}});
        QVERIFY2(!out.stayedOpen, qPrintable(messages.lastText()));
        QCOMPARE(row("002").value("NAZVA").toString(), name);
        QCOMPARE(row("001").value("NAZVA").toString(), QString("Терапія"));
        QCOMPARE(count(), 2);
    }
};

VC_TEST_MAIN(TstPodrazdEditor)
#include "tst_podrazd_editor.moc"
