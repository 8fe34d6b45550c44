#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/TypingPause.h"

#include "core/connection/DBProperties.h"
#include "core/connection/MainConnection.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "core/rules/RulesHooks.h"
#include "core/ui/GridRoutines.h"
#include "core/keys/KeyParams.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vc {

namespace {

SubdivisionAccessCondition& accessCondition() {
    static SubdivisionAccessCondition condition;
    return condition;
}

WorkerCardOpener& cardOpener() {
    static WorkerCardOpener opener;
    return opener;
}

QString AccessCondition(const QString& prefix) {
    return accessCondition() ? accessCondition()(prefix) : QString();
}

const QString kStatusList = u"dic_stan_zapisi_id=0,dic_stan_zapisi_id=1,dic_stan_zapisi_id=4,"
                            u"dic_stan_zapisi_id=5,dic_stan_zapisi_id=8,dic_stan_zapisi_id=9"_s;

const QString kWorkersSql =
    u"select kadr.dic_oblast_id, kadr.gruppa, kadr.territoriy, kadr.nom_ustan, kadr.reg_kadr_pd_id, stan.nazva, "
    u"kadr.tab_nom, kadr.prizvische, kadr.imya, kadr.pobatkovi, kadr.sex, kadr.narodg_date, "
    u" case kadr.sex when 'жіноча' then 'жін.  ' when 'чоловіча' then 'чол.  ' else '' end sex1, "
    u"rabota.NAZVA_POS_SHTAT, rabota.NAZVA_PODR, kadr.dic_med_prac_id2 dic_med_prac_id, med.nazva med_nazva, "
    u"kadr.dic_stan_zapisi_id  from reg_kadr_pd kadr "
    u"left join dic_stan_zapisi stan on(kadr.dic_stan_zapisi_id = stan.dic_stan_zapisi_id) "
    u"left join dic_med_prac med on(kadr.dic_med_prac_id2 = med.dic_med_prac_id) "
    u"left join reg_kadr_rabota rabota on (kadr.dic_oblast_id = rabota.dic_oblast_id and kadr.gruppa = rabota.gruppa "
    u"and kadr.territoriy = rabota.territoriy and kadr.nom_ustan = rabota.nom_ustan "
    u"and kadr.reg_kadr_pd_id = rabota.reg_kadr_pd_id and  rabota.noviy = 'так' and rabota.stan_zapisi <> '2') "
    u"left join reg_shtat shtat on (shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa "
    u"and shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan "
    u"and shtat.reg_shtat_id = rabota.reg_shtat_id) "
    u"inner join reg_ustan ustan on ( kadr.dic_oblast_id = ustan.dic_oblast_id  and kadr.gruppa = ustan.gruppa  "
    u"and kadr.territoriy = ustan.territoriy  and kadr.nom_ustan = ustan.nom_ustan) where "_s;

// The worker of the list's current row; false when there is none.
bool workerOfCurrentRow(const db::DataSet& workers, TWorkerKey& key) {
    if (workers.currentRow() < 0)
        return false;
    key.Institution.Region = workers.asInt(u"dic_oblast_id"_s);
    key.Institution.Group = workers.asInt(u"gruppa"_s);
    key.Institution.Territory = workers.asInt(u"territoriy"_s);
    key.Institution.Institution = workers.asInt(u"nom_ustan"_s);
    key.Worker = workers.asInt(u"reg_kadr_pd_id"_s);
    return key.Worker > 0;
}

} // namespace

SubdivisionAccessCondition SetSubdivisionAccessCondition(SubdivisionAccessCondition condition) {
    return std::exchange(accessCondition(), std::move(condition));
}

WorkerCardOpener SetWorkerCardOpener(WorkerCardOpener opener) {
    return std::exchange(cardOpener(), std::move(opener));
}

bool HasWorkerCardOpener() { return bool(cardOpener()); }

bool OpenWorkerCardThroughOpener(const TWorkerKey& worker, QWidget* parent) {
    const WorkerCardOpener open = cardOpener(); // the opener may set another while it runs
    return open && open(worker, parent);
}

