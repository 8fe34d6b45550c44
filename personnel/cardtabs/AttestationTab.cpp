#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/StaffTypeRules.h"
#include "personnel/cardtabs/CardTabRows.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {
} // namespace

// The category is joined from the outside: a new row keeps category 0 until one is chosen, and a
// row of a category the dictionary lacks stays listed after saving.
const TCardTabDef& Reg_Kadr_Attest() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Attest"), u8(QT_TRANSLATE_NOOP("TableDef", "Атестація")),
                                  QStringLiteral("REG_KADR_ATTEST"), QStringLiteral("attest"));
        d.select = QStringLiteral(
            "select attest.*, "
            "case when kateg.dic_kateg_id = 1 and k_pd.dic_med_prac_id2 = 4 then 'провізор-спеціаліст' "
            "else kateg.nazva end nazva, attest.nazva_spec nazva1, "
            "case when (attest.a_organ_txt <> '') then a_organ.nazva || ' - ' || attest.a_organ_txt "
            "else a_organ.nazva end nazva2 "
            "from reg_kadr_attest attest "
            "left join dic_a_organ a_organ on a_organ.dic_a_organ_id = attest.dic_a_organ_id "
            "left join reg_kadr_pd k_pd on k_pd.dic_oblast_id = attest.dic_oblast_id and k_pd.gruppa = attest.gruppa "
            "and k_pd.territoriy = attest.territoriy and k_pd.nom_ustan = attest.nom_ustan "
            "and k_pd.reg_kadr_pd_id = attest.reg_kadr_pd_id "
            "left join dic_kateg kateg on kateg.dic_kateg_id = attest.dic_kateg_id");
        const QString category = u8(QT_TRANSLATE_NOOP("TableDef", "Категорія"));
        const QString speciality = u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність"));
        d.filters = {{category, QStringLiteral("kateg.nazva")}, {speciality, QStringLiteral("attest.nazva_spec")}};
        d.orderBy = QStringLiteral("attest.attest_nakaz_date");
        d.orderLinked = true;
        d.defaults = {{QStringLiteral("DIC_KATEG_ID"), 0},
                      {QStringLiteral("KATEGORIYA_TIP"), u8("присвоєна")},
                      {QStringLiteral("TERMIN_NAKAZ_NOM"), QStringLiteral("0")}};
        d.workingDateFields = {QStringLiteral("ATTEST_DATE")};
        d.copiedFields = {QStringLiteral("DIC_KATEG_ID"), QStringLiteral("KATEGORIYA_TIP"),
                          QStringLiteral("ATTEST_NAKAZ_NOM"), QStringLiteral("DIC_A_ORGAN_ID"),
                          QStringLiteral("A_ORGAN_TXT")};
        const QString kind = u8(QT_TRANSLATE_NOOP("TableDef", "Присв./Подовж."));
        const QString orderNumber = u8(QT_TRANSLATE_NOOP("TableDef", "Номер наказу (атестація)"));
        const QString orderDate = u8(QT_TRANSLATE_NOOP("TableDef", "Дата наказу"));
        const QString issuer = u8(QT_TRANSLATE_NOOP("TableDef", "Видавник наказу"));
        const QString attestDate = u8(QT_TRANSLATE_NOOP("TableDef", "Дата атестації"));
        const QString term = u8(QT_TRANSLATE_NOOP("TableDef", "Термін атестації по"));
        d.columns = {{QStringLiteral("NAZVA"), category, 120},
                     {QStringLiteral("KATEGORIYA_TIP"), kind, 90},
                     {QStringLiteral("NAZVA1"), speciality, 200},
                     {QStringLiteral("ATTEST_NAKAZ_NOM"), orderNumber, 100},
                     {QStringLiteral("ATTEST_NAKAZ_DATE"), orderDate, 80, kDate},
                     {QStringLiteral("NAZVA2"), issuer, 200},
                     {QStringLiteral("ATTEST_DATE"), attestDate, 80, kDate},
                     {QStringLiteral("TERMIN_DATE_TO"), u8(QT_TRANSLATE_NOOP("TableDef", "Термін по")), 80, kDate}};
        TFieldDef kindField = TFieldDef::of(TFieldKind::List, QStringLiteral("KATEGORIYA_TIP"),
                                            u8(QT_TRANSLATE_NOOP("TableDef", "Присв./Пiдтвер./Подовж.")));
        kindField.items = {u8("присвоєна"), u8("підтверджена"), u8("подовжена")};
        d.fields = {DictionaryField(QStringLiteral("DIC_KATEG_ID"), category, QStringLiteral("TFormDic_Kateg")),
                    kindField,
                    DictionaryField(QStringLiteral("DIC_SPEC_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність (атестація)")),
                                    QStringLiteral("TFormDic_Spec")),
                    TFieldDef::text(QStringLiteral("NAZVA_SPEC"), speciality, 1000),
                    DictionaryField(QStringLiteral("DIC_A_ORGAN_ID"), issuer, QStringLiteral("TFormDic_A_Organ")),
                    TFieldDef::text(QStringLiteral("A_ORGAN_TXT"), u8(QT_TRANSLATE_NOOP("TableDef", "Видавник наказу (не МОЗ)")), 1000),
                    TFieldDef::text(QStringLiteral("ATTEST_NAKAZ_NOM"), orderNumber, 32),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("ATTEST_NAKAZ_DATE"), orderDate),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("ATTEST_DATE"), attestDate),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("TERMIN_DATE_TO"), term),
                    TFieldDef::text(QStringLiteral("CERTIFICATE_NUM_A"), u8(QT_TRANSLATE_NOOP("TableDef", "№ посвідчення (сертиф.)")), 32)};
        return d;
    }();
    return def;
}

