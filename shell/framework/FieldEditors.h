#pragma once
// The field-kind → widget factory of the editors, the lookup field, and the binding of editor
// widgets to the fields of a data set's current row.
//
// A bound widget carries its field's name in the property "dataField" (the error handler finds
// the control of an offending field by it). Every change the user makes is written into the
// field at once while the data set is editing or inserting; a change of the row (a value set by
// code, a refresh) is shown in the widget.
#include "shell/framework/TableDef.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

namespace vc::db {
class Database;
class DataSet;
class Transaction;
struct FieldInfo;
}

namespace vc {

// Where lookup fields read the names of the records they show.
struct TEditorContext {
    db::Database* database = nullptr;
    db::Transaction* transaction = nullptr;
};

// The lookup field: the name of the chosen record, a pick button ("...", Ctrl+F1) that opens the
// lookup table's list window as a picker, and a clear button. Its value is the record's code.
class TLookupEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    TLookupEdit(const TTableDef& lookup, const TEditorContext& context, QWidget* parent = nullptr);

    QVariant value() const { return m_value; }
    void setValue(const QVariant& code);
    QString displayName() const;
    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }
    // Opens the picker on the shown record; true when a record was chosen.
    bool pick();
    const TTableDef& lookupTable() const { return m_lookup; }
    QLineEdit* nameEdit() const { return m_name; }

    // A field whose records are not found by the code alone (a key of several columns, a list
    // restricted by other fields of the row) sets its own picker and name reader. The picker gets
    // the shown name and gives the chosen code (nullopt: nothing chosen); the reader gives the
    // name of a code. Unset: the lookup table's list window and a read by the code.
    using Picker = std::function<std::optional<QVariant>(const QString& shownName)>;
    using NameReader = std::function<QString(const QVariant& code)>;
    void setPicker(Picker picker) { m_picker = std::move(picker); }
    void setNameReader(NameReader reader);
    // Reads the shown name again (after the fields the reader takes changed).
    void refreshName();

signals:
    void valueChanged(const QVariant& code);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString readName(const QVariant& code) const;

    const TTableDef& m_lookup;
    TEditorContext m_context;
    QVariant m_value;
    bool m_readOnly = false;
    QLineEdit* m_name;
    QToolButton* m_pick;
    QToolButton* m_clear;
    Picker m_picker;
    NameReader m_nameReader;
};

// Makes the widget of a field: its name (TFieldDef::objectName), the "dataField" property, the
// length and character limits of its kind and column, read-only and Tab settings.
QWidget* CreateFieldEditor(const TFieldDef& def, const db::FieldInfo* column, const TEditorContext& context,
                           QWidget* parent);

// The value a field editor holds, in the field's terms (an invalid QVariant: empty).
QVariant EditorValue(QWidget* editor, TFieldKind kind);
// Shows a field's value in its editor.
void SetEditorValue(QWidget* editor, TFieldKind kind, const QVariant& value);
// The editor holds no value.
bool EditorIsEmpty(QWidget* editor, TFieldKind kind);

// The widgets bound to the fields of one data set.
class TDataBinding : public QObject {
    Q_OBJECT
public:
    explicit TDataBinding(db::DataSet& dataSet, QObject* parent = nullptr);

    void bind(QWidget* editor, const QString& field, TFieldKind kind);
    // Shows the current row in every widget.
    void load();
    // Shows the current row's value of one field in its widget (after its list was refilled).
    void loadField(const QString& field);
    // A change the user makes while the data set is browsing puts it into edit first (an editor
    // that stays open after saving); without this such a change is not written.
    void setEditOnChange(bool on) { m_editOnChange = on; }
    // Writes every widget's value into its field (the data set must be editing or inserting).
    // False when a field refused its value (valueRefused was sent for it).
    bool store();
    QWidget* editorOf(const QString& field) const;
    QStringList fields() const;
    db::DataSet& dataSet() const { return m_ds; }

signals:
    // A value the field refused (it stays as it was); the message says why in the user's words
    // (empty when only "not a valid value" can be said). Sent once while the user goes on typing
    // in a refused value, and again by every store().
    void valueRefused(const QString& field, const QString& message);

private:
    struct Bound {
        QPointer<QWidget> editor;
        QString field;
        TFieldKind kind;
    };
    bool changed(const Bound& b, bool tellAgain);
    void loadOne(const Bound& b);

    db::DataSet& m_ds;
    QList<Bound> m_bound;
    void reload();

    // Per widget: what it held right after the row was shown in it, and the row's value then.
    QHash<QWidget*, std::pair<QVariant, QVariant>> m_shown;
    // Per widget whose last value the field refused: the field's value then. The widget keeps
    // what the user typed while the field keeps that value.
    QHash<QWidget*, QVariant> m_refused;
    bool m_loading = false;
    bool m_storing = false;
    bool m_editOnChange = false;
};

} // namespace vc
