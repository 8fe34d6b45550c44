#include "personnel/cardtabs/PayTab.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/rules/PaySupplements.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/cardtabs/CardDictionaries.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace vc::cardtabs {

namespace {
QString editorMsg(const char* text) { return QCoreApplication::translate("TFormReg_Kadr_OplEd", text); }

// The worker's posts as the pay editor's "Посада" picks them: the code is the post's number among
// the worker's posts, the name is read with the worker's key (PayPostName) and the post is picked
// in the worker's posts window.
const TTableDef& WorkerPostsLookup() {
    static const TTableDef d = [] {
        TTableDef t;
        t.name = QStringLiteral("TFormZvit_Rabota");
        t.caption = QCoreApplication::translate("TableDef", "Посада");
        t.table = QStringLiteral("REG_KADR_RABOTA");
        t.codeField = QStringLiteral("REG_KADR_RABOTA_ID");
        t.nameField = QStringLiteral("NAZVA_POS_SHTAT");
        return t;
    }();
    return d;
}

} // namespace

// The post is the worker's own post of the row's number. The post, its staff row and the kind's
// dictionaries are joined from the outside: a row whose
// post has gone, whose staff row has no category or whose kind is not in the dictionary stays
// listed after it is saved.
const TCardTabDef& Reg_Kadr_Opl() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Opl"), u8(QT_TRANSLATE_NOOP("TableDef", "Оплата праці")),
                                  QStringLiteral("REG_KADR_OPL"), QStringLiteral("k_opl"));
        d.select = QStringLiteral(
            "select k_opl.*, r.nazva_pos_shtat posada, r.stavka r_stavka, o.nazva o_nazva, v.nazva v_nazva, t.nazva t_nazva, "
            "cast(k_opl.summa * r.stavka as numeric(15,2)) summastavka, kateg.nazva kateg_nazva "
            "from reg_kadr_opl k_opl "
            "left join reg_kadr_rabota r on (r.dic_oblast_id = k_opl.dic_oblast_id and r.gruppa = k_opl.gruppa "
            "and r.territoriy = k_opl.territoriy and r.nom_ustan = k_opl.nom_ustan "
            "and r.reg_kadr_pd_id = k_opl.reg_kadr_pd_id and r.reg_kadr_rabota_id = k_opl.reg_kadr_rabota_id) "
            "left join reg_shtat sh on (sh.dic_oblast_id = r.org_dic_oblast_id and sh.gruppa = r.org_gruppa "
            "and sh.territoriy = r.org_territoriy and sh.nom_ustan = r.org_nom_ustan and sh.reg_shtat_id = r.reg_shtat_id) "
            "left join dic_kateg kateg on kateg.dic_kateg_id = sh.dic_kateg_id "
            "left join dic_opl o on o.dic_opl_id = k_opl.dic_opl_id "
            "left join dic_vid_opl v on v.dic_vid_opl_id = o.dic_vid_opl_id "
            "left join dic_tip_opl t on t.dic_tip_opl_id = o.dic_tip_opl_id");
        const QString post = u8(QT_TRANSLATE_NOOP("TableDef", "Посада"));
        const QString kind = u8(QT_TRANSLATE_NOOP("TableDef", "Вид оплати"));
        const QString percent = u8(QT_TRANSLATE_NOOP("TableDef", "Відсоток"));
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "Дата призначення"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "Дата зняття"));
        d.orderBy = QStringLiteral("k_opl.dic_opl_id, k_opl.opl_from");
        d.sortTail = {QStringLiteral("DIC_OPL_ID"), QStringLiteral("OPL_FROM")};
        d.orderLinked = true;
        d.workingDateFields = {QStringLiteral("OPL_FROM")};
        d.copiedFields = {QStringLiteral("DIC_OPL_ID"), QStringLiteral("PROCENT"), QStringLiteral("SUMMA"),
                          QStringLiteral("ORG_DIC_OBLAST_ID"), QStringLiteral("ORG_GRUPPA"), QStringLiteral("ORG_TERRITORIY"),
                          QStringLiteral("ORG_NOM_USTAN"), QStringLiteral("ORG_REG_KADR_PD_ID"),
                          QStringLiteral("REG_KADR_RABOTA_ID")};
        d.columns = {{QStringLiteral("POSADA"), post, 200},
                     {QStringLiteral("R_STAVKA"), u8(QT_TRANSLATE_NOOP("TableDef", "Розм.ст.")), 60},
                     {QStringLiteral("T_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Тип оплати")), 120},
                     {QStringLiteral("O_NAZVA"), kind, 200},
                     {QStringLiteral("PROCENT"), percent, 70},
                     {QStringLiteral("SUMMA"), u8(QT_TRANSLATE_NOOP("TableDef", "Сума")), 80},
                     {QStringLiteral("OPL_FROM"), from, 80, kDate},
                     {QStringLiteral("OPL_TO"), to, 80, kDate},
                     {QStringLiteral("V_NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Графа тарифікаційного списку")), 160}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("REG_KADR_RABOTA_ID"), post, &WorkerPostsLookup()),
                    DictionaryField(QStringLiteral("DIC_OPL_ID"), kind, QStringLiteral("TFormDic_Opl")),
                    TFieldDef::of(TFieldKind::Number, QStringLiteral("PROCENT"), percent),
                    TFieldDef::of(TFieldKind::Number, QStringLiteral("SUMMA"),
                                  u8(QT_TRANSLATE_NOOP("TableDef", "Сума на повну ставку"))),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("OPL_FROM"), from),
                    TFieldDef::text(QStringLiteral("NAKAZ_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "Наказ  №:")), 32),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NAKAZ_DATA"), u8(QT_TRANSLATE_NOOP("TableDef", "дата:"))),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("OPL_TO"), to),
                    TFieldDef::text(QStringLiteral("NAKAZ_NOM0"), u8(QT_TRANSLATE_NOOP("TableDef", "Наказ про зняття №:")), 32),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NAKAZ_DATA0"),
                                  u8(QT_TRANSLATE_NOOP("TableDef", "дата наказу про зняття:")))};
        return d;
    }();
    return def;
}

