#include "personnel/cardtabs/ui/MilitaryTabForm.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/cardtabs/MilitaryRules.h"
#include "personnel/cardtabs/MilitaryTab.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "shell/framework/FieldEditors.h"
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
// The name of a dictionary row read in a transaction of its own ("" when there is none).
QString readName(db::Database& database, const QString& sql, const QVariantList& values) {
    db::Transaction rt(database, db::TransactionParams::readOnly());
    const QString name = nameOf(rt, sql, values);
    rt.commit();
    return name;
}
} // namespace

void TFormReg_Kadr_Viysk::EditorCreated(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    db::Database& database = ds.database();
    auto* composition = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_RID_VIYSK_ID")));
    auto* profile = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_SKLAD_ID")));
    if (profile) {
        profile->setNameReader([&ds, &database](const QVariant& id) {
            return readName(database, QStringLiteral("select nazva from dic_sklad where dic_rid_viysk_id = ? and dic_sklad_id = ?"),
                            {ds.value(QStringLiteral("DIC_RID_VIYSK_ID")), id});
        });
        profile->setPicker([editor, &ds](const QString& shown) -> std::optional<QVariant> {
            const QVariant c = ds.value(QStringLiteral("DIC_RID_VIYSK_ID"));
            const int corps = c.isValid() && !c.isNull() && c.toInt() > 0 ? c.toInt() : -1;
            const std::optional<TSkladChoice> chosen = PickSkladProfile(editor, corps, shown);
            if (!chosen)
                return std::nullopt;
            if (corps <= 0 && chosen->composition > 0)
                ds.setValue(QStringLiteral("DIC_RID_VIYSK_ID"), chosen->composition);
            return QVariant(chosen->id);
        });
        // Another composition: the profile shown is that composition's, or none.
        if (composition)
            connect(composition, &TLookupEdit::valueChanged, profile, [profile] { profile->refreshName(); });
    }
    const struct {
        const char* region;
        const char* office;
    } pairs[] = {{"VIYSKOMAT_DIC_OBLAST_ID", "DIC_VIYSKOMAT_ID"}, {"ADDRESS_VIYSKOMAT_DIC_OBLAST_ID", "ADDRESS_DIC_VIYSKOMAT_ID"}};
    for (const auto& pair : pairs) {
        auto* office = qobject_cast<TLookupEdit*>(editor->Editor(QString::fromLatin1(pair.office)));
        if (!office)
            continue;
        const QString regionField = QString::fromLatin1(pair.region);
        const bool registration = QLatin1String(pair.office) == QLatin1String("DIC_VIYSKOMAT_ID");
        office->setNameReader([&ds, &database, regionField](const QVariant& id) {
            return readName(database, QStringLiteral("select nazva from dic_viyskomat where dic_oblast_id = ? and dic_viyskomat_id = ?"),
                            {ds.value(regionField), id});
        });
        office->setPicker([editor, &ds, regionField, registration](const QString& shown) -> std::optional<QVariant> {
            const QVariant r = ds.value(regionField);
            const auto chosen = PickMilitaryOfficeInTwoSteps(editor, r.isValid() && !r.isNull() ? r.toInt() : 0, shown);
            if (!chosen)
                return std::nullopt;
            ds.setValue(regionField, chosen->first);
            // The first office given is also the one of the place of residence.
            if (registration) {
                auto* residence = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("ADDRESS_DIC_VIYSKOMAT_ID")));
                if (residence && residence->displayName().trimmed().isEmpty()) {
                    ds.setValue(QStringLiteral("ADDRESS_VIYSKOMAT_DIC_OBLAST_ID"), chosen->first);
                    residence->setValue(chosen->second);
                    residence->refreshName();
                }
            }
            return QVariant(chosen->second);
        });
    }
}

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
