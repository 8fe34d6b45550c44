#include "orders/LinkedOrderItem.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyRows.h"
#include "orders/OrderLinks.h"
#include "orders/OrderStatements.h"
#include "shell/declension/PersonalName.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>

namespace vc::orders {

namespace {

bool isNone(const QVariant& v) { return !v.isValid() || v.isNull(); }

// -1 for an empty or unreadable id.
int idOf(const QVariant& v) {
    bool ok = false;
    const int id = isNone(v) ? -1 : v.toInt(&ok);
    return ok ? id : -1;
}

QVariant idValue(int id) { return id < 0 ? QVariant() : QVariant(id); }

// Saves wait for another workstation's unfinished save of the same rows and then see its result.
db::TransactionParams waitingWrite() {
    return {{QStringLiteral("write"), QStringLiteral("wait"), QStringLiteral("rec_version"), QStringLiteral("read_committed")}};
}

// The longest basis the item keeps.
constexpr int kBasisLength = 1000;

const QString kOrderCondition = QStringLiteral("dic_gr_nakaz_id = :g and reg_nakaz_id = :o");

// What this workstation (its attachment) last stored of each item, its texts and dates, whichever
// item object stored it: a save does not take its own program's earlier store (a record editor
// opened from a window, storing the item through an object of its own) for another user's change.
using TOwnKey = QPair<const db::Database*, TOrderItemKey>;
QHash<TOwnKey, QVariantMap>& ownStored() {
    static QHash<TOwnKey, QVariantMap> stored;
    return stored;
}
QMutex g_ownStoredMutex;

void rememberStored(const db::Database* db, const TOrderItemKey& key, const QVariantMap& values) {
    QMutexLocker lock(&g_ownStoredMutex);
    ownStored().insert({db, key}, values);
}

QVariantMap ownStoredOf(const db::Database* db, const TOrderItemKey& key) {
    QMutexLocker lock(&g_ownStoredMutex);
    return ownStored().value({db, key});
}

// The items of an order renumbered: what was stored under their numbers is no longer known.
void forgetStored(const TOrderKey& order) {
    QMutexLocker lock(&g_ownStoredMutex);
    for (auto it = ownStored().begin(); it != ownStored().end();)
        it = it.key().second.Order == order ? ownStored().erase(it) : std::next(it);
}

} // namespace

QStringList OrderLinkColumns(const QString& suffix) {
    return {QStringLiteral("DIC_GR_NAKAZ_ID") + suffix, QStringLiteral("REG_NAKAZ_ID") + suffix,
            QStringLiteral("REG_NAKAZ_TXT_ID") + suffix, QStringLiteral("REG_NAKAZ_TXT_P_ID") + suffix};
}

TOrderItem::TOrderItem(const TOrder& order) {
    m_order = order;
    if (order.Database())
        m_kind.SetDatabase(*order.Database());
}

void TOrderItem::clear() {
    m_loaded = false;
    m_stateLoaded = false;
    m_paragraph = m_item = -1;
    m_text.clear();
    m_endingText.clear();
    m_reasonText.clear();
    m_noticeDate = {};
    m_reasonStd = false;
    m_read.clear();
    m_order.Clear();
    m_kind.Clear();
}

void TOrderItem::Clear() {
    clear();
    m_paragraph = m_item = 0;
    ManualCreated = false;
}

void TOrderItem::Reset() {
    m_loaded = false;
    m_read.clear();
    m_item = 0;
    m_reasonText.clear();
    m_text.clear();
    m_addedWorkers.clear();
}

void TOrderItem::Manual(const QDate& date, const QString& number) {
    m_order.SetOrderDate(date);
    m_order.SetNumber(number);
}

void TOrderItem::SetValues(const TOrderItem& other) {
    if (&other == this)
        return;
    m_kind.SetValues(other.m_kind);
    m_order.SetValues(other.m_order);
    m_item = other.m_item;
    m_paragraph = other.m_paragraph;
    m_endingText = other.m_endingText;
    m_reasonText = other.m_reasonText;
    m_noticeDate = other.m_noticeDate;
    m_reasonStd = other.m_reasonStd;
    Created = other.Created;
    m_stateLoaded = !other.Created && !other.IsManual();
    ManualCreated = other.ManualCreated;
    m_loaded = other.m_loaded;
    m_read = other.m_read;
    m_text.clear();
}

namespace {

// The items of an order with their order, the group's abbreviation and their kind, in one read;
// `items` ends the condition (the order's items, or one of them).
QString itemSelect(const QString& items) {
    return QStringLiteral("select t.txt_end, t.txt_pidstava, t.txt_punkt, t.zayava_date, t.dic_pidstava_id t_pidstava, "
                          "t.dic_gr_pitan_id, t.dic_tip_dogov_id, n.reg_nakaz_id n_found, n.pidpis, n.nakaz_date, n.primitka, "
                          "n.number, g.dic_gr_nakaz_id g_found, g.skor, k.dic_tip_dogov_id k_found, k.nazva, k.prikaz, "
                          "k.red_nov, k.forms, k.kzot, k.vidom_rob, k.parameters, k.dic_pidstava_id, k.dic_txt_nakaz_id1, "
                          "k.txt_help, t.reg_nakaz_txt_id, t.reg_nakaz_txt_p_id from reg_nakaz_txt_p t "
                          "left join reg_nakaz n on (n.dic_oblast_id = t.dic_oblast_id and n.gruppa = t.gruppa and "
                          "n.territoriy = t.territoriy and n.nom_ustan = t.nom_ustan and n.dic_gr_nakaz_id = t.dic_gr_nakaz_id "
                          "and n.reg_nakaz_id = t.reg_nakaz_id) "
                          "left join dic_gr_nakaz g on (g.dic_gr_nakaz_id = n.dic_gr_nakaz_id) "
                          "left join dic_tip_dogov k on (k.dic_gr_nakaz_id = t.dic_gr_nakaz_id and k.dic_gr_pitan_id = "
                          "t.dic_gr_pitan_id and k.dic_tip_dogov_id = t.dic_tip_dogov_id) where ") +
           sql::InstitutionCondition(QStringLiteral("t.")) +
           QStringLiteral(" and t.dic_gr_nakaz_id = :g and t.reg_nakaz_id = :o") + items;
}

} // namespace

bool TOrderItem::takeItemRow(const db::Query& q, const TInstitutionKey& institution, int group, int order) {
    m_read = {{QStringLiteral("TXT_END"), q.value(QStringLiteral("TXT_END"))},
              {QStringLiteral("TXT_PIDSTAVA"), q.value(QStringLiteral("TXT_PIDSTAVA"))},
              {QStringLiteral("TXT_PUNKT"), q.value(QStringLiteral("TXT_PUNKT"))},
              {QStringLiteral("ZAYAVA_DATE"), q.value(QStringLiteral("ZAYAVA_DATE"))},
              {QStringLiteral("DIC_PIDSTAVA_ID"), q.value(QStringLiteral("T_PIDSTAVA"))}};
    m_endingText = q.asString(QStringLiteral("TXT_END"));
    m_reasonText = q.asString(QStringLiteral("TXT_PIDSTAVA"));
    m_text = q.asString(QStringLiteral("TXT_PUNKT"));
    m_noticeDate = q.asDate(QStringLiteral("ZAYAVA_DATE"));
    m_reasonStd = idOf(q.value(QStringLiteral("T_PIDSTAVA"))) == 1;
    const int type = idOf(q.value(QStringLiteral("DIC_GR_PITAN_ID")));
    const int kind = idOf(q.value(QStringLiteral("DIC_TIP_DOGOV_ID")));
    if (q.isNull(QStringLiteral("N_FOUND")))
        return false;
    const std::optional<QString> abbreviation =
        q.isNull(QStringLiteral("G_FOUND")) ? std::nullopt : std::optional<QString>(q.asString(QStringLiteral("SKOR")));
    m_order.takeRow(q, institution, group, order, &abbreviation);
    if (type >= 0 && kind >= 0) {
        if (!q.isNull(QStringLiteral("K_FOUND"))) {
            m_kind.takeRow(q, group, type, kind);
        } else {
            m_kind.SetRegistry(group);
            m_kind.SetParagraph(type);
            m_kind.SetItem(kind);
        }
    }
    m_paragraph = idOf(q.value(QStringLiteral("REG_NAKAZ_TXT_ID")));
    m_item = idOf(q.value(QStringLiteral("REG_NAKAZ_TXT_P_ID")));
    m_loaded = true;
    m_stateLoaded = true;
    m_addedWorkers.clear();
    return true;
}

bool TOrderItem::Load(db::Database& db, const TInstitutionKey& institution, int group, int order, int paragraph,
                      int item) {
    clear();
    m_order.SetDatabase(db);
    m_order.SetInstitution(institution);
    m_kind.SetDatabase(db);
    if (group <= 0 || order <= 0)
        return false;
    db::Transaction rt(db, db::TransactionParams::readOnly());
    db::Query q(db, rt);
    sql::Run(q, itemSelect(QStringLiteral(" and t.reg_nakaz_txt_id = :p and t.reg_nakaz_txt_p_id = :i")),
             sql::ItemKeyParams({{institution, group, order}, paragraph, item}));
    const bool loaded = q.next() && takeItemRow(q, institution, group, order);
    q.close();
    rt.commit();
    if (!loaded) {
        m_paragraph = m_item = -1;
        m_loaded = m_stateLoaded = false;
    }
    return loaded;
}

QList<TOrderItem> TOrderItem::LoadOrderItems(db::Database& db, const TOrderKey& order) {
    QList<TOrderItem> items;
    if (order.Group <= 0 || order.Order <= 0)
        return items;
    db::Transaction rt(db, db::TransactionParams::readOnly());
    db::Query q(db, rt);
    sql::Run(q, itemSelect(QStringLiteral(" order by t.reg_nakaz_txt_id, t.reg_nakaz_txt_p_id")),
             sql::ItemKeyParams({order, 0, 0}));
    while (q.next()) {
        TOrderItem item;
        item.m_order.SetDatabase(db);
        item.m_order.SetInstitution(order.Institution);
        item.m_kind.SetDatabase(db);
        if (item.takeItemRow(q, order.Institution, order.Group, order.Order))
            items.append(std::move(item));
    }
    q.close();
    rt.commit();
    return items;
}

bool TOrderItem::Load(int paragraph, int item) {
    if (!database())
        return false;
    const TOrderKey key = m_order.Key();
    return Load(*database(), key.Institution, key.Group, key.Order, paragraph, item);
}

bool TOrderItem::Load() { return Load(m_paragraph, m_item); }

bool TOrderItem::LoadFromRow(const db::DataSet& ds, const TInstitutionKey& institution, const QString& suffix) {
    const QStringList columns = OrderLinkColumns(suffix);
    if (!ds.isOpen() || ds.isEmpty()) {
        clear();
        m_order.SetInstitution(institution);
        return false;
    }
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = ds.hasField(columns.at(i)) ? idOf(ds.value(columns.at(i))) : -1;
    return Load(ds.database(), institution, ids[0], ids[1], ids[2], ids[3]);
}

QString TOrderItem::OrderNumber() const { return statements::ItemNumberText(m_order.Number(), m_paragraph, m_item); }

void TOrderItem::SetOrderNumber(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral(", п."));
    m_order.SetNumber(at < 0 ? text : text.left(at));
}

