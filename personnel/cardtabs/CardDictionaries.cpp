#include "personnel/cardtabs/CardDictionaries.h"
#include "shell/framework/PlainDictionaries.h"

#include <QtGlobal>
#include <map>

namespace vc::cardtabs {

namespace {

const char* const kCode = QT_TRANSLATE_NOOP("TableDef", "Код");
const char* const kName = QT_TRANSLATE_NOOP("TableDef", "Назва");

TFieldDef listField(const char* field, const char* label, QStringList items, QStringList values = {}) {
    TFieldDef f = TFieldDef::of(TFieldKind::List, QString::fromLatin1(field), QString::fromUtf8(label));
    f.items = std::move(items);
    f.values = std::move(values);
    return f;
}

// The dictionary with one more column of its own: a list of `items` stored as `values` (shown
// as the items), or as the items themselves when there are no values; `width` pixels wide.
TTableDef withListColumn(TTableDef d, const char* field, const char* label, int width, QStringList items,
                         QStringList values = {}) {
    TColumnDef column(QString::fromLatin1(field), QString::fromUtf8(label), width);
    for (qsizetype i = 0; i < values.size(); ++i)
        column.texts.append({values.at(i), items.at(i)});
    d.columns.append(column);
    d.fields.append(listField(field, label, std::move(items), std::move(values)));
    return d;
}

} // namespace

TTableDef CodedDictionary(const char* word, const char* caption, TAddRight right, const QString& select) {
    const QString w = QString::fromLatin1(word);
    const QString table = QStringLiteral("dic_") + w.toLower();
    TTableDef d = DictionaryHead(QStringLiteral("TFormDic_") + w, QString::fromUtf8(caption), QString::fromUtf8(caption),
                                 table.toUpper(), table.toUpper() + QStringLiteral("_ID"));
    d.baseSql = select.isEmpty() ? QStringLiteral("select * from ") + table + QLatin1Char(' ') : select;
    d.rangeFormat = QStringLiteral("where (") + table + QStringLiteral("_id>=%D and ") + table + QStringLiteral("_id<=%D) ");
    d.nameFormat = QStringLiteral("  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
    d.addRight = right;
    const QString code = QString::fromUtf8(kCode);
    const QString name = QString::fromUtf8(kName);
    d.columns = {{d.codeField, code, 70}, {QStringLiteral("NAZVA"), name, 400}};
    d.fields = {TFieldDef::code(d.codeField, code, 9), TFieldDef::text(QStringLiteral("NAZVA"), name, 1000, true)};
    return d;
}

namespace {

// The dictionaries of codes and names alone: the word of the table, the caption and who may add
// a row.
struct TPlainDictionary {
    const char* word;
    const char* caption;
    TAddRight right;
};
const TPlainDictionary kPlainDictionaries[] = {
    {"Mova", QT_TRANSLATE_NOOP("TableDef", "Мова"), TAddRight::Extendable},
    {"Chlen_Rod", QT_TRANSLATE_NOOP("TableDef", "Члени родини"), TAddRight::General},
    {"Diplom", QT_TRANSLATE_NOOP("TableDef", "Вид документу про освіту"), TAddRight::General},
    {"Spec_Dipl", QT_TRANSLATE_NOOP("TableDef", "Спеціальність по диплому"), TAddRight::Always},
    {"Kval_Dipl", QT_TRANSLATE_NOOP("TableDef", "Кваліфікація по диплому"), TAddRight::Always},
    {"A_Organ", QT_TRANSLATE_NOOP("TableDef", "Атестація. Орган"), TAddRight::Always},
    {"L_Organ", QT_TRANSLATE_NOOP("TableDef", "Ліцензія. Орган"), TAddRight::General},
    {"Pridatnist", QT_TRANSLATE_NOOP("TableDef", "Придатність"), TAddRight::Extendable},
    {"Gr_Oblik", QT_TRANSLATE_NOOP("TableDef", "Група обліку"), TAddRight::Extendable},
    {"Rid_Viysk", QT_TRANSLATE_NOOP("TableDef", "Військовозобов'язаний"), TAddRight::Extendable},
    {"Viysk_Zvan", QT_TRANSLATE_NOOP("TableDef", "Військове звання"), TAddRight::Extendable},
    {"Rozdil_Punkt", QT_TRANSLATE_NOOP("TableDef", "Розділ, пункт"), TAddRight::Extendable},
    {"Poch_Zvan", QT_TRANSLATE_NOOP("TableDef", "Почесне звання, нагороди"), TAddRight::Extendable},
    {"Vid_Nauk", QT_TRANSLATE_NOOP("TableDef", "Види наук"), TAddRight::General},
    {"Vibir_Organ", QT_TRANSLATE_NOOP("TableDef", "Вибірний орган"), TAddRight::General},
    {"Vibir_Posada", QT_TRANSLATE_NOOP("TableDef", "Вибірна посада"), TAddRight::General},
};

// The description of the plain dictionary `word` (one of those above), made once.
const TTableDef& plainDictionary(const char* word) {
    static const std::map<QString, TTableDef> made = [] {
        std::map<QString, TTableDef> m;
        for (const TPlainDictionary& d : kPlainDictionaries)
            m.emplace(QString::fromLatin1(d.word), CodedDictionary(d.word, d.caption, d.right));
        return m;
    }();
    return made.at(QString::fromLatin1(word));
}

} // namespace

const TTableDef& FormDic_Mova() { return plainDictionary("Mova"); }
const TTableDef& FormDic_Chlen_Rod() { return plainDictionary("Chlen_Rod"); }
const TTableDef& FormDic_Diplom() { return plainDictionary("Diplom"); }
const TTableDef& FormDic_Riven_Osvit() {
    static const TTableDef d = [] {
        TTableDef r = withListColumn(
            CodedDictionary("Riven_Osvit", QT_TRANSLATE_NOOP("TableDef", "Рівень освіти"), TAddRight::General), "RIVEN_BASE",
            QT_TRANSLATE_NOOP("TableDef", "Базовий рівень"), 140,
            {QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "вища")),
             QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "середня спеціальна")), QStringLiteral("-")},
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        r.orderBy = QStringLiteral("riven_base, dic_riven_osvit_id");
        return r;
    }();
    return d;
}
const TTableDef& FormDic_Spec_Dipl() { return plainDictionary("Spec_Dipl"); }
const TTableDef& FormDic_Kval_Dipl() { return plainDictionary("Kval_Dipl"); }
const TTableDef& FormDic_Prohodg() {
    static const TTableDef d = [] {
        TTableDef r = CodedDictionary("Prohodg", QT_TRANSLATE_NOOP("TableDef", "Місце підвищення кваліфікації"), TAddRight::Always);
        const QString label = QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Реєстраційний номер"));
        r.columns.append(TColumnDef(QStringLiteral("CODE"), label, 120));
        r.fields.append(TFieldDef::text(QStringLiteral("CODE"), label, 4));
        return r;
    }();
    return d;
}
const TTableDef& FormDic_Vid_Pidg() {
    static const TTableDef d = [] {
        TTableDef r = CodedDictionary("Vid_Pidg", QT_TRANSLATE_NOOP("TableDef", "Вид підготовки"), TAddRight::Always,
                            QStringLiteral("select 0 as isselect, v.*, "
                                           "case when (m.dic_med_prac_id in (1, 4)) then 'лікарі, провізори' "
                                           "when (m.dic_med_prac_id in (2, 5)) then 'середній медперсонал, фармацевти' "
                                           "else m.nazva end as nazva_obr from dic_vid_pidg v "
                                           "left join dic_med_prac m on m.dic_med_prac_id = v.dic_med_prac_id "));
        r.rangeFormat = QStringLiteral("where (v.dic_vid_pidg_id>=%D and v.dic_vid_pidg_id<=%D) ");
        r.nameFormat = QStringLiteral("  and (upper(v.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        r.orderBy = QStringLiteral("v.dic_vid_pidg_id");
        r.multiSelect = true;
        const QString level = QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Рівень підготовки"));
        const QString staff = QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Тип мед. персоналу"));
        r.columns.append(TColumnDef(QStringLiteral("BAZOVA"), level, 120));
        r.columns.append(TColumnDef(QStringLiteral("NAZVA_OBR"), staff, 160));
        r.fields.append(listField("BAZOVA", QT_TRANSLATE_NOOP("TableDef", "Рівень підготовки"),
                                  {QStringLiteral("базовий"), QStringLiteral("удосконалення")}));
        r.fields.append(TFieldDef::of(TFieldKind::Integer, QStringLiteral("DIC_MED_PRAC_ID"), staff));
        r.duplicateNameColumns = QStringLiteral("DIC_MED_PRAC_ID");
        return r;
    }();
    return d;
}
const TTableDef& FormDic_A_Organ() { return plainDictionary("A_Organ"); }
const TTableDef& FormDic_Vidsutnist() {
    static const TTableDef d = [] {
        TTableDef r = CodedDictionary("Vidsutnist", QT_TRANSLATE_NOOP("TableDef", "Причина відсутності працівника"),
                            TAddRight::Extendable, QStringLiteral("select 0 as isselect, dic_vidsutnist.* from dic_vidsutnist "));
        r.multiSelect = true;
        return r;
    }();
    return d;
}
const TTableDef& FormDic_L_Organ() { return plainDictionary("L_Organ"); }
const TTableDef& FormDic_Pridatnist() { return plainDictionary("Pridatnist"); }
const TTableDef& FormDic_Gr_Oblik() { return plainDictionary("Gr_Oblik"); }
const TTableDef& FormDic_Rid_Viysk() { return plainDictionary("Rid_Viysk"); }
const TTableDef& FormDic_Viysk_Zvan() { return plainDictionary("Viysk_Zvan"); }
const TTableDef& FormDic_Rozdil_Punkt() { return plainDictionary("Rozdil_Punkt"); }
const TTableDef& FormDic_Poch_Zvan() { return plainDictionary("Poch_Zvan"); }
const TTableDef& FormDic_Vchen_Stup() {
    static const TTableDef d = withListColumn(
        CodedDictionary("Vchen_Stup", QT_TRANSLATE_NOOP("TableDef", "Науковий ступінь, вчене звання"), TAddRight::General),
        "TIP_VCHEN", QT_TRANSLATE_NOOP("TableDef", "Тип"), 200,
        {QStringLiteral("науковий ступінь"), QStringLiteral("вчене звання"), QStringLiteral("звання в наукових організаціях")});
    return d;
}
const TTableDef& FormDic_Vid_Nauk() { return plainDictionary("Vid_Nauk"); }
const TTableDef& FormDic_Vibir_Organ() { return plainDictionary("Vibir_Organ"); }
const TTableDef& FormDic_Vibir_Posada() { return plainDictionary("Vibir_Posada"); }
const TTableDef& FormDic_Invalidnist() {
    static const TTableDef d = withListColumn(
        CodedDictionary("Invalidnist", QT_TRANSLATE_NOOP("TableDef", "Категорії, пенсії"), TAddRight::Extendable), "PENSIYA",
        QT_TRANSLATE_NOOP("TableDef", "Пенсія"), 80, {QStringLiteral("так"), QStringLiteral("ні")});
    return d;
}

QList<const TTableDef*> CardDictionaries() {
    return {&FormDic_Chlen_Rod(),  &FormDic_Invalidnist(), &FormDic_Riven_Osvit(),  &FormDic_Diplom(),
            &FormDic_Spec_Dipl(),  &FormDic_Kval_Dipl(),   &FormDic_Vchen_Stup(),   &FormDic_Vid_Nauk(),
            &FormDic_Mova(),       &FormDic_Prohodg(),     &FormDic_Vid_Pidg(),     &FormDic_A_Organ(),
            &FormDic_Vibir_Organ(), &FormDic_Vibir_Posada(), &FormDic_Poch_Zvan(),  &FormDic_Gr_Oblik(),
            &FormDic_Rid_Viysk(),  &FormDic_Viysk_Zvan(),  &FormDic_Pridatnist(),   &FormDic_Rozdil_Punkt(),
            &FormDic_Vidsutnist(), &FormDic_L_Organ()};
}

void RegisterCardDictionaries() {
    for (const TTableDef* d : CardDictionaries())
        RegisterTableDef(d);
}

} // namespace vc::cardtabs
