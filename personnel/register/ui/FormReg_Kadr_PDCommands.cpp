#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/register/ui/FormReg_Kadr_PDPrivate.h"

#include "personnel/photos/ui/PersonnelPhotoForm.h"
#include "personnel/register/ui/PhotoMarkColours.h"
#include "orders/OrderItem.h"
#include "orders/ui/OrderUtil.h"
#include "orders/print/OrderDocument.h"
#include "verification/ui/VerifyWindow.h"
#include "verification/ui/RegisterVerifyWindow.h"

#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "shell/mainwindow/Dispatcher.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/data/SqlText.h"
#include "core/rules/GridRules.h"
#include "core/settings/ProgramTuning.h"
#include "core/ui/GridRoutines.h"
#include "personnel/card/CardCommands.h"
#include "personnel/card/ui/CardCopyDialog.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/register/RegisterCommands.h"
#include "personnel/register/ui/FilterDialog.h"
#include "personnel/register/CardP2Print.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/register/ui/AttestationTuning.h"
#include "personnel/register/ui/P2Tuning.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "office/export/SuiteChoice.h"
#include "personnel/register/ui/RegisterMenu.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/Glyphs.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "core/rules/WaitWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QColor>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QActionGroup>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::personnel {

using namespace registerwindow;

void TFormReg_Kadr_PD::DeleteCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    const QString fio = m_list->value(QStringLiteral("FIO")).toString().trimmed();
    if (MessageDialog(tr("Ви намагаєтесь вилучити особову картку: ") + fio + QLatin1Char('\n') +
                          tr("Ви дійсно бажаєте вилучити цю особову картку?"),
                      TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return;
    const int row = m_list->currentRow();
    RemoveWorkerCard(m_db, w);
    KadrFilter();
    if (m_list->recordCount() > 0)
        m_list->setCurrentRow(std::clamp(row - 1, 0, m_list->recordCount() - 1));
}

void TFormReg_Kadr_PD::ChangeDismissedStatus()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    if (m_list->value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt() != wsDismissed)
        return;
    if (MainEmploymentPostCount(m_db, w) < 1) {
        ShowInfo(tr("Змінити статус працівника неможливо:\nВідсутній запис про посаду основного місця працевлаштування."));
        return;
    }
    TPostSelectForm picker(this);
    picker.PostKey.Worker = w;
    picker.PostKey.Post = 0;
    if (picker.exec() != QDialog::Accepted)
        return;
    QList<int> posts;
    if (picker.PostKeys.isEmpty())
        posts << picker.PostKey.Post;
    else
        for (const TPostKey& k : picker.PostKeys)
            posts << k.Post;
    ReturnDismissedPosts(m_db, w, posts);
    const int status = CorrectStatusAfterReturn(m_db, w);
    // The worker stays in sight: the new status joins the statuses chosen.
    keepStatusInSight(status);
    KadrFilter();
    LocateWorker(w);
}

void TFormReg_Kadr_PD::keepStatusInSight(int status)
{
    if (auto* shared = TFormSelectViewStatus::FormSelectViewStatus()) {
        shared->AddToStanZapisi(m_status, m_status->currentText(), status);
        return;
    }
    TFormSelectViewStatus names(this);
    names.SetStatus(m_status->currentText());
    names.AddToStanZapisi(m_status, m_status->currentText(), status);
}

void TFormReg_Kadr_PD::CopyCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    TPersonnelCardTabs tabs;
    if (!TFCopyPersonnelCardTuning::ShowCopyPersonnelCardTuningForm(m_list->value(QStringLiteral("FIO")).toString(), tabs,
                                                                    false, this))
        return;
    // One transaction: the card row and every chosen tab's records, or nothing.
    const TWorkerKey copy = CopyWorkerCard(m_db, w, w.Institution, tabs);
    keepStatusInSight(wsCandidate);
    KadrFilter();
    LocateWorker(copy);
    if (PersonnelWindows().openCard) {
        openCard(copy, this);
        KadrFilter();
        LocateWorker(copy);
    }
}