TWorkerSelectForm::TWorkerSelectForm(QWidget* parent) : TFParent(parent) {
    setObjectName(u"TWorkerSelectForm"_s);
    setWindowTitle(QCoreApplication::translate("vc::TWorkerSelectForm", "Вибір працівника"));
    setMinimumSize(1000, 652);
    ++m_suspended;

    db::Database* database = mainConnection();
    Q_ASSERT(database);
    m_transaction = std::make_unique<db::Transaction>(*database, db::TransactionParams::readOnly());
    m_workers = std::make_unique<db::DataSet>(*database, *m_transaction);

    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    layout->addWidget(toolbar);
    auto* selectAction = toolbar->addAction(QCoreApplication::translate("vc::TWorkerSelectForm", "Вибрати"));
    selectAction->setObjectName(u"SelectAction"_s);
    connect(selectAction, &QAction::triggered, this, [this] { SelectCurrent(); });
    m_editWorker = toolbar->addAction(QCoreApplication::translate("vc::TWorkerSelectForm", "Особова картка"));
    m_editWorker->setObjectName(u"EditWorkerAction"_s);
    m_editWorker->setEnabled(false); // on showing (below)
    connect(m_editWorker, &QAction::triggered, this, [this] { OpenWorkerCard(); });
    auto* filterAction = toolbar->addAction(QCoreApplication::translate("vc::TWorkerSelectForm", "Фильтр"));
    filterAction->setObjectName(u"FilterAction"_s);
    filterAction->setShortcut(Qt::Key_F12);
    connect(filterAction, &QAction::triggered, this, &TWorkerSelectForm::ApplyFilter);
    auto* clearAction = toolbar->addAction(QCoreApplication::translate("vc::TWorkerSelectForm", "Скасувати фильтр"));
    clearAction->setObjectName(u"ClearFilterAction"_s);
    clearAction->setShortcut(Qt::Key_F9);
    connect(clearAction, &QAction::triggered, this, &TWorkerSelectForm::ClearFilter);
    auto* widthAction = toolbar->addAction(QCoreApplication::translate("vc::TWorkerSelectForm", "Автопідбір ширини колонок"));
    widthAction->setObjectName(u"ColsWidth"_s);

    m_grid = new QTableView(this);
    m_grid->setObjectName(u"WorkersGrid"_s);
    SetupBrowseGrid(m_grid);
    m_grid->setAlternatingRowColors(true);
    m_model = new db::DataSetModel(m_workers.get(), this);
    m_model->setReadOnly(true);
    m_model->setColumns({{u"TAB_NOM"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Таб. №")},
                         {u"PRIZVISCHE"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Прізвище")},
                         {u"IMYA"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Ім'я")},
                         {u"POBATKOVI"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Побатькові")},
                         {u"SEX1"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Стать")},
                         {u"NARODG_DATE"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Дата народж."), 0, u"dd.MM.yyyy"_s},
                         {u"nazva"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Статус")},
                         {u"NAZVA_POS_SHTAT"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Посада в штат. роз.")},
                         {u"NAZVA_PODR"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Підрозділ")},
                         {u"med_nazva"_s, QCoreApplication::translate("vc::TWorkerSelectForm", "Тип мед. персоналу")}});
    m_grid->setModel(m_model);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { SelectCurrent(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_workers->currentRow())
                    m_workers->setCurrentRow(current.row());
            });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const int field = m_model->fieldOfColumn(column);
        if (field >= 0)
            m_workers->sort({db::SortField{m_workers->field(field).name}});
    });
    connect(widthAction, &QAction::triggered, m_grid, &QTableView::resizeColumnsToContents);
    layout->addWidget(m_grid, 1);

    // The filter panel.
    auto* panel = new QGridLayout;
    layout->addLayout(panel);
    auto label = [&](const QString& text, int row, int col) { panel->addWidget(new QLabel(text, this), row, col); };
    m_tabNum = new QLineEdit(this);
    m_tabNum->setObjectName(u"TabNumEdit"_s);
    m_tabNum->setMaxLength(140);
    m_lastName = new QLineEdit(this);
    m_lastName->setObjectName(u"LastNameEdit"_s);
    m_lastName->setMaxLength(140);
    m_birthFrom = new TDateEdit(this);
    m_birthFrom->setObjectName(u"BirthDateEdit"_s);
    m_birthTo = new TDateEdit(this);
    m_birthTo->setObjectName(u"BirthDateToEdit"_s);
    m_sexBox = new QComboBox(this);
    m_sexBox->setObjectName(u"SexBox"_s);
    m_sexBox->addItems({QString(), QCoreApplication::translate("vc::TWorkerSelectForm", "чоловіча"), QCoreApplication::translate("vc::TWorkerSelectForm", "жіноча")});
    m_subdivisionBox = new QComboBox(this);
    m_subdivisionBox->setObjectName(u"SubdivisionBox"_s);
    m_subdivisionBox->setEditable(true);
    m_post = new QLineEdit(this);
    m_post->setObjectName(u"PostEdit"_s);
    m_post->setMaxLength(140);
    m_typeBox = new QComboBox(this);
    m_typeBox->setObjectName(u"TypeBox"_s);
    auto* typeButton = new QToolButton(this);
    typeButton->setObjectName(u"TypeSelectButton"_s);
    typeButton->setText(u"..."_s);
    typeButton->setToolTip(QCoreApplication::translate("vc::TWorkerSelectForm", "Вибрати (Ctrl+F1)"));
    m_statusBox = new QComboBox(this);
    m_statusBox->setObjectName(u"StatusBox"_s);
    static const char* const statuses[] = {
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "основні працівники"),
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "зовнішні сумісники"),
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "тимч. відсутні працівники"),
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "тимчасово відсутні без ставки"),
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "кандидати"),
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "звільнені працівники"),
        QT_TRANSLATE_NOOP("vc::TWorkerSelectForm", "всі кадри")};
    for (const char* status : statuses)
        m_statusBox->addItem(QCoreApplication::translate("vc::TWorkerSelectForm", status));
    auto* statusButton = new QToolButton(this);
    statusButton->setObjectName(u"StatusSelectButton"_s);
    statusButton->setText(u"..."_s);
    statusButton->setToolTip(QCoreApplication::translate("vc::TWorkerSelectForm", "Вибрати (Ctrl+F1)"));
    m_pause = new TTypingPause(this, [this] { ApplyFilter(); });
    m_auto = new QCheckBox(QCoreApplication::translate("vc::TWorkerSelectForm", "авто"), this);
    m_auto->setObjectName(u"CheckBoxAuto"_s);
    m_auto->setChecked(true);
    auto* filterButton = new QToolButton(this);
    filterButton->setObjectName(u"FilterSetButton"_s);
    filterButton->setToolTip(QCoreApplication::translate("vc::TWorkerSelectForm", "Фiльтр"));
    filterButton->setText(QCoreApplication::translate("vc::TWorkerSelectForm", "Фільтр"));
    auto* clearButton = new QToolButton(this);
    clearButton->setObjectName(u"FilterClearButton"_s);
    clearButton->setText(QCoreApplication::translate("vc::TWorkerSelectForm", "Скасувати"));

    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Табельний №"), 0, 0);
    panel->addWidget(m_tabNum, 0, 1);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Прізвище"), 0, 2);
    panel->addWidget(m_lastName, 0, 3);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Дата народження"), 0, 4);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "з"), 0, 5);
    panel->addWidget(m_birthFrom, 0, 6);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "по"), 0, 7);
    panel->addWidget(m_birthTo, 0, 8);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Стать"), 1, 0);
    panel->addWidget(m_sexBox, 1, 1);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Підрозділ"), 1, 2);
    panel->addWidget(m_subdivisionBox, 1, 3);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Посада в шт. роз."), 1, 4);
    panel->addWidget(m_post, 1, 5, 1, 4);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Тип мед. персоналу"), 2, 0);
    panel->addWidget(m_typeBox, 2, 1);
    panel->addWidget(typeButton, 2, 2);
    label(QCoreApplication::translate("vc::TWorkerSelectForm", "Статус працівника"), 2, 3);
    panel->addWidget(m_statusBox, 2, 4, 1, 3);
    panel->addWidget(statusButton, 2, 7);
    // The dates keep room for a whole date at the window's smallest width; the text columns
    // give way instead.
    for (TDateEdit* d : {m_birthFrom, m_birthTo})
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(u"00.00.00000"_s) + 4 * d->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    panel->setColumnStretch(1, 1);
    panel->setColumnStretch(3, 2);
    panel->addWidget(m_auto, 3, 0);
    panel->addWidget(filterButton, 3, 1);
    panel->addWidget(clearButton, 3, 2);

    // The staff-type list: an empty first entry, then one per type in the dictionary's order.
    {
        db::Query q(*database, *m_transaction);
        q.setSql(u"select dic_med_prac_id from dic_med_prac order by prioritet, dic_med_prac_id"_s);
        q.execute();
        QStringList entries{QString()};
        while (q.next())
            entries << (q.value(0).isValid() ? u"dic_med_prac_id="_s + q.value(0).toString() : QString());
        q.close();
        m_typeList = entries.join(u',');
    }
    m_filter.Add(m_tabNum, u"tab_nom"_s, QString(), u"="_s);
    m_filter.Add(m_lastName, u"prizvische"_s, QString(), u"="_s);
    m_filter.Add(m_birthFrom, u"narodg_date"_s, QString(), u">="_s);
    m_filter.Add(m_birthTo, u"narodg_date"_s, QString(), u"<="_s);
    m_filter.Add(m_sexBox, QString(), u",sex='чоловіча',sex='жіноча'"_s);
    m_filter.Add(m_subdivisionBox, u"nazva_podr"_s);
    m_filter.Add(m_post, u"nazva_pos_shtat"_s, QString(), u"="_s);
    m_filter.Add(m_typeBox, QString(), m_typeList);
    m_filter.Add(m_statusBox, QString(), kStatusList);

    // Typing waits for a pause; a choice in a list or a date filters at once.
    for (QLineEdit* e : {m_tabNum, m_lastName, m_post})
        connect(e, &QLineEdit::textChanged, this, &TWorkerSelectForm::textChanged);
    for (TDateEdit* d : {m_birthFrom, m_birthTo})
        connect(d, &TDateEdit::dateChanged, this, &TWorkerSelectForm::controlChanged);
    for (QComboBox* b : {m_sexBox, m_typeBox, m_statusBox})
        connect(b, qOverload<int>(&QComboBox::currentIndexChanged), this, &TWorkerSelectForm::controlChanged);
    connect(m_subdivisionBox, &QComboBox::currentTextChanged, this, &TWorkerSelectForm::textChanged);
    connect(m_auto, &QCheckBox::toggled, this, &TWorkerSelectForm::ApplyFilter);
    connect(filterButton, &QToolButton::clicked, this, &TWorkerSelectForm::ApplyFilter);
    connect(clearButton, &QToolButton::clicked, this, &TWorkerSelectForm::ClearFilter);
    connect(statusButton, &QToolButton::clicked, this, &TWorkerSelectForm::statusButton);
    connect(typeButton, &QToolButton::clicked, this, &TWorkerSelectForm::typeButton);
    m_typeBox->installEventFilter(this);
    m_statusBox->installEventFilter(this);
}

