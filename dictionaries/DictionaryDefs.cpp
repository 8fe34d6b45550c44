#include "dictionaries/DictionaryDefs.h"

#include "core/rules/StaffTypeRules.h"
#include "shell/framework/PlainDictionaries.h"

#include <QtGlobal>

namespace vc::dictionaries {

namespace {

const char* const kCode = QT_TRANSLATE_NOOP("TableDef", "Код");
const char* const kName = QT_TRANSLATE_NOOP("TableDef", "Назва");
const char* const kNumber = QT_TRANSLATE_NOOP("TableDef", "Номер");
const char* const kPriority = QT_TRANSLATE_NOOP("TableDef", "Пріоритет");

QString u(const char* text) { return QString::fromUtf8(text); }
QString l(const char* text) { return QString::fromLatin1(text); }

// A one-level dictionary: "Код" and "Назва" in the grid, "Назва" and "Код" in the editor.
TTableDef dictionary(const char* name, const char* caption, const char* table, const char* codeField,
                     const char* base, const char* range, const char* nameFormat,
                     TAddRight right = TAddRight::General) {
    TTableDef d;
    d.name = l(name);
    d.editorName = d.name + QStringLiteral("Ed");
    d.caption = u(caption);
    d.menuCommand = d.caption;
    d.table = l(table).toUpper();
    d.codeField = l(codeField).toUpper();
    d.baseSql = l(base);
    d.rangeFormat = l(range);
    d.nameFormat = l(nameFormat);
    d.addRight = right;
    d.columns = {{d.codeField, u(kCode), 70}, {QStringLiteral("NAZVA"), u(kName), 400}};
    d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true), TFieldDef::code(d.codeField, u(kCode), 9)};
    return d;
}

TFieldDef listField(const char* field, const char* label, QStringList items) {
    TFieldDef f = TFieldDef::of(TFieldKind::List, l(field), u(label));
    f.items = std::move(items);
    return f;
}

const char* const kNameLike = "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ";

} // namespace

