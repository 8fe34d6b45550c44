#pragma once
// Order kinds and types. An order group (dic_gr_nakaz) holds types (dic_gr_pitan: the paragraphs
// an order is divided into, in a two-level tree), a type holds kinds (dic_tip_dogov: the item's
// wording). A kind carries the template of the item's text (PRIKAZ) and of the work-book entry
// (VIDOM_ROB), the labour-code article, what the item does to the worker's records (RED_NOV),
// the record editors it opens (FORMS), fixed field values for them (PARAMETERS), a sample text,
// the default basis and ending. Kind 0 of every type is its placeholder "-".
//
// Also the order text dictionaries the items read: basis texts (dic_pidstava), group
// abbreviations (dic_gr_nakaz.skor) and ending texts (dic_txt_nakaz).

#include "core/db/Forward.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vc::orders {

class TDicOrderItem {
public:
    TDicOrderItem() = default;
    // Sets the key and loads it when all three parts are 0 or more.
    TDicOrderItem(db::Database& db, int registry, int paragraph, int item);
    explicit TDicOrderItem(db::Database& db) : m_db(&db) {}

    void SetDatabase(db::Database& db) { m_db = &db; }
    db::Database* Database() const { return m_db; }

    // Reads the kind; false (the previous values kept) when there is no such kind.
    bool Load(int registry, int paragraph, int item);
    bool Load() { return Load(m_registry, m_paragraph, m_item); }
    // The first kind whose name is exactly `name`.
    bool LoadByName(const QString& name);

    bool Loaded() const { return m_loaded; }
    bool Selected() const { return m_loaded; }
    bool Equal(int registry, int paragraph, int item) const {
        return m_registry == registry && m_paragraph == paragraph && m_item == item;
    }
    void Clear();
    // Copies key, texts, ids and the loaded flag of another kind (also its sample text).
    void SetValues(const TDicOrderItem& other);
    // The same without the sample text.
    void Assign(const TDicOrderItem& other);

    int Registry() const { return m_registry; }
    int Paragraph() const { return m_paragraph; }
    int Item() const { return m_item; }
    void SetRegistry(int v) { m_registry = v; }
    void SetParagraph(int v) { m_paragraph = v; }
    void SetItem(int v) { m_item = v; }

    // The template of the order text.
    QString Text() const { return m_text; }
    // The kind's name; a kind of a sub-type is named "<type text> (<name>)".
    QString Name();
    QString StoredName() const { return m_name; }
    QString Action() const { return m_action; }
    void SetAction(const QString& v) { m_action = v; }
    QString Forms() const { return m_forms; }
    QString Parameters() const { return m_parameters; }
    QString TrudText() const { return m_trudtext; }
    QString KZOT() const { return m_kzot; }
    QString Sample() const { return m_sample; }
    int Reason() const { return m_reason; }
    int EndTextId() const { return m_endtext; }
    // The basis text of Reason (dic_pidstava.nazva); empty for none.
    QString ReasonText() const;
    // The ending text of EndTextId (dic_txt_nakaz.nazva); empty for none.
    QString EndText() const;
    // The value of one assignment "name=value" of PARAMETERS (trimmed); empty when absent.
    QString ParametersValue(const QString& name) const;
    // The text of the kind's type as written in orders (dic_gr_pitan.nazva).
    QString GetParagraphName() const;
    // The editor names of FORMS: split at commas, blanks and line breaks; a text in double
    // quotation marks stays one entry.
    QStringList FormsList() const;

    // The labour-code articles of the built-in hiring (1,1,1) and dismissal (1,3,3) kinds.
    static QString DefaultAccedeKzot(db::Database& db);
    static QString DefaultDiscardKzot(db::Database& db);

    // Deletes one kind (item > 0) or a type with all its kinds (item <= 0, paragraph > 0), in one
    // transaction; false when nothing is named or a statement fails (nothing deleted then).
    static bool Delete(db::Database& db, int registry, int paragraph, int item);

