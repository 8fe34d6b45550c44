// The card's tabs through the program: a demo doctor's card opened through the personnel
// windows' table, its education and attestation pages holding their tabs on that worker; a row
// added through each tab's record editor is read back from the database and listed in the tab;
// the worker's main education follows the answer to the main-education question, and the
// worker's posts take the new attestation's category; a pay component added in the pay page
// starts on the worker's post and is listed; the pay page shows the worker's pay summary, its date
// filters take typing only while "авто" is off and its recommendations sort by a title; an academy
// membership takes its name from the list of academies; a
// notice of a change of military registration data is stored and listed; an attestation made by
// an order shows its order item through the editor's order button.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/PersonnelRegister.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StatementParams.h"
#include "app/tests/support/StoredOrders.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/card/ui/CardEditor.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderPointForm.h"
#include "orders/ui/OrderForm.h"
#include "personnel/cardtabs/ui/AttestationTabForm.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/cardtabs/ui/CourseTabForm.h"
#include "personnel/cardtabs/ui/ScienceTabForms.h"
#include "personnel/cardtabs/PaySummary.h"
#include "personnel/cardtabs/ui/MilitaryTabForm.h"
#include "personnel/cardtabs/ui/PayTabForm.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace vc;
using namespace vc::personnel;

namespace {

db::Database& databaseCardtabsE2e() { return requireVellData().pFIBDatabase(); }

QStringList rows(const QString& sql, const QVariantMap& params = {}) {
    QStringList out;
    for (const QVariantList& row : apptest::Rows(databaseCardtabsE2e(), sql, params)) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

const char* kWhereCardtabsE2e = " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w";

} // namespace

class TstCardTabsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    TWorkerKey m_key;

    // The tab docked in the card's page `page`, the page shown.
    static cardtabs::TCardTabForm* showTab(TFormReg_Kadr_PDEd* card, const QString& page) {
        QWidget* p = card->Page(page);
        if (!p)
            return nullptr;
        card->PageControl1()->setCurrentWidget(p);
        return p->findChild<cardtabs::TCardTabForm*>();
    }
    // The science page shown; its list of the kind (null when none), and how many lists it holds.
    static cardtabs::TScienceTabForm* showScience(TFormReg_Kadr_PDEd* card, cardtabs::TScienceKind kind,
                                                   int* lists = nullptr) {
        QWidget* page = card->Page(QStringLiteral("REG_KADR_VCHEN"));
        if (!page)
            return nullptr;
        card->PageControl1()->setCurrentWidget(page);
        const auto tabs = page->findChildren<cardtabs::TScienceTabForm*>();
        if (lists)
            *lists = int(tabs.size());
        for (cardtabs::TScienceTabForm* t : tabs)
            if (t->Kind() == kind)
                return t;
        return nullptr;
    }

    // Opens the worker's card (the test's worker unless given) through the program and runs `inCard` while it is shown; false when
    // no card window came.
    // As the user opens it: the personnel register of the main menu, the worker found in the list
    // of every status, "Змінити".
    bool withCard(const std::function<void(TFormReg_Kadr_PDEd*)>& inCard) { return withCard(m_key, inCard); }
    bool withCard(const TWorkerKey& worker, const std::function<void(TFormReg_Kadr_PDEd*)>& inCard) {
        return apptest::WithCardFromRegister(*m_program, worker, inCard);
    }
    // The worker's rows in a card table.
    int workerRowCount(const char* table) const {
        return rows(QStringLiteral("select count(*) from ") + QString::fromLatin1(table) + QString::fromLatin1(kWhereCardtabsE2e),
                    apptest::WorkerKeyParams(m_key))
            .value(0)
            .toInt();
    }

    // A pay kind the worker has no row of, so that nothing else stops a save.
    QString unusedPayKind() const {
        return rows(QStringLiteral("select first 1 o.dic_opl_id from dic_opl o where o.dic_opl_id > 102 "
                                   "and not exists (select 1 from reg_kadr_opl k where k.dic_opl_id = o.dic_opl_id "
                                   "and k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t "
                                   "and k.nom_ustan = :u and k.reg_kadr_pd_id = :w) order by 1"),
                    apptest::WorkerKeyParams(m_key))
            .value(0);
    }
    // The worker's pay rows the pay page lists: those in force at the working date.
    int payRowsInForce() const {
        QVariantMap inForce = apptest::WorkerKeyParams(m_key);
        inForce.insert(QStringLiteral("d"), WorkingDate());
        return rows(QStringLiteral("select count(*) from reg_kadr_opl") + QString::fromLatin1(kWhereCardtabsE2e) +
                        QStringLiteral(" and not (opl_to is not null and opl_to < :d)"),
                    inForce)
            .value(0)
            .toInt();
    }
    // The pay editor's kind chosen as the user chooses it: in its list, or typed as a code.
    static void setPayKind(TTableEditForm* ed, const QString& kind) {
        QWidget* box = ed->Editor(QStringLiteral("DIC_OPL_ID"));
        if (auto* l = qobject_cast<TLookupEdit*>(box))
            l->setValue(kind.toInt());
        else
            qobject_cast<QLineEdit*>(box)->setText(kind);
    }

