#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/FormReg_ShtatPrivate.h"

#include "core/data/SqlText.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/GridRules.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "staff/ui/ChangeStatementCalls.h"
#include "staff/ui/FFilterPodrazd.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "staff/ui/StaffRowEditing.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::staff {

using namespace staffregister;

namespace {

// The user may change (or delete) what the staff schedule holds; told otherwise. A command that
// is reached another way than through an enabled button refuses as well.
bool mayChangeStaff(TSecurityAccessAction action)
{
    if (TApplicationInstance::Instance().UserRole().Accessibly(TSecurityRoleAccess::raStaff, action))
        return true;
    ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat", "У Вас відсутні права для виконання даної операції!"));
    return false;
}

} // namespace

bool TFormReg_Shtat::CurrentRow(TStaffKey* key) const
{
    if (!m_rows->isOpen() || m_rows->currentRow() < 0)
        return false;
    key->Institution = {m_rows->value(kRowKey[0]).toInt(), m_rows->value(kRowKey[1]).toInt(),
                        m_rows->value(kRowKey[2]).toInt(), m_rows->value(kRowKey[3]).toInt()};
    key->Staff = m_rows->value(kRowKey[4]).toInt();
    return true;
}

bool TFormReg_Shtat::LocateRow(const TStaffKey& k)
{
    return m_rows->isOpen() &&
           m_rows->locate(kRowKey, {k.Institution.Region, k.Institution.Group, k.Institution.Territory,
                                    k.Institution.Institution, k.Staff});
}

void TFormReg_Shtat::updateCommands()
{
    const bool has = m_rows->isOpen() && m_rows->currentRow() >= 0;
    for (const char* n : {"CopyZ", "EditZ", "DeleteZ", "N9", "ZminZ"})
        Action(QLatin1String(n))->setEnabled(has);
    Action(QStringLiteral("SelectZ"))->setEnabled(has && !m_request.viewOnly);
}

TStaffRowPlace TFormReg_Shtat::newRowPlace() const
{
    TStaffRowPlace place;
    place.institution = RegisterState::instance().CurrentInstitution;
    TStaffKey row;
    const bool hasRow = CurrentRow(&row);
    if (hasRow)
        place.institution = row.Institution;
    const TStaffScope scope = CurrentScope();
    if (m_subdivisionMode == TSubdivisionMode::BySubdivision && scope.hasSubdivision) {
        place.institution = scope.subdivisionInstitution;
        place.subdivision = scope.subdivisionId;
    } else if (!hasRow) {
        const QString name = m_subdivisionBox->currentText().trimmed();
        if (!name.isEmpty() && m_subdivisions->isOpen() && m_subdivisions->locate(QStringLiteral("NAZVA"), name))
            place.subdivision = m_subdivisions->value(kSubdivisionKey[4]).toInt();
        else if (scope.hasSubdivision)
            place.subdivision = scope.subdivisionId;
    } else {
        place.subdivision = m_rows->value(QStringLiteral("DIC_PODRAZD_ID")).toInt();
    }
    return place;
}

void TFormReg_Shtat::afterEdit(bool changed, const TStaffKey& row)
{
    if (!changed)
        return;
    RegShtatFilter();
    if (row.Staff > 0)
        LocateRow(row);
}

void TFormReg_Shtat::pick()
{
    if (!m_picking || m_request.viewOnly)
        return;
    TStaffKey row;
    if (!CurrentRow(&row)) {
        ShowWarning(tr("Записи відсутні!"));
        return;
    }
    m_chosen = row;
    accept();
}

void TFormReg_Shtat::setPaymentCaptions(bool workers)
{
    m_paymentForWorkers = workers;
    const QString add = workers ? tr("Додати записи з оплати праці по працівнику") : tr("Додати записи з оплати праці по посаді");
    const QString close = workers ? tr("Закінчити дію оплати праці по працівнику") : tr("Закінчити дію оплати праці по посаді");
    const QString remove = workers ? tr("Вилучити записи з оплати праці по працівнику") : tr("Вилучити записи з оплати праці по посаді");
    for (const char* n : {"AddPaymentAction", "AddPostPaymentAction"})
        Action(QLatin1String(n))->setText(add);
    for (const char* n : {"ClosePaymentAction", "ClosePostPaymentAction"})
        Action(QLatin1String(n))->setText(close);
    for (const char* n : {"RemovePaymentAction", "RemovePostPaymentAction"})
        Action(QLatin1String(n))->setText(remove);
}

