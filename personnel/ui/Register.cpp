#include "personnel/ui/Register.h"

#include "core/state/RegisterNavigation.h"

#include "core/connection/MainConnection.h"
#include "core/objects/ApplicationInstance.h"
#include "core/data/VellData.h"
#include "core/rules/RulesHooks.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/posts/ui/DekretWindow.h"
#include "personnel/ui/PersonnelWindows.h"
#include "personnel/Subsystem.h"
#include "personnel/card/ui/CardWindows.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "personnel/cardtabs/ui/InstitutionForms.h"
#include "personnel/cardtabs/ui/ExperienceTypes.h"
#include "personnel/objects/Form17Attributes.h"
#include "personnel/interns/ui/FormInternPostLink.h"
#include "personnel/interns/ui/FormRegIntern.h"
#include "personnel/posts/EmploymentTypes.h"
#include "personnel/cardtabs/PaySummary.h"
#include "personnel/register/PaymentView.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "shell/framework/TableDef.h"
#include "personnel/workhistory/WorkHistoryServices.h"
#include "personnel/ui/PersonnelWindows.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/pickers/WorkerSelect.h"
#include "core/rules/PayServices.h"
#include "institutions/ustan/UstanRegister.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "orders/OrderItemUtil.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/posts/ui/TransferDialogs.h"
#include "personnel/cardtabs/ui/AbsenceTabForm.h"
#include "personnel/cardtabs/ui/AttestationTabForm.h"
#include "personnel/cardtabs/ui/CourseTabForm.h"
#include "personnel/cardtabs/ui/PayTabForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QTableView>
#include <QTreeWidget>

namespace vc::personnel {

namespace {

// The personnel register on screen; null when none.
TFormReg_Kadr_PD* shownPersonnelRegister()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<TFormReg_Kadr_PD*>(w); r && r->isVisible())
            return r;
    return nullptr;
}

// The worker's posts not left (main post first): their ids and how the post picker names them.
QList<QPair<int, QString>> postsNotLeft(db::Database& database, const TWorkerKey& worker)
{
    QList<QPair<int, QString>> posts;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select reg_kadr_rabota_id, coalesce(nazva_pos_shtat, nazva_pos) post_name, nazva_podr, stavka "
                             "from reg_kadr_rabota where ") + WorkerWhere() +
              QStringLiteral(" and stan_zapisi <> '2' order by noviy desc, priyiom_date_on, reg_kadr_rabota_id"));
    BindWorker(q, worker);
    q.execute();
    while (q.next())
        posts.append({q.value(QStringLiteral("REG_KADR_RABOTA_ID")).toInt(),
                      q.asString(QStringLiteral("POST_NAME")).trimmed() + QStringLiteral(", ") +
                          q.asString(QStringLiteral("NAZVA_PODR")).trimmed() + QStringLiteral(", ") +
                          QString::number(q.value(QStringLiteral("STAVKA")).toDouble())});
    q.close();
    tr.commit();
    return posts;
}

// One of the worker's posts not left, chosen by the user; 0 when none was chosen.
int pickPost(const QList<QPair<int, QString>>& posts, QWidget* parent)
{
    QStringList names;
    for (const auto& p : posts)
        names << p.second;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QCoreApplication::translate("vc::personnel::TFormPost", "Вибір посади"),
                                                 QCoreApplication::translate("vc::personnel::TFormPost", "Посада"), names, 0, false,
                                                 &ok);
    const qsizetype at = ok ? names.indexOf(chosen) : -1;
    return at < 0 ? 0 : posts.at(at).first;
}

// The worker's full name ("" when the worker cannot be read).
QString workerFio(db::Database& database, const TWorkerKey& worker)
{
    TWorker w;
    return w.Load(database, worker) ? w.Fio.trimmed() : QString();
}

// A record of the worker entered by the order item in a card tab's editor: a new row (New) or,
// with `suffix`, the row the user picks in the tab's window taking the item as its second order.
template <class Tab>
bool tabRecordByOrder(const orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent,
                      const QString& pickSuffix = QString(), bool pick = false)
{
    Tab tab(parent);
    tab.SetWorker(worker);
    tab.Prepare();
    return pick ? tab.PickRecordByOrder(item, pickSuffix) : tab.NewRecordByOrder(item);
}

