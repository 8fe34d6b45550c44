#include "reports/lists/DatabaseFormation.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>

#include <cmath>

namespace vc::lists {

namespace {

// An integer of the first column with the fraction dropped; a null or no row reads as 0.
int formationCount(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    db::Query q(database, tr);
    reports::RunSelect(q, sql, params);
    if (!q.next() || !q.value(0).isValid())
        return 0;
    const QVariant v = q.value(0);
    const double d = v.userType() == qMetaTypeId<db::Decimal>() ? v.value<db::Decimal>().toDouble() : v.toDouble();
    return int(std::trunc(d));
}

const char* const kWorkers =
    "select count(u.reg_kadr_pd_id) cnt_u from reg_kadr_pd u left join reg_kadr_rabota r on "
    "(u.dic_oblast_id = r.dic_oblast_id and u.gruppa = r.gruppa and u.territoriy = r.territoriy and "
    "u.nom_ustan = r.nom_ustan and u.reg_kadr_pd_id = r.reg_kadr_pd_id and u.reg_kadr_rabota_id = r.reg_kadr_rabota_id) "
    "where u.dic_stan_zapisi_id in (0, 4, 6) and r.noviy = 'так'";
const char* const kStaff = "select sum(u.stavka_fiz) cnt_u from reg_shtat u where u.stavka_fiz > 0";
const char* const kInstitutions = "select count(u.nom_ustan) cnt_u from reg_ustan u where ";

} // namespace

QList<TDatabaseFormationRow> CountDatabaseFormation(db::Database& database, const TInstitutionScope& scope)
{
    QVariantMap params;
    const QString c = ScopeCondition(scope, QStringLiteral("u"), params);
    const QString blanks18(18, u' ');
    QList<TDatabaseFormationRow> rows;
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        const auto institutions = [&](const char* ppNom, const QString& text, const QString& where) {
            const int n = formationCount(database, tr, QLatin1String(kInstitutions) + where + c, params);
            rows << TDatabaseFormationRow{QLatin1String(ppNom), text, n, n};
        };
        institutions("1", QCoreApplication::translate("vc::lists::DatabaseFormation", "Кількість закладів у базі даних всього"),
                     QStringLiteral("0 = 0"));
        institutions("2", QCoreApplication::translate("vc::lists::DatabaseFormation", "  з них: закладів охорони здоров'я"),
                     QStringLiteral("u.dic_tip_zakladu_id not in (217, 218, 219, 220)"));
        {
            db::Query q(database, tr);
            reports::RunSelect(
                q,
                QStringLiteral("select count(u.nom_ustan) cnt_u, u.dic_tip_zakladu_id, t.nazva from reg_ustan u "
                               "left join dic_tip_zakladu t on u.dic_tip_zakladu_id = t.dic_tip_zakladu_id "
                               "where u.dic_tip_zakladu_id not in (217, 218, 219, 220)") +
                    c + QStringLiteral(" group by u.dic_tip_zakladu_id, t.nazva order by u.dic_tip_zakladu_id, t.nazva"),
                params);
            int n = 0;
            while (q.next()) {
                ++n;
                const QString prefix = n == 1 ? QCoreApplication::translate("vc::lists::DatabaseFormation", "    в тому числі: ")
                                              : blanks18;
                const int count = q.value(0).toInt();
                rows << TDatabaseFormationRow{QStringLiteral("2.%1").arg(n), prefix + q.value(2).toString(), count, count};
            }
        }
        institutions("3", QCoreApplication::translate("vc::lists::DatabaseFormation", "  з них: органів управління всього"),
                     QStringLiteral("u.dic_tip_zakladu_id in (217, 218, 219, 220)"));
        institutions("3.1", QCoreApplication::translate("vc::lists::DatabaseFormation", "    в тому числі: обласних"),
                     QStringLiteral("u.dic_tip_zakladu_id = 217"));
        institutions("3.2", blanks18 + QCoreApplication::translate("vc::lists::DatabaseFormation", "міських"),
                     QStringLiteral("u.dic_tip_zakladu_id = 218"));
        institutions("3.3", blanks18 + QCoreApplication::translate("vc::lists::DatabaseFormation", "районних у місті"),
                     QStringLiteral("u.dic_tip_zakladu_id = 219"));
        institutions("3.4", blanks18 + QCoreApplication::translate("vc::lists::DatabaseFormation", "районних"),
                     QStringLiteral("u.dic_tip_zakladu_id = 220"));

        const struct {
            const char* ppNom;
            const char* text;
            int type; // 0: all
        } workers[] = {
            {"4", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "Кількість працівників у базі даних всього"), 0},
            {"4.1", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "  з них: лікарів"), 1},
            {"4.2", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "         фармацевтів"), 4},
            {"4.3", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "         середніх медичних працівників"), 2},
            {"4.4", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "         фармацевтів (середня освіта)"), 5},
            {"4.5", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "         молодший персонал"), 3},
            {"4.6", QT_TRANSLATE_NOOP("vc::lists::DatabaseFormation", "         інші"), 6},
        };
        for (const auto& w : workers) {
            QVariantMap p = params;
            QString byType, staffByType;
            if (w.type) {
                byType = QStringLiteral(" and u.dic_med_prac_id2 = :med_type");
                staffByType = QStringLiteral(" and u.dic_med_prac_id = :med_type");
                p.insert(QStringLiteral("med_type"), w.type);
            }
            TDatabaseFormationRow r;
            r.ppNom = QLatin1String(w.ppNom);
            r.pokaznik = QCoreApplication::translate("vc::lists::DatabaseFormation", w.text);
            r.kilkist = formationCount(database, tr, QString::fromUtf8(kWorkers) + byType + c, p);
            r.kilkistShtat = formationCount(database, tr, QLatin1String(kStaff) + staffByType + c, p);
            rows << r;
        }
    }, db::TransactionParams::readOnly());
    return rows;
}

QString DatabaseFormationSignature(db::Database& database, const TInstitutionScope& scope)
{
    const QString line = QStringLiteral(" ____________________________");
    QString head = QCoreApplication::translate("vc::lists::DatabaseFormation", "Головний лікар");
    if (scope.Complete()) {
        QVariantMap params;
        reports::ReadFirstRow(
            database,
            QStringLiteral("select n.nazva from reg_ustan u left join dic_nach n on u.dic_nach_id = n.dic_nach_id "
                           "where 0 = 0") +
                ScopeCondition(scope, QStringLiteral("u"), params),
            params, [&](const db::Query& q) {
                QString name = q.value(0).toString().trimmed();
                if (!name.isEmpty()) {
                    name[0] = name[0].toUpper();
                    head = name;
                }
            });
    }
    return head + line;
}

} // namespace vc::lists
