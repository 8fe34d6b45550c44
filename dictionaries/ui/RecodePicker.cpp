#include "dictionaries/ui/RecodePicker.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/metadata/SysTable.h"
#include "core/rules/SqlNames.h"
#include "shell/errors/ExceptionHandler.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::dictionaries {

namespace {

const QString& ident(const QString& n) { return RequireSqlName(n, "recode picker"); }

// The column that names a record of the table.
QString nameColumnOf(const QStringList& fields) {
    for (const char* c : {"NAZVA", "NAME", "ALTERWORD"})
        if (fields.contains(QString::fromLatin1(c)))
            return QString::fromLatin1(c);
    return {};
}

} // namespace

TRecodeRecordPicker::TRecodeRecordPicker(db::Database& db, const QString& table, const QList<qint64>& start,
                                         QWidget* parent)
    : QDialog(parent), m_db(db), m_table(table.trimmed().toUpper()), m_start(start) {
    setObjectName(QStringLiteral("TRecodeRecordPicker"));
    QStringList fields;
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        m_pk = GetPrimaryKeyFields(m_table, &tr);
        fields = GetFieldNames(m_table, &tr);
        QString caption = GetTableCaption(m_table, &tr);
        setWindowTitle(caption.trimmed().isEmpty() ? m_table : caption);
        // A leading key column names its master dictionary (the column without "_ID").
        for (int i = 0; i + 1 < m_pk.size(); ++i) {
            QString master = m_pk.at(i);
            if (master.endsWith(QStringLiteral("_ID")))
                master.chop(3);
            m_masterTables << master;
        }
        tr.commit();
    }
    m_nameColumn = nameColumnOf(fields);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int i = 0; i < m_masterTables.size(); ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Master%1").arg(i + 1));
        box->setMinimumContentsLength(40);
        m_masters << box;
        QString caption;
        {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            tr.start();
            caption = GetTableCaption(m_masterTables.at(i), &tr);
            tr.commit();
        }
        form->addRow(caption.trimmed().isEmpty() ? m_masterTables.at(i) : caption, box);
    }
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("EFilter"));
    form->addRow(tr("Назва"), m_filter);
    layout->addLayout(form);
    m_records = new QTableWidget(0, 2, this);
    m_records->setObjectName(QStringLiteral("GridRecords"));
    m_records->setHorizontalHeaderLabels({tr("Код"), tr("Назва")});
    m_records->horizontalHeader()->setStretchLastSection(true);
    m_records->verticalHeader()->hide();
    m_records->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_records->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_records->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_records, 1);
    auto* buttons = new QDialogButtonBox(this);
    auto* choose = buttons->addButton(tr("Вибрати"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("bSelect"));
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(choose, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Choose(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_records, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { Choose(); }); });
    connect(m_filter, &QLineEdit::textChanged, this, [this] { RunGuarded(this, [this] { fillRecords(); }); });
    for (int i = 0; i < m_masters.size(); ++i)
        connect(m_masters[i], &QComboBox::currentIndexChanged, this, [this, i] {
            RunGuarded(this, [this, i] {
                if (i + 1 < m_masters.size())
                    fillMaster(i + 1);
                else
                    fillRecords();
            });
        });
    if (m_masters.isEmpty())
        fillRecords();
    else
        fillMaster(0);
    resize(560, 520);
}

QList<qint64> TRecodeRecordPicker::chosenMasters(int upTo) const {
    QList<qint64> values;
    for (int i = 0; i < upTo && i < m_masters.size(); ++i)
        values << m_masters[i]->currentData().toLongLong();
    return values;
}

