#pragma once
// An item of a personnel order as the card records see it: the records made or changed by an
// order keep its link in four columns (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID,
// REG_NAKAZ_TXT_P_ID: order group, order, paragraph and item, optionally with a suffix such as
// "0" for a second link of the row) and copies of the order's number and date. The item is read
// from the order tables within the worker's institution; a link to another institution's item,
// or to an item that is gone, loads nothing.

#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vc::db {
class Database;
class DataSet;
} // namespace vc::db

namespace vc::orders {

// The four link column names, each followed by `suffix`.
QStringList OrderLinkColumns(const QString& suffix = {});

// An order's number as it is shown: its number with the abbreviation of its group ("12-к"; the
// abbreviation follows directly when it has a separator of its own such as "-" or "/"). Without
// a group row only the number; without a number nothing.
QString OrderNumberText(const QVariant& number, const QVariant& abbreviation, bool groupFound);

class TOrderItem {
public:
    // Reads the item (and its order) of `institution`; false, and nothing loaded, when there is none.
    bool Load(db::Database& db, const TInstitutionKey& institution, int group, int order, int paragraph, int item);
    // Loads the item linked from the current row of `ds` by its link columns (each followed by
    // `suffix`); a row without a link loads nothing.
    bool LoadFromRow(const db::DataSet& ds, const TInstitutionKey& institution, const QString& suffix = {});

    bool Loaded() const { return m_loaded; }
    TInstitutionKey Institution() const { return m_institution; }
    int Group() const { return m_group; }
    int Order() const { return m_order; }
    int Paragraph() const { return m_paragraph; }
    int Item() const { return m_item; }
    // The order's number ("12-к") and date.
    QString Number() const { return m_number; }
    QDate OrderDate() const { return m_date; }
    // The item's text as the order states it.
    QString Text() const { return m_text; }
    // The item's number: the order's number, ", п." and the paragraph, "." and the item; the
    // paragraph and item parts are left out when they are negative ("12-к, п.1.2").
    QString OrderNumber() const;

    // Writes the link into the current row of `ds` (put into edit state unless it is being
    // edited or inserted): the order date and the item's number into the date and number
    // columns, the group (when the row has that column), order, paragraph and item into the
    // link columns, every name followed by `suffix`; negative ids are written as empty.
    void SetDataset(db::DataSet& ds, const QString& suffix = {}, const QString& numberField = QStringLiteral("NAKAZ_NOM"),
                    const QString& dateField = QStringLiteral("NAKAZ_DATA")) const;

    // The item was made through a record editor's order button.
    bool ManualCreated = false;
    // The item chosen there already existed in the order register.
    bool Existing = false;
    // The item is being made by the order machinery (its editors' order buttons are disabled).
    bool Created = false;

private:
    void clear();

    bool m_loaded = false;
    TInstitutionKey m_institution;
    int m_group = -1, m_order = -1, m_paragraph = -1, m_item = -1;
    QString m_number;
    QDate m_date;
    QString m_text;
};

} // namespace vc::orders