void TFormReg_Shtat::payment(TMassAction action, bool currentOnly)
{
    if (m_paymentForWorkers) {
        if (!m_workers->isOpen() || m_workers->currentRow() < 0)
            return;
        const auto workerAt = [this](int r) {
            const auto v = [&](const QString& f) { return m_workers->valueAt(r, m_workers->fieldIndex(f)).toInt(); };
            return TWorkerKey{{v(kRowKey[0]), v(kRowKey[1]), v(kRowKey[2]), v(kRowKey[3])}, v(QStringLiteral("REG_KADR_PD_ID"))};
        };
        QList<TWorkerKey> workers;
        for (int r = 0; r < m_workers->recordCount(); ++r)
            if ((!currentOnly || r == m_workers->currentRow()) && !workers.contains(workerAt(r)))
                workers << workerAt(r);
        if (currentOnly)
            TSetPaymentForm::ShowSetWorkerPayment(this, action, workers, m_workers->value(QStringLiteral("FIO")).toString().trimmed(),
                                                  m_workers->value(QStringLiteral("REG_SHTAT_ID")).toInt(),
                                                  m_workers->value(QStringLiteral("NAZVA_POS_SHTAT")).toString().trimmed());
        else
            TSetPaymentForm::ShowSetWorkerPayment(this, action, workers, tr("відображені працівники зі списку"));
        return;
    }
    TStaffKey current;
    if (!CurrentRow(&current))
        return;
    QList<TStaffKey> rows;
    if (currentOnly) {
        rows << current;
    } else {
        for (int r = 0; r < m_rows->recordCount(); ++r) {
            const auto v = [&](const QString& f) { return m_rows->valueAt(r, m_rows->fieldIndex(f)).toInt(); };
            rows << TStaffKey{{v(kRowKey[0]), v(kRowKey[1]), v(kRowKey[2]), v(kRowKey[3])}, v(kRowKey[4])};
        }
    }
    TSetPaymentForm::ShowSetPayment(this, action, rows,
                                    currentOnly ? m_rows->value(QStringLiteral("NAZVA")).toString().trimmed()
                                                : tr("відображені посади зі списку"));
}

bool TFormReg_Shtat::ChooseRow(int staffId)
{
    const auto locate = [this, staffId] { return m_rows->isOpen() && m_rows->locate(QStringLiteral("REG_SHTAT_ID"), staffId); };
    if (!locate()) {
        SetSubdivisionMode(TSubdivisionMode::ByInstitutions);
        if (!locate())
            return false;
    }
    Action(QStringLiteral("SelectZ"))->trigger();
    return m_chosen.Staff == staffId;
}

void TFormReg_Shtat::chooseMedTypes()
{
    const QString names = TFormSelectViewMedPrac::Select(m_medTypes->currentText(), this);
    if (names == m_medTypes->currentText())
        return;
    if (m_medTypes->findText(names) < 0)
        m_medTypes->addItem(names);
    {
        const QSignalBlocker b(m_medTypes);
        m_medTypes->setCurrentIndex(m_medTypes->findText(names));
    }
    RegShtatFilter();
}

void TFormReg_Shtat::pickInto(QLineEdit* edit, int kind)
{
    if (kind == 0) {
        const dictionaries::TPostChoice c = dictionaries::PickPost(this, -1, edit->text().trimmed());
        if (c.chosen)
            edit->setText(c.postName);
    } else {
        const TPickResult r = dictionaries::PickSpeciality(this, edit->text().trimmed());
        if (r.chosen)
            edit->setText(r.name);
    }
}

void TFormReg_Shtat::ShowFilterDialog()
{
    TFFilterPodrazd dialog(m_db, this);
    dialog.SetValues(Values());
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetValues(dialog.Values());
    UstanFilter();
}

void TFormReg_Shtat::InstitutionCommand(int action)
{
    if (m_picking || !mayChangeStaff(action == 3 ? TSecurityAccessAction::saDelete : TSecurityAccessAction::saEdit))
        return;
    const TInstitutionKey at = RegisterState::instance().CurrentInstitution;
    const bool onInstitution = at.Region >= 0 && at.Group >= 0 && at.Territory >= 0 && at.Institution >= 0;
    if (action != 0 && !onInstitution) {
        ShowInfo(tr("Необхідно вибрати організацію"));
        return;
    }
    TInstitutionKey now{-1, -1, -1, -1};
    if (!ustan::RunInstitutionCommand(action, at, &now))
        return;
    // the tree is built anew and stands on the institution made or changed (after a deletion, on
    // the first one)
    RegisterState::instance().CurrentInstitution = now;
    UstanFilter();
}