void TRecodeRecordPicker::fillMaster(int level) {
    QComboBox* box = m_masters[level];
    const QSignalBlocker block(box);
    box->clear();
    const QString master = m_masterTables.at(level);
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const QStringList masterPk = GetPrimaryKeyFields(master, &tr);
    const QString name = nameColumnOf(GetFieldNames(master, &tr));
    if (!masterPk.isEmpty() && !name.isEmpty()) {
        // The master's rows under the masters chosen above it (its leading key columns).
        const QList<qint64> above = chosenMasters(level);
        QString sql = QStringLiteral("select ") + ident(masterPk.last()) + QStringLiteral(", ") + ident(name) +
                      QStringLiteral(" from ") + ident(master) + QStringLiteral(" where 0 = 0");
        for (int i = 0; i < above.size() && i + 1 < masterPk.size(); ++i)
            sql += QStringLiteral(" and ") + ident(masterPk.at(i)) + QStringLiteral(" = :M") + QString::number(i);
        sql += QStringLiteral(" order by 2");
        db::Query q(m_db, tr);
        q.prepare(sql);
        for (int i = 0; i < above.size() && i + 1 < masterPk.size(); ++i)
            q.setParam(QStringLiteral("M") + QString::number(i), above.at(i));
        q.execute();
        while (q.next())
            box->addItem(q.value(1).toString().trimmed(), q.value(0));
        q.close();
    }
    tr.commit();
    const int at = level < m_start.size() ? box->findData(m_start.at(level)) : -1;
    box->setCurrentIndex(at >= 0 ? at : (box->count() > 0 ? 0 : -1));
    if (level + 1 < m_masters.size())
        fillMaster(level + 1);
    else
        fillRecords();
}

void TRecodeRecordPicker::fillRecords() {
    m_records->setRowCount(0);
    if (m_pk.isEmpty() || m_nameColumn.isEmpty())
        return;
    const QList<qint64> masters = chosenMasters(int(m_masters.size()));
    for (QComboBox* box : m_masters)
        if (box->currentIndex() < 0)
            return; // no master chosen: nothing under it
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    QString sql = QStringLiteral("select ") + ident(m_pk.last()) + QStringLiteral(", ") + ident(m_nameColumn) +
                  QStringLiteral(" from ") + ident(m_table) + QStringLiteral(" where 0 = 0");
    for (int i = 0; i < masters.size(); ++i)
        sql += QStringLiteral(" and ") + ident(m_pk.at(i)) + QStringLiteral(" = :M") + QString::number(i);
    const QString typed = m_filter->text().trimmed();
    if (!typed.isEmpty())
        sql += QStringLiteral(" and upper(") + ident(m_nameColumn) +
               QStringLiteral(") like upper(cast(:NAME as varchar(8191) character set WIN1251))");
    sql += QStringLiteral(" order by 2, 1");
    db::Query q(m_db, tr);
    q.prepare(sql);
    for (int i = 0; i < masters.size(); ++i)
        q.setParam(QStringLiteral("M") + QString::number(i), masters.at(i));
    if (!typed.isEmpty())
        q.setParam(QStringLiteral("NAME"), typed + QLatin1Char('%'));
    q.execute();
    int current = -1;
    while (q.next()) {
        const int r = m_records->rowCount();
        m_records->insertRow(r);
        auto* code = new QTableWidgetItem(QString::number(q.value(0).toLongLong()));
        code->setData(Qt::UserRole, q.value(0).toLongLong());
        m_records->setItem(r, 0, code);
        m_records->setItem(r, 1, new QTableWidgetItem(q.value(1).toString().trimmed()));
        if (!m_start.isEmpty() && q.value(0).toLongLong() == m_start.last())
            current = r;
    }
    q.close();
    tr.commit();
    if (m_records->rowCount() > 0)
        m_records->selectRow(current >= 0 ? current : 0);
}

bool TRecodeRecordPicker::Choose() {
    const int row = m_records->currentRow();
    if (row < 0 || row >= m_records->rowCount()) {
        ShowInfo(tr("Запис не вибрано"));
        return false;
    }
    m_key = chosenMasters(int(m_masters.size()));
    m_names.clear();
    for (QComboBox* box : m_masters)
        m_names << box->currentText();
    m_key << m_records->item(row, 0)->data(Qt::UserRole).toLongLong();
    m_names << m_records->item(row, 1)->text();
    accept();
    return true;
}

} // namespace vc::dictionaries

#include "moc_RecodePicker.cpp"
