#include "service/exchange/ui/RegExportForm.h"

#include "service/exchange/ExchangeArchive.h"
#include "service/exchange/ui/GdbExportForm.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/log/Log.h"
#include "core/settings/ProgramTuning.h"
#include "service/ui/NamedButtons.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::service {

std::function<QString(QWidget*, const QString&, const QString&)>& TFormRegExport::SaveChooser()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* p, const QString& title, const QString& filter) {
        return QFileDialog::getSaveFileName(p, title, QString(), filter);
    };
    return f;
}

std::function<QString(QWidget*, const QString&, const QString&)>& TFormRegExport::OpenChooser()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* p, const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(p, title, QString(), filter);
    };
    return f;
}

QString TFormRegExport::Field::effectiveDefault() const
{
    if (!defvalue.trimmed().isEmpty())
        return defvalue;
    switch (type) {
    case 14: case 37: // fixed and variable text
        return QStringLiteral("-");
    case 35: // timestamp: set by the window (the working year's first day)
        return {};
    default: // numbers and anything else
        return QStringLiteral("0");
    }
}

namespace {

QTableWidget* regExportGrid(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QLatin1String(name));
    g->setColumnCount(int(titles.size()));
    g->setHorizontalHeaderLabels(titles);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setColumnWidth(0, 28);
    return g;
}

QTableWidgetItem* regExportCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString shownName(const QString& title, const QString& name)
{
    return title.trimmed().isEmpty() ? name : title.trimmed() + QStringLiteral(" (") + name + u')';
}

} // namespace