    // Only for the tests and the kind editor: sets the texts as an unsaved kind.
    void SetTexts(const QString& name, const QString& text, const QString& trudText = {});

private:
    friend class TOrderItem; // an item reads its kind with itself
    // Takes the kind as read into `q` (its columns NAZVA, PRIKAZ, RED_NOV, FORMS, KZOT,
    // VIDOM_ROB, PARAMETERS, DIC_PIDSTAVA_ID, DIC_TXT_NAKAZ_ID1 and TXT_HELP).
    void takeRow(const db::Query& q, int registry, int paragraph, int item);

    db::Database* m_db = nullptr;
    int m_registry = -1, m_paragraph = -1, m_item = -1;
    QString m_name, m_text, m_kzot, m_trudtext, m_action, m_forms, m_parameters, m_sample;
    int m_reason = 0, m_endtext = 0;
    bool m_loaded = false;
};

class TDicOrderParagraph {
public:
    explicit TDicOrderParagraph(db::Database& db, int registry = -1, int paragraph = -1)
        : m_db(&db), m_registry(registry), m_paragraph(paragraph) {}

    bool Load(int registry, int paragraph);
    bool Loaded() const { return m_loaded; }
    // Empties the names, sets the group and draws a new type code within it; the type is new.
    void New(int registry);
    // False for a new type whose key is already taken, and for a stored type given the code of
    // another type of its group.
    bool CanSave() const;
    // Another type of the group already has this text in orders (`nazva`, compared trimmed and
    // without regard to case), as the dictionary's "Копія" checks it. A stored type whose text is
    // unchanged, and a sub-type (its text is its parent's), are not checked.
    bool NameTaken() const;
    // Stores the type; a new one together with its placeholder kind 0 "-" (one transaction).
    // A stored type whose code was changed moves to the new code with everything that names it:
    // its kinds, its sub-types, its ending texts, the order paragraphs and items, the posts and
    // work-book entries.
    // Refused (false) when NameTaken() or !CanSave(). A stored type is written only while the
    // texts and the parent this object changed still hold what it read: a type another
    // workstation changed in the same field, or deleted, is refused (the reason in LastError).
    bool Save();
    // Why the last Save failed (empty after a success or a refusal by NameTaken or CanSave).
    QString LastError() const { return m_lastError; }
    void Clear();

    int Registry() const { return m_registry; }
    int Paragraph() const { return m_paragraph; }
    int Parent() const { return m_parent; }
    QString Name() const { return m_name; }
    QString FullName() const { return m_fullname; }
    bool IsNew() const { return m_new; }
    void SetRegistry(int v) { m_registry = v; }
    void SetParagraph(int v) { m_paragraph = v; }
    void SetParent(int v) { m_parent = v; }
    void SetName(const QString& v) { m_name = v; }
    void SetFullName(const QString& v) { m_fullname = v; }

private:
    db::Database* m_db;
    int m_registry, m_paragraph, m_parent = -1;
    QString m_name, m_fullname;
    QString m_storedName; // nazva as loaded
    QString m_storedFullName; // nazva_2 as loaded
    QVariant m_storedParent; // parent as loaded (null: none)
    int m_storedParagraph = -1; // the code as loaded
    QString m_lastError;
    bool m_new = false, m_loaded = false;
};

// The order text dictionaries as the order objects read them.
namespace dictionaries {
// The abbreviation of an order group (dic_gr_nakaz.skor); found tells whether the group exists.
QString GroupAbbreviation(db::Database& db, int group, bool* found = nullptr);
// dic_gr_nakaz.nazva; empty for a missing group.
QString GroupName(db::Database& db, int group);
// dic_pidstava.nazva; empty for an id of 0 or less or a missing row.
QString BasisText(db::Database& db, int id);
// dic_txt_nakaz.nazva; empty for an id of 0 or less or a missing row.
QString EndingText(db::Database& db, int id);
// The ending texts that fit a group and type: those of the type, then those of the whole group
// (no type), then those of no group, each set by code.
QStringList EndingTexts(db::Database& db, int group, int type);
} // namespace dictionaries

} // namespace vc::orders
