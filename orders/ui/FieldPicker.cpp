#include "orders/ui/FieldPicker.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "orders/OrderLinks.h"
#include "orders/OrderText.h"
#include "orders/ui/OrderListGrid.h"
#include "shell/forms/DialogButtons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

// The case letters in the order of the radio buttons after "Не відмінювати".
const QStringList& caseLetters() {
    static const QStringList letters{QStringLiteral("N"), QStringLiteral("G"), QStringLiteral("D"),
                                     QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("L")};
    return letters;
}

QTableWidget* vocabularyGrid(const QString& name, const QStringList& titles) {
    QTableWidget* grid = OrderListGrid(name, titles, nullptr, true);
    grid->setSortingEnabled(true);
    return grid;
}

void fillGrid(QTableWidget* grid, db::Database& db, const QString& sql, const QVariantMap& params) {
    grid->setSortingEnabled(false);
    grid->setRowCount(0);
    sql::ForEachRow(db, sql, params, [&](const db::Query& q) {
        const int n = grid->rowCount();
        grid->insertRow(n);
        grid->setItem(n, 0, new QTableWidgetItem(q.value(0).toString().trimmed()));
        grid->setItem(n, 1, new QTableWidgetItem(q.value(1).toString().trimmed()));
        grid->item(n, 0)->setData(Qt::UserRole, q.value(2));
    });
    grid->setSortingEnabled(true);
}

bool locateName(QTableWidget* grid, const QString& name) {
    for (int i = 0; i < grid->rowCount(); ++i)
        if (grid->item(i, 1)->text().compare(name, Qt::CaseInsensitive) == 0) {
            grid->selectRow(i);
            return true;
        }
    return false;
}

} // namespace

QString TSelectFieldForm::Placeholder(const QString& table, const QString& column, const QString& caseLetter) {
    QString text = QLatin1Char('[') + table.trimmed().toUpper() + QLatin1Char('.') + column.trimmed().toUpper();
    if (caseLetter.isEmpty())
        return text + QLatin1Char(']');
    QString part = QStringLiteral("U");
    if (table.trimmed().compare(QStringLiteral("REG_KADR_PD"), Qt::CaseInsensitive) == 0) {
        const QString c = column.trimmed().toUpper();
        if (c == QStringLiteral("PRIZVISCHE"))
            part = QStringLiteral("L");
        else if (c == QStringLiteral("IMYA") || c == QStringLiteral("POBATKOVI"))
            part = QStringLiteral("N");
    }
    return text + QLatin1Char('<') + caseLetter + part + QStringLiteral(">]");
}

TSelectFieldForm::TSelectFieldForm(db::Database& db, const QString& field, const QString& defaultTable,
                                   const QString& defaultField, QWidget* parent)
    : TFParent(parent), m_db(db) {
    setObjectName(QStringLiteral("SelectFieldForm"));
    setWindowTitle(tr("Вибір полів"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal);
    m_tables = vocabularyGrid(QStringLiteral("TablesGrid"), {tr("Назва таблиці"), tr("Назва")});
    m_fields = vocabularyGrid(QStringLiteral("FieldsGrid"), {tr("Назва таблиці"), tr("Назва")});
    split->addWidget(m_tables);
    split->addWidget(m_fields);
    auto* cases = new QGroupBox(tr("Відмінок"));
    cases->setObjectName(QStringLiteral("CaseGroup"));
    auto* cl = new QVBoxLayout(cases);
    for (const QString& caption : {tr("Не відмінювати"), tr("Називний"), tr("Родовий"), tr("Давальний"), tr("Орудний"),
                                   tr("Знахідний"), tr("Місцевий")}) {
        auto* b = new QRadioButton(caption);
        cl->addWidget(b);
        m_cases << b;
    }
    cl->addStretch(1);
    m_cases.first()->setChecked(true);
    split->addWidget(cases);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 2);
    top->addWidget(split, 1);
    const TDialogButtons buttons = AddDialogButtons(top, tr("Вибрати"));
    buttons.ok->setToolTip(QStringLiteral("F2"));
    connect(buttons.ok, &QPushButton::clicked, this, [this] { Choose(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_fields, &QTableWidget::cellDoubleClicked, this, [this] { Choose(); });

    // The placeholder to start from decides the table, the column and the case.
    QString table = defaultTable, column = defaultField;
    if (!field.trimmed().isEmpty()) {
        QString modifiers;
        TOrderText::ParseAlterField(field, table, column, modifiers);
        SetCase(modifiers.left(1));
    }
    m_startField = column;
    fillGrid(m_tables, db, QStringLiteral("select nazva_rus, nazva, dic_tables_id from dic_tables order by 1"), {});
    connect(m_tables, &QTableWidget::currentCellChanged, this, [this] { loadFields(); });
    if (!LocateTable(table) && m_tables->rowCount() > 0)
        m_tables->selectRow(0);
    loadFields();
    resize(900, 520);
}

void TSelectFieldForm::loadFields() {
    const int row = m_tables->currentRow();
    if (row < 0) {
        m_fields->setRowCount(0);
        return;
    }
    const QString keep = m_fields->currentRow() >= 0 ? m_fields->item(m_fields->currentRow(), 1)->text() : m_startField;
    fillGrid(m_fields, m_db,
             QStringLiteral("select nazva_rus, nazva, dic_fields_id from dic_fields where dic_tables_id = :t order by nazva"),
             {{QStringLiteral("t"), m_tables->item(row, 0)->data(Qt::UserRole)}});
    if (!LocateField(keep) && !LocateField(m_startField) && m_fields->rowCount() > 0)
        m_fields->selectRow(0);
}

bool TSelectFieldForm::LocateTable(const QString& table) { return locateName(m_tables, table); }
bool TSelectFieldForm::LocateField(const QString& field) { return locateName(m_fields, field); }

void TSelectFieldForm::SetCase(const QString& letter) {
    const int at = int(caseLetters().indexOf(letter.toUpper()));
    m_cases[at >= 0 && !letter.isEmpty() ? at + 1 : 0]->setChecked(true);
}

QString TSelectFieldForm::CaseLetter() const {
    for (int i = 1; i < m_cases.size(); ++i)
        if (m_cases[i]->isChecked())
            return caseLetters()[i - 1];
    return {};
}

bool TSelectFieldForm::Choose() {
    const int t = m_tables->currentRow(), f = m_fields->currentRow();
    if (t < 0 || f < 0) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    Field = Placeholder(m_tables->item(t, 1)->text(), m_fields->item(f, 1)->text(), CaseLetter());
    accept();
    return true;
}

QString TSelectFieldForm::SelectField(db::Database& db, const QString& field, const QString& defaultTable,
                                      const QString& defaultField, QWidget* parent) {
    TSelectFieldForm picker(db, field, defaultTable, defaultField, parent);
    if (picker.exec() != QDialog::Accepted)
        return {};
    return picker.Field;
}

} // namespace vc::orders

#include "moc_FieldPicker.cpp"