const TTableDef& FormDic_Tip_Prac() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Tip_Prac", QT_TRANSLATE_NOOP("TableDef", "Тип персоналу"), "dic_tip_prac",
                                 "dic_tip_prac_id", "select dic_tip_prac.*, 0 as isselect from dic_tip_prac ",
                                 "where (dic_tip_prac_id>=%D and dic_tip_prac_id<=%D) ", kNameLike);
        d.multiSelect = true;
        d.columns = {{d.codeField, u(kNumber), 70},
                     {QStringLiteral("NAZVA"), u(kName), 350},
                     {QStringLiteral("PRIORITET"), u(kPriority), 80}};
        d.fields = {TFieldDef::code(d.codeField, u(kNumber), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                    TFieldDef::text(QStringLiteral("PRIORITET"), u(kPriority), 2)};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Med_Prac() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Med_Prac", QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу"), "dic_med_prac",
                                 "dic_med_prac_id", "select * from dic_med_prac ",
                                 "where (dic_med_prac_id>=%D and dic_med_prac_id<=%D) ", kNameLike);
        const char* const shortName = QT_TRANSLATE_NOOP("TableDef", "Скорочена назва");
        d.columns = {{d.codeField, u(kNumber), 70},
                     {QStringLiteral("NAZVA"), u(kName), 300},
                     {QStringLiteral("NAZVA_SHORT"), u(shortName), 150},
                     {QStringLiteral("PRIORITET"), u(kPriority), 80}};
        d.fields = {TFieldDef::code(d.codeField, u(kNumber), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                    TFieldDef::text(QStringLiteral("PRIORITET"), u(kPriority), 2),
                    TFieldDef::text(QStringLiteral("NAZVA_SHORT"), u(shortName))};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Spec() {
    static const TTableDef def = [] {
        TTableDef d = dictionary(
            "TFormDic_Spec", QT_TRANSLATE_NOOP("TableDef", "Спеціальність"), "dic_spec", "dic_spec_id",
            "select sp.*, med.nazva nazva1, 0 as isselect from dic_spec sp left outer join dic_med_prac med on "
            "(sp.dic_med_prac_id = med.dic_med_prac_id) where 0 = 0 ",
            "  and (sp.dic_spec_id>=%D and sp.dic_spec_id<=%D) ",
            "  and (upper(sp.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ", TAddRight::AlwaysCopyOwn);
        d.orderBy = QStringLiteral("sp.dic_spec_id, med.prioritet, med.dic_med_prac_id, sp.nazva");
        d.multiSelect = true;
        d.columns.append({QStringLiteral("NAZVA1"), u(QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу")), 200});
        d.sortGroup = {QStringLiteral("NAZVA"), QStringLiteral("DIC_MED_PRAC_ID")};
        std::swap(d.fields[0], d.fields[1]);
        d.fields.append(TFieldDef::lookupOf(QStringLiteral("DIC_MED_PRAC_ID"),
                                            u(QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу")), &FormDic_Med_Prac()));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Dolgnost() {
    static const TTableDef def = [] {
        TTableDef d = dictionary(
            "TFormDic_Dolgnost", QT_TRANSLATE_NOOP("TableDef", "Посади"), "dic_dolgnost", "k4_prof",
            "select dolgn.*, sp.nazva nazva1, tip_prac.nazva nazva2, med_prac.nazva nazva3, 0 as isselect from "
            "dic_dolgnost dolgn left outer join dic_tip_prac tip_prac on (tip_prac.dic_tip_prac_id=dolgn.dic_tip_prac_id) "
            "left outer join dic_med_prac med_prac on (med_prac.dic_med_prac_id=dolgn.dic_med_prac_id) left outer join "
            "dic_spec sp on (dolgn.dic_spec_id=sp.dic_spec_id) where 1=1 ",
            "and (dolgn.k4_prof >= %D and dolgn.k4_prof <= %D) ",
            "and (upper(dolgn.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ", TAddRight::AlwaysCopyOwn);
        d.menuCommand = u(QT_TRANSLATE_NOOP("TableDef", "Посада"));
        d.orderBy = QStringLiteral("k4_prof");
        d.multiSelect = true;
        d.readOnlyView = true;
        const char* const postName = QT_TRANSLATE_NOOP("TableDef", "Назва посади");
        const char* const specialityCaption = QT_TRANSLATE_NOOP("TableDef", "Спеціальність");
        const char* const staffType = QT_TRANSLATE_NOOP("TableDef", "Тип персоналу");
        const char* const medType = QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу");
        const char* const kp = QT_TRANSLATE_NOOP("TableDef", "Код КП");
        const char* const grade = QT_TRANSLATE_NOOP("TableDef", "Тарифний розряд");
        d.columns = {{QStringLiteral("K4_PROF"), u(kCode), 70},
                     {QStringLiteral("NAZVA"), u(postName), 300},
                     {QStringLiteral("NAZVA1"), u(specialityCaption), 180},
                     {QStringLiteral("NAZVA2"), u(staffType), 120},
                     {QStringLiteral("NAZVA3"), u(medType), 120},
                     {QStringLiteral("ZKPPTR"), u(kp), 70},
                     {QStringLiteral("DIC_TARIF_ID"), u(grade), 70},
                     {QStringLiteral("MED_NOT"), u(QT_TRANSLATE_NOOP("TableDef", "Вид освіти")), 90},
                     {QStringLiteral("RIVEN_BASE"), u(QT_TRANSLATE_NOOP("TableDef", "Базовий рівень освіти")), 120},
                     {QStringLiteral("K_SKLAD"), u(QT_TRANSLATE_NOOP("TableDef", "Керівний склад")), 90}};
        TFieldDef tariff = TFieldDef::of(TFieldKind::Integer, QStringLiteral("DIC_TARIF_ID"), u(grade));
        tariff.length = 2;
        d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(postName), 0, true),
                    TFieldDef::code(QStringLiteral("K4_PROF"), u(kCode), 9),
                    TFieldDef::lookupOf(QStringLiteral("DIC_SPEC_ID"), u(specialityCaption), &FormDic_Spec()),
                    TFieldDef::lookupOf(QStringLiteral("DIC_TIP_PRAC_ID"), u(staffType), &FormDic_Tip_Prac()),
                    TFieldDef::text(QStringLiteral("ZKPPTR"), u(kp), 20),
                    TFieldDef::lookupOf(QStringLiteral("DIC_MED_PRAC_ID"), u(medType), &FormDic_Med_Prac()),
                    tariff,
                    listField("MED_NOT", QT_TRANSLATE_NOOP("TableDef", "Вид"), {QStringLiteral("медична"), QStringLiteral("немедична")}),
                    listField("RIVEN_BASE", QT_TRANSLATE_NOOP("TableDef", "Базовий рівень"),
                              {QStringLiteral("вища"), QStringLiteral("середня спеціальна"), QStringLiteral("-")}),
                    listField("K_SKLAD", QT_TRANSLATE_NOOP("TableDef", "Керівний склад"), {QStringLiteral("-"), QStringLiteral("керівник")})};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Viyskomat() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Viyskomat",
                                 QT_TRANSLATE_NOOP("TableDef", "Територіальний центр комплектування та соціальної підтримки"),
                                 "dic_viyskomat", "dic_viyskomat_id", "select dic_viyskomat.*, 0 as isselect from dic_viyskomat where 0=0 ",
                                 "  and (dic_viyskomat_id>=%D and dic_viyskomat_id<=%D) ",
                                 "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ",
                                 TAddRight::Extendable);
        d.menuCommand.clear(); // the main menu opens it after a region (the drill-down of the menu)
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_VIYSKOMAT_ID")};
        d.multiSelect = true; // the check column shows only in multi-select mode
        std::swap(d.fields[0], d.fields[1]);
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Vidom_Rob() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Vidom_Rob", QT_TRANSLATE_NOOP("TableDef", "Відомості про роботу в трудовій книжці"),
                                 "dic_vidom_rob", "dic_vidom_rob_id", "select * from DIC_VIDOM_ROB ",
                                 "where (dic_vidom_rob_id>=%D and dic_vidom_rob_id<=%D) ", kNameLike, TAddRight::Extendable);
        std::swap(d.fields[0], d.fields[1]);
        d.fields[0].skipTab = true;
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Kzot() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Kzot", QT_TRANSLATE_NOOP("TableDef", "Статті КЗпП"), "dic_kzot", "dic_kzot_id",
                                 "select * from dic_kzot ", "where (dic_kzot_id>=%D and dic_kzot_id<=%D) ", kNameLike,
                                 TAddRight::Extendable);
        d.columns.append({QStringLiteral("KZOT_TXT"), u(QT_TRANSLATE_NOOP("TableDef", "Текст")), 300});
        d.columns.append({QStringLiteral("VIDOM_ROB"), u(QT_TRANSLATE_NOOP("TableDef", "Відомості про роботу")), 250});
        d.fields = {TFieldDef::code(d.codeField, u(kCode), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                    TFieldDef::of(TFieldKind::Memo, QStringLiteral("KZOT_TXT"), u(QT_TRANSLATE_NOOP("TableDef", "Текст"))),
                    TFieldDef::text(QStringLiteral("VIDOM_ROB"),
                                    u(QT_TRANSLATE_NOOP("TableDef", "Відомості про роботу в трудовій книжці")))};
        d.fields[0].skipTab = true;
        d.readOnlyView = true;
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Zakon() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Zakon", QT_TRANSLATE_NOOP("TableDef", "Правова база"), "dic_zakon", "dic_zakon_id",
                                 "select zakon.*, vidavnik.nazva nazva1 from dic_zakon zakon, dic_vidavnik vidavnik "
                                 "where zakon.dic_vidavnik_id=vidavnik.dic_vidavnik_id ",
                                 "  and (zakon.dic_zakon_id>=%D and zakon.dic_zakon_id<=%D) ",
                                 "  and (upper(zakon.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ",
                                 TAddRight::Extendable);
        d.orderBy = QStringLiteral("zakon.dic_zakon_id");
        d.readOnlyView = true;
        d.columns.append({QStringLiteral("ZAKON_DATE"), u(QT_TRANSLATE_NOOP("TableDef", "Дата видання")), 90,
                          QStringLiteral("dd.MM.yyyy")});
        d.columns.append({QStringLiteral("NAZVA1"), u(QT_TRANSLATE_NOOP("TableDef", "Видавник")), 200});
        d.fields[1].skipTab = true;
        d.fields.append(TFieldDef::of(TFieldKind::Date, QStringLiteral("ZAKON_DATE"), u(QT_TRANSLATE_NOOP("TableDef", "Дата видання"))));
        d.fields.append(TFieldDef::lookupOf(QStringLiteral("DIC_VIDAVNIK_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Видавник")),
                                            &FormDic_Vidavnik()));
        TFieldDef file = TFieldDef::text(QStringLiteral("FILE_NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Назва файла")));
        file.readOnly = true;
        file.skipTab = true;
        d.fields.append(file);
        // The document this one amends or depends on, picked from the legal base itself.
        d.fields.append(TFieldDef::lookupOf(QStringLiteral("DIC_ZAKON_OSN_ID"),
                                            u(QT_TRANSLATE_NOOP("TableDef", "Основний документ")), &def));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Kateg() {
    static const TTableDef def = KategDef({}, false);
    return def;
}

TTableDef KategDef(const QStringList& medTypeIds, bool forStaffPost) {
    QList<int> types;
    for (const QString& t : medTypeIds) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        types << (ok ? v : -1);
    }
    if (types.isEmpty())
        types << -1;
    // The types are whole numbers of the caller; the conditions are the program's own texts.
    QString base = QStringLiteral("select DIC_KATEG_ID, NAZVA, SKOR_NAZVA, PRIORITET, ") +
                   GetCategoryNameColumns(types.first()) + QStringLiteral("2 from dic_kateg where ((0 = 0 ") +
                   GetCategoryCondition(types.first(), forStaffPost) + QStringLiteral(") ");
    for (int i = 1; i < types.size(); ++i)
        base += QStringLiteral(" or (0 = 0 ") + GetCategoryCondition(types.at(i), forStaffPost) + QStringLiteral(") ");
    base += QStringLiteral(") ");
    TTableDef d = dictionary("TFormDic_Kateg", QT_TRANSLATE_NOOP("TableDef", "Категорія"), "dic_kateg", "dic_kateg_id", "",
                             "  and (dic_kateg_id>=%D and dic_kateg_id<=%D) ", kNameLike);
    d.baseSql = base;
    const char* const shortName = QT_TRANSLATE_NOOP("TableDef", "Скорчена назва");
    d.columns = {{d.codeField, u(kCode), 70},
                 {QStringLiteral("NAZVA2"), u(kName), 300},
                 {QStringLiteral("SKOR_NAZVA2"), u(shortName), 150},
                 {QStringLiteral("PRIORITET"), u(kPriority), 80}};
    d.fields = {TFieldDef::code(d.codeField, u(kCode), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                TFieldDef::text(QStringLiteral("PRIORITET"), u(kPriority), 2),
                TFieldDef::text(QStringLiteral("SKOR_NAZVA"), u(shortName), 100)};
    return d;
}

const TTableDef& FormDic_Rod_Stan() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Rod_Stan", QT_TRANSLATE_NOOP("TableDef", "Родинний стан"), "dic_rod_stan",
                                 "dic_rod_stan_id", "select * from dic_rod_stan ",
                                 "where (dic_rod_stan_id>=%D and dic_rod_stan_id<=%D) ", kNameLike);
        d.columns.append({QStringLiteral("SEX"), u(QT_TRANSLATE_NOOP("TableDef", "Стать")), 90});
        d.columns.last().texts = {{QStringLiteral("чоловіча"), u(QT_TRANSLATE_NOOP("TableDef", "чоловіча"))},
                                  {QStringLiteral("жіноча"), u(QT_TRANSLATE_NOOP("TableDef", "жіноча"))},
                                  {QStringLiteral("-"), QStringLiteral("-")}};
        std::swap(d.fields[0], d.fields[1]);
        TFieldDef sex = listField("SEX", QT_TRANSLATE_NOOP("TableDef", "Стать"),
                                  {QStringLiteral("чоловіча"), QStringLiteral("жіноча"), QStringLiteral("-")});
        sex.required = true;
        d.fields.append(sex);
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tip_Opl() {
    static const TTableDef def = dictionary("TFormDic_Tip_Opl", QT_TRANSLATE_NOOP("TableDef", "Тип оплати праці"), "dic_tip_opl",
                                            "dic_tip_opl_id", "select * from dic_tip_opl ",
                                            "where (dic_tip_opl_id>=%D and dic_tip_opl_id<=%D) ", kNameLike);
    return def;
}

const TTableDef& FormDic_Vid_Opl() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Vid_Opl", QT_TRANSLATE_NOOP("TableDef", "Графа тарифікаційного списку"),
                                 "dic_vid_opl", "dic_vid_opl_id",
                                 "select v.*, t.nazva t_nazva from dic_vid_opl v, dic_tip_opl t where v.dic_tip_opl_id=t.dic_tip_opl_id ",
                                 "  and (v.dic_vid_opl_id>=%D and v.dic_vid_opl_id<=%D) ",
                                 "  and (upper(v.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("v.dic_vid_opl_id");
        d.columns[1].caption = u(QT_TRANSLATE_NOOP("TableDef", "Графа тарифікаційного списку"));
        d.columns.append({QStringLiteral("T_NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Тип оплати праці")), 200});
        d.fields.append(TFieldDef::lookupOf(QStringLiteral("DIC_TIP_OPL_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Тип оплати праці")),
                                            &FormDic_Tip_Opl(), true));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Opl() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Opl", QT_TRANSLATE_NOOP("TableDef", "Вид оплати праці"), "dic_opl", "dic_opl_id",
                                 "select o.*, t.nazva t_nazva, v.nazva v_nazva from dic_opl o, dic_tip_opl t, dic_vid_opl v "
                                 "where o.dic_tip_opl_id=t.dic_tip_opl_id   and o.dic_vid_opl_id=v.dic_vid_opl_id ",
                                 "  and (o.dic_opl_id>=%D and o.dic_opl_id<=%D) ",
                                 "  and (upper(o.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ",
                                 TAddRight::Extendable);
        d.orderBy = QStringLiteral("o.dic_opl_id");
        const char* const descr = QT_TRANSLATE_NOOP("TableDef", "Опис");
        const char* const percent = QT_TRANSLATE_NOOP("TableDef", "Відсоток");
        const char* const sum = QT_TRANSLATE_NOOP("TableDef", "Сума");
        const char* const method = QT_TRANSLATE_NOOP("TableDef", "Ознака розрахунку");
        d.columns.append({{QStringLiteral("DESCRIPTION"), u(descr), 200},
                          {QStringLiteral("T_NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")), 150},
                          {QStringLiteral("V_NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Графа тарифікаційного списку")), 200},
                          {QStringLiteral("PROCENT"), u(percent), 70, QStringLiteral("2")},
                          {QStringLiteral("SUMMA"), u(sum), 80, QStringLiteral("2")},
                          {QStringLiteral("CALCULATION_METHOD"), u(method), 120},
                          {QStringLiteral("SHORT_NAME"), u(QT_TRANSLATE_NOOP("TableDef", "Скорочена назва (для тариф. списку)")), 150}});
        d.fields = {TFieldDef::code(d.codeField, u(kCode), 9),
                    TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                    TFieldDef::text(QStringLiteral("DESCRIPTION"), u(descr)),
                    TFieldDef::lookupOf(QStringLiteral("DIC_TIP_OPL_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")), &FormDic_Tip_Opl(), true),
                    TFieldDef::lookupOf(QStringLiteral("DIC_VID_OPL_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Графа тариф.спис.")), &FormDic_Vid_Opl()),
                    TFieldDef::of(TFieldKind::Number, QStringLiteral("PROCENT"), u(percent)),
                    TFieldDef::of(TFieldKind::Number, QStringLiteral("SUMMA"), u(sum)),
                    listField("NECESSARY_OPL", QT_TRANSLATE_NOOP("TableDef", "Обов'язкова"), {QStringLiteral("так"), QStringLiteral("ні")}),
                    TFieldDef::text(QStringLiteral("CALCULATION_METHOD"), u(method), 0, true),
                    TFieldDef::text(QStringLiteral("SHORT_NAME"), u(QT_TRANSLATE_NOOP("TableDef", "Скорочена назва")))};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tip_Vidp() {
    static const TTableDef def = dictionary("TFormDic_Tip_Vidp", QT_TRANSLATE_NOOP("TableDef", "Тип відпустки"), "dic_tip_vidp",
                                            "dic_tip_vidp_id", "select * from dic_tip_vidp ",
                                            "where (dic_tip_vidp_id>=%D and dic_tip_vidp_id<=%D) ", kNameLike);
    return def;
}

