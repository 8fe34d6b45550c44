#include "personnel/cardtabs/FamilyTab.h"

#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

bool IsDescendantKind(int memberKind) { return memberKind >= 7 && memberKind <= 10; }

// Both dictionaries are joined from the outside, so that a member saved without a kind or with an
// invalidity the dictionary lacks stays listed.
const TCardTabDef& Reg_Rodyna() {
    static const TCardTabDef def = [] {
        auto u8 = [](const char* t) { return QString::fromUtf8(t); };
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Rodyna"), u8(QT_TRANSLATE_NOOP("TableDef", "Склад сім'ї")),
                                  QStringLiteral("REG_RODYNA"), QStringLiteral("rodyna"));
        d.select = QStringLiteral("select rodyna.*, rod.nazva, inv.nazva as nazva1 from reg_rodyna rodyna "
                                  "left join dic_chlen_rod rod on rod.dic_chlen_rod_id = rodyna.dic_chlen_rod_id "
                                  "left join dic_invalidnist inv on inv.dic_invalidnist_id = rodyna.dic_invalidnist_id");
        const QString surname = u8(QT_TRANSLATE_NOOP("TableDef", "Прізвище"));
        const QString name = u8(QT_TRANSLATE_NOOP("TableDef", "Ім'я"));
        const QString patronymic = u8(QT_TRANSLATE_NOOP("TableDef", "Побатькові"));
        d.filters = {{surname, QStringLiteral("rodyna.prizvische")}, {name, QStringLiteral("rodyna.imya")},
                     {patronymic, QStringLiteral("rodyna.pobatkovi")}};
        d.orderBy = QStringLiteral("rodyna.prizvische");
        d.defaults = {{QStringLiteral("DIC_CHLEN_ROD_ID"), 0}, {QStringLiteral("DIC_INVALIDNIST_ID"), 999},
                      {QStringLiteral("IMYA"), QStringLiteral("-")}, {QStringLiteral("POBATKOVI"), QStringLiteral("-")},
                      {QStringLiteral("MISCE_ROB"), QStringLiteral("-")}};
        d.copiedFields = {QStringLiteral("DIC_CHLEN_ROD_ID"), QStringLiteral("DIC_INVALIDNIST_ID"), QStringLiteral("PRIZVISCHE"),
                          QStringLiteral("IMYA"), QStringLiteral("POBATKOVI"), QStringLiteral("NARODG_DATE"),
                          QStringLiteral("MISCE_ROB")};
        const QString member = u8(QT_TRANSLATE_NOOP("TableDef", "Член родини"));
        const QString birth = u8(QT_TRANSLATE_NOOP("TableDef", "Дата народження"));
        d.columns = {{QStringLiteral("NAZVA"), member, 110},
                     {QStringLiteral("PRIZVISCHE"), surname, 140},
                     {QStringLiteral("IMYA"), name, 110},
                     {QStringLiteral("POBATKOVI"), patronymic, 130},
                     {QStringLiteral("NARODG_DATE"), birth, 90, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("MISCE_ROB"), u8(QT_TRANSLATE_NOOP("TableDef", "Місце роботи(навчання)")), 220},
                     {QStringLiteral("NAZVA1"), u8(QT_TRANSLATE_NOOP("TableDef", "Інвалідність, категорія")), 160}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_CHLEN_ROD_ID"), member, &FormDic_Chlen_Rod()),
                    TFieldDef::text(QStringLiteral("PRIZVISCHE"), surname),
                    TFieldDef::text(QStringLiteral("IMYA"), name),
                    TFieldDef::text(QStringLiteral("POBATKOVI"), u8(QT_TRANSLATE_NOOP("TableDef", "По-батькові"))),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NARODG_DATE"), birth),
                    TFieldDef::text(QStringLiteral("MISCE_ROB"), u8(QT_TRANSLATE_NOOP("TableDef", "Місце роботи"))),
                    TFieldDef::lookupOf(QStringLiteral("DIC_INVALIDNIST_ID"),
                                        u8(QT_TRANSLATE_NOOP("TableDef", "Інвалідність члена родини")), &FormDic_Invalidnist())};
        return d;
    }();
    return def;
}

} // namespace vc::cardtabs
