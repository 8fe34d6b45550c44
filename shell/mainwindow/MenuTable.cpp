#include "shell/mainwindow/MenuTable.h"
#include "shell/mainwindow/AbsentCommands.h"

#include <QByteArray>
#include <QSet>

#include <QCoreApplication>
#include <QHash>

#include <iterator>

namespace vc {

namespace {

using F = TCommandFamily;
using Entries = std::vector<TMenuEntry>;

TMenuEntry sep() { return TMenuEntry{QString(), QString(), F::Separator, {}, {}, {}, false, {}}; }
TMenuEntry sub(const char* action, const QString& caption, Entries children)
{
    return TMenuEntry{QString::fromLatin1(action), caption, F::Submenu, {}, {}, std::move(children), false, {}};
}
TMenuEntry cmd(const char* action, const QString& caption, F family, const QString& target = {},
               const QVariant& argument = {})
{
    return TMenuEntry{QString::fromLatin1(action), caption, family, target, argument, {}, false, {}};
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
TMenuEntry hinted(TMenuEntry e, const QString& hint) { e.hint = hint; return e; }

// Report kinds of the report windows.
enum ReportType { form6pv = 0, form6b, form6bt2, form10poi, formMilitaryRecord, formQualReqDoc, formQualReqNurse, formWorkerByYear, formAttestReport };
enum ReportOperationalType { roAgeList = 0, roBirthList, roTemporarilyAway, roTemporarilyWork, roChildren, roChangeList, roAttestation, roQualification };
enum VacationListType { vltByPersonnel = 0, vltByMedType, vltResyDays };

const char* const kForm6PV = "TfReportForm6PV.ShowReport";
const char* const kOperational = "TfReportOperational.ShowReport";
const char* const kVacationList = "TfVacationList.ShowInstance";
const char* const kReportForm = "TReportForm.ShowReport";
// A report configured in the database (REPORTS): a new database holds no configuration, so the
// item tells where one comes from.
TMenuEntry configured(const char* action, const QString& caption, int report)
{
    return hinted(W(action, caption, kReportForm, report),
                  QT_TRANSLATE_NOOP("MainMenu", "Звіт за налаштуванням у базі даних (таблиця «Налаштування звітів»); нова база "
                                                "налаштувань не містить, їх переносять архівом обміну з бази, де звіт налаштовано"));
}

// A list by staff type: doctors and pharmacists (the action <action>), the secondary staff
// (<action>S) and the others (<action>I), the staff types passed to the procedure; `after` below.
Entries byStaffType(const char* action, const char* proc, Entries after = {})
{
    const QByteArray name(action);
    Entries entries{
        P(name.constData(), QT_TRANSLATE_NOOP("MainMenu", "лікарі, провізори"), proc, QStringLiteral("1, 4")),
        P((name + "S").constData(), QT_TRANSLATE_NOOP("MainMenu", "середні, фармацевти"), proc, QStringLiteral("2, 5")),
        P((name + "I").constData(), QT_TRANSLATE_NOOP("MainMenu", "інші"), proc, QStringLiteral("6")),
    };
    entries.insert(entries.end(), std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()));
    return entries;
}

Entries dictionaries()
{
    return {
        C("N9z", QT_TRANSLATE_NOOP("MainMenu", "Область, район, населений пункт"), "N9"),
        C("N62z", QT_TRANSLATE_NOOP("MainMenu", "Область, група, територія"), "N62"),
        sub("NasPunctZ", QT_TRANSLATE_NOOP("MainMenu", "Населений пункт"), {
            S("N57z", QT_TRANSLATE_NOOP("MainMenu", "Населений пункт")),
            D("N56z", QT_TRANSLATE_NOOP("MainMenu", "Тип населеного пункту"), "TFormDic_Tip_Nas_Punkt"),
        }),
        sep(),
        sub("TipZakladZ", QT_TRANSLATE_NOOP("MainMenu", "Тип закладу, підрозділу"), {
            D("N61z", QT_TRANSLATE_NOOP("MainMenu", "Тип закладу (повний)"), "TFormDic_Tip_Zakladu"),
            D("N7z", QT_TRANSLATE_NOOP("MainMenu", "Тип закладу (скорочений)"), "TFormDic_Tip_Ustan"),
            D("N131z", QT_TRANSLATE_NOOP("MainMenu", "Тип підрозділу"), "TFormDic_Tip_Podrazd"),
            D("actPodrazd20", QT_TRANSLATE_NOOP("MainMenu", "Тип підрозділу ф.&20 т.1001"), "TFormDic_Tip_Podrazd20"),
        }),
        D("N25z", QT_TRANSLATE_NOOP("MainMenu", "Сфера управління"), "TFormDic_Subordinate"),
        D("N12z", QT_TRANSLATE_NOOP("MainMenu", "Посада"), "TFormDic_Dolgnost"),
        D("N19z", QT_TRANSLATE_NOOP("MainMenu", "Спеціальність"), "TFormDic_Spec"),
        D("N39z", QT_TRANSLATE_NOOP("MainMenu", "Тип персоналу"), "TFormDic_Tip_Prac"),
        D("N17z", QT_TRANSLATE_NOOP("MainMenu", "Тип мед. персоналу"), "TFormDic_Med_Prac"),
        sep(),
        sub("N124z", QT_TRANSLATE_NOOP("MainMenu", "Родина"), {
            D("N16z", QT_TRANSLATE_NOOP("MainMenu", "Родинний стан"), "TFormDic_Rod_Stan"),
            D("N20z", QT_TRANSLATE_NOOP("MainMenu", "Члени родини"), "TFormDic_Chlen_Rod"),
        }),
        D("N49z", QT_TRANSLATE_NOOP("MainMenu", "Категорії, пенсії"), "TFormDic_Invalidnist"),
        D("N15z", QT_TRANSLATE_NOOP("MainMenu", "Вид житла для незабезпечених"), "TFormDic_Gitlo"),
        sep(),
        sub("N30z", QT_TRANSLATE_NOOP("MainMenu", "Освіта"), {
            D("N23z", QT_TRANSLATE_NOOP("MainMenu", "Рівень освіти"), "TFormDic_Riven_Osvit"),
            D("N22z", QT_TRANSLATE_NOOP("MainMenu", "Вид документу про освіту"), "TFormDic_Diplom"),
            D("N24z", QT_TRANSLATE_NOOP("MainMenu", "Навчальний заклад: інститут, училище та інш."), "TFormDic_Institut"),
            D("N26z", QT_TRANSLATE_NOOP("MainMenu", "Спеціальність по диплому"), "TFormDic_Spec_Dipl"),
            D("N77z", QT_TRANSLATE_NOOP("MainMenu", "Кваліфікація по диплому"), "TFormDic_Kval_Dipl"),
            D("N29z", QT_TRANSLATE_NOOP("MainMenu", "Науковий ступінь, вчене звання"), "TFormDic_Vchen_Stup"),
            D("N_vnZ", QT_TRANSLATE_NOOP("MainMenu", "Види наук"), "TFormDic_Vid_Nauk"),
            D("N27z", QT_TRANSLATE_NOOP("MainMenu", "Мова"), "TFormDic_Mova"),
        }),
        sub("N35z", QT_TRANSLATE_NOOP("MainMenu", "Кваліфікація, атестація"), {
            D("N31z", QT_TRANSLATE_NOOP("MainMenu", "Місце підвищення кваліфікації"), "TFormDic_Prohodg"),
            D("N32z", QT_TRANSLATE_NOOP("MainMenu", "Вид підготовки"), "TFormDic_Vid_Pidg"),
            D("N34z", QT_TRANSLATE_NOOP("MainMenu", "Категорія"), "TFormDic_Kateg"),
            D("N106z", QT_TRANSLATE_NOOP("MainMenu", "Атестація. Орган"), "TFormDic_A_Organ"),
        }),
        sep(),
        sub("VibirZ", QT_TRANSLATE_NOOP("MainMenu", "Вибірний орган, посада"), {
            D("N53z", QT_TRANSLATE_NOOP("MainMenu", "Вибірний орган"), "TFormDic_Vibir_Organ"),
            D("N54z", QT_TRANSLATE_NOOP("MainMenu", "Вибірна посада"), "TFormDic_Vibir_Posada"),
        }),
        D("N52z", QT_TRANSLATE_NOOP("MainMenu", "Почесне звання, нагороди"), "TFormDic_Poch_Zvan"),
        sep(),
        sub("N42z", QT_TRANSLATE_NOOP("MainMenu", "Військовий облік"), {
            C("N43z", QT_TRANSLATE_NOOP("MainMenu", "Територіальний центр комплектування"), "N43"),
            D("N45z", QT_TRANSLATE_NOOP("MainMenu", "Група обліку"), "TFormDic_Gr_Oblik"),
            D("N46z", QT_TRANSLATE_NOOP("MainMenu", "Військовозобов'язаний"), "TFormDic_Rid_Viysk"),
            D("N47z", QT_TRANSLATE_NOOP("MainMenu", "Військове звання"), "TFormDic_Viysk_Zvan"),
            D("N65z", QT_TRANSLATE_NOOP("MainMenu", "Придатність"), "TFormDic_Pridatnist"),
            S("N66z", QT_TRANSLATE_NOOP("MainMenu", "Склад")),
            D("N67z", QT_TRANSLATE_NOOP("MainMenu", "Розділ, пункт"), "TFormDic_Rozdil_Punkt"),
        }),
        sep(),
        sub("N64z", QT_TRANSLATE_NOOP("MainMenu", "Трудова діяльність"), {
            D("N59z", QT_TRANSLATE_NOOP("MainMenu", "Вид працевлаштування"), "TFormDic_Tip_Sumis"),
            D("N38z", QT_TRANSLATE_NOOP("MainMenu", "Причина відсутності працівника"), "TFormDic_Vidsutnist"),
            D("N50z", QT_TRANSLATE_NOOP("MainMenu", "Тип відпустки"), "TFormDic_Tip_Vidp"),
            D("N41z", QT_TRANSLATE_NOOP("MainMenu", "Вид відпустки"), "TFormDic_Vidpustka_Vid"),
            D("N55z", QT_TRANSLATE_NOOP("MainMenu", "Умови праці"), "TFormDic_Shkidl"),
            D("N105z", QT_TRANSLATE_NOOP("MainMenu", "Святкові та неробочі дні"), "TFormDic_Svyata"),
            D("N_8z", QT_TRANSLATE_NOOP("MainMenu", "Посада керівника"), "TFormDic_Nach"),
            sep(),
            D("N114z", QT_TRANSLATE_NOOP("MainMenu", "Ліцензія. Орган"), "TFormDic_L_Organ"),
            D("N115z", QT_TRANSLATE_NOOP("MainMenu", "Акредитаційна комісія"), "TFormDic_Akred"),
            sep(),
            D("N126z", QT_TRANSLATE_NOOP("MainMenu", "Відомості про роботу в трудовій книжці"), "TFormDic_Vidom_Rob"),
            D("N127z", QT_TRANSLATE_NOOP("MainMenu", "Статті КЗпП"), "TFormDic_Kzot"),
            K("ExperienceTypeAction", QT_TRANSLATE_NOOP("MainMenu", "Вид стажу"), "TFormDic_ExperienceType.ShowDictionary"),
            sep(),
            K("actWorkType", QT_TRANSLATE_NOOP("MainMenu", "Графік роботи"), "TFWorkType.ShowInstance", QStringLiteral("wtAll")),
        }),
        sub("N8Z", QT_TRANSLATE_NOOP("MainMenu", "Накази"), {
            D("N85z", QT_TRANSLATE_NOOP("MainMenu", "Група наказів"), "TFormDic_Gr_Nakaz"),
            C("N86z", QT_TRANSLATE_NOOP("MainMenu", "Тип наказу"), "N86"),
            T("N73z", QT_TRANSLATE_NOOP("MainMenu", "Вид наказу"), "TDicOrderItemsForm"),
            D("N119z", QT_TRANSLATE_NOOP("MainMenu", "Текст наказу"), "TFormDic_Txt_Nakaz"),
            D("N36z", QT_TRANSLATE_NOOP("MainMenu", "Текст підстави в наказі"), "TFormDic_Pidstava"),
        }),
        sub("N_opl_0z", QT_TRANSLATE_NOOP("MainMenu", "Оплата праці"), {
            D("N_olp_1z", QT_TRANSLATE_NOOP("MainMenu", "Графа тарифікаційного списку"), "TFormDic_Vid_Opl"),
            D("N_opl_2z", QT_TRANSLATE_NOOP("MainMenu", "Тип оплати праці"), "TFormDic_Tip_Opl"),
            D("N_opl_3z", QT_TRANSLATE_NOOP("MainMenu", "Вид оплати праці"), "TFormDic_Opl"),
            K("MinimalSalaryAction", QT_TRANSLATE_NOOP("MainMenu", "Мінімальна заробітна плата. Тарифний список"), "TFormDic_MinSalary.ShowDictionary"),
            K("acHeadSalary", QT_TRANSLATE_NOOP("MainMenu", "Оклад головного лікаря"), "TFormDic_HeadSalary.ShowDictionary"),
        }),
        sep(),
        D("N58z", QT_TRANSLATE_NOOP("MainMenu", "Статус працівника"), "TFormDic_Stan_Zapisi"),
        sub("N60z", QT_TRANSLATE_NOOP("MainMenu", "Правова база"), {
            D("N116z", QT_TRANSLATE_NOOP("MainMenu", "Видавник документу"), "TFormDic_Vidavnik"),
            D("N123z", QT_TRANSLATE_NOOP("MainMenu", "Правова база"), "TFormDic_Zakon"),
        }),
    };
}

Entries registers()
{
    return {
        R("N6z", QT_TRANSLATE_NOOP("MainMenu", "Медичний заклад"), 1),
        R("N11z", QT_TRANSLATE_NOOP("MainMenu", "Підрозділ"), 2),
        sep(),
        R("N14z", QT_TRANSLATE_NOOP("MainMenu", "Штатний розпис"), 3),
        R("N122z", QT_TRANSLATE_NOOP("MainMenu", "Відомість замін штатного розпису"), 4),
        sep(),
        R("N18z", QT_TRANSLATE_NOOP("MainMenu", "Кадри"), 5),
        R("actIntern", QT_TRANSLATE_NOOP("MainMenu", "Студенти"), 0),
        R("actSchedule", QT_TRANSLATE_NOOP("MainMenu", "Графік роботи"), 7),
        R("actVacationSchedule", QT_TRANSLATE_NOOP("MainMenu", "Графік відпусток"), 8),
        sep(),
        R("N88z", QT_TRANSLATE_NOOP("MainMenu", "Накази"), 6),
        hidden(K("acShowStaffOrders", QT_TRANSLATE_NOOP("MainMenu", "Реєстр наказів"), "TStaffOrdersForm.ShowStaffOrders")),
    };
}

Entries documents()
{
    return {
        W("N76z", QT_TRANSLATE_NOOP("MainMenu", "Універсальний звіт"), "TUnivers_Sel"),
        sep(),
        P("N98z", QT_TRANSLATE_NOOP("MainMenu", "Журнал обліку прийняття на роботу"), "BuildHiringJournal"),
        P("N99z", QT_TRANSLATE_NOOP("MainMenu", "Журнал обліку звільнення працівників"), "BuildDismissalJournal"),
        P("N100z", QT_TRANSLATE_NOOP("MainMenu", "Кількість вакантних посад та зайнятих за суміс."), "BuildVacantPostsReport"),
        P("N101z", QT_TRANSLATE_NOOP("MainMenu", "Укомплектованість"), "BuildStaffingReport"),
        P("N102z", QT_TRANSLATE_NOOP("MainMenu", "Кількість працюючих пенсіонерів"), "BuildWorkingPensionersReport"),
        P("N89z", QT_TRANSLATE_NOOP("MainMenu", "Розподіл по віку"), "BuildAgeDistributionReport"),
        sub("N103z", QT_TRANSLATE_NOOP("MainMenu", "Атестація"),
            byStaffType("zAttest", "BuildAttestationList", {
                sep(),
                W("acAttestReport", QT_TRANSLATE_NOOP("MainMenu", "Діючі атестації"), kForm6PV, formAttestReport),
            })),
        sub("N95z", QT_TRANSLATE_NOOP("MainMenu", "Не атестовані"), byStaffType("zNotAttest", "BuildNotAttestedList")),
        sub("N104z", QT_TRANSLATE_NOOP("MainMenu", "Підвищення кваліфікації"),
            byStaffType("zQualification", "BuildQualificationList")),
        P("actEmployeesAtPartialRates", QT_TRANSLATE_NOOP("MainMenu", "Кількість працівників на неповних ставках"), "BuildEmployeesAtPartialRatesReport"),
        sep(),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Форми статистичної звітності МОЗ України"), {
            sub("N_f17z", QT_TRANSLATE_NOOP("MainMenu", "Форма 1&7. Звіт про Веллумкер"), {
                hidden(P("N1710001z", QT_TRANSLATE_NOOP("MainMenu", "Табл.&1000. Веллумкер. Лікарі"), "BuildForm17Table1000")),
                hidden(P("N_f17_1001z", QT_TRANSLATE_NOOP("MainMenu", "Табл.1&001. Веллумкер. Середній медичний персонал"), "BuildForm17Table1001")),
                hidden(P("N1710003z", QT_TRANSLATE_NOOP("MainMenu", "Табл.100&3. Веллумкер. Лікарі пенс.віку, сільська місцевість"), "BuildForm17Table1003")),
                hidden(P("N1710004z", QT_TRANSLATE_NOOP("MainMenu", "Табл.100&4. Веллумкер. Середній медичний персонал пенс.віку, сільська місцевість"), "BuildForm17Table1004")),
                sep(),
                configured("acForm17t1000", QT_TRANSLATE_NOOP("MainMenu", "Таблиця 1000. Штат працівників та кадри"), 1),
                configured("Action4", QT_TRANSLATE_NOOP("MainMenu", "Таблиця 1100. Дані щодо інтернів з розподілом за спеціальностями"), 3),
                configured("Action7", QT_TRANSLATE_NOOP("MainMenu", "Таблиця &2000. Дані щодо професіоналів з вищою немедичною освітою, які займають посади лікарів"), 6),
                configured("Action6", QT_TRANSLATE_NOOP("MainMenu", "Таблиця 3000. Дані щодо лікарів-інтернів, які проходять інтернатуру за кошти фізичних"), 4),
                configured("Action5", QT_TRANSLATE_NOOP("MainMenu", "Таблиця 4000. Дані щодо лікарів, які отримують інші види післядипломної освіти, окрім інтернатури"), 5),
                configured("Action3", QT_TRANSLATE_NOOP("MainMenu", "Таблиця &5000. Розподіл за віком та статтю фактично працюючих"), 2),
            }),
            sub("N_f20z", QT_TRANSLATE_NOOP("MainMenu", "Форма &20. Звіт лік-проф. закладу"), {
                hidden(P("N201001z", QT_TRANSLATE_NOOP("MainMenu", "Табл.1&001. Заклад та  його підрозділи"), "BuildForm20Table1001")),
                P("N2011001z", QT_TRANSLATE_NOOP("MainMenu", "Табл.&1100. Штати закладу на кінець звітного року"), "BuildForm20Table1100"),
                P("N_f20_1101z", QT_TRANSLATE_NOOP("MainMenu", "Табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою"), "BuildForm20Table1101"),
                P("zF201103", QT_TRANSLATE_NOOP("MainMenu", "Табл.110&3. Пункти охорони здоров'я"), "BuildForm20Table1103"),
                P("zF201104", QT_TRANSLATE_NOOP("MainMenu", "Табл.110&4. Штати відділень на госпрозрахунку та спецкоштах"), "BuildForm20Table1104", false),
                P("zF201106", QT_TRANSLATE_NOOP("MainMenu", "Табл.1106. Діяльність пункту (від.) нев. мед. допомоги. Штати."), "BuildForm20Table1106"),
            }),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Форма 22. Звіт станції шв. мед. доп."), {
                P("actF22_0001", QT_TRANSLATE_NOOP("MainMenu", "Розділ &1. Кількість закладів швидкої медичної допомоги на кінець звітного року"), "BuildForm22Section1"),
                P("actF22_1100", QT_TRANSLATE_NOOP("MainMenu", "Розділ &2. Штати закладу на кінець звітного року"), "BuildForm22Section2"),
                P("actF22_0003", QT_TRANSLATE_NOOP("MainMenu", "Розділ &3. Кількість персоналу за стажем роботи та віком на кінець звітного року"), "BuildForm22Section3"),
                P("actF22_0004", QT_TRANSLATE_NOOP("MainMenu", "Розділ &4. Кваліфікація працівників на кінець звітного року"), "BuildForm22Section4"),
            }),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Форма 24. Звіт &ФАПу"), {
                P("actF24_2100", QT_TRANSLATE_NOOP("MainMenu", "Табл.2100. &Штати."), "BuildForm24Table2100"),
            }),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Форма 2&5. Звіт будинку дитини"), {
                P("actF25_2100", QT_TRANSLATE_NOOP("MainMenu", "Табл.2100. &Штати закладу."), "BuildForm25Table2100"),
            }),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Форма 44. Звіт &санаторію"), {
                P("actF44_1001", QT_TRANSLATE_NOOP("MainMenu", "Табл.1001. &Штати."), "BuildForm44Table1001"),
            }),
            sub("N_f46z", QT_TRANSLATE_NOOP("MainMenu", "Форма &46. Звіт про штати СЕС"), {
                P("actF46_2013_t1", QT_TRANSLATE_NOOP("MainMenu", "ГУ ДСЕС. Табл.&1. Штати закладу на кінець звітного року"), "BuildForm46Table1Ed2013"),
                P("actF46_2013_t2", QT_TRANSLATE_NOOP("MainMenu", "ГУ ДСЕС. Табл.&2. Посади на кінець звітного року"), "BuildForm46Table2Ed2013"),
                P("actF46_2013_LC_t1", QT_TRANSLATE_NOOP("MainMenu", "ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року"), "BuildForm46LcTable1Ed2013"),
                P("actF46_2013_LC_t2", QT_TRANSLATE_NOOP("MainMenu", "ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року"), "BuildForm46LcTable2Ed2013"),
            }),
        }),
        hidden(P("actF17t1000d", QT_TRANSLATE_NOOP("MainMenu", "Форма &17. Отчёт о штатах и кадрах. Табл.1000. Штаты и кадры учреждения на конец отчетного года."), "BuildForm17Table1000Ru")),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Розширені форми на основі статистичної звітності МОЗ України"), {
            hidden(P("N2011001exz", QT_TRANSLATE_NOOP("MainMenu", "Форма &20. табл.1100. Штати закладу на кінець звітного року"), "BuildExtendedForm20Table1100")),
            hidden(P("N_f20_1101ez", QT_TRANSLATE_NOOP("MainMenu", "Форма 2&0. табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою"), "BuildExtendedForm20Table1101")),
            P("zF201104e", QT_TRANSLATE_NOOP("MainMenu", "Форма 20. табл.&1104. Штати відділень на госпрозрахунку та спецкоштах"), "BuildForm20Table1104", true),
            hidden(P("N1710001ez", QT_TRANSLATE_NOOP("MainMenu", "Форма 1&7. табл.1000. Веллумкер. Лікарі"), "BuildExtendedForm17Table1000")),
            hidden(P("N_f17_1001ez", QT_TRANSLATE_NOOP("MainMenu", "Форма 17. табл.1001. Веллумкер. Середній медичний персонал"), "BuildExtendedForm17Table1001")),
        }),
        sep(),
        W("N83z", QT_TRANSLATE_NOOP("MainMenu", "Звіти за штатним розписом"), "TZvitShtatPodr"),
        W("DOC_OPL1z", QT_TRANSLATE_NOOP("MainMenu", "Звіти з оплати праці"), "TZvitOplat"),
        K("ExperienciesReportAction", QT_TRANSLATE_NOOP("MainMenu", "Звіт по стажу"), "TReportExperienciesForm.ShowReport"),
        K("WorkDaysReportAction", QT_TRANSLATE_NOOP("MainMenu", "Звіт з непрацездатності"), "TReportWorkDaysForm.ShowReport"),
        sub("actReportOperational", QT_TRANSLATE_NOOP("MainMenu", "Звіти: оперативна інформація"), {
            W("actReportOperationalAttestation", QT_TRANSLATE_NOOP("MainMenu", "Списки з атестації: атестовані, неатестовані та ін."), kOperational, roAttestation),
            W("actReportOperationalQualification", QT_TRANSLATE_NOOP("MainMenu", "Списки з кваліфікації"), kOperational, roQualification),
            W("actReportOperationalAgeList", QT_TRANSLATE_NOOP("MainMenu", "Списки по віку: пенсійний, предпенсійний та інш."), kOperational, roAgeList),
            W("actReportOperationalBirthList", QT_TRANSLATE_NOOP("MainMenu", "Дні народження за період"), kOperational, roBirthList),
            W("actReportOperationalChildren", QT_TRANSLATE_NOOP("MainMenu", "Списки дітей"), kOperational, roChildren),
            W("actReportOperationalTemporarilyAway", QT_TRANSLATE_NOOP("MainMenu", "Тимчасово відсутні у яких закінч. відпустка"), kOperational, roTemporarilyAway),
            W("actReportOperationalTemporarilyWork", QT_TRANSLATE_NOOP("MainMenu", "Тимчасово працюючі у яких закінч. термін"), kOperational, roTemporarilyWork),
            W("actReportOperationalChangeList", QT_TRANSLATE_NOOP("MainMenu", "Нові картки, зміни в даних (нові посади тощо)"), kOperational, roChangeList),
        }),
        W("zListOfMilitaryPersons", QT_TRANSLATE_NOOP("MainMenu", "Довідка про склад військовозобов'язаних"), "TListOfMilitaryPersons"),
        sep(),
        W("zDatabaseFormation", QT_TRANSLATE_NOOP("MainMenu", "Звіт про формування бази даних"), "TZvitDatabaseFormation"),
        sep(),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Звіти по військовозобов'язаним"), {
            W("actForm6B", QT_TRANSLATE_NOOP("MainMenu", "Форма &6-Б. Про чисельність працюючих та військовозобов'язаних"), kForm6PV, form6b),
            W("actForm6BT2", QT_TRANSLATE_NOOP("MainMenu", "Таблиця щодо окремих лікарських і військово-облікових спеціальностей співробітників"), kForm6PV, form6bt2),
            W("actFormMilitaryRecord", QT_TRANSLATE_NOOP("MainMenu", "Списки персонального військового обліку"), kForm6PV, formMilitaryRecord),
            configured("acReportDodatok12", QT_TRANSLATE_NOOP("MainMenu", "Відомість оперативного обліку військовозобов'язаних"), 10),
        }),
        K("actFormP5", QT_TRANSLATE_NOOP("MainMenu", "Форма П-&5. Табель обліку викорис. робочого. часу"), "TfP5Tuning.ShowInstance"),
        sub("actVacationList", QT_TRANSLATE_NOOP("MainMenu", "Заплановані відпустки"), {
            W("actVacationListByPersonnel", QT_TRANSLATE_NOOP("MainMenu", "За працівниками"), kVacationList, vltByPersonnel),
            W("actVacationListByMedType", QT_TRANSLATE_NOOP("MainMenu", "За типом мед. персоналу"), kVacationList, vltByMedType),
        }),
        K("actPhoneReport", QT_TRANSLATE_NOOP("MainMenu", "Телефонний довідник"), "TPhoneReportForm.ShowPhoneReport"),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Застарілі форми"), {
            W("actForm6PV", QT_TRANSLATE_NOOP("MainMenu", "Форма &6-ПВ"), kForm6PV, form6pv),
            K("actForm5PN", QT_TRANSLATE_NOOP("MainMenu", "Форма &5-ПН. Звіт про прийнятих працівників"), "TfForm5PN.ShowReport"),
            W("actForm6B", QT_TRANSLATE_NOOP("MainMenu", "Форма 6-Б. Про чисельність працюючих та військовозобов'язаних"), kForm6PV, form6b),
            P("N_f40_7z", QT_TRANSLATE_NOOP("MainMenu", "Форма &40. Табл.7. Кількість лікарів, які підвищили кваліфікацію"), "BuildForm40Table7"),
            P("N_f40_7az", QT_TRANSLATE_NOOP("MainMenu", "Форма 4&0. Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію"), "BuildForm40Table7a"),
            P("N_f40_8z", QT_TRANSLATE_NOOP("MainMenu", "Форма 40. Табл.&8. Атестація лікарів-спеціалістів"), "BuildForm40Table8"),
            P("N_f40_8az", QT_TRANSLATE_NOOP("MainMenu", "Форма 40. Табл.8а. Атестація середніх медичних працівників"), "BuildForm40Table8a"),
            P("actF40_2013_t7", QT_TRANSLATE_NOOP("MainMenu", "Форма 40. Табл.&7. Кількість лікарів, які підвищили кваліфікацію (2013р.)"), "BuildForm40Table7Ed2013"),
            P("actF40_2013_t7a", QT_TRANSLATE_NOOP("MainMenu", "Форма 40. Табл.7а. Кількість середніх мед. працівників, які підвищили квал. (&2013р.)"), "BuildForm40Table7aEd2013"),
            P("actF40_2013_t8", QT_TRANSLATE_NOOP("MainMenu", "Форма 40. Табл.8. Атестація лікарів-спеціалістів (20&13р.)"), "BuildForm40Table8Ed2013"),
            P("actF40_2013_t8a", QT_TRANSLATE_NOOP("MainMenu", "Форма 40. Табл.8а. Атестація середніх медичних працівників (201&3р.)"), "BuildForm40Table8aEd2013"),
            P("N4011z", QT_TRANSLATE_NOOP("MainMenu", "Форма 46. Табл.1. Штати закладу на кінець звітного року (застарілий варіант, до 2013р.)"), "BuildForm46Table1"),
            P("N4021z", QT_TRANSLATE_NOOP("MainMenu", "Форма 46. Табл.2. Посади на кінець звітного року (застарілий варіант, до 2013р.)"), "BuildForm46Table2"),
        }),
        P("acEHealthPosts", QT_TRANSLATE_NOOP("MainMenu", "Штатний розпис до НСЗУ"), "ReportNSZUStaffSchedule"),
        W("acForm10poi", QT_TRANSLATE_NOOP("MainMenu", "Звіт про зайнятість і працевлаштування осіб з інвалідністю"), kForm6PV, form10poi),
        W("acVacationRestDays", QT_TRANSLATE_NOOP("MainMenu", "Невикористані відпустки"), kVacationList, vltResyDays),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Відомості про відповідність освітнім та кваліфікаційним вимогам"), {
            W("acTestReport", QT_TRANSLATE_NOOP("MainMenu", "Відповідність вимогам лікарів"), kForm6PV, formQualReqDoc),
            W("acQualReqNurse", QT_TRANSLATE_NOOP("MainMenu", "Відповідність вимогам молодших спеціалістів"), kForm6PV, formQualReqNurse),
        }),
        W("acWorkerByYear", QT_TRANSLATE_NOOP("MainMenu", "Перелік працівників на кінець року"), kForm6PV, formWorkerByYear),
    };
}

