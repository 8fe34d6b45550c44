#include "personnel/cardtabs/MilitaryTab.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/MilitaryRules.h"
#include "personnel/cardtabs/RestrictedDictionaries.h"
#include "dictionaries/DictionaryDefs.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {
TFieldDef listOf(const char* field, const QString& label, const QStringList& items, const QStringList& values = {}) {
    TFieldDef f = TFieldDef::of(TFieldKind::List, QString::fromLatin1(field), label);
    f.items = items;
    f.values = values;
    return f;
}
// The relation's name for the list, from the program's own names (apostrophes doubled inside
// the literal, so "Військовозобов'язаний" is shown as written).
QString relationCase() {
    QString c = QStringLiteral("trim(case k_viysk.vidnoshennya");
    const QStringList names = MilitaryRelationNames();
    for (int i = 0; i < names.size(); ++i)
        c += QStringLiteral(" when %1 then '%2'").arg(i).arg(QString(names.at(i)).replace(QLatin1Char('\''), QStringLiteral("''")));
    return c + QStringLiteral(" end) vidnoshennya1");
}
} // namespace

// Every dictionary is joined from the outside: a record keeps its row whatever it names.
const TCardTabDef& Reg_Kadr_Viysk() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Viysk"), u8(QT_TRANSLATE_NOOP("TableDef", "Військовий облік")),
                                  QStringLiteral("REG_KADR_VIYSK"), QStringLiteral("k_viysk"));
        d.select = QStringLiteral("select k_viysk.*, pridatnist.nazva, viyskomat.nazva viyskomat_nazva, gr_oblik.nazva gr_oblik_nazva, "
                                  "rid_viysk.nazva rid_viysk_nazva, viysk_zvan.nazva viysk_zvan_nazva, sklad.nazva sklad_nazva, "
                                  "rozdil.nazva rozdil_punkt_nazva, ") +
                   relationCase() +
                   QStringLiteral(" from reg_kadr_viysk k_viysk "
                                  "left join dic_pridatnist pridatnist on pridatnist.dic_pridatnist_id = k_viysk.dic_pridatnist_id "
                                  "left join dic_viyskomat viyskomat on viyskomat.dic_oblast_id = k_viysk.viyskomat_dic_oblast_id "
                                  "and viyskomat.dic_viyskomat_id = k_viysk.dic_viyskomat_id "
                                  "left join dic_gr_oblik gr_oblik on gr_oblik.dic_gr_oblik_id = k_viysk.dic_gr_oblik_id "
                                  "left join dic_rid_viysk rid_viysk on rid_viysk.dic_rid_viysk_id = k_viysk.dic_rid_viysk_id "
                                  "left join dic_viysk_zvan viysk_zvan on viysk_zvan.dic_viysk_zvan_id = k_viysk.dic_viysk_zvan_id "
                                  "left join dic_sklad sklad on sklad.dic_rid_viysk_id = k_viysk.dic_rid_viysk_id and sklad.dic_sklad_id = k_viysk.dic_sklad_id "
                                  "left join dic_rozdil_punkt rozdil on rozdil.dic_rozdil_punkt_id = k_viysk.dic_rozdil_punkt_id");
        const QString rank = u8(QT_TRANSLATE_NOOP("TableDef", "Військове звання"));
        d.filters = {{rank, QStringLiteral("viysk_zvan.nazva")}};
        d.orderBy = QStringLiteral("pridatnist.nazva");
        d.defaults = {{QStringLiteral("DIC_PRIDATNIST_ID"), 0}, {QStringLiteral("DIC_VIYSKOMAT_ID"), 0},
                      {QStringLiteral("ADDRESS_DIC_VIYSKOMAT_ID"), 0}, {QStringLiteral("DIC_GR_OBLIK_ID"), 0},
                      {QStringLiteral("VIDNOSHENNYA"), 0}, {QStringLiteral("DIC_SKLAD_ID"), 0},
                      {QStringLiteral("DIC_RID_VIYSK_ID"), 0}, {QStringLiteral("DIC_VIYSK_ZVAN_ID"), 0},
                      {QStringLiteral("BRON"), QStringLiteral("0")}, {QStringLiteral("PIDSTAVA"), 0},
                      {QStringLiteral("POSTAN_NOM"), QStringLiteral("0")}, {QStringLiteral("DIC_ROZDIL_PUNKT_ID"), 0},
                      {QStringLiteral("KATEG_OBLIK"), QStringLiteral("-")}, {QStringLiteral("POSV_NOM"), QStringLiteral("0")},
                      {QStringLiteral("MP"), QStringLiteral("-")}, {QStringLiteral("RESERVATION"), 0}};
        d.copiedFields = {QStringLiteral("DIC_PRIDATNIST_ID"), QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID"),
                          QStringLiteral("DIC_VIYSKOMAT_ID"), QStringLiteral("ADDRESS_VIYSKOMAT_DIC_OBLAST_ID"),
                          QStringLiteral("ADDRESS_DIC_VIYSKOMAT_ID"), QStringLiteral("DIC_GR_OBLIK_ID"),
                          QStringLiteral("VIDNOSHENNYA"), QStringLiteral("KATEG_OBLIK"), QStringLiteral("VOS"),
                          QStringLiteral("DIC_SKLAD_ID"), QStringLiteral("DIC_RID_VIYSK_ID"), QStringLiteral("DIC_VIYSK_ZVAN_ID"),
                          QStringLiteral("BRON"), QStringLiteral("POSV_NOM"), QStringLiteral("PIDSTAVA"),
                          QStringLiteral("POSTAN_NOM"), QStringLiteral("DIC_ROZDIL_PUNKT_ID"), QStringLiteral("MP"),
                          QStringLiteral("POSV_SER"), QStringLiteral("VIDST_DATE"), QStringLiteral("VIDST_TERMIN")};
        const QString relation = u8(QT_TRANSLATE_NOOP("TableDef", "Відношення до військової служби"));
        d.columns = {{QStringLiteral("NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Придатність")), 120},
                     {QStringLiteral("VIN"), u8(QT_TRANSLATE_NOOP("TableDef", "Реєстраційний номер")), 100},
                     {QStringLiteral("VIDNOSHENNYA1"), u8(QT_TRANSLATE_NOOP("TableDef", "Відношення")), 150},
                     {QStringLiteral("VIYSKOMAT_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "ТЦК та СП за місцем реєстрації")), 200},
                     {QStringLiteral("GR_OBLIK_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Група обліку")), 100},
                     {QStringLiteral("KATEG_OBLIK"), u8(QT_TRANSLATE_NOOP("TableDef", "Категорія обліку")), 70},
                     {QStringLiteral("VOS"), u8(QT_TRANSLATE_NOOP("TableDef", "ВОС")), 60},
                     {QStringLiteral("SKLAD_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Склад")), 120},
                     {QStringLiteral("RID_VIYSK_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Рід військ")), 100},
                     {QStringLiteral("VIYSK_ZVAN_NAZVA"), rank, 120},
                     {QStringLiteral("BRON"), u8(QT_TRANSLATE_NOOP("TableDef", "№ спец. обліку")), 70},
                     {QStringLiteral("POSV_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Серія посвідчення")), 60},
                     {QStringLiteral("POSV_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ посвідчення")), 80},
                     {QStringLiteral("VIDST_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата оформлення відстрочки")), 80,
                      QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("POSTAN_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ переліку")), 50},
                     {QStringLiteral("ROZDIL_PUNKT_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Розділ, пункт")), 120},
                     {QStringLiteral("MP"), u8(QT_TRANSLATE_NOOP("TableDef", "Наявність \"МП\"")), 90}};
        QStringList codes;
        for (int i = 0; i < MilitaryRelationNames().size(); ++i)
            codes << QString::number(i);
        d.fields = {
            listOf("VIDNOSHENNYA", relation, MilitaryRelationNames(), codes),
            DictionaryField(QStringLiteral("DIC_RID_VIYSK_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Рядовий/офіцерський склад")),
                            QStringLiteral("TFormDic_Rid_Viysk")),
            TFieldDef::text(QStringLiteral("VIN"), u8(QT_TRANSLATE_NOOP("TableDef", "Реєстраційний номер")), 100),
            TFieldDef::text(QStringLiteral("POSV_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "серія")), 6),
            TFieldDef::text(QStringLiteral("POSV_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№")), 32),
            TFieldDef::of(TFieldKind::Date, QStringLiteral("DOCDATE"), u8(QT_TRANSLATE_NOOP("TableDef", "дата видачі"))),
            TFieldDef::text(QStringLiteral("DOCISSUED"), u8(QT_TRANSLATE_NOOP("TableDef", "ким виданий")), 1024),
            listOf("PIDSTAVA", u8(QT_TRANSLATE_NOOP("TableDef", "Підстава")), {u8("Особисто"), u8("Згідно переліку посад та професій")},
                   {QStringLiteral("0"), QStringLiteral("1")}),
            DictionaryField(QStringLiteral("DIC_GR_OBLIK_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Група обліку")),
                            QStringLiteral("TFormDic_Gr_Oblik")),
            listOf("KATEG_OBLIK", u8(QT_TRANSLATE_NOOP("TableDef", "Категорія обліку (розряд запасу)")),
                   {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("-")}),
            TFieldDef::lookupOf(QStringLiteral("DIC_SKLAD_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Склад (профіль підготовки)")),
                                &FormDic_Sklad()),
            DictionaryField(QStringLiteral("DIC_VIYSK_ZVAN_ID"), rank, QStringLiteral("TFormDic_Viysk_Zvan")),
            TFieldDef::text(QStringLiteral("VOS"), u8(QT_TRANSLATE_NOOP("TableDef", "Військово-облікова спеціальність")), 20),
            TFieldDef::text(QStringLiteral("VOS_R"), u8(QT_TRANSLATE_NOOP("TableDef", "Розшифрування")), 20),
            DictionaryField(QStringLiteral("DIC_PRIDATNIST_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Придатність до військової служби")),
                            QStringLiteral("TFormDic_Pridatnist")),
            // the office's region goes with its office: none for a person not liable or a conscript
            [] {
                TFieldDef f = TFieldDef::code(QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID"),
                                              u8(QT_TRANSLATE_NOOP("TableDef", "Область ТЦК та СП")), 3);
                f.required = false;
                return f;
            }(),
            TFieldDef::lookupOf(QStringLiteral("DIC_VIYSKOMAT_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "ТЦК та СП за місцем реєстрації")),
                                &dictionaries::FormDic_Viyskomat()),
            TFieldDef::lookupOf(QStringLiteral("ADDRESS_DIC_VIYSKOMAT_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "за місцем факт. проживання")),
                                &dictionaries::FormDic_Viyskomat()),
            listOf("MP", u8(QT_TRANSLATE_NOOP("TableDef", "Наявність")),
                   {QString(), u8("Спецоблік"), u8("Мобілізаційне розпорядження"), QStringLiteral("-")},
                   {QString(), u8("Спецоблік"), u8("Мобілізаційне предписання"), QStringLiteral("-")}),
            TFieldDef::of(TFieldKind::Date, QStringLiteral("MPDATE"), u8(QT_TRANSLATE_NOOP("TableDef", "дата видачі"))),
            TFieldDef::text(QStringLiteral("MPNUMBER"), u8(QT_TRANSLATE_NOOP("TableDef", "номер команди")), 32),
            TFieldDef::text(QStringLiteral("POSTAN_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "Перелік: Номер")), 2),
            DictionaryField(QStringLiteral("DIC_ROZDIL_PUNKT_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Розділ")),
                            QStringLiteral("TFormDic_Rozdil_Punkt")),
            TFieldDef::text(QStringLiteral("BRON"), u8(QT_TRANSLATE_NOOP("TableDef", "Пункт")), 8),
            TFieldDef::text(QStringLiteral("VIDST_TERMIN"), u8(QT_TRANSLATE_NOOP("TableDef", "Відстрочка на термін")), 128),
            TFieldDef::text(QStringLiteral("DELAYREASON"), u8(QT_TRANSLATE_NOOP("TableDef", "причина")), 512),
            listOf("RESERVATION", u8(QT_TRANSLATE_NOOP("TableDef", "Бронювання на термін")),
                   {u8("ні"), u8("так")},
                   {QStringLiteral("0"), QStringLiteral("1")}),
            TFieldDef::text(QStringLiteral("RESERVATIONTERM"), u8(QT_TRANSLATE_NOOP("TableDef", "термін")), 512),
            TFieldDef::of(TFieldKind::Date, QStringLiteral("VIDST_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата заповнення"))),
            TFieldDef::of(TFieldKind::Date, QStringLiteral("MESSAGE_DATE"),
                          u8(QT_TRANSLATE_NOOP("TableDef", "Дата та номер повідомлення надісланого до ТЦК та СП"))),
            TFieldDef::text(QStringLiteral("MESSAGE_NUMBER"), u8(QT_TRANSLATE_NOOP("TableDef", "номер")), 128),
            listOf("PASSERVICE", u8(QT_TRANSLATE_NOOP("TableDef", "Проходження військової служби")),
                   {QString(), u8("ні"), u8("так")}, {QString(), u8("ні "), u8("так")}),
            listOf("STATUS", u8(QT_TRANSLATE_NOOP("TableDef", "Статус")),
                   {QString(), u8("Перебуває на обліку"), u8("Знятий з обліку")}),
            TFieldDef::of(TFieldKind::Date, QStringLiteral("OBLIK_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата зняття з обліку"))),
            TFieldDef::text(QStringLiteral("OBLIK_REASON"), u8(QT_TRANSLATE_NOOP("TableDef", "Причина")), 1000)};
        return d;
    }();
    return def;
}

} // namespace vc::cardtabs