TWorkerSelectForm::~TWorkerSelectForm() {
    m_grid->setModel(nullptr);
    m_workers.reset();
    if (m_transaction && m_transaction->isActive())
        m_transaction->commit();
}

bool TWorkerSelectForm::Select(TWorkerKey& akey) {
    TWorkerSelectForm form(QApplication::activeWindow());
    form.Worker = akey;
    form.WorkerSet = akey.Worker > 0;
    if (form.exec() != QDialog::Accepted)
        return false;
    akey = form.Worker;
    return true;
}

bool TWorkerSelectForm::SelectForOrderEntry(const TInstitutionKey& institution, const TOrderEntry& order, QWidget* parent) {
    TWorkerSelectForm form(parent ? parent : QApplication::activeWindow());
    form.Institution = institution;
    form.InstitutionSet = true;
    form.Worker = TWorkerKey{institution, 0};
    if (!order.caption.isEmpty())
        form.setWindowTitle(order.caption);
    bool saved = false;
    while (form.exec() == QDialog::Accepted && form.Worker.Worker > 0) {
        // The picker is hidden now: the record editors open over the window that asked.
        const bool stored = order.entry && order.entry(form.Worker);
        saved = saved || stored;
        if (stored && !order.multiWorkers)
            break;
        if (stored && order.nextWorker)
            order.nextWorker();
        form.WorkerSet = true; // shown again on the worker just picked
    }
    return saved;
}