Entries service()
{
    return {
        T("N74z", QT_TRANSLATE_NOOP("MainMenu", "Налаштування програми"), "TPrgTuning"),
        sep(),
        T("N79z", QT_TRANSLATE_NOOP("MainMenu", "Експорт інформації"), "TFDbExport"),
        T("N80z", QT_TRANSLATE_NOOP("MainMenu", "Імпорт інформації"), "TGdbImport"),
        T("N135z", QT_TRANSLATE_NOOP("MainMenu", "Експорт реєстру по шаблону"), "TFormRegExport"),
        hidden(K("acExportWorkerData", QT_TRANSLATE_NOOP("MainMenu", "Експорт інформації про працівників"), "TWorkerDataExport.WorkerDataExport", true)),
        sep(),
        K("N108z", QT_TRANSLATE_NOOP("MainMenu", "Резервування бази даних"), "BackupDatabase", true),
        S("N109z", QT_TRANSLATE_NOOP("MainMenu", "Відновлення бази даних")),
        S("aLastArcDir", QT_TRANSLATE_NOOP("MainMenu", "Відкрити папку з останнім архівом бази")),
        sep(),
        K("N68z", QT_TRANSLATE_NOOP("MainMenu", "Аварійне відновлення бази даних"), "TFEmergencyRepair.ShowForm"),
        S("N33z", QT_TRANSLATE_NOOP("MainMenu", "Корегування бази")),
        sep(),
        K("acShowMessages", QT_TRANSLATE_NOOP("MainMenu", "Повідомлення"), "TApplicationMessages.ShowMessages", true),
        K("AVerify", QT_TRANSLATE_NOOP("MainMenu", "Перевірка"), "TFVerify"),
        T("ACheckDuplicateIDCode", QT_TRANSLATE_NOOP("MainMenu", "Пошук карток з однаковими ідент. кодами"), "TFDuplicateIDCode"),
        K("actVerifyPhone", QT_TRANSLATE_NOOP("MainMenu", "Перевірка телефонних номерів"), "TFVerifyPhone.ShowInstance"),
        T("Action2", QT_TRANSLATE_NOOP("MainMenu", "Подовження атестації"), "TContinueAttestationForm"),
        sep(),
        K("actShtatSalaryRecalc", QT_TRANSLATE_NOOP("MainMenu", "Розрахунок по оплаті праці"), "TFShtatSalaryRecalc.ShowReport"),
        sep(),
        T("N69z", QT_TRANSLATE_NOOP("MainMenu", "Перекодування та корегування довідників"), "TFDicCor_Tuning"),
        S("AEtalons", QT_TRANSLATE_NOOP("MainMenu", "Приведення довідників до еталонних")),
        K("actRecodeInstitut", QT_TRANSLATE_NOOP("MainMenu", "Перекодування текстових назв мед. навч. закладів"), "RecodeTextInstitutName"),
        K("acRecodeSettlements", QT_TRANSLATE_NOOP("MainMenu", "Перекодування довідника населених пунктів"), "TRecodeSettlementsForm.ShowRecodeSettlements"),
        sep(),
        hinted(T("NGarbageCollector_z", QT_TRANSLATE_NOOP("MainMenu", "Очистка бази"), "TFormGarbageCollector"),
               QT_TRANSLATE_NOOP("MainMenu", "Видалення сміття")),
        T("NLPU2Podrazd_z", QT_TRANSLATE_NOOP("MainMenu", "Копіювання: ЛПЗ -> Підрозділ"), "TFormUstan2Podrazd"),
        T("NPodrazd2LPU_z", QT_TRANSLATE_NOOP("MainMenu", "Копіювання: Підрозділ -> ЛПЗ"), "TFormPodrazd2Ustan"),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Розподіл інтернів"), {
            K("actExportInternPost", QT_TRANSLATE_NOOP("MainMenu", "Експорт"), "TFormInternPostLink.ExportInternPostLink"),
            K("actImportInternPost", QT_TRANSLATE_NOOP("MainMenu", "Імпорт"), "TFormInternPostLink.ImportInternPostLink"),
        }),
        hidden(T("N118z", QT_TRANSLATE_NOOP("MainMenu", "Права користувачів"), "TFSecurity")),
        T("N129z", QT_TRANSLATE_NOOP("MainMenu", "Поновлення програмного комплексу"), "TFCopyPrg"),
        hidden(K("actSysLog", QT_TRANSLATE_NOOP("MainMenu", "Системний лог"), "TfRegLog.fShow")),
        K("acSickLeavesImport", QT_TRANSLATE_NOOP("MainMenu", "Імпорт лікарняних листів"), "TSickLeavesForm"),
        hidden(K("acExportMaster", QT_TRANSLATE_NOOP("MainMenu", "Експорт працівників у &MASTER"), "TMasterImportForm")),
    };
}

