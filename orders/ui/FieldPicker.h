#pragma once
// "Вибір полів": a table and a column of the template field vocabulary (dic_tables, dic_fields)
// with a grammatical case, turned into a finished placeholder such as
// [REG_KADR_PD.PRIZVISCHE<GL>] for the order-kind templates.

#include "core/db/Forward.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::orders {

class TSelectFieldForm : public TFParent {
    Q_OBJECT
public:
    // `field`: the placeholder to start from (its table, column and case preselected); else the
    // table and column `defaultTable`, `defaultField`.
    TSelectFieldForm(db::Database& db, const QString& field, const QString& defaultTable, const QString& defaultField,
                     QWidget* parent = nullptr);

    // The placeholder of a table, a column and a case letter (N, G, D, A, Z, L; empty: not
    // declined). The name-part letter: L for the surname and N for the first name and
    // patronymic of REG_KADR_PD, U for every other column.
    static QString Placeholder(const QString& table, const QString& column, const QString& caseLetter);
    // Opens the picker; the placeholder built after OK, empty after cancel.
    static QString SelectField(db::Database& db, const QString& field, const QString& defaultTable = {},
                               const QString& defaultField = {}, QWidget* parent = nullptr);

    // Positions the lists (false when the table or column is not listed).
    bool LocateTable(const QString& table);
    bool LocateField(const QString& field);
    // Chooses the case by its letter ("" not declined).
    void SetCase(const QString& letter);
    QString CaseLetter() const;
    // "Вибрати": true when a column is current (Field then holds the placeholder).
    bool Choose();

    QTableWidget* Tables() const { return m_tables; }
    QTableWidget* Fields() const { return m_fields; }
    QString Field;

private:
    void loadFields();

    db::Database& m_db;
    QString m_startField;
    QTableWidget* m_tables;
    QTableWidget* m_fields;
    QList<QRadioButton*> m_cases; // "Не відмінювати", then N, G, D, A, Z, L
};

} // namespace vc::orders