QString TWorkerSelectForm::institutionWhere(const QString& prefix) const {
    return prefix + u"dic_oblast_id = :dic_oblast_id and "_s + prefix + u"gruppa = :gruppa and "_s + prefix
         + u"territoriy = :territoriy and "_s + prefix + u"nom_ustan = :nom_ustan"_s;
}

void TWorkerSelectForm::fillBox(QComboBox* box, const QString& sql, bool bindInstitution) {
    const QString text = box->currentText();
    box->blockSignals(true);
    box->clear();
    box->addItem(QString());
    db::Query q(m_transaction->database(), *m_transaction);
    q.setSql(sql);
    if (bindInstitution) {
        BindInstitutionColumns(q, Institution);
    }
    q.execute();
    while (q.next())
        box->addItem(q.value(0).toString());
    q.close();
    if (box->isEditable())
        box->setEditText(text);
    box->blockSignals(false);
}

void TWorkerSelectForm::OpenList() {
    const QVariant current = Worker.Worker > 0 ? QVariant(Worker.Worker) : QVariant();
    m_workers->close();
    m_workers->setSelectSql(kWorkersSql + institutionWhere(u"kadr."_s) + AccessCondition(u"shtat."_s)
                            + u" order by kadr.prizvische"_s);
    BindInstitutionColumns(*m_workers, Institution);
    m_workers->open();
    if (current.isValid())
        m_workers->locate(u"reg_kadr_pd_id"_s, current);
    m_workers->sort({db::SortField{u"prizvische"_s}});
    if (!m_suspended) {
        m_filter.SetFilter(*m_workers);
        // Filtering goes back to the first row: stand on the worker again (when still listed).
        if (current.isValid())
            m_workers->locate(u"reg_kadr_pd_id"_s, current);
    }
}

