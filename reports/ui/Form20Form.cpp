#include "reports/ui/Form20Form.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MenuTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::form20 {

void TForm20Form::ShowReport(TForm20Table table, QWidget* parent)
{
    TForm20Form window(table, parent);
    window.exec();
}

TForm20Form::TForm20Form(TForm20Table table, QWidget* parent) : QDialog(parent), m_report(table)
{
    setObjectName(QStringLiteral("TForm20Form"));
    setWindowTitle(m_report.Info().caption);

    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Заклад:")));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("povna_nazva"));
    m_name->setReadOnly(true);
    bar->addWidget(m_name, 1);
    auto* pick = new QPushButton(tr("Вибрати (Ctrl+F1)"));
    pick->setObjectName(QStringLiteral("SpeedButton5"));
    auto* reset = new QPushButton(tr("Скинути"));
    reset->setObjectName(QStringLiteral("sbCancel"));
    connect(pick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickInstitution(); }); });
    connect(reset, &QPushButton::clicked, this, [this] { setInstitution({-1, -1, -1, -1}); });
    bar->addWidget(pick);
    bar->addWidget(reset);
    top->addLayout(bar);

    auto* options = new QHBoxLayout;
    auto* rowLabel = new QLabel(tr("Номер рядка"));
    m_rows = new QLineEdit;
    m_rows->setObjectName(QStringLiteral("DBEdit3"));
    m_rows->setToolTip(tr("Номери рядків через кому, наприклад: 1,2,3"));
    rowLabel->setBuddy(m_rows);
    options->addWidget(rowLabel);
    options->addWidget(m_rows, 1);
    const char* const levelNames[] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan"};
    const QString levelCaptions[] = {tr("Область"), tr("Група"), tr("Територія"), tr("Заклад")};
    for (int i = 0; i < 4; ++i) {
        m_levels[size_t(i)] = new QCheckBox(levelCaptions[i]);
        m_levels[size_t(i)]->setObjectName(QString::fromLatin1(levelNames[i]));
        options->addWidget(m_levels[size_t(i)]);
    }
    top->addLayout(options);

    auto* more = new QHBoxLayout;
    m_nonZero = new QCheckBox(tr("Показувати лише ненульові рядки"));
    m_nonZero->setObjectName(QStringLiteral("CheckBox5"));
    more->addWidget(m_nonZero);
    more->addStretch();
    auto* financingLabel = new QLabel(tr("Джерело фінансування"));
    m_financing = new QComboBox;
    m_financing->setObjectName(QStringLiteral("RxDBCB_Shtat"));
    m_financing->addItem(QString());
    m_financing->addItem(QStringLiteral("бюджет"));
    m_financing->addItem(QStringLiteral("госпрозрахунок"));
    financingLabel->setBuddy(m_financing);
    more->addWidget(financingLabel);
    more->addWidget(m_financing);
    // table 1100 counts the budget only; tables 1104 and 1105 count the self-financed posts
    if (table == TForm20Table::t1100) {
        m_financing->setCurrentIndex(1);
        m_financing->setEnabled(false);
    }
    const bool chosen = table != TForm20Table::t1104 && table != TForm20Table::t1104e && table != TForm20Table::t1105;
    financingLabel->setVisible(chosen);
    m_financing->setVisible(chosen);
    top->addLayout(more);

    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("btCreate"));
    make->setToolTip(QStringLiteral("F2"));
    m_print = new QPushButton(tr("Друк звіту"));
    m_print->setObjectName(QStringLiteral("SpeedButton4"));
    m_print->setToolTip(QStringLiteral("F11"));
    m_print->setEnabled(false);
    auto* close = new QPushButton(tr("Закрити"));
    close->setObjectName(QStringLiteral("sbCancelForm"));
    close->setToolTip(QStringLiteral("Esc"));
    connect(make, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Build(); }); });
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(make);
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(close);
    top->addLayout(buttons);

    auto* split = new QSplitter(Qt::Vertical);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_grid->setModel(&m_report.Result());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    split->addWidget(m_grid);
    auto* protocolPane = new QWidget;
    auto* pl = new QVBoxLayout(protocolPane);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(tr("Протокол")));
    m_protocol = new QListWidget;
    m_protocol->setObjectName(QStringLiteral("jvMD07"));
    pl->addWidget(m_protocol, 1);
    split->addWidget(protocolPane);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    top->addWidget(split, 1);
    const QList<stat::TStatField>& fields = m_report.Result().Fields();
    // every column at least as wide as its title
    QHeaderView* header = m_grid->horizontalHeader();
    for (int i = 0; i < fields.size(); ++i)
        m_grid->setColumnWidth(i, std::max(fields[i].width, header->fontMetrics().horizontalAdvance(fields[i].caption) + 16));
    setInstitution(RegisterState::instance().CurrentInstitution);
    resize(900, 560);
}