std::optional<db::Decimal> PayAmountOf(const QVariant& value) {
    if (isNone(value))
        return std::nullopt;
    if (value.canConvert<db::Decimal>() && value.metaType() == QMetaType::fromType<db::Decimal>())
        return value.value<db::Decimal>();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return db::Decimal::fromDouble(value.toDouble(), 2);
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(value.toString().trimmed(), &ok);
    return ok ? std::optional<db::Decimal>(d) : std::nullopt;
}

QList<TCheckFinding> CheckPayLimits(const TPayCheckInput& in) {
    QList<TCheckFinding> out;
    if (!isNone(in.percent) && in.percent.toDouble() > 1000) {
        out << TCheckFinding{TCheckKind::Error, QStringLiteral("PROCENT"),
                             editorMsg(QT_TRANSLATE_NOOP("TFormReg_Kadr_OplEd", "Занадто велике значення в полі \"Відсоток\"!"))};
        return out;
    }
    if (in.amount && *in.amount > db::Decimal(10000, 0))
        out << TCheckFinding{TCheckKind::ConfirmAsk, QStringLiteral("SUMMA"),
                             editorMsg(QT_TRANSLATE_NOOP("TFormReg_Kadr_OplEd", "Занадто велике значення в полі \"Сума на повн.ст.\" (%1)!\r\nПродовжити?"))
                                 .arg(in.amount->toString())};
    return out;
}

TCheckFinding PayCheckFinding(int code) {
    switch (code) {
    case 180:
        return {TCheckKind::Error, QStringLiteral("REG_KADR_RABOTA_ID"),
                editorMsg(QT_TRANSLATE_NOOP("TFormReg_Kadr_OplEd", "Працівник вже має діючий запис по вибраному виду доплати для даної посади"))};
    case 177:
        return {TCheckKind::Error, QStringLiteral("PROCENT"), editorMsg(QT_TRANSLATE_NOOP("TFormReg_Kadr_OplEd", "Поле «Відсоток» не може бути порожнім"))};
    case 176:
        return {TCheckKind::Error, QStringLiteral("SUMMA"), editorMsg(QT_TRANSLATE_NOOP("TFormReg_Kadr_OplEd", "Поле «Сума» не може бути порожнім"))};
    case 178:
        return {TCheckKind::Error, QStringLiteral("SUMMA"),
                editorMsg(QT_TRANSLATE_NOOP("TFormReg_Kadr_OplEd", "Значення поля «Сума» не може бути порожнім або дорівнювати нулю"))};
    // the order questions, declined: the field to fill
    case 179:
    case 174:
        return {TCheckKind::Error, QStringLiteral("NAKAZ_NOM0"), {}};
    case 172:
        return {TCheckKind::Error, QStringLiteral("NAKAZ_NOM"), {}};
    case 171:
    case 173:
        return {TCheckKind::Error, QStringLiteral("NAKAZ_DATA"), {}};
    case 175:
        return {TCheckKind::Error, QStringLiteral("NAKAZ_DATA0"), {}};
    default:
        return {TCheckKind::Error, {}, {}};
    }
}

