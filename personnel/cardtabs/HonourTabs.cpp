#include "personnel/cardtabs/HonourTabs.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {
const char* const kDateFormat = "dd.MM.yyyy";
} // namespace

QStringList LanguageLevelTexts() {
    return {u8("вільно"), u8("із словником"), u8("Beginner – A1"), u8("Elementary – A2"), u8("Intermediate – B1"),
            u8("Upper Intermediate – B2"), u8("Advanced – C1"), u8("Proficient – C2"), u8("-")};
}

QStringList LanguageLevelCodes() {
    return {u8("вільно"), u8("із словником"), u8("A1"), u8("A2"), u8("B1"), u8("B2"), u8("C1"), u8("C2"), u8("-")};
}

// The dictionaries are joined from the outside, so that a row saved without its dictionary entry
// (a code 0, a removed entry) stays in the list.
const TCardTabDef& Reg_Kadr_Nagorod() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Nagorod"), u8(QT_TRANSLATE_NOOP("TableDef", "Нагороди, відзнаки")),
                                  QStringLiteral("REG_KADR_NAGOROD"), QStringLiteral("k_nagorod"));
        d.select = QStringLiteral("select k_nagorod.*, poch_zvan.nazva from reg_kadr_nagorod k_nagorod "
                                  "left join dic_poch_zvan poch_zvan on poch_zvan.dic_poch_zvan_id = k_nagorod.dic_poch_zvan_id");
        d.filters = {{u8(QT_TRANSLATE_NOOP("TableDef", "Звання, нагорода")), QStringLiteral("poch_zvan.nazva")}};
        d.orderBy = QStringLiteral("k_nagorod.nagorod_date_from");
        d.defaults = {{QStringLiteral("DIC_POCH_ZVAN_ID"), 0}, {QStringLiteral("PIDSTAVA_NOM"), QString()}};
        d.workingDateFields = {QStringLiteral("NAGOROD_DATE_FROM")};
        d.copiedFields = {QStringLiteral("DIC_POCH_ZVAN_ID"), QStringLiteral("PIDSTAVA_NOM"), QStringLiteral("NAGOROD_DATE_FROM")};
        const QString title = u8(QT_TRANSLATE_NOOP("TableDef", "Почесне звання, нагорода"));
        const QString basis = u8(QT_TRANSLATE_NOOP("TableDef", "На підставі (назва та № документа)"));
        const QString date = u8(QT_TRANSLATE_NOOP("TableDef", "Дата"));
        d.columns = {{QStringLiteral("NAZVA"), title, 260},
                     {QStringLiteral("PIDSTAVA_NOM"), basis, 260},
                     {QStringLiteral("NAGOROD_DATE_FROM"), date, 80, QString::fromLatin1(kDateFormat)}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_POCH_ZVAN_ID"), title, &FormDic_Poch_Zvan()),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NAGOROD_DATE_FROM"), date),
                    TFieldDef::text(QStringLiteral("PIDSTAVA_NOM"), basis)};
        return d;
    }();
    return def;
}