const TTableDef& FormDic_Vidpustka_Vid() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Vidpustka_Vid", QT_TRANSLATE_NOOP("TableDef", "Вид відпустки"), "dic_vidpustka_vid",
                                 "dic_vidpustka_vid_id",
                                 "select vid.*, tip.nazva nazva1 from dic_vidpustka_vid vid, dic_tip_vidp tip "
                                 "where vid.dic_tip_vidp_id=tip.dic_tip_vidp_id ",
                                 "  and (dic_vidpustka_vid_id>=%D and dic_vidpustka_vid_id<=%D) ",
                                 "  and (upper(vid.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("vid.dic_vidpustka_vid_id");
        const char* const period1 = QT_TRANSLATE_NOOP("TableDef", "За відпрацьований період");
        const char* const period2 = QT_TRANSLATE_NOOP("TableDef", "Перенос на наступний рік");
        const char* const days = QT_TRANSLATE_NOOP("TableDef", "Тривалість");
        const char* const holiday = QT_TRANSLATE_NOOP("TableDef", "Додавати свята");
        const char* const notes = QT_TRANSLATE_NOOP("TableDef", "Пояснення");
        d.columns.append({{QStringLiteral("NAZVA1"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")), 150},
                          {QStringLiteral("PERIOD_1"), u(period1), 90},
                          {QStringLiteral("PERIOD_2"), u(period2), 90},
                          {QStringLiteral("DNI"), u(days), 70},
                          {QStringLiteral("HOLIDAY"), u(holiday), 80},
                          {QStringLiteral("NOTES"), u(notes), 200}});
        TFieldDef dni = TFieldDef::of(TFieldKind::Integer, QStringLiteral("DNI"), u(days));
        dni.length = 4;
        d.fields.append({TFieldDef::lookupOf(QStringLiteral("DIC_TIP_VIDP_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")),
                                             &FormDic_Tip_Vidp(), true),
                         listField("PERIOD_1", period1, {QStringLiteral("+"), QStringLiteral("-")}),
                         listField("PERIOD_2", period2, {QStringLiteral("+"), QStringLiteral("-")}), dni,
                         listField("HOLIDAY", holiday, {QStringLiteral("так"), QStringLiteral("ні")}),
                         TFieldDef::of(TFieldKind::Memo, QStringLiteral("NOTES"), u(notes))});
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Zvit_N() {
    static const TTableDef def = dictionary("TFormDic_Zvit_N", QT_TRANSLATE_NOOP("TableDef", "Назва звіту"), "dic_zvit_n",
                                            "dic_zvit_n_id", "select * from dic_zvit_n ",
                                            "where (dic_zvit_n_id>=%D and dic_zvit_n_id<=%D) ", kNameLike);
    return def;
}

TTableDef ZvitDef(int reportId, bool picking) {
    TTableDef d = dictionary("TFormDic_Zvit", QT_TRANSLATE_NOOP("TableDef", "Звіти"), "dic_zvit", "kod_str", "",
                             "  and zvit.nom_str >= %D and zvit.nom_str <= %D ",
                             "  and (upper(zvit.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
    d.dictionaryCodes = false;
    d.addRight = TAddRight::Always;
    d.menuCommand.clear();
    d.keyFields = {QStringLiteral("DIC_ZVIT_ID"), QStringLiteral("KOD_STR")};
    // The report's id is the program's own whole number.
    d.baseSql = QStringLiteral(
                    "select zvit.*, sp.nazva nazva1, med.nazva nazva2, d1.nazva nazva_z, d2.nazva nazva_po, '' nom_str0 "
                    "from dic_zvit zvit left outer join dic_spec sp on zvit.dic_spec_id = sp.dic_spec_id "
                    "left outer join dic_med_prac med on zvit.dic_med_prac_id = med.dic_med_prac_id "
                    "left outer join dic_dolgnost d1 on zvit.kod_z = d1.k4_prof "
                    "left outer join dic_dolgnost d2 on zvit.kod_po = d2.k4_prof where zvit.dic_zvit_id=") +
                QString::number(reportId) + QLatin1Char(' ');
    d.orderBy = QStringLiteral("zvit.nom_str, zvit.kod_str");
    if (picking) {
        d.baseSql.replace(QStringLiteral(", '' nom_str0 "), QStringLiteral(", '' nom_str0, zvit.nom_str / 100 nom_row "));
        d.baseSql += QStringLiteral("and zvit.kod_str = (select min(z2.kod_str) from dic_zvit z2 "
                                    "where z2.dic_zvit_id = zvit.dic_zvit_id and z2.nom_str = zvit.nom_str) ");
        d.rangeFormat = QStringLiteral("  and zvit.nom_str >= %D * 100 and zvit.nom_str <= %D * 100 ");
        d.columns = {{QStringLiteral("NOM_ROW"), u(QT_TRANSLATE_NOOP("TableDef", "№ рядка")), 60},
                     {QStringLiteral("NAZVA"), u(kName), 400}};
        d.sortGroup.clear();
    }
    d.columns = {{QStringLiteral("NOM_STR"), u(QT_TRANSLATE_NOOP("TableDef", "№ рядка")), 60},
                 {QStringLiteral("NAZVA"), u(kName), 300},
                 {QStringLiteral("KOD_Z"), u(QT_TRANSLATE_NOOP("TableDef", "Код 1")), 60},
                 {QStringLiteral("U_KOD_Z"), u(QT_TRANSLATE_NOOP("TableDef", "П1")), 30},
                 {QStringLiteral("NAZVA_Z"), u(QT_TRANSLATE_NOOP("TableDef", "Посада 1")), 150},
                 {QStringLiteral("KOD_PO"), u(QT_TRANSLATE_NOOP("TableDef", "Код 2")), 60},
                 {QStringLiteral("U_KOD_PO"), u(QT_TRANSLATE_NOOP("TableDef", "П2")), 30},
                 {QStringLiteral("NAZVA_PO"), u(QT_TRANSLATE_NOOP("TableDef", "Посада 2")), 150},
                 {QStringLiteral("DIC_SPEC_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Сп.(код)")), 60},
                 {QStringLiteral("U_DIC_SPEC_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Сп.")), 30},
                 {QStringLiteral("NAZVA1"), u(QT_TRANSLATE_NOOP("TableDef", "Спеціальність")), 150},
                 {QStringLiteral("DIC_MED_PRAC_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Т.м.п.(код)")), 60},
                 {QStringLiteral("U_DIC_MED_PRAC_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Т.м.п.")), 30},
                 {QStringLiteral("NAZVA2"), u(QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу")), 150},
                 {QStringLiteral("PRIM"), u(QT_TRANSLATE_NOOP("TableDef", "Примітка")), 200}};
    const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">"), QStringLiteral(">="),
                             QStringLiteral("<"), QStringLiteral("<=")};
    TFieldDef row = TFieldDef::of(TFieldKind::Integer, QStringLiteral("NOM_STR"), u(QT_TRANSLATE_NOOP("TableDef", "№ рядка")), true);
    row.length = 9;
    d.fields = {row, TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                listField("U_KOD_Z", QT_TRANSLATE_NOOP("TableDef", "Посада 1"), ops),
                TFieldDef::text(QStringLiteral("KOD_Z"), u(QT_TRANSLATE_NOOP("TableDef", "Код 1")), 20),
                listField("U_KOD_PO", QT_TRANSLATE_NOOP("TableDef", "Посада 2"), ops),
                TFieldDef::text(QStringLiteral("KOD_PO"), u(QT_TRANSLATE_NOOP("TableDef", "Код 2")), 20),
                listField("U_DIC_SPEC_ID", QT_TRANSLATE_NOOP("TableDef", "Спеціальність"), ops),
                TFieldDef::lookupOf(QStringLiteral("DIC_SPEC_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Спеціальність")), &FormDic_Spec()),
                listField("U_DIC_MED_PRAC_ID", QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу"), ops),
                TFieldDef::lookupOf(QStringLiteral("DIC_MED_PRAC_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу")),
                                    &FormDic_Med_Prac()),
                TFieldDef::of(TFieldKind::Memo, QStringLiteral("PRIM"), u(QT_TRANSLATE_NOOP("TableDef", "Примітка")))};
    return d;
}

