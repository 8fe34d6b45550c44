#include "personnel/cardtabs/PracticeTabs.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {
const QString kSpecDictionary = QStringLiteral("TFormDic_Spec");

TFieldDef digits(const char* field, const QString& label, int length) {
    TFieldDef f = TFieldDef::text(QString::fromLatin1(field), label, length);
    return f;
}
} // namespace

// Specialities and licensing bodies are joined from the outside: a row saved without them (a new
// licence starts with both at 0) stays in the list, its name empty.
const TCardTabDef& Reg_Kadr_Gol() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Gol"), u8(QT_TRANSLATE_NOOP("TableDef", "Головний спеціаліст")),
                                  QStringLiteral("REG_KADR_GOL"), QStringLiteral("gol"));
        d.select = QStringLiteral("select gol.*, sp.nazva from reg_kadr_gol gol "
                                  "left join dic_spec sp on sp.dic_spec_id = gol.dic_spec_id");
        const QString specialityCaption = u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність"));
        const QString level = u8(QT_TRANSLATE_NOOP("TableDef", "Рівень"));
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "Дата початку"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "Дата закінчення"));
        d.filters = {{specialityCaption, QStringLiteral("sp.nazva")}};
        d.orderBy = QStringLiteral("gol.gol_date_from");
        d.copiedFields = {QStringLiteral("DIC_SPEC_ID"), QStringLiteral("RIVEN"), QStringLiteral("GOL_DATE_FROM"),
                          QStringLiteral("GOL_DATE_TO")};
        d.columns = {{QStringLiteral("NAZVA"), specialityCaption, 260}, {QStringLiteral("RIVEN"), level, 100},
                     {QStringLiteral("GOL_DATE_FROM"), from, 90, kDate}, {QStringLiteral("GOL_DATE_TO"), to, 90, kDate}};
        TFieldDef riven = TFieldDef::of(TFieldKind::List, QStringLiteral("RIVEN"), level);
        riven.items = {u8("районний"), u8("міський"), u8("обласний")};
        d.fields = {DictionaryField(QStringLiteral("DIC_SPEC_ID"), specialityCaption, kSpecDictionary), riven,
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("GOL_DATE_FROM"), from),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("GOL_DATE_TO"), to)};
        return d;
    }();
    return def;
}

const TCardTabDef& Reg_Kadr_Derg() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Derg"), u8(QT_TRANSLATE_NOOP("TableDef", "Держслужба")),
                                  QStringLiteral("REG_KADR_DERG"), QStringLiteral("derg"));
        d.select = QStringLiteral("select derg.* from reg_kadr_derg derg");
        const QString rank = u8(QT_TRANSLATE_NOOP("TableDef", "Ранг"));
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "Ранг з"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "Ранг по"));
        const QString category = u8(QT_TRANSLATE_NOOP("TableDef", "Категорія"));
        d.rangeColumn = QStringLiteral("derg.rang");
        d.rangeCaption = rank;
        d.rangeFromMax = 14;
        d.rangeToMax = 99;
        d.orderBy = QStringLiteral("derg.rang");
        d.defaults = {{QStringLiteral("RANG"), 0}, {QStringLiteral("KATEG"), 0}};
        d.workingDateFields = {QStringLiteral("RANG_DATE_FROM")};
        d.copiedFields = {QStringLiteral("RANG"), QStringLiteral("KATEG"), QStringLiteral("RANG_DATE_FROM")};
        d.columns = {{QStringLiteral("RANG"), rank, 60}, {QStringLiteral("RANG_DATE_FROM"), from, 90, kDate},
                     {QStringLiteral("RANG_DATE_TO"), to, 90, kDate}};
        TFieldDef rankField = TFieldDef::of(TFieldKind::Integer, QStringLiteral("RANG"), rank);
        rankField.length = 2;
        TFieldDef categoryField = TFieldDef::of(TFieldKind::Integer, QStringLiteral("KATEG"), category);
        categoryField.length = 2;
        d.fields = {TFieldDef::of(TFieldKind::Date, QStringLiteral("RANG_DATE_FROM"), from), rankField, categoryField,
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("RANG_DATE_TO"), to)};
        return d;
    }();
    return def;
}