    // The New of a tab once it lists `before` rows: its record editor filled (and saved) by `fill`;
    // the editor's class name and the rows the tab lists afterwards when asked for.
    static void newRecordThroughTab(cardtabs::TCardTabForm* tab, int before, const std::function<void(TTableEditForm*)>& fill,
                                    QString* editorName = nullptr, int* listed = nullptr) {
        QTRY_COMPARE(tab->d_s().recordCount(), before);
        const bool edited = apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
            auto* ed = qobject_cast<TTableEditForm*>(e);
            QVERIFY(ed);
            if (editorName)
                *editorName = ed->objectName();
            fill(ed);
        });
        QVERIFY(edited);
        if (listed)
            *listed = tab->d_s().recordCount();
    }

    // What a row added through a tab of the test's worker's card showed.
    struct TAddedRow {
        bool opened = false;   // the card came
        QString tabName;       // the class of the tab docked in the page
        TWorkerKey tabWorker;  // the worker the tab is on
        QString editorName;    // the class of the record editor New opened
        int listed = -1;       // the rows the tab lists after the save
    };
    // A row added through the New of the tab docked in the card's page `page`, every question
    // answered Yes: the editor filled (and saved) by `fill` once the tab lists `before` rows.
    void addThroughTab(const QString& page, int before, const std::function<void(TTableEditForm*)>& fill, TAddedRow& added) {
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        added.opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TCardTabForm* tab = showTab(card, page);
            QVERIFY2(tab, qPrintable(page));
            added.tabName = tab->objectName();
            added.tabWorker = tab->Worker();
            newRecordThroughTab(tab, before, fill, &added.editorName, &added.listed);
        });
        m_program->SetAnswerer({});
    }

    // An issuing body of attestations of the dictionary.
    static QString attestationIssuer() {
        return rows(QStringLiteral("select first 1 dic_a_organ_id from dic_a_organ where dic_a_organ_id > 0 "
                                   "and dic_a_organ_id <> 191 and dic_a_organ_id not between 200 and 300 order by 1"))
            .value(0);
    }

    // A new unsigned personnel order of the test's worker's institution; `p` holds that
    // institution's key and then the order's number as :o.
    int newUnsignedPersonnelOrder(QVariantMap& p) const {
        p = apptest::InstitutionKeyParams(m_key.Institution);
        return apptest::StoreNewOrder(m_program->Program().DataModule().pFIBDatabase(), p, 1, QDate(2025, 1, 10));
    }

    // The editor of a new attestation (New in the card's attestation page) and its order button
    // while `inEditor` runs; false when no card came.
    bool withNewAttestation(const std::function<void(QWidget* editor, QPushButton* orderButton)>& inEditor) {
        return withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TCardTabForm* tab = showTab(card, QStringLiteral("REG_KADR_ATTEST"));
            QVERIFY(tab);
            QTRY_VERIFY(tab->d_s().isOpen());
            QVERIFY(apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                auto* button = apptest::Find<QPushButton>(e, QStringLiteral("bNAKAZ_NOM"));
                QVERIFY(button);
                inEditor(e, button);
            }));
        });
    }

    // A click on the attestation editor's order button, the windows it opens answered as the user
    // answers them: the order register's order `order` of the personnel orders chosen (whether it
    // was found in `located`), then the attestation kind of the order items (whether it was chosen
    // in `chose`); any other dialog cancelled.
    static void pickOrderAndKind(QPushButton* button, int order, bool& located, bool& chose) {
        located = chose = false;
        QTimer poll;
        poll.setInterval(20);
        QList<QPointer<QWidget>> seen{QApplication::activeModalWidget()};
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || seen.contains(w) || !w->isVisible())
                return;
            seen << w;
            if (auto* reg = qobject_cast<orders::TOrderForm*>(w)) {
                located = reg->LocateGroup(1) && reg->LocateOrder(order);
                reg->SetItemAction(false);
                if (located)
                    reg->Command(QStringLiteral("SelectZ"))->trigger();
                if (reg->isVisible())
                    reg->reject();
            } else if (auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(w)) {
                kinds->Locate(1, 7, 1);
                chose = kinds->Choose();
                if (!chose)
                    kinds->reject();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
            }
        });
        poll.start();
        button->click();
        poll.stop();
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        const QStringList first = rows(QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd "
            "where dic_stan_zapisi_id <> 9 and narodg_date < '1990-01-01' and dic_med_prac_id2 = 1 "
            "and dic_spec_id2 between 1 and 179 order by 1, 2, 3, 4, 5"));
        QCOMPARE(first.size(), 1);
        const QStringList k = first.first().split(QLatin1Char('|'));
        m_key = {{k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()}, k[4].toInt()};
    }

    // A row added in the education tab of the card opened through the program is stored, listed,
    // and made the worker's main education when the user agrees.
    void educationThroughTheCard() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const QString level = rows(QStringLiteral("select first 1 dic_riven_osvit_id from dic_riven_osvit "
                                                  "where riven_base = '1' order by 1")).value(0);
        QVERIFY(!level.isEmpty());
        const int before = workerRowCount("reg_kadr_obraz");
        TAddedRow added;
        addThroughTab(QStringLiteral("REG_KADR_OBRAZ"), before, [&](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_RIVEN_OSVIT_ID")))->setValue(level.toInt());
            auto* kind = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("MED_NOT")));
            kind->setCurrentIndex(kind->findText(QStringLiteral("немедична")));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_INSTITUT")))->setText(QStringLiteral("Кам'янець-Подільський університет"));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("DIPLOM_NOM")))->setText(QStringLiteral("ВК 777"));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_SPEC_DIPL")))->setText(QStringLiteral("Економіка"));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_KVAL_DIPL")))->setText(QStringLiteral("Економіст"));
            const QDate birth = QDate::fromString(rows(QStringLiteral("select narodg_date from reg_kadr_pd") +
                                                           QString::fromLatin1(kWhereCardtabsE2e), apptest::WorkerKeyParams(m_key)).value(0),
                                                  Qt::ISODate);
            qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIPLOM_VID_DATE")))->setDate(birth.addYears(23));
            QVERIFY(ed->SaveRecord());
        }, added);
        QVERIFY(added.opened);
        QCOMPARE(added.tabWorker, m_key);
        QCOMPARE(added.listed, before + 1);
        const QStringList stored = rows(QStringLiteral("select reg_kadr_obraz_id, nazva_institut, diplom_nom, nazva_kval_dipl "
                                                       "from reg_kadr_obraz") + QString::fromLatin1(kWhereCardtabsE2e) +
                                            QStringLiteral(" and diplom_nom = 'ВК 777'"),
                                        key);
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored.first().endsWith(QStringLiteral("|Кам'янець-Подільський університет|ВК 777|Економіст")));
        // every question answered Yes: the new row is the worker's main education
        const QString id = stored.first().section(QLatin1Char('|'), 0, 0);
        QCOMPARE(rows(QStringLiteral("select reg_kadr_obraz_id from reg_kadr_pd") + QString::fromLatin1(kWhereCardtabsE2e), key),
                 QStringList{id});
    }

    // An attestation added in the card's attestation tab is stored with its five-year term and
    // gives the worker's current posts of its speciality its category.
    void attestationThroughTheCard() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const QString issuer = attestationIssuer();
        QVERIFY(!issuer.isEmpty());
        const int before = workerRowCount("reg_kadr_attest");
        TAddedRow added;
        addThroughTab(QStringLiteral("REG_KADR_ATTEST"), before, [&](TTableEditForm* ed) {
            const auto number = [ed](const char* field, int value) {
                QWidget* box = ed->Editor(QString::fromLatin1(field));
                if (auto* l = qobject_cast<TLookupEdit*>(box))
                    l->setValue(value);
                else if (auto* line = qobject_cast<QLineEdit*>(box))
                    line->setText(QString::number(value));
            };
            // the files attached to the attestation
            auto* files = ed->findChild<QPushButton*>(QStringLiteral("AttachedFilesButton"));
            QVERIFY(files);
            const bool shown = apptest::WithNextWindow([files] { files->click(); }, [&](QWidget* images) {
                auto* form = qobject_cast<personnel::TImagesForm*>(images);
                QVERIFY(form);
                QCOMPARE(form->Worker(), m_key);
                form->close();
            });
            QVERIFY(shown);
            number("DIC_KATEG_ID", 4);
            number("DIC_A_ORGAN_ID", issuer.toInt());
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("ATTEST_NAKAZ_NOM")))->setText(QStringLiteral("77-а"));
            qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("ATTEST_NAKAZ_DATE")))->setDate(QDate(2024, 2, 29));
            QVERIFY(ed->SaveRecord());
        }, added);
        QVERIFY(added.opened);
        QCOMPARE(added.tabWorker, m_key);
        QCOMPARE(added.listed, before + 1);
        const QStringList stored = rows(QStringLiteral("select reg_kadr_attest_id, dic_kateg_id, termin_date_to from reg_kadr_attest") +
                                            QString::fromLatin1(kWhereCardtabsE2e) + QStringLiteral(" and attest_nakaz_nom = '77-а'"),
                                        key);
        QCOMPARE(stored.size(), 1);
        const QString id = stored.first().section(QLatin1Char('|'), 0, 0);
        QVERIFY(stored.first().endsWith(QStringLiteral("|4|2029-02-27")));
        // the current posts in the attestation's speciality carry it
        const QStringList posts = rows(QStringLiteral(
            "select r.dic_kateg_id, r.reg_kadr_attest_id from reg_kadr_rabota r join reg_kadr_pd pd on "
            "pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa and pd.territoriy = r.territoriy and "
            "pd.nom_ustan = r.nom_ustan and pd.reg_kadr_pd_id = r.reg_kadr_pd_id "
            "join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
            "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
            "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u and "
            "r.reg_kadr_pd_id = :w and r.stan_zapisi <> '2' and s.dic_spec_id = pd.dic_spec_id2"), key);
        QVERIFY(!posts.isEmpty());
        for (const QString& post : posts)
            QCOMPARE(post, QStringLiteral("4|") + id);
    }
    // An attestation of a demo worker made by an order shows the order button "Перегляд", which
    // shows the order item under the row's order number; a new pay row offers "Створити" for
    // both of its orders.
    void orderButtonsThroughTheCard() {
        const QStringList linked = rows(QStringLiteral(
            "select first 1 a.dic_oblast_id, a.gruppa, a.territoriy, a.nom_ustan, a.reg_kadr_pd_id, a.reg_kadr_attest_id, "
            "a.attest_nakaz_nom from reg_kadr_attest a join reg_nakaz_txt_p p on p.dic_oblast_id = a.dic_oblast_id "
            "and p.gruppa = a.gruppa and p.territoriy = a.territoriy and p.nom_ustan = a.nom_ustan "
            "and p.dic_gr_nakaz_id = a.dic_gr_nakaz_id and p.reg_nakaz_id = a.reg_nakaz_id "
            "and p.reg_nakaz_txt_id = a.reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = a.reg_nakaz_txt_p_id "
            "join reg_kadr_pd pd on pd.dic_oblast_id = a.dic_oblast_id and pd.gruppa = a.gruppa "
            "and pd.territoriy = a.territoriy and pd.nom_ustan = a.nom_ustan and pd.reg_kadr_pd_id = a.reg_kadr_pd_id "
            "where pd.dic_stan_zapisi_id <> 9 order by 1, 2, 3, 4, 5, 6"));
        QCOMPARE(linked.size(), 1);
        const QStringList k = linked.first().split(QLatin1Char('|'));
        const TWorkerKey worker{{k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()}, k[4].toInt()};
        const int attestation = k[5].toInt();
        const QString itemNumber = k[6];
        QVERIFY(itemNumber.contains(QStringLiteral(", п.")));
        QString caption, shownNumber;
        QStringList payCaptions;
        const bool opened = withCard(worker, [&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TCardTabForm* tab = showTab(card, QStringLiteral("REG_KADR_ATTEST"));
            QVERIFY(tab);
            QTRY_VERIFY(tab->d_s().isOpen() && tab->d_s().locate(QStringList{QStringLiteral("REG_KADR_ATTEST_ID")}, QVariantList{attestation}));
            QVERIFY(apptest::WithNextWindow([tab] { tab->EditRecord(); }, [&](QWidget* e) {
                auto* button = apptest::Find<QPushButton>(e, QStringLiteral("bNAKAZ_NOM"));
                QVERIFY(button);
                caption = button->text();
                QVERIFY(apptest::WithNextWindow([button] { button->click(); }, [&](QWidget* view) {
                    // the item editor: the order's number in its caption
                    if (qobject_cast<orders::TOrderItemForm*>(view))
                        shownNumber = view->windowTitle();
                }));
            }));
            cardtabs::TCardTabForm* pay = showTab(card, QStringLiteral("REG_KADR_OPL"));
            QVERIFY(pay);
            QTRY_VERIFY(pay->d_s().isOpen());
            QVERIFY(apptest::WithNextWindow([pay] { pay->NewRecord(); }, [&](QWidget* e) {
                for (const char* name : {"bNAKAZ_NOM", "bNAKAZ_NOM0"})
                    if (auto* button = apptest::Find<QPushButton>(e, QString::fromLatin1(name)))
                        payCaptions << button->text();
            }));
        });
        QVERIFY(opened);
        QCOMPARE(caption, QStringLiteral("Перегляд"));
        QVERIFY2(shownNumber.startsWith(QStringLiteral("Наказ №") + itemNumber.section(QStringLiteral(", п."), 0, 0) +
                                         QStringLiteral(" від ")),
                 qPrintable(shownNumber + QStringLiteral(" / ") + itemNumber));
        QCOMPARE(payCaptions, (QStringList{QStringLiteral("Створити"), QStringLiteral("Створити")}));
    }

    // "Створити" of a new attestation: the order register in selection mode, an unsigned order of
    // the personnel orders and the attestation kind make an item at once; cancelling the editor
    // deletes the item again.
    void orderMadeAndDroppedFromTheAttestationEditor() {
        const QString count = QStringLiteral("select count(*) from reg_nakaz_txt_p");
        // An unsigned personnel order of the worker's institution to put the item into.
        QVariantMap p;
        const int order = newUnsignedPersonnelOrder(p);
        const int before = rows(count).value(0).toInt();
        int during = -1;
        QString linkShown;
        const bool opened = withNewAttestation([&](QWidget* e, QPushButton* button) {
            QCOMPARE(button->text(), QStringLiteral("Створити"));
            bool chose = false, located = false;
            pickOrderAndKind(button, order, located, chose);
            QVERIFY(located);
            QVERIFY(chose);
            during = rows(count).value(0).toInt();
            auto* ed = qobject_cast<TTableEditForm*>(e);
            QVERIFY(ed);
            linkShown = ed->DataSet().asString(QStringLiteral("ATTEST_NAKAZ_NOM"));
            qobject_cast<QDialog*>(e)->reject();
        });
        QVERIFY(opened);
        QCOMPARE(during, before + 1);
        QVERIFY2(linkShown.contains(QStringLiteral("-к")), qPrintable(linkShown));
        QCOMPARE(rows(count).value(0).toInt(), before);
    }

    // "Створити" of a new attestation, then "Зберегти": the item stays, the attestation refers to
    // it, and the item's text is generated for the worker (the kind's template filled with the
    // worker's name) when the record is stored; the term of an assigned category typed before
    // the order is counted again from the order's date.
    void orderMadeFromTheAttestationEditorGetsItsText() {
        QVariantMap p;
        const int order = newUnsignedPersonnelOrder(p);
        const QString issuer = attestationIssuer();
        QVERIFY(!issuer.isEmpty());
        const QString surname =
            rows(QStringLiteral("select prizvische from reg_kadr_pd") + QString::fromLatin1(kWhereCardtabsE2e), apptest::WorkerKeyParams(m_key)).value(0);
        QVERIFY(!surname.isEmpty());
        bool saved = false;
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        const bool opened = withNewAttestation([&](QWidget* e, QPushButton* button) {
            // An assigned category with a term typed before the order: the order starts it again.
            auto* ed = qobject_cast<TTableEditForm*>(e);
            QVERIFY(ed);
            auto* type = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("KATEGORIYA_TIP")));
            auto* term = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("TERMIN_DATE_TO")));
            QVERIFY(type && term);
            type->setCurrentIndex(type->findText(QStringLiteral("присвоєна")));
            QVERIFY(type->currentIndex() >= 0);
            term->setDate(QDate(2020, 1, 1));
            bool located = false, chose = false;
            pickOrderAndKind(button, order, located, chose);
            QVERIFY(chose);
            QCOMPARE(term->date(), QDate(2030, 1, 9));
            if (auto* l = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_KATEG_ID"))))
                l->setValue(4);
            if (auto* l = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_A_ORGAN_ID"))))
                l->setValue(issuer.toInt());
            saved = ed->SaveRecord();
        });
        m_program->SetAnswerer({});
        QVERIFY(opened);
        QVERIFY(saved);
        // The one item of the order, its text generated for the worker, the attestation linked to it.
        const QStringList items = rows(QStringLiteral("select reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt from reg_nakaz_txt_p where "
                                                      "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                      "dic_gr_nakaz_id = 1 and reg_nakaz_id = :o"),
                                       p);
        QCOMPARE(items.size(), 1);
        const QString text = items.first().section(QLatin1Char('|'), 2);
        QVERIFY2(text.contains(surname.left(4), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1Char('[')), qPrintable(text)); // no placeholder left unfilled
        QVariantMap link = apptest::WorkerKeyParams(m_key);
        link.insert(QStringLiteral("o"), order);
        QCOMPARE(rows(QStringLiteral("select termin_date_to from reg_kadr_attest") + QString::fromLatin1(kWhereCardtabsE2e) +
                          QStringLiteral(" and reg_nakaz_id = :o and dic_gr_nakaz_id = 1"),
                      link),
                 QStringList{QStringLiteral("2030-01-09")});
    }

    // The attestation page lists the worker's courses under the attestations; New with the
    // courses' grid in use stores a course.
    void coursesOnTheAttestationPage() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const QString kind = rows(QStringLiteral("select first 1 dic_vid_pidg_id from dic_vid_pidg where dic_med_prac_id = 1 "
                                                 "order by 1")).value(0);
        QVERIFY(!kind.isEmpty());
        const int before = workerRowCount("reg_kadr_kval");
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        int listed = -1;
        QString editorName;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            auto* tab = qobject_cast<cardtabs::TFormReg_Kadr_Attest*>(showTab(card, QStringLiteral("REG_KADR_ATTEST")));
            QVERIFY(tab);
            cardtabs::TFormReg_Kadr_Kval* courses = tab->Courses();
            QVERIFY(courses);
            QTRY_VERIFY(courses->isVisible());
            QTRY_COMPARE(courses->d_s().recordCount(), before);
            courses->RxDBGrid1()->setFocus(Qt::OtherFocusReason);
            const bool edited = apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                editorName = ed->objectName();
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VID_PIDG_ID")))->setValue(kind.toInt());
                qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("PROHOD_DATE_FROM")))->setDate(QDate(2001, 3, 5));
                qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("PROHOD_DATE_TO")))->setDate(QDate(2001, 3, 30));
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_CIKL")))->setText(QStringLiteral("Кам'янецький цикл"));
                QVERIFY(ed->SaveRecord());
            });
            QVERIFY(edited);
            listed = courses->d_s().recordCount();
        });
        m_program->SetAnswerer({});
        QVERIFY(opened);
        QCOMPARE(editorName, QStringLiteral("TFormReg_Kadr_KvalEd"));
        QCOMPARE(listed, before + 1);
        QCOMPARE(rows(QStringLiteral("select count(*) from reg_kadr_kval") + QString::fromLatin1(kWhereCardtabsE2e) +
                          QStringLiteral(" and nazva_cikl = 'Кам''янецький цикл'"), key),
                 QStringList{QStringLiteral("1")});
    }

    // The science page holds the degrees, titles and academies lists on the worker; a degree
    // added in the degrees list is stored "діючий" and listed under the default status filter.
    void degreeThroughTheCard() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const int before = rows(QStringLiteral("select count(*) from reg_kadr_vchen") + QString::fromLatin1(kWhereCardtabsE2e) +
                                    QStringLiteral(" and tip_vchen = 'ступінь' and status = 'діючий'"), key)
                               .value(0).toInt();
        int lists = -1;
        int listed = -1;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TScienceTabForm* degrees = showScience(card, cardtabs::TScienceKind::Degree, &lists);
            QVERIFY(degrees);
            QCOMPARE(degrees->Worker(), m_key);
            QTRY_VERIFY2(degrees->d_s().isOpen(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            QCOMPARE(degrees->d_s().recordCount(), before);
            const bool edited = apptest::WithNextWindow([degrees] { degrees->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VCHEN_STUP_ID")))->setValue(1);
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("DIPLOM_TEMA")))->setText(QStringLiteral("Кам'янецька тема"));
                QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            });
            QVERIFY2(edited, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            listed = degrees->d_s().recordCount();
        });
        QVERIFY(opened);
        QCOMPARE(lists, 3);
        QCOMPARE(listed, before + 1);
        QCOMPARE(rows(QStringLiteral("select dic_vchen_stup_id, status from reg_kadr_vchen") + QString::fromLatin1(kWhereCardtabsE2e) +
                          QStringLiteral(" and diplom_tema = :tema"),
                      [&] { QVariantMap k = key; k.insert(QStringLiteral("tema"), QStringLiteral("Кам'янецька тема")); return k; }()),
                 QStringList{QStringLiteral("1|діючий")});
    }

    // An academy membership through the card's science page: the list of the academies lies over
    // the organisation's name and the one picked is stored.
    void academyThroughTheCard() {
        // an academy rank in the dictionary (the demo's holds degrees and titles)
        apptest::Exec(databaseCardtabsE2e(), QStringLiteral("update or insert into dic_vchen_stup (dic_vchen_stup_id, nazva, tip_vchen) "
                                                 "values (9101, 'Член-кореспондент', 'звання в наукових організаціях') "
                                                 "matching (dic_vchen_stup_id)"));
        const QString rank = QStringLiteral("9101");
        bool listShown = false;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TScienceTabForm* academies = showScience(card, cardtabs::TScienceKind::Academy);
            QVERIFY(academies);
            QTRY_VERIFY(academies->d_s().isOpen());
            const bool edited = apptest::WithNextWindow([academies] { academies->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                auto* list = ed->findChild<QComboBox*>(QStringLiteral("ComboBoxAcademies"));
                QVERIFY(list);
                QTRY_VERIFY(list->isVisibleTo(ed));
                listShown = true;
                list->setCurrentIndex(list->findText(QStringLiteral("Академія педагогічних наук")));
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VCHEN_STUP_ID")))->setValue(rank.toInt());
                QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            });
            QVERIFY(edited);
        });
        QVERIFY(opened);
        QVERIFY(listShown);
        QCOMPARE(rows(QStringLiteral("select akadem_vid_org, akadem_nazva_org from reg_kadr_vchen") + QString::fromLatin1(kWhereCardtabsE2e) +
                          QStringLiteral(" and tip_vchen = 'звання в наукових організаціях' and dic_vchen_stup_id = :rank "
                                         "order by reg_kadr_vchen_id desc rows 1"),
                      [&] { QVariantMap k = apptest::WorkerKeyParams(m_key); k.insert(QStringLiteral("rank"), rank.toInt()); return k; }()),
                 QStringList{QStringLiteral("Академія наук України|Академія педагогічних наук")});
    }

    // A pay component added in the card's pay page starts on one of the worker's current posts,
    // is stored with that post's institution and stays listed.
    // The docked tabs check their dates against the birth date the card shows: a date before it
    // is refused with the message and nothing is stored.
    void datesBeforeBirthRefusedInDockedTabs_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::newRow("awards") << "REG_KADR_NAGOROD" << "reg_kadr_nagorod" << "NAGOROD_DATE_FROM";
        QTest::newRow("elected bodies") << "REG_KADR_VIBIR" << "reg_kadr_vibir" << "VIBIR_DATE_FROM";
        QTest::newRow("categories") << "REG_KADR_KATEG" << "reg_kadr_kateg" << "INVAL_DATE_FROM";
    }
    void datesBeforeBirthRefusedInDockedTabs() {
        QFETCH(QString, page);
        QFETCH(QString, table);
        QFETCH(QString, field);
        const int before = workerRowCount(qPrintable(table));
        QStringList errors;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TCardTabForm* tab = showTab(card, page);
            QVERIFY2(tab, qPrintable(page));
            QTRY_VERIFY(tab->isVisible());
            QString why;
            QAction* add = apptest::ReachAction(tab, QStringLiteral("NewZ"), &why);
            QVERIFY2(add, qPrintable(why));
            QVERIFY(apptest::WithNextWindow([add] { add->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                auto* date = qobject_cast<TDateEdit*>(ed->Editor(field));
                QVERIFY2(date, qPrintable(field));
                date->setDate(QDate(1901, 2, 3));
                m_program->ClearMessages();
                QVERIFY(!ed->SaveRecord());
                errors = m_program->Errors();
            }));
        });
        QVERIFY(opened);
        QVERIFY2(!errors.isEmpty() && errors.last().startsWith(QStringLiteral("Дата менша за")), qPrintable(errors.join(u'\n')));
        QCOMPARE(workerRowCount(qPrintable(table)), before);
    }

    void payThroughTheCard() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const QString kind = unusedPayKind();
        QVERIFY(!kind.isEmpty());
        // the tab lists the rows in force at the working date
        const int before = payRowsInForce();
        TAddedRow added;
        addThroughTab(QStringLiteral("REG_KADR_OPL"), before, [&](TTableEditForm* ed) {
            QVERIFY(!ed->DataSet().isNull(QStringLiteral("REG_KADR_RABOTA_ID")));
            // "Посада" names the worker's post the row starts on, not its number
            QVariantMap ofPost = key;
            ofPost.insert(QStringLiteral("p"), ed->DataSet().value(QStringLiteral("REG_KADR_RABOTA_ID")));
            const QString postName = rows(QStringLiteral("select trim(nazva_pos_shtat) from reg_kadr_rabota") +
                                              QString::fromLatin1(kWhereCardtabsE2e) + QStringLiteral(" and reg_kadr_rabota_id = :p"),
                                          ofPost)
                                         .value(0);
            QVERIFY(!postName.isEmpty());
            QWidget* postBox = ed->Editor(QStringLiteral("REG_KADR_RABOTA_ID"));
            QVERIFY(postBox && postBox->isVisible());
            const auto* postLookup = qobject_cast<TLookupEdit*>(postBox);
            const QString shownPost = postLookup ? postLookup->displayName() : qobject_cast<QLineEdit*>(postBox)->text();
            QVERIFY2(shownPost.startsWith(postName), qPrintable(shownPost));
            setPayKind(ed, kind);
            // "Графа тарифік. списку" shows the chosen kind's column; a click in it lands on
            // the kind's picker button
            auto* column = apptest::Find<QLineEdit>(ed, QStringLiteral("eVNazva"));
            QVERIFY(column && column->isReadOnly());
            const QString columnName = rows(QStringLiteral("select trim(v.nazva) from dic_opl o join dic_vid_opl v "
                                                           "on v.dic_vid_opl_id = o.dic_vid_opl_id where o.dic_opl_id = :k"),
                                           {{QStringLiteral("k"), kind}})
                                           .value(0);
            QVERIFY(!columnName.isEmpty());
            QCOMPARE(column->text().trimmed(), columnName);
            auto* kindPick = ed->Editor(QStringLiteral("DIC_OPL_ID"))->findChild<QToolButton*>(QStringLiteral("PickButton"));
            QVERIFY(kindPick);
            ed->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(ed));
            QTest::mouseClick(column, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kindPick));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("PROCENT")))->setText(QStringLiteral("10"));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("SUMMA")))->setText(QStringLiteral("250.50"));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAKAZ_NOM")))->setText(QStringLiteral("12-к"));
            QVERIFY(ed->SaveRecord());
        }, added);
        QVERIFY(added.opened);
        QCOMPARE(added.tabName, QStringLiteral("TFormReg_Kadr_Opl"));
        QCOMPARE(added.tabWorker, m_key);
        QCOMPARE(added.editorName, QStringLiteral("TFormReg_Kadr_OplEd"));
        QCOMPARE(added.listed, before + 1);
        const QStringList stored = rows(QStringLiteral(
            "select cast(k.summa as varchar(20)), k.procent from reg_kadr_opl k join reg_kadr_rabota r "
            "on r.org_dic_oblast_id = k.org_dic_oblast_id and r.org_gruppa = k.org_gruppa and r.org_territoriy = k.org_territoriy "
            "and r.org_nom_ustan = k.org_nom_ustan and r.reg_kadr_pd_id = k.org_reg_kadr_pd_id "
            "and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id and r.stan_zapisi in ('1', '3') "
            "where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u "
            "and k.reg_kadr_pd_id = :w and k.nakaz_nom = '12-к'"), key);
        QCOMPARE(stored, QStringList{QStringLiteral("250.50|10")});
    }

    // The pay editor's save asks the payment check's questions about an incomplete granting or
    // withdrawal order, one at a time; a declined question keeps the editor open with the
    // order's field focused and stores nothing, an accepted one goes on to the next.
    void payOrderQuestionsAsked_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("withdrawn");
        QTest::addColumn<QString>("number0");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("focused");
        const QString noDate = QStringLiteral("Не заповнена дата наказу (призначення).\r\nПродовжити? ");
        const QString noNumber = QStringLiteral("Не заповнений номер наказу (призначення).\r\nПродовжити? ");
        const QString noWithdrawal = QStringLiteral("Не заповнена дата або номер наказу (зняття).\r\nПродовжити? ");
        const QString noDate0 = QStringLiteral("Не заповнена дата наказу (зняття).\r\nПродовжити? ");
        QTest::newRow("number without date, declined") << "31-к" << QDate() << QDate() << "" << false << QStringList{noDate} << "NAKAZ_DATA";
        QTest::newRow("date without number, declined") << "" << QDate(2024, 3, 1) << QDate() << "" << false << QStringList{noNumber} << "NAKAZ_NOM";
        QTest::newRow("withdrawn without order, declined")
            << "32-к" << QDate(2024, 3, 1) << QDate(2024, 12, 31) << "" << false << QStringList{noWithdrawal} << "NAKAZ_NOM0";
        QTest::newRow("withdrawal number without date, both accepted")
            << "33-к" << QDate(2024, 3, 1) << QDate(2024, 12, 31) << "34-к" << true << QStringList{noWithdrawal, noDate0} << "";
        QTest::newRow("complete order, nothing asked") << "35-к" << QDate(2024, 3, 1) << QDate() << "" << true << QStringList{} << "";
    }
    void payOrderQuestionsAsked() {
        QFETCH(QString, number);
        QFETCH(QDate, date);
        QFETCH(QDate, withdrawn);
        QFETCH(QString, number0);
        QFETCH(bool, agree);
        QFETCH(QStringList, questions);
        QFETCH(QString, focused);
        // a kind the worker has no row of, so that nothing else stops the save
        const QString kind = unusedPayKind();
        QVERIFY(!kind.isEmpty());
        // the tab lists the rows in force at the working date
        const int before = payRowsInForce();
        const int stored = workerRowCount("reg_kadr_opl");
        QStringList asked;
        m_program->SetAnswerer([&](const MessageRequest& m) {
            if (m.text.contains(QStringLiteral("наказу")))
                asked << m.text;
            return int(m.text.contains(QStringLiteral("наказу")) && !agree ? mrNo : mrYes);
        });
        bool saved = true;
        QString focus;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TCardTabForm* tab = showTab(card, QStringLiteral("REG_KADR_OPL"));
            QVERIFY(tab);
            newRecordThroughTab(tab, before, [&](TTableEditForm* ed) {
                setPayKind(ed, kind);
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("PROCENT")))->setText(QStringLiteral("10"));
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("SUMMA")))->setText(QStringLiteral("120.00"));
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAKAZ_NOM")))->setText(number);
                if (date.isValid())
                    qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NAKAZ_DATA")))->setDate(date);
                if (withdrawn.isValid())
                    qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("OPL_TO")))->setDate(withdrawn);
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAKAZ_NOM0")))->setText(number0);
                saved = ed->SaveRecord();
                if (!saved) {
                    QWidget* f = ed->focusWidget();
                    for (const char* c : {"NAKAZ_NOM", "NAKAZ_DATA", "NAKAZ_NOM0", "NAKAZ_DATA0"})
                        if (f && (f == ed->Editor(QString::fromLatin1(c)) || ed->Editor(QString::fromLatin1(c))->isAncestorOf(f)))
                            focus = QString::fromLatin1(c);
                    ed->reject();
                }
            });
        });
        m_program->SetAnswerer({});
        QVERIFY(opened);
        QCOMPARE(asked, questions);
        QCOMPARE(saved, agree);
        QCOMPARE(workerRowCount("reg_kadr_opl"), stored + (agree ? 1 : 0));
        if (!agree)
            QCOMPARE(focus, focused);
    }

    // The card's pay page: its date filters are picked, not typed, while "авто" is ticked, and
    // typed when it is not; a click on the percent's title sorts the recommendations on it.
    // "Перегляд наказу на призначення" of a pay row linked to an order item shows that item
    // (its order's number and its text) read-only; a row without a link shows nothing.
    void payRowOrderShown() {
        QVariantMap key = apptest::WorkerKeyParams(m_key);
        const QStringList link = rows(QStringLiteral(
            "select first 1 a.dic_gr_nakaz_id, a.reg_nakaz_id, a.reg_nakaz_txt_id, a.reg_nakaz_txt_p_id, p.txt_punkt "
            "from reg_kadr_attest a join reg_nakaz_txt_p p on p.dic_oblast_id = a.dic_oblast_id and p.gruppa = a.gruppa "
            "and p.territoriy = a.territoriy and p.nom_ustan = a.nom_ustan and p.dic_gr_nakaz_id = a.dic_gr_nakaz_id "
            "and p.reg_nakaz_id = a.reg_nakaz_id and p.reg_nakaz_txt_id = a.reg_nakaz_txt_id "
            "and p.reg_nakaz_txt_p_id = a.reg_nakaz_txt_p_id "
            "where a.dic_oblast_id = :r and a.gruppa = :g and a.territoriy = :t and a.nom_ustan = :u order by 2, 3, 4"),
                                      [&key] {
                                          QVariantMap institution = key;
                                          institution.remove(QStringLiteral("w"));
                                          return institution;
                                      }());
        QCOMPARE(link.size(), 1);
        const QStringList l = link.first().split(QLatin1Char('|'));
        const QString row = rows(QStringLiteral("select first 1 reg_kadr_opl_id from reg_kadr_opl") + QString::fromLatin1(kWhereCardtabsE2e) +
                                     QStringLiteral(" order by 1"),
                                 key)
                                .value(0);
        QVERIFY(!row.isEmpty());
        key.insert(QStringLiteral("id"), row.toInt());
        QVariantMap linked = key;
        for (int i = 0; i < 4; ++i)
            linked.insert(QStringLiteral("l%1").arg(i), l.at(i).toInt());
        apptest::Exec(databaseCardtabsE2e(), QStringLiteral("update reg_kadr_opl set dic_gr_nakaz_id = :l0, reg_nakaz_id = :l1, "
                                                 "reg_nakaz_txt_id = :l2, reg_nakaz_txt_p_id = :l3") +
                                      QString::fromLatin1(kWhereCardtabsE2e) + QStringLiteral(" and reg_kadr_opl_id = :id"),
                      linked);
        QString shownText;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            cardtabs::TCardTabForm* tab = showTab(card, QStringLiteral("REG_KADR_OPL"));
            QVERIFY(tab);
            auto* shown = tab->findChild<QComboBox*>(QStringLiteral("ComboBoxShown"));
            shown->setCurrentIndex(2); // every row
            tab->ApplyFilter();
            QVERIFY(tab->d_s().locate({QStringLiteral("REG_KADR_OPL_ID")}, {row.toInt()}));
            QAction* view = tab->findChild<QAction*>(QStringLiteral("actAssignOrder"));
            QVERIFY(view);
            const bool viewed = apptest::WithNextWindow([view] { view->trigger(); }, [&](QWidget* v) {
                // the paragraph window on the row's item, read-only (no record editors)
                auto* point = qobject_cast<orders::TFormNakaz_Kadr_Punkt*>(v);
                QVERIFY(point);
                QVERIFY(!point->EditMode());
                QVERIFY(point->findChild<QPushButton*>(QStringLiteral("EditItemButton"))->isHidden());
                shownText = point->ViewText();
                v->close();
            });
            QVERIFY(viewed);
        });
        apptest::Exec(databaseCardtabsE2e(), QStringLiteral("update reg_kadr_opl set dic_gr_nakaz_id = null, reg_nakaz_id = null, "
                                                 "reg_nakaz_txt_id = null, reg_nakaz_txt_p_id = null") +
                                      QString::fromLatin1(kWhereCardtabsE2e) + QStringLiteral(" and reg_kadr_opl_id = :id"),
                      key);
        QVERIFY(opened);
        QVERIFY2(shownText.startsWith(QStringLiteral("§") + l.at(2) + QLatin1Char(' ')), qPrintable(shownText));
        QVERIFY2(shownText.contains(l.at(4).split(QLatin1Char('\n')).first().left(40).trimmed()), qPrintable(shownText + " / " + l.at(4)));
    }

    void payFiltersThroughTheCard() {
        bool typedWhileAuto = true, typedWithoutAuto = false;
        QList<double> percents;
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            auto* pay = qobject_cast<cardtabs::TFormReg_Kadr_Opl*>(showTab(card, QStringLiteral("REG_KADR_OPL")));
            QVERIFY(pay);
            QTRY_VERIFY(pay->d_s().isOpen());
            auto* from = pay->findChild<TDateEdit*>(QStringLiteral("DateEditFrom"));
            QVERIFY(from);
            QCheckBox* autoBox = pay->AutoBox();
            const bool wasTicked = autoBox->isChecked();
            autoBox->setChecked(true);
            from->setFocus();
            from->home(false);
            QTest::keyClicks(from, QStringLiteral("01012000"));
            typedWhileAuto = !from->isEmpty();
            autoBox->setChecked(false);
            from->home(false);
            QTest::keyClicks(from, QStringLiteral("01012000"));
            typedWithoutAuto = from->date() == QDate(2000, 1, 1);
            from->clearDate();
            autoBox->setChecked(wasTicked);
            auto* grid = pay->findChild<QTableWidget*>(QStringLiteral("GridStaffPayments"));
            QVERIFY(grid);
            emit grid->horizontalHeader()->sectionClicked(3);
            for (const cardtabs::TRecommendedPayment& p : pay->Recommended())
                percents << p.percent;
        });
        QVERIFY(opened);
        QVERIFY(!typedWhileAuto);
        QVERIFY(typedWithoutAuto);
        QVERIFY(std::is_sorted(percents.cbegin(), percents.cend()));
    }

    // The card's pay page shows the worker's pay summary and the staff schedule's panel with
    // its actions; a notice of a change of registration data added in the military page through
    // its dialog is stored with the copy of its number into the registration records, and listed.
    void summaryAndNoticeThroughTheCard() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const cardtabs::TPaySummary expected =
            cardtabs::ReCalcSummary(databaseCardtabsE2e(), m_key, QString(), nullptr, WorkingDate());
        const QString noticesSql = QStringLiteral("select messagenum, changedata from reg_kadr_viysk_change") +
                                   QString::fromLatin1(kWhereCardtabsE2e) + QStringLiteral(" order by reg_kadr_viysk_change_id");
        const QStringList noticesBefore = rows(noticesSql, key);
        QStringList labels;
        bool menuHasRecalc = false;
        int noticesListed = -1;
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            auto* pay = qobject_cast<cardtabs::TFormReg_Kadr_Opl*>(showTab(card, QStringLiteral("REG_KADR_OPL")));
            QVERIFY(pay);
            QTRY_VERIFY(pay->d_s().isOpen());
            for (int i = 1; i <= 7; ++i)
                labels << pay->findChild<QLabel*>(QStringLiteral("LabelSummary%1").arg(i))->text();
            QVERIFY(pay->findChild<QWidget*>(QStringLiteral("PanelStaffPayments"))->isVisible());
            if (auto* service = pay->findChild<QMenu*>(QStringLiteral("MenuService")))
                for (QAction* a : service->actions())
                    menuHasRecalc = menuHasRecalc || a->objectName() == QStringLiteral("actRecalc");

            auto* military = qobject_cast<cardtabs::TFormReg_Kadr_Viysk*>(showTab(card, QStringLiteral("REG_KADR_VIYSK")));
            QVERIFY(military);
            QTRY_VERIFY(military->d_s().isOpen());
            const bool dialog = apptest::WithNextWindow([military] { military->NewNotice(); }, [&](QWidget* d) {
                auto* notice = qobject_cast<cardtabs::TFormReg_Kadr_ViyskChange*>(d);
                QVERIFY(notice);
                QVERIFY(notice->UpdateBox()->isChecked());
                notice->NumberEdit()->setText(QStringLiteral("77/к"));
                notice->ChangesEdit()->setPlainText(QStringLiteral("Адреса: м. Кам'янець-Подільський"));
                notice->accept();
            });
            QVERIFY(dialog);
            noticesListed = military->NoticeGrid()->rowCount();
        });
        m_program->SetAnswerer({});
        QVERIFY(opened);
        QCOMPARE(labels, cardtabs::PaySummaryTexts(expected));
        QVERIFY(labels.first().startsWith(QStringLiteral("Оклад: ")));
        QVERIFY(menuHasRecalc);
        QCOMPARE(rows(noticesSql, key), noticesBefore + QStringList{QStringLiteral("77/к|Адреса: м. Кам'янець-Подільський")});
        QCOMPARE(noticesListed, noticesBefore.size() + 1);
        const QStringList numbers = rows(QStringLiteral("select distinct coalesce(message_number, '') from reg_kadr_viysk") +
                                             QString::fromLatin1(kWhereCardtabsE2e),
                                         key);
        QVERIFY(numbers.isEmpty() || numbers == QStringList{QStringLiteral("77/к")});
    }

    // A worker with two military records, the second removed from the register on 01.01.2020:
    // "Змінити" on each record of the card's "Військовий облік" page shows that record's status
    // and removal date, and "Зберегти" keeps what each record holds.
    void militaryRecordsEditedOneByOne() {
        const QVariantMap key = apptest::WorkerKeyParams(m_key);
        const int first = rows(QStringLiteral("select coalesce(max(reg_kadr_viysk_id), 0) + 1 from reg_kadr_viysk") +
                               QString::fromLatin1(kWhereCardtabsE2e), key)
                              .value(0)
                              .toInt();
        // the two records as another workstation left them: on the register, and removed
        const auto insert = [&](int id, const QString& vin, const QString& status, const QVariant& date) {
            apptest::Exec(databaseCardtabsE2e(),
                          QStringLiteral("insert into reg_kadr_viysk (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                         "reg_kadr_pd_id, reg_kadr_viysk_id, vidnoshennya, vin, kateg_oblik, mp, "
                                         "reservation, status, oblik_date, viyskomat_dic_oblast_id, address_viyskomat_dic_oblast_id) values "
                                         "(:r, :g, :t, :u, :w, :id, 1, :vin, '-', '-', 0, :status, :d, :r, :r)"),
                          apptest::WithParams(key, {{"id", id}, {"vin", vin}, {"status", status}, {"d", date}}));
        };
        insert(first, QStringLiteral("ВО-1"), QStringLiteral("Перебуває на обліку"), QVariant());
        insert(first + 1, QStringLiteral("ВО-2"), QStringLiteral("Знятий з обліку"), QDate(2020, 1, 1));
        auto drop = qScopeGuard([&] {
            QVariantMap p = key;
            p.insert(QStringLiteral("id"), first);
            apptest::Exec(databaseCardtabsE2e(),
                             QStringLiteral("delete from reg_kadr_viysk") + QString::fromLatin1(kWhereCardtabsE2e) +
                                 QStringLiteral(" and reg_kadr_viysk_id >= :id"),
                             p);
        });
        const QString stored = QStringLiteral("select vin, status, coalesce(oblik_date, '') from reg_kadr_viysk") +
                               QString::fromLatin1(kWhereCardtabsE2e) + QStringLiteral(" and vin starting with 'ВО-' order by vin");
        const QStringList before = rows(stored, key);
        QCOMPARE(before, (QStringList{QStringLiteral("ВО-1|Перебуває на обліку|"), QStringLiteral("ВО-2|Знятий з обліку|2020-01-01")}));
        QStringList shown;
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        const bool opened = withCard([&](TFormReg_Kadr_PDEd* card) {
            auto* military = qobject_cast<cardtabs::TFormReg_Kadr_Viysk*>(showTab(card, QStringLiteral("REG_KADR_VIYSK")));
            QVERIFY(military);
            QTRY_VERIFY(military->d_s().isOpen());
            QTableView* grid = military->RxDBGrid1();
            QAbstractItemModel* model = grid->model();
            int vinColumn = -1;
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Реєстраційний номер"))
                    vinColumn = c;
            QVERIFY(vinColumn >= 0);
            // each record edited and saved, then each opened again
            for (const QString& vin : {QStringLiteral("ВО-2"), QStringLiteral("ВО-1"), QStringLiteral("ВО-2"), QStringLiteral("ВО-1")}) {
                int row = -1;
                for (int r = 0; r < model->rowCount(); ++r)
                    if (model->index(r, vinColumn).data().toString() == vin)
                        row = r;
                QVERIFY2(row >= 0, qPrintable(vin));
                // the user's click on the record's row, then "Змінити"
                grid->scrollTo(model->index(row, vinColumn));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(model->index(row, vinColumn)).center());
                QString why;
                QAction* change = apptest::ReachAction(military, QStringLiteral("EditZ"), &why);
                QVERIFY2(change, qPrintable(why));
                const bool edited = apptest::WithNextWindow([change] { change->trigger(); }, [&](QWidget* e) {
                    auto* ed = qobject_cast<TTableEditForm*>(e);
                    QVERIFY(ed);
                    const QDate removed = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("OBLIK_DATE")))->date();
                    shown << vin + QLatin1Char('|') + qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("STATUS")))->currentText() +
                                 QLatin1Char('|') + (removed.isValid() ? removed.toString(QStringLiteral("dd.MM.yyyy")) : QString());
                    m_program->ClearMessages();
                    const bool saved = ed->SaveRecord();
                    QStringList told;
                    for (const apptest::TShownMessage& m : m_program->Messages())
                        told << m.text;
                    QVERIFY2(saved, qPrintable(shown.join(QLatin1Char(';')) + QStringLiteral(": ") + told.join(QStringLiteral(" | "))));
                });
                QVERIFY(edited);
            }
        });
        m_program->SetAnswerer({});
        QVERIFY(opened);
        const QStringList asStored{QStringLiteral("ВО-2|Знятий з обліку|01.01.2020"), QStringLiteral("ВО-1|Перебуває на обліку|")};
        QCOMPARE(shown, asStored + asStored);
        QCOMPARE(rows(stored, key), before);
    }
};

VC_TEST_MAIN(TstCardTabsE2E)
#include "tst_cardtabs_e2e.moc"
