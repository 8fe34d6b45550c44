#pragma once
// A small institution for the order tests: a subdivision, a staff row, workers with posts, and
// helpers that run statements, link records of the eight personnel tables to order items and
// read rows back.

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/Keys.h"
#include "core/tests/support/RowDump.h"
#include "core/tests/support/TestDatabase.h"
#include "orders/OrderLinks.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace vc::test {

struct OrdersFixture {
    QTemporaryDir home;
    std::unique_ptr<SchemaDatabase> schema;
    std::unique_ptr<db::Database> db;
    TInstitutionKey inst{3, 1, 2, 1};
    QStringList messages;

    void open() {
        db = AttachSchema(home, schema);
        SetMessageHandler([this](const MessageRequest& r) -> int {
            messages << r.text;
            return int(mrOk);
        });
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) values "
             "(3, 1, 2, 1, 'Лікарня', 'Комунальне некомерційне підприємство «Кам''янець-Подільська міська лікарня»')");
        exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) "
             "values (3, 1, 2, 1, 1, 'Терапевтичне відділення', '001')");
        exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, "
             "stavka, stavka_zan, stavka_svob) values (3, 1, 2, 1, 1, 1, 'лікар-терапевт', 2, 0, 2)");
    }

    void exec(const QString& sql, const QVariantMap& params = {}) { ExecuteCommitted(*db, sql, params); }
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) { return SelectValue(*db, sql, params); }
    QStringList dump(const QString& sql, const QVariantMap& params = {}) { return DumpRows(*db, sql, params); }
    // Every order row and every linked record of the eight tables (for before/after comparisons).
    QStringList snapshot() {
        QStringList all;
        all << dump("select reg_nakaz_id, number, nakaz_date, primitka, pidpis from reg_nakaz order by 1");
        all << dump("select reg_nakaz_id, reg_nakaz_txt_id, dic_gr_pitan_id from reg_nakaz_txt order by 1, 2");
        all << dump("select reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt from reg_nakaz_txt_p order by 1, 2, 3");
        for (const orders::TOrderLinkSet& s : orders::OrderLinkSets())
            all << s.table.table + s.suffix
                << dump(QStringLiteral("select * from %1 order by reg_kadr_pd_id, 6").arg(s.table.table));
        return all;
    }

    TWorkerKey addWorker(int id, const QString& surname, const QString& name, const QString& patronymic, bool woman) {
        exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, prizvische, imya, "
             "pobatkovi, sex, tab_nom, dic_stan_zapisi_id) values (3, 1, 2, 1, :id, :fio, :pr, :im, :pb, :sex, :tab, 0)",
             {{"id", id}, {"fio", surname + ' ' + name + ' ' + patronymic}, {"pr", surname}, {"im", name}, {"pb", patronymic},
              {"sex", woman ? QStringLiteral("жіноча") : QStringLiteral("чоловіча")}, {"tab", QString::number(100 + id)}});
        return {inst, id};
    }
    // The two workers of most tests: 1, Кам'янська Мар'яна Іванівна, and 2, Петренко Іван Петрович.
    void addTwoWorkers() {
        addWorker(1, QStringLiteral("Кам'янська"), QStringLiteral("Мар'яна"), QStringLiteral("Іванівна"), true);
        addWorker(2, QStringLiteral("Петренко"), QStringLiteral("Іван"), QStringLiteral("Петрович"), false);
    }
    // The two workers of the order texts: 1, Кам'янська Мар'яна Іванівна (apostrophes in her
    // names), and 2, Бабій Петро Іванович.
    void addDeclinedWorkers() {
        addWorker(1, QStringLiteral("Кам'янська"), QStringLiteral("Мар'яна"), QStringLiteral("Іванівна"), true);
        addWorker(2, QStringLiteral("Бабій"), QStringLiteral("Петро"), QStringLiteral("Іванович"), false);
    }
    void addPost(int worker, int id, const QString& post, const QString& subdivision, double rate, const QDate& from) {
        exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, "
             "reg_shtat_id, stavka, dic_tip_sumis_id, stan_zapisi, noviy, postiyno, za_osn, priyiom_date_on, nazva_pos, "
             "nazva_pos_shtat, nazva_podr) values (3, 1, 2, 1, :w, :id, 1, :rate, 0, '1', 'так', 'постійно', 'ні', :from, "
             ":post, :post, :sub)",
             {{"w", worker}, {"id", id}, {"rate", rate}, {"from", from}, {"post", post}, {"sub", subdivision}});
    }
    // The posts `where` picks (a condition on reg_kadr_rabota, its values in `params`) linked to
    // `item` of the registry 1 by their first link set.
    void linkPosts(const TOrderItemKey& item, const QString& where, QVariantMap params = {}) {
        params.insert(QStringLiteral("o"), item.Order.Order);
        params.insert(QStringLiteral("p"), item.Paragraph);
        params.insert(QStringLiteral("i"), item.Item);
        exec(QStringLiteral("update reg_kadr_rabota set dic_gr_nakaz_id = 1, reg_nakaz_id = :o, reg_nakaz_txt_id = :p, "
                            "reg_nakaz_txt_p_id = :i where ") +
                 where,
             params);
    }
    // A record of `table` for the worker, linked by the set `suffix` to the item.
    void link(const QString& table, const QString& suffix, int worker, int id, const TOrderItemKey& item) {
        exec(QStringLiteral("insert into %1 (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, %1_id) values "
                            "(3, 1, 2, 1, :w, :id)")
                 .arg(table),
             {{"w", worker}, {"id", id}});
        exec(QStringLiteral("update %1 set dic_gr_nakaz_id%2 = :g, reg_nakaz_id%2 = :o, reg_nakaz_txt_id%2 = :p, "
                            "reg_nakaz_txt_p_id%2 = :i where reg_kadr_pd_id = :w and %1_id = :id")
                 .arg(table, suffix),
             {{"g", item.Order.Group}, {"o", item.Order.Order}, {"p", item.Paragraph}, {"i", item.Item}, {"w", worker}, {"id", id}});
    }
    // "paragraph.item" of a record's link set, "-" when unlinked, "gone" when the record is gone.
    QString linkOf(const QString& table, const QString& suffix, int worker, int id) {
        const QStringList rows = dump(QStringLiteral("select coalesce(reg_nakaz_txt_id%2 || '.' || reg_nakaz_txt_p_id%2, '-') "
                                                     "from %1 where reg_kadr_pd_id = :w and %1_id = :id")
                                          .arg(table, suffix),
                                      {{"w", worker}, {"id", id}});
        return rows.isEmpty() ? QStringLiteral("gone") : rows.first();
    }
};

} // namespace vc::test