QList<TCheckFinding> CheckPayRow(const TPayCheckInput& in) {
    QList<TCheckFinding> out = CheckPayLimits(in);
    if (!out.isEmpty() && out.front().kind == TCheckKind::Error)
        return out;
    if (in.sameKindInForce) {
        out << PayCheckFinding(180);
        return out;
    }
    if (isNone(in.percent)) {
        out << PayCheckFinding(177);
        return out;
    }
    if (in.kind != 102) {
        if (!in.amount) {
            out << PayCheckFinding(176);
            return out;
        }
        if (in.amount->units / db::pow10(in.amount->scale) == 0) { // zero as a whole number
            out << PayCheckFinding(178);
            return out;
        }
    }
    return out;
}

bool HasPayRowInForce(db::Transaction& tr, const TWorkerKey& worker, int post, int kind, int component,
                      const QDate& from) {
    tr.startIfNeeded();
    QVariantMap p = WorkerKeyParams(worker);
    p.insert({{"post", post},
              {"kind", kind},
              {"id", component},
              {"d", from.isValid() ? QVariant(from) : QVariant(QMetaType(QMetaType::QDate))}});
    return db::SelectValue(tr,
                           QStringLiteral("select count(*) from reg_kadr_opl o where o.dic_oblast_id = :r and o.gruppa = :g "
                                          "and o.territoriy = :t and o.nom_ustan = :n and o.reg_kadr_pd_id = :w "
                                          "and o.reg_kadr_rabota_id = :post and o.dic_opl_id = :kind and "
                                          "o.reg_kadr_opl_id <> :id and (o.opl_to is null or cast(:d as date) is null or "
                                          "o.opl_to >= :d)"),
                           p)
               .toInt() > 0;
}

TPayPost DefaultPayPost(db::Transaction& tr, const TWorkerKey& worker, int post, bool activeOnly) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select r.reg_kadr_rabota_id, r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, "
                             "r.org_nom_ustan, r.reg_kadr_pd_id, r.priyiom_date_on from reg_kadr_rabota r where ") +
              (activeOnly ? QStringLiteral("(r.stan_zapisi = '1' or r.stan_zapisi = '3') and ") : QString()) +
              QStringLiteral("r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and r.reg_kadr_pd_id = :w") +
              (post != -1 ? QStringLiteral(" and r.reg_kadr_rabota_id = :post") : QString()) +
              QStringLiteral(" order by r.stan_zapisi, r.dic_tip_sumis_id, r.reg_kadr_rabota_id desc"));
    BindWorkerKey(q, worker);
    if (post != -1)
        q.setParam(QStringLiteral("post"), post);
    q.open();
    TPayPost p;
    if (q.next()) {
        p.found = true;
        p.values[QStringLiteral("REG_KADR_RABOTA_ID")] = q.value(0);
        p.values[QStringLiteral("ORG_DIC_OBLAST_ID")] = q.value(1);
        p.values[QStringLiteral("ORG_GRUPPA")] = q.value(2);
        p.values[QStringLiteral("ORG_TERRITORIY")] = q.value(3);
        p.values[QStringLiteral("ORG_NOM_USTAN")] = q.value(4);
        p.values[QStringLiteral("ORG_REG_KADR_PD_ID")] = q.value(5);
        if (!isNone(q.value(6)))
            p.values[QStringLiteral("OPL_FROM")] = q.value(6);
    }
    q.close();
    return p;
}

QString PayPostName(db::Transaction& tr, const TWorkerKey& worker, const QVariant& post) {
    if (isNone(post))
        return {};
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select trim(r.nazva_pos_shtat) || ") + GetCombinationSuffixSql(QStringLiteral("r.")) +
              QStringLiteral(" from reg_kadr_rabota r where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and "
                             "r.nom_ustan = :n and r.reg_kadr_pd_id = :w and r.reg_kadr_rabota_id = :post"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("post"), post);
    q.open();
    const QString name = q.next() ? q.value(0).toString() : QString();
    q.close();
    return name;
}

} // namespace vc::cardtabs
