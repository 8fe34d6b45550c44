#include "personnel/cardtabs/CourseTab.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/Database.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/CardTabRows.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {

QVariant scalar(db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    tr.startIfNeeded();
    return db::SelectValue(tr, sql, params);
}
} // namespace

// The place and the kind of training are joined from the outside: a course stored without a place
// or kind stays listed.
const TCardTabDef& Reg_Kadr_Kval() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Kval"), u8(QT_TRANSLATE_NOOP("TableDef", "Кваліфікація")),
                                  QStringLiteral("REG_KADR_KVAL"), QStringLiteral("kval"));
        d.select = QStringLiteral("select kval.*, kval.nazva_spec nazva, prohodg.nazva nazva1, vid.nazva nazva2, vid.bazova "
                                  "from reg_kadr_kval kval "
                                  "left join dic_prohodg prohodg on prohodg.dic_prohodg_id = kval.dic_prohodg_id "
                                  "left join dic_vid_pidg vid on vid.dic_vid_pidg_id = kval.dic_vid_pidg_id");
        const QString speciality = u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність"));
        d.filters = {{speciality, QStringLiteral("kval.nazva_spec")}};
        d.orderBy = QStringLiteral("kval.prohod_date_from");
        // A course sent by an order is changed and deleted without the order question; its order
        // item stays in the orders.
        d.defaults = {{QStringLiteral("NAZVA_CIKL"), QStringLiteral("-")}, {QStringLiteral("DIC_PROHODG_ID"), 0}};
        d.copiedFields = {QStringLiteral("DIC_PROHODG_ID"), QStringLiteral("DIC_VID_PIDG_ID"), QStringLiteral("NAZVA_CIKL")};
        const QString place = u8(QT_TRANSLATE_NOOP("TableDef", "Місце проходження"));
        const QString kind = u8(QT_TRANSLATE_NOOP("TableDef", "Вид підготовки"));
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "Дата проходження з"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "Дата проходження по"));
        d.columns = {{QStringLiteral("NAZVA"), speciality, 200},
                     {QStringLiteral("NAZVA1"), place, 200},
                     {QStringLiteral("NAZVA2"), kind, 160},
                     {QStringLiteral("BAZOVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Рівень підготовки")), 90},
                     {QStringLiteral("PROHOD_DATE_FROM"), from, 80, kDate},
                     {QStringLiteral("PROHOD_DATE_TO"), to, 80, kDate}};
        TFieldDef points = TFieldDef::of(TFieldKind::Integer, QStringLiteral("POINTS"), u8(QT_TRANSLATE_NOOP("TableDef", "Бали")));
        points.length = 4;
        d.fields = {DictionaryField(QStringLiteral("DIC_SPEC_ID"), speciality, QStringLiteral("TFormDic_Spec")),
                    TFieldDef::text(QStringLiteral("NAZVA_SPEC"), u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність (кваліфікац.)")), 1000),
                    TFieldDef::text(QStringLiteral("NAZVA_CIKL"), u8(QT_TRANSLATE_NOOP("TableDef", "Назва циклу")), 1000),
                    DictionaryField(QStringLiteral("DIC_PROHODG_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Місце підв. кваліфікації")),
                                    QStringLiteral("TFormDic_Prohodg")),
                    TFieldDef::text(QStringLiteral("NAZVA_PROHODG"), u8(QT_TRANSLATE_NOOP("TableDef", "Назва закладу")), 1000),
                    DictionaryField(QStringLiteral("DIC_VID_PIDG_ID"), kind, QStringLiteral("TFormDic_Vid_Pidg")),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("PROHOD_DATE_FROM"), from),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("PROHOD_DATE_TO"), to),
                    TFieldDef::text(QStringLiteral("CERTIFICATE_NUM_K"),
                                    u8(QT_TRANSLATE_NOOP("TableDef", "№ свідоцтва про підвищення кваліфікації")), 32),
                    points,
                    TFieldDef::text(QStringLiteral("NAKAZ_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "Наказ  №:")), 32),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NAKAZ_DATA"), u8(QT_TRANSLATE_NOOP("TableDef", "дата:")))};
        return d;
    }();
    return def;
}

bool HasSpecialisationCourse(db::Transaction& tr, const TWorkerKey& worker, int course, const QVariant& speciality) {
    if (!speciality.isValid() || speciality.isNull())
        return false;
    QVariantMap params = WorkerKeyParams(worker);
    params.insert(QStringLiteral("id"), course);
    params.insert(QStringLiteral("speciality_id"), speciality);
    return scalar(tr,
                  QStringLiteral("select count(*) from reg_kadr_kval k where k.dic_oblast_id = :r and k.gruppa = :g "
                                 "and k.territoriy = :t and k.nom_ustan = :n and k.reg_kadr_pd_id = :w "
                                 "and k.reg_kadr_kval_id <> :id and k.dic_spec_id = :speciality_id "
                                 "and (k.dic_vid_pidg_id = 1 or k.dic_vid_pidg_id = 2)"),
                  params)
               .toInt() > 0;
}

int TrainingKindStaffType(db::Transaction& tr, int kind) {
    return scalar(tr, QStringLiteral("select dic_med_prac_id from dic_vid_pidg where dic_vid_pidg_id = :id"),
                  {{QStringLiteral("id"), kind}})
        .toInt();
}

int InstitutionTypeOf(db::Transaction& tr, const TInstitutionKey& i) {
    const QVariant v = scalar(tr,
                              QStringLiteral("select dic_tip_zakladu_id from reg_ustan where dic_oblast_id = :r and gruppa = :g "
                                             "and territoriy = :t and nom_ustan = :n"),
                              {{QStringLiteral("r"), i.Region},
                               {QStringLiteral("g"), i.Group},
                               {QStringLiteral("t"), i.Territory},
                               {QStringLiteral("n"), i.Institution}});
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

} // namespace vc::cardtabs