const TCardTabDef& Reg_Kadr_Vibir() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Vibir"), u8(QT_TRANSLATE_NOOP("TableDef", "Вибірні органи")),
                                  QStringLiteral("REG_KADR_VIBIR"), QStringLiteral("k_vibir"));
        d.editorCaption = u8(QT_TRANSLATE_NOOP("TableDef", "Виборні органи"));
        d.select = QStringLiteral(
            "select k_vibir.*, vibir_organ.nazva, vibir_posada.nazva as nazva1 from reg_kadr_vibir k_vibir "
            "left join dic_vibir_organ vibir_organ on vibir_organ.dic_vibir_organ_id = k_vibir.dic_vibir_organ_id "
            "left join dic_vibir_posada vibir_posada on vibir_posada.dic_vibir_posada_id = k_vibir.dic_vibir_posada_id");
        d.filters = {{u8(QT_TRANSLATE_NOOP("TableDef", "Виборна посада")), QStringLiteral("vibir_posada.nazva")}};
        d.orderBy = QStringLiteral("k_vibir.vibir_date_from");
        d.defaults = {{QStringLiteral("DIC_VIBIR_ORGAN_ID"), 0},
                      {QStringLiteral("ORGAN_ADRES"), QStringLiteral("-")},
                      {QStringLiteral("DIC_VIBIR_POSADA_ID"), 0}};
        d.workingDateFields = {QStringLiteral("VIBIR_DATE_FROM")};
        d.copiedFields = {QStringLiteral("DIC_VIBIR_ORGAN_ID"), QStringLiteral("DIC_VIBIR_POSADA_ID"),
                          QStringLiteral("ORGAN_ADRES"), QStringLiteral("VIBIR_DATE_FROM")};
        const QString organ = u8(QT_TRANSLATE_NOOP("TableDef", "Виборний орган"));
        const QString post = u8(QT_TRANSLATE_NOOP("TableDef", "Виборна посада"));
        const QString place = u8(QT_TRANSLATE_NOOP("TableDef", "Місце знаходження виборного органу"));
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "Дата обрання"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "Дата вибуття"));
        const QString fmt = QString::fromLatin1(kDateFormat);
        d.columns = {{QStringLiteral("NAZVA"), organ, 200},
                     {QStringLiteral("NAZVA1"), post, 200},
                     {QStringLiteral("ORGAN_ADRES"), place, 220},
                     {QStringLiteral("VIBIR_DATE_FROM"), from, 80, fmt},
                     {QStringLiteral("VIBIR_DATE_TO"), to, 80, fmt}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_VIBIR_ORGAN_ID"), organ, &FormDic_Vibir_Organ()),
                    TFieldDef::text(QStringLiteral("ORGAN_ADRES"), place),
                    TFieldDef::lookupOf(QStringLiteral("DIC_VIBIR_POSADA_ID"), post, &FormDic_Vibir_Posada()),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("VIBIR_DATE_FROM"), from),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("VIBIR_DATE_TO"), to)};
        return d;
    }();
    return def;
}

const TCardTabDef& Reg_Kadr_Mova() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Mova"), u8(QT_TRANSLATE_NOOP("TableDef", "Іноземні мови")),
                                  QStringLiteral("REG_KADR_MOVA"), QStringLiteral("mova"));
        QString levels;
        const QStringList texts = LanguageLevelTexts();
        const QStringList codes = LanguageLevelCodes();
        for (int i = 0; i < codes.size(); ++i)
            if (texts.at(i) != codes.at(i))
                levels += QStringLiteral(" when '%1' then '%2'").arg(codes.at(i), texts.at(i));
        d.select = QStringLiteral("select mova.*, case mova.mova_stup") + levels +
                   QStringLiteral(" else mova.mova_stup end mova_stup_text, dic_mova.nazva from reg_kadr_mova mova "
                                  "left join dic_mova on dic_mova.dic_mova_id = mova.dic_mova_id");
        d.filters = {{u8(QT_TRANSLATE_NOOP("TableDef", "Мова")), QStringLiteral("dic_mova.nazva")}};
        d.orderBy = QStringLiteral("dic_mova.nazva");
        d.defaults = {{QStringLiteral("MOVA_STUP"), QStringLiteral("-")}, {QStringLiteral("DIC_MOVA_ID"), 0}};
        d.copiedFields = {QStringLiteral("DIC_MOVA_ID"), QStringLiteral("MOVA_STUP")};
        const QString language = u8(QT_TRANSLATE_NOOP("TableDef", "Мова"));
        const QString level = u8(QT_TRANSLATE_NOOP("TableDef", "Ступінь володіння"));
        d.columns = {{QStringLiteral("NAZVA"), language, 220}, {QStringLiteral("MOVA_STUP_TEXT"), level, 200}};
        TFieldDef levelField = TFieldDef::of(TFieldKind::List, QStringLiteral("MOVA_STUP"), level);
        levelField.items = texts;
        levelField.values = codes;
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_MOVA_ID"), language, &FormDic_Mova()), levelField};
        return d;
    }();
    return def;
}

} // namespace vc::cardtabs
