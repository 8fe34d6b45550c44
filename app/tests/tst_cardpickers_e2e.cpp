// The card dictionaries' pickers through the program: in a demo worker's card opened through the
// personnel windows' table, the military registration editor offers only the profiles of the
// record's composition and the offices of the record's region, and the record is stored with
// them; the educational institutions dictionary of the main menu stores and finds an apostrophe
// name; the main menu's recoding of typed institution names rewrites the education rows of the
// current institution only while the administrator leaves "all institutions" unticked.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/cardtabs/ui/InstitutionForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>


using namespace vc;
using namespace vc::personnel;

namespace {

db::Database& databaseCardpickersE2e() { return requireVellData().pFIBDatabase(); }

QString scalarText(const QString& sql, const QVariantMap& params = {}) {
    return apptest::Scalar(databaseCardpickersE2e(), sql, params).toString();
}

const char* kWhere = " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w";

} // namespace

class TstCardPickersE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    TWorkerKey m_key;

    // The card's tab of the table `name` brought to the front, as a click on its page does.
    static cardtabs::TCardTabForm* shownTab(TFormReg_Kadr_PDEd* card, const QString& name)
    {
        QWidget* page = card->Page(name);
        if (!page)
            return nullptr;
        card->PageControl1()->setCurrentWidget(page);
        return page->findChild<cardtabs::TCardTabForm*>();
    }

    // The installation's prefix of its own codes: the region's code (a leading 9 for one digit)
    // and the institution number in three digits.
    QString installationPrefix() {
        QString region = scalarText(QStringLiteral("select trim(pa_obl) from prg_tuning where prg_tuning_id = 0"));
        if (region.size() == 1)
            region.prepend(u'9');
        return region + scalarText(QStringLiteral("select trim(pa_nom_u) from prg_tuning where prg_tuning_id = 0")).rightJustified(3, u'0');
    }

    // "Новий" of the educational institutions' list opened from the menu: `whileOpen` runs on its
    // editor and code field; false when the list or the editor did not open.
    bool inNewInstitutionEditor(const std::function<void(TTableEditForm*, QLineEdit*)>& whileOpen) {
        bool edited = false;
        const bool shown = m_program->RunMenuCommand(QStringLiteral("N24z"), [&](QWidget* w) {
            auto* list = qobject_cast<cardtabs::TFormDic_Institut*>(w);
            QVERIFY(list);
            edited = apptest::WithNextWindow([list] { list->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                auto* code = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("DIC_INSTITUT_ID")));
                QVERIFY(code);
                whileOpen(ed, code);
            });
            list->reject();
        });
        return shown && edited;
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        const QString first = scalarText(QStringLiteral(
            "select first 1 dic_oblast_id || '|' || gruppa || '|' || territoriy || '|' || nom_ustan || '|' || reg_kadr_pd_id "
            "from reg_kadr_pd where dic_stan_zapisi_id <> 9 and dic_med_prac_id2 = 1 and exists (select 1 from dic_viyskomat v "
            "where v.dic_oblast_id = reg_kadr_pd.dic_oblast_id) order by dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id"));
        const QStringList k = first.split(QLatin1Char('|'));
        QCOMPARE(k.size(), 5);
        m_key = {{k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()}, k[4].toInt()};
    }
    void cleanupTestCase() {
        test::OnShown<TTableListForm>({});
        m_program.reset();
        m_home.reset();
    }

    void militaryPickersThroughTheCard() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        apptest::Exec(databaseCardpickersE2e(), QStringLiteral("delete from reg_kadr_viysk") + QString::fromLatin1(kWhere), key);
        apptest::Exec(databaseCardpickersE2e(), QStringLiteral("update or insert into dic_sklad (dic_rid_viysk_id, dic_sklad_id, nazva) "
                                                 "values (2, 901, 'Кам''янецький запас') matching (dic_rid_viysk_id, dic_sklad_id)"));
        const int rank = scalarText(QStringLiteral("select first 1 dic_viysk_zvan_id from dic_viysk_zvan where dic_viysk_zvan_id > 0 "
                                                   "order by 1")).toInt();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        QStringList compositions, regions;
        QString profileName, officeName;
        const bool opened = apptest::WithNextWindow([this] { openCard(m_key); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            auto* tab = shownTab(card, QStringLiteral("REG_KADR_VIYSK"));
            QVERIFY(tab);
            QCOMPARE(tab->Worker(), m_key);
            QTRY_VERIFY(tab->d_s().isOpen());
            const bool edited = apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_RID_VIYSK_ID")))->setValue(2);
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIYSK_ZVAN_ID")))->setValue(rank);
                test::DriveNextLists({[&](TTableListForm* l) {
                                compositions = test::ListColumn(*l, "DIC_RID_VIYSK_ID", true);
                                l->d_s().locate(QStringList{QStringLiteral("DIC_SKLAD_ID")}, QVariantList{901});
                                l->SelectRecord();
                            },
                            [&](TTableListForm* l) {
                                regions = test::ListColumn(*l, "DIC_OBLAST_ID", true);
                                l->SelectRecord();
                            }});
                auto* profile = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_SKLAD_ID")));
                QVERIFY(profile->pick());
                profileName = profile->displayName();
                auto* office = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIYSKOMAT_ID")));
                QVERIFY(office->pick());
                officeName = office->displayName();
                // the document's time of issue, "час" beside its date
                auto* timeCaption = ed->findChild<QLabel*>(QStringLiteral("lVODTIME"));
                QVERIFY(timeCaption);
                QCOMPARE(timeCaption->text(), QStringLiteral("час"));
                auto* time = ed->findChild<QLineEdit*>(QStringLiteral("eVODTIME"));
                QVERIFY(time);
                time->setFocus();
                time->setCursorPosition(0);
                QTest::keyClicks(time, QStringLiteral("1030"));
                QCOMPARE(time->text(), QStringLiteral("10:30"));
                test::OnShown<TTableListForm>({});
                QVERIFY(ed->SaveRecord());
            });
            QVERIFY(edited);
        });
        test::OnShown<TTableListForm>({});
        m_program->SetAnswerer({});
        QVERIFY(opened);
        QCOMPARE(compositions, QStringList{QStringLiteral("2")});
        QCOMPARE(regions, QStringList{QString::number(m_key.Institution.Region)});
        QCOMPARE(profileName, QStringLiteral("Кам'янецький запас"));
        QVERIFY(!officeName.isEmpty());
        QCOMPARE(scalarText(QStringLiteral("select dic_rid_viysk_id || '|' || dic_sklad_id || '|' || viyskomat_dic_oblast_id || '|' || "
                                           "address_viyskomat_dic_oblast_id || '|' || iif(dic_viyskomat_id = address_dic_viyskomat_id, 1, 0) "
                                           "from reg_kadr_viysk") + QString::fromLatin1(kWhere), key),
                 QStringLiteral("2|901|%1|%1|1").arg(m_key.Institution.Region));
        QCOMPARE(scalarText(QStringLiteral("select extract(hour from vodtime) || ':' || extract(minute from vodtime) from reg_kadr_viysk") +
                                QString::fromLatin1(kWhere),
                            key),
                 QStringLiteral("10:30"));
    }

    // The categories and pensions tab: the editor heads the series and number of the document
    // with "Посвідчення:".
    void categoryDocumentHeading() {
        const bool opened = apptest::WithNextWindow([this] { openCard(m_key); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            auto* tab = shownTab(card, QStringLiteral("REG_KADR_KATEG"));
            QVERIFY(tab);
            QTRY_VERIFY(tab->d_s().isOpen());
            QVERIFY(apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                auto* fields = ed->findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
                QVERIFY(fields);
                auto* heading = ed->findChild<QLabel*>(QStringLiteral("LabelDocument"));
                QVERIFY(heading);
                QCOMPARE(heading->text(), QStringLiteral("Посвідчення:"));
                int headingRow = -1, seriesRow = -1;
                QFormLayout::ItemRole role;
                fields->getWidgetPosition(heading, &headingRow, &role);
                fields->getWidgetPosition(ed->Editor(QStringLiteral("POSV_SER")), &seriesRow, &role);
                QVERIFY(headingRow >= 0);
                QCOMPARE(seriesRow, headingRow + 1);
                QCOMPARE(ed->findChild<QLabel*>(QStringLiteral("lPOSV_SER"))->text(), QStringLiteral("серія"));
            }));
        });
        QVERIFY(opened);
    }

    // On the laptop screen the pages whose filters and editors grew show whole: the absences
    // with their reason and date filters, the courses with their import, the military
    // registration editor with its offices, the absence editor with its calendars.
    void pagesAndEditorFitTheScreen() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QStringList faults;
        const bool opened = apptest::WithNextWindow([this] { openCard(m_key); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            for (const QString& name : {QStringLiteral("REG_KADR_NEPRAC"), QStringLiteral("REG_KADR_KVAL")}) {
                QWidget* page = card->Page(name);
                QVERIFY(page);
                card->PageControl1()->setCurrentWidget(page);
                QCoreApplication::processEvents();
                for (const QString& f : test::WindowFitFaults(card))
                    faults << name + QStringLiteral(": ") + f;
            }
            for (const QString& name : {QStringLiteral("REG_KADR_VIYSK"), QStringLiteral("REG_KADR_NEPRAC")}) {
                QWidget* page = card->Page(name);
                QVERIFY(page);
                card->PageControl1()->setCurrentWidget(page);
                auto* tab = page->findChild<cardtabs::TCardTabForm*>();
                QVERIFY(tab);
                QTRY_VERIFY(tab->d_s().isOpen());
                QVERIFY(apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                    for (const QString& f : test::WindowFitFaults(e))
                        faults << name + QStringLiteral(" editor: ") + f;
                }));
            }
        });
        QVERIFY(opened);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The institutions dictionary of the main menu: a new institution with an apostrophe in its
    // name is stored through the editor and found by the name filter.
    void institutionsDictionaryThroughTheMenu() {
        const QString name = QStringLiteral("Кам'янець-Подільський медичний фаховий коледж");
        const bool shown = m_program->RunMenuCommand(QStringLiteral("N24z"), [&](QWidget* w) {
            auto* list = qobject_cast<cardtabs::TFormDic_Institut*>(w);
            QVERIFY(list);
            const bool stored = apptest::WithNextWindow([list] { list->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                // the country's caption as the editor spells it (the list's column reads "Країна")
                auto* country = ed->findChild<QLabel*>(QStringLiteral("lCOUNTRY"));
                QVERIFY(country);
                QCOMPARE(country->text(), QStringLiteral("Краіна"));
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(name);
                QVERIFY(ed->SaveRecord());
            });
            QVERIFY(stored);
            list->NameEdit()->setText(QStringLiteral("кам'янець-подільський медичний ф"));
            list->ApplyFilter();
            QCOMPARE(list->d_s().recordCount(), 1);
            QCOMPARE(list->d_s().value(QStringLiteral("NAZVA")).toString(), name);
            list->reject();
        });
        QVERIFY(shown);
        QCOMPARE(scalarText(QStringLiteral("select count(*) from dic_institut where nazva = :n"), {{QStringLiteral("n"), name}}),
                 QStringLiteral("1"));
    }

    // A new institution of the main menu's dictionary is offered a free code: the editor shows a
    // code of this installation by its last four digits, and the number offered is neither an
    // institution's code as the list shows it nor the number of another code of this
    // installation. A code another institution holds is refused with a message and nothing is
    // stored; the code offered is then stored.
    void newInstitutionIsOfferedAFreeCode() {
        QStringList codes;
        for (const QString& c : scalarText(QStringLiteral("select list(dic_institut_id, '|') from dic_institut")).split(u'|'))
            codes << c.trimmed();
        QVERIFY(codes.contains(QStringLiteral("2")));
        const QString prefix = installationPrefix();
        QCOMPARE(prefix.size(), 5);
        const QString name = QStringLiteral("Житомирський медичний фаховий коледж (новий)");
        QString offered;
        QStringList told;
        QVERIFY(inNewInstitutionEditor([&](TTableEditForm* ed, QLineEdit* code) {
            offered = code->text().trimmed();
            QVERIFY(offered.toInt() > 0 && offered.size() <= 4);
            QVERIFY2(!codes.contains(offered), qPrintable(offered));
            QVERIFY2(!codes.contains(prefix + offered.rightJustified(4, u'0')), qPrintable(offered));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(name);
            // the code of an institution the list shows
            code->setText(QStringLiteral("2"));
            m_program->ClearMessages();
            QVERIFY(!ed->SaveRecord());
            for (const auto& m : m_program->Messages())
                told << m.text;
            code->setText(offered);
            QVERIFY(ed->SaveRecord());
        }));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QStringLiteral("Код 2 уже має навчальний заклад \"")), qPrintable(told[0]));
        QCOMPARE(scalarText(QStringLiteral("select dic_institut_id from dic_institut where nazva = :n"), {{QStringLiteral("n"), name}}),
                 prefix + offered.rightJustified(4, u'0'));
    }

    // An institution's code of this installation typed whole, as the list shows it (the prefix
    // and four digits), is refused, and the message says what to type: the same code without
    // the prefix. Typed so, the institution is stored under the whole code.
    void wholeOwnCodeIsToldItsShortForm() {
        const QString prefix = installationPrefix();
        QCOMPARE(prefix.size(), 5);
        const QString name = QStringLiteral("Ніжинський медичний фаховий коледж (повний код)");
        QString whole, offered;
        QStringList told;
        QVERIFY(inNewInstitutionEditor([&](TTableEditForm* ed, QLineEdit* code) {
            offered = code->text().trimmed();
            QVERIFY(offered.toInt() > 0 && offered.size() <= 4);
            whole = prefix + offered.rightJustified(4, u'0');
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(name);
            code->clear();
            QTest::keyClicks(code, whole);
            QCOMPARE(code->text(), whole);
            m_program->ClearMessages();
            QVERIFY(!ed->SaveRecord());
            for (const auto& m : m_program->Messages())
                told << m.text;
            code->clear();
            QTest::keyClicks(code, offered);
            QVERIFY(ed->SaveRecord());
        }));
        QCOMPARE(told, QStringList{QStringLiteral("Код повинен складатися не більше як з 4 цифр\n"
                                                  "Коди цієї установи вводяться без її префікса %1: замість %2 введіть %3.")
                                       .arg(prefix, whole, QString::number(offered.toInt()))});
        QCOMPARE(scalarText(QStringLiteral("select dic_institut_id from dic_institut where nazva = :n"), {{QStringLiteral("n"), name}}),
                 whole);
    }

    // The whole code of an institution this installation made, typed again for a new one: the
    // message does not offer its short form, which another institution holds, but says it is
    // taken; nothing is stored.
    void wholeOwnCodeOfAnotherIsToldTaken() {
        const QString prefix = installationPrefix();
        QCOMPARE(prefix.size(), 5);
        const QString ownCodes = QStringLiteral("select first 1 dic_institut_id from dic_institut where dic_institut_id between :lo and :hi "
                                                "order by dic_institut_id");
        const QVariantMap range{{QStringLiteral("lo"), (prefix + QStringLiteral("0001")).toLongLong()},
                                {QStringLiteral("hi"), (prefix + QStringLiteral("9999")).toLongLong()}};
        if (scalarText(ownCodes, range).isEmpty())
            QVERIFY(inNewInstitutionEditor([&](TTableEditForm* ed, QLineEdit*) {
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(QStringLiteral("Рівненський медичний коледж"));
                QVERIFY(ed->SaveRecord());
            }));
        const QString whole = scalarText(ownCodes, range);
        QCOMPARE(whole.size(), 9);
        const QString name = QStringLiteral("Уманський медичний фаховий коледж (зайнятий код)");
        QStringList told;
        QVERIFY(inNewInstitutionEditor([&](TTableEditForm* ed, QLineEdit* code) {
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(name);
            code->clear();
            QTest::keyClicks(code, whole);
            m_program->ClearMessages();
            QVERIFY(!ed->SaveRecord());
            for (const auto& m : m_program->Messages())
                told << m.text;
            qobject_cast<QDialog*>(ed)->reject();
        }));
        // written by hand: the prefix, the short form the other institution holds, the whole code
        QCOMPARE(told, QStringList{QStringLiteral("Код повинен складатися не більше як з 4 цифр\n"
                                                  "Коди цієї установи вводяться без її префікса %1; код %2 (%3) уже має інший запис, "
                                                  "вкажіть вільний код.")
                                       .arg(prefix, QString::number(whole.mid(5).toInt()), whole)});
        QVERIFY(scalarText(QStringLiteral("select dic_institut_id from dic_institut where nazva = :n"), {{QStringLiteral("n"), name}})
                    .isEmpty());
    }

    // The recoding window of the main menu, "all institutions" unticked: only the rows of the
    // current institution take a code.
    void recodeThroughTheMenu() {
        const QString other = scalarText(QStringLiteral(
            "select first 1 dic_oblast_id || '|' || gruppa || '|' || territoriy || '|' || nom_ustan || '|' || reg_kadr_pd_id "
            "from reg_kadr_pd where dic_med_prac_id2 = 1 and not (dic_oblast_id = :r and gruppa = :g and territoriy = :t "
            "and nom_ustan = :u) order by 1"),
            [this] {
                QVariantMap p = apptest::WorkerKeyParams(m_key);
                p.remove(QStringLiteral("w"));
                return p;
            }());
        const QStringList o = other.split(QLatin1Char('|'));
        QCOMPARE(o.size(), 5);
        const TWorkerKey otherKey{{o[0].toInt(), o[1].toInt(), o[2].toInt(), o[3].toInt()}, o[4].toInt()};
        const auto typed = [](const TWorkerKey& k, const QString& name) {
            QVariantMap p = apptest::WorkerKeyParams(k);
            p.insert(QStringLiteral("name"), name);
            apptest::Exec(databaseCardpickersE2e(),
                          QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                         "reg_kadr_obraz_id, dic_riven_osvit_id, med_not, nazva_institut) values (:r, :g, :t, :u, :w, "
                                         "(select coalesce(max(reg_kadr_obraz_id), 0) + 1 from reg_kadr_obraz") +
                              QString::fromLatin1(kWhere) + QStringLiteral("), 1, 'медична', :name)"),
                          p);
        };
        typed(m_key, QStringLiteral("Кам'янецький медичний інститут (текст)"));
        typed(otherKey, QStringLiteral("Луцький медичний інститут (текст)"));
        RegisterState::instance().CurrentInstitution = m_key.Institution;
        QString result;
        const bool shown = m_program->RunMenuCommand(QStringLiteral("actRecodeInstitut"), [&](QWidget* w) {
            auto* window = qobject_cast<cardtabs::TFormRecodeInstitutNames*>(w);
            QVERIFY(window);
            QVERIFY(window->AllInstitutionsBox()->isEnabled()); // the demo's user is an administrator
            QVERIFY(!window->AllInstitutionsBox()->isChecked());
            m_program->ClearMessages();
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("ButtonRun")), Qt::LeftButton);
            result = window->ResultLabel()->text();
        });
        QVERIFY(shown);
        QVERIFY(result.startsWith(QStringLiteral("Перекодовано записів освіти: ")));
        // the end of the run is told in a box of its own
        QCOMPARE(m_program->Messages().size(), 1);
        QCOMPARE(m_program->Messages().first().text, QStringLiteral("Перекодування успішно завершено"));
        QCOMPARE(m_program->Messages().first().kind, TMsgDlgType::mtInformation);
        const QString sql = QStringLiteral("select count(*) from reg_kadr_obraz where nazva_institut = :name and dic_institut_id is not null");
        QCOMPARE(scalarText(sql, {{QStringLiteral("name"), QStringLiteral("Кам'янецький медичний інститут (текст)")}}), QStringLiteral("1"));
        QCOMPARE(scalarText(sql, {{QStringLiteral("name"), QStringLiteral("Луцький медичний інститут (текст)")}}), QStringLiteral("0"));
        QCOMPARE(scalarText(QStringLiteral("select count(*) from dic_institut where nazva = :name"),
                            {{QStringLiteral("name"), QStringLiteral("Кам'янецький медичний інститут (текст)")}}),
                 QStringLiteral("1"));
    }
};

VC_TEST_RUNNER(TstCardPickersE2E, test::RunOnLaptopScreen)
#include "tst_cardpickers_e2e.moc"
