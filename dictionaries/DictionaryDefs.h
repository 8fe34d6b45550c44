#pragma once
// The dictionaries the registers pick from: their list and editor windows as table descriptions.
// Windows with rules of their own (dictionaries/ui) start from these descriptions; the other
// subsystems open them through the pickers of dictionaries/ui/Pickers.h.
#include "shell/framework/TableDef.h"

#include <QStringList>

namespace vc::dictionaries {

const TTableDef& FormDic_Dolgnost();      // "Посади" (DIC_DOLGNOST), the posts classifier
const TTableDef& FormDic_Spec();          // "Спеціальність" (DIC_SPEC)
const TTableDef& FormDic_Viyskomat();     // "Територіальний центр комплектування та соціальної підтримки"
const TTableDef& FormDic_Kzot();          // "Статті КЗпП" (DIC_KZOT)
const TTableDef& FormDic_Vidom_Rob();     // "Відомості про роботу в трудовій книжці" (DIC_VIDOM_ROB)
const TTableDef& FormDic_Zakon();         // "Правова база" (DIC_ZAKON)
const TTableDef& FormDic_Tip_Prac();      // "Тип персоналу" (DIC_TIP_PRAC), multiple choice
const TTableDef& FormDic_Med_Prac();      // "Тип мед. персоналу" (DIC_MED_PRAC)
const TTableDef& FormDic_Kateg();         // "Категорія" (DIC_KATEG), every category
const TTableDef& FormDic_Rod_Stan();      // "Родинний стан" (DIC_ROD_STAN), both sexes
const TTableDef& FormDic_Tip_Opl();       // "Тип оплати праці" (DIC_TIP_OPL)
const TTableDef& FormDic_Vid_Opl();       // "Графа тарифікаційного списку" (DIC_VID_OPL)
const TTableDef& FormDic_Opl();           // "Вид оплати праці" (DIC_OPL)
const TTableDef& FormDic_Tip_Vidp();      // "Тип відпустки" (DIC_TIP_VIDP)
const TTableDef& FormDic_Vidpustka_Vid(); // "Вид відпустки" (DIC_VIDPUSTKA_VID)
const TTableDef& FormDic_Zvit_N();        // "Назва звіту" (DIC_ZVIT_N)
const TTableDef& FormDic_Zvit();          // "Звіти" (DIC_ZVIT), the rows of CurrentReportId
const TTableDef& FormDic_Stan_Zapisi();   // "Статус працівника" (DIC_STAN_ZAPISI)
const TTableDef& FormDic_Tarif();         // "Тарифна сітка" (DIC_TARIF), read only

// Every description above, for the program's table descriptions and the menus.
QList<const TTableDef*> AllDictionaryDefs();

// The qualification categories offered for the medical staff types of the caller (the first one
// decides the names shown for category 1) and whether the category is chosen for a staff post.
// An empty list, or types outside 0..6, offer every category.
TTableDef KategDef(const QStringList& medTypeIds, bool forStaffPost);
// The report rows of one report (DIC_ZVIT of the report's id). For picking, one definition per
// row number (the one with the smallest code) is listed, its row number shown (NOM_ROW: the
// stored NOM_STR divided by 100) and filtered as users count rows.
TTableDef ZvitDef(int reportId, bool picking = false);

} // namespace vc::dictionaries
