#include "core/state/RegisterNavigation.h"
#include "core/db/Query.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/CommonDataUtil.h"
#include "core/keys/KeyParams.h"

#include <QCoreApplication>

namespace vc {

RegisterNavigationHooks& registerNavigationHooks() {
    static RegisterNavigationHooks hooks;
    return hooks;
}

void OpenNextRegister() {
    TRegisterState& s = RegisterState::instance();
    struct Cleared {
        TRegisterState& s;
        ~Cleared() { s.NextRegisterCode = 0; }
    } cleared{s};

    const RegisterNavigationHooks& h = registerNavigationHooks();
    if (h.freeHiddenStaffSchedule)
        h.freeHiddenStaffSchedule();
    const int code = s.NextRegisterCode;
    if (code >= int(TRegisterCode::Institutions) && code <= int(TRegisterCode::VacationSchedules) && h.openRegister)
        h.openRegister(TRegisterCode(code));
}

void OpenWorkerCard(int region, int group, int territory, int institution, int workerId) {
    TRegisterState& s = RegisterState::instance();
    s.CurrentInstitution = {region, group, territory, institution};
    if (const auto& open = registerNavigationHooks().openWorkerCard)
        open(TWorkerKey{s.CurrentInstitution, workerId});
    s.SelectedRecordId = picker::NothingChosen;
}

void SyncStaffScheduleWithInstitution(const TInstitutionKey& registerRow) {
    RegisterState::instance().CurrentInstitution = registerRow;
    if (const auto& refilter = registerNavigationHooks().refilterStaffScheduleForInstitution)
        refilter();
}

void SyncStaffScheduleWithSubdivision(const TInstitutionKey& institution, int subdivision) {
    if (const auto& sync = registerNavigationHooks().syncStaffScheduleWithSubdivision)
        sync(institution, subdivision);
}

bool OrderPointExists() {
    const TRegisterState& s = RegisterState::instance();
    TCommonDataUtil::Borrowed q;
    // The order-point window reads the point itself; here only its presence counts.
    q->setSql(QStringLiteral(
        "select 1 from reg_nakaz_txt_p txt_p "
        "where txt_p.dic_oblast_id = :dic_oblast_id and txt_p.gruppa = :gruppa "
        "and txt_p.territoriy = :territoriy and txt_p.nom_ustan = :nom_ustan "
        "and txt_p.dic_gr_nakaz_id = :dic_gr_nakaz_id and txt_p.reg_nakaz_id = :reg_nakaz_id "
        "and txt_p.reg_nakaz_txt_id = :reg_nakaz_txt_id and txt_p.reg_nakaz_txt_p_id = :reg_nakaz_txt_p_id"));
    const TInstitutionKey& u = s.CurrentInstitution;
    BindInstitutionColumns(*q, u);
    q->setParam(QStringLiteral("dic_gr_nakaz_id"), s.OrderItemKey.OrderGroup);
    q->setParam(QStringLiteral("reg_nakaz_id"), s.OrderItemKey.Order);
    q->setParam(QStringLiteral("reg_nakaz_txt_id"), s.OrderItemKey.Item);
    q->setParam(QStringLiteral("reg_nakaz_txt_p_id"), s.OrderItemKey.Point);
    q->execute();
    return q->next();
}

void ShowOrderOfRecordForEdit(bool editable) {
    if (!OrderPointExists()) {
        ShowWarning(QCoreApplication::translate("RegisterNavigation", "Наказ відсутній в реєстрі наказів!"));
        return;
    }
    if (const auto& show = registerNavigationHooks().showOrderPoint)
        show(editable);
}

void ShowOrderOfRecord() { ShowOrderOfRecordForEdit(false); }

} // namespace vc