const TTableDef& FormDic_Zvit() {
    static const TTableDef def = ZvitDef(0);
    return def;
}

const TTableDef& FormDic_Stan_Zapisi() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Stan_Zapisi", QT_TRANSLATE_NOOP("TableDef", "Статус працівника"), "dic_stan_zapisi",
                                 "dic_stan_zapisi_id", "select * from dic_stan_zapisi ",
                                 "where (dic_stan_zapisi_id>=%D and dic_stan_zapisi_id<=%D) ", kNameLike);
        const char* const n2 = QT_TRANSLATE_NOOP("TableDef", "Назва у таблиці");
        const char* const n3 = QT_TRANSLATE_NOOP("TableDef", "Назва у фільтрі");
        const char* const help = QT_TRANSLATE_NOOP("TableDef", "Текст підказки");
        d.columns.append({{QStringLiteral("NAZVA2"), u(n2), 150}, {QStringLiteral("NAZVA3"), u(QT_TRANSLATE_NOOP("TableDef", "Назва і фільтрі")), 150},
                          {QStringLiteral("HELP"), u(help), 250}});
        d.fields = {TFieldDef::code(d.codeField, u(kCode), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true),
                    TFieldDef::text(QStringLiteral("NAZVA2"), u(n2)), TFieldDef::text(QStringLiteral("NAZVA3"), u(n3)),
                    TFieldDef::text(QStringLiteral("HELP"), u(help))};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tarif() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Tarif", QT_TRANSLATE_NOOP("TableDef", "Тарифна сітка"), "dic_tarif", "dic_tarif_id",
                                 "select * from dic_tarif ", "where (dic_tarif_id>=%D and dic_tarif_id<=%D) ", "");
        d.nameField.clear();
        d.columns = {{d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Тарифний розряд")), 100},
                     {QStringLiteral("KOEF"), u(QT_TRANSLATE_NOOP("TableDef", "Тарифний коефіцієнт")), 130, QStringLiteral("2")},
                     {QStringLiteral("OKLAD"), u(QT_TRANSLATE_NOOP("TableDef", "Розмір посадового окладу")), 160, QStringLiteral("2")}};
        d.fields = {TFieldDef::code(d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Тарифний розряд")), 2)};
        return d;
    }();
    return def;
}

QList<const TTableDef*> AllDictionaryDefs() {
    return {&FormDic_Dolgnost(), &FormDic_Spec(), &FormDic_Viyskomat(), &FormDic_Kzot(), &FormDic_Vidom_Rob(),
            &FormDic_Zakon(), &FormDic_Tip_Prac(), &FormDic_Med_Prac(), &FormDic_Kateg(), &FormDic_Rod_Stan(),
            &FormDic_Tip_Opl(), &FormDic_Vid_Opl(), &FormDic_Opl(), &FormDic_Tip_Vidp(), &FormDic_Vidpustka_Vid(),
            &FormDic_Zvit_N(), &FormDic_Zvit(), &FormDic_Stan_Zapisi(), &FormDic_Tarif()};
}

} // namespace vc::dictionaries
