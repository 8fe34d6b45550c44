#include "personnel/cardtabs/AbsenceTab.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {
TFieldDef integer(const char* field, const QString& label) {
    TFieldDef f = TFieldDef::of(TFieldKind::Integer, QString::fromLatin1(field), label);
    f.length = 5;
    return f;
}
} // namespace

// The reason is joined from the outside: an absence stored with reason 0 or none stays listed.
const TCardTabDef& Reg_Kadr_Neprac() {
    static const TCardTabDef def = [] {
        TCardTabDef d = CardTabOf(QStringLiteral("TFormReg_Kadr_Neprac"), u8(QT_TRANSLATE_NOOP("TableDef", "Тимчасова непрацездатність")),
                                  QStringLiteral("REG_KADR_NEPRAC"), QStringLiteral("neprac"));
        d.editorCaption = u8(QT_TRANSLATE_NOOP("TableDef", "Кількість днів відсутності на робочому місці"));
        d.select = QStringLiteral("select neprac.*, dic_vids.nazva from reg_kadr_neprac neprac "
                                  "left join dic_vidsutnist dic_vids on dic_vids.dic_vidsutnist_id = neprac.dic_vidsutnist_id");
        const QString reason = u8(QT_TRANSLATE_NOOP("TableDef", "Причина відсут.прац."));
        // The reason box holds several names: the window's own condition.
        d.filters = {{reason, QString()}};
        d.orderBy = QStringLiteral("neprac.neprac_date_from");
        d.orderLinked = true;
        d.defaults = {{QStringLiteral("DIC_VIDSUTNIST_ID"), 0}, {QStringLiteral("NEPRAC_DNI"), 1}};
        d.workingDateFields = {QStringLiteral("NEPRAC_DATE_FROM"), QStringLiteral("NEPRAC_DATE_TO")};
        d.copiedFields = {QStringLiteral("DIC_VIDSUTNIST_ID"), QStringLiteral("NEPRAC_DNI"),
                          QStringLiteral("NEPRAC_DATE_FROM"),  QStringLiteral("NEPRAC_DATE_TO"),
                          QStringLiteral("LOCALITY"),          QStringLiteral("DESTINATION"),
                          QStringLiteral("REASON"),            QStringLiteral("NAKAZ_NOM"),
                          QStringLiteral("NAKAZ_DATA")};
        const QString from = u8(QT_TRANSLATE_NOOP("TableDef", "Відсутність з"));
        const QString to = u8(QT_TRANSLATE_NOOP("TableDef", "Відсутність по"));
        const QString days = u8(QT_TRANSLATE_NOOP("TableDef", "Всього днів"));
        const QString workDays = u8(QT_TRANSLATE_NOOP("TableDef", "Робочих днів"));
        const QString note = u8(QT_TRANSLATE_NOOP("TableDef", "Примітка"));
        d.columns = {{QStringLiteral("NEPRAC_DATE_FROM"), from, 80, kDate},
                     {QStringLiteral("NEPRAC_DATE_TO"), to, 80, kDate},
                     {QStringLiteral("NEPRAC_DNI"), days, 70},
                     {QStringLiteral("WORK_DAYS"), workDays, 70},
                     {QStringLiteral("NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Причини відсутності працівника")), 220},
                     {QStringLiteral("REASON"), note, 200}};
        TFieldDef paid = TFieldDef::of(TFieldKind::List, QStringLiteral("IS_PAID"),
                                       u8(QT_TRANSLATE_NOOP("TableDef", "Відрядження з оплатою")));
        paid.items = {QString(), u8("так"), u8("ні")};
        paid.values = {QString(), QStringLiteral("1"), QStringLiteral("0")};
        d.fields = {DictionaryField(QStringLiteral("DIC_VIDSUTNIST_ID"), u8(QT_TRANSLATE_NOOP("TableDef", "Причина відсутності працівника")),
                                    QStringLiteral("TFormDic_Vidsutnist")),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NEPRAC_DATE_FROM"), from),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NEPRAC_DATE_TO"), to),
                    integer("NEPRAC_DNI", days),
                    integer("WORK_DAYS", workDays),
                    TFieldDef::text(QStringLiteral("LOCALITY"), u8(QT_TRANSLATE_NOOP("TableDef", "Пункт призначення")), 1000),
                    TFieldDef::text(QStringLiteral("DESTINATION"), u8(QT_TRANSLATE_NOOP("TableDef", "Найменування організації")), 1000),
                    TFieldDef::text(QStringLiteral("NAKAZ_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "Наказ №")), 32),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("NAKAZ_DATA"), u8(QT_TRANSLATE_NOOP("TableDef", "дата наказу"))),
                    paid,
                    TFieldDef::text(QStringLiteral("REASON"), note, 1000),
                    TFieldDef::text(QStringLiteral("DOCNUMBER"), u8(QT_TRANSLATE_NOOP("TableDef", "Серія,номер лікар.листа")), 32),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("DOCDATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата занесення")))};
        return d;
    }();
    return def;
}

QStringList AbsenceReasonNames(const QString& box) {
    QStringList names;
    for (QString n : box.split(QLatin1Char(';'))) {
        n.remove(QLatin1Char('"'));
        n = n.trimmed();
        if (!n.isEmpty())
            names << n;
    }
    return names;
}

void AddAbsenceReasonCondition(TFilterStatement& st, const QString& box) {
    const QStringList names = AbsenceReasonNames(box);
    if (names.isEmpty())
        return;
    QStringList likes;
    for (int i = 0; i < names.size(); ++i) {
        const QString p = QStringLiteral("REASON_%1").arg(i);
        likes << QStringLiteral("(upper(r.nazva COLLATE WIN1251_UA) like upper(cast(:") + p +
                     QStringLiteral(" as varchar(1000) character set WIN1251) COLLATE WIN1251_UA))");
        st.params.insert(p, names.at(i));
    }
    const QString named = QStringLiteral("select r.dic_vidsutnist_id from dic_vidsutnist r where ") + likes.join(QStringLiteral(" or "));
    st.sql += QStringLiteral(" and (not exists (") + named + QStringLiteral(") or neprac.dic_vidsutnist_id in (") + named +
              QStringLiteral("))");
}

void AddAbsenceDateConditions(TFilterStatement& st, const TAbsenceDateBounds& b) {
    const struct {
        const QDate& date;
        const char* condition;
        const char* param;
    } bounds[] = {{b.firstFrom, " and (neprac.neprac_date_from >= :FIRST_FROM)", "FIRST_FROM"},
                  {b.firstTo, " and (neprac.neprac_date_from <= :FIRST_TO)", "FIRST_TO"},
                  {b.lastFrom, " and (neprac.neprac_date_to >= :LAST_FROM)", "LAST_FROM"},
                  {b.lastTo, " and (neprac.neprac_date_to <= :LAST_TO)", "LAST_TO"}};
    for (const auto& bound : bounds)
        if (bound.date.isValid()) {
            st.sql += QString::fromLatin1(bound.condition);
            st.params.insert(QString::fromLatin1(bound.param), bound.date);
        }
}

} // namespace vc::cardtabs