TFormRegExport::TFormRegExport(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database)
{
    setObjectName(QStringLiteral("TFormRegExport"));
    setWindowTitle(tr("Настройка експорту реєстру"));
    m_yearStart = QDate(GetSystemDate(m_db).year(), 1, 1).toString(QStringLiteral("dd.MM.yyyy"));
    auto* l = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(tr("Файл"));
    file->addAction(tr("Зберегти"), this, [this] {
        const QList<TRegExportCheck> found = Check();
        const QString path = SaveChooser()(this, tr("Ви дійсно бажаєте зберегти шаблон?"), QStringLiteral("XML (*.xml)"));
        if (path.isEmpty())
            return;
        if (!found.isEmpty()) {
            showReport(found);
            if (!AskYesNo(tr("В процесі перевірки знайдені помилки.\r\nВи дійсно бажаєте продовжити?")))
                return;
        }
        if (SaveTemplate(path))
            ShowInfo(tr("Шаблон експорту збережений успішно"));
    });
    file->addAction(tr("Відкрити"), this, [this] {
        const QString path = OpenChooser()(this, tr("Відкрити"), QStringLiteral("XML (*.xml)"));
        if (!path.isEmpty())
            LoadTemplate(path);
    });
    QMenu* edit = menu->addMenu(tr("Правка"));
    edit->addAction(tr("Очистка шаблону"), this, [this] { ClearTemplate(); });
    edit->addAction(tr("Відмітити всі поля в відмічених таблицях"), this, [this] {
        runSql(QStringLiteral("update dic_fields set isexport = 1 where dic_tables_id in (select dic_tables_id from dic_tables where isexport = 1)"));
        reload(currentTable());
    });
    edit->addAction(tr("Відмитити всі обов'язкові поля в відмічених таблицях"), this, [this] { tickMandatory(false); });
    edit->addAction(tr("Відмітити всі обов'язкові поля в поточній таблиці"), this, [this] { tickMandatory(true); });
    QMenu* service = menu->addMenu(tr("Сервіс"));
    service->addAction(tr("Перевірка"), this, [this] {
        const QList<TRegExportCheck> found = Check();
        if (found.isEmpty())
            ShowInfo(tr("В процесі перевірки помилки не знайдені"));
        else
            showReport(found);
    });
    service->addAction(tr("Експортувати"), this, [this] { ExportShown(); });
    l->setMenuBar(menu);

    auto* box = new QGroupBox(tr(" Файл шаблону "), this);
    box->setEnabled(false);
    auto* lb = new QHBoxLayout(box);
    lTemplate = new QLabel(box);
    lTemplate->setObjectName(QStringLiteral("lTemplate"));
    lb->addWidget(lTemplate);
    l->addWidget(box);

    auto* grids = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    cbAllTables = NamedButton<QCheckBox>(tr("Всі таблиці"), QStringLiteral("cbAllTables"), this);
    left->addWidget(cbAllTables);
    grdTables = regExportGrid(this, "grdTables", {QString(), tr("Назва таблиці")});
    left->addWidget(grdTables, 1);
    auto* right = new QVBoxLayout;
    cbAllFields = NamedButton<QCheckBox>(tr("Всі поля таблиці"), QStringLiteral("cbAllFields"), this);
    right->addWidget(cbAllFields);
    grdFields = regExportGrid(this, "grdFields", {QString(), tr("Назва поля"), tr("Значення")});
    grdFields->setColumnWidth(1, 300);
    right->addWidget(grdFields, 1);
    grids->addLayout(left, 1);
    grids->addLayout(right, 1);
    l->addLayout(grids, 1);
    grdTables->installEventFilter(this);
    grdFields->installEventFilter(this);
    connect(grdTables, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_filling)
            loadFields();
    });
    connect(grdTables, &QTableWidget::cellClicked, this, [this](int, int c) {
        if (c == 0)
            ToggleTable();
    });
    connect(grdFields, &QTableWidget::cellClicked, this, [this](int, int c) {
        if (c == 0)
            ToggleField();
    });
    // the default value: edited in its cell (F2 or a double click), stored when left
    grdFields->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(grdFields, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || item->column() != 2 || item->row() >= m_fields.size() || currentTable() < 0)
            return;
        Field f = m_fields.at(item->row());
        f.defvalue = item->text();
        writeField(m_tables.at(grdTables->currentRow()).id, f);
        reload(currentTable(), f.id);
    });
    connect(cbAllTables, &QCheckBox::clicked, this, [this](bool on) {
        runSql(on ? QStringLiteral("update dic_tables t set t.isexport = 1") : QStringLiteral("update dic_tables t set t.isexport = null"));
        reload(currentTable());
    });
    connect(cbAllFields, &QCheckBox::clicked, this, [this](bool on) {
        const int id = currentTable();
        if (id < 0)
            return;
        runSql(on ? QStringLiteral("update dic_fields t set t.isexport = 1 where t.dic_tables_id = :dic_tables_id")
                : QStringLiteral("update dic_fields t set t.isexport = null where t.dic_tables_id = :dic_tables_id"),
             {{QStringLiteral("dic_tables_id"), id}});
        reload(id);
    });
    resize(980, 620);
}

TFormRegExport::~TFormRegExport() = default;

