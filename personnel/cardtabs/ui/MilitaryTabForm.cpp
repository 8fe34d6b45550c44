#include "personnel/cardtabs/ui/MilitaryTabForm.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/cardtabs/MilitaryRules.h"
#include "personnel/cardtabs/MilitaryTab.h"
#include "shell/framework/TableEditForm.h"

namespace vc::cardtabs {

namespace {
bool isNone(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The name of a dictionary row ("" when there is none); the values are bound.
QString nameOf(db::Transaction& tx, const QString& sql, const QVariantList& values) {
    for (const QVariant& v : values)
        if (isNone(v))
            return QString();
    tx.startIfNeeded();
    db::Query q(tx.database(), tx);
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.setParam(i, values.at(i));
    q.open();
    const QString name = q.next() ? q.value(0).toString() : QString();
    q.close();
    return name;
}
} // namespace

TFormReg_Kadr_Viysk::TFormReg_Kadr_Viysk(QWidget* parent) : TCardTabForm(Reg_Kadr_Viysk(), parent) {}

QVariantMap TFormReg_Kadr_Viysk::NewRowValues() const {
    // both offices in the worker's region until one is chosen
    const int region = Worker().Institution.Region;
    return {{QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID"), region}, {QStringLiteral("ADDRESS_VIYSKOMAT_DIC_OBLAST_ID"), region}};
}

bool TFormReg_Kadr_Viysk::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    db::Transaction& tx = ds.updateTransaction();
    const QVariant relation = ds.value(QStringLiteral("VIDNOSHENNYA"));
    ds.setValue(QStringLiteral("DIC_GR_OBLIK_ID"),
                NormalisedRegistrationGroup(relation, ds.value(QStringLiteral("DIC_GR_OBLIK_ID"))));
    if (RelationNeedsNoService(relation))
        for (const char* f : {"DIC_RID_VIYSK_ID", "DIC_VIYSK_ZVAN_ID", "VIYSKOMAT_DIC_OBLAST_ID", "DIC_VIYSKOMAT_ID",
                              "ADDRESS_VIYSKOMAT_DIC_OBLAST_ID", "ADDRESS_DIC_VIYSKOMAT_ID"})
            ds.setValue(QString::fromLatin1(f), QVariant());
    // officers have no registration group and fitness
    if (ds.value(QStringLiteral("DIC_RID_VIYSK_ID")).toInt() == 1) {
        ds.setValue(QStringLiteral("DIC_GR_OBLIK_ID"), 0);
        ds.setValue(QStringLiteral("DIC_PRIDATNIST_ID"), 0);
    }
    const QString status = ds.value(QStringLiteral("STATUS")).toString();
    if (status != QStringLiteral("Знятий з обліку")) {
        ds.setValue(QStringLiteral("OBLIK_DATE"), QVariant());
        ds.setValue(QStringLiteral("OBLIK_REASON"), QVariant());
    }

    TMilitaryCheckInput in;
    in.relation = relation;
    in.compositionName = nameOf(tx, QStringLiteral("select nazva from dic_rid_viysk where dic_rid_viysk_id = ?"),
                                {ds.value(QStringLiteral("DIC_RID_VIYSK_ID"))});
    in.profileName = nameOf(tx, QStringLiteral("select nazva from dic_sklad where dic_rid_viysk_id = ? and dic_sklad_id = ?"),
                            {ds.value(QStringLiteral("DIC_RID_VIYSK_ID")), ds.value(QStringLiteral("DIC_SKLAD_ID"))});
    in.rankName = nameOf(tx, QStringLiteral("select nazva from dic_viysk_zvan where dic_viysk_zvan_id = ?"),
                         {ds.value(QStringLiteral("DIC_VIYSK_ZVAN_ID"))});
    in.officeName = nameOf(tx, QStringLiteral("select nazva from dic_viyskomat where dic_oblast_id = ? and dic_viyskomat_id = ?"),
                           {ds.value(QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID")), ds.value(QStringLiteral("DIC_VIYSKOMAT_ID"))});
    for (const TCheckFinding& f : CheckMilitaryRow(in)) {
        if (QWidget* box = editor->Editor(f.field); box && box->isEnabled())
            box->setFocus();
        ShowError(f.message);
        return false;
    }
    if (OffersNotLiable(status, relation) &&
        AskYesNo(tr("Встановити знятому з обліку статус \"Невійськовозобов'язаний\"?")))
        ds.setValue(QStringLiteral("VIDNOSHENNYA"), 1);
    return true;
}

} // namespace vc::cardtabs
