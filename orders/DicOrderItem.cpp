#include "orders/DicOrderItem.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/StoredRow.h"
#include "core/rules/DictionaryCodes.h"
#include "orders/OrderLinks.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::orders {

namespace {

// The first value of a one-row read; empty (invalid) when there is no row or the read fails.
QVariant readValue(db::Database& db, const QString& text, const QVariantMap& params) {
    try {
        QVariant v;
        sql::ReadFirstRow(db, text, params, [&](const db::Query& q) { v = q.value(0); });
        return v;
    } catch (const db::DbError&) {
        return {};
    }
}

QVariantMap kindKey(int registry, int paragraph, int item) {
    return {{QStringLiteral("dic_gr_nakaz_id"), registry},
            {QStringLiteral("dic_gr_pitan_id"), paragraph},
            {QStringLiteral("dic_tip_dogov_id"), item}};
}

} // namespace

TDicOrderItem::TDicOrderItem(db::Database& db, int registry, int paragraph, int item)
    : m_db(&db), m_registry(registry), m_paragraph(paragraph), m_item(item) {
    if (registry >= 0 && paragraph >= 0 && item >= 0)
        Load(registry, paragraph, item);
}

bool TDicOrderItem::Load(int registry, int paragraph, int item) {
    if (!m_db)
        return false;
    db::Transaction tr(*m_db, db::TransactionParams::readOnly());
    db::Query q(*m_db, tr);
    sql::Run(q,
             QStringLiteral("select nazva, prikaz, red_nov, forms, kzot, vidom_rob, parameters, dic_pidstava_id, "
                            "dic_txt_nakaz_id1, txt_help from dic_tip_dogov where dic_gr_nakaz_id = :dic_gr_nakaz_id "
                            "and dic_gr_pitan_id = :dic_gr_pitan_id and dic_tip_dogov_id = :dic_tip_dogov_id"),
             kindKey(registry, paragraph, item));
    m_loaded = q.next();
    if (m_loaded)
        takeRow(q, registry, paragraph, item);
    q.close();
    tr.commit();
    return m_loaded;
}

void TDicOrderItem::takeRow(const db::Query& q, int registry, int paragraph, int item) {
    m_loaded = true;
    m_registry = registry;
    m_paragraph = paragraph;
    m_item = item;
    m_name = q.asString(QStringLiteral("NAZVA"));
    m_text = q.asString(QStringLiteral("PRIKAZ"));
    m_action = q.asString(QStringLiteral("RED_NOV"));
    m_forms = q.asString(QStringLiteral("FORMS"));
    m_kzot = q.asString(QStringLiteral("KZOT"));
    m_trudtext = q.asString(QStringLiteral("VIDOM_ROB"));
    m_parameters = q.asString(QStringLiteral("PARAMETERS"));
    m_reason = q.isNull(QStringLiteral("DIC_PIDSTAVA_ID")) ? 0 : q.asInt(QStringLiteral("DIC_PIDSTAVA_ID"));
    m_endtext = q.isNull(QStringLiteral("DIC_TXT_NAKAZ_ID1")) ? 0 : q.asInt(QStringLiteral("DIC_TXT_NAKAZ_ID1"));
    m_sample = q.asString(QStringLiteral("TXT_HELP"));
}

bool TDicOrderItem::LoadByName(const QString& name) {
    if (!m_db)
        return false;
    int key[3] = {-1, -1, -1};
    {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        sql::Run(q,
                 QStringLiteral("select first 1 dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id from dic_tip_dogov "
                                "where nazva = :nazva order by 1, 2, 3"),
                 {{QStringLiteral("nazva"), name}});
        if (!q.next())
            return false;
        for (int i = 0; i < 3; ++i)
            key[i] = q.value(i).toInt();
        q.close();
        tr.commit();
    }
    return Load(key[0], key[1], key[2]);
}