void TFormRegExport::runSql(const QString& sql, const QVariantMap& params)
{
    try {
        db::Transaction tr(m_db, db::TransactionParams::write());
        tr.start();
        db::Query q(m_db, tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        tr.commit();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

int TFormRegExport::currentTable() const
{
    const int r = grdTables->currentRow();
    return r >= 0 && r < m_tables.size() ? m_tables.at(r).id : -1;
}

QStringList TFormRegExport::keyColumns(const QString& table)
{
    QStringList out;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        out = KeyColumns(tr, table);
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    return out;
}

QList<TFormRegExport::Field> TFormRegExport::fieldsOf(const Table& t)
{
    QList<Field> out;
    const QStringList key = keyColumns(t.name);
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        for (const QVariantList& row :
             db::SelectRows(tr, QStringLiteral("select f.dic_fields_id, trim(f.nazva), f.isexport, f.defvalue, f.nazva_rus, rf.rdb$null_flag, fl.rdb$field_type "
                                               "from dic_fields f join rdb$relation_fields rf on rf.rdb$relation_name = :t and "
                                               "trim(rf.rdb$field_name) = upper(trim(f.nazva)) join rdb$fields fl on fl.rdb$field_name = rf.rdb$field_source "
                                               "where f.dic_tables_id = :id order by rf.rdb$field_position"),
                            {{QStringLiteral("t"), t.name}, {QStringLiteral("id"), t.id}})) {
            Field f;
            f.id = row.at(0).toInt();
            f.name = row.at(1).toString().toUpper();
            if (key.contains(f.name))
                continue;
            f.ticked = row.at(2).toInt() == 1;
            f.defvalue = row.at(3).toString();
            f.title = shownName(row.at(4).toString(), f.name);
            f.mandatory = row.at(5).toInt() == 1;
            f.type = row.at(6).toInt();
            if (f.defvalue.trimmed().isEmpty() && (f.type == 35 || f.type == 12)) // timestamp, date
                f.defvalue = m_yearStart;
            out << f;
        }
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    return out;
}

void TFormRegExport::reload(int tableId, int fieldId)
{
    m_filling = true;
    m_tables.clear();
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        for (const QVariantList& row :
             db::SelectRows(tr, QStringLiteral("select dic_tables_id, trim(nazva), isexport, nazva_rus from dic_tables where nazva = 'DIC_PODRAZD' or "
                                               "(nazva like 'REG\\_%' escape '\\' and nazva <> 'REG_USERS') order by dic_tables_id")))
            m_tables.append({row.at(0).toInt(), row.at(1).toString(), shownName(row.at(3).toString(), row.at(1).toString()),
                             row.at(2).toInt() == 1});
        tr.commit();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    grdTables->setRowCount(int(m_tables.size()));
    int current = 0;
    for (int r = 0; r < m_tables.size(); ++r) {
        grdTables->setItem(r, 0, regExportCell(m_tables.at(r).ticked ? QStringLiteral("✔") : QString()));
        grdTables->setItem(r, 1, regExportCell(m_tables.at(r).title));
        if (m_tables.at(r).id == tableId)
            current = r;
    }
    if (!m_tables.isEmpty())
        grdTables->setCurrentCell(current, 1);
    m_filling = false;
    loadFields();
    for (int r = 0; r < m_fields.size(); ++r)
        if (m_fields.at(r).id == fieldId)
            grdFields->setCurrentCell(r, 1);
}

void TFormRegExport::loadFields()
{
    m_filling = true;
    const int r = grdTables->currentRow();
    m_fields = r >= 0 && r < m_tables.size() ? fieldsOf(m_tables.at(r)) : QList<Field>();
    grdFields->setRowCount(int(m_fields.size()));
    int ticked = 0;
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields.at(i);
        grdFields->setItem(i, 0, regExportCell(f.ticked ? QStringLiteral("✔") : QString()));
        grdFields->setItem(i, 1, regExportCell(f.title));
        auto* value = new QTableWidgetItem(f.effectiveDefault());
        grdFields->setItem(i, 2, value);
        if (f.mandatory)
            for (int c = 0; c < 3; ++c)
                grdFields->item(i, c)->setBackground(QColor(0xD5, 0xE3, 0xF5)); // mandatory columns
        ticked += f.ticked;
    }
    if (ticked == 0)
        cbAllFields->setChecked(false);
    else if (ticked == m_fields.size())
        cbAllFields->setChecked(true);
    if (!m_fields.isEmpty())
        grdFields->setCurrentCell(0, 1);
    m_filling = false;
}

void TFormRegExport::setTableTick(const Table& t, bool on)
{
    runSql(QStringLiteral("update dic_tables set isexport = :isexport where dic_tables_id = :dic_tables_id"),
         {{QStringLiteral("isexport"), on ? QVariant(1) : QVariant()}, {QStringLiteral("dic_tables_id"), t.id}});
    if (on) // the key columns go with their table
        for (const QString& k : keyColumns(t.name))
            runSql(QStringLiteral("update dic_fields set isexport = 1 where dic_tables_id = :id and upper(trim(nazva)) = :n"),
                 {{QStringLiteral("id"), t.id}, {QStringLiteral("n"), k}});
}

void TFormRegExport::writeField(int tableId, const Field& f)
{
    runSql(QStringLiteral("update dic_fields set isexport = :isexport, defvalue = :defvalue where dic_tables_id = :t and dic_fields_id = :f"),
         {{QStringLiteral("isexport"), f.ticked ? QVariant(1) : QVariant()},
          {QStringLiteral("defvalue"), f.effectiveDefault()},
          {QStringLiteral("t"), tableId},
          {QStringLiteral("f"), f.id}});
}

void TFormRegExport::ToggleTable()
{
    const int r = grdTables->currentRow();
    if (r < 0 || r >= m_tables.size())
        return;
    setTableTick(m_tables.at(r), !m_tables.at(r).ticked);
    reload(m_tables.at(r).id);
}

void TFormRegExport::ToggleField()
{
    const int r = grdTables->currentRow(), c = grdFields->currentRow();
    if (r < 0 || r >= m_tables.size() || c < 0 || c >= m_fields.size())
        return;
    Field f = m_fields.at(c);
    f.ticked = !f.ticked;
    writeField(m_tables.at(r).id, f);
    if (f.ticked && !m_tables.at(r).ticked)
        setTableTick(m_tables.at(r), true);
    reload(m_tables.at(r).id, f.id);
}

void TFormRegExport::ClearTemplate()
{
    runSql(QStringLiteral("update dic_fields t set t.isexport = null"));
    runSql(QStringLiteral("update dic_tables t set t.isexport = null"));
    reload(currentTable());
}

void TFormRegExport::tickMandatory(bool currentOnly)
{
    const int current = currentTable();
    for (const Table& t : std::as_const(m_tables)) {
        if (currentOnly ? t.id != current : !t.ticked)
            continue;
        for (Field f : fieldsOf(t))
            if (f.mandatory && !f.ticked) {
                f.ticked = true;
                writeField(t.id, f);
            }
    }
    reload(current);
}

QList<TRegExportCheck> TFormRegExport::Check()
{
    QList<TRegExportCheck> out;
    for (const Table& t : std::as_const(m_tables)) {
        if (!t.ticked)
            continue;
        const QList<Field> fields = fieldsOf(t);
        if (std::none_of(fields.begin(), fields.end(), [](const Field& f) { return f.ticked; })) {
            out.append({t.title, tr("Невідмічене жодне поле"), 0});
            continue;
        }
        for (const Field& f : fields)
            if (f.mandatory && !f.ticked)
                out.append({t.title, tr("Обов'язкове поле ") + f.title + tr(" не відмічене"), 1});
    }
    return out;
}

void TFormRegExport::showReport(const QList<TRegExportCheck>& rows)
{
    TPlainSheet sheet;
    sheet.name = tr("Результати перевірки");
    sheet.setColumnWidth(1, 40);
    sheet.setText(1, 1, tr("Помилка"));
    sheet.setText(2, 1, tr("Попередження"));
    int row = 4;
    for (const TRegExportCheck& c : rows) {
        sheet.setText(row, 1, c.table);
        sheet.setText(row, 2, (c.type == 0 ? tr("Помилка") : tr("Попередження")) + QStringLiteral(": ") + c.text);
        ++row;
    }
    SpreadsheetOutput()->ShowSheet(sheet);
}

QList<TRegExportTable> TFormRegExport::templateTables(bool forExport)
{
    QList<TRegExportTable> out;
    for (const Table& t : std::as_const(m_tables)) {
        if (!t.ticked)
            continue;
        TRegExportTable x;
        x.name = t.name;
        for (const Field& f : fieldsOf(t)) {
            if (!f.ticked && !f.mandatory && !forExport)
                continue;
            TRegExportField e;
            e.name = f.name;
            e.expr = f.ticked;
            e.defv = forExport ? f.effectiveDefault() : f.defvalue;
            e.empty = !f.ticked && !f.mandatory;
            x.fields << e;
        }
        out << x;
    }
    return out;
}

bool TFormRegExport::SaveTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(RegisterTemplateBytes(templateTables(false))) < 0) {
        ShowError(tr("Не вдалося записати файл %1").arg(path));
        return false;
    }
    file.close();
    lTemplate->setText(path);
    return true;
}

