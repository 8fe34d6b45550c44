#pragma once
// A personnel order: one row of reg_nakaz within an institution and an order group. Its number
// is shown with the group's abbreviation ("15-к"; "15/к" when the abbreviation brings its own
// separator). Saving an order rewrites the copies of its number and date in every personnel
// record linked to it; deleting one deletes its items with their links. Each save and each
// deletion is one transaction: a statement that fails leaves everything as it was.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace vc::orders {

// An order's number as it is shown: its number with the abbreviation of its group ("12-к"; the
// abbreviation follows directly when it has a separator of its own such as "-" or "/"). Without
// a group row only the number; without a number nothing.
QString OrderNumberText(const QVariant& number, const QVariant& abbreviation, bool groupFound);

// One item of an order as the order's lists and its print read it.
struct TOrderItemRow {
    int Group = 0, Type = 0, Kind = 0;
    int Paragraph = 0, Item = 0;
    QString ParagraphName; // the type's name in lists (dic_gr_pitan.nazva_2)
    QString ParagraphText; // the type's text in orders (dic_gr_pitan.nazva)
    QString Text;          // txt_punkt
    QString Basis;         // txt_pidstava
    QString Forms, Parameters;
};

class TOrder {
public:
    TOrder() = default;
    explicit TOrder(db::Database& db, const TInstitutionKey& institution = {}, int registry = 0, int order = 0)
        : m_db(&db), m_institution(institution), m_registry(registry), m_order(order) {}

    void SetDatabase(db::Database& db) { m_db = &db; }
    db::Database* Database() const { return m_db; }

    bool Load(int registry, int order) { return Load(m_institution, registry, order); }
    bool Load(const TInstitutionKey& institution, int registry, int order);
    // Prepares a new order of the group: an id of its own (from the order generator, above every
    // id of the group), the group's next number; nothing is stored before Save.
    bool NewOrder(int registry) { return NewOrder(m_institution, registry); }
    bool NewOrder(const TInstitutionKey& institution, int registry);
    // Inserts or updates the order; an update rewrites the number and date copies of every
    // personnel record linked to the order (and moves them with the order when Order was
    // changed). One transaction; false, with nothing changed, when a statement fails. An update
    // writes the fields changed since the order was read only while the row still holds what
    // was read: an order another workstation changed or deleted meanwhile is refused (the
    // reason in LastError) and the order keeps the values given, still the stored order.
    bool Save();
    // Deletes the order with all its items: with `full` the records that its items brought about
    // are deleted, otherwise unlinked (with `savelink` keeping the item's number and date as
    // text). One transaction. A signed order is not deleted (false).
    bool Delete(bool full, bool savelink);
    // The order has no item.
    bool Empty() const;
    bool Equal(const TInstitutionKey& institution, int registry, int order) const {
        return m_institution == institution && m_registry == registry && m_order == order;
    }
    void Clear();
    void SetValues(const TOrder& other);
    // The items (without merged ones), paragraph by paragraph.
    QList<TOrderItemRow> LoadItems() const;

    bool Loaded() const { return m_loaded; }
    TInstitutionKey Institution() const { return m_institution; }
    void SetInstitution(const TInstitutionKey& key) { m_institution = key; }
    TOrderKey Key() const { return {m_institution, m_registry, m_order}; }
    int Registry() const { return m_registry; }
    int Order() const { return m_order; }
    // While loaded, remembers the stored id: Save moves the order to the new one.
    void SetOrder(int order);
    // The number text: the stored text, or NumberId with the group's abbreviation.
    QString Number() const;
    // The part before the first "-" becomes NumberId (0 when it is no integer).
    void SetNumber(const QString& number);
    int NumberId() const { return m_numberId; }
    void SetNumberId(int v) {
        m_numberId = v;
        m_number.clear();
    }
    QDate OrderDate() const { return m_date; }
    void SetOrderDate(const QDate& d) { m_date = d; }
    bool Signed() const { return m_signed; }
    void SetSigned(bool v) { m_signed = v; }
    QString Note() const { return m_note; }
    void SetNote(const QString& v) { m_note = v; }
    // The database's message of the last failed operation (empty after a success).
    QString LastError() const { return m_lastError; }

    // Unsigning a signed order and deleting an order together with the records its items
    // brought about need the administrator's right; the program sets the check at start (the
    // SYSDBA user and the roles POWERADMIN and SIMPLYADMIN), until then everything is allowed.
    static void SetAdministratorCheck(std::function<bool()> check);
    static bool IsAdministrator();

private:
    friend class TOrderItem; // an item reads its order with itself
    void reset();
    QString composeNumber() const;
    // Takes the order as read into `q` (its columns PIDPIS, NAKAZ_DATE, PRIMITKA and NUMBER);
    // with `abbreviation` the group's abbreviation read with it (nullopt: no such group),
    // otherwise the number is made with the group read apart.
    void takeRow(const db::Query& q, const TInstitutionKey& institution, int registry, int order,
                 const std::optional<QString>* abbreviation = nullptr);

    db::Database* m_db = nullptr;
    TInstitutionKey m_institution;
    int m_registry = 0, m_order = 0, m_previousOrder = 0;
    int m_numberId = 0;
    mutable QString m_number;
    QDate m_date;
    bool m_signed = false;
    bool m_storedSigned = false; // as last loaded or saved
    QVariantMap m_read;          // NAKAZ_DATE, PRIMITKA, PIDPIS, NUMBER as last read or saved
    QString m_note;
    bool m_loaded = false;
    QString m_lastError;
};

} // namespace vc::orders
