#include "service/care/ui/AuditLogWindow.h"
#include "shell/widgets/DateEdit.h"

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "office/export/SuiteChoice.h"
#include "office/ui/TableWidgetGrid.h"
#include "service/security/SecurityService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace vc::care {

namespace {

db::Database* mainDatabase()
{
    TVellData* data = VellData();
    return data ? &data->pFIBDatabase() : nullptr;
}

} // namespace

TfRegLog::TfRegLog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fRegLog"));
    setWindowTitle(tr("Системний лог"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    const auto command = [&](const QString& text, const char* name, const QKeySequence& key, auto run) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, run);
        addAction(a);
        bar->addAction(a);
    };
    command(tr("Фільтр"), "actFilter", QKeySequence(Qt::Key_F12), [this] { ApplyFilter(); });
    command(tr("Скасувати фільтр"), "actFilterCancel", QKeySequence(Qt::Key_F9), [this] { CancelFilter(); });
    command(tr("Вилучити"), "DeleteZ", QKeySequence(Qt::Key_F8), [this] { DeleteCurrent(); });
    command(tr("Вилучити усі відфільтровані записи"), "actDeleteFilter", QKeySequence(), [this] { DeleteFiltered(); });
    command(tr("Друк"), "PrintZ", QKeySequence(Qt::Key_F11), [this] {
        output::TTableWidgetGrid grid(m_grid, {QStringLiteral("InstitutionName"), QStringLiteral("TableName"),
                                               QStringLiteral("OperationName"), QStringLiteral("reg_kadr_pd_id"),
                                               QStringLiteral("reg_id"), QStringLiteral("name"), QStringLiteral("user_name"),
                                               QStringLiteral("date_time")});
        ExportGridToSpreadsheet(grid, nullptr, 0, tr("Системний лог"));
    });

    auto* filters = new QGridLayout;
    layout->addLayout(filters);
    m_table = new QComboBox(this);
    m_table->setObjectName(QStringLiteral("cbTable"));
    m_operation = new QComboBox(this);
    m_operation->setObjectName(QStringLiteral("cbOperation"));
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("cbUser"));
    m_useFrom = new QCheckBox(tr("з"), this);
    m_from = NewDateBox(QDate::currentDate(), this);
    m_from->setCalendarPopup(true);
    m_useTill = new QCheckBox(tr("по"), this);
    m_till = NewDateBox(QDate::currentDate(), this);
    m_till->setCalendarPopup(true);
    filters->addWidget(new QLabel(tr("Таблиця"), this), 0, 0);
    filters->addWidget(m_table, 0, 1);
    filters->addWidget(new QLabel(tr("Операція"), this), 0, 2);
    filters->addWidget(m_operation, 0, 3);
    filters->addWidget(new QLabel(tr("Користувач"), this), 1, 0);
    filters->addWidget(m_user, 1, 1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_useFrom);
    dates->addWidget(m_from);
    dates->addWidget(m_useTill);
    dates->addWidget(m_till);
    filters->addLayout(dates, 1, 2, 1, 2);
    m_table->setMinimumContentsLength(20);
    m_table->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    m_operation->addItems({QString(), tr("додавання"), tr("редагування"), tr("вилучення")});
    m_table->addItem(QString(), QString());
    m_user->addItem(QString());
    if (db::Database* d = mainDatabase()) {
        try {
            for (const auto& [name, title] : AuditTables(*d))
                m_table->addItem(title, name);
            security::TSecurityService users(*d, security::TSecurityService::CurrentCaller());
            users.Reload();
            m_user->addItems(users.UserList());
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("TfRegLog: ") + QString::fromUtf8(e.what()));
        }
    }

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("grLog"));
    m_grid->setColumnCount(8);
    m_grid->setHorizontalHeaderLabels({tr("Назва закладу"), tr("Таблиця"), tr("Операція"), tr("Код 1"), tr("Код 2"),
                                       tr("Опис"), tr("Користувач"), tr("Дата, час")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSortIndicator(7, Qt::DescendingOrder);
    layout->addWidget(m_grid, 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    resize(760, 460);
    ApplyFilter();
}

void TfRegLog::fShow(QWidget* parent)
{
    if (TDBProperties::GetInstance()->User() != QLatin1String("SYSDBA")) {
        ShowInfo(tr("Доступ дозволено лише користувачу SYSDBA"));
        return;
    }
    TfRegLog window(parent);
    window.exec();
}

TAuditFilter TfRegLog::Filter() const
{
    TAuditFilter f;
    f.table = m_table->currentData().toString();
    f.operation = m_operation->currentIndex() - 1;
    f.user = m_user->currentText();
    if (m_useFrom->isChecked())
        f.from = m_from->date();
    if (m_useTill->isChecked())
        f.till = m_till->date();
    return f;
}

void TfRegLog::Filter(const TAuditFilter& f)
{
    m_table->setCurrentIndex(std::max(0, m_table->findData(f.table)));
    m_operation->setCurrentIndex(f.operation + 1);
    const int user = m_user->findText(f.user);
    if (user < 0 && !f.user.isEmpty())
        m_user->addItem(f.user);
    m_user->setCurrentIndex(std::max(0, m_user->findText(f.user)));
    m_useFrom->setChecked(f.from.isValid());
    if (f.from.isValid())
        m_from->setDate(f.from);
    m_useTill->setChecked(f.till.isValid());
    if (f.till.isValid())
        m_till->setDate(f.till);
    ApplyFilter();
}

void TfRegLog::ApplyFilter()
{
    db::Database* d = mainDatabase();
    if (!d)
        return;
    const int row = m_grid->currentRow();
    const int keep = row >= 0 && m_grid->item(row, 0) ? m_grid->item(row, 0)->data(Qt::UserRole).toInt() : -1;
    try {
        m_rows = SelectAuditLog(*d, Filter());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        m_rows.clear();
    }
    // the rows filled unsorted, then sorted as the user last asked (newest first at the start)
    const int sortColumn = m_grid->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder sortOrder = m_grid->horizontalHeader()->sortIndicatorOrder();
    m_grid->setSortingEnabled(false);
    m_grid->setRowCount(int(m_rows.size()));
    int current = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        const TAuditRow& r = m_rows[i];
        const QStringList cells{r.institution, r.table, r.operation, r.workerId.toString(), r.recordId.toString(),
                                r.name, r.user, r.time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, r.id);
            if (c == 7)
                item->setData(Qt::DisplayRole, r.time); // sorted as a time, not as text
            m_grid->setItem(i, c, item);
        }
        if (r.id == keep)
            current = i;
    }
    m_grid->setSortingEnabled(true);
    m_grid->sortItems(sortColumn, sortOrder);
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 0)->data(Qt::UserRole).toInt() == m_rows.value(current).id)
            m_grid->selectRow(i);
}

void TfRegLog::CancelFilter() { Filter(TAuditFilter{}); }

int TfRegLog::RowCount() const { return int(m_rows.size()); }

void TfRegLog::DeleteCurrent()
{
    const int row = m_grid->currentRow();
    db::Database* d = mainDatabase();
    if (!d || row < 0 || row >= m_grid->rowCount())
        return;
    const int id = m_grid->item(row, 0)->data(Qt::UserRole).toInt();
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    try {
        if (!DeleteAuditRow(*d, id))
            ShowError(tr("Доступ дозволено лише користувачу SYSDBA"));
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    ApplyFilter();
}

void TfRegLog::DeleteFiltered()
{
    db::Database* d = mainDatabase();
    if (!d || m_rows.isEmpty())
        return;
    if (!AskYesNo(tr("Вилучити всі відфільтровані записи журналу (%1)?").arg(m_rows.size()), TMsgDlgBtn::mbNo))
        return;
    try {
        if (!DeleteAuditRows(*d, Filter()))
            ShowError(tr("Доступ дозволено лише користувачу SYSDBA"));
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    ApplyFilter();
}

} // namespace vc::care

#include "moc_AuditLogWindow.cpp"