void TWorkerSelectForm::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (m_shown || e->spontaneous())
        return;
    m_shown = true;
    if (!InstitutionSet) {
        Institution = WorkerSet ? Worker.Institution : TInstitutionUtil::GetDefaultInstitutionKey();
        InstitutionSet = true;
    }
    fillBox(m_typeBox, u"select distinct nazva from dic_med_prac order by prioritet, dic_med_prac_id"_s, false);
    m_typeBox->setItemText(0, QCoreApplication::translate("vc::TWorkerSelectForm", "всі"));
    {
        // the dictionary's names in the interface's language
        const TFormSelectViewMedPrac types(this);
        for (int i = 1; i < m_typeBox->count(); ++i)
            m_typeBox->setItemText(i, types.ShownText(m_typeBox->itemText(i)));
    }
    fillBox(m_subdivisionBox,
            u"select nazva from dic_podrazd where "_s + institutionWhere(QString()) + AccessCondition(QString())
                + u" order by nazva"_s,
            true);
    m_typeBox->setCurrentIndex(0);
    OpenList();
    --m_suspended;
    // The default choice of statuses: 0, 1, 4, 6 and 8.
    {
        TFormSelectViewStatus dialog(this);
        dialog.SetSet(62);
        ApplyStatusChoice(dialog.StatusText(), dialog.Condition());
    }
    // The card: not while the personnel register shows (it owns the card then), not for a
    // schedule-only user.
    const bool registerShowing =
        rulesHooks().isWindowOpen && rulesHooks().isWindowOpen(u"TFORMREG_KADR_PD"_s);
    const TDBProperties* properties = TDBProperties::HasInstance() ? TDBProperties::GetInstance() : nullptr;
    m_editWorker->setEnabled(HasWorkerCardOpener() && !registerShowing
                             && !(properties && properties->IsSchedulerUser()));
    // The columns as wide as their titles and contents on first showing.
    m_grid->resizeColumnsToContents();
    m_grid->setFocus();
    const int row = m_workers->currentRow();
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row, 0));
}

void TWorkerSelectForm::controlChanged() {
    if (m_suspended || !m_auto->isChecked())
        return;
    ApplyFilter();
}

