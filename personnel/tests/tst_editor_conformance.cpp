// Every editor that stores a user's change of a row read earlier, on a server database with a
// second workstation attached: the other's change of the same column is told (as a change) and
// kept, a change of another column stays beside this one, a row deleted meanwhile is told (as
// deleted) and not made again, and a
// text the database cannot hold (an emoji, "Łódź") is refused with nothing stored. A change and a
// delete are told in the one wording every editor shares. Each editor is reached through what its
// window calls (its store, or the data set its window configures); an editor added later joins the
// table. A row the program never deletes (the settings rows) has no deleted case.
#include "core/tests/support/TestMain.h"
#include "core/connection/MainConnection.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/objects/DefaultTransaction.h"
#include "core/tests/support/FirebirdServer.h"
#include "dictionaries/DictionaryDefs.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/podrazd/SubdivisionCertificateData.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/ustan/UstanData.h"
#include "orders/DicOrderItem.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderKinds.h"
#include "personnel/card/CardData.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/tests/PersonnelFixture.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "shell/framework/TableListForm.h"
#include "shell/settingsui/PrgTuningData.h"
#include "staff/StaffPostPayments.h"
#include "staff/StaffRowSave.h"
#include "verification/PostVerifier.h"

#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <QTest>
#include <functional>
#include <memory>

using namespace vc;
using namespace vc::personnel;

