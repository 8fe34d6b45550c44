#include "personnel/cardtabs/EducationTab.h"
#include "personnel/cardtabs/TabHelpers.h"
#include "personnel/cardtabs/CardTabRows.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {

const char* kWorkerWhere = " dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                           "and nom_ustan = :n and reg_kadr_pd_id = :w ";

TFieldDef listOf(const char* field, const QString& label, const QStringList& items, const QStringList& values = {}) {
    TFieldDef f = TFieldDef::of(TFieldKind::List, QString::fromLatin1(field), label);
    f.items = items;
    f.values = values;
    return f;
}
} // namespace

// The level and the document kind are joined from the outside: a row of level 0 (the default for
// non-medical staff) or of a level the dictionary lacks stays listed after it is saved.
const TCardTabDef& Reg_Kadr_Obraz() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Obraz"), u8(QT_TRANSLATE_NOOP("TableDef", "Освіта")),
                                  QStringLiteral("REG_KADR_OBRAZ"), QStringLiteral("obraz"));
        d.select = QStringLiteral(
            "select obraz.*, riven.nazva, "
            "case when (pd.reg_kadr_obraz_id is null) then 'ні' else 'так' end osnovna, dipl.nazva dipl_nazva "
            "from reg_kadr_obraz obraz "
            "left join reg_kadr_pd pd on pd.dic_oblast_id = obraz.dic_oblast_id and pd.gruppa = obraz.gruppa "
            "and pd.territoriy = obraz.territoriy and pd.nom_ustan = obraz.nom_ustan "
            "and pd.reg_kadr_pd_id = obraz.reg_kadr_pd_id and pd.reg_kadr_obraz_id = obraz.reg_kadr_obraz_id "
            "left join dic_diplom dipl on dipl.dic_diplom_id = obraz.dic_diplom_id "
            "left join dic_riven_osvit riven on riven.dic_riven_osvit_id = obraz.dic_riven_osvit_id");
        const QString level = u8(QT_TRANSLATE_NOOP("TableDef", "Рівень освіти"));
        const QString institution = u8(QT_TRANSLATE_NOOP("TableDef", "Навчальний заклад"));
        const QString speciality = u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність"));
        const QString qualification = u8(QT_TRANSLATE_NOOP("TableDef", "Кваліфікація"));
        d.filters = {{level, QStringLiteral("riven.nazva")},
                     {institution, QStringLiteral("obraz.nazva_institut")},
                     {speciality, QStringLiteral("obraz.nazva_spec_dipl")},
                     {qualification, QStringLiteral("obraz.nazva_kval_dipl")}};
        d.orderBy = QStringLiteral("riven.nazva");
        d.defaults = {{QStringLiteral("DIC_DIPLOM_ID"), 1},
                      {QStringLiteral("NAZVA_INSTITUT"), QStringLiteral("-")},
                      {QStringLiteral("DIPLOM_VIDZNAKA"), u8("ні")},
                      {QStringLiteral("VID_NAVCH"), QStringLiteral("-")},
                      {QStringLiteral("NAZVA_SPEC_DIPL"), QStringLiteral("-")},
                      {QStringLiteral("NAZVA_KVAL_DIPL"), QStringLiteral("-")},
                      {QStringLiteral("DIPLOM_LEGAL"), QStringLiteral("-")},
                      {QStringLiteral("RISH_NOM"), QStringLiteral("0")}};
        d.copiedFields = {QStringLiteral("DIC_RIVEN_OSVIT_ID"), QStringLiteral("DIC_INSTITUT_ID"),
                          QStringLiteral("NAZVA_INSTITUT"),     QStringLiteral("MED_NOT"),
                          QStringLiteral("DIC_DIPLOM_ID"),      QStringLiteral("DIPLOM_SER"),
                          QStringLiteral("DIPLOM_NOM"),         QStringLiteral("DIPLOM_VID_DATE"),
                          QStringLiteral("DIPLOM_VIDZNAKA"),    QStringLiteral("VID_NAVCH"),
                          QStringLiteral("DIC_SPEC_DIPL_ID"),   QStringLiteral("NAZVA_SPEC_DIPL"),
                          QStringLiteral("DIC_KVAL_DIPL_ID"),   QStringLiteral("NAZVA_KVAL_DIPL"),
                          QStringLiteral("DIPLOM_LEGAL"),       QStringLiteral("RISH_NOM"),
                          QStringLiteral("RISH_DATE")};
        const QString kindOfEducation = u8(QT_TRANSLATE_NOOP("TableDef", "Вид освіти"));
        const QString document = u8(QT_TRANSLATE_NOOP("TableDef", "Вид документу"));
        const QString series = u8(QT_TRANSLATE_NOOP("TableDef", "серія"));
        const QString number = u8(QT_TRANSLATE_NOOP("TableDef", "№"));
        const QString issued = u8(QT_TRANSLATE_NOOP("TableDef", "дата видачі"));
        d.columns = {{QStringLiteral("NAZVA"), level, 160},
                     {QStringLiteral("NAZVA_INSTITUT"), institution, 220},
                     {QStringLiteral("NAZVA_SPEC_DIPL"), speciality, 160},
                     {QStringLiteral("NAZVA_KVAL_DIPL"), qualification, 160},
                     {QStringLiteral("OSNOVNA"), u8(QT_TRANSLATE_NOOP("TableDef", "Основна")), 60},
                     {QStringLiteral("MED_NOT"), kindOfEducation, 80},
                     {QStringLiteral("DIPL_NAZVA"), document, 120},
                     {QStringLiteral("DIPLOM_SER"), series, 50},
                     {QStringLiteral("DIPLOM_NOM"), number, 80},
                     {QStringLiteral("DIPLOM_VID_DATE"), issued, 80, kDate}};
        const QStringList yesNoDash = {u8("так"), u8("ні"), QStringLiteral("-")};
        TFieldDef nomer = TFieldDef::text(QStringLiteral("DIPLOM_NOM"), number, 20);
        d.fields = {
            DictionaryField(QStringLiteral("DIC_RIVEN_OSVIT_ID"), level, QStringLiteral("TFormDic_Riven_Osvit")),
            listOf("HIGHER_EDUCATION_LEVEL", u8(QT_TRANSLATE_NOOP("TableDef", "Освітньо-кваліфікаційний рівень вищої освіти")),
                   {QString(), u8("молодший спеціаліст"), u8("бакалавр"), u8("спеціаліст"), u8("магістр"),
                    u8("молодший бакалавр")},
                   {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                    QStringLiteral("5")}),
            TFieldDef::text(QStringLiteral("NAZVA_INSTITUT"), institution, 1000),
            listOf("MED_NOT", kindOfEducation, {u8("медична"), u8("немедична")}),
            DictionaryField(QStringLiteral("DIC_DIPLOM_ID"), document, QStringLiteral("TFormDic_Diplom")),
            TFieldDef::text(QStringLiteral("DIPLOM_SER"), series, 6),
            nomer,
            TFieldDef::of(TFieldKind::Date, QStringLiteral("DIPLOM_VID_DATE"), issued),
            listOf("DIPLOM_VIDZNAKA", u8(QT_TRANSLATE_NOOP("TableDef", "З відзнакою")), yesNoDash),
            listOf("FORM_NAVCH", u8(QT_TRANSLATE_NOOP("TableDef", "Форма навчання")), {QString(), u8("державна"), u8("контрактна")}),
            listOf("VID_NAVCH", u8(QT_TRANSLATE_NOOP("TableDef", "Вид навчання")),
                   {u8("денний"), u8("вечірній"), u8("заочний"), QStringLiteral("-")}),
            DictionaryField(QStringLiteral("DIC_SPEC_DIPL_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Код спеціальності")),
                            QStringLiteral("TFormDic_Spec_Dipl")),
            TFieldDef::text(QStringLiteral("NAZVA_SPEC_DIPL"), u8(QT_TRANSLATE_NOOP("TableDef", "Спеціальність по диплому")), 1000),
            DictionaryField(QStringLiteral("DIC_KVAL_DIPL_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Код кваліфікації")),
                            QStringLiteral("TFormDic_Kval_Dipl")),
            TFieldDef::text(QStringLiteral("NAZVA_KVAL_DIPL"), u8(QT_TRANSLATE_NOOP("TableDef", "Кваліфікація по диплому")), 1000),
            listOf("DIPLOM_LEGAL", u8(QT_TRANSLATE_NOOP("TableDef", "Легалізація диплома")), yesNoDash),
            TFieldDef::text(QStringLiteral("RISH_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "Рішення МОЗ (Міносвіти) №")), 12),
            TFieldDef::of(TFieldKind::Date, QStringLiteral("RISH_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "дата")))};
        return d;
    }();
    return def;
}

TEducationWorker ReadEducationWorker(db::Transaction& tr, const TWorkerKey& worker) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select pd.narodg_date, pd.dic_med_prac_id2, pd.reg_kadr_obraz_id, mp.nazva "
                             "from reg_kadr_pd pd left join dic_med_prac mp on mp.dic_med_prac_id = pd.dic_med_prac_id2 "
                             "where pd.dic_oblast_id = :r and pd.gruppa = :g and pd.territoriy = :t "
                             "and pd.nom_ustan = :n and pd.reg_kadr_pd_id = :w"));
    BindWorkerKey(q, worker);
    q.open();
    TEducationWorker w;
    if (q.next()) {
        w.birthDate = q.value(0).toDate();
        w.staffType = q.value(1).toInt();
        w.mainEducation = q.value(2);
        w.staffTypeName = q.value(3).toString();
    }
    q.close();
    return w;
}