void TDicOrderItem::Clear() {
    m_registry = m_paragraph = m_item = -1;
    m_name.clear();
    m_text.clear();
    m_kzot.clear();
    m_trudtext.clear();
    m_action.clear();
    m_forms.clear();
    m_parameters.clear();
    m_reason = m_endtext = 0;
    m_loaded = false;
}

void TDicOrderItem::Assign(const TDicOrderItem& other) {
    if (&other == this)
        return;
    const QString sample = m_sample;
    SetValues(other);
    m_sample = sample;
}

void TDicOrderItem::SetValues(const TDicOrderItem& other) {
    if (&other == this)
        return;
    if (!m_db)
        m_db = other.m_db;
    m_registry = other.m_registry;
    m_paragraph = other.m_paragraph;
    m_item = other.m_item;
    m_name = other.m_name;
    m_text = other.m_text;
    m_kzot = other.m_kzot;
    m_trudtext = other.m_trudtext;
    m_sample = other.m_sample;
    m_action = other.m_action;
    m_loaded = other.m_loaded;
    m_forms = other.m_forms;
    m_parameters = other.m_parameters;
    m_reason = other.m_reason;
    m_endtext = other.m_endtext;
}

void TDicOrderItem::SetTexts(const QString& name, const QString& text, const QString& trudText) {
    m_name = name;
    m_text = text;
    m_trudtext = trudText;
}

QString TDicOrderItem::Name() {
    if (!m_loaded)
        Load();
    if (!m_db)
        return m_name;
    bool found = false;
    QVariant parent;
    QString typeText;
    try {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        sql::Run(q,
                 QStringLiteral("select nazva, parent from dic_gr_pitan where dic_gr_nakaz_id = :dic_gr_nakaz_id "
                                "and dic_gr_pitan_id = :dic_gr_pitan_id"),
                 kindKey(m_registry, m_paragraph, m_item));
        if (q.next()) {
            found = true;
            parent = q.value(QStringLiteral("PARENT"));
            typeText = q.asString(QStringLiteral("NAZVA"));
        }
        q.close();
        tr.commit();
    } catch (const db::DbError&) {
        return m_name;
    }
    if (!found || !parent.isValid() || parent.isNull())
        return m_name;
    return typeText + QStringLiteral(" (") + m_name + QLatin1Char(')');
}

QString TDicOrderItem::ReasonText() const {
    return m_db ? dictionaries::BasisText(*m_db, m_reason) : QString();
}

QString TDicOrderItem::EndText() const {
    return m_db ? dictionaries::EndingText(*m_db, m_endtext) : QString();
}

QString TDicOrderItem::ParametersValue(const QString& name) const {
    if (m_parameters.isEmpty() || name.isEmpty())
        return {};
    const QString all = m_parameters.toUpper();
    const qsizetype at = all.indexOf(name.toUpper());
    if (at < 0)
        return {};
    const qsizetype eq = all.indexOf(QLatin1Char('='), at + name.size());
    if (eq < 0)
        return {};
    const qsizetype end = all.indexOf(QLatin1Char(';'), eq + 1);
    return m_parameters.mid(eq + 1, end < 0 ? -1 : end - eq - 1).trimmed();
}

QString TDicOrderItem::GetParagraphName() const {
    if (!m_loaded || !m_db)
        return {};
    return readValue(*m_db,
                     QStringLiteral("select nazva from dic_gr_pitan where dic_gr_nakaz_id = :dic_gr_nakaz_id "
                                    "and dic_gr_pitan_id = :dic_gr_pitan_id"),
                     kindKey(m_registry, m_paragraph, m_item))
        .toString();
}

QStringList TDicOrderItem::FormsList() const {
    QStringList entries;
    QString current;
    bool quoted = false;
    for (const QChar c : m_forms) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == QLatin1Char(',') || c.isSpace())) {
            if (!current.isEmpty())
                entries << current;
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.isEmpty())
        entries << current;
    return entries;
}