void TOrderItem::SetDataset(db::DataSet& ds, const QString& suffix, const QString& numberField,
                            const QString& dateField) const {
    const db::DataSetState state = ds.state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert)
        ds.edit();
    const QDate date = m_order.OrderDate();
    ds.setValue(dateField + suffix, date.isValid() ? QVariant(date) : QVariant());
    ds.setValue(numberField + suffix, OrderNumber());
    const QStringList columns = OrderLinkColumns(suffix);
    if (ds.hasField(columns.at(0)))
        ds.setValue(columns.at(0), idValue(m_loaded ? m_order.Registry() : -1));
    ds.setValue(columns.at(1), idValue(m_loaded ? m_order.Order() : -1));
    ds.setValue(columns.at(2), idValue(m_paragraph));
    ds.setValue(columns.at(3), idValue(m_item));
}

// --- texts

QString TOrderItem::JoinEnding(const QString& text, const QString& ending) {
    if (ending.trimmed().isEmpty())
        return text;
    // An ending stored with its separating sign follows the text directly; a blank sign, or
    // none, stands for one space.
    static const QString signs = QStringLiteral(".,:;-");
    if (signs.contains(ending.at(0)))
        return text + ending;
    return text + QLatin1Char(' ') + ending.trimmed();
}

QString TOrderItem::GetDefaultText(bool merged) {
    const QString stored = m_text;
    m_merged = merged;
    m_text.clear();
    const QString text = Text();
    m_text = stored;
    return text;
}