void TWorkerSelectForm::textChanged() {
    if (m_suspended || !m_auto->isChecked())
        return;
    m_pause->Restart();
}

void TWorkerSelectForm::ApplyFilter() {
    m_pause->Cancel();
    if (m_suspended)
        return;
    m_filter.SetFilter(*m_workers);
}

void TWorkerSelectForm::ClearFilter() {
    ++m_suspended;
    m_tabNum->clear();
    m_lastName->clear();
    m_birthFrom->setDate(QDate());
    m_birthTo->setDate(QDate());
    m_sexBox->setCurrentIndex(-1);
    m_subdivisionBox->setCurrentIndex(-1);
    m_subdivisionBox->setEditText(QString());
    m_post->clear();
    m_statusBox->setCurrentIndex(-1);
    m_typeBox->setCurrentIndex(-1);
    --m_suspended;
    if (m_auto->isChecked())
        ApplyFilter();
}

void TWorkerSelectForm::ApplyStatusChoice(const QString& storedNames, const QString& condition) {
    // the status dialog's names are the dictionary's; the list shows them in the interface language
    const QString namesText = TFormSelectViewStatus(this).ShownText(storedNames);
    int found = m_statusBox->findText(namesText);
    if (found < 0)
        found = m_statusBox->findText(QCoreApplication::translate("vc::TWorkerSelectForm", namesText.toUtf8().constData()));
    if (found >= 0) {
        m_statusBox->setCurrentIndex(found);
    } else {
        m_filter.Reset(m_statusBox, QString(), kStatusList + u',' + condition);
        ++m_suspended;
        if (m_statusBox->count() > 7)
            m_statusBox->removeItem(6);
        m_statusBox->insertItem(6, namesText);
        m_statusBox->setCurrentIndex(6);
        --m_suspended;
    }
    controlChanged();
}

void TWorkerSelectForm::ApplyTypeChoice(const QString& storedNames, const QString& condition) {
    const QString namesText = TFormSelectViewMedPrac(this).ShownText(storedNames);
    const int found = m_typeBox->findText(namesText);
    if (found >= 0) {
        m_typeBox->setCurrentIndex(found);
    } else {
        m_filter.Reset(m_typeBox, QString(), m_typeList + u',' + condition);
        ++m_suspended;
        if (m_typeBox->count() > 7)
            m_typeBox->removeItem(7);
        m_typeBox->addItem(namesText);
        m_typeBox->setCurrentIndex(m_typeBox->count() - 1);
        --m_suspended;
    }
    controlChanged();
}

void TWorkerSelectForm::statusButton() {
    TFormSelectViewStatus dialog(this);
    dialog.SetStatus(m_statusBox->currentText());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ApplyStatusChoice(dialog.StatusText(), dialog.Condition());
}

void TWorkerSelectForm::typeButton() {
    TFormSelectViewMedPrac dialog(this);
    dialog.SetMedPrac(m_typeBox->currentText());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ApplyTypeChoice(dialog.MedTypeText(), dialog.Condition());
}

bool TWorkerSelectForm::SelectCurrent() {
    TWorkerKey key;
    if (!workerOfCurrentRow(*m_workers, key))
        return false;
    Worker = key;
    WorkerSet = true;
    accept();
    return true;
}

bool TWorkerSelectForm::OpenWorkerCard() {
    TWorkerKey key;
    if (!m_editWorker->isEnabled() || !cardOpener() || !workerOfCurrentRow(*m_workers, key))
        return false;
    const WorkerCardOpener open = cardOpener(); // the opener may set another while it runs
    if (!open(key, this))
        return false;
    // The card may have changed the worker: read the list again and stand on the same worker.
    Worker = key;
    WorkerSet = true;
    OpenList();
    const int row = m_workers->currentRow();
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row, 0));
    return true;
}

void TWorkerSelectForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::ControlModifier) {
        if (focusWidget() == m_statusBox)
            statusButton();
        else if (focusWidget() == m_typeBox)
            typeButton();
        e->accept();
        return;
    }
    TFParent::keyPressEvent(e);
}

bool TWorkerSelectForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_grid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            SelectCurrent();
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

} // namespace vc

#include "moc_WorkerSelect.cpp"