bool TFormRegExport::LoadTemplate(const QString& path)
{
    QFile file(path);
    QList<TRegExportTable> tables;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !ParseRegisterTemplate(file.readAll(), &tables, &error)) {
        ShowError(tr("Не вдалося прочитати шаблон %1").arg(path) + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        return false;
    }
    ClearTemplate();
    bool any = false;
    for (const TRegExportTable& x : std::as_const(tables)) {
        const auto t = std::find_if(m_tables.cbegin(), m_tables.cend(), [&](const Table& t) { return t.name == x.name; });
        if (t == m_tables.cend())
            continue; // a table not listed here
        any = true;
        setTableTick(*t, true);
        const QList<Field> fields = fieldsOf(*t);
        for (const TRegExportField& xf : x.fields) {
            const auto f = std::find_if(fields.cbegin(), fields.cend(), [&](const Field& f) { return f.name == xf.name.toUpper(); });
            if (f == fields.cend())
                continue;
            Field g = *f;
            g.ticked = xf.expr;
            g.defvalue = xf.defv;
            writeField(t->id, g);
        }
    }
    reload(currentTable());
    if (any)
        lTemplate->setText(path);
    return any;
}

bool TFormRegExport::prepareExporter(TGdbExportForm& exporter)
{
    const QList<TRegExportCheck> found = Check();
    if (std::any_of(found.begin(), found.end(), [](const TRegExportCheck& c) { return c.type == 0; })) {
        ShowError(tr("Настройки експорту містять помилки.\r\nВи не можете продовжити експортування реєстру"));
        showReport(found);
        return false;
    }
    for (const TRegExportTable& t : templateTables(true)) {
        if (exporter.CheckTable(t.name))
            exporter.SetTableTemplate(t);
        else
            WriteLog(QStringLiteral("Не має можливості для експорту \"%1\"").arg(t.name.trimmed()));
    }
    return true;
}

