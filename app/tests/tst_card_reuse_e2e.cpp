// The card window the register keeps and fills anew for the next worker: opened from the
// personnel register of the main menu ("Змінити"), one card after another, the second card shows
// its own worker only (its values, an unchanged state, the first page, its caption, the docked
// tabs of its worker, the text lists without the first worker's odd value); a card opened again
// after another workstation changed the row shows the new values; a restricted view's read-only
// marks and a post's read-only dates do not carry over to the next card, nor an ordinary card's
// editable fields to a restricted one.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/objects/ApplicationInstance.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

// the helpers have a namespace of their own: the folder's test files are compiled several to a unit
namespace cardreuse {

db::Database& cardDatabase() { return requireVellData().pFIBDatabase(); }

const QString kOfWorkerCardReuse = QStringLiteral(
    " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");

// The values each of the two workers gets before the tests: column, first worker's, second's. The
// first worker's housing value is one the card's list lacks (the list shows it as an extra item).
struct TColumnValues {
    const char* column;
    const char* page;
    QString first, second;
};
const QList<TColumnValues>& distinctValues() {
    static const QList<TColumnValues> values{
        {"PRIZVISCHE", "REG_KADR_PD", QStringLiteral("Першенко"), QStringLiteral("Другенко")},
        {"FIO", "REG_KADR_PD", QStringLiteral("Першенко А.А."), QStringLiteral("Другенко Б.Б.")},
        {"TAB_NOM", "REG_KADR_PD", QStringLiteral("7001"), QStringLiteral("7002")},
        {"NARODG_MISCE", "REG_KADR_PD", QStringLiteral("м. Перше"), QStringLiteral("м. Друге")},
        {"IDENT_KOD", "REG_KADR_PD", QStringLiteral("1111111111"), QStringLiteral("2222222222")},
        {"TEL", "REG_KADR_PD", QStringLiteral("111-11-11"), QStringLiteral("222-22-22")},
        {"TEL_MOB", "REG_KADR_PD", QStringLiteral("0671111111"), QStringLiteral("0672222222")},
        {"PASPORT_NOM", "REG_KADR_PD", QStringLiteral("111111"), QStringLiteral("222222")},
        {"NARODG_DATE", "REG_KADR_PD", QStringLiteral("01.01.1980"), QStringLiteral("05.05.1985")},
        {"PASPORT_VID_DATE", "REG_KADR_PD", QStringLiteral("01.01.2011"), QStringLiteral("02.02.2012")},
        {"GITLO", "REG_KADR_PD", QStringLiteral("xx"), QStringLiteral("так")},
        {"EMAIL", "ZVIT", QStringLiteral("a@first.ua"), QStringLiteral("b@second.ua")},
        {"P2_LAST_JOB", "ZVIT", QStringLiteral("Робота перша"), QStringLiteral("Робота друга")},
        {"TRUD_NOM", "REG_KADR_TRUD", QStringLiteral("T-1"), QStringLiteral("T-2")},
    };
    return values;
}

QString shownText(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return QString();
}

QWidget* pageField(TFormReg_Kadr_PDEd* card, const QString& page, const QString& name) {
    QWidget* p = card->Page(page);
    return p ? p->findChild<QWidget*>(name) : nullptr;
}

void showPage(TFormReg_Kadr_PDEd* card, const QString& page) {
    card->PageControl1()->setCurrentWidget(card->Page(page));
    QCOMPARE(card->PageControl1()->currentWidget(), card->Page(page));
}

QStringList shownPages(TFormReg_Kadr_PDEd* card) {
    QStringList shown;
    for (int i = 0; i < card->PageControl1()->count(); ++i)
        if (card->PageControl1()->isTabVisible(i))
            shown << card->PageControl1()->widget(i)->objectName();
    return shown;
}

// A role that allows the workers' register as given.
class TReuseRole : public ISecurityRole {
public:
    bool restricted = false;
    QString UserName() const override { return QStringLiteral("ADMIN"); }
    void SetUserName(const QString&) override {}
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override {
        if (area != TSecurityRoleAccess::raWorkers)
            return true;
        if (action == TSecurityAccessAction::saView)
            return !restricted;
        if (action == TSecurityAccessAction::saRestrictedView)
            return restricted;
        return true;
    }
};

} // namespace cardreuse