void TFormReg_Kadr_PD::afterWorkerOperation(const TWorkerKey& w)
{
    // The worker stays in sight: a new status joins the statuses chosen.
    const QVariant status =
        ReadValue(m_db, QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where ") + WorkerWhere(), WorkerParams(w));
    if (status.isValid())
        keepStatusInSight(status.toInt());
    KadrFilter();
    LocateWorker(w);
}

void TFormReg_Kadr_PD::CopyCardToInstitution()
{
    TWorkerKey w;
    if (!CurrentWorker(&w) || !MayChangeWorkers())
        return;
    TPersonnelCardTabs tabs;
    if (!TFCopyPersonnelCardTuning::ShowCopyPersonnelCardTuningForm(m_list->value(QStringLiteral("FIO")).toString(), tabs,
                                                                    true, this))
        return;
    // The institution the card goes to, each choice confirmed: "Ні" offers the list again for
    // another one, "Скасувати" gives the copy up.
    int row = 0;
    QString name;
    QVariantList key;
    for (;;) {
        QDialog choose(this);
        choose.setObjectName(QStringLiteral("TargetInstitutionDialog"));
        choose.setWindowTitle(tr("Оберіть заклад, до якого копіюється картка"));
        auto* l = new QVBoxLayout(&choose);
        auto* list = new QListWidget(&choose);
        list->setObjectName(QStringLiteral("InstitutionList"));
        for (const Institution& i : m_institutions) {
            if (i.key == w.Institution)
                continue;
            auto* item = new QListWidgetItem(i.name, list);
            item->setData(Qt::UserRole,
                          QVariantList{i.key.Region, i.key.Group, i.key.Territory, i.key.Institution});
        }
        l->addWidget(list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &choose);
        connect(buttons, &QDialogButtonBox::accepted, &choose, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &choose, &QDialog::reject);
        connect(list, &QListWidget::itemDoubleClicked, &choose, &QDialog::accept);
        l->addWidget(buttons);
        if (list->count() > 0)
            list->setCurrentRow(std::min(row, list->count() - 1));
        if (choose.exec() != QDialog::Accepted || !list->currentItem())
            return;
        row = list->currentRow();
        name = list->currentItem()->text();
        key = list->currentItem()->data(Qt::UserRole).toList();
        const int answer = MessageDialog(tr("Ви дійсно бажаєте скопіювати дані в") + QLatin1Char(' ') + name,
                                         TMsgDlgType::mtConfirmation,
                                         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0,
                                         TMsgDlgBtn::mbYes);
        if (answer == mrYes)
            break;
        if (answer != mrNo)
            return;
    }
    const TInstitutionKey target{key[0].toInt(), key[1].toInt(), key[2].toInt(), key[3].toInt()};
    CopyWorkerCard(m_db, w, target, tabs);
    ShowInfo(tr("Копіювання даних успішно завершене!"));
}

void TFormReg_Kadr_PD::GarbleSurnames()
{
    // Rewrites real people's surnames in the database: administrators only, asked twice, and only
    // after a backup made now that holds them as they were.
    if (!IsAdministrator()) {
        ShowError(NoRightsMessage());
        return;
    }
    if (!m_list->isOpen() || m_list->recordCount() == 0)
        return;
    if (!AskYesNo(tr("Ви дійсно бажаєте зіпсувати прізвища?"), TMsgDlgBtn::mbNo))
        return;
    QList<TWorkerKey> workers;
    QSet<QString> seen; // the posts view lists a worker once per post
    for (int r = 0; r < m_list->recordCount(); ++r) {
        TWorkerKey k{{m_list->valueAt(r, m_list->fieldIndex(kKeyFields[0])).toInt(),
                      m_list->valueAt(r, m_list->fieldIndex(kKeyFields[1])).toInt(),
                      m_list->valueAt(r, m_list->fieldIndex(kKeyFields[2])).toInt(),
                      m_list->valueAt(r, m_list->fieldIndex(kKeyFields[3])).toInt()},
                     m_list->valueAt(r, m_list->fieldIndex(kKeyFields[4])).toInt()};
        const QString id = QStringLiteral("%1/%2/%3/%4/%5")
                               .arg(k.Institution.Region)
                               .arg(k.Institution.Group)
                               .arg(k.Institution.Territory)
                               .arg(k.Institution.Institution)
                               .arg(k.Worker);
        if (!seen.contains(id)) {
            seen.insert(id);
            workers << k;
        }
    }
    QString backup;
    try {
        backup = BackupIntoArchive(m_db, QStringLiteral("before-surnames"));
    } catch (const std::exception& e) {
        ShowError(tr("Резервну копію бази даних не створено, прізвища не змінено.\n%1").arg(QString::fromUtf8(e.what())));
        return;
    }
    if (!AskYesNo(tr("Буде змінено прізвища %1 працівників списку в базі даних.\nРезервну копію бази збережено: %2\n"
                     "Продовжити?")
                      .arg(workers.size())
                      .arg(QFileInfo(backup).absoluteFilePath()),
                  TMsgDlgBtn::mbNo))
        return;
    personnel::GarbleSurnames(m_db, workers);
    KadrFilter();
}

void TFormReg_Kadr_PD::ExportList()
{
    // The file carries whole cards: a user who may see workers only in part exports none.
    if (IsRestrictedView()) {
        ShowError(NoRightsMessage());
        return;
    }
    // The posts view lists a worker per post: the export follows the full view's list.
    if (m_view == V::wvPosts)
        SetRegistryView(V::wvFull);
    if (!m_list->isOpen() || m_list->recordCount() == 0) {
        ShowInfo(tr("Список працівників порожній."));
        return;
    }
    service::TDbExport exporter(m_db);
    exporter.CheckAll(service::TTableKind::ttRegistry, true);
    for (const TExportSelect& s : RegisterExportSelects(m_shownQuery))
        exporter.SetSQLString(s.table, s.select.sql, s.alias, s.select.params);
    service::TFDbExportConfirmation confirmation(this);
    if (confirmation.exec() != QDialog::Accepted)
        return;
    confirmation.Apply(exporter);
    bool done = false;
    {
        WaitWindowScope wait(0);
        done = exporter.DoExport();
    }
    if (!done) {
        ShowError(tr("Експорт списку не виконано:\n%1").arg(exporter.LastError()));
        return;
    }
    ShowInfo(tr("Експорт списку завершено: працівників %1, файл %2")
                 .arg(exporter.ExportedRows(QStringLiteral("REG_KADR_PD")))
                 .arg(QDir::toNativeSeparators(exporter.filePath)));
}

void TFormReg_Kadr_PD::OpenShortDataSetEx(db::DataSet& into) const
{
    const TSqlStatement st = m_shownQuery.WithEveryWorkerColumn().Select();
    into.close();
    into.setSelect(st.sql, st.params);
    m_tr.startIfNeeded();
    into.open();
}

void TFormReg_Kadr_PD::VerifyRegister()
{
    // the coded check of the register (the main menu's), the current worker's institution offered
    TWorkerKey current;
    std::optional<TInstitutionKey> institution;
    QString name;
    if (CurrentWorker(&current)) {
        institution = current.Institution;
        if (m_list->fieldIndex(QStringLiteral("POVNA_NAZVA")) >= 0)
            name = m_list->value(QStringLiteral("POVNA_NAZVA")).toString().trimmed();
    }
    RunPersonnelRegisterVerification(this, institution, name, [this](const TRegisterVerification& run) {
        m_verify.TakeCodedResults(run.PersonnelErrors, run.PersonnelWarnings);
    });
    m_grid->viewport()->update();
}

void TFormReg_Kadr_PD::VerifyOneCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    // the whole card of the current worker, dismissed or not
    TWorkerListQuery one = TWorkerListQuery::FullList();
    one.RestrictToWorker(w.Worker, w.Institution.Region, w.Institution.Group, w.Institution.Territory, w.Institution.Institution);
    const TSqlStatement st = one.WithEveryWorkerColumn().Select();
    db::DataSet card(m_db, m_tr);
    card.setSelect(st.sql, st.params);
    m_tr.startIfNeeded();
    card.open();
    m_verify.SetDismissed(true);
    m_verify.Verify(card, false);
    m_verify.SetDismissed(false);
    m_grid->viewport()->update();
    if (!m_verify.HasResults()) {
        ShowInfo(tr("В вибраній особовій карточці помилки не знайдені"));
        return;
    }
    TFVerifyProtocol protocol(m_verify.Protocol(card), this);
    protocol.exec();
}