bool TOrderItem::SaveText() {
    if (!m_loaded && !Load())
        return false;
    m_text.clear();
    m_text = Text();
    return Save();
}

bool TOrderItem::SaveText(const QString& text) {
    m_text = text;
    return Save();
}

void TOrderItem::SetReasonText(const QString& fio) {
    const QString date = m_order.OrderDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString single = QStringLiteral("Особиста заява ") + fio + QStringLiteral(" від ") + date + QStringLiteral(" р.");
    if (m_reasonText.isEmpty()) {
        m_reasonText = single;
        return;
    }
    const QString tail = QStringLiteral(" від ") + date;
    const qsizetype at = m_reasonText.indexOf(tail);
    if (at >= 0)
        m_reasonText.insert(at, QStringLiteral(", ") + fio);
    else
        m_reasonText = single;
}

// --- storing

bool TOrderItem::Save() {
    db::Database* db = database();
    if (!db)
        return false;
    m_lastError.clear();
    // The basis and ending the kind gives: a basis of personal applications lists the item's
    // workers; otherwise the kind's basis and ending fill what the item does not have yet.
    if (m_kind.Loaded()) {
        if (m_kind.Reason() == 1) {
            const QList<int> workers = Workers();
            QStringList lines;
            if (!workers.isEmpty()) {
                QStringList ids;
                for (const int w : workers)
                    ids << QString::number(w);
                db::Transaction tr(*db, db::TransactionParams::readOnly());
                db::Query q(*db, tr);
                QVariantMap p;
                sql::BindInstitution(p, m_order.Institution());
                // the ids are integers of this program, never typed text
                sql::Run(q,
                         QStringLiteral("select prizvische, imya, pobatkovi, sex from reg_kadr_pd where ") +
                             sql::InstitutionCondition() + QStringLiteral(" and reg_kadr_pd_id in (") + ids.join(u',') +
                             QStringLiteral(") order by fio"),
                         p);
                const QString basis = m_kind.ReasonText();
                const QString date = m_order.OrderDate().toString(QStringLiteral("dd.MM.yyyy"));
                while (q.next()) {
                    const TGender g = q.asString(QStringLiteral("SEX")).startsWith(QStringLiteral("ж")) ? gFeminine : gMasculine;
                    const QString name = q.asString(QStringLiteral("IMYA"));
                    const QString patronymic = q.asString(QStringLiteral("POBATKOVI"));
                    lines << basis + QLatin1Char(' ') +
                                 TPersonalName::Alter(q.asString(QStringLiteral("PRIZVISCHE")), g, cGenitive, awLastName) +
                                 QLatin1Char(' ') + name.left(1) + QLatin1Char('.') + patronymic.left(1) + QLatin1Char('.') +
                                 QStringLiteral(" від ") + date + QStringLiteral(" р.");
                }
                q.close();
                tr.commit();
            }
            m_reasonText = lines.join(QLatin1Char('\n'));
        } else if (m_reasonText.isEmpty()) {
            m_reasonText = m_kind.ReasonText();
        }
        if (m_endingText.isEmpty())
            m_endingText = m_kind.EndText();
    }
    if (m_reasonText.size() > kBasisLength) {
        m_lastError = QCoreApplication::translate("vc::orders::TOrderItem", "Текст підстави довший за %1 символів: скоротіть його")
                          .arg(kBasisLength);
        return false;
    }

    const int paragraphBefore = m_paragraph;
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tr(*db, waitingWrite());
            db::Query q(*db, tr);
            tr.start();
            QVariantMap p = sql::ItemKeyParams(Key());
            p.insert(QStringLiteral("txt"), m_text);
            p.insert(QStringLiteral("basis"), m_reasonText);
            p.insert(QStringLiteral("ending"), m_endingText);
            p.insert(QStringLiteral("notice"), m_noticeDate.isValid() ? QVariant(m_noticeDate) : QVariant());
            if (m_loaded) {
                const TOrderItemKey key = Key();
                const db::StoredRowKey row = OrderRowKey(QStringLiteral("REG_NAKAZ_TXT_P"), key.Order,
                                                         {{QStringLiteral("REG_NAKAZ_TXT_ID"), key.Paragraph},
                                                          {QStringLiteral("REG_NAKAZ_TXT_P_ID"), key.Item}});
                QVariantMap edited{{QStringLiteral("TXT_PUNKT"), m_text},
                                   {QStringLiteral("TXT_PIDSTAVA"), m_reasonText},
                                   {QStringLiteral("TXT_END"), m_endingText},
                                   {QStringLiteral("ZAYAVA_DATE"), p.value(QStringLiteral("notice"))}};
                if (m_reasonStd)
                    edited.insert(QStringLiteral("DIC_PIDSTAVA_ID"), 1);
                QVariantMap original = m_read;
                if (!m_read.isEmpty()) {
                    // The item as stored now, locked until this save ends.
                    sql::Run(q,
                             QStringLiteral("select txt_punkt, txt_pidstava, txt_end, zayava_date, dic_pidstava_id from "
                                            "reg_nakaz_txt_p where ") +
                                 sql::InstitutionCondition() + QStringLiteral(" and ") + kOrderCondition +
                                 QStringLiteral(" and reg_nakaz_txt_id = :p and reg_nakaz_txt_p_id = :i with lock"),
                             p);
                    QVariantMap stored;
                    if (q.next())
                        for (int i = 0; i < q.fieldCount(); ++i)
                            stored.insert(q.field(i).name, q.value(i));
                    q.close();
                    // A value this program stored through another item object since this one read
                    // the item (a record editor opened from it) is no other user's change.
                    const QVariantMap own = ownStoredOf(db, key);
                    for (auto it = original.begin(); it != original.end(); ++it)
                        if (stored.contains(it.key()) && !db::SameStoredValue(stored.value(it.key()), it.value()) &&
                            own.contains(it.key()) && db::SameStoredValue(stored.value(it.key()), own.value(it.key())))
                            it.value() = own.value(it.key());
                    // The item is still the one read: another workstation's delete of an earlier
                    // item moves a later one to this number, with a text of its own (the item
                    // under this number changed), as every editor tells it.
                    if (stored.isEmpty() ||
                        !db::SameStoredValue(stored.value(QStringLiteral("TXT_PUNKT")), original.value(QStringLiteral("TXT_PUNKT"))))
                        throw db::StoredRowRefusal(*db, row, stored.isEmpty());
                    for (auto it = edited.cbegin(); it != edited.cend(); ++it)
                        stored.insert(it.key(), it.value());
                    db::UpdateStoredRow(*db, tr, row, original, edited);
                    tr.commit();
                    m_read = stored;
                } else {
                    db::UpdateStoredRow(*db, tr, row, original, edited);
                    tr.commit();
                    m_read = edited;
                }
                rememberStored(db, key, m_read);
                return true;
            }
            // A signed order takes no new item.
            sql::Run(q, QStringLiteral("select pidpis from reg_nakaz where ") + sql::InstitutionCondition() +
                            QStringLiteral(" and ") + kOrderCondition,
                     p);
            if (!q.next()) {
                m_lastError = QCoreApplication::translate("vc::orders::TOrderItem", "Наказ не знайдено");
                return false;
            }
            if (q.value(0).toString().trimmed() == QStringLiteral("1")) {
                m_lastError = QCoreApplication::translate("vc::orders::TOrderItem", "До підписаного наказу не можна додати пункт");
                return false;
            }
            q.close();
            const int group = m_kind.Registry() >= 0 ? m_kind.Registry() : m_order.Registry();
            p.insert(QStringLiteral("kg"), group);
            p.insert(QStringLiteral("kt"), m_kind.Paragraph());
            p.insert(QStringLiteral("kk"), m_kind.Item());
            int paragraph = paragraphBefore;
            if (paragraph <= 0) {
                sql::Run(q, QStringLiteral("select first 1 reg_nakaz_txt_id from reg_nakaz_txt where ") +
                                sql::InstitutionCondition() + QStringLiteral(" and ") + kOrderCondition +
                                QStringLiteral(" and dic_gr_pitan_id = :kt order by reg_nakaz_txt_id"),
                         p);
                paragraph = q.next() ? q.value(0).toInt() : 0;
                q.close();
            }
            if (paragraph <= 0) {
                sql::Run(q, QStringLiteral("select coalesce(max(reg_nakaz_txt_id), 0) + 1 from reg_nakaz_txt where ") +
                                sql::InstitutionCondition() + QStringLiteral(" and ") + kOrderCondition,
                         p);
                paragraph = q.next() ? q.value(0).toInt() : 1;
                q.close();
                p.insert(QStringLiteral("p"), paragraph);
                sql::Run(q,
                         QStringLiteral("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_nakaz_id, "
                                        "reg_nakaz_txt_id, dic_gr_nakaz_id, dic_gr_pitan_id) values (:dic_oblast_id, :gruppa, "
                                        ":territoriy, :nom_ustan, :o, :p, :g, :kt)"),
                         p);
            }
            p.insert(QStringLiteral("p"), paragraph);
            sql::Run(q, QStringLiteral("select coalesce(max(reg_nakaz_txt_p_id), 0) + 1 from reg_nakaz_txt_p where ") +
                            sql::InstitutionCondition() + QStringLiteral(" and ") + kOrderCondition +
                            QStringLiteral(" and reg_nakaz_txt_id = :p"),
                     p);
            const int item = q.next() ? q.value(0).toInt() : 1;
            q.close();
            p.insert(QStringLiteral("i"), item);
            // Records left pointing at an earlier item with these numbers do not pass to this one.
            statements::UnlinkItem(q, {m_order.Key(), paragraph, item}, false, false, QString(), QDate());
            sql::Run(q,
                     QStringLiteral("insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                    "dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, reg_nakaz_id, reg_nakaz_txt_id, "
                                    "reg_nakaz_txt_p_id, txt_punkt, txt_pidstava, txt_end, zayava_date, dic_pidstava_id) "
                                    "values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :kg, :kt, :kk, :o, :p, :i, "
                                    ":txt, :basis, :ending, :notice, :std)"),
                     [&] {
                         QVariantMap all = p;
                         all.insert(QStringLiteral("std"), m_reasonStd ? QVariant(1) : QVariant());
                         return all;
                     }());
            tr.commit();
            m_paragraph = paragraph;
            m_item = item;
            m_loaded = true;
            m_read = {{QStringLiteral("TXT_END"), m_endingText},
                      {QStringLiteral("TXT_PIDSTAVA"), m_reasonText},
                      {QStringLiteral("TXT_PUNKT"), m_text},
                      {QStringLiteral("ZAYAVA_DATE"), p.value(QStringLiteral("notice"))},
                      {QStringLiteral("DIC_PIDSTAVA_ID"), m_reasonStd ? QVariant(1) : QVariant()}};
            rememberStored(db, Key(), m_read);
            return true;
        } catch (const db::DbError& e) {
            // Another workstation stored the same paragraph or item number first: take the next.
            if ((e.isUniqueViolation() || e.isLockConflict()) && !m_loaded && attempt < 20) {
                m_paragraph = paragraphBefore;
                QThread::msleep(10 * (attempt + 1));
                continue;
            }
            m_lastError = e.isForUser() ? e.text()
                          : e.isLockConflict()
                              ? QCoreApplication::translate("vc::orders::TOrderItem",
                                                            "Пункт наказу №%1 від %2 зараз змінює інший користувач. "
                                                            "Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.")
                                    .arg(m_order.Number(), m_order.OrderDate().toString(QStringLiteral("dd.MM.yyyy")))
                              : e.text();
            sql::ReportNoPermission(e);
            m_paragraph = paragraphBefore;
            return false;
        }
    }
}

