#include "core/state/RegisterState.h"

namespace vc {

TRegisterState& TRegisterState::instance() {
    static TRegisterState state;
    return state;
}

QString GetInstitutionOrderBy(int sort) {
    QString tail;
    switch (sort) {
    case 1:
        tail = QStringLiteral("ustan.dic_tip_zakladu_id, ustan.povna_nazva");
        break;
    case 2:
        tail = QStringLiteral("ustan.povna_nazva");
        break;
    default:
        tail = QStringLiteral("ustan.nom_ustan");
        break;
    }
    QString& order = RegisterState::instance().InstitutionOrderBy;
    order = QStringLiteral("order by ustan.nazva_obl, ustan.gruppa, ustan.nazva_ter, ") + tail;
    return order;
}

} // namespace vc