TAttestationWorker ReadAttestationWorker(db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select pd.narodg_date, pd.dic_med_prac_id2, mp.nazva, pd.dic_spec_id2 from reg_kadr_pd pd "
                             "left join dic_med_prac mp on mp.dic_med_prac_id = pd.dic_med_prac_id2 "
                             "where pd.dic_oblast_id = :r and pd.gruppa = :g and pd.territoriy = :t "
                             "and pd.nom_ustan = :n and pd.reg_kadr_pd_id = :w"));
    BindWorkerKey(q, worker);
    q.open();
    TAttestationWorker w;
    if (q.next()) {
        w.birthDate = q.value(0).toDate();
        w.staffType = q.value(1).toInt();
        w.staffTypeName = q.value(2).toString();
        w.speciality = q.value(3);
    }
    q.close();
    return w;
}

QList<int> OtherPostStaffTypes(db::Transaction& tr, const TWorkerKey& worker, int ownType) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select distinct s.dic_med_prac_id from reg_kadr_rabota r "
                             "join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                             "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
                             "and s.reg_shtat_id = r.reg_shtat_id "
                             "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n "
                             "and r.reg_kadr_pd_id = :w and r.stan_zapisi <> '2' and s.dic_med_prac_id is not null "
                             "and s.dic_med_prac_id <> :own order by 1"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("own"), ownType);
    q.open();
    QList<int> types;
    while (q.next())
        types << q.value(0).toInt();
    q.close();
    return types;
}

TSpecialityFacts ReadSpecialityFacts(db::Transaction& tr, const QVariant& speciality) {
    TSpecialityFacts f;
    if (!speciality.isValid() || speciality.isNull())
        return f;
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select dic_med_prac_id, nazva from dic_spec where dic_spec_id = :id"));
    q.setParam(QStringLiteral("id"), speciality);
    q.open();
    if (q.next()) {
        f.staffType = q.value(0).toInt();
        f.name = q.value(1).toString();
    }
    q.close();
    return f;
}

void RewritePostCategories(db::Transaction& tr, int staffType, const TWorkerKey& worker, const QVariant& attestation,
                           const QVariant& speciality) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    UpdatePostCategories(staffType, worker, attestation, speciality, &q);
}

} // namespace vc::cardtabs