void TFormReg_Kadr_PD::PrintOrderForm(orders::TOrderTemplateType type)
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    const int suite = ChooseTextApplication();
    if (suite == 0)
        return;
    if (!orders::TOrderTemplate::Print(m_db, w, type, suite))
        ShowError(type == orders::TOrderTemplateType::Discard ? tr("Не вдалося надрукувати форму П-4.")
                                                              : tr("Не вдалося надрукувати форму П-1."));
}

void TFormReg_Kadr_PD::PrintPersonalCard()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    // In the posts view the card carries the tab number of the post row, and the register comes
    // back to that very row.
    const bool byPost = m_view == V::wvPosts;
    const QVariant post = byPost ? m_list->value(QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")) : QVariant();
    TFP2Tuning dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        TP2Options options = dialog.Options();
        if (byPost)
            options.tabNumber = m_list->value(QStringLiteral("RABOTA_TAB_NOM")).toString();
        if (const int suite = ChooseTextApplication(); suite != 0)
            PrintFormT2(m_db, w, options, suite);
    }
    if (!m_list->isOpen())
        KadrFilter();
    if (byPost)
        m_list->locate(kKeyFields + QStringList{QStringLiteral("RABOTA_REG_KADR_RABOTA_ID")}, keyValues(w) + QVariantList{post});
    else
        LocateWorker(w);
}

void TFormReg_Kadr_PD::PrintAttestationSheet()
{
    TWorkerKey w;
    if (!CurrentWorker(&w))
        return;
    TfAttestationTuning::ShowSettings(m_db, w, this);
}

} // namespace vc::personnel
