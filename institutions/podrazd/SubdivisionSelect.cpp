// The choosing part of TSubdivisionUtil: it opens the subdivision list of SubdivisionRegister.h,
// which itself stands on the key operations of SubdivisionUtil.cpp, so it is kept apart from them.
#include "institutions/podrazd/SubdivisionUtil.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/SelectionLists.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"

#include <memory>

namespace vc {

bool TSubdivisionUtil::Select(TSubdivisionKey& akey, QWidget* parent) {
    TFormDic_Podrazd list(parent);
    list.SetPickerMode(true);
    list.aDIC_OBLAST_ID = akey.Institution.Region;
    list.aGRUPPA = akey.Institution.Group;
    list.aTERRITORIY = akey.Institution.Territory;
    list.aNOM_USTAN = akey.Institution.Institution;
    if (akey.Subdivision > 0)
        list.aID = akey.Subdivision;
    list.Tag = TRegisterState::instance().CurrentInstitution.Institution != -1 ? 1 : 0;
    list.IsMultiSelect = false;
    if (list.exec() != QDialog::Accepted)
        return false;
    akey = {{list.aDIC_OBLAST_ID, list.aGRUPPA, list.aTERRITORIY, list.aNOM_USTAN}, list.aID};
    return true;
}

bool TSubdivisionUtil::SelectSeveral(const TInstitutionKey& ainstitution, QList<TSubdivisionKey>& achosen, QWidget* parent,
                                     TSubdivisionKey* acurrent) {
    const bool oneInstitution = ainstitution.Region >= 0 && ainstitution.Group >= 0 && ainstitution.Territory >= 0 &&
                                ainstitution.Institution >= 0;
    std::unique_ptr<TFormDic_Podrazd> list = oneInstitution ? std::make_unique<TFormDic_Podrazd>(ainstitution, parent)
                                                            : std::make_unique<TFormDic_Podrazd>(parent);
    if (!oneInstitution) {
        list->aDIC_OBLAST_ID = list->aGRUPPA = list->aTERRITORIY = list->aNOM_USTAN = -1;
        list->Tag = 0;
    }
    if (acurrent && acurrent->Subdivision > 0)
        list->aID = acurrent->Subdivision;
    list->SetPickerMode(true);
    list->IsMultiSelect = true;
    TSelectedSubdivisionList ticked;
    for (const TSubdivisionKey& k : achosen)
        ticked.Add(k);
    list->Subdivisions = &ticked;
    // the register's texts of the ticked rows (name; id and code; id and Tervolk number), so that
    // unticking one takes its texts away
    {
        db::Database& database = list->d_s().database();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select p.nazva, p.prioritet, p.tervolk_podrazd_id from dic_podrazd p") + keyWhere() +
                  QStringLiteral(" and p.dic_podrazd_id = :dic_podrazd_id"));
        for (const TSubdivisionKey& k : achosen) {
            SetKeyParams(q, k);
            q.execute();
            if (q.next()) {
                const QString id = QString::number(k.Subdivision) + QLatin1Char(',');
                list->MultiSelectList << q.value(0).toString();
                list->MultiSelectListPrioritet << id + q.value(1).toString();
                list->MultiSelectListTervolkID << id + q.value(2).toString();
            }
            q.close();
        }
        tr.commit();
    }
    if (list->exec() != QDialog::Accepted)
        return false;
    achosen = ticked.items();
    if (acurrent)
        *acurrent = {{list->aDIC_OBLAST_ID, list->aGRUPPA, list->aTERRITORIY, list->aNOM_USTAN}, list->aID};
    return true;
}

} // namespace vc
