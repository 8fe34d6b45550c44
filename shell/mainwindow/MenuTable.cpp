#include "shell/mainwindow/MenuTable.h"

#include <QHash>

namespace vc {

namespace {

using F = TCommandFamily;
using Entries = std::vector<TMenuEntry>;

TMenuEntry sep() { return TMenuEntry{QString(), QString(), F::Separator, {}, {}, {}, false}; }
TMenuEntry sub(const char* action, const QString& caption, Entries children)
{
    return TMenuEntry{QString::fromLatin1(action), caption, F::Submenu, {}, {}, std::move(children), false};
}
TMenuEntry cmd(const char* action, const QString& caption, F family, const QString& target = {},
               const QVariant& argument = {})
{
    return TMenuEntry{QString::fromLatin1(action), caption, family, target, argument, {}, false};
}
TMenuEntry D(const char* action, const QString& caption, const char* cls) { return cmd(action, caption, F::Dictionary, QString::fromLatin1(cls)); }
TMenuEntry T(const char* action, const QString& caption, const char* cls) { return cmd(action, caption, F::Tool, QString::fromLatin1(cls)); }
TMenuEntry P(const char* action, const QString& caption, const char* proc, const QVariant& arg = {}) { return cmd(action, caption, F::ReportProcedure, QString::fromLatin1(proc), arg); }
TMenuEntry W(const char* action, const QString& caption, const char* cls, const QVariant& arg = {}) { return cmd(action, caption, F::ReportWindow, QString::fromLatin1(cls), arg); }
TMenuEntry K(const char* action, const QString& caption, const char* op, const QVariant& arg = {}) { return cmd(action, caption, F::Call, QString::fromLatin1(op), arg); }
TMenuEntry M(const char* action, const QString& caption, const QString& file) { return cmd(action, caption, F::Manual, file); }
TMenuEntry C(const char* action, const QString& caption, const char* chain) { return cmd(action, caption, F::Chain, QString::fromLatin1(chain)); }
TMenuEntry R(const char* action, const QString& caption, int code) { return cmd(action, caption, F::Register, {}, code); }
TMenuEntry S(const char* action, const QString& caption) { return cmd(action, caption, F::Special); }
TMenuEntry hidden(TMenuEntry e) { e.hidden = true; return e; }

// Report kinds of the report windows.
enum ReportType { form6pv = 0, form6b, form6bt2, form10poi, formMilitaryRecord, formQualReqDoc, formQualReqNurse, formWorkerByYear, formAttestReport };
enum ReportOperationalType { roAgeList = 0, roBirthList, roTemporarilyAway, roTemporarilyWork, roChildren, roChangeList, roAttestation, roQualification };
enum VacationListType { vltByPersonnel = 0, vltByMedType, vltResyDays };

const char* const kForm6PV = "TfReportForm6PV.ShowReport";
const char* const kOperational = "TfReportOperational.ShowReport";
const char* const kVacationList = "TfVacationList.ShowInstance";
const char* const kReportForm = "TReportForm.ShowReport";

Entries dictionaries()
{
    return {
        C("N9z", QStringLiteral("Область, район, населений пункт"), "N9"),
        C("N62z", QStringLiteral("Область, група, територія"), "N62"),
        sub("NasPunctZ", QStringLiteral("Населений пункт"), {
            S("N57z", QStringLiteral("Населений пункт")),
            D("N56z", QStringLiteral("Тип населеного пункту"), "TFormDic_Tip_Nas_Punkt"),
        }),
        sep(),
        sub("TipZakladZ", QStringLiteral("Тип закладу, підрозділу"), {
            D("N61z", QStringLiteral("Тип закладу (повний)"), "TFormDic_Tip_Zakladu"),
            D("N7z", QStringLiteral("Тип закладу (скорочений)"), "TFormDic_Tip_Ustan"),
            D("N131z", QStringLiteral("Тип підрозділу"), "TFormDic_Tip_Podrazd"),
            D("actPodrazd20", QStringLiteral("Тип підрозділу ф.&20 т.1001"), "TFormDic_Tip_Podrazd20"),
        }),
        D("N25z", QStringLiteral("Сфера управління"), "TFormDic_Subordinate"),
        D("N12z", QStringLiteral("Посада"), "TFormDic_Dolgnost"),
        D("N19z", QStringLiteral("Спеціальність"), "TFormDic_Spec"),
        D("N39z", QStringLiteral("Тип персоналу"), "TFormDic_Tip_Prac"),
        D("N17z", QStringLiteral("Тип мед. персоналу"), "TFormDic_Med_Prac"),
        sep(),
        sub("N124z", QStringLiteral("Родина"), {
            D("N16z", QStringLiteral("Родинний стан"), "TFormDic_Rod_Stan"),
            D("N20z", QStringLiteral("Члени родини"), "TFormDic_Chlen_Rod"),
        }),
        D("N49z", QStringLiteral("Категорії, пенсії"), "TFormDic_Invalidnist"),
        D("N15z", QStringLiteral("Вид житла для незабезпечених"), "TFormDic_Gitlo"),
        sep(),
        sub("N30z", QStringLiteral("Освіта"), {
            D("N23z", QStringLiteral("Рівень освіти"), "TFormDic_Riven_Osvit"),
            D("N22z", QStringLiteral("Вид документу про освіту"), "TFormDic_Diplom"),
            D("N24z", QStringLiteral("Навчальний заклад: інститут, училище та інш."), "TFormDic_Institut"),
            D("N26z", QStringLiteral("Спеціальність по диплому"), "TFormDic_Spec_Dipl"),
            D("N77z", QStringLiteral("Кваліфікація по диплому"), "TFormDic_Kval_Dipl"),
            D("N29z", QStringLiteral("Науковий ступінь, вчене звання"), "TFormDic_Vchen_Stup"),
            D("N_vnZ", QStringLiteral("Види наук"), "TFormDic_Vid_Nauk"),
            D("N27z", QStringLiteral("Мова"), "TFormDic_Mova"),
        }),
        sub("N35z", QStringLiteral("Кваліфікація, атестація"), {
            D("N31z", QStringLiteral("Місце підвищення кваліфікації"), "TFormDic_Prohodg"),
            D("N32z", QStringLiteral("Вид підготовки"), "TFormDic_Vid_Pidg"),
            D("N34z", QStringLiteral("Категорія"), "TFormDic_Kateg"),
            D("N106z", QStringLiteral("Атестація. Орган"), "TFormDic_A_Organ"),
        }),
        sep(),
        sub("VibirZ", QStringLiteral("Вибірний орган, посада"), {
            D("N53z", QStringLiteral("Вибірний орган"), "TFormDic_Vibir_Organ"),
            D("N54z", QStringLiteral("Вибірна посада"), "TFormDic_Vibir_Posada"),
        }),
        D("N52z", QStringLiteral("Почесне звання, нагороди"), "TFormDic_Poch_Zvan"),
        sep(),
        sub("N42z", QStringLiteral("Військовий облік"), {
            C("N43z", QStringLiteral("Територіальний центр комплектування"), "N43"),
            D("N45z", QStringLiteral("Група обліку"), "TFormDic_Gr_Oblik"),
            D("N46z", QStringLiteral("Військовозобов'язаний"), "TFormDic_Rid_Viysk"),
            D("N47z", QStringLiteral("Військове звання"), "TFormDic_Viysk_Zvan"),
            D("N65z", QStringLiteral("Придатність"), "TFormDic_Pridatnist"),
            S("N66z", QStringLiteral("Склад")),
            D("N67z", QStringLiteral("Розділ, пункт"), "TFormDic_Rozdil_Punkt"),
        }),
        sep(),
        sub("N64z", QStringLiteral("Трудова діяльність"), {
            D("N59z", QStringLiteral("Вид працевлаштування"), "TFormDic_Tip_Sumis"),
            D("N38z", QStringLiteral("Причина відсутності працівника"), "TFormDic_Vidsutnist"),
            D("N50z", QStringLiteral("Тип відпустки"), "TFormDic_Tip_Vidp"),
            D("N41z", QStringLiteral("Вид відпустки"), "TFormDic_Vidpustka_Vid"),
            D("N55z", QStringLiteral("Умови праці"), "TFormDic_Shkidl"),
            D("N105z", QStringLiteral("Святкові та неробочі дні"), "TFormDic_Svyata"),
            D("N_8z", QStringLiteral("Посада керівника"), "TFormDic_Nach"),
            sep(),
            D("N114z", QStringLiteral("Ліцензія. Орган"), "TFormDic_L_Organ"),
            D("N115z", QStringLiteral("Акредитаційна комісія"), "TFormDic_Akred"),
            sep(),
            D("N126z", QStringLiteral("Відомості про роботу в трудовій книжці"), "TFormDic_Vidom_Rob"),
            D("N127z", QStringLiteral("Статті КЗпП"), "TFormDic_Kzot"),
            K("ExperienceTypeAction", QStringLiteral("Вид стажу"), "TFormDic_ExperienceType.ShowDictionary"),
            sep(),
            K("actWorkType", QStringLiteral("Графік роботи"), "TFWorkType.ShowInstance", QStringLiteral("wtAll")),
        }),
        sub("N8Z", QStringLiteral("Накази"), {
            D("N85z", QStringLiteral("Група наказів"), "TFormDic_Gr_Nakaz"),
            C("N86z", QStringLiteral("Тип наказу"), "N86"),
            T("N73z", QStringLiteral("Вид наказу"), "TDicOrderItemsForm"),
            D("N119z", QStringLiteral("Текст наказу"), "TFormDic_Txt_Nakaz"),
            D("N36z", QStringLiteral("Текст підстави в наказі"), "TFormDic_Pidstava"),
        }),
        sub("N_opl_0z", QStringLiteral("Оплата праці"), {
            D("N_olp_1z", QStringLiteral("Графа тарифікаційного списку"), "TFormDic_Vid_Opl"),
            D("N_opl_2z", QStringLiteral("Тип оплати праці"), "TFormDic_Tip_Opl"),
            D("N_opl_3z", QStringLiteral("Вид оплати праці"), "TFormDic_Opl"),
            K("MinimalSalaryAction", QStringLiteral("Мінімальна заробітна плата. Тарифний список"), "TFormDic_MinSalary.ShowDictionary"),
            K("acHeadSalary", QStringLiteral("Оклад головного лікаря"), "TFormDic_HeadSalary.ShowDictionary"),
        }),
        sep(),
        D("N58z", QStringLiteral("Статус працівника"), "TFormDic_Stan_Zapisi"),
        sub("N60z", QStringLiteral("Правова база"), {
            D("N116z", QStringLiteral("Видавник документу"), "TFormDic_Vidavnik"),
            D("N123z", QStringLiteral("Правова база"), "TFormDic_Zakon"),
        }),
    };
}

Entries registers()
{
    return {
        R("N6z", QStringLiteral("Медичний заклад"), 1),
        R("N11z", QStringLiteral("Підрозділ"), 2),
        sep(),
        R("N14z", QStringLiteral("Штатний розпис"), 3),
        R("N122z", QStringLiteral("Відомість замін штатного розпису"), 4),
        sep(),
        R("N18z", QStringLiteral("Кадри"), 5),
        R("actSchedule", QStringLiteral("Графік роботи"), 7),
        R("actVacationSchedule", QStringLiteral("Графік відпусток"), 8),
        sep(),
        R("N88z", QStringLiteral("Накази"), 6),
        hidden(K("acShowStaffOrders", QStringLiteral("Реєстр наказів"), "TStaffOrdersForm.ShowStaffOrders")),
    };
}

Entries documents()
{
    const QString doctors = QStringLiteral("1, 4"), nurses = QStringLiteral("2, 5"), others = QStringLiteral("6");
    return {
        W("N76z", QStringLiteral("Універсальний звіт"), "TUnivers_Sel"),
        sep(),
        P("N98z", QStringLiteral("Журнал обліку прийняття на роботу"), "BuildHiringJournal"),
        P("N99z", QStringLiteral("Журнал обліку звільнення працівників"), "BuildDismissalJournal"),
        P("N100z", QStringLiteral("Кількість вакантних посад та зайнятих за суміс."), "BuildVacantPostsReport"),
        P("N101z", QStringLiteral("Укомплектованість"), "BuildStaffingReport"),
        P("N102z", QStringLiteral("Кількість працюючих пенсіонерів"), "BuildWorkingPensionersReport"),
        P("N89z", QStringLiteral("Розподіл по віку"), "BuildAgeDistributionReport"),
        sub("N103z", QStringLiteral("Атестація"), {
            P("zAttest", QStringLiteral("лікарі, провізори"), "BuildAttestationList", doctors),
            P("zAttestS", QStringLiteral("середні, фармацевти"), "BuildAttestationList", nurses),
            P("zAttestI", QStringLiteral("інші"), "BuildAttestationList", others),
            sep(),
            W("acAttestReport", QStringLiteral("Діючі атестації"), kForm6PV, formAttestReport),
        }),
        sub("N95z", QStringLiteral("Не атестовані"), {
            P("zNotAttest", QStringLiteral("лікарі, провізори"), "BuildNotAttestedList", doctors),
            P("zNotAttestS", QStringLiteral("середні, фармацевти"), "BuildNotAttestedList", nurses),
            P("zNotAttestI", QStringLiteral("інші"), "BuildNotAttestedList", others),
        }),
        sub("N104z", QStringLiteral("Підвищення кваліфікації"), {
            P("zQualification", QStringLiteral("лікарі, провізори"), "BuildQualificationList", doctors),
            P("zQualificationS", QStringLiteral("середні, фармацевти"), "BuildQualificationList", nurses),
            P("zQualificationI", QStringLiteral("інші"), "BuildQualificationList", others),
        }),
        P("actEmployeesAtPartialRates", QStringLiteral("Кількість працівників на неповних ставках"), "BuildEmployeesAtPartialRatesReport"),
        sep(),
        sub("", QStringLiteral("Форми статистичної звітності МОЗ України"), {
            sub("N_f17z", QStringLiteral("Форма 1&7. Звіт про Веллумкер"), {
                P("N1710001z", QStringLiteral("Табл.&1000. Веллумкер. Лікарі"), "BuildForm17Table1000"),
                P("N_f17_1001z", QStringLiteral("Табл.1&001. Веллумкер. Середній медичний персонал"), "BuildForm17Table1001"),
                P("N1710003z", QStringLiteral("Табл.100&3. Веллумкер. Лікарі пенс.віку, сільська місцевість"), "BuildForm17Table1003"),
                P("N1710004z", QStringLiteral("Табл.100&4. Веллумкер. Середній медичний персонал пенс.віку, сільська місцевість"), "BuildForm17Table1004"),
                sep(),
                W("acForm17t1000", QStringLiteral("Таблиця 1000. Штат працівників та кадри"), kReportForm, 1),
                W("Action4", QStringLiteral("Таблиця 1100. Дані щодо інтернів з розподілом за спеціальностями"), kReportForm, 3),
                W("Action7", QStringLiteral("Таблиця &2000. Дані щодо професіоналів з вищою немедичною освітою, які займають посади лікарів"), kReportForm, 6),
                W("Action6", QStringLiteral("Таблиця 3000. Дані щодо лікарів-інтернів, які проходять інтернатуру за кошти фізичних"), kReportForm, 4),
                W("Action5", QStringLiteral("Таблиця 4000. Дані щодо лікарів, які отримують інші види післядипломної освіти, окрім інтернатури"), kReportForm, 5),
                W("Action3", QStringLiteral("Таблиця &5000. Розподіл за віком та статтю фактично працюючих"), kReportForm, 2),
            }),
            sub("N_f20z", QStringLiteral("Форма &20. Звіт лік-проф. закладу"), {
                P("N201001z", QStringLiteral("Табл.1&001. Заклад та  його підрозділи"), "BuildForm20Table1001"),
                P("N2011001z", QStringLiteral("Табл.&1100. Штати закладу на кінець звітного року"), "BuildForm20Table1100"),
                P("N_f20_1101z", QStringLiteral("Табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою"), "BuildForm20Table1101"),
                P("zF201103", QStringLiteral("Табл.110&3. Пункти охорони здоров'я"), "BuildForm20Table1103"),
                P("zF201104", QStringLiteral("Табл.110&4. Штати відділень на госпрозрахунку та спецкоштах"), "BuildForm20Table1104", false),
                P("zF201106", QStringLiteral("Табл.1106. Діяльність пункту (від.) нев. мед. допомоги. Штати."), "BuildForm20Table1106"),
            }),
            sub("", QStringLiteral("Форма 22. Звіт станції шв. мед. доп."), {
                P("actF22_0001", QStringLiteral("Розділ &1. Кількість закладів швидкої медичної допомоги на кінець звітного року"), "BuildForm22Section1"),
                P("actF22_1100", QStringLiteral("Розділ &2. Штати закладу на кінець звітного року"), "BuildForm22Section2"),
                P("actF22_0003", QStringLiteral("Розділ &3. Кількість персоналу за стажем роботи та віком на кінець звітного року"), "BuildForm22Section3"),
                P("actF22_0004", QStringLiteral("Розділ &4. Кваліфікація працівників на кінець звітного року"), "BuildForm22Section4"),
            }),
            sub("", QStringLiteral("Форма 24. Звіт &ФАПу"), {
                P("actF24_2100", QStringLiteral("Табл.2100. &Штати."), "BuildForm24Table2100"),
            }),
            sub("", QStringLiteral("Форма 2&5. Звіт будинку дитини"), {
                P("actF25_2100", QStringLiteral("Табл.2100. &Штати закладу."), "BuildForm25Table2100"),
            }),
            sub("", QStringLiteral("Форма 44. Звіт &санаторію"), {
                P("actF44_1001", QStringLiteral("Табл.1001. &Штати."), "BuildForm44Table1001"),
            }),
            sub("N_f46z", QStringLiteral("Форма &46. Звіт про штати СЕС"), {
                P("actF46_2013_t1", QStringLiteral("ГУ ДСЕС. Табл.&1. Штати закладу на кінець звітного року"), "BuildForm46Table1Ed2013"),
                P("actF46_2013_t2", QStringLiteral("ГУ ДСЕС. Табл.&2. Посади на кінець звітного року"), "BuildForm46Table2Ed2013"),
                P("actF46_2013_LC_t1", QStringLiteral("ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року"), "BuildForm46LcTable1Ed2013"),
                P("actF46_2013_LC_t2", QStringLiteral("ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року"), "BuildForm46LcTable2Ed2013"),
            }),
        }),
        hidden(P("actF17t1000d", QStringLiteral("Форма &17. Отчёт о штатах и кадрах. Табл.1000. Штаты и кадры учреждения на конец отчетного года."), "BuildForm17Table1000Ru")),
        sub("", QStringLiteral("Розширені форми на основі статистичної звітності МОЗ України"), {
            P("N2011001exz", QStringLiteral("Форма &20. табл.1100. Штати закладу на кінець звітного року"), "BuildExtendedForm20Table1100"),
            P("N_f20_1101ez", QStringLiteral("Форма 2&0. табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою"), "BuildExtendedForm20Table1101"),
            P("zF201104e", QStringLiteral("Форма 20. табл.&1104. Штати відділень на госпрозрахунку та спецкоштах"), "BuildForm20Table1104", true),
            P("N1710001ez", QStringLiteral("Форма 1&7. табл.1000. Веллумкер. Лікарі"), "BuildExtendedForm17Table1000"),
            P("N_f17_1001ez", QStringLiteral("Форма 17. табл.1001. Веллумкер. Середній медичний персонал"), "BuildExtendedForm17Table1001"),
        }),
        sep(),
        W("N83z", QStringLiteral("Звіти за штатним розписом"), "TZvitShtatPodr"),
        W("DOC_OPL1z", QStringLiteral("Звіти з оплати праці"), "TZvitOplat"),
        K("ExperienciesReportAction", QStringLiteral("Звіт по стажу"), "TReportExperienciesForm.ShowReport"),
        K("WorkDaysReportAction", QStringLiteral("Звіт з непрацездатності"), "TReportWorkDaysForm.ShowReport"),
        sub("actReportOperational", QStringLiteral("Звіти: оперативна інформація"), {
            W("actReportOperationalAttestation", QStringLiteral("Списки з атестації: атестовані, неатестовані та ін."), kOperational, roAttestation),
            W("actReportOperationalQualification", QStringLiteral("Списки з кваліфікації"), kOperational, roQualification),
            W("actReportOperationalAgeList", QStringLiteral("Списки по віку: пенсійний, предпенсійний та інш."), kOperational, roAgeList),
            W("actReportOperationalBirthList", QStringLiteral("Дні народження за період"), kOperational, roBirthList),
            W("actReportOperationalChildren", QStringLiteral("Списки дітей"), kOperational, roChildren),
            W("actReportOperationalTemporarilyAway", QStringLiteral("Тимчасово відсутні у яких закінч. відпустка"), kOperational, roTemporarilyAway),
            W("actReportOperationalTemporarilyWork", QStringLiteral("Тимчасово працюючі у яких закінч. термін"), kOperational, roTemporarilyWork),
            W("actReportOperationalChangeList", QStringLiteral("Нові картки, зміни в даних (нові посади тощо)"), kOperational, roChangeList),
        }),
        W("zListOfMilitaryPersons", QStringLiteral("Довідка про склад військовозобов'язаних"), "TListOfMilitaryPersons"),
        sep(),
        W("zDatabaseFormation", QStringLiteral("Звіт про формування бази даних"), "TZvitDatabaseFormation"),
        sep(),
        sub("", QStringLiteral("Звіти по військовозобов'язаним"), {
            W("actForm6B", QStringLiteral("Форма &6-Б. Про чисельність працюючих та військовозобов'язаних"), kForm6PV, form6b),
            W("actForm6BT2", QStringLiteral("Таблиця щодо окремих лікарських і військово-облікових спеціальностей співробітників"), kForm6PV, form6bt2),
            W("actFormMilitaryRecord", QStringLiteral("Списки персонального військового обліку"), kForm6PV, formMilitaryRecord),
            W("acReportDodatok12", QStringLiteral("Відомість оперативного обліку військовозобов'язаних"), kReportForm, 10),
        }),
        K("actFormP5", QStringLiteral("Форма П-&5. Табель обліку викорис. робочого. часу"), "TfP5Tuning.ShowInstance"),
        sub("actVacationList", QStringLiteral("Заплановані відпустки"), {
            W("actVacationListByPersonnel", QStringLiteral("За працівниками"), kVacationList, vltByPersonnel),
            W("actVacationListByMedType", QStringLiteral("За типом мед. персоналу"), kVacationList, vltByMedType),
        }),
        K("actPhoneReport", QStringLiteral("Телефонний довідник"), "TPhoneReportForm.ShowPhoneReport"),
        sub("", QStringLiteral("Застарілі форми"), {
            W("actForm6PV", QStringLiteral("Форма &6-ПВ"), kForm6PV, form6pv),
            K("actForm5PN", QStringLiteral("Форма &5-ПН. Звіт про прийнятих працівників"), "TfForm5PN.ShowReport"),
            W("actForm6B", QStringLiteral("Форма 6-Б. Про чисельність працюючих та військовозобов'язаних"), kForm6PV, form6b),
            P("N_f40_7z", QStringLiteral("Форма &40. Табл.7. Кількість лікарів, які підвищили кваліфікацію"), "BuildForm40Table7"),
            P("N_f40_7az", QStringLiteral("Форма 4&0. Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію"), "BuildForm40Table7a"),
            P("N_f40_8z", QStringLiteral("Форма 40. Табл.&8. Атестація лікарів-спеціалістів"), "BuildForm40Table8"),
            P("N_f40_8az", QStringLiteral("Форма 40. Табл.8а. Атестація середніх медичних працівників"), "BuildForm40Table8a"),
            P("actF40_2013_t7", QStringLiteral("Форма 40. Табл.&7. Кількість лікарів, які підвищили кваліфікацію (2013р.)"), "BuildForm40Table7Ed2013"),
            P("actF40_2013_t7a", QStringLiteral("Форма 40. Табл.7а. Кількість середніх мед. працівників, які підвищили квал. (&2013р.)"), "BuildForm40Table7aEd2013"),
            P("actF40_2013_t8", QStringLiteral("Форма 40. Табл.8. Атестація лікарів-спеціалістів (20&13р.)"), "BuildForm40Table8Ed2013"),
            P("actF40_2013_t8a", QStringLiteral("Форма 40. Табл.8а. Атестація середніх медичних працівників (201&3р.)"), "BuildForm40Table8aEd2013"),
            P("N4011z", QStringLiteral("Форма 46. Табл.1. Штати закладу на кінець звітного року (застарілий варіант, до 2013р.)"), "BuildForm46Table1"),
            P("N4021z", QStringLiteral("Форма 46. Табл.2. Посади на кінець звітного року (застарілий варіант, до 2013р.)"), "BuildForm46Table2"),
        }),
        P("acEHealthPosts", QStringLiteral("Штатний розпис до НСЗУ"), "ReportNSZUStaffSchedule"),
        W("acForm10poi", QStringLiteral("Звіт про зайнятість і працевлаштування осіб з інвалідністю"), kForm6PV, form10poi),
        W("acVacationRestDays", QStringLiteral("Невикористані відпустки"), kVacationList, vltResyDays),
        sub("", QStringLiteral("Відомості про відповідність освітнім та кваліфікаційним вимогам"), {
            W("acTestReport", QStringLiteral("Відповідність вимогам лікарів"), kForm6PV, formQualReqDoc),
            W("acQualReqNurse", QStringLiteral("Відповідність вимогам молодших спеціалістів"), kForm6PV, formQualReqNurse),
        }),
        W("acWorkerByYear", QStringLiteral("Перелік працівників на кінець року"), kForm6PV, formWorkerByYear),
    };
}

Entries service()
{
    return {
        T("N74z", QStringLiteral("Налаштування програми"), "TPrgTuning"),
        sep(),
        T("N79z", QStringLiteral("Експорт інформації"), "TFDbExport"),
        T("N80z", QStringLiteral("Імпорт інформації"), "TGdbImport"),
        T("N135z", QStringLiteral("Експорт реєстру по шаблону"), "TFormRegExport"),
        hidden(K("acExportWorkerData", QStringLiteral("Експорт інформації про працівників"), "TWorkerDataExport.WorkerDataExport", true)),
        sep(),
        K("N108z", QStringLiteral("Резервування бази даних"), "BackupDatabase", true),
        S("N109z", QStringLiteral("Відновлення бази даних")),
        S("aLastArcDir", QStringLiteral("Відкрити папку з останнім архівом бази")),
        sep(),
        K("N68z", QStringLiteral("Аварійне відновлення бази даних"), "TFEmergencyRepair.ShowForm"),
        S("N33z", QStringLiteral("Корегування бази")),
        sep(),
        K("acShowMessages", QStringLiteral("Повідомлення"), "TApplicationMessages.ShowMessages", true),
        K("AVerify", QStringLiteral("Перевірка"), "TFVerify"),
        T("ACheckDuplicateIDCode", QStringLiteral("Пошук карток з однаковими ідент. кодами"), "TFDuplicateIDCode"),
        K("actVerifyPhone", QStringLiteral("Перевірка телефонних номерів"), "TFVerifyPhone.ShowInstance"),
        T("Action2", QStringLiteral("Подовження атестації"), "TContinueAttestationForm"),
        sep(),
        K("actShtatSalaryRecalc", QStringLiteral("Розрахунок по оплаті праці"), "TFShtatSalaryRecalc.ShowReport"),
        sep(),
        T("N69z", QStringLiteral("Перекодування та корегування довідників"), "TFDicCor_Tuning"),
        S("AEtalons", QStringLiteral("Приведення довідників до еталонних")),
        K("actRecodeInstitut", QStringLiteral("Перекодування текстових назв мед. навч. закладів"), "RecodeTextInstitutName"),
        K("acRecodeSettlements", QStringLiteral("Перекодування довідника населених пунктів"), "TRecodeSettlementsForm.ShowRecodeSettlements"),
        sep(),
        T("NGarbageCollector_z", QStringLiteral("Очистка бази"), "TFormGarbageCollector"),
        T("NLPU2Podrazd_z", QStringLiteral("Копіювання: ЛПЗ -> Підрозділ"), "TFormUstan2Podrazd"),
        T("NPodrazd2LPU_z", QStringLiteral("Копіювання: Підрозділ -> ЛПЗ"), "TFormPodrazd2Ustan"),
        sub("", QStringLiteral("Розподіл інтернів"), {
            K("actExportInternPost", QStringLiteral("Експорт"), "TFormInternPostLink.ExportInternPostLink"),
            K("actImportInternPost", QStringLiteral("Імпорт"), "TFormInternPostLink.ImportInternPostLink"),
        }),
        hidden(T("N118z", QStringLiteral("Права користувачів"), "TFSecurity")),
        T("N129z", QStringLiteral("Поновлення програмного комплексу"), "TFCopyPrg"),
        hidden(K("actSysLog", QStringLiteral("Системний лог"), "TfRegLog.fShow")),
        K("acSickLeavesImport", QStringLiteral("Імпорт лікарняних листів"), "TSickLeavesForm"),
        hidden(K("acExportMaster", QStringLiteral("Експорт працівників у &MASTER"), "TMasterImportForm")),
    };
}

Entries help()
{
    return {
        K("AboutZ", QStringLiteral("Про програму"), "TAboutProg.show_form"),
        sep(),
        M("actReleaseNotes", QStringLiteral("Зміни в програмі"), QStringLiteral("Змiни в програмi.doc")),
        M("actInstalManual", QStringLiteral("Посібник інсталяції та оновлення"), QStringLiteral("Посібник інсталяції та оновлення.docx")),
        M("actNetworkManual", QStringLiteral("Посібник інсталяції мережевої версії"), QStringLiteral("Посібник інсталяції мережевої версії.docx")),
        M("actUserGuide", QStringLiteral("Посібник користувача (повний)"), QStringLiteral("Посібник користувача Веллумкер (повний).docx")),
        M("actReportsOperationalManual", QStringLiteral("Посібник найбільш поширених запитань користувачів"), QStringLiteral("Посібник найбільш поширених запитань користувачів.docx")),
        sep(),
        S("aHomePage", QStringLiteral("Веб-сторінка програми")),
        S("aNewVersionExist", QStringLiteral("Перевірити наявність нової версії")),
    };
}

Entries admin()
{
    return {
        sub("N91z", QStringLiteral("Звіти"), {
            D("N92z", QStringLiteral("Назва звіту"), "TFormDic_Zvit_N"),
            C("N93z", QStringLiteral("Звіти"), "N93"),
        }),
        sub("N110z", QStringLiteral("Таблиці"), {
            D("n111z", QStringLiteral("Назва таблиць"), "TFormDic_Tables"),
            C("n112z", QStringLiteral("Назва полів"), "N112"),
        }),
    };
}

TMenuEntry exitEntry() { return S("ExitZ", QStringLiteral("Вихід")); }

} // namespace

const std::vector<TMenuEntry>& FullMenuBar()
{
    static const Entries bar = [] {
        TMenuEntry adminMenu = sub("ADMIN", QStringLiteral("&ADMIN"), admin());
        adminMenu.hidden = true;
        return Entries{
            sub("", QStringLiteral("Довідники"), dictionaries()),
            sub("", QStringLiteral("Реєстр"), registers()),
            sub("", QStringLiteral("Документи"), documents()),
            sub("", QStringLiteral("Сервіс"), service()),
            sub("", QStringLiteral("Допомога"), help()),
            exitEntry(),
            adminMenu,
        };
    }();
    return bar;
}

const std::vector<TMenuEntry>& SchedulerMenuBar()
{
    static const Entries bar{
        sub("", QStringLiteral("Довідники"), {
            K("actWorkType", QStringLiteral("Графік роботи"), "TFWorkType.ShowInstance", QStringLiteral("wtAll")),
        }),
        sub("", QStringLiteral("Документи"), {
            R("actSchedule", QStringLiteral("Графік роботи"), 7),
            K("actFormP5", QStringLiteral("Форма П-&5. Табель обліку викорис. роб. часу"), "TfP5Tuning.ShowInstance"),
            sep(),
            R("actVacationSchedule", QStringLiteral("Графік відпусток"), 8),
            sub("actVacationList", QStringLiteral("Заплановані відпустки"), {
                W("actVacationListByPersonnel", QStringLiteral("За працівниками"), kVacationList, vltByPersonnel),
                W("actVacationListByMedType", QStringLiteral("За типом мед. персоналу"), kVacationList, vltByMedType),
            }),
        }),
        sub("", QStringLiteral("Допомога"), {
            K("AboutZ", QStringLiteral("Про програму"), "TAboutProg.show_form"),
            M("actScheduleManual", QStringLiteral("Посібник: Графік роботи та форма П-&5"), QStringLiteral("Графік роботи та форма П-5.doc")),
        }),
        exitEntry(),
    };
    return bar;
}

const std::vector<TMenuEntry>& UnlistedActions()
{
    static const Entries list{
        R("actIntern", QStringLiteral("Студенти"), 0),
        D("N_opl_4z", QStringLiteral("Тарифна сітка"), "TFormDic_Tarif"),
        P("zF201105", QStringLiteral("Табл.1105. Кількість посад лікарів у госпроз. нарко. кабінетах"), "BuildForm20Table1105"),
        W("acQualificationRequirements", QStringLiteral("Відомість про відповідність освітнім та кваліфікаційним вимогам"), kForm6PV, formQualReqDoc),
        K("acVerifyExecute", QStringLiteral("acVerifyExecute"), "TVerifyExecution.Execute"),
        M("actReportGuide", QStringLiteral("Посібник з формування звітів"), QStringLiteral("Посiбник з формування звiтiв.doc")),
        M("actRecordOfServiceManual", QStringLiteral("Посібник: Ведення стажів - Трудова книжка"), QStringLiteral("Ведення стажів - Трудова книжка.doc")),
        M("actPersonalDocsManual", QStringLiteral("Посібник: Особові документи"), QStringLiteral("Особові документи.doc")),
        M("actOrdersManual", QStringLiteral("Посібник: Реєстр наказів"), QStringLiteral("Реєстр наказів.doc")),
        M("actPayment", QStringLiteral("Посібник: Оплата праці. Тарифікація"), QStringLiteral("Оплата праці. Тарифікація.doc")),
    };
    return list;
}

std::vector<const TMenuEntry*> FlattenMenu(const std::vector<TMenuEntry>& entries)
{
    std::vector<const TMenuEntry*> out;
    for (const auto& e : entries) {
        out.push_back(&e);
        const auto inner = FlattenMenu(e.children);
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

const TMenuEntry* FindMenuEntry(const QString& action)
{
    if (action.isEmpty())
        return nullptr;
    for (const auto* table : {&FullMenuBar(), &SchedulerMenuBar(), &UnlistedActions()})
        for (const TMenuEntry* e : FlattenMenu(*table))
            if (e->action == action)
                return e;
    return nullptr;
}

QString CommandNameOf(const QString& action)
{
    static const QHash<QString, QString> irregular{
        {QStringLiteral("ExitZ"), QStringLiteral("N5")},
        {QStringLiteral("AboutZ"), QStringLiteral("N28")},
        {QStringLiteral("N_olp_1z"), QStringLiteral("N_opl_1")},
        {QStringLiteral("n111z"), QStringLiteral("N111")},
        {QStringLiteral("n112z"), QStringLiteral("N112")},
        {QStringLiteral("zAttest"), QStringLiteral("AttestationPrnLikari")},
        {QStringLiteral("zAttestS"), QStringLiteral("AttestationPrnSeredni")},
        {QStringLiteral("zAttestI"), QStringLiteral("AttestationPrnInshi")},
        {QStringLiteral("zNotAttest"), QStringLiteral("NotAttestationPrnLikari")},
        {QStringLiteral("zNotAttestS"), QStringLiteral("NotAttestationPrnSeredni")},
        {QStringLiteral("zNotAttestI"), QStringLiteral("NotAttestationPrnInshi")},
        {QStringLiteral("zQualification"), QStringLiteral("QualificationPrnLikari")},
        {QStringLiteral("zQualificationS"), QStringLiteral("QualificationPrnSeredni")},
        {QStringLiteral("zQualificationI"), QStringLiteral("QualificationPrnInshi")},
        {QStringLiteral("zF201103"), QStringLiteral("mF201103")},
        {QStringLiteral("zF201104"), QStringLiteral("mF201104")},
        {QStringLiteral("zF201105"), QStringLiteral("mF201105")},
        {QStringLiteral("zF201106"), QStringLiteral("mF201106")},
        {QStringLiteral("zDatabaseFormation"), QStringLiteral("DatabaseFormationPrn")},
        {QStringLiteral("actEmployeesAtPartialRates"), QStringLiteral("mEmployeesAtPartialRates")},
        {QStringLiteral("ExperienciesReportAction"), QStringLiteral("miReportExperiencies")},
        {QStringLiteral("actShtatSalaryRecalc"), QStringLiteral("miShtatSalaryRecalc")},
        {QStringLiteral("actPodrazd20"), QStringLiteral("NPodrazd20")},
    };
    if (const auto it = irregular.constFind(action); it != irregular.constEnd())
        return *it;
    if (action.endsWith(QLatin1String("_z")) && action.size() > 2)
        return action.left(action.size() - 2);
    if ((action.endsWith(QLatin1Char('z')) || action.endsWith(QLatin1Char('Z'))) && action.size() > 1)
        return action.left(action.size() - 1);
    return action;
}

} // namespace vc