Entries help()
{
    return {
        K("AboutZ", QT_TRANSLATE_NOOP("MainMenu", "Про програму"), "TAboutProg.show_form"),
        sep(),
        M("actReleaseNotes", QT_TRANSLATE_NOOP("MainMenu", "Зміни в програмі"), QStringLiteral("Змiни в програмi.doc")),
        M("actInstalManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник інсталяції та оновлення"), QStringLiteral("Посібник інсталяції та оновлення.docx")),
        M("actNetworkManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник інсталяції мережевої версії"), QStringLiteral("Посібник інсталяції мережевої версії.docx")),
        M("actUserGuide", QT_TRANSLATE_NOOP("MainMenu", "Посібник користувача (повний)"), QStringLiteral("Посібник користувача Веллумкер (повний).docx")),
        M("actReportsOperationalManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник найбільш поширених запитань користувачів"), QStringLiteral("Посібник найбільш поширених запитань користувачів.docx")),
        sep(),
        S("aHomePage", QT_TRANSLATE_NOOP("MainMenu", "Веб-сторінка програми")),
        S("aNewVersionExist", QT_TRANSLATE_NOOP("MainMenu", "Перевірити наявність нової версії")),
    };
}

Entries admin()
{
    return {
        sub("N91z", QT_TRANSLATE_NOOP("MainMenu", "Звіти"), {
            D("N92z", QT_TRANSLATE_NOOP("MainMenu", "Назва звіту"), "TFormDic_Zvit_N"),
            C("N93z", QT_TRANSLATE_NOOP("MainMenu", "Звіти"), "N93"),
        }),
        sub("N110z", QT_TRANSLATE_NOOP("MainMenu", "Таблиці"), {
            D("n111z", QT_TRANSLATE_NOOP("MainMenu", "Назва таблиць"), "TFormDic_Tables"),
            C("n112z", QT_TRANSLATE_NOOP("MainMenu", "Назва полів"), "N112"),
        }),
    };
}

