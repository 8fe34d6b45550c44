#pragma once
// The institution and the working date the staff-schedule tests build their rows on.

#include "core/keys/Keys.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "scripts/demo/DemoData.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace vc::staff {

inline const TInstitutionKey kTestHospital{3, 1, 2, 10};
inline const QDate kTestDate(2026, 6, 1);

// A fresh rules fixture whose working date is kTestDate.
inline std::unique_ptr<test::RulesFixture> FixtureOnTestDate() {
    auto f = std::make_unique<test::RulesFixture>();
    f->exec(QStringLiteral("update prg_tuning set syst_date = '2026-06-01'"));
    return f;
}

// The program's settings a test runs with, each given its value in turn.
inline void UseSettings(std::initializer_list<std::pair<TIniSetting, QVariant>> values) {
    for (const auto& [setting, value] : values)
        TSettings::GetInstance()->SetValue(setting, value);
}

// A demo database in `f`: `workers` workers from `seed`, two years of history up to kTestDate,
// the working date kTestDate. Its institution with the most staff rows.
inline std::optional<TInstitutionKey> FillDemoOnTestDate(test::RulesFixture& f, int workers, int seed) {
    demo::DemoOptions o;
    o.workers = workers;
    o.seed = seed;
    o.historyYears = 2;
    o.referenceDate = kTestDate;
    demo::fillDemo(f.database(), o);
    f.exec(QStringLiteral("update prg_tuning set syst_date = '2026-06-01'"));
    const QStringList parts =
        f.value(QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || '.' || territoriy || '.' || nom_ustan "
                               "from reg_shtat group by dic_oblast_id, gruppa, territoriy, nom_ustan order by count(*) desc"))
            .toString()
            .split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    return TInstitutionKey{parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

// The base of the tests that run on such a demo database and its institution; a test class
// derives from QObject first and from this.
class TDemoInstitutionTest {
protected:
    std::unique_ptr<test::RulesFixture> m_f;
    TInstitutionKey m_inst;

    // A fresh demo of `workers` workers from `seed` (FillDemoOnTestDate); false when it has no
    // institution.
    bool openDemo(int workers, int seed) {
        m_f = std::make_unique<test::RulesFixture>();
        const std::optional<TInstitutionKey> inst = FillDemoOnTestDate(*m_f, workers, seed);
        if (inst)
            m_inst = *inst;
        return inst.has_value();
    }
    // The institution's key as the parameters :r, :g, :t and :i, and the condition on them (on
    // the columns after `alias`).
    QVariantMap instParams() const {
        return {{QStringLiteral("r"), m_inst.Region},
                {QStringLiteral("g"), m_inst.Group},
                {QStringLiteral("t"), m_inst.Territory},
                {QStringLiteral("i"), m_inst.Institution}};
    }
    QString instWhere(const char* alias = "") const {
        return QStringLiteral("%1dic_oblast_id = :r and %1gruppa = :g and %1territoriy = :t and %1nom_ustan = :i")
            .arg(QLatin1String(alias));
    }
};

} // namespace vc::staff