bool TOrderItem::Delete(bool full, bool savelink) {
    db::Database* db = database();
    if (!db)
        return false;
    m_lastError.clear();
    try {
        db::Transaction tr(*db);
        db::Query q(*db, tr);
        tr.start();
        const QVariantMap p = sql::ItemKeyParams(Key());
        sql::Run(q, QStringLiteral("select pidpis from reg_nakaz where ") + sql::InstitutionCondition() + QStringLiteral(" and ") +
                        kOrderCondition,
                 p);
        const bool signedOrder = q.next() && q.value(0).toString().trimmed() == QStringLiteral("1");
        q.close();
        if (signedOrder) {
            m_lastError = QCoreApplication::translate("vc::orders::TOrderItem", "Пункт підписаного наказу не можна вилучити");
            return false;
        }
        const QString number = m_order.Number();
        statements::UnlinkItem(q, Key(), full, savelink, number, m_order.OrderDate());
        statements::DeleteItemRow(q, Key(), number);
        tr.commit();
        forgetStored(m_order.Key());
        m_loaded = false;
        m_stateLoaded = false;
        ManualCreated = false;
        return true;
    } catch (const db::DbError& e) {
        // a record linked to the item held by another workstation's unfinished save
        m_lastError = e.isLockConflict()
                          ? QCoreApplication::translate("vc::orders::TOrderItem",
                                                        "Пункт %1 наказу №%2 від %3 не вилучено: його або пов'язаний з ним "
                                                        "запис зараз змінює інший користувач. Спробуйте ще раз пізніше.")
                                .arg(QString::number(m_paragraph) + QLatin1Char('.') + QString::number(m_item), m_order.Number(),
                                     m_order.OrderDate().toString(QStringLiteral("dd.MM.yyyy")))
                          : e.text();
        sql::ReportNoPermission(e);
        return false;
    }
}