TMenuEntry exitEntry() { return S("ExitZ", QT_TRANSLATE_NOOP("MainMenu", "Вихід")); }

} // namespace

const std::vector<TMenuEntry>& FullMenuBar()
{
    static const Entries bar = [] {
        TMenuEntry adminMenu = sub("ADMIN", QStringLiteral("&ADMIN"), admin());
        adminMenu.hidden = true;
        return Entries{
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Довідники"), dictionaries()),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Реєстр"), registers()),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Документи"), documents()),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Сервіс"), service()),
            sub("", QT_TRANSLATE_NOOP("MainMenu", "Допомога"), help()),
            exitEntry(),
            adminMenu,
        };
    }();
    return bar;
}

const std::vector<TMenuEntry>& SchedulerMenuBar()
{
    static const Entries bar{
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Довідники"), {
            K("actWorkType", QT_TRANSLATE_NOOP("MainMenu", "Графік роботи"), "TFWorkType.ShowInstance", QStringLiteral("wtAll")),
        }),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Документи"), {
            R("actSchedule", QT_TRANSLATE_NOOP("MainMenu", "Графік роботи"), 7),
            K("actFormP5", QT_TRANSLATE_NOOP("MainMenu", "Форма П-&5. Табель обліку викорис. роб. часу"), "TfP5Tuning.ShowInstance"),
            sep(),
            R("actVacationSchedule", QT_TRANSLATE_NOOP("MainMenu", "Графік відпусток"), 8),
            sub("actVacationList", QT_TRANSLATE_NOOP("MainMenu", "Заплановані відпустки"), {
                W("actVacationListByPersonnel", QT_TRANSLATE_NOOP("MainMenu", "За працівниками"), kVacationList, vltByPersonnel),
                W("actVacationListByMedType", QT_TRANSLATE_NOOP("MainMenu", "За типом мед. персоналу"), kVacationList, vltByMedType),
            }),
        }),
        sub("", QT_TRANSLATE_NOOP("MainMenu", "Допомога"), {
            K("AboutZ", QT_TRANSLATE_NOOP("MainMenu", "Про програму"), "TAboutProg.show_form"),
            M("actScheduleManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник: Графік роботи та форма П-&5"), QStringLiteral("Графік роботи та форма П-5.doc")),
        }),
        exitEntry(),
    };
    return bar;
}

