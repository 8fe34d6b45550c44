#pragma once
// A fresh schema database on the data module's connection with a few districts and settlements
// (apostrophes in the names), for the territory and settlement window tests.
//
// Region 1 "Вінницька": district 1 "Барський" (administrative, old name "Старобарський") with
//   settlements 1 "Бар" (місто), 2 "Мар'янівка" (село, old name "Іванівка"), 3 "Кам'янка" (село,
//   a record of the 2020 dictionary), 4 "м.Хмільник" (місто); district 2 "Вінниця" (city) with
//   settlement 1 "Вінниця" (місто); district 3 "Порожній" without settlements.
// Region 1 has groups 1 "Міські заклади" and 2 "Сільські заклади" with territories 1/1
// "Кам'янець-Подільський", 1/2 "Хмельницький" and 2/1 "Деражня".
// Every other seeded region has no districts.
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/framework/ShellHooks.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace vc::test {

struct PlacesFixture : SchemaCopyFixture {
    void create() {
        KeepWindowLayoutsIn(home);
        attachSchemaCopy();
        exec("update prg_tuning set pa_obl = 3, pa_nom_u = 45");
        exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, nazva_old, priznak) "
             "values (1, 1, 'Барський', 'Старобарський', 0)");
        exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) values (1, 2, 'Вінниця', 1)");
        exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) values (1, 3, 'Порожній', 0)");
        const QList<std::tuple<int, int, QString, QString, QVariant, QVariant>> places = {
            {1, 1, "Бар", "місто", QVariant(), QVariant()},
            {1, 2, "Мар'янівка", "село", "Іванівка", QVariant()},
            {1, 3, "Кам'янка", "село", QVariant(), 1},
            {1, 4, "м.Хмільник", "місто", QVariant(), QVariant()},
            {2, 1, "Вінниця", "місто", QVariant(), QVariant()}};
        for (const auto& [district, id, name, kind, old, state] : places)
            exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, priznak, "
                 "nazva_old, recordstate, dic_tip_nas_punkt_id) values (1, :d, :i, :n, :k, :o, :s, :t)",
                 {{"d", district}, {"i", id}, {"n", name}, {"k", kind}, {"o", old}, {"s", state},
                  {"t", kind == QStringLiteral("місто") ? 1 : 2}});
        exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (1, 1, 'Міські заклади')");
        exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (1, 2, 'Сільські заклади')");
        const QList<std::tuple<int, int, QString>> territories = {
            {1, 1, "Кам'янець-Подільський"}, {1, 2, "Хмельницький"}, {2, 1, "Деражня"}};
        for (const auto& [g, id, name] : territories)
            exec("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) values (1,:g,:id,:n)",
                 {{"g", g}, {"id", id}, {"n", name}});
        InstallShellHooks();
    }
    void destroy() {
        RemoveShellHooks();
        data.reset();
    }

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*db, sql, params); }
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) { return test::SelectValue(*db, sql, params); }
};

} // namespace vc::test