bool TFormRegExport::Export(const QString& path)
{
    TGdbExportForm exporter(m_db, this);
    if (!prepareExporter(exporter))
        return false;
    exporter.expfile = path;
    exporter.showdialog = false;
    return exporter.Run();
}

void TFormRegExport::ExportShown()
{
    TGdbExportForm exporter(m_db, this);
    if (!prepareExporter(exporter))
        return;
    hide();
    exporter.exec();
    show();
}

void TFormRegExport::showEvent(QShowEvent* e)
{
    TFParentEd::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    reload();
    if (!lTemplate->text().isEmpty() && QFile::exists(lTemplate->text())) {
        LoadTemplate(lTemplate->text());
    } else {
        ClearTemplate();
        ShowInfo(tr("Не знайдений шаблон"));
    }
}

bool TFormRegExport::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Space && o == grdTables) {
            ToggleTable();
            return true;
        }
        if (key == Qt::Key_Space && o == grdFields) {
            ToggleField();
            return true;
        }
        if (key == Qt::Key_F4 && o == grdFields && grdFields->currentRow() >= 0) {
            grdFields->setCurrentCell(grdFields->currentRow(), 2);
            grdFields->editItem(grdFields->currentItem());
            return true;
        }
    }
    return TFParentEd::eventFilter(o, e);
}

} // namespace vc::service

#include "moc_RegExportForm.cpp"
