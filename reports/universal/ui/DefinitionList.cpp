#include "reports/universal/ui/DefinitionList.h"

#include "core/connection/MainConnection.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/GridRoutines.h"
#include "reports/universal/Definitions.h"
#include "shell/errors/ExceptionHandler.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace vc::universal {

TFormDic_Univers::TFormDic_Univers(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("FormDic_Univers"));
    setWindowTitle(tr("Універсальна звітність"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(tr("Назва"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EditNazva"));
    filter->addWidget(m_name, 1);
    m_auto = new QCheckBox(tr("авто"), this);
    m_auto->setObjectName(QStringLiteral("cbAuto"));
    filter->addWidget(m_auto);
    // with "авто" every change of the name filters at once
    connect(m_name, &QLineEdit::textChanged, this, [this] {
        if (m_auto->isChecked())
            FilterZ();
    });
    layout->addLayout(filter);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumnCount(1);
    m_grid->setHorizontalHeaderLabels({tr("Назва")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    const auto action = [&](const char* name, const QString& text, const QKeySequence& key, std::function<void()> slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, slot] { RunGuarded(this, slot); });
        addAction(a);
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name) + QStringLiteral("Button"));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        buttons->addWidget(b);
    };
    action("SelectZ", tr("Вибрати"), QKeySequence(Qt::Key_F2), [this] { SelectZ(); });
    action("NewZ", tr("Новий"), QKeySequence(Qt::Key_F7), [this] { NewZ(); });
    action("CopyZ", tr("Копія"), QKeySequence(Qt::Key_F5), [this] { CopyZ(); });
    action("EditZ", tr("Змінити"), QKeySequence(Qt::Key_F4), [this] { EditZ(); });
    action("DeleteZ", tr("Вилучити"), QKeySequence(Qt::Key_F8), [this] { DeleteZ(); });
    action("FilterZ", tr("Фiльтр"), QKeySequence(Qt::Key_F12), [this] { FilterZ(); });
    action("CancelFilterZ", tr("Скасувати фільтр"), QKeySequence(Qt::Key_F9), [this] {
        m_name->clear();
        FilterZ();
    });
    action("PrintZ", tr("Друк"), QKeySequence(Qt::Key_F11), [this] { ExportTableToOffice(m_grid); });
    // the column widths, from the grid's context menu or F10
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (auto [name, text, key, fitOne] : {std::tuple{"AutoGridZ", tr("Автопідбір ширини колонок"), QKeySequence(Qt::Key_F10), false},
                                           std::tuple{"AutoGridColZ", tr("Автопідбір ширини поточної колонки"), QKeySequence(), true}}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, fitOne] {
            if (fitOne)
                FitCurrentColumnWidth(m_grid);
            else
                FitColumnWidths(m_grid);
        });
        addAction(a);
        m_grid->addAction(a);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { SelectZ(); });
    connect(m_name, &QLineEdit::returnPressed, this, [this] { FilterZ(); });
    FilterZ();
}

int TFormDic_Univers::currentId() const
{
    const int r = m_grid->currentRow();
    return r >= 0 && m_grid->item(r, 0) ? m_grid->item(r, 0)->data(Qt::UserRole).toInt() : -1;
}

QString TFormDic_Univers::currentName() const
{
    const int r = m_grid->currentRow();
    return r >= 0 && m_grid->item(r, 0) ? m_grid->item(r, 0)->text() : QString();
}

void TFormDic_Univers::FilterZ()
{
    const int keep = currentId();
    const QList<Definition> list = ListDefinitions(*mainConnection(), m_name->text());
    m_grid->setRowCount(int(list.size()));
    int at = list.isEmpty() ? -1 : 0;
    for (int i = 0; i < list.size(); ++i) {
        auto* item = new QTableWidgetItem(list[i].name);
        item->setData(Qt::UserRole, list[i].id);
        m_grid->setItem(i, 0, item);
        if (list[i].id == keep)
            at = i;
    }
    if (at >= 0)
        m_grid->setCurrentCell(at, 0);
}

bool TFormDic_Univers::SelectZ()
{
    if (currentId() < 0) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    m_selectedId = currentId();
    m_selectedName = currentName();
    accept();
    return true;
}

QString TFormDic_Univers::askName(const QString& given) const
{
    if (!given.isEmpty())
        return given;
    bool ok = false;
    const QString name = QInputDialog::getText(const_cast<TFormDic_Univers*>(this), windowTitle(), tr("Назва"), QLineEdit::Normal,
                                               currentName(), &ok)
                             .trimmed();
    return ok ? name : QString();
}

bool TFormDic_Univers::NewZ(const QString& given)
{
    bool ok = true;
    const QString name = !given.isEmpty() ? given
                                          : QInputDialog::getText(this, windowTitle(), tr("Назва"), QLineEdit::Normal, QString(), &ok)
                                                .trimmed();
    if (!ok || name.isEmpty())
        return false;
    SaveDefinition(*mainConnection(), name, Matrix{}, QString());
    FilterZ();
    for (int r = 0; r < m_grid->rowCount(); ++r)
        if (m_grid->item(r, 0) && m_grid->item(r, 0)->text() == name)
            m_grid->setCurrentCell(r, 0);
    return true;
}

bool TFormDic_Univers::CopyZ(const QString& given)
{
    const int id = currentId();
    const QString name = id < 0 ? QString() : askName(given);
    if (name.isEmpty())
        return false;
    CopyDefinition(*mainConnection(), id, name);
    FilterZ();
    return true;
}

bool TFormDic_Univers::EditZ(const QString& given)
{
    const int id = currentId();
    const QString name = id < 0 ? QString() : askName(given);
    if (name.isEmpty())
        return false;
    try {
        RenameDefinition(*mainConnection(), id, name);
    } catch (const db::DbError&) {
        FilterZ(); // a definition another workstation deleted leaves the list
        throw;
    }
    FilterZ();
    return true;
}

bool TFormDic_Univers::DeleteZ()
{
    const int id = currentId();
    if (id < 0)
        return false;
    if (!MayDeleteDefinitions(*mainConnection())) {
        ShowError(NoDeleteRightMessage());
        return false;
    }
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return false;
    DeleteDefinition(*mainConnection(), id);
    FilterZ();
    return true;
}

} // namespace vc::universal