const std::vector<TMenuEntry>& UnlistedActions()
{
    static const Entries list{
        D("N_opl_4z", QT_TRANSLATE_NOOP("MainMenu", "Тарифна сітка"), "TFormDic_Tarif"),
        P("zF201105", QT_TRANSLATE_NOOP("MainMenu", "Табл.1105. Кількість посад лікарів у госпроз. нарко. кабінетах"), "BuildForm20Table1105"),
        W("acQualificationRequirements", QT_TRANSLATE_NOOP("MainMenu", "Відомість про відповідність освітнім та кваліфікаційним вимогам"), kForm6PV, formQualReqDoc),
        K("acVerifyExecute", QStringLiteral("acVerifyExecute"), "TVerifyExecution.Execute"),
        M("actReportGuide", QT_TRANSLATE_NOOP("MainMenu", "Посібник з формування звітів"), QStringLiteral("Посiбник з формування звiтiв.doc")),
        M("actRecordOfServiceManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник: Ведення стажів - Трудова книжка"), QStringLiteral("Ведення стажів - Трудова книжка.doc")),
        M("actPersonalDocsManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник: Особові документи"), QStringLiteral("Особові документи.doc")),
        M("actOrdersManual", QT_TRANSLATE_NOOP("MainMenu", "Посібник: Реєстр наказів"), QStringLiteral("Реєстр наказів.doc")),
        M("actPayment", QT_TRANSLATE_NOOP("MainMenu", "Посібник: Оплата праці. Тарифікація"), QStringLiteral("Оплата праці. Тарифікація.doc")),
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