using namespace cardreuse;

class TstCardReuseE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    TWorkerKey m_first, m_second;

    // The personnel register of the main menu, standing on the institution of the two workers.
    bool withRegister(const std::function<void(TFormReg_Kadr_PD*)>& body) {
        const bool ran = m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Кадри")}, [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            const TInstitutionKey& i = m_first.Institution;
            reg->ChooseInstitutions(i.Region, i.Group, i.Territory, i.Institution);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
            reg->KadrFilter();
            body(reg);
        });
        if (!ran)
            qWarning("%s", qPrintable(m_program->LastFailure()));
        return ran;
    }
    // "Змінити" of the register on `worker`; `inCard` runs on the card shown. The card window.
    QPointer<TFormReg_Kadr_PDEd> openCard(TFormReg_Kadr_PD* reg, const TWorkerKey& worker,
                                          const std::function<void(TFormReg_Kadr_PDEd*)>& inCard) {
        QPointer<TFormReg_Kadr_PDEd> shown;
        if (!reg->LocateWorker(worker)) {
            QTest::qFail("the worker is not in the register's list", __FILE__, __LINE__);
            return shown;
        }
        QString why;
        QAction* change = apptest::ReachAction(reg, QStringLiteral("EditZ"), &why);
        if (!change) {
            QTest::qFail(qPrintable(why), __FILE__, __LINE__);
            return shown;
        }
        const bool opened = apptest::WithNextWindow([change] { change->trigger(); }, [&](QWidget* c) {
            shown = qobject_cast<TFormReg_Kadr_PDEd*>(c);
            QVERIFY(shown);
            inCard(shown);
        });
        if (!opened)
            QTest::qFail("no card was shown", __FILE__, __LINE__);
        return shown;
    }
    QString stored(const TWorkerKey& worker, const char* column) {
        return apptest::Scalar(cardDatabase(), QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from reg_kadr_pd") +
                                               kOfWorkerCardReuse,
                               apptest::WorkerKeyParams(worker))
            .toString();
    }
    void write(const TWorkerKey& worker, const char* column, const QVariant& value) {
        QVariantMap params = apptest::WorkerKeyParams(worker);
        params.insert(QStringLiteral("v"), value);
        apptest::Exec(cardDatabase(), QStringLiteral("update reg_kadr_pd set ") + QLatin1String(column) + QStringLiteral(" = :v") +
                                      kOfWorkerCardReuse,
                      params);
    }
    void writeDistinctValues() {
        for (const TColumnValues& v : distinctValues()) {
            const bool date = QLatin1String(v.column).endsWith(QLatin1String("_DATE"));
            write(m_first, v.column, date ? QVariant(QDate::fromString(v.first, "dd.MM.yyyy")) : QVariant(v.first));
            write(m_second, v.column, date ? QVariant(QDate::fromString(v.second, "dd.MM.yyyy")) : QVariant(v.second));
        }
    }
    // Every field of the table shows the second worker's value, none the first worker's.
    void showsSecondWorkerOnly(TFormReg_Kadr_PDEd* card) {
        for (const TColumnValues& v : distinctValues()) {
            const QString page = QString::fromLatin1(v.page);
            if (card->PageControl1()->currentWidget() != card->Page(page))
                showPage(card, page);
            QWidget* w = pageField(card, page, QString::fromLatin1(v.column));
            QVERIFY2(w, v.column);
            QCOMPARE(shownText(w), v.second);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                QVERIFY2(!e->isUndoAvailable(), v.column);
                QVERIFY2(!e->isModified(), v.column);
            }
            if (auto* d = qobject_cast<TDateEdit*>(w))
                QVERIFY2(!d->isWrong(), v.column);
        }
        showPage(card, QStringLiteral("REG_KADR_PD"));
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        const auto rows = apptest::Rows(cardDatabase(), QStringLiteral(
            "select first 2 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd p where "
            "dic_stan_zapisi_id <> 9 and exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = p.dic_oblast_id and "
            "r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and "
            "r.reg_kadr_pd_id = p.reg_kadr_pd_id) and nom_ustan = (select min(nom_ustan) from reg_kadr_pd) "
            "order by 1, 2, 3, 4, 5"));
        QCOMPARE(rows.size(), 2);
        const auto key = [](const QVariantList& r) {
            return apptest::WorkerKeyOf(r);
        };
        m_first = key(rows[0]);
        m_second = key(rows[1]);
        QCOMPARE(m_first.Institution, m_second.Institution);
        writeDistinctValues();
    }

    // The first worker's card is changed on every kind of field and page, then dropped; the
    // second worker's card, shown in the same window, holds nothing of the first.
    void nextCardHoldsNothingOfThePrevious() {
        QPointer<TFormReg_Kadr_PDEd> firstWindow, secondWindow;
        QVERIFY(withRegister([&](TFormReg_Kadr_PD* reg) {
            firstWindow = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                QCOMPARE(qobject_cast<QComboBox*>(pageField(card, "REG_KADR_PD", "GITLO"))->currentText(), QString("xx"));
                // the later pages built and their tabs docked, for the first worker
                for (const char* page : {"ZVIT", "REG_KADR_TRUD", "REG_KADR_MOVA", "REG_KADR_OBRAZ"})
                    showPage(card, QString::fromLatin1(page));
                auto* docked = card->Page(QStringLiteral("REG_KADR_OBRAZ"))->findChild<cardtabs::TCardTabForm*>();
                QVERIFY(docked);
                QCOMPARE(docked->Worker(), m_first);
                // edits typed and not stored: a text, a date typed wrongly, a list's choice
                showPage(card, QStringLiteral("REG_KADR_PD"));
                auto* phone = qobject_cast<QLineEdit*>(pageField(card, "REG_KADR_PD", "TEL"));
                phone->setFocus();
                phone->selectAll();
                QTest::keyClicks(phone, QStringLiteral("999"));
                auto* date = qobject_cast<QLineEdit*>(pageField(card, "REG_KADR_PD", "PASPORT_VID_DATE"));
                date->selectAll();
                date->insert(QStringLiteral("31.02.2"));
                auto* sex = qobject_cast<QComboBox*>(pageField(card, "REG_KADR_PD", "SEX"));
                sex->setCurrentIndex(sex->currentIndex() == 0 ? 1 : 0);
                QVERIFY(phone->isUndoAvailable());
                // "Скасувати"
                qobject_cast<QPushButton*>(pageField(card, "REG_KADR_PD", "bCancel"))->click();
                QVERIFY(!card->isVisible());
            });
            QVERIFY(firstWindow);
            QCOMPARE(stored(m_first, "TEL"), QString("111-11-11"));
            secondWindow = openCard(reg, m_second, [&](TFormReg_Kadr_PDEd* card) {
                QCOMPARE(card->WorkerKey(), m_second);
                QCOMPARE(card->PageControl1()->currentIndex(), 0);
                QVERIFY(!card->Modified());
                QVERIFY(!card->Card().changed());
                QVERIFY2(card->windowTitle().startsWith(QStringLiteral("Другенко Б.Б.")), qPrintable(card->windowTitle()));
                // the housing list holds its own two items, the first worker's odd value gone
                QCOMPARE(qobject_cast<QComboBox*>(pageField(card, "REG_KADR_PD", "GITLO"))->count(), 2);
                QCOMPARE(qobject_cast<QComboBox*>(pageField(card, "REG_KADR_PD", "SEX"))->currentText(), stored(m_second, "SEX"));
                // no window docked for the first worker is left; the tabs docked now are the second's
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (cardtabs::TCardTabForm* tab : card->findChildren<cardtabs::TCardTabForm*>())
                    QCOMPARE(tab->Worker(), m_second);
                showsSecondWorkerOnly(card);
                for (const char* page : {"REG_KADR_MOVA", "REG_KADR_OBRAZ"}) {
                    showPage(card, QString::fromLatin1(page));
                    auto* docked = card->Page(QString::fromLatin1(page))->findChild<cardtabs::TCardTabForm*>();
                    QVERIFY2(docked, page);
                    QCOMPARE(docked->Worker(), m_second);
                }
                showPage(card, QStringLiteral("REG_KADR_PD"));
            });
            QVERIFY(secondWindow);
            QCOMPARE(secondWindow.data(), firstWindow.data()); // the same window, filled anew
        }));
        // nothing of either card was stored
        for (const TColumnValues& v : distinctValues())
            if (!QLatin1String(v.column).endsWith(QLatin1String("_DATE")))
                QCOMPARE(stored(m_second, v.column), v.second);
        QCOMPARE(stored(m_first, "TEL"), QString("111-11-11"));
    }

    // "Новий" of the register after a worker's card: the same window starts an empty card, the
    // worker's values, caption and docked tabs gone, and cancelling it stores nothing.
    void newCardAfterAWorkersCard() {
        const int before = apptest::Scalar(cardDatabase(), QStringLiteral("select count(*) from reg_kadr_pd")).toInt();
        QVERIFY(withRegister([&](TFormReg_Kadr_PD* reg) {
            const QPointer<TFormReg_Kadr_PDEd> worker = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                showPage(card, QStringLiteral("ZVIT"));
                showPage(card, QStringLiteral("REG_KADR_MOVA"));
                showPage(card, QStringLiteral("REG_KADR_PD"));
            });
            QString why;
            QAction* add = apptest::ReachAction(reg, QStringLiteral("NewZ"), &why);
            QVERIFY2(add, qPrintable(why));
            QPointer<TFormReg_Kadr_PDEd> fresh;
            QVERIFY(apptest::WithNextWindow([add] { add->trigger(); }, [&](QWidget* w) {
                fresh = qobject_cast<TFormReg_Kadr_PDEd*>(w);
                QVERIFY(fresh);
                QVERIFY(fresh->Card().inserting);
                QCOMPARE(fresh->PageControl1()->currentIndex(), 0);
                QVERIFY2(!fresh->windowTitle().contains(QStringLiteral("Першенко")), qPrintable(fresh->windowTitle()));
                for (const TColumnValues& v : distinctValues()) {
                    if (QLatin1String(v.page) != QLatin1String("REG_KADR_PD") || QLatin1String(v.column) == QLatin1String("GITLO"))
                        continue;
                    QWidget* e = pageField(fresh, QStringLiteral("REG_KADR_PD"), QString::fromLatin1(v.column));
                    QVERIFY2(e, v.column);
                    QVERIFY2(shownText(e) != v.first, v.column);
                }
                QCOMPARE(qobject_cast<QComboBox*>(pageField(fresh, "REG_KADR_PD", "GITLO"))->count(), 2);
                // a new card stays on its passport page until it is stored: the page built for the
                // worker is looked at in place, and no tab docked for the worker is left
                QVERIFY(shownText(pageField(fresh, "ZVIT", "EMAIL")).isEmpty());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(fresh->findChildren<cardtabs::TCardTabForm*>().isEmpty());
            }));
            QVERIFY(worker);
            QCOMPARE(fresh.data(), worker.data());
        }));
        QCOMPARE(apptest::Scalar(cardDatabase(), QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), before);
    }

    // Another opener of cards (the personnel windows' table, as the posts and absence windows
    // open a card) shows the window the register kept, over its own window, and the register
    // gets it back.
    void otherOpenersShareTheWindow() {
        QVERIFY(withRegister([&](TFormReg_Kadr_PD* reg) {
            const QPointer<TFormReg_Kadr_PDEd> fromRegister = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                QCOMPARE(card->parentWidget(), reg);
                QCOMPARE(shownText(pageField(card, "REG_KADR_PD", "TEL")), QString("111-11-11"));
            });
            QPointer<TFormReg_Kadr_PDEd> elsewhere;
            QVERIFY(apptest::WithNextWindow([&] { PersonnelWindows().openCard(m_second, nullptr, {}); }, [&](QWidget* w) {
                elsewhere = qobject_cast<TFormReg_Kadr_PDEd*>(w);
                QVERIFY(elsewhere);
                QVERIFY(elsewhere->parentWidget() != reg);
                QCOMPARE(elsewhere->WorkerKey(), m_second);
                QCOMPARE(shownText(pageField(elsewhere, "REG_KADR_PD", "TEL")), QString("222-22-22"));
            }));
            const QPointer<TFormReg_Kadr_PDEd> again = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                QCOMPARE(card->parentWidget(), reg);
                QCOMPARE(shownText(pageField(card, "REG_KADR_PD", "TEL")), QString("111-11-11"));
            });
            QVERIFY(fromRegister);
            QCOMPARE(elsewhere.data(), fromRegister.data());
            QCOMPARE(again.data(), fromRegister.data());
        }));
    }

    // A card opened again after another workstation changed its row shows the new values.
    void reopenedCardShowsWhatOthersStored() {
        QVERIFY(withRegister([&](TFormReg_Kadr_PD* reg) {
            const QPointer<TFormReg_Kadr_PDEd> first = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                QCOMPARE(shownText(pageField(card, "REG_KADR_PD", "TEL")), QString("111-11-11"));
                showPage(card, QStringLiteral("ZVIT"));
                QCOMPARE(shownText(pageField(card, "ZVIT", "EMAIL")), QString("a@first.ua"));
                showPage(card, QStringLiteral("REG_KADR_PD"));
            });
            // another workstation
            write(m_first, "TEL", QStringLiteral("333-33-33"));
            write(m_first, "EMAIL", QStringLiteral("c@third.ua"));
            write(m_first, "GITLO", QStringLiteral("ні"));
            const QPointer<TFormReg_Kadr_PDEd> again = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                QCOMPARE(shownText(pageField(card, "REG_KADR_PD", "TEL")), QString("333-33-33"));
                QCOMPARE(shownText(pageField(card, "REG_KADR_PD", "GITLO")), QString("ні"));
                showPage(card, QStringLiteral("ZVIT"));
                QCOMPARE(shownText(pageField(card, "ZVIT", "EMAIL")), QString("c@third.ua"));
                showPage(card, QStringLiteral("REG_KADR_PD"));
            });
            QVERIFY(first);
            QCOMPARE(again.data(), first.data());
        }));
        write(m_first, "TEL", QStringLiteral("111-11-11"));
        write(m_first, "EMAIL", QStringLiteral("a@first.ua"));
        write(m_first, "GITLO", QStringLiteral("xx"));
    }

    // A restricted view between two ordinary cards, in the same window: each card shows as its
    // own user's view does.
    void restrictedViewDoesNotCarryOver() {
        const auto saved = currentRoleProvider();
        TReuseRole role;
        currentRoleProvider() = [&role]() -> const ISecurityRole* { return &role; };
        const QStringList restrictedPages{"REG_KADR_PD", "REG_KADR_RABOTA", "REG_KADR_OPL"};
        struct TStep {
            bool restricted;
            TWorkerKey worker;
            QString code; // the tax number the card shows
        };
        const QList<TStep> steps{{false, m_first, QStringLiteral("1111111111")},
                                 {true, m_second, QStringLiteral("Доступ обмежено")},
                                 {false, m_first, QStringLiteral("1111111111")},
                                 {true, m_first, QStringLiteral("Доступ обмежено")}};
        QList<QPointer<TFormReg_Kadr_PDEd>> windows;
        QVERIFY(withRegister([&](TFormReg_Kadr_PD* reg) {
            for (const TStep& step : steps) {
                role.restricted = step.restricted;
                windows << openCard(reg, step.worker, [&](TFormReg_Kadr_PDEd* card) {
                    QCOMPARE(card->RestrictedView(), step.restricted);
                    auto* code = qobject_cast<QLineEdit*>(pageField(card, "REG_KADR_PD", "IDENT_KOD"));
                    QCOMPARE(code->text(), step.code);
                    QCOMPARE(code->isEnabled(), !step.restricted);
                    QCOMPARE(code->maxLength(), step.restricted ? 32767 : 10);
                    auto* birth = qobject_cast<QLineEdit*>(pageField(card, "REG_KADR_PD", "NARODG_DATE"));
                    QCOMPARE(birth->isEnabled(), !step.restricted);
                    QCOMPARE(qobject_cast<TDateEdit*>(birth)->date().isValid(), !step.restricted); // no date shown
                    QCOMPARE(qobject_cast<QPushButton*>(pageField(card, "REG_KADR_PD", "Button_All1"))->isEnabled(),
                             !step.restricted);
                    QCOMPARE(pageField(card, "REG_KADR_PD", "IdCardCheck")->isEnabled(), !step.restricted);
                    if (step.restricted)
                        QCOMPARE(shownPages(card), restrictedPages);
                    else
                        QVERIFY(shownPages(card).contains(QStringLiteral("ZVIT")));
                    // the ordinary card's edits reach the row again
                    if (!step.restricted) {
                        code->setFocus();
                        code->selectAll();
                        code->insert(QStringLiteral("1111111112"));
                        QMetaObject::invokeMethod(code, "editingFinished");
                        card->ValidateCard(); // the values being typed reach the row (what the checks say aside)
                        QCOMPARE(card->Card().text("IDENT_KOD"), QString("1111111112"));
                    }
                });
            }
            QCOMPARE(windows.size(), steps.size());
            for (const auto& w : windows)
                QCOMPARE(w.data(), windows.first().data()); // the same window, filled anew
            QVERIFY(windows.first());
        }));
        currentRoleProvider() = saved;
        QCOMPARE(stored(m_first, "IDENT_KOD"), QString("1111111111")); // every card was dropped
    }

    // A card opened on a post shows the post's dates read-only; the next card, opened on the
    // worker, edits the card's own dates again.
    void postValuesDoNotCarryOver() {
        // the worker's posts carry a tab number of their own
        apptest::Exec(cardDatabase(), QStringLiteral("update reg_kadr_rabota set tab_nom = '9009'") + kOfWorkerCardReuse,
                      apptest::WorkerKeyParams(m_first));
        QVERIFY(withRegister([&](TFormReg_Kadr_PD* reg) {
            // the register's view by posts: "Змінити" opens the card on the post of the row
            QString why;
            QVERIFY2(apptest::TriggerAction(reg, QStringLiteral("SetByPostsViewAction"), &why), qPrintable(why));
            const QPointer<TFormReg_Kadr_PDEd> onPost = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                auto* tab = qobject_cast<QLineEdit*>(pageField(card, "REG_KADR_PD", "TAB_NOM"));
                QCOMPARE(tab->text(), QString("9009"));
                QVERIFY(tab->isReadOnly());
            });
            QVERIFY2(apptest::TriggerAction(reg, QStringLiteral("N462z"), &why), qPrintable(why));
            const QPointer<TFormReg_Kadr_PDEd> plain = openCard(reg, m_first, [&](TFormReg_Kadr_PDEd* card) {
                auto* tab = qobject_cast<QLineEdit*>(pageField(card, "REG_KADR_PD", "TAB_NOM"));
                QCOMPARE(tab->text(), QString("7001"));
                QVERIFY(!tab->isReadOnly());
                tab->setFocus();
                tab->selectAll();
                tab->insert(QStringLiteral("7003"));
                card->ValidateCard(); // the values being typed reach the row (what the checks say aside)
                QCOMPARE(card->Card().text("TAB_NOM"), QString("7003"));
            });
            QVERIFY(onPost);
            QCOMPARE(plain.data(), onPost.data());
        }));
        QCOMPARE(stored(m_first, "TAB_NOM"), QString("7001"));
    }
};

VC_TEST_MAIN(TstCardReuseE2E)
#include "tst_card_reuse_e2e.moc"