TEducationLevel ReadEducationLevel(db::Transaction& tr, int levelId) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select riven_base, nazva from dic_riven_osvit where dic_riven_osvit_id = :id"));
    q.setParam(QStringLiteral("id"), levelId);
    q.open();
    TEducationLevel l;
    if (q.next()) {
        l.base = q.value(0).toString().trimmed();
        l.name = q.value(1).toString();
    }
    q.close();
    return l;
}

int CountOtherEducations(db::Transaction& tr, const TWorkerKey& worker, int education) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select count(*) from reg_kadr_obraz where") + QString::fromLatin1(kWorkerWhere) +
              QStringLiteral("and reg_kadr_obraz_id <> :education"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("education"), education);
    q.open();
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.close();
    return n;
}

int CountHigherEducations(db::Transaction& tr, const TWorkerKey& worker, int education, int baseLevel) {
    if (baseLevel != 2 && baseLevel != 3)
        return 0;
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select count(*) from reg_kadr_obraz r "
                             "join dic_riven_osvit o on o.dic_riven_osvit_id = r.dic_riven_osvit_id "
                             "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t "
                             "and r.nom_ustan = :n and r.reg_kadr_pd_id = :w "
                             "and r.reg_kadr_obraz_id <> :education and (o.riven_base = '1' or o.riven_base = :second)"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("education"), education);
    // base level 2 is outranked by level 1 only; base level 3 by levels 1 and 2
    q.setParam(QStringLiteral("second"), baseLevel == 3 ? QStringLiteral("2") : QStringLiteral("1"));
    q.open();
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.close();
    return n;
}

QVariant InstitutionIdByName(db::Transaction& tr, const QString& name) {
    tr.startIfNeeded();
    return db::SelectValue(tr, QStringLiteral("select first 1 dic_institut_id from dic_institut where nazva = :name"),
                           {{QStringLiteral("name"), name}});
}

QString DiplomaQualificationNames(db::Transaction& tr, const QList<int>& ids) {
    QStringList names;
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select nazva from dic_kval_dipl where dic_kval_dipl_id = :id"));
    for (int id : ids) {
        q.setParam(QStringLiteral("id"), id);
        q.open();
        if (q.next())
            names << q.value(0).toString().trimmed();
        q.close();
    }
    return names.join(QStringLiteral("; ")) + QLatin1Char('.');
}

void SetMainEducation(db::Transaction& tr, const TWorkerKey& worker, const QVariant& education) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("update reg_kadr_pd set reg_kadr_obraz_id = :education where") +
              QString::fromLatin1(kWorkerWhere));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("education"), education.isNull() ? QVariant() : education);
    q.execute();
}

} // namespace vc::cardtabs
