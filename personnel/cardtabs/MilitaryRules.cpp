#include "personnel/cardtabs/MilitaryRules.h"
#include "personnel/cardtabs/TabHelpers.h"

#include <QCoreApplication>

namespace vc::cardtabs {

namespace {
QString required(const char* field) {
    return QCoreApplication::translate("MilitaryRules", "Не введене обов'язкове для заповнення \r\nполе - \"%1\"!")
        .arg(QCoreApplication::translate("MilitaryRules", field));
}
} // namespace

QStringList MilitaryRelationNames() {
    return {QStringLiteral("Військовозобов'язаний"), QStringLiteral("Невійськовозобов'язаний"), QStringLiteral("Призовник"),
            QStringLiteral("Резервіст")};
}

QVariant NormalisedRegistrationGroup(const QVariant& relation, const QVariant& group) {
    const bool none = isNone(group) || group.toInt() == 0;
    if (!isNone(relation) && relation.toInt() == 2)
        return none ? group : QVariant(100);
    return none || group.toInt() == 100 ? QVariant(0) : group;
}

bool RelationNeedsNoService(const QVariant& relation) {
    return !isNone(relation) && (relation.toInt() == 1 || relation.toInt() == 2);
}

QList<TCheckFinding> CheckMilitaryRow(const TMilitaryCheckInput& in) {
    if (RelationNeedsNoService(in.relation))
        return {};
    const struct {
        const QString& name;
        const char* field;
        const char* caption;
    } required_[] = {
        {in.compositionName, "DIC_RID_VIYSK_ID", QT_TRANSLATE_NOOP("MilitaryRules", "Військовозобов'язаний")},
        {in.profileName, "DIC_SKLAD_ID", QT_TRANSLATE_NOOP("MilitaryRules", "Склад")},
        {in.rankName, "DIC_VIYSK_ZVAN_ID", QT_TRANSLATE_NOOP("MilitaryRules", "Військове звання")},
        {in.officeName, "DIC_VIYSKOMAT_ID", QT_TRANSLATE_NOOP("MilitaryRules", "Військкомат за місцем реєстрації")},
    };
    for (const auto& r : required_)
        if (r.name.trimmed().isEmpty() || r.name.trimmed() == QLatin1String("-"))
            return {{TCheckKind::Error, QString::fromLatin1(r.field), required(r.caption)}};
    return {};
}

bool OffersNotLiable(const QString& status, const QVariant& relation) {
    return status == QStringLiteral("Знятий з обліку") && (isNone(relation) || relation.toInt() != 1);
}

} // namespace vc::cardtabs