bool TOrderItem::DeleteOrderLinks(db::Database& db, const TOrderItemKey& key) {
    try {
        db::Transaction tr(db);
        db::Query q(db, tr);
        tr.start();
        statements::UnlinkItem(q, key, false, false, QString(), QDate());
        tr.commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// --- workers

QList<int> TOrderItem::Workers() const {
    QList<int> workers;
    db::Database* db = database();
    if (!db)
        return workers;
    db::Transaction tr(*db, db::TransactionParams::readOnly());
    db::Query q(*db, tr);
    const QVariantMap p = sql::ItemKeyParams(Key());
    for (const TOrderLinkSet& set : OrderLinkSets()) {
        const QString& s = set.suffix;
        sql::Run(q,
                 QStringLiteral("select distinct reg_kadr_pd_id from ") + set.table.table + QStringLiteral(" where ") +
                     sql::InstitutionCondition() + QStringLiteral(" and dic_gr_nakaz_id") + s + QStringLiteral(" = :g and reg_nakaz_id") +
                     s + QStringLiteral(" = :o and reg_nakaz_txt_id") + s + QStringLiteral(" = :p and reg_nakaz_txt_p_id") + s +
                     QStringLiteral(" = :i"),
                 p);
        while (q.next()) {
            const int w = q.value(0).toInt();
            if (!workers.contains(w))
                workers.append(w);
        }
        q.close();
    }
    tr.commit();
    for (const int w : m_addedWorkers)
        if (!workers.contains(w))
            workers.append(w);
    return workers;
}

TOrderItem::TOrderWorkers TOrderItem::OrderWorkers(const TOrderKey& order,
                                                   const std::function<db::Query&(const QString&)>& statement) {
    TOrderWorkers all;
    QVariantMap p;
    sql::BindInstitution(p, order.Institution);
    p.insert(QStringLiteral("g"), order.Group);
    p.insert(QStringLiteral("o"), order.Order);
    for (const TOrderLinkSet& set : OrderLinkSets()) {
        const QString& s = set.suffix;
        // Ascending by worker within an item, as the item's own distinct read gives them.
        const QString text = QStringLiteral("select reg_nakaz_txt_id") + s + QStringLiteral(", reg_nakaz_txt_p_id") + s +
                             QStringLiteral(", reg_kadr_pd_id from ") + set.table.table + QStringLiteral(" where ") +
                             sql::InstitutionCondition() + QStringLiteral(" and dic_gr_nakaz_id") + s +
                             QStringLiteral(" = :g and reg_nakaz_id") + s + QStringLiteral(" = :o order by 1, 2, 3");
        db::Query& q = statement(text);
        sql::Run(q, text, p);
        while (q.next()) {
            if (!q.value(0).isValid() || !q.value(1).isValid() || !q.value(2).isValid())
                continue;
            QList<int>& list = all[{q.value(0).toInt(), q.value(1).toInt()}];
            const int w = q.value(2).toInt();
            if (!list.contains(w))
                list.append(w);
        }
        q.close();
    }
    return all;
}

TOrderItem::TOrderWorkers TOrderItem::OrderWorkers(db::Database& db, const TOrderKey& order) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    const TOrderWorkers all = OrderWorkers(order, [&](const QString&) -> db::Query& { return q; });
    tr.commit();
    return all;
}

QList<int> TOrderItem::Workers(const TOrderWorkers& orderWorkers) const {
    QList<int> workers = orderWorkers.value({m_paragraph, m_item});
    for (const int w : m_addedWorkers)
        if (!workers.contains(w))
            workers.append(w);
    return workers;
}

QHash<int, QString> TOrderItem::WorkerNames(db::Database& db, const TInstitutionKey& institution, const QList<int>& workers) {
    QHash<int, QString> names;
    const QHash<int, QVariant> fio = sql::WorkerCardValues(db, institution, workers, QStringLiteral("fio"));
    for (auto it = fio.cbegin(); it != fio.cend(); ++it)
        names.insert(it.key(), it.value().toString());
    return names;
}

QStringList TOrderItem::WorkersFio() const {
    QStringList names;
    db::Database* db = database();
    const QList<int> workers = Workers();
    if (!db || workers.isEmpty())
        return names;
    db::Transaction tr(*db, db::TransactionParams::readOnly());
    db::Query q(*db, tr);
    QVariantMap p;
    sql::BindInstitution(p, m_order.Institution());
    for (const int w : workers) {
        p.insert(QStringLiteral("w"), w);
        sql::Run(q, QStringLiteral("select fio from reg_kadr_pd where ") + sql::InstitutionCondition() +
                        QStringLiteral(" and reg_kadr_pd_id = :w"),
                 p);
        if (q.next())
            names << q.asString(QStringLiteral("FIO"));
        q.close();
    }
    tr.commit();
    return names;
}

} // namespace vc::orders