const TCardTabDef& Reg_Kadr_Licens() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Licens"), u8(QT_TRANSLATE_NOOP("TableDef", "Ліцензія")),
                                  QStringLiteral("REG_KADR_LICENS"), QStringLiteral("licens"));
        d.select = QStringLiteral("select licens.*, sp.nazva, l_organ.nazva as nazva1 from reg_kadr_licens licens "
                                  "left join dic_spec sp on sp.dic_spec_id = licens.dic_spec_id "
                                  "left join dic_l_organ l_organ on l_organ.dic_l_organ_id = licens.dic_l_organ_id");
        const QString specialityCaption = u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність"));
        d.filters = {{specialityCaption, QStringLiteral("sp.nazva")}};
        d.orderBy = QStringLiteral("licens.srok_date_from");
        d.defaults = {{QStringLiteral("LICENS_SER"), QStringLiteral("0")}, {QStringLiteral("LICENS_NOM"), QStringLiteral("0")},
                      {QStringLiteral("DIC_SPEC_ID"), 0}, {QStringLiteral("DIC_L_ORGAN_ID"), 0}};
        d.copiedFields = {QStringLiteral("LICENS_NOM"), QStringLiteral("DIC_SPEC_ID"), QStringLiteral("RISH_NOM"),
                          QStringLiteral("DIC_L_ORGAN_ID"), QStringLiteral("LICENS_SER"), QStringLiteral("RISH_DATE"),
                          QStringLiteral("SROK_DATE_FROM"), QStringLiteral("SROK_DATE_TO")};
        d.columns = {{QStringLiteral("LICENS_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Ліцензія - серія")), 60},
                     {QStringLiteral("LICENS_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "Ліцензія - №")), 90},
                     {QStringLiteral("NAZVA"), specialityCaption, 220},
                     {QStringLiteral("RISH_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата прийняття рішення")), 90, kDate},
                     {QStringLiteral("RISH_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ рішення")), 80},
                     {QStringLiteral("SROK_DATE_FROM"), u8(QT_TRANSLATE_NOOP("TableDef", "Строк дії ліцензії з")), 90, kDate},
                     {QStringLiteral("SROK_DATE_TO"), u8(QT_TRANSLATE_NOOP("TableDef", "Строк дії ліцензії по")), 90, kDate},
                     {QStringLiteral("NAZVA1"), u8(QT_TRANSLATE_NOOP("TableDef", "Видавник наказу")), 200}};
        d.fields = {DictionaryField(QStringLiteral("DIC_SPEC_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність (ліцензія)")),
                                    kSpecDictionary),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("SROK_DATE_FROM"), u8(QT_TRANSLATE_NOOP("TableDef", "Строк дії ліцензії з:"))),
                    TFieldDef::lookupOf(QStringLiteral("DIC_L_ORGAN_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Ким видана")),
                                        &FormDic_L_Organ()),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("SROK_DATE_TO"), u8(QT_TRANSLATE_NOOP("TableDef", "Строк дії ліцензії по:"))),
                    TFieldDef::text(QStringLiteral("LICENS_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Ліцензія: серія")), 2),
                    digits("LICENS_NOM", u8(QT_TRANSLATE_NOOP("TableDef", "номер")), 10),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("RISH_DATE"),
                                  u8(QT_TRANSLATE_NOOP("TableDef", "Дата прийняття рішення про видачу ліцензії"))),
                    digits("RISH_NOM", u8(QT_TRANSLATE_NOOP("TableDef", "номер рішення")), 10)};
        return d;
    }();
    return def;
}

} // namespace vc::cardtabs
