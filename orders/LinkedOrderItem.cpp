#include "orders/LinkedOrderItem.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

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

} // namespace

QStringList OrderLinkColumns(const QString& suffix) {
    return {QStringLiteral("DIC_GR_NAKAZ_ID") + suffix, QStringLiteral("REG_NAKAZ_ID") + suffix,
            QStringLiteral("REG_NAKAZ_TXT_ID") + suffix, QStringLiteral("REG_NAKAZ_TXT_P_ID") + suffix};
}

QString OrderNumberText(const QVariant& number, const QVariant& abbreviation, bool groupFound) {
    if (isNone(number))
        return {};
    const int n = idOf(number);
    if (!groupFound)
        return n > 0 ? QString::number(n) : QString();
    const QString skor = isNone(abbreviation) ? QString() : abbreviation.toString();
    for (const QChar c : QStringLiteral("- /=*"))
        if (skor.contains(c))
            return QString::number(n) + skor;
    return QString::number(n) + QLatin1Char('-') + skor;
}

void TOrderItem::clear() {
    m_loaded = false;
    m_group = m_order = m_paragraph = m_item = -1;
    m_number.clear();
    m_date = {};
    m_text.clear();
}

bool TOrderItem::Load(db::Database& db, const TInstitutionKey& institution, int group, int order, int paragraph,
                      int item) {
    clear();
    m_institution = institution;
    if (group <= 0 || order <= 0)
        return false;
    db::Transaction rt(db, db::TransactionParams::readOnly());
    db::Query q(db, rt);
    q.prepare(QStringLiteral(
        "select p.txt_punkt, n.reg_nakaz_id n_found, n.nakaz_date, n.number, g.dic_gr_nakaz_id g_found, g.skor "
        "from reg_nakaz_txt_p p "
        "left join reg_nakaz n on n.dic_oblast_id = p.dic_oblast_id and n.gruppa = p.gruppa "
        "and n.territoriy = p.territoriy and n.nom_ustan = p.nom_ustan "
        "and n.dic_gr_nakaz_id = p.dic_gr_nakaz_id and n.reg_nakaz_id = p.reg_nakaz_id "
        "left join dic_gr_nakaz g on g.dic_gr_nakaz_id = p.dic_gr_nakaz_id "
        "where p.dic_oblast_id = :dic_oblast_id and p.gruppa = :gruppa and p.territoriy = :territoriy "
        "and p.nom_ustan = :nom_ustan and p.dic_gr_nakaz_id = :dic_gr_nakaz_id and p.reg_nakaz_id = :reg_nakaz_id "
        "and p.reg_nakaz_txt_id = :reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = :reg_nakaz_txt_p_id"));
    q.setParam(QStringLiteral("dic_oblast_id"), institution.Region);
    q.setParam(QStringLiteral("gruppa"), institution.Group);
    q.setParam(QStringLiteral("territoriy"), institution.Territory);
    q.setParam(QStringLiteral("nom_ustan"), institution.Institution);
    q.setParam(QStringLiteral("dic_gr_nakaz_id"), group);
    q.setParam(QStringLiteral("reg_nakaz_id"), order);
    q.setParam(QStringLiteral("reg_nakaz_txt_id"), paragraph);
    q.setParam(QStringLiteral("reg_nakaz_txt_p_id"), item);
    q.execute();
    if (q.next()) {
        m_loaded = true;
        m_group = group;
        m_order = order;
        m_paragraph = paragraph;
        m_item = item;
        m_text = q.asString(QStringLiteral("TXT_PUNKT"));
        if (!q.isNull(QStringLiteral("N_FOUND"))) {
            m_date = q.asDate(QStringLiteral("NAKAZ_DATE"));
            m_number = OrderNumberText(q.value(QStringLiteral("NUMBER")), q.value(QStringLiteral("SKOR")),
                                       !q.isNull(QStringLiteral("G_FOUND")));
        }
    }
    q.close();
    rt.commit();
    return m_loaded;
}

bool TOrderItem::LoadFromRow(const db::DataSet& ds, const TInstitutionKey& institution, const QString& suffix) {
    const QStringList columns = OrderLinkColumns(suffix);
    if (!ds.isOpen() || ds.isEmpty()) {
        clear();
        m_institution = institution;
        return false;
    }
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = ds.hasField(columns.at(i)) ? idOf(ds.value(columns.at(i))) : -1;
    return Load(ds.database(), institution, ids[0], ids[1], ids[2], ids[3]);
}

QString TOrderItem::OrderNumber() const {
    QString text = m_number;
    if (m_paragraph >= 0) {
        text += QStringLiteral(", п.") + QString::number(m_paragraph);
        if (m_item >= 0)
            text += QLatin1Char('.') + QString::number(m_item);
    }
    return text;
}

void TOrderItem::SetDataset(db::DataSet& ds, const QString& suffix, const QString& numberField,
                            const QString& dateField) const {
    const db::DataSetState state = ds.state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert)
        ds.edit();
    ds.setValue(dateField + suffix, m_date.isValid() ? QVariant(m_date) : QVariant());
    ds.setValue(numberField + suffix, OrderNumber());
    const QStringList columns = OrderLinkColumns(suffix);
    if (ds.hasField(columns.at(0)))
        ds.setValue(columns.at(0), idValue(m_group));
    ds.setValue(columns.at(1), idValue(m_order));
    ds.setValue(columns.at(2), idValue(m_paragraph));
    ds.setValue(columns.at(3), idValue(m_item));
}

} // namespace vc::orders