// The record editors of the order items, by the names of a kind's Forms list: hiring onto a new
// post or a dismissal ("Посада"), a transfer, an attestation, a dismissal of the worker, a surname
// change, a pay component set or ended, a qualification course, a business trip; each record is
// stored with the item's link. ("Відпустка" belongs to the vacations.)
void registerOrderItemEditors()
{
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Посада"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            db::Database* database = mainConnection();
            if (!database)
                return false;
            if (item.DicOrderItem().ParametersValue(QStringLiteral("stan_zapisi")).trimmed() != QStringLiteral("2"))
                return NewPostCommand(*database, worker, TFPostAction::paAccede, parent, &item);
            const QList<QPair<int, QString>> posts = postsNotLeft(*database, worker);
            if (posts.size() <= 1)
                return DiscardWorkerCommand(*database, worker, parent, &item);
            const int post = pickPost(posts, parent);
            return post > 0 && DismissPostCommand(*database, {worker, post}, parent, &item);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Звільнення"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            db::Database* database = mainConnection();
            return database && DiscardWorkerCommand(*database, worker, parent, &item);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Переведення"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            db::Database* database = mainConnection();
            if (!database)
                return false;
            TWorker w;
            if (!w.Load(*database, worker))
                return false;
            // an absent worker is reinstated first
            if (w.Status == wsAbsent || w.Status == wsAbsentExternal || w.Status == wsWorkingOnLeave) {
                MessageDialog(QCoreApplication::translate("vc::personnel::TTransferPostForm", " Перевести ") + w.Fio.trimmed() +
                                  QCoreApplication::translate("vc::personnel::TTransferPostForm",
                                                              " неможливо, працівника необхідно відновити на роботі."),
                              TMsgDlgType::mtInformation, {TMsgDlgBtn::mbYes}, 0, TMsgDlgBtn::mbYes);
                return false;
            }
            const int post = pickPost(postsNotLeft(*database, worker), parent);
            return post > 0 && TransferPostCommand(*database, {worker, post}, parent, nullptr, &item);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Атестація"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            return tabRecordByOrder<cardtabs::TFormReg_Kadr_Attest>(item, worker, parent);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Прізвище"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            return tabRecordByOrder<TFormReg_Kadr_Prizv>(item, worker, parent);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Оплата"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            return tabRecordByOrder<cardtabs::TFormReg_Kadr_Opl>(item, worker, parent);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("ЗняттяОплати"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            db::Database* database = mainConnection();
            if (!database)
                return false;
            int open = 0;
            {
                db::Transaction tr(*database, db::TransactionParams::readOnly());
                db::Query q(*database, tr);
                q.prepare(QStringLiteral("select count(reg_kadr_opl_id) from reg_kadr_opl where opl_to is null and ") + WorkerWhere());
                BindWorker(q, worker);
                open = q.scalar().toInt();
                tr.commit();
            }
            if (open < 1) {
                ShowInfo(workerFio(*database, worker) +
                         QCoreApplication::translate("vc::cardtabs::TFormReg_Kadr_Opl", " немає доплат (надбавок, підвищень)"));
                return false;
            }
            return tabRecordByOrder<cardtabs::TFormReg_Kadr_Opl>(item, worker, parent, QStringLiteral("0"), true);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Кваліфікація"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            return tabRecordByOrder<cardtabs::TFormReg_Kadr_Kval>(item, worker, parent);
        });
    orders::TOrderItemUtil::RegisterEditor(
        QStringLiteral("Відрядження"), [](orders::TOrderItem& item, const TWorkerKey& worker, QWidget* parent) -> bool {
            return tabRecordByOrder<cardtabs::TFormReg_Kadr_Neprac>(item, worker, parent);
        });
}

} // namespace