QString MenuCaption(const QString& caption)
{
    return QCoreApplication::translate("MainMenu", caption.toUtf8().constData());
}

bool IsAbsentCommand(const QString& action)
{
    static const QSet<QString> absent = {
        QStringLiteral("N1710001z"), QStringLiteral("N_f17_1001z"), QStringLiteral("N1710003z"),
        QStringLiteral("N1710004z"), QStringLiteral("actF17t1000d"), QStringLiteral("N201001z"),
        QStringLiteral("N2011001exz"), QStringLiteral("N_f20_1101ez"), QStringLiteral("N1710001ez"),
        QStringLiteral("N_f17_1001ez"),
        // Forms 22, 24, 25 and 44, and the editions of Forms 40 and 46 before 2013
        QStringLiteral("actF22_0001"), QStringLiteral("actF22_1100"), QStringLiteral("actF22_0003"),
        QStringLiteral("actF22_0004"), QStringLiteral("actF24_2100"), QStringLiteral("actF25_2100"),
        QStringLiteral("actF44_1001"), QStringLiteral("N_f40_7z"), QStringLiteral("N_f40_7az"),
        QStringLiteral("N_f40_8z"), QStringLiteral("N_f40_8az"), QStringLiteral("N4011z"), QStringLiteral("N4021z")};
    return absent.contains(action);
}

bool IsAbsentSubmenu(const TMenuEntry& submenu)
{
    bool any = false;
    for (const TMenuEntry& e : submenu.children) {
        if (e.family == TCommandFamily::Separator)
            continue;
        if (e.family == TCommandFamily::Submenu ? !IsAbsentSubmenu(e) : !IsAbsentCommand(e.action))
            return false;
        any = true;
    }
    return any;
}

} // namespace vc
