#include "personnel/cardtabs/CategoryTab.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {
} // namespace

// The category is joined from the outside: a row saved with category 0 (a new row's) or one the
// dictionary lacks stays listed.
const TCardTabDef& Reg_Kadr_Kateg() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Kateg"), u8(QT_TRANSLATE_NOOP("TableDef", "Категорії, пенсії")),
                                  QStringLiteral("REG_KADR_KATEG"), QStringLiteral("k_kateg"));
        d.select = QStringLiteral("select k_kateg.*, invalidnist.nazva from reg_kadr_kateg k_kateg "
                                  "left join dic_invalidnist invalidnist on invalidnist.dic_invalidnist_id = k_kateg.dic_invalidnist_id");
        const QString category = u8(QT_TRANSLATE_NOOP("TableDef", "Категорії, пенсії"));
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "З якого часу"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "До якого терміну"));
        d.filters = {{category, QStringLiteral("invalidnist.nazva")}};
        d.orderBy = QStringLiteral("k_kateg.inval_date_from");
        d.defaults = {{QStringLiteral("DIC_INVALIDNIST_ID"), 0}};
        d.workingDateFields = {QStringLiteral("INVAL_DATE_FROM")};
        d.copiedFields = {QStringLiteral("DIC_INVALIDNIST_ID"), QStringLiteral("INVAL_DATE_FROM"), QStringLiteral("INVAL_DATE_TO")};
        d.columns = {{QStringLiteral("NAZVA"), category, 300},
                     {QStringLiteral("INVAL_DATE_FROM"), from, 90, kDate},
                     {QStringLiteral("INVAL_DATE_TO"), to, 90, kDate},
                     {QStringLiteral("POSV_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Серія посвідчення")), 70},
                     {QStringLiteral("POSV_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ посвідчення")), 90}};
        d.fields = {DictionaryField(QStringLiteral("DIC_INVALIDNIST_ID"), category, QStringLiteral("TFormDic_Invalidnist")),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("INVAL_DATE_FROM"), from),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("INVAL_DATE_TO"), to),
                    TFieldDef::text(QStringLiteral("POSV_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "серія")), 6),
                    TFieldDef::text(QStringLiteral("POSV_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№")), 20)};
        return d;
    }();
    return def;
}

} // namespace vc::cardtabs