namespace {

// The save of one edit: true when stored; false, or a DbError for the user, when refused.
using Save = std::function<bool(const QVariant& value)>;

struct Editor {
    QString table;
    QString where;           // the row
    QString make;            // inserts the row afresh
    QString column;          // what the user changes in the editor
    QString other;           // what the other workstation changes
    QVariant theirs, otherValue, mine;
    // reads the row as the editor does and gives its save of `column`
    std::function<Save(test::PersonnelFixture&)> open;
    // The other workstation's own save of a column (the same editor's path on its attachment) and
    // its own delete of the row; without them the other workstation's change is written directly.
    std::function<void(db::Database& other, const QString& column, const QVariant& value)> theirSave;
    std::function<void(db::Database& other)> theirDelete;
    bool deletable = true;  // false: no user deletes the row, the deleted case does not apply
    bool holdsText = true;  // false: the column holds no text (a photo)
};

// The item of the order the paragraph window shows (the order and its paragraph are made once).
const TOrderItemKey kParagraphItem{{{3, 1, 2, 1}, 1, 9001}, 1, 1};

// The paragraph window's "Зберегти" of an ending or a basis: the item as the window read it, the
// text typed into the memo, the item's text generated again and stored (TOrderItem::SaveText).
bool saveParagraph(orders::TOrderItem& item, const QString& column, const QVariant& value)
{
    if (column == QLatin1String("TXT_END"))
        item.SetEndingText(value.toString());
    else
        item.SetReasonTextValue(value.toString());
    if (!item.SaveText())
        throw db::DbError::forUser(item.LastError());
    return true;
}

std::shared_ptr<orders::TOrderItem> readParagraph(db::Database& d)
{
    auto item = std::make_shared<orders::TOrderItem>();
    const TOrderItemKey& k = kParagraphItem;
    if (!item->Load(d, k.Order.Institution, k.Order.Group, k.Order.Order, k.Paragraph, k.Item))
        throw std::runtime_error("no order item");
    return item;
}

// The kind editor's save: the kind as read, one field changed.
void saveKind(db::Database& d, const orders::TDicOrderKindRow& read, const QString& column, const QVariant& value)
{
    orders::TDicOrderKindRow row = read;
    if (column == QLatin1String("PRIKAZ"))
        row.text = value.toString();
    else if (column == QLatin1String("KZOT"))
        row.kzot = value.toString();
    else
        row.name = value.toString();
    orders::kinds::Store(d, row, false, &read);
}

orders::TDicOrderKindRow readKind(db::Database& d)
{
    orders::TDicOrderKindRow row;
    if (!orders::kinds::Read(d, 1, 1, 950, row))
        throw std::runtime_error("no order kind");
    return row;
}

// The settings window's save: the values as the window read them, one of them changed.
void saveTuning(db::Database& d, const settingsui::DatabaseTuning& read, const QString& column, const QVariant& value)
{
    settingsui::DatabaseTuning values = read;
    if (column == QLatin1String("SYST_DATE"))
        values.systemDate = value.toDate();
    else if (column == QLatin1String("ORGANIZATION"))
        values.organization = value.toString();
    else if (column == QLatin1String("PIB"))
        values.pib = value.toString();
    else
        throw std::runtime_error("not a settings value");
    settingsui::WriteDatabaseTuning(d, values, &read);
}

// A data set editor: the row located, the value set and posted, written in the data set's own
// transaction and committed (or its cached changes applied and committed).
Save dataSetSave(std::shared_ptr<db::DataSet> ds, std::shared_ptr<void> keep, QString column)
{
    return [ds, keep, column](const QVariant& v) {
        ds->edit();
        ds->setValue(column, v);
        ds->post();
        if (ds->cachedUpdates()) {
            try {
                ds->applyAndCommitUpdates();
            } catch (...) {
                ds->cancelUpdates();
                throw;
            }
            return true;
        }
        db::Transaction& tr = ds->updateTransaction();
        tr.startIfNeeded();
        tr.commit();
        return true;
    };
}

// The report-row dictionary's list ("Звіти" of the administrator's menu) of report 909 on an
// attachment (the program's own: the main connection and its default transaction when `d` is
// null), its data set on the row of code 1.
std::shared_ptr<TTableListForm> reportRowList(db::Database* d = nullptr)
{
    struct Held {
        std::unique_ptr<db::Transaction> tr;
        TTableDef def = dictionaries::ZvitDef(909);
        std::unique_ptr<TTableListForm> list;
    };
    auto held = std::make_shared<Held>();
    TEditorContext context;
    if (d) {
        held->tr = std::make_unique<db::Transaction>(*d);
        context = {d, held->tr.get()};
    }
    held->list = std::make_unique<TTableListForm>(held->def, nullptr, context);
    held->list->ApplyFilter();
    if (!held->list->d_s().locate(QStringLiteral("KOD_STR"), 1))
        throw std::runtime_error("no report row");
    return std::shared_ptr<TTableListForm>(held, held->list.get());
}

// A list of an institution's or a subdivision's documents as its window configures its data set
// (cached changes, every column of the table, without the option of writing changed columns
// only), on the row of `idField` 50.
Save documentListSave(test::PersonnelFixture& f, const std::function<void(db::DataSet&)>& setup, const QString& idField,
                      const QString& column)
{
    auto tr = std::make_shared<db::Transaction>(*f.db);
    auto ds = std::make_shared<db::DataSet>(*f.db, *tr);
    setup(*ds);
    ds->open();
    if (!ds->locate(idField, 50))
        throw std::runtime_error("no document row");
    return dataSetSave(ds, tr, column);
}

// A register's rows as its window keeps them: read in a read-only transaction of their own and
// written in another, the query set by `apply`; the data set holds both transactions.
std::shared_ptr<db::DataSet> registerDataSet(test::PersonnelFixture& f, const std::function<void(db::DataSet&)>& apply)
{
    struct Held {
        db::Transaction read;
        db::Transaction write;
        db::DataSet ds;
        Held(db::Database& d) : read(d, db::TransactionParams::readOnly()), write(d), ds(d, read) {}
    };
    auto held = std::make_shared<Held>(*f.db);
    held->ds.setUpdateTransaction(held->write);
    apply(held->ds);
    held->read.start();
    held->ds.open();
    return std::shared_ptr<db::DataSet>(held, &held->ds);
}

// The transfer window's "Зберегти": worker 31's post 1, read when the window opened, left on
// `leaving` for a quarter rate on staff row 4 from the next day.
bool transferPost(db::Database& d, const QVariantMap& read, const QVariant& leaving)
{
    TAccedeInput in;
    in.worker = {{3, 1, 2, 1}, 31};
    in.staff = {{3, 1, 2, 1}, 4};
    in.rate = 0.25;
    in.type = 2;
    in.accede = leaving.toDate().addDays(1);
    return TransferPost(d, {in.worker, 1}, leaving.toDate(), in, {}, read).done;
}

// The rotation window's "Зберегти": worker 31's post 1 and worker 32's post 1, both read when the
// window showed them, left on `leaving`; each worker takes the other's staff row from the next day.
bool rotatePosts(db::Database& d, const QVariantMap& first, const QVariantMap& second, const QVariant& leaving)
{
    return ExchangePosts(d, {{{3, 1, 2, 1}, 31}, 1}, {{{3, 1, 2, 1}, 32}, 1}, leaving.toDate(), leaving.toDate().addDays(1), {},
                         first, second)
        .done;
}

// The rotation window over workers 31 and 32, each post read as it showed them.
Save rotationSave(test::PersonnelFixture& f)
{
    const QVariantMap first = ReadPostRow(*f.db, {{f.inst, 31}, 1}), second = ReadPostRow(*f.db, {{f.inst, 32}, 1});
    return [&f, first, second](const QVariant& v) { return rotatePosts(*f.db, first, second, v); };
}

// The other workstation's post editor on worker `worker`'s post 1: `column` typed, the hiring
// order's number with its date `orderDate`.
void editPostElsewhere(db::Database& other, int worker, const QString& column, const QVariant& v, const QDate& orderDate)
{
    const QVariantMap read = ReadPostRow(other, {{{3, 1, 2, 1}, worker}, 1});
    QVariantMap row = read;
    row.insert(column, v);
    if (column == QLatin1String("NAKAZ_NOM"))
        row.insert(QStringLiteral("NAKAZ_DATA"), orderDate);
    const TPostStoreResult r = StorePostRow(other, row, TFPostAction::paEdit, false, TLevelValidation::lvNormal, read);
    if (!r.stored)
        throw std::runtime_error(
            QStringLiteral("the other workstation's post edit refused (%1): %2").arg(r.code).arg(r.message).toStdString());
}

// The other workstation transfers worker 31 first (the leaving date), or types the hiring order
// in the post editor.
void transferOrEditElsewhere(db::Database& other, const QString& column, const QVariant& v)
{
    if (column == QLatin1String("PRIYIOM_DATE_OFF")) {
        if (!transferPost(other, ReadPostRow(other, {{{3, 1, 2, 1}, 31}, 1}), v))
            throw std::runtime_error("the other workstation's transfer refused");
        return;
    }
    editPostElsewhere(other, 31, column, v, QDate(2010, 1, 5));
}

// The other workstation's removal of worker `worker`'s post 1.
std::function<void(db::Database&)> removePostElsewhere(int worker)
{
    return [worker](db::Database& other) {
        if (!RemovePost(other, {{{3, 1, 2, 1}, worker}, 1}))
            throw std::runtime_error("the other workstation's removal refused");
    };
}

// The card editor on card 30: `column` changed in the card as read, the card stored.
std::function<Save(test::PersonnelFixture&)> cardSave(QString column)
{
    return [column](test::PersonnelFixture& f) -> Save {
        auto card = std::make_shared<TCardRecord>(LoadCard(*f.db, {f.inst, 30}));
        return [&f, card, column](const QVariant& v) {
            card->set(column, v);
            return StoreCard(*f.db, *card);
        };
    };
}

// The settings window's "Зберегти" of `column`, the values read when it opened.
std::function<Save(test::PersonnelFixture&)> tuningSave(QString column)
{
    return [column](test::PersonnelFixture& f) -> Save {
        const settingsui::DatabaseTuning read = settingsui::ReadDatabaseTuning(*f.db);
        return [&f, read, column](const QVariant& v) {
            saveTuning(*f.db, read, column, v);
            return true;
        };
    };
}

// The minimum-salary top-up of staff row 950 as the page "Оплата праці" read it, and its "Зберегти".
const TStaffKey kToppedUpRow{{3, 1, 2, 1}, 950};
void saveTopUp(db::Database* d, const QVariant& read, const QVariant& value)
{
    staff::SetStaffAddPayment(kToppedUpRow, db::Decimal::fromString(value.toString()), read, d);
}

// The payment row 50 of staff row 4 as the post's page "Оплата праці" lists it.
staff::TStaffPaymentRow listedPayment(db::Database* d = nullptr)
{
    for (const staff::TStaffPaymentRow& r :
         staff::ListStaffPaymentRows({{3, 1, 2, 1}, 4}, staff::TPaymentView::All, {}, {}, QDate(2024, 6, 1), d))
        if (r.Id == 50)
            return r;
    throw std::runtime_error("no payment row");
}

// The payment editor's "Зберегти": the row as listed, one field changed.
void savePayment(db::Database* d, const staff::TStaffPaymentRow& read, const QString& column, const QVariant& value)
{
    staff::TStaffPaymentRow row = read;
    if (column == QLatin1String("PROCENT"))
        row.Percent = value;
    else if (column == QLatin1String("OPL_TO"))
        row.To = value.toDate();
    else
        throw std::runtime_error("not a payment field");
    staff::StoreStaffPaymentRow(row, &read, d);
}

// Workers 31 and 32 on a quarter rate each, on staff rows 1 and 4, their posts alone: the two
// posts of the rotation rows.
const char* const kTwoQuarterRatePosts =
    "execute block as begin delete from posttransfer where reg_kadr_pd_id in (31, 32); delete from reg_kadr_opl where "
    "reg_kadr_pd_id in (31, 32); delete from reg_kadr_rabota where reg_kadr_pd_id in (31, 32); insert into reg_kadr_rabota "
    "(dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, "
    "org_territoriy, org_nom_ustan, reg_shtat_id, stavka, dic_tip_sumis_id, stan_zapisi, noviy, postiyno, za_osn, "
    "priyiom_date_on, nazva_pos, nazva_pos_shtat, nazva_podr, in_p2, trg) values (3, 1, 2, 1, 31, 1, 3, 1, 2, 1, 1, "
    "0.25, 2, '1', 'ні', 'постійно', 'ні', '2010-01-10', 'Лікар-терапевт', 'Посада 1', 'Терапевтичне відділення', "
    "'так', '1'); insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
    "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, stavka, "
    "dic_tip_sumis_id, stan_zapisi, noviy, postiyno, za_osn, priyiom_date_on, nazva_pos, nazva_pos_shtat, nazva_podr, "
    "in_p2, trg) values (3, 1, 2, 1, 32, 1, 3, 1, 2, 1, 4, 0.25, 2, '1', 'ні', 'постійно', 'ні', '2011-02-01', "
    "'Лікар-хірург', 'Посада 4', 'Хірургічне відділення', 'так', '1'); end";

const QList<std::pair<const char*, Editor>>& editors()
{
    static const QList<std::pair<const char*, Editor>> all{
        {"card",
         {"reg_kadr_pd", "reg_kadr_pd_id = 30",
          "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, prizvische, imya, "
          "pobatkovi, tab_nom, dic_stan_zapisi_id, narodg_date) values (3, 1, 2, 1, 30, 'Карткова Мар''яна', 'Карткова', "
          "'Мар''яна', 'Іванівна', '30', 0, '1980-05-01')",
          "NARODG_MISCE", "IDENT_KOD", "Кам'янець-Подільський", "1234567890", "Львів", cardSave("NARODG_MISCE")}},
        {"post",
         {"reg_kadr_rabota", "reg_kadr_pd_id = 31 and reg_kadr_rabota_id = 1", "", "TAB_NOM", "IN_TRUD", "77", "ні",
          "88",
          [](test::PersonnelFixture& f) -> Save {
              const QVariantMap read = ReadPostRow(*f.db, {{f.inst, 31}, 1});
              return [&f, read](const QVariant& v) {
                  QVariantMap row = read;
                  row.insert("TAB_NOM", v);
                  return StorePostRow(*f.db, row, TFPostAction::paEdit, false, TLevelValidation::lvNormal, read).stored;
              };
          }}},
        {"staff row",
         {"reg_shtat", "reg_shtat_id = 60",
          "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, k4_prof, "
          "dic_med_prac_id, stavka, stavka_zan, stavka_svob, prioritet) values (3, 1, 2, 1, 60, 1, 'Лікар-хірург', 1100, 1, "
          "1, 0, 1, '7')",
          "NAZVA", "SHTAT_BUD_HOZ", "Лікар-уролог", "госпрозрахунок", "Лікар-онколог",
          [](test::PersonnelFixture& f) -> Save {
              auto row = std::make_shared<staff::TStaffRowRecord>();
              if (!staff::LoadStaffRow({f.inst, 60}, *row))
                  throw std::runtime_error("no staff row");
              return [row](const QVariant& v) {
                  row->set("NAZVA", v);
                  staff::TStaffRowVerdict ok;
                  ok.Ok = true;
                  staff::StoreStaffRow(*row, ok, QDate(2024, 3, 1));
                  return true;
              };
          }}},
        {"work-book entry",
         {"reg_kadr_trud", "reg_kadr_pd_id = 31 and reg_kadr_trud_id = 1",
          "insert into reg_kadr_trud (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_trud_id, "
          "trud_date_from, nazva_vidom_rob, nazva_pos, number) values (3, 1, 2, 1, 31, 1, '2020-01-10', "
          "'Прийнято на посаду', 'Лікар', 1)",
          "NAZVA_POS", "NUMBER", "Лікар-терапевт", 5, "Лікар-хірург",
          [](test::PersonnelFixture& f) -> Save {
              auto entry = std::make_shared<TNWorkBookRecord>(TWorkerKey{f.inst, 31});
              {
                  db::Transaction tr(*f.db);
                  tr.start();
                  entry->Load({*f.db, tr}, 1);
                  tr.commit();
              }
              return [&f, entry](const QVariant& v) {
                  entry->PostName = v.toString();
                  db::Transaction tr(*f.db);
                  tr.start();
                  try {
                      entry->Store({*f.db, tr});
                  } catch (...) {
                      tr.rollback();
                      throw;
                  }
                  tr.commit();
                  return true;
              };
          }}},
        {"institution",
         {"reg_ustan", "nom_ustan = 50",
          "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, adres) values (3, 1, 2, 50, "
          "'Амбулаторія', 'Кам''янець-Подільський')",
          "NAZVA", "ADRES", "Амбулаторія №2", "вул. Соборна, 2", "Амбулаторія Мар'яни",
          [](test::PersonnelFixture& f) -> Save {
              auto ds = registerDataSet(f, [](db::DataSet& rows) {
                  ustan::TConditions c;
                  c.sql = QStringLiteral("  and ustan.nom_ustan = 50\r");
                  ustan::ApplyRegisterQuery(rows, c, ustan::RegisterOrderBy());
                  rows.setCachedUpdates(true); // as the register keeps its rows
              });
              return [ds](const QVariant& v) {
                  ds->edit();
                  ds->setValue("NAZVA", v);
                  ds->post();
                  try {
                      ustan::SaveInstitutionChanges(*ds, 0);
                  } catch (...) {
                      ds->cancelUpdates();
                      throw;
                  }
                  return true;
              };
          }}},
        {"subdivision",
         {"dic_podrazd", "nom_ustan = 1 and dic_podrazd_id = 50",
          "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) values "
          "(3, 1, 2, 1, 50, 'Хірургічне відділення', '050')",
          "NAZVA", "SEATPHONE", "Відділення хірургії", "0382-700-700", "Відділення Мар'яни",
          [](test::PersonnelFixture& f) -> Save {
              auto ds = registerDataSet(f, [&f](db::DataSet& rows) {
                  podrazd::TSubdivisionConditions c;
                  podrazd::AddInstitutionCondition(c, f.inst, QStringLiteral("k"));
                  c.sql += QStringLiteral("  and podr.dic_podrazd_id = 50\r");
                  podrazd::ApplySubdivisionQuery(rows, c, false);
              });
              return dataSetSave(ds, ds, QStringLiteral("NAZVA"));
          }}},
        {"dictionary and card-tab list",
         {"dic_tip_prac", "dic_tip_prac_id = 50",
          "insert into dic_tip_prac (dic_tip_prac_id, nazva, prioritet) values (50, 'Допоміжний персонал', 5)",
          "NAZVA", "PRIORITET", "Обслуговуючий персонал", 9, "Технічний персонал",
          [](test::PersonnelFixture& f) -> Save {
              auto list = std::make_shared<TTableListForm>(dictionaries::FormDic_Tip_Prac());
              list->ApplyFilter();
              db::DataSet& ds = list->d_s();
              if (!ds.locate(QStringLiteral("DIC_TIP_PRAC_ID"), 50))
                  throw std::runtime_error("no dictionary row");
              return dataSetSave(std::shared_ptr<db::DataSet>(list, &ds), list, QStringLiteral("NAZVA"));
          }}},
        {"institution licence",
         {"reg_ustan_license", "nom_ustan = 1 and reg_ustan_license_id = 50",
          "insert into reg_ustan_license (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_license_id, license_number, "
          "issued_by, what_licensed, issued_date) values (3, 1, 2, 1, 50, 'АВ 582301', 'МОЗ України', 'медична практика', "
          "'2020-02-03')",
          "LICENSE_NUMBER", "ISSUED_BY", "АВ 582302", "Міністерство охорони здоров'я України", "АВ 582303",
          [](test::PersonnelFixture& f) -> Save {
              return documentListSave(
                  f, [&f](db::DataSet& ds) { ustan::SetupLicenceDataSet(ds, f.inst); }, QStringLiteral("REG_USTAN_LICENSE_ID"),
                  QStringLiteral("LICENSE_NUMBER"));
          }}},
        {"institution accreditation certificate",
         {"reg_ustan_sert", "nom_ustan = 1 and reg_ustan_sert_id = 50",
          "insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, sert_nom, kateg, "
          "dic_akred_id, sert_date_from) values (3, 1, 2, 1, 50, '1021', 'перша', 1, '2021-04-05')",
          "SERT_NOM", "KATEG", "1022", "вища", "1023",
          [](test::PersonnelFixture& f) -> Save {
              return documentListSave(
                  f, [&f](db::DataSet& ds) { ustan::SetupCertificateDataSet(ds, f.inst); }, QStringLiteral("REG_USTAN_SERT_ID"),
                  QStringLiteral("SERT_NOM"));
          }}},
        {"subdivision accreditation certificate",
         {"reg_podrazd_sert", "nom_ustan = 1 and dic_podrazd_id = 1 and reg_podrazd_sert_id = 50",
          "insert into reg_podrazd_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, reg_podrazd_sert_id, "
          "sert_nom, akred_nazva, sert_date_from, sert_date_to) values (3, 1, 2, 1, 1, 50, '77', 'Акредитаційна комісія', "
          "'2021-04-05', '2026-04-05')",
          "SERT_NOM", "AKRED_NAZVA", "78", "Центральна акредитаційна комісія", "79",
          [](test::PersonnelFixture& f) -> Save {
              return documentListSave(
                  f, [&f](db::DataSet& ds) { podrazd::SetupSubdivisionCertificates(ds, {f.inst, 1}); },
                  QStringLiteral("REG_PODRAZD_SERT_ID"), QStringLiteral("SERT_NOM"));
          }}},
        {"report-row dictionary (a row's own statement)",
         {"dic_zvit", "dic_zvit_id = 909 and kod_str = 1",
          "execute block as begin update or insert into dic_zvit_n (dic_zvit_n_id, nazva) values (909, 'Звіт двох місць') "
          "matching (dic_zvit_n_id); insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (909, 1, 100, "
          "'Лікарі', 'select * from reg_shtat'); end",
          "PRIM", "NAZVA", "select * from reg_shtat where stavka > 0", "Лікарі-інтерни",
          "select * from reg_shtat where nazva = 'Мар''яна'",
          [](test::PersonnelFixture&) -> Save {
              auto list = reportRowList();
              return dataSetSave(std::shared_ptr<db::DataSet>(list, &list->d_s()), list, QStringLiteral("PRIM"));
          },
          [](db::Database& other, const QString& column, const QVariant& v) {
              auto list = reportRowList(&other);
              dataSetSave(std::shared_ptr<db::DataSet>(list, &list->d_s()), list, column)(v);
          },
          [](db::Database& other) {
              auto list = reportRowList(&other);
              db::Transaction& tr = list->d_s().updateTransaction();
              tr.startIfNeeded();
              list->d_s().remove();
              tr.commit();
          }}},
        {"order kind (its template)",
         {"dic_tip_dogov", "dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 1 and dic_tip_dogov_id = 950",
          "insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva, prikaz, kzot) values "
          "(1, 1, 950, 'Прийняти на посаду', 'Прийняти <ПІБ> на посаду <Посада>', 'ст. 24')",
          "PRIKAZ", "KZOT", "Прийняти <ПІБ> з <Дата прийому>", "ст. 21", "Прийняти Мар'яну <ПІБ>",
          [](test::PersonnelFixture& f) -> Save {
              const orders::TDicOrderKindRow read = readKind(*f.db);
              return [&f, read](const QVariant& v) {
                  saveKind(*f.db, read, QStringLiteral("PRIKAZ"), v);
                  return true;
              };
          },
          [](db::Database& other, const QString& column, const QVariant& v) { saveKind(other, readKind(other), column, v); },
          [](db::Database& other) { orders::TDicOrderItem::Delete(other, 1, 1, 950); }}},
        {"order paragraph (its ending)",
         {"reg_nakaz_txt_p", "dic_gr_nakaz_id = 1 and reg_nakaz_id = 9001 and reg_nakaz_txt_id = 1 and reg_nakaz_txt_p_id = 1",
          // (the paragraph goes with its last item)
          "execute block as begin update or insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, "
          "dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, dic_gr_pitan_id) values (3, 1, 2, 1, 1, 9001, 1, 1) matching "
          "(dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id); "
          "insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
          "reg_nakaz_txt_id, reg_nakaz_txt_p_id, dic_gr_pitan_id, dic_tip_dogov_id) values (3, 1, 2, 1, 1, 9001, 1, 1, 1, 951); end",
          "TXT_END", "TXT_PIDSTAVA", "з 01.03.2025", "Заява Мар'яни від 20.02.2025", "з 03.03.2025 з випробуванням",
          [](test::PersonnelFixture& f) -> Save {
              auto item = readParagraph(*f.db);
              return [item](const QVariant& v) { return saveParagraph(*item, QStringLiteral("TXT_END"), v); };
          },
          [](db::Database& other, const QString& column, const QVariant& v) {
              auto item = readParagraph(other);
              saveParagraph(*item, column, v);
          },
          [](db::Database& other) {
              auto item = readParagraph(other);
              if (!item->Delete(false, false))
                  throw std::runtime_error(item->LastError().toStdString());
          }}},
        {"card photo",
         {"reg_kadr_pd", "reg_kadr_pd_id = 30",
          "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, prizvische, imya, "
          "pobatkovi, tab_nom, dic_stan_zapisi_id, narodg_date, photo) values (3, 1, 2, 1, 30, 'Карткова Мар''яна', 'Карткова', "
          "'Мар''яна', 'Іванівна', '30', 0, '1980-05-01', 'photo as read')",
          "PHOTO", "IDENT_KOD", QByteArray("their photo"), "1234567890", QByteArray("my photo"), cardSave("PHOTO"), {}, {},
          true, false}},
        {"settlement",
         {"dic_nas_punkt", "dic_oblast_id = 3 and dic_rayon_ustan_id = 950 and dic_nas_punkt_id = 9050",
          "execute block as begin update or insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) "
          "values (3, 950, 'Кам''янець-Подільський', 0) matching (dic_oblast_id, dic_rayon_ustan_id); "
          "insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, priznak, "
          "dic_tip_nas_punkt_id) values (3, 950, 9050, 'Смотрич', 'селище', 0); end",
          "NAZVA", "NAZVA_OLD", "Смотрич-1", "Смотрич (до 2016)", "Смотрич Мар'яни",
          [](test::PersonnelFixture&) -> Save {
              // the window as "Населений пункт" opens it, on the settlement
              RegisterState::instance().SelectedPlaceRegionName.clear(); // every region
              auto window = std::make_shared<TFormDic_Nas_Punkt>();
              window->show();
              window->ApplyFilter();
              db::DataSet& ds = window->d_s();
              if (!ds.locate(QStringLiteral("DIC_NAS_PUNKT_ID"), 9050))
                  throw std::runtime_error("no settlement row");
              return dataSetSave(std::shared_ptr<db::DataSet>(window, &ds), window, QStringLiteral("NAZVA"));
          }}},
        {"post transfer (the old post's leaving)",
         {"reg_kadr_rabota", "reg_kadr_pd_id = 31 and reg_kadr_rabota_id = 1",
          // worker 31 on post 1 alone, as the post row starts (the posts and transfers of earlier cases gone)
          "execute block as begin delete from posttransfer where reg_kadr_pd_id = 31; delete from reg_kadr_opl where "
          "reg_kadr_pd_id = 31; delete from reg_kadr_rabota where reg_kadr_pd_id = 31; insert into reg_kadr_rabota "
          "(dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, "
          "org_territoriy, org_nom_ustan, reg_shtat_id, stavka, dic_tip_sumis_id, stan_zapisi, noviy, postiyno, za_osn, "
          "priyiom_date_on, nazva_pos, nazva_pos_shtat, nazva_podr, in_p2, trg) values (3, 1, 2, 1, 31, 1, 3, 1, 2, 1, 1, "
          "0.25, 2, '1', 'ні', 'постійно', 'ні', '2010-01-10', 'Лікар-терапевт', 'Посада 1', 'Терапевтичне відділення', "
          "'так', '1'); end",
          "PRIYIOM_DATE_OFF", "NAKAZ_NOM", QDate(2024, 5, 31), "12-к", QDate(2024, 6, 30),
          [](test::PersonnelFixture& f) -> Save {
              const QVariantMap read = ReadPostRow(*f.db, {{f.inst, 31}, 1});
              return [&f, read](const QVariant& v) { return transferPost(*f.db, read, v); };
          },
          transferOrEditElsewhere, removePostElsewhere(31), true, false}},
        {"staff post payment",
         {"reg_shtat_opl", "reg_shtat_id = 4 and reg_shtat_opl_id = 50",
          "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, reg_shtat_opl_id, procent, "
          "summa, opl_from) values (3, 1, 2, 1, 4, 50, 10, 500, '2024-01-01')",
          "PROCENT", "OPL_TO", 15.0, QDate(2026, 12, 31), 20.0,
          [](test::PersonnelFixture&) -> Save {
              const staff::TStaffPaymentRow read = listedPayment();
              return [read](const QVariant& v) {
                  savePayment(nullptr, read, QStringLiteral("PROCENT"), v);
                  return true;
              };
          },
          [](db::Database& other, const QString& column, const QVariant& v) {
              savePayment(&other, listedPayment(&other), column, v);
          },
          [](db::Database& other) { staff::DeleteStaffPaymentRow(listedPayment(&other), &other); },
          true, false}},
        {"post rotation (the first worker's post)",
         {"reg_kadr_rabota", "reg_kadr_pd_id = 31 and reg_kadr_rabota_id = 1",
          kTwoQuarterRatePosts,
          "PRIYIOM_DATE_OFF", "NAKAZ_NOM", QDate(2024, 5, 31), "14-к", QDate(2024, 6, 30), rotationSave,
          // the other workstation transfers the first worker first
          transferOrEditElsewhere, removePostElsewhere(31), true, false}},
        {"post rotation (the second worker's post)",
         {"reg_kadr_rabota", "reg_kadr_pd_id = 32 and reg_kadr_rabota_id = 1",
          kTwoQuarterRatePosts,
          // the same column on the second post: its leaving date, the rotation's as well
          "PRIYIOM_DATE_OFF", "NAKAZ_NOM", QDate(2024, 5, 31), "15-к", QDate(2024, 6, 30), rotationSave,
          // the other workstation's post editor: the leaving date typed, or the hiring order
          [](db::Database& other, const QString& column, const QVariant& v) {
              editPostElsewhere(other, 32, column, v, QDate(2011, 1, 25));
          },
          removePostElsewhere(32), true, false}},
        {"staff post top-up",
         {"reg_shtat", "reg_shtat_id = 950",
          "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, k4_prof, "
          "dic_med_prac_id, stavka, stavka_zan, stavka_svob, addpayment) values (3, 1, 2, 1, 950, 1, 'Посада 950', 1118, 1, 1, "
          "0, 1, 6700)",
          "ADDPAYMENT", "NAZVA", QStringLiteral("8100.00"), "Посада 950 (нова назва)", QStringLiteral("7500.25"),
          [](test::PersonnelFixture&) -> Save {
              const QVariant read = staff::StaffAddPayment(kToppedUpRow);
              return [read](const QVariant& v) {
                  saveTopUp(nullptr, read, v);
                  return true;
              };
          },
          [](db::Database& other, const QString& column, const QVariant& v) {
              if (column == QLatin1String("ADDPAYMENT")) {
                  saveTopUp(&other, staff::StaffAddPayment(kToppedUpRow, &other), v);
                  return;
              }
              // the staff-row editor renames the row
              test::ExecuteCommitted(other, QStringLiteral("update reg_shtat set nazva = :v where reg_shtat_id = 950"), {{"v", v}});
          },
          [](db::Database& other) {
              db::Transaction tr(other);
              tr.start();
              staff::RemoveStaffRow(kToppedUpRow, tr);
              tr.commit();
          },
          true, false}},
        {"settings (the database's system date)",
         {"prg_tuning", "prg_tuning_id = 0",
          "update or insert into prg_tuning (prg_tuning_id, syst_date, gdb_ver) values (0, '2025-01-15', '197') "
          "matching (prg_tuning_id)",
          "SYST_DATE", "GDB_VER", QDate(2025, 2, 1), "198", QDate(2025, 3, 1), tuningSave("SYST_DATE"), {}, {}, false,
          false}},
        {"settings (the institution's name)",
         {"prg_tuning2", "prg_tuning2_id = 0",
          "update or insert into prg_tuning2 (prg_tuning2_id, organization, pib, komentar) values (0, 'Лікарня', "
          "'Іваненко І.І.', 'Мережа') matching (prg_tuning2_id)",
          "ORGANIZATION", "PIB", "Лікарня №1", "Петренко П.П.", "Лікарня Мар'яни", tuningSave("ORGANIZATION"),
          [](db::Database& other, const QString& column, const QVariant& v) {
              saveTuning(other, settingsui::ReadDatabaseTuning(other), column, v);
          },
          {}, false}},
    };
    return all;
}

} // namespace