TForm20Form::~TForm20Form()
{
    m_grid->setModel(nullptr);
}

void TForm20Form::setInstitution(const TInstitutionKey& key)
{
    m_institution = key.Region > 0 ? key : TInstitutionKey{-1, -1, -1, -1};
    m_institutionName.clear();
    db::Database* database = mainConnection();
    if (m_institution.Region > 0 && database) {
        RunGuarded(this, [&] {
            db::RunInTransaction(*database, [&](db::Transaction& tr) {
                db::Query q(*database, tr);
                const std::optional<QVariant> name = q.firstValue(
                    QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                   "and nom_ustan = :u"),
                    {{QStringLiteral("r"), m_institution.Region},
                     {QStringLiteral("g"), m_institution.Group},
                     {QStringLiteral("t"), m_institution.Territory},
                     {QStringLiteral("u"), m_institution.Institution}});
                if (name)
                    m_institutionName = name->toString().trimmed();
            }, db::TransactionParams::readOnly());
        });
    }
    m_name->setText(m_institution.Region > 0 ? m_institutionName : tr("Усі заклади"));
}

void TForm20Form::pickInstitution()
{
    if (!RunInstitutionPicker(m_institution.Region > 0 ? &m_institution : nullptr))
        return;
    setInstitution(RegisterState::instance().CurrentInstitution);
}

bool TForm20Form::Build()
{
    db::Database* database = mainConnection();
    if (!database)
        return false;
    m_print->setEnabled(false);
    m_protocol->clear();
    TForm20Options o;
    if (m_institution.Region > 0) {
        o.conditions.region = m_institution.Region;
        o.conditions.group = m_institution.Group;
        o.conditions.territory = m_institution.Territory;
        o.conditions.institution = m_institution.Institution;
    }
    if (m_financing->isVisible())
        o.conditions.financing = m_financing->currentText();
    for (int i = 0; i < 4; ++i)
        o.levels[size_t(i)] = m_levels[size_t(i)]->isChecked();
    o.onlyNonZero = m_nonZero->isChecked();
    TSettings* settings = TSettings::GetInstance();
    o.dentalInstruction = settings->boolValue(TIniSetting::isDentalInstruction);
    o.printGrouping = settings->boolValue(TIniSetting::isPrintGrouping);
    try {
        o.rows = ParseForm20RowList(m_rows->text());
        const WaitWindowScope wait(0);
        m_report.Execute(*database, o);
    } catch (const TForm20Error& e) {
        ShowError(e.Text());
        return false;
    }
    m_protocol->addItems(m_report.Protocol());
    m_print->setEnabled(m_report.Result().rowCount() > 0);
    if (m_report.Result().rowCount() == 0)
        ShowInfo(tr("За вибраними умовами даних немає."));
    return true;
}

bool TForm20Form::PrintReport()
{
    if (m_report.Result().rowCount() == 0)
        return false;
    return m_report.Print(m_institution.Region > 0 ? m_institutionName : tr("Усі заклади"));
}

void TForm20Form::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F2 && mods == Qt::NoModifier) {
        RunGuarded(this, [this] { Build(); });
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F11 && mods == Qt::NoModifier) {
        if (m_print->isEnabled())
            RunGuarded(this, [this] { PrintReport(); });
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F1 && mods == Qt::ControlModifier) {
        RunGuarded(this, [this] { pickInstitution(); });
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void RegisterForm20Windows()
{
    auto& dispatcher = TCommandDispatcher::instance();
    for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
        for (const TMenuEntry* e : FlattenMenu(*table)) {
            if (e->family != TCommandFamily::ReportProcedure)
                continue;
            const std::optional<TForm20Table> t = Form20TableOfProcedure(e->target, e->argument.toBool());
            if (!t)
                continue;
            const TForm20Table form = *t;
            dispatcher.RegisterCommand(e->action, [form](QObject*) {
                TForm20Form::ShowReport(form, TCommandDispatcher::instance().OwnerWindow());
            });
        }
}

} // namespace vc::form20

#include "moc_Form20Form.cpp"