void RegisterSubsystem()
{
    registerOrderItemEditors();
    (void)SubsystemName();
    RegisterWorkHistoryServices();
    // The length-of-service report of the main menu.
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TReportExperienciesForm.ShowReport"),
                                                  [](QObject*, const QVariant&) { TReportExperienciesForm::ShowReport(); });
    // The work-record book, the service and the surname tabs of a worker chosen in the worker
    // picker (the card docks the same tabs through CreateWorkBookPage).
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormReg_Kadr_Trud.ShowWorkHistory"),
                                                  [](QObject*, const QVariant&) { TFormWorkHistory::ShowWorkHistory(); });
    // The form 17 refresh of the core takes a worker's attributes from the personnel register.
    rulesHooks().computeForm17 = ComputeForm17;
    // The employment-type dictionary, browsed from the menu and picked from the post editors.
    RegisterTableDef(&FormDic_Tip_Sumis());
    // The dictionaries the card's tabs pick from, opened from the main menu by name.
    cardtabs::RegisterCardDictionaries();
    // The composition profiles and the restricted pickers.
    cardtabs::RegisterCardPickers();
    // The educational institutions and the recoding of typed institution names.
    cardtabs::RegisterInstitutionForms();
    // "Вид стажу": browsed from the main menu, picked by name from the work-book editors.
    RegisterTableDef(&cardtabs::FormDic_ExperienceType());
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormDic_ExperienceType.ShowDictionary"),
                                                  [](QObject*, const QVariant&) {
                                                      cardtabs::TFormDic_ExperienceType::ShowDictionary(
                                                          TCommandDispatcher::instance().OwnerWindow());
                                                  });
    // The personnel register on screen lends its list to the pay rules and follows the institution
    // register's current row.
    payServices().personnelRegisterDataSet = []() -> db::DataSet* {
        TFormReg_Kadr_PD* r = shownPersonnelRegister();
        return r ? &r->ActiveDataSet() : nullptr;
    };
    ustan::UstanRegisterHooks().personnelFollows = [] {
        const TFormReg_Kadr_PD* r = shownPersonnelRegister();
        return r && r->isEnabled() &&
               ((r->InstitutionTree() && r->InstitutionTree()->isVisible()) ||
                (r->InstitutionGrid() && r->InstitutionGrid()->isVisible()));
    };
    // The register is made when the user opens it: nothing is made ahead to follow the
    // institution register.
    ustan::UstanRegisterHooks().createFollowers = [] {};
    ustan::UstanRegisterHooks().personnelAutoRefresh = [] {
        const TFormReg_Kadr_PD* r = shownPersonnelRegister();
        return r && r->AutoRefresh() && !r->IsFiltering();
    };
    ustan::UstanRegisterHooks().personnelRefilter = [] {
        if (TFormReg_Kadr_PD* r = shownPersonnelRegister())
            r->KadrFilter();
    };
    // The personnel register, register 5 of the dispatcher ("Кадри").
    TCommandDispatcher::instance().RegisterRegisterWindow(5, [] { return std::make_unique<TFormReg_Kadr_PD>(); });
    // The register's view with pay sums up each worker's pay as the card's pay components tab does.
    PaySummaryFunction() = [](db::Database& database, const TWorkerKey& worker, const QDate& date) {
        const cardtabs::TPaySummary s = cardtabs::ReCalcSummary(database, worker, QString(), nullptr, date);
        TPaySummary out;
        out.salary = s.salary;
        out.increase = s.increase;
        out.surcharge = s.surcharge;
        out.perks = s.perks;
        out.grade = s.tariff;
        out.category = s.category;
        return std::optional<TPaySummary>(out);
    };
    // Other personnel windows open the register on a worker through the windows' table.
    PersonnelWindows().openRegister = [](const TWorkerKey& worker, QWidget* parent) {
        TFormReg_Kadr_PD window(parent);
        window.SetInitialWorker(worker);
        window.exec();
    };
    // Every command that changes a worker asks the logged-on user's role itself.
    currentRoleProvider() = []() -> const ISecurityRole* { return &TApplicationInstance::Instance().UserRole(); };
    // The posts window, opened by the card, the register and the other personnel windows.
    PersonnelWindows().openPosts = [](const TWorkerKey& worker, QWidget* parent) {
        if (db::Database* database = mainConnection())
            ShowWorkerPosts(*database, worker, parent);
    };
    // The window of the temporarily absent workers ("Операції з тимч.відс." of the register).
    PersonnelWindows().openAbsent = [](const TWorkerKey& worker, QWidget* parent) {
        db::Database* database = mainConnection();
        return database && EditDekretWorker(*database, worker, parent);
    };
    PersonnelWindows().dockPosts = [](const TWorkerKey& worker, QWidget* page, const TPostKey& post) -> QWidget* {
        db::Database* database = mainConnection();
        if (!database)
            return nullptr;
        TPostsForm* posts = DockPostsForm(*database, worker, page);
        if (post.Worker == worker)
            posts->StartPost = post.Post;
        return posts;
    };
    // The exchange of interns' distribution links ("Експорт", "Імпорт").
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormInternPostLink.ExportInternPostLink"),
                                                  [](QObject*, const QVariant&) { TFormInternPostLink::ExportInternPostLink(); });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormInternPostLink.ImportInternPostLink"),
                                                  [](QObject*, const QVariant&) { TFormInternPostLink::ImportInternPostLink(); });
    // The personnel card.
    RegisterCardWindows();
    // The students' register ("Студенти"): a register of the main window without a number.
    TCommandDispatcher::instance().RegisterRegisterWindow(0, [] {
        return std::make_unique<TFormRegIntern>(requireVellData().pFIBDatabase());
    });
    // The worker picker's "Особова картка" opens the card through the personnel windows' table
    // (which tells the user when the card is not available); after a shown card the picker
    // reads its list again.
    SetWorkerCardOpener([](const TWorkerKey& worker, QWidget* parent) { return openCard(worker, parent); });
    // A card asked for by a window that knows only the worker's key (the merged workers of a
    // copy): the same card, over the active window.
    registerNavigationHooks().openWorkerCard = [](const TWorkerKey& worker) {
        openCard(worker, QApplication::activeWindow());
    };
}

} // namespace vc::personnel
