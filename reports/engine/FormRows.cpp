#include "reports/engine/FormRows.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "reports/output/ReportQuery.h"

#include <algorithm>

namespace vc::reports {

QList<int> TFormRows::Held(db::Database& database, int reportId)
{
    QList<int> out;
    ReadEachRow(database, QStringLiteral("select nom_str from dic_zvit where dic_zvit_id = :report and nom_str is not null"),
                {{QStringLiteral("report"), reportId}}, [&](const db::Query& q) {
                    const int n = q.value(0).toInt() / 100;
                    if (!out.contains(n))
                        out << n;
                });
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> TFormRows::Missing(const QList<int>& relied, const QList<int>& held)
{
    QList<int> out;
    for (int n : relied)
        if (!held.contains(n) && !out.contains(n))
            out << n;
    std::sort(out.begin(), out.end());
    return out;
}

QString TFormRows::NumberList(const QList<int>& numbers)
{
    QStringList parts;
    for (int i = 0; i < numbers.size();) {
        int j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (j - i >= 2)
            parts << QStringLiteral("%1–%2").arg(numbers[i]).arg(numbers[j]);
        else
            for (int k = i; k <= j; ++k)
                parts << QString::number(numbers[k]);
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString TFormRows::HowToAdd()
{
    // The menu shows only to the user the settings name as the administrator, under POWERADMIN.
    return tr("Додайте визначення цих рядків за бланком форми у довіднику «Звіти» меню адміністратора "
              "(«ADMIN» → «Звіти» → «Звіти»; це меню бачить лише користувач %1 з роллю POWERADMIN) або "
              "перенесіть довідник «Звіти» з установи, де вони є, архівом обміну "
              "(«Сервіс» → «Експорт інформації» там і «Сервіс» → «Імпорт інформації» тут).")
        .arg(TSettings::GetInstance()->stringValue(TIniSetting::isAdminUserName));
}

QString TFormRows::Form20Notice(db::Database& database, int reportId, const QList<int>& relied)
{
    const QList<int> held = Held(database, reportId);
    if (held.isEmpty())
        return tr("У довіднику «Звіти» немає жодного визначення рядків цієї таблиці: звіт буде порожнім.") + u' ' + HowToAdd();
    const QList<int> missing = Missing(relied, held);
    if (missing.isEmpty())
        return {};
    return tr("У визначеннях рядків цієї таблиці немає рядків %1, на які спирається розрахунок форми (є лише рядки %2): "
              "їх не буде ні пораховано, ні надруковано, а перенесення між рядками до них не потраплять.")
               .arg(NumberList(missing), NumberList(held)) +
           u' ' + HowToAdd();
}

QString TFormRows::SesNotice(db::Database& database, int reportId)
{
    QList<int> held;
    bool speciality = false;
    // a line of a single speciality or post names a speciality, a post code other than "*" or its
    // own select; the staff-category lines name only the staff type
    ReadEachRow(
        database,
        QStringLiteral("select nom_str, dic_spec_id, trim(coalesce(kod_z, '*')), trim(coalesce(kod_po, '*')), prim "
                       "from dic_zvit where dic_zvit_id = :report order by nom_str"),
        {{QStringLiteral("report"), reportId}}, [&](const db::Query& q) {
            const int n = q.value(0).toInt() / 100;
            if (!held.contains(n))
                held << n;
            const QString from = q.value(2).toString(), to = q.value(3).toString();
            if (q.value(1).isValid() || (!from.isEmpty() && from != QLatin1String("*")) ||
                (!to.isEmpty() && to != QLatin1String("*")) || !q.value(4).toString().trimmed().isEmpty())
                speciality = true;
        });
    if (held.isEmpty())
        return tr("У довіднику «Звіти» немає жодного визначення рядків цієї форми: звіт буде порожнім.") + u' ' + HowToAdd();
    if (speciality)
        return {};
    return tr("Визначення рядків цієї форми містять лише рядки за категоріями персоналу (%1); рядків окремих "
              "спеціальностей бланка немає: їх не буде ні пораховано, ні надруковано.")
               .arg(NumberList(held)) +
           u' ' + HowToAdd();
}

} // namespace vc::reports