void TFormReg_Shtat::SubdivisionCommand(int action)
{
    if (!mayChangeStaff(action == 3 ? TSecurityAccessAction::saDelete : TSecurityAccessAction::saEdit))
        return;
    const bool onSubdivision = m_subdivisions->isOpen() && m_subdivisions->currentRow() >= 0;
    if (action != 0 && !onSubdivision)
        return;
    TInstitutionKey institution = CurrentScope().subdivisionInstitution;
    if (!onSubdivision) {
        const TStaffScope scope = CurrentScope();
        institution = {scope.region, scope.group, scope.territory, scope.institution};
    }
    if (institution.Region < 0 || institution.Group < 0 || institution.Territory < 0 || institution.Institution < 0) {
        ShowInfo(tr("Необхідно вибрати організацію"));
        return;
    }
    if (!m_subdivisionWindow)
        m_subdivisionWindow = std::make_unique<TFormDic_Podrazd>(this);
    // The subdivisions of the institution as the subdivision register edits them, on the row
    // that stands current here.
    db::Transaction& tr = requireDefaultTransaction();
    db::DataSet ds(m_db, tr);
    ds.setRefreshAfterPost(true);
    podrazd::TSubdivisionConditions c;
    podrazd::AddInstitutionCondition(c, institution);
    podrazd::ApplySubdivisionQuery(ds, c, true);
    tr.startIfNeeded();
    ds.open();
    if (onSubdivision) {
        QVariantList key;
        for (const QString& f : kSubdivisionKey)
            key << m_subdivisions->value(f);
        if (!ds.locate(kSubdivisionKey, key))
            return;
    }
    const TInstitutionKey keep = RegisterState::instance().CurrentInstitution;
    RegisterState::instance().CurrentInstitution = institution;
    bool changed = false;
    try {
        switch (action) {
        case 0: changed = m_subdivisionWindow->new_podrazd(ds, m_subdivisionCount); break;
        case 1: changed = m_subdivisionWindow->copy_record(ds, m_subdivisionCount); break;
        case 2: changed = m_subdivisionWindow->edit_record(ds); break;
        default: changed = m_subdivisionWindow->delete_record(ds, m_subdivisionCount); break;
        }
    } catch (...) {
        RegisterState::instance().CurrentInstitution = keep;
        throw;
    }
    RegisterState::instance().CurrentInstitution = keep;
    if (!changed)
        return;
    QVariantList now;
    if (action != 3 && ds.isOpen() && ds.currentRow() >= 0)
        for (const QString& f : kSubdivisionKey)
            now << ds.value(f);
    ds.close();
    PodrFilter();
    if (!now.isEmpty())
        m_subdivisions->locate(kSubdivisionKey, now); // the staff rows follow the subdivision
}

void TFormReg_Shtat::VerifyRows(bool oneRow)
{
    if (!m_rows->isOpen() || m_rows->currentRow() < 0) {
        ShowInfo(tr("Записи відсутні!"));
        return;
    }
    // the counters are written: a user who may not change the schedule checks nothing
    if (!mayChangeStaff(TSecurityAccessAction::saEdit))
        return;
    const bool failed = m_verify->Verify(*m_rows, !oneRow);
    const QList<TStaffCheckLine> lines = m_verify->Protocol(*m_rows);
    RegShtatFilter(); // the recounted counters
    m_rowGrid->viewport()->update();
    if (!failed) {
        ShowInfo(oneRow ? tr("В вибраному рядку штатного розпису помилки не знайдені") : tr("Помилки не знайдені!"));
        return;
    }
    QStringList text;
    for (const TStaffCheckLine& l : lines)
        text << (oneRow ? l.message.text
                        : tr("№ %1 \"%2\" (%3): %4").arg(l.number, l.post, l.subdivision, l.message.text));
    ShowError((oneRow ? tr("В вибраному рядку штатного розпису знайдені помилки:")
                      : tr("В штатному розписі знайдені помилки (рядки з помилками виділені кольором):")) +
              QLatin1Char('\n') + text.join(QLatin1Char('\n')));
}

} // namespace vc::staff
