#include "staff/ui/StaffRowEditing.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/db/Transaction.h"
#include "staff/StaffRowSave.h"
#include "staff/StaffSql.h"
#include "staff/ui/FormReg_ShtatEd.h"
#include "staff/ui/FormReSorting.h"

#include <QCoreApplication>

namespace vc::staff {

namespace {

void tellFailure(const QString& what, const std::exception& e)
{
    WriteLog(what + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    ShowError(what + u'\n' + QString::fromUtf8(e.what()));
}

bool runEditor(QWidget* parent, const TStaffRowRecord& row, bool isEdit, TStaffKey* stored)
{
    TFormReg_ShtatEd editor(row, isEdit, parent);
    editor.exec();
    if (editor.Stored() && stored)
        *stored = editor.Row().Key();
    // a refused save leaves the list to be read again as well
    return editor.Stored() || editor.ListStale();
}

} // namespace

bool NewStaffRow(QWidget* parent, const TStaffRowPlace& place, TStaffKey& created)
{
    TStaffRowRecord row;
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        // a chosen region or group that is not an institution gets no row
        if (!scalarValue(tr, QStringLiteral("select dic_oblast_id from reg_ustan where ") + institutionWhere(),
                         institutionParams(place.institution)))
            return false;
        row = NewStaffRowRecord(place.institution, place.subdivision, &tr);
        tr.commit();
    } catch (const std::exception& e) {
        tellFailure(QCoreApplication::translate("vc::staff::StaffRowEditing", "Не вдалося почати новий рядок штатного розпису:"), e);
        return false;
    }
    return runEditor(parent, row, false, &created);
}

bool CopyStaffRow(QWidget* parent, const TStaffKey& source, TStaffKey& created)
{
    TStaffRowRecord row;
    try {
        if (!CopyStaffRowRecord(source, row))
            return false;
    } catch (const std::exception& e) {
        tellFailure(QCoreApplication::translate("vc::staff::StaffRowEditing", "Не вдалося скопіювати рядок штатного розпису:"), e);
        return false;
    }
    return runEditor(parent, row, false, &created);
}

bool EditStaffRow(QWidget* parent, const TStaffKey& key)
{
    TStaffRowRecord row;
    try {
        if (!LoadStaffRow(key, row))
            return false;
    } catch (const std::exception& e) {
        tellFailure(QCoreApplication::translate("vc::staff::StaffRowEditing", "Не вдалося прочитати рядок штатного розпису:"), e);
        return false;
    }
    return runEditor(parent, row, true, nullptr);
}

bool DeleteStaffRow(QWidget*, const TStaffKey& key)
{
    TStaffRowRemoval what;
    try {
        what = InspectStaffRowRemoval(key);
    } catch (const std::exception& e) {
        tellFailure(QCoreApplication::translate("vc::staff::StaffRowEditing", "Не вдалося прочитати рядок штатного розпису:"), e);
        return false;
    }
    if (!what.Exists)
        return false;
    if (MessageDialog(QCoreApplication::translate("vc::staff::StaffRowEditing", "Ви намагаєтесь вилучити рядок штатного розпису: ") + u'\n' + what.Name + u'\n' +
                          QCoreApplication::translate("vc::staff::StaffRowEditing", "Ви дійсно бажаєте вилучити цей рядок штатного розпису?"),
                      TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    if (what.Occupied) {
        ShowError(QCoreApplication::translate("vc::staff::StaffRowEditing", "Вилучення не можливе!!!") + u'\n' + QCoreApplication::translate("vc::staff::StaffRowEditing", "Спочатку треба звільнити людей з цієї посади."));
        return false;
    }
    if (what.DismissedPosts > 0 &&
        !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowEditing", "По даній посаді заведені звільнені записи.") + u'\n' + QCoreApplication::translate("vc::staff::StaffRowEditing", "Вони будуть автоматично вилучені!") +
                  u'\n' + QCoreApplication::translate("vc::staff::StaffRowEditing", "Продовжити?")))
        return false;
    if (what.StatementLines > 0 &&
        !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowEditing", "По даному запису існують дані в відомостях замін.") + u'\n' + QCoreApplication::translate("vc::staff::StaffRowEditing", "Вони будуть автоматично вилучені!") +
                  u'\n' + QCoreApplication::translate("vc::staff::StaffRowEditing", "Продовжити?")))
        return false;
    // everything the questions named goes in one transaction with the row, or nothing goes
    try {
        db::RunInTransaction(requireMainConnection(), [&](db::Transaction& tr) { RemoveStaffRow(key, tr); });
    } catch (const std::exception& e) {
        tellFailure(QCoreApplication::translate("vc::staff::StaffRowEditing", "Рядок штатного розпису не вилучено:"), e);
        return false;
    }
    return true;
}

bool RenumberStaffRow(QWidget* parent, const TStaffKey& row)
{
    TFormReSorting1 dialog(row, parent);
    dialog.exec();
    return dialog.Changed();
}

} // namespace vc::staff