QString TDicOrderItem::DefaultAccedeKzot(db::Database& db) {
    return readValue(db,
                     QStringLiteral("select kzot from dic_tip_dogov where dic_gr_nakaz_id = :dic_gr_nakaz_id and "
                                    "dic_gr_pitan_id = :dic_gr_pitan_id and dic_tip_dogov_id = :dic_tip_dogov_id"),
                     kindKey(1, 1, 1))
        .toString();
}

QString TDicOrderItem::DefaultDiscardKzot(db::Database& db) {
    return readValue(db,
                     QStringLiteral("select kzot from dic_tip_dogov where dic_gr_nakaz_id = :dic_gr_nakaz_id and "
                                    "dic_gr_pitan_id = :dic_gr_pitan_id and dic_tip_dogov_id = :dic_tip_dogov_id"),
                     kindKey(1, 3, 3))
        .toString();
}

bool TDicOrderItem::Delete(db::Database& db, int registry, int paragraph, int item) {
    if (item <= 0 && paragraph <= 0)
        return false;
    try {
        db::Transaction tr(db);
        db::Query q(db, tr);
        tr.start();
        const QVariantMap key = kindKey(registry, paragraph, item);
        if (item > 0) {
            sql::Run(q,
                     QStringLiteral("delete from dic_tip_dogov where dic_gr_nakaz_id = :dic_gr_nakaz_id and "
                                    "dic_gr_pitan_id = :dic_gr_pitan_id and dic_tip_dogov_id = :dic_tip_dogov_id"),
                     key);
        } else {
            sql::Run(q,
                     QStringLiteral("delete from dic_tip_dogov where dic_gr_nakaz_id = :dic_gr_nakaz_id and "
                                    "dic_gr_pitan_id = :dic_gr_pitan_id"),
                     key);
            sql::Run(q,
                     QStringLiteral("delete from dic_gr_pitan where dic_gr_nakaz_id = :dic_gr_nakaz_id and "
                                    "dic_gr_pitan_id = :dic_gr_pitan_id"),
                     key);
        }
        tr.commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// --- types

bool TDicOrderParagraph::Load(int registry, int paragraph) {
    m_loaded = false;
    try {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        sql::Run(q,
                 QStringLiteral("select nazva, nazva_2, parent from dic_gr_pitan where dic_gr_nakaz_id = "
                                ":dic_gr_nakaz_id and dic_gr_pitan_id = :dic_gr_pitan_id"),
                 kindKey(registry, paragraph, 0));
        if (q.next()) {
            m_registry = registry;
            m_paragraph = paragraph;
            m_parent = q.isNull(QStringLiteral("PARENT")) ? 0 : q.asInt(QStringLiteral("PARENT"));
            m_name = q.asString(QStringLiteral("NAZVA"));
            m_storedName = m_name;
            m_storedParagraph = paragraph;
            m_fullname = q.asString(QStringLiteral("NAZVA_2"));
            m_storedFullName = m_fullname;
            m_storedParent = q.value(QStringLiteral("PARENT"));
            m_new = false;
            m_loaded = true;
        }
        q.close();
        tr.commit();
    } catch (const db::DbError&) {
        m_loaded = false;
    }
    return m_loaded;
}

void TDicOrderParagraph::New(int registry) {
    m_name.clear();
    m_fullname.clear();
    m_registry = registry;
    m_parent = -1;
    db::Transaction tr(*m_db, db::TransactionParams::readOnly());
    tr.start();
    const QString code = GetNewDictionaryCode(QStringLiteral("DIC_GR_PITAN"),
                                              {QStringLiteral("DIC_GR_NAKAZ_ID"), QStringLiteral("DIC_GR_PITAN_ID")},
                                              {registry}, 2, &tr);
    tr.commit();
    m_paragraph = code.isEmpty() ? -1 : code.toInt();
    m_new = true;
}

bool TDicOrderParagraph::CanSave() const {
    if (!m_new && m_paragraph == m_storedParagraph)
        return true;
    return !readValue(*m_db,
                      QStringLiteral("select dic_gr_nakaz_id from dic_gr_pitan where dic_gr_nakaz_id = "
                                     ":dic_gr_nakaz_id and dic_gr_pitan_id = :dic_gr_pitan_id"),
                      kindKey(m_registry, m_paragraph, 0))
                .isValid();
}

bool TDicOrderParagraph::NameTaken() const {
    if (m_parent > 0)
        return false;
    const QString name = m_name.trimmed();
    if (!m_new && name == m_storedName.trimmed())
        return false;
    QVariantMap p = kindKey(m_registry, m_paragraph, 0);
    p.insert(QStringLiteral("nazva"), name);
    return readValue(*m_db,
                     QStringLiteral("select first 1 dic_gr_pitan_id from dic_gr_pitan where dic_gr_nakaz_id = :dic_gr_nakaz_id "
                                    "and dic_gr_pitan_id <> :dic_gr_pitan_id and Upper(trim(nazva)) = "
                                    "Upper(cast(:nazva as varchar(8191) character set WIN1251))"),
                     p)
        .isValid();
}

bool TDicOrderParagraph::Save() {
    m_lastError.clear();
    if (!CanSave())
        return false;
    if (NameTaken())
        return false;
    try {
        db::Transaction tr(*m_db);
        db::Query q(*m_db, tr);
        tr.start();
        QVariantMap p = kindKey(m_registry, m_paragraph, 0);
        p.insert(QStringLiteral("nazva"), m_name);
        p.insert(QStringLiteral("nazva_2"), m_fullname);
        p.insert(QStringLiteral("parent"), m_parent < 0 ? QVariant() : QVariant(m_parent));
        if (!m_new) {
            // A new code: the type and what names it move together (the kinds follow the key).
            const bool moved = m_storedParagraph >= 0 && m_paragraph != m_storedParagraph;
            p.insert(QStringLiteral("old"), moved ? m_storedParagraph : m_paragraph);
            // Only what this user changed is written, and only while it still holds what was
            // read: another workstation's change is not written over, nor a type it deleted
            // brought back; its change of another field stays.
            const db::StoredRowKey stored{QStringLiteral("DIC_GR_PITAN"),
                                          {{QStringLiteral("DIC_GR_NAKAZ_ID"), m_registry},
                                           {QStringLiteral("DIC_GR_PITAN_ID"), moved ? m_storedParagraph : m_paragraph}}};
            if (!db::LockStoredRow(*m_db, tr, stored))
                throw db::StoredRowRefusal(*m_db, stored, true); // gone: deleted by another user
            db::UpdateStoredRow(*m_db, tr, stored,
                                {{QStringLiteral("NAZVA"), m_storedName},
                                 {QStringLiteral("NAZVA_2"), m_storedFullName},
                                 {QStringLiteral("PARENT"), m_storedParent}},
                                {{QStringLiteral("NAZVA"), m_name},
                                 {QStringLiteral("NAZVA_2"), m_fullname},
                                 {QStringLiteral("PARENT"), p.value(QStringLiteral("parent"))}});
            if (moved)
                sql::Run(q,
                         QStringLiteral("update dic_gr_pitan set dic_gr_pitan_id = :dic_gr_pitan_id "
                                        "where dic_gr_nakaz_id = :dic_gr_nakaz_id and dic_gr_pitan_id = :old"),
                         p);
            if (moved) {
                const QVariantMap keys{{QStringLiteral("g"), m_registry},
                                       {QStringLiteral("old"), m_storedParagraph},
                                       {QStringLiteral("new"), m_paragraph}};
                sql::Run(q, QStringLiteral("update dic_gr_pitan set parent = :new where dic_gr_nakaz_id = :g and parent = :old"), keys);
                struct Ref {
                    const char *table, *group, *type;
                };
                static const Ref refs[] = {{"reg_nakaz_txt", "dic_gr_nakaz_id", "dic_gr_pitan_id"},
                                           {"reg_nakaz_txt_p", "dic_gr_nakaz_id", "dic_gr_pitan_id"},
                                           {"reg_kadr_rabota", "dic_gr_nakaz_id", "dic_gr_pitan_id"},
                                           {"reg_kadr_rabota", "dic_gr_nakaz_id0", "dic_gr_pitan_id0"},
                                           {"reg_kadr_trud", "dic_gr_nakaz_id", "dic_gr_pitan_id"},
                                           {"dic_txt_nakaz", "dic_gr_nakaz_id", "dic_gr_pitan_id"}};
                for (const Ref& r : refs)
                    sql::Run(q,
                             QStringLiteral("update %1 set %3 = :new where %2 = :g and %3 = :old")
                                 .arg(QLatin1String(r.table), QLatin1String(r.group), QLatin1String(r.type)),
                             keys);
            }
        } else {
            sql::Run(q,
                     QStringLiteral("insert into dic_gr_pitan (dic_gr_nakaz_id, dic_gr_pitan_id, nazva, nazva_2, parent) "
                                    "values (:dic_gr_nakaz_id, :dic_gr_pitan_id, :nazva, :nazva_2, :parent)"),
                     p);
            sql::Run(q,
                     QStringLiteral("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, "
                                    "nazva) values (:dic_gr_nakaz_id, :dic_gr_pitan_id, 0, '-')"),
                     p);
        }
        tr.commit();
        m_new = false;
        m_storedParagraph = m_paragraph;
        m_storedName = m_name;
        m_storedFullName = m_fullname;
        m_storedParent = p.value(QStringLiteral("parent"));
        return true;
    } catch (const db::DbError& e) {
        m_lastError = e.text();
        return false;
    }
}

void TDicOrderParagraph::Clear() {
    m_registry = m_paragraph = m_parent = m_storedParagraph = -1;
    m_name.clear();
    m_fullname.clear();
    m_new = false;
}

namespace dictionaries {

QString GroupAbbreviation(db::Database& db, int group, bool* found) {
    bool f = false;
    QString skor;
    try {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        db::Query q(db, tr);
        sql::Run(q, QStringLiteral("select skor from dic_gr_nakaz where dic_gr_nakaz_id = :id"),
                 {{QStringLiteral("id"), group}});
        if (q.next()) {
            f = true;
            skor = q.asString(QStringLiteral("SKOR"));
        }
        q.close();
        tr.commit();
    } catch (const db::DbError&) {
    }
    if (found)
        *found = f;
    return skor;
}

QString GroupName(db::Database& db, int group) {
    return readValue(db, QStringLiteral("select nazva from dic_gr_nakaz where dic_gr_nakaz_id = :id"), {{QStringLiteral("id"), group}})
        .toString();
}

QString BasisText(db::Database& db, int id) {
    if (id <= 0)
        return {};
    return readValue(db, QStringLiteral("select nazva from dic_pidstava where dic_pidstava_id = :id"),
                     {{QStringLiteral("id"), id}})
        .toString();
}

QString EndingText(db::Database& db, int id) {
    if (id <= 0)
        return {};
    return readValue(db, QStringLiteral("select nazva from dic_txt_nakaz where dic_txt_nakaz_id = :id"),
                     {{QStringLiteral("id"), id}})
        .toString();
}

QStringList EndingTexts(db::Database& db, int group, int type) {
    QStringList texts;
    try {
        sql::ForEachRow(db,
                        QStringLiteral("select nazva from dic_txt_nakaz where (dic_gr_nakaz_id = :g and dic_gr_pitan_id = :t) "
                                       "or (dic_gr_nakaz_id = :g and dic_gr_pitan_id is null) or dic_gr_nakaz_id is null "
                                       "order by case when dic_gr_pitan_id = :t then 0 when dic_gr_nakaz_id = :g then 1 "
                                       "else 2 end, dic_txt_nakaz_id"),
                        {{QStringLiteral("g"), group}, {QStringLiteral("t"), type}},
                        [&](const db::Query& q) { texts << q.asString(QStringLiteral("NAZVA")); });
    } catch (const db::DbError&) {
    }
    return texts;
}

} // namespace dictionaries

} // namespace vc::orders
