#include "reports/engine/ReportDrillDown.h"

#include <QCoreApplication>
#include <QHash>

namespace vc::reports {

namespace {

QHash<int, TExplainRoutine>& routines()
{
    static QHash<int, TExplainRoutine> r;
    return r;
}

} // namespace

QList<TListField> DrillDownPostFields()
{
    using K = TFieldKind;
    return {{QStringLiteral("REG_SHTAT_ID"), QCoreApplication::translate("vc::reports::DrillDown", "Код в шт.розкл."), K::Integer, false},
            {QStringLiteral("PRIORITET"), QCoreApplication::translate("vc::reports::DrillDown", "№ рядка в шт.р."), K::Text},
            {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::reports::DrillDown", "Назва посади в шт.розкл."), K::Text},
            {QStringLiteral("STAVKA"), QCoreApplication::translate("vc::reports::DrillDown", "Штатних"), K::Float},
            {QStringLiteral("STAVKA_ZAN"), QCoreApplication::translate("vc::reports::DrillDown", "Зайнятих"), K::Float, false},
            {QStringLiteral("stavka_zan_all"), QCoreApplication::translate("vc::reports::DrillDown", "Зайнятих"), K::Float},
            {QStringLiteral("STAVKA_FIZ"), QCoreApplication::translate("vc::reports::DrillDown", "Фіз.осіб"), K::Integer},
            {QStringLiteral("STAVKA_FIZ_20"), QCoreApplication::translate("vc::reports::DrillDown", "Физ.ос.ф20"), K::Integer},
            {QStringLiteral("povna_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Назва установи"), K::Text},
            {QStringLiteral("nazva1"), QCoreApplication::translate("vc::reports::DrillDown", "Підрозділ"), K::Text},
            {QStringLiteral("ST_POL"), QCoreApplication::translate("vc::reports::DrillDown", "Стац/Пол/Дез"), K::Text},
            {QStringLiteral("BUD_HOZ"), QCoreApplication::translate("vc::reports::DrillDown", "Бюдж/Госпрозр"), K::Text},
            {QStringLiteral("nazva2"), QCoreApplication::translate("vc::reports::DrillDown", "Спеціальність"), K::Text}};
}

QList<TListField> DrillDownPersonFields()
{
    using K = TFieldKind;
    return {{QStringLiteral("tab_nom"), QCoreApplication::translate("vc::reports::DrillDown", "Таб. №"), K::Text},
            {QStringLiteral("fio"), QCoreApplication::translate("vc::reports::DrillDown", "П.І.Б."), K::Text},
            {QStringLiteral("stavka"), QCoreApplication::translate("vc::reports::DrillDown", "Ставка"), K::Float},
            {QStringLiteral("STAVKA2"), QCoreApplication::translate("vc::reports::DrillDown", "Ставка*k"), K::Float},
            {QStringLiteral("stavka3"), QCoreApplication::translate("vc::reports::DrillDown", "Ставка (врах. в зайнятих)"), K::Float},
            {QStringLiteral("priyiom_date_on"), QCoreApplication::translate("vc::reports::DrillDown", "З якого часу "), K::Date},
            {QStringLiteral("tip_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Вид працевлаштування"), K::Text},
            {QStringLiteral("noviy"), QCoreApplication::translate("vc::reports::DrillDown", "Осн.пос."), K::Text},
            {QStringLiteral("povna_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Назва установи"), K::Text},
            {QStringLiteral("podr_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Підрозділ"), K::Text},
            {QStringLiteral("st_pol"), QCoreApplication::translate("vc::reports::DrillDown", "Стац/Пол/Дез"), K::Text},
            {QStringLiteral("BUD_HOZ"), QCoreApplication::translate("vc::reports::DrillDown", "Бюдж/Госпрозр"), K::Text},
            {QStringLiteral("riven_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Рівень освіти"), K::Text},
            {QStringLiteral("MED_NOT"), QCoreApplication::translate("vc::reports::DrillDown", "медичний/немедичний"), K::Text},
            {QStringLiteral("NEPOLNIY"), QCoreApplication::translate("vc::reports::DrillDown", "Неповний робочий день/тиждень"), K::Text},
            {QStringLiteral("spec_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Спеціальність"), K::Text},
            {QStringLiteral("kateg_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Категорія"), K::Text},
            {QStringLiteral("tip_z_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Тип закладу (повний)"), K::Text},
            {QStringLiteral("shtat_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Основна посада (назва в шт. розписі)"), K::Text},
            {QStringLiteral("PROHOD_DATE_TO"), QCoreApplication::translate("vc::reports::DrillDown", "Дата проходження курсів"), K::Date},
            {QStringLiteral("TERMIN_DATE_TO"), QCoreApplication::translate("vc::reports::DrillDown", "Атестація (термін до)"), K::Date},
            {QStringLiteral("stan_zapisi"), QCoreApplication::translate("vc::reports::DrillDown", "Статус посади"), K::Text},
            {QStringLiteral("POSTIYNO"), QCoreApplication::translate("vc::reports::DrillDown", "Термін працевлаштування"), K::Text},
            {QStringLiteral("za_osn"), QCoreApplication::translate("vc::reports::DrillDown", "На час відсутності осн.прац."), K::Text},
            {QStringLiteral("STAVKA_FIZ_20"), QCoreApplication::translate("vc::reports::DrillDown", "Физ.ос.ф20"), K::Integer},
            {QStringLiteral("status_prac"), QCoreApplication::translate("vc::reports::DrillDown", "Статус прац-ка"), K::Text},
            {QStringLiteral("inst_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Назва інституту"), K::Text},
            {QStringLiteral("spec_dipl_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Специальность по диплому"), K::Text},
            {QStringLiteral("med_nazva"), QCoreApplication::translate("vc::reports::DrillDown", "Тип мед. персоналу"), K::Text},
            {QStringLiteral("nazva_pos"), QCoreApplication::translate("vc::reports::DrillDown", "Посада з класиф."), K::Text}};
}

void RegisterDrillDown(int reportId, TExplainRoutine routine)
{
    if (routine)
        routines().insert(reportId, std::move(routine));
    else
        routines().remove(reportId);
}

bool HasDrillDown(int reportId) { return routines().contains(reportId); }

TExplainResult DecryptReport(db::Database& database, const TExplainRequest& request)
{
    const auto it = routines().constFind(request.reportId);
    if (it == routines().constEnd()) {
        TExplainResult r;
        r.note = QCoreApplication::translate("vc::reports::DrillDown", "Роз'яснення для даного звіту відсутнє");
        r.rowBound = false;
        return r;
    }
    return (*it)(database, request);
}

} // namespace vc::reports
