#pragma once
// The description of one tab of the personnel card: a list of one worker's rows of one table and
// the editor of a row. A tab is written as a TCardTabDef (its table, the list's select, filter and
// order, the defaults of a new row, the columns a copy takes, the grid columns and editor fields);
// the generic tab window (cardtabs/ui/CardTabForm) reads it, and a tab with rules of its own
// subclasses that window.
//
//     const TCardTabDef& Mova() {
//         static const TCardTabDef def = [] {
//             TCardTabDef d;
//             d.name = "TFormReg_Kadr_Mova";  d.editorName = "TFormReg_Kadr_MovaEd";
//             d.caption = "Іноземні мови";
//             d.table = "REG_KADR_MOVA";  d.alias = "mova";
//             d.select = "select mova.*, dic_mova.nazva from reg_kadr_mova mova "
//                        "left join dic_mova on dic_mova.dic_mova_id = mova.dic_mova_id";
//             d.filters = {{"Мова", "dic_mova.nazva"}};
//             d.orderBy = "dic_mova.nazva";
//             d.defaults = {{"MOVA_STUP", "-"}, {"DIC_MOVA_ID", 0}};
//             d.copiedFields = {"DIC_MOVA_ID", "MOVA_STUP"};
//             d.columns = {{"NAZVA", "Мова"}, {"MOVA_STUP", "Ступінь володіння"}};
//             d.fields = {...};
//             return d;
//         }();
//         return def;
//     }
//
// The worker's key and the typed filter texts reach the statement as bound parameters; the texts
// of a description are the program's own.
#include "core/keys/Keys.h"
#include "shell/framework/TableDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::cardtabs {

// One filter box of the tab's lower panel: its caption and the text column it matches by prefix,
// case-insensitively.
struct TCardFilterDef {
    QString caption;
    QString column; // an expression of the select ("dic_mova.nazva"); empty: the window's own rule
};

struct TCardTabDef {
    QString name;        // the list window's name ("TFormReg_Kadr_Mova"); stored layouts key on it
    QString editorName;  // the editor's name ("TFormReg_Kadr_MovaEd")
    QString caption;     // the card page's caption
    QString editorCaption; // when it differs from the caption

    QString table;       // "REG_KADR_MOVA"; its own id is <table>_ID
    QString alias;       // the table's alias in the select ("mova")
    // The select without a where clause: the worker condition is added on the alias.
    QString select;
    // A fixed condition of the program's own after the worker's (" and vchen.tip_vchen = 'звання'"),
    // for a tab that lists one kind of the table's rows; empty: none.
    QString condition;
    QList<TCardFilterDef> filters;
    // A whole-number range filter of two spin boxes ("<caption> з", "по"), always applied; empty
    // column: none.
    QString rangeColumn;
    QString rangeCaption;
    int rangeFromMax = 999999999;
    int rangeToMax = 999999999;
    QString orderBy;     // orders the first filtering after each showing only
    QStringList sortTail; // a sort by a title ends with these columns, in its direction

    // A new row: column -> value (texts that must not stay empty are given "-" here).
    QVariantMap defaults;
    // Columns a new row starts with the program's working date in.
    QStringList workingDateFields;
    // The columns a copy takes from the current row.
    QStringList copiedFields;
    // The rows can be made by a personnel order (their order-link columns are checked before a
    // change or a deletion).
    bool orderLinked = false;
    // The question before a deletion; empty: "Ви дійсно бажаєте вилучити цей запис?".
    QString deleteQuestion;

    QList<TColumnDef> columns;
    QList<TFieldDef> fields;

    QString ownIdField() const { return table + QStringLiteral("_ID"); }
    QStringList keyFields() const;
};

// A tab's description begun: its list window `name` (the editor's is `name` + "Ed"), the card
// page's caption, the table and its alias in the select.
TCardTabDef CardTabOf(const QString& name, const QString& caption, const QString& table, const QString& alias);

// The worker-key columns every card table begins with.
QStringList WorkerKeyFields();

// The list's statement for one worker and the typed filter texts (one per filter box, in order):
// the select, the worker condition and one prefix condition per non-blank text, all values bound;
// the order clause when withOrder.
struct TCardTabStatement {
    QString sql;
    QVariantMap params;
};
// The range filter's bounds go in `rangeFrom`/`rangeTo` (ignored without a range column).
TCardTabStatement BuildCardTabStatement(const TCardTabDef& def, const TWorkerKey& worker,
                                        const QStringList& filterTexts, bool withOrder, int rangeFrom = 0,
                                        int rangeTo = 999999999);

// A dictionary description registered with the program by its window name; nullptr when that
// dictionary is not part of the program (a lookup field then takes the code as a number).
const TTableDef* RegisteredDictionary(const QString& name);
// A field picking a record of the named dictionary, or a number field when it is not registered.
TFieldDef DictionaryField(const QString& field, const QString& label, const QString& dictionary);

// The generic editor's description of a tab (its fields over the tab's table and key).
TTableDef EditorTableDef(const TCardTabDef& def);

// The order-link columns of an order-linked row, in the order the order check takes them.
QString OrderLinkFields();

} // namespace vc::cardtabs