class TstEditorConformance : public QObject {
    Q_OBJECT
    std::unique_ptr<test::FirebirdServer> m_server;
    test::PersonnelFixture f;
    std::unique_ptr<db::Database> m_other; // the second workstation
    std::unique_ptr<db::Transaction> m_default;
    QString m_path;

    void other(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*m_other, sql, params); }
    const Editor& editor(const QString& name)
    {
        for (const auto& [n, e] : editors())
            if (name == QLatin1String(n))
                return e;
        qFatal("no editor %s", qPrintable(name));
    }
    // The row afresh as the editor's table starts every case.
    void remake(const Editor& e)
    {
        if (e.make.isEmpty()) {
            f.exec("delete from reg_kadr_rabota where reg_kadr_pd_id = 31");
            f.addPost({f.inst, 31}, 1, 1, 0.25, 2);
            return;
        }
        f.exec(QStringLiteral("delete from %1 where %2").arg(e.table, e.where));
        f.exec(e.make);
    }
    QVariant value(const Editor& e, const QString& column)
    {
        return f.scalar(QStringLiteral("select %1 from %2 where %3").arg(column, e.table, e.where));
    }
    // The save refused: false or a message for the user.
    static bool refused(const Save& save, const QVariant& v, QString* told = nullptr)
    {
        try {
            return !save(v);
        } catch (const db::DbError& e) {
            if (told)
                *told = e.text();
            return e.isForUser();
        } catch (const std::exception& e) {
            if (told)
                *told = QString::fromUtf8(e.what());
            return false;
        }
    }
    static QString text(const QVariant& v) { return v.toString().trimmed(); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::FirebirdServer>();
        VC_START_FIREBIRD_SERVER(*m_server);
        m_path = m_server->dataPath(QStringLiteral("editors.fdb"));
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), m_path));
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        const db::ConnectParams p = m_server->connectParams(m_path);
        f.open(&p);
        m_other = std::make_unique<db::Database>(p);
        m_other->attach();
        m_default = std::make_unique<db::Transaction>(*f.db);
        setMainConnection(f.db.get());
        setDefaultTransaction(m_default.get());
        f.addWorker(31, QStringLiteral("Посадова Мар'яна"));
        f.addWorker(32, QStringLiteral("Ротаційна Ганна"));
        // the order of the paragraph window's item
        f.exec("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, nakaz_date, "
               "pidpis, number) values (3, 1, 2, 1, 1, 9001, '2025-03-03', '0', 12)");
        f.exec("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
               "reg_nakaz_txt_id, dic_gr_pitan_id) values (3, 1, 2, 1, 1, 9001, 1, 1)");
        postVerifier() = VerifyPostBasic; // the rules of a post are not what this test is about
    }
    void cleanupTestCase()
    {
        postVerifier() = VerifyPost;
        setDefaultTransaction(nullptr);
        setMainConnection(nullptr);
        m_default.reset();
        m_other.reset();
        f.db.reset();
        m_server.reset();
    }

    void twoWorkstations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meanwhile");
        for (const auto& [name, e] : editors())
            for (const char* c : {"same column", "other column", "deleted"})
                if (e.deletable || QLatin1String(c) != QLatin1String("deleted"))
                    QTest::addRow("%s, %s", name, c) << QString::fromLatin1(name) << QString::fromLatin1(c);
    }
    void twoWorkstations()
    {
        QFETCH(QString, name);
        QFETCH(QString, meanwhile);
        const Editor& e = editor(name);
        remake(e);
        const Save save = e.open(f);
        const QString row = QStringLiteral("update %1 set %3 = :v where %2").arg(e.table, e.where);
        QString told;
        if (meanwhile == QLatin1String("same column")) {
            if (e.theirSave)
                e.theirSave(*m_other, e.column, e.theirs);
            else
                other(row.arg(e.column), {{"v", e.theirs}});
            QVERIFY2(refused(save, e.mine, &told), qPrintable(told));
            // told as changed, in the wording every editor shares
            QVERIFY2(told.contains(QStringLiteral("не збережено: його тим часом змінив інший користувач.")), qPrintable(told));
            QCOMPARE(text(value(e, e.column)), text(e.theirs));
        } else if (meanwhile == QLatin1String("other column")) {
            if (e.theirSave)
                e.theirSave(*m_other, e.other, e.otherValue);
            else
                other(row.arg(e.other), {{"v", e.otherValue}});
            QVERIFY(save(e.mine));
            QCOMPARE(text(value(e, e.column)), text(e.mine));
            QCOMPARE(text(value(e, e.other)), text(e.otherValue));
        } else {
            if (e.theirDelete)
                e.theirDelete(*m_other);
            else
                other(QStringLiteral("delete from %1 where %2").arg(e.table, e.where));
            QVERIFY2(refused(save, e.mine, &told), qPrintable(told));
            // told as deleted, in the wording every editor shares
            QVERIFY2(told.contains(QStringLiteral("не збережено: його тим часом вилучив інший користувач.")), qPrintable(told));
            QCOMPARE(f.scalar(QStringLiteral("select count(*) from %1 where %2").arg(e.table, e.where)).toInt(), 0);
        }
    }

    // Two workstations store new cards at the same moment (the card editor's store, each on its
    // own attachment and thread): a number the other one has just taken, its card not yet
    // committed, is passed over; every card is stored, under numbers of its own.
    void newCardsAtTheSameMoment()
    {
        const int before = f.scalar("select count(*) from reg_kadr_pd").toInt();
        std::atomic<int> ready{0};
        QStringList refused;
        QMutex guard;
        const auto store = [&](db::Database& d, const QString& surname) {
            ++ready;
            while (ready.load() < 2)
                QThread::yieldCurrentThread();
            for (int i = 0; i < 12; ++i) {
                TCardRecord card = NewCard(d, f.inst);
                card.set("PRIZVISCHE", surname);
                card.set("IMYA", QStringLiteral("Мар'яна"));
                card.set("POBATKOVI", QString::number(i));
                try {
                    StoreCard(d, card);
                } catch (const std::exception& e) {
                    QMutexLocker lock(&guard);
                    refused << QString::fromUtf8(e.what());
                }
            }
        };
        std::unique_ptr<QThread> elsewhere(QThread::create([&] { store(*m_other, QStringLiteral("Друга")); }));
        elsewhere->start();
        store(*f.db, QStringLiteral("Перша"));
        elsewhere->wait();
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
        QCOMPARE(f.scalar("select count(*) from reg_kadr_pd").toInt(), before + 24);
        QCOMPARE(f.scalar("select count(distinct tab_nom) from reg_kadr_pd where prizvische in ('Перша', 'Друга')").toInt(), 24);
    }

    void textOutsideTheCharacterSet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        for (const auto& [name, e] : editors()) {
            if (!e.holdsText)
                continue;
            QTest::addRow("%s, emoji", name) << QString::fromLatin1(name) << QStringLiteral("Мар'яна \U0001F600");
            QTest::addRow("%s, Łódź", name) << QString::fromLatin1(name) << QStringLiteral("Łódź");
        }
    }
    void textOutsideTheCharacterSet()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        const Editor& e = editor(name);
        remake(e);
        const QString before = text(value(e, e.column));
        const Save save = e.open(f);
        QString told;
        QVERIFY(refused(save, typed, &told));
        QVERIFY2(told.contains(QStringLiteral("містить символи, яких база даних не може зберегти")), qPrintable(told));
        QVERIFY2(told.contains(typed.startsWith(u'Ł') ? QStringLiteral("«Ł»") : QStringLiteral("«\U0001F600»")), qPrintable(told));
        QCOMPARE(text(value(e, e.column)), before);
    }
};

VC_TEST_MAIN(TstEditorConformance)
#include "tst_editor_conformance.moc"
