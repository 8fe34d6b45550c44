// The institution and subdivision editors as the program opens them from its registers, on a
// demo database: what they show is what they store (a row opened and saved unchanged stays byte
// for byte), what a column cannot hold is refused in Ukrainian with nothing stored, and a row
// another workstation changed meanwhile is not overwritten.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/HeldRows.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/framework/FieldEditors.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vc;

namespace {

const QString kInstitution = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");

QVariantMap keyParams(const TInstitutionKey& k)
{
    return apptest::InstitutionKeyParams(k);
}

// Every column of the first row of `sql`, by name; empty when there is none.
QVariantMap rowOf(db::Database& d, const QString& sql, const QVariantMap& params)
{
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    QVariantMap out;
    if (q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            out.insert(q.field(i).name, q.value(i));
    q.close();
    tr.commit();
    return out;
}

QStringList differences(const QVariantMap& before, const QVariantMap& after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QVariant a = after.value(it.key());
        if (a.isValid() != it.value().isValid() || a.toString() != it.value().toString() || a.typeId() != it.value().typeId())
            out << it.key() + QStringLiteral(": [") + it.value().toString() + QStringLiteral("] -> [") + a.toString() +
                       QLatin1Char(']');
    }
    return out;
}

} // namespace

class TstEditorsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap institutionRow() const
    {
        return rowOf(database(), QStringLiteral("select * from reg_ustan") + kInstitution, keyParams(m_key));
    }

    // Opens the institution register from the main menu, the editor on the test's institution,
    // and runs `inEditor` on it.
    void inInstitutionEditor(const std::function<void(ustan::TFormReg_UstanEd&)>& inEditor)
    {
        bool edited = false;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Медичний заклад")}, [&](QWidget* w) {
            auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(w);
            QVERIFY(reg);
            reg->SelectInstitution(m_key);
            QCOMPARE(ustan::RowKey(reg->pFIBDataSetReg_Ustan()).Institution, m_key.Institution);
            QString why;
            QAction* change = apptest::ReachAction(reg, QStringLiteral("EditZ"), &why);
            QVERIFY2(change, qPrintable(why));
            QVERIFY(apptest::WithNextWindow([change] { change->trigger(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<ustan::TFormReg_UstanEd*>(e);
                QVERIFY(editor);
                inEditor(*editor);
                edited = true;
            }));
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(edited);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartProgram());
        // An institution of the demo with subdivisions.
        const QVariantMap first = rowOf(
            database(),
            QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan u where exists "
                           "(select 1 from dic_podrazd p where p.dic_oblast_id = u.dic_oblast_id and p.gruppa = u.gruppa "
                           "and p.territoriy = u.territoriy and p.nom_ustan = u.nom_ustan) order by 1, 2, 3, 4"),
            {});
        QVERIFY(!first.isEmpty());
        m_key = {first.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), first.value(QStringLiteral("GRUPPA")).toInt(),
                 first.value(QStringLiteral("TERRITORIY")).toInt(), first.value(QStringLiteral("NOM_USTAN")).toInt()};
        QVERIFY(!institutionRow().isEmpty());
        // Every check of the main page passes for it; its list columns hold values the editor's
        // lists spell otherwise (case, blanks).
        apptest::ExecElsewhere(database(),
                      QStringLiteral("update reg_ustan set priznak = 'МІСТО', ownership_patterns = 'комунальна', "
                                     "med_level = 'первинний', ses_kateg = 'іі', organ = 'Міської', ndi = 'Так', "
                                     "lpz = 'НІ', f20 = 'так ', address_equals = 0, adres = ' Соборна ', "
                                     "kod_edrpou = '38450123'") + kInstitution,
                      keyParams(m_key));
    }
    void init() { m_program->ClearMessages(); }

    // Opened and saved on both data pages without a change: every column as it was.
    // Esc on an open drop-down list closes the list only: the editor stays with what was typed.
    void escapeOnAnOpenListClosesOnlyTheList()
    {
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            auto* combo = qobject_cast<QComboBox*>(ed.ControlOf("OWNERSHIP_PATTERNS"));
            QVERIFY(combo);
            const QString before = combo->currentText();
            ed.Pages()->setCurrentWidget(ed.Pages()->widget(0));
            combo->setFocus();
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            QWidget* list = QApplication::activePopupWidget();
            QVERIFY(list);
            QTest::keyClick(combo->view(), Qt::Key_Escape);
            QTRY_VERIFY(!combo->view()->isVisible());
            QVERIFY(ed.isVisible());
            QCOMPARE(combo->currentText(), before);
            // and Esc with no list open closes the window
            apptest::PressKey(&ed, Qt::Key_Escape);
            QTRY_VERIFY(!ed.isVisible());
        });
    }

    void institutionSavedUnchangedStaysByteForByte()
    {
        const QVariantMap before = institutionRow();
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            QCOMPARE(qobject_cast<QComboBox*>(ed.ControlOf("OWNERSHIP_PATTERNS"))->currentText(), QStringLiteral("комунальна"));
            QCOMPARE(qobject_cast<QComboBox*>(ed.ControlOf("PRIZNAK"))->currentText(), QStringLiteral("МІСТО"));
            QVERIFY2(ed.Save(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            ed.Pages()->setCurrentIndex(2);
            QCOMPARE(ed.Pages()->currentIndex(), 2);
            QVERIFY2(ed.Save(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        });
        const QStringList changed = differences(before, institutionRow());
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    }

    // A value its column cannot hold: the Ukrainian text naming the field, nothing stored.
    void refusedValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("too long") << QString(1001, QChar(0x0436))
                                  << QStringList{QStringLiteral("«Скорочена назва»"), QStringLiteral("не більше 1000 символів")};
        QTest::newRow("emoji") << QString::fromUtf8("Лікарня \xF0\x9F\x98\x80")
                               << QStringList{QStringLiteral("«Скорочена назва»"), QString::fromUtf8("«\xF0\x9F\x98\x80»")};
        QTest::newRow("Łódź") << QStringLiteral("Лікарня Łódź")
                              << QStringList{QStringLiteral("«Скорочена назва»"), QStringLiteral("«Ł»")};
    }
    void refusedValue()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, said);
        const QVariantMap before = institutionRow();
        bool saved = true;
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            qobject_cast<QLineEdit*>(ed.ControlOf("NAZVA"))->setText(typed);
            saved = ed.Save();
        });
        QVERIFY(!saved);
        const QStringList errors = m_program->Errors();
        QVERIFY(!errors.isEmpty());
        for (const QString& part : said)
            QVERIFY2(errors.first().contains(part), qPrintable(errors.first()));
        QVERIFY2(!errors.first().contains(QStringLiteral("truncation")), qPrintable(errors.first()));
        const QStringList changed = differences(before, institutionRow());
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    }

    // A refused check leaves every field as typed; the correction saves all of it.
    void refusedCheckThenCorrection()
    {
        bool refused = false;
        bool saved = false;
        QString nameAfterRefusal;
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            auto* name = qobject_cast<QLineEdit*>(ed.ControlOf("NAZVA"));
            auto* code = qobject_cast<QLineEdit*>(ed.ControlOf("KOD_EDRPOU"));
            name->setText(QStringLiteral("Лікарня св. Мар'яни"));
            code->setText(QStringLiteral("3845012"));
            refused = !ed.Save();
            nameAfterRefusal = name->text();
            code->setText(QStringLiteral("38450124"));
            saved = ed.Save();
        });
        QVERIFY(refused);
        QVERIFY2(m_program->Errors().value(0).contains(QStringLiteral("8 цифр")), qPrintable(m_program->Errors().value(0)));
        QCOMPARE(nameAfterRefusal, QStringLiteral("Лікарня св. Мар'яни"));
        QVERIFY2(saved, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        const QVariantMap after = institutionRow();
        QCOMPARE(after.value(QStringLiteral("NAZVA")).toString(), QStringLiteral("Лікарня св. Мар'яни"));
        QCOMPARE(after.value(QStringLiteral("KOD_EDRPOU")).toString(), QStringLiteral("38450124"));
    }

    // The question asked while leaving the first page: "No" stays on it, "Yes" goes on; either
    // way the window shows one page with its buttons.
    void pageChangeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("page");
        QTest::newRow("no: stays") << int(mrNo) << 0;
        QTest::newRow("yes: goes on") << int(mrYes) << 2;
    }
    void pageChangeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, page);
        const QVariant head = institutionRow().value(QStringLiteral("DIC_NACH_ID"));
        apptest::ExecElsewhere(database(), QStringLiteral("update reg_ustan set dic_nach_id = null") + kInstitution, keyParams(m_key));
        m_program->SetAnswerer([answer](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? answer : int(mrOk);
        });
        int shown = -1;
        bool buttons = false;
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            ed.Pages()->setCurrentIndex(2);
            shown = ed.Pages()->currentIndex();
            buttons = ed.findChild<QPushButton*>(QStringLiteral("bOk"))->isVisible();
        });
        m_program->SetAnswerer({});
        QVariantMap params = keyParams(m_key);
        params.insert(QStringLiteral("head"), head);
        apptest::ExecElsewhere(database(), QStringLiteral("update reg_ustan set dic_nach_id = :head") + kInstitution, params);
        QCOMPARE(shown, page);
        QVERIFY(buttons);
        QCOMPARE(m_program->Messages().size(), 1);
        QVERIFY(m_program->Messages().first().text.contains(QStringLiteral("Посада керівника")));
    }

    // Another workstation saved the same field after the register read the row: the save is
    // refused with the Ukrainian message, the typed value stays in the editor and the other
    // change stays stored; a change of another field of the same row goes through beside it.
    void changedMeanwhile()
    {
        const QString name = institutionRow().value(QStringLiteral("NAZVA")).toString();
        bool saved = true;
        QString shownAfter;
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            apptest::ExecElsewhere(database(), QStringLiteral("update reg_ustan set nazva = 'Лікарня Мар''яни'") + kInstitution,
                          keyParams(m_key));
            auto* box = qobject_cast<QLineEdit*>(ed.ControlOf("NAZVA"));
            box->setText(QStringLiteral("Лікарня Кам'янська"));
            saved = ed.Save();
            shownAfter = box->text();
        });
        QVERIFY(!saved);
        QCOMPARE(shownAfter, QStringLiteral("Лікарня Кам'янська"));
        QVERIFY(!m_program->Errors().isEmpty());
        QVERIFY2(m_program->Errors().first().contains(QStringLiteral("не збережено: його тим часом змінив інший користувач")),
                 qPrintable(m_program->Errors().first()));
        QCOMPARE(institutionRow().value(QStringLiteral("NAZVA")).toString(), QStringLiteral("Лікарня Мар'яни"));

        m_program->ClearMessages();
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            apptest::ExecElsewhere(database(), QStringLiteral("update reg_ustan set tel_sekr = '0322 12-34-56'") + kInstitution,
                          keyParams(m_key));
            qobject_cast<QLineEdit*>(ed.ControlOf("NAZVA"))->setText(name);
            saved = ed.Save();
        });
        QVERIFY2(saved, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        const QVariantMap after = institutionRow();
        QCOMPARE(after.value(QStringLiteral("NAZVA")).toString(), name);
        QCOMPARE(after.value(QStringLiteral("TEL_SEKR")).toString().trimmed(), QStringLiteral("0322 12-34-56"));
    }

    // Another workstation holds the row in a transaction it has not finished: the save says so
    // in Ukrainian, naming the record, and nothing is stored; once the other one is done the
    // same editor saves.
    void lockedByAnotherWorkstation()
    {
        const QVariantMap before = institutionRow();
        db::Database other(database().params());
        other.attach();
        db::Transaction holding(other);
        holding.start();
        apptest::RunHeld(other, holding, QStringLiteral("update reg_ustan set tel_sekr = tel_sekr") + kInstitution, keyParams(m_key));
        bool savedWhileHeld = true;
        bool savedAfter = false;
        QString said;
        inInstitutionEditor([&](ustan::TFormReg_UstanEd& ed) {
            qobject_cast<QLineEdit*>(ed.ControlOf("ZIP_CODE"))->setText(QStringLiteral("79008"));
            savedWhileHeld = ed.Save();
            said = m_program->Errors().value(0);
            QCOMPARE(institutionRow().value(QStringLiteral("ZIP_CODE")), before.value(QStringLiteral("ZIP_CODE")));
            holding.rollback();
            savedAfter = ed.Save();
        });
        QVERIFY(!savedWhileHeld);
        // the institution as the user knows it, by its name, never by its table and key columns
        QVERIFY2(said.contains(QStringLiteral("інший користувач")) &&
                     said.contains(QStringLiteral("«") + before.value(QStringLiteral("NAZVA")).toString().trimmed() + QStringLiteral("»")),
                 qPrintable(said));
        for (const char* name : {"REG_USTAN", "NOM_USTAN", "DIC_OBLAST_ID"})
            QVERIFY2(!said.contains(QLatin1String(name)), qPrintable(said));
        for (const char* english : {"lock conflict", "deadlock", "update conflicts"})
            QVERIFY2(!said.contains(QLatin1String(english)), qPrintable(said));
        QVERIFY2(savedAfter, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QCOMPARE(institutionRow().value(QStringLiteral("ZIP_CODE")).toString().trimmed(), QStringLiteral("79008"));
    }

    // Two workstations add an institution at once: the number this editor was given is stored
    // by the other one first, and this one is stored under the next free number.
    void newInstitutionNumberTakenMeanwhile()
    {
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        int given = 0;
        int shownNumber = 0;
        bool saved = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* w) {
            auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(w);
            QVERIFY(reg);
            reg->SelectInstitution(m_key);
            QVERIFY(apptest::WithNextWindow([reg] { reg->CopyRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<ustan::TFormReg_UstanEd*>(e);
                QVERIFY(ed);
                given = qobject_cast<QLineEdit*>(ed->ControlOf("NOM_USTAN"))->text().toInt();
                QVERIFY(given > 0);
                QVariantMap params = keyParams(m_key);
                params.insert(QStringLiteral("u"), given);
                apptest::ExecElsewhere(database(),
                              QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, "
                                             "povna_nazva) values (:r, :g, :t, :u, 'Чужа', 'Чужа')"),
                              params);
                qobject_cast<QLineEdit*>(ed->ControlOf("NAZVA"))->setText(QStringLiteral("Мар'янівська амбулаторія"));
                qobject_cast<QLineEdit*>(ed->ControlOf("KOD_EDRPOU"))->setText(QStringLiteral("38450999"));
                saved = ed->Save();
                shownNumber = qobject_cast<QLineEdit*>(ed->ControlOf("NOM_USTAN"))->text().toInt();
            }));
        }));
        m_program->SetAnswerer({});
        QCOMPARE(shownNumber, given + 1);
        QVERIFY2(saved, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        TInstitutionKey mine = m_key;
        mine.Institution = given + 1;
        const QVariantMap stored =
            rowOf(database(), QStringLiteral("select nazva from reg_ustan") + kInstitution, keyParams(mine));
        QCOMPARE(stored.value(QStringLiteral("NAZVA")).toString(), QStringLiteral("Мар'янівська амбулаторія"));
        mine.Institution = given;
        QCOMPARE(rowOf(database(), QStringLiteral("select nazva from reg_ustan") + kInstitution, keyParams(mine))
                     .value(QStringLiteral("NAZVA"))
                     .toString(),
                 QStringLiteral("Чужа"));
    }

    // A subdivision with coordinates, opened from the subdivision register and saved unchanged.
    void subdivisionSavedUnchangedKeepsCoordinates()
    {
        const QVariantMap any = rowOf(database(),
                                      QStringLiteral("select first 1 dic_podrazd_id from dic_podrazd") + kInstitution +
                                          QStringLiteral(" order by prioritet"),
                                      keyParams(m_key));
        QVERIFY(!any.isEmpty());
        QVariantMap params = keyParams(m_key);
        params.insert(QStringLiteral("id"), any.value(QStringLiteral("DIC_PODRAZD_ID")));
        apptest::ExecElsewhere(database(), QStringLiteral("update dic_podrazd set latitude = 50.45, longitude = 30.52") + kInstitution +
                                      QStringLiteral(" and dic_podrazd_id = :id"),
                      params);
        const QString select = QStringLiteral("select * from dic_podrazd") + kInstitution + QStringLiteral(" and dic_podrazd_id = :id");
        const QVariantMap before = rowOf(database(), select, params);
        bool saved = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N11z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormDic_Podrazd*>(w);
            QVERIFY2(reg, w->metaObject()->className());
            // The register opens on the institution last shown: the test's one is chosen in its list.
            QVERIFY(reg->pFIBDataSet1().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan"),
                                               QVariantList{m_key.Region, m_key.Group, m_key.Territory, m_key.Institution}));
            QVERIFY(reg->d_s().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan;dic_podrazd_id"),
                                      QVariantList{m_key.Region, m_key.Group, m_key.Territory, m_key.Institution,
                                                   params.value(QStringLiteral("id"))}));
            QVERIFY(apptest::WithNextWindow([reg] { reg->EditRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TFormDic_PodrazdEd*>(e);
                QVERIFY(ed);
                auto* latitude = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("LATITUDE")));
                QVERIFY(latitude);
                QVERIFY2(latitude->text().startsWith(QStringLiteral("50.45")), qPrintable(latitude->text()));
                saved = ed->SaveRecord();
            }));
        }));
        QVERIFY2(saved, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        const QStringList changed = differences(before, rowOf(database(), select, params));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    }

    // The subdivision editor names the subdivision's type and its type for Form 20 as their
    // dictionaries do, for every type the institution's subdivisions have.
    void subdivisionEditorNamesItsTypes()
    {
        const QList<QVariantList> rows = apptest::Rows(database(),
            QStringLiteral("select min(p.dic_podrazd_id), p.dic_tip_podrazd_id, t.nazva from dic_podrazd p "
                           "join dic_tip_podrazd t on t.dic_tip_podrazd_id = p.dic_tip_podrazd_id "
                           "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u group by 2, 3"),
            keyParams(m_key));
        QVERIFY(rows.size() > 1);
        for (const QVariantList& r : rows) {
            QVERIFY(m_program->RunMenuCommand(QStringLiteral("N11z"), [&](QWidget* w) {
                auto* reg = qobject_cast<TFormDic_Podrazd*>(w);
                QVERIFY(reg);
                QVERIFY(reg->pFIBDataSet1().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan"),
                                                   QVariantList{m_key.Region, m_key.Group, m_key.Territory, m_key.Institution}));
                QVERIFY(reg->d_s().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan;dic_podrazd_id"),
                                          QVariantList{m_key.Region, m_key.Group, m_key.Territory, m_key.Institution, r[0]}));
                QVERIFY(apptest::WithNextWindow([reg] { reg->EditRecord(); }, [&](QWidget* e) {
                    auto* ed = qobject_cast<TFormDic_PodrazdEd*>(e);
                    QVERIFY(ed);
                    auto* type = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_TIP_PODRAZD_ID")));
                    QVERIFY(type);
                    QCOMPARE(type->displayName().trimmed(), r[2].toString().trimmed());
                    ed->close();
                }));
            }));
        }
    }

private:
    TInstitutionKey m_key;
};

VC_TEST_MAIN(TstEditorsE2E)
#include "tst_editors_e2e.moc"
