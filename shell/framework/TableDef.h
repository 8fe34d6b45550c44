#pragma once
// The description of a table's list and editor windows. A dictionary (or any table edited through
// the common list protocol) is written as one TTableDef: its table and key, the three query texts
// of its list, the grid columns and the editor fields. The generic list window (TTableListForm)
// and editor window (TTableEditForm) read it; a window with rules of its own subclasses them and
// overrides their hooks.
//
//     const TTableDef& Gitlo() {
//         static const TTableDef def = [] {
//             TTableDef d;
//             d.name = "TFormDic_Gitlo";  d.editorName = "TFormDic_GitloEd";
//             d.caption = "Вид житла для незабезпечених";
//             d.table = "DIC_GITLO";  d.codeField = "DIC_GITLO_ID";
//             d.baseSql = "select * from dic_gitlo ";
//             d.rangeFormat = "where (dic_gitlo_id>=%D and dic_gitlo_id<=%D) ";
//             d.nameFormat = "and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ";
//             d.columns = {{"DIC_GITLO_ID", "Код"}, {"NAZVA", "Назва"}};
//             d.fields = {TFieldDef::code("DIC_GITLO_ID", "Код"), TFieldDef::text("NAZVA", "Назва")};
//             return d;
//         }();
//         return def;
//     }
//
// Texts in a description are the system's own (Ukrainian) texts; the windows put them through
// the translation catalogue (context "TableDef").
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace vc {

struct TTableDef;

// How a field is edited (the editor factory makes the widget of each kind).
enum class TFieldKind {
    Text,    // one line of text
    Memo,    // several lines of text
    Integer, // a whole number (digits, an optional minus)
    Number,  // a number with a fractional part
    Code,    // a record code: digits only (the editor shows a local code's last four digits)
    Date,    // a date that may be empty (Ctrl+F7: the working date)
    YesNo,   // a check box stored as the data words 'так' / 'ні'
    List,    // a choice among fixed texts, stored as shown
    Lookup,  // the code of a record of another table, picked from that table's list window
};

struct TFieldDef {
    QString field;   // the column
    QString label;   // the caption beside the field
    TFieldKind kind = TFieldKind::Text;
    int length = 0;  // the most characters (Text, Memo) or digits (Integer, Code); 0: no limit
    int decimals = 2; // Number
    bool required = false;  // the editor refuses to save while the field is empty
    bool skipTab = false;   // Tab passes the field by (it can still be clicked)
    bool readOnly = false;
    QStringList items;      // List: the choices
    QStringList values;     // List: the value stored for each choice; empty: stored as shown
    const TTableDef* lookup = nullptr; // Lookup: the table to pick from
    QString widgetName;     // the widget's name; empty: "e" + field

    static TFieldDef text(const QString& field, const QString& label, int length = 0, bool required = false) {
        TFieldDef f = of(TFieldKind::Text, field, label, required);
        f.length = length;
        return f;
    }
    static TFieldDef code(const QString& field, const QString& label, int digits = 9) {
        TFieldDef f = of(TFieldKind::Code, field, label, true);
        f.length = digits;
        return f;
    }
    static TFieldDef of(TFieldKind kind, const QString& field, const QString& label, bool required = false) {
        TFieldDef f;
        f.field = field;
        f.label = label;
        f.kind = kind;
        f.required = required;
        return f;
    }
    static TFieldDef lookupOf(const QString& field, const QString& label, const TTableDef* table,
                              bool required = false) {
        TFieldDef f = of(TFieldKind::Lookup, field, label, required);
        f.lookup = table;
        return f;
    }
    QString objectName() const { return widgetName.isEmpty() ? QStringLiteral("e") + field : widgetName; }
};

// A grid column.
struct TColumnDef {
    TColumnDef() = default;
    TColumnDef(QString fieldName, QString captionText = QString(), int widthPx = 0, QString fmt = QString())
        : field(std::move(fieldName)), caption(std::move(captionText)), width(widthPx), format(std::move(fmt)) {}
    QString field;
    QString caption;
    int width = 0;   // pixels; 0: fitted to the texts
    QString format;  // dates: "dd.MM.yyyy"...; numbers: digits after the point
    // Stored value -> the text shown (through the translation catalogue); when set, a value not
    // listed shows nothing.
    QList<std::pair<QString, QString>> texts;
};

// Who may add records (New and Copy).
enum class TAddRight {
    General,    // only with the switches for system or prefixed codes
    Extendable, // the table is one of the extendable dictionaries: every user
    Always,     // New is always allowed (Copy follows the general rule)
    AlwaysCopyOwn, // New is always allowed; Copy of a record whose code this installation may change
};

struct TTableDef {
    QString name;       // the list window's name ("TFormDic_Gitlo"); stored layouts key on it
    QString editorName; // the editor's name ("TFormDic_GitloEd")
    QString caption;    // the caption of both windows
    QString editorCaption; // the editor's caption when it differs from the list's
    QString menuCommand; // the main menu's command that opens the list for browsing

    QString table;      // the table written ("DIC_GITLO")
    QString codeField;  // the record's own code, the last key column ("DIC_GITLO_ID")
    QStringList keyFields; // the whole primary key, the code last; empty: the code alone
    QString nameField = QStringLiteral("NAZVA");
    TAddRight addRight = TAddRight::General;
    // The code follows the dictionary code protocol (the installation prefix, system codes).
    bool dictionaryCodes = true;
    // Columns besides the parent key that a duplicate name must share to count (";"-separated).
    QString duplicateNameColumns;

    // The list's query: the base select, the code range ("%D" twice: from, to) and the name
    // condition ("%S": the typed name, bound as a parameter). The base either ends in a where
    // clause or the range begins with "where". Empty range or name: that filter is not offered.
    QString baseSql;
    QString rangeFormat;
    QString nameFormat;
    QString orderBy; // empty: the code column in lower case
    // A picker opens on the record whose name equals SelectedRecordName; otherwise on the first
    // whose name begins with it.
    bool startOnExactName = false;

    QList<TColumnDef> columns;
    QList<TFieldDef> fields;
    // Sorting on one of these columns sorts on it (in the chosen direction), then on the others
    // in this order, ascending.
    QStringList sortGroup;
    // Every sort by a title ends with these columns (those not chosen), in the chosen column's
    // direction.
    QStringList sortTail;

    // Several records can be ticked (the query yields the column ISSELECT).
    bool multiSelect = false;
    // Edit of a record the user may not change opens it to be read ("Зберегти" disabled) instead
    // of refusing it.
    bool readOnlyView = false;

    QStringList keyColumns() const { return keyFields.isEmpty() ? QStringList{codeField} : keyFields; }
    QString orderField() const { return orderBy.isEmpty() ? codeField.toLower() : orderBy; }
    const TFieldDef* fieldDef(const QString& column) const;
};

// The descriptions known to the program by their window name, for the menus and the dispatcher.
void RegisterTableDef(const TTableDef* def);
const TTableDef* FindTableDef(const QString& name);
QList<const TTableDef*> RegisteredTableDefs();

// A text of a description through the translation catalogue.
QString TableDefText(const QString& text);

} // namespace vc
