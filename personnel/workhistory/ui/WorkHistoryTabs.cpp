#include "personnel/workhistory/ui/WorkHistoryTabs.h"

#include "personnel/cardtabs/ui/ExperienceTypes.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/mainwindow/Dispatcher.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/workhistory/ExperiencePrint.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "personnel/workhistory/ui/WorkHistoryButtons.h"
#include "personnel/objects/WorkerSql.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }
const QString kDate = QStringLiteral("dd.MM.yyyy");

// A text filter: the beginning of the value, case-insensitive; "%" (any run) and "_" (one
// character) typed by the user make it a pattern matched at the start.
bool beginsWith(const QString& value, const QString& typed) {
    if (typed.isEmpty())
        return true;
    if (!typed.contains(QLatin1Char('%')) && !typed.contains(QLatin1Char('_')))
        return value.startsWith(typed, Qt::CaseInsensitive);
    QString pattern = QStringLiteral("^");
    for (const QChar c : typed)
        pattern += c == QLatin1Char('%')   ? QStringLiteral(".*")
                   : c == QLatin1Char('_') ? QStringLiteral(".")
                                           : QRegularExpression::escape(QString(c));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption)
        .match(value)
        .hasMatch();
}

// The condition of "Показувати записи" on an entry.
bool showsEntry(int choice, const db::RowRef& row) {
    const QString substract = row.value(QStringLiteral("SUBSTRACT")).toString().trimmed();
    switch (choice) {
    case 1: return row.value(QStringLiteral("IN_P2")).toString().trimmed() == QStringLiteral("так");
    case 2: return row.value(QStringLiteral("TRUDTEXT")).toString() == QStringLiteral("так");
    case 3: return substract != QLatin1String("1") && !row.value(QStringLiteral("EXPERIENCIES")).toString().trimmed().isEmpty();
    case 4: return substract == QLatin1String("1");
    default: return true;
    }
}

QStringList showChoices() {
    return {QCoreApplication::translate("TFormReg_Kadr_Trud", "всі"), QCoreApplication::translate("TFormReg_Kadr_Trud", "форма П2"),
            QCoreApplication::translate("TFormReg_Kadr_Trud", "трудова книжка"),
            QCoreApplication::translate("TFormReg_Kadr_Trud", "що враховуються у стаж"),
            QCoreApplication::translate("TFormReg_Kadr_Trud", "що вираховуються зі стажу")};
}

QDate birthDateOf(TExperienceSource src, const TWorkerKey& worker) {
    return ExperienceScalar(src, QStringLiteral("select narodg_date from reg_kadr_pd where ") + WorkerParamCondition(),
                            WorkerParams(worker))
        .toDate();
}

// Esc in a tab docked into a page belongs to the window around it (the tab would hide itself).
bool passEscapeUp(QWidget* tab, QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !tab->isWindow()) {
        e->ignore();
        return true;
    }
    return false;
}

// A command of the tab's "Сервіс" menu (made when missing), also on its tool bar.
void addServiceAction(cardtabs::TCardTabForm* tab, const QString& name, const QString& caption, std::function<void()> run) {
    auto* action = new QAction(caption, tab);
    action->setObjectName(name);
    action->setToolTip(caption);
    QObject::connect(action, &QAction::triggered, tab, [run] { RunGuarded(nullptr, run); });
    tab->addAction(action);
    if (auto* bar = tab->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1"))) {
        auto* service = bar->findChild<QMenu*>(QStringLiteral("MenuService"));
        if (!service) {
            service = bar->addMenu(QCoreApplication::translate("vc::personnel::TFormReg_Kadr_Trud", "Сервіс"));
            service->setObjectName(QStringLiteral("MenuService"));
        }
        service->addAction(action);
    }
    if (auto* tools = tab->findChild<QToolBar*>())
        tools->addAction(action);
}

void rollbackIfActive(db::Transaction& tr) {
    if (tr.isActive())
        tr.rollback();
}

// The work-book entry of the links' current row read into `rec`; false when there is none.
bool loadLinkedEntry(const db::DataSet& links, TExperienceSource src, TNWorkBookRecord& rec) {
    return links.isOpen() && !links.isEmpty() && rec.Load(src, links.asInt(QStringLiteral("REG_KADR_TRUD_ID")));
}

// `write` in the window's transaction (started when it is not) and committed; rolled back when
// it fails.
void writeCommitted(db::Transaction& tr, const std::function<void()>& write) {
    try {
        tr.startIfNeeded();
        write();
        tr.commit();
    } catch (...) {
        rollbackIfActive(tr);
        throw;
    }
}

} // namespace

// --- descriptions

const cardtabs::TCardTabDef& Reg_Kadr_Trud() {
    static const cardtabs::TCardTabDef def = [] {
        cardtabs::TCardTabDef d = cardtabs::CardTabOf(QStringLiteral("TFormReg_Kadr_Trud"), u8(QT_TRANSLATE_NOOP("TableDef", "Трудова книжка")),
                                                      QStringLiteral("REG_KADR_TRUD"), QStringLiteral("t"));
        d.select = QStringLiteral("select t.*, t.reg_kadr_trud_id nom_pp, case t.in_experience when 1 then 'так' else 'ні' "
                                  "end trudtext from reg_kadr_trud t");
        d.filters = {{u8(QT_TRANSLATE_NOOP("TableDef", "Відомості про роб.")), QStringLiteral("t.nazva_vidom_rob")},
                     {u8(QT_TRANSLATE_NOOP("TableDef", "Стаття КЗпП")), QStringLiteral("t.nazva_kzot")}};
        d.orderBy = QStringLiteral("t.number, t.trud_date_from");
        d.orderLinked = true;
        d.columns = {{QStringLiteral("NUMBER"), u8(QT_TRANSLATE_NOOP("TableDef", "№ зап.")), 50},
                     {QStringLiteral("TRUD_DATE_FROM"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата з")), 80, kDate},
                     {QStringLiteral("TRUD_DATE_TO"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата по")), 80, kDate},
                     {QStringLiteral("NAKAZ_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ нак.")), 60},
                     {QStringLiteral("NAKAZ_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата нак.")), 80, kDate},
                     {QStringLiteral("NAZVA_VIDOM_ROB"), u8(QT_TRANSLATE_NOOP("TableDef", "Відомості про роботу")), 300},
                     {QStringLiteral("NAZVA_KZOT"), u8(QT_TRANSLATE_NOOP("TableDef", "Стаття КЗпП")), 140},
                     {QStringLiteral("EXPERIENCIES"), u8(QT_TRANSLATE_NOOP("TableDef", "Враховувати в стаж")), 120},
                     {QStringLiteral("IN_P2"), u8(QT_TRANSLATE_NOOP("TableDef", "П2")), 40},
                     {QStringLiteral("TRUDTEXT"), u8(QT_TRANSLATE_NOOP("TableDef", "Тр.кн.")), 45}};
        return d;
    }();
    return def;
}

const cardtabs::TCardTabDef& Reg_Kadr_Prizv() {
    static const cardtabs::TCardTabDef def = [] {
        cardtabs::TCardTabDef d = cardtabs::CardTabOf(QStringLiteral("TFormReg_Kadr_Prizv"), u8(QT_TRANSLATE_NOOP("TableDef", "Зміна прізвища")),
                                                      QStringLiteral("REG_KADR_PRIZV"), QStringLiteral("prizv"));
        d.select = QStringLiteral("select prizv.* from reg_kadr_prizv prizv");
        d.filters = {{u8(QT_TRANSLATE_NOOP("TableDef", "Прізвище")), QStringLiteral("prizv.prizv")}};
        d.orderBy = QStringLiteral("prizv.prizv");
        d.orderLinked = true;
        d.columns = {{QStringLiteral("PRIZV"), u8(QT_TRANSLATE_NOOP("TableDef", "Попереднє прізвище")), 220},
                     {QStringLiteral("NAKAZ_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ наказа")), 90},
                     {QStringLiteral("NAKAZ_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата наказу")), 90, kDate}};
        return d;
    }();
    return def;
}

// --- the book tab

TFormReg_Kadr_Trud::TFormReg_Kadr_Trud(QWidget* parent)
    : cardtabs::TCardTabForm(Reg_Kadr_Trud(), parent), m_saveTr(*Context().database) {
    setWindowTitle(tr("Трудова книжка"));
    m_dateFrom = new TDateEdit;
    m_dateFrom->setObjectName(QStringLiteral("DateEdit1"));
    m_dateTo = new TDateEdit;
    m_dateTo->setObjectName(QStringLiteral("DateEdit2"));
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("ComboBox3"));
    m_kind->setMinimumWidth(140);
    m_show = new QComboBox;
    m_show->setObjectName(QStringLiteral("ComboBox2"));
    m_show->addItems(showChoices());
    AddFilterControl(new QLabel(tr("Дата з")), m_dateFrom);
    AddFilterControl(new QLabel(tr("по")), m_dateTo);
    AddFilterControl(new QLabel(tr("Вид стажу")), cardtabs::WithExperienceTypePicker(m_kind));
    AddFilterControl(new QLabel(tr("Показувати записи")), m_show);
    const auto autoFilter = [this] {
        if (AutoBox()->isChecked() && isVisible())
            Guarded([this] { ApplyFilter(); });
    };
    addServiceAction(this, QStringLiteral("Button6Z"), tr("Перегляд наказу"), [this] { ShowRowOrder(); });
    connect(m_dateFrom, &TDateEdit::dateChanged, this, autoFilter);
    connect(m_dateTo, &TDateEdit::dateChanged, this, autoFilter);
    connect(m_show, &QComboBox::currentIndexChanged, this, autoFilter);
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this, autoFilter] {
        m_kindShort = m_kind->currentIndex() > 0 ? TExperienceUtil::GetDicShortName(Source(), m_kind->currentText()) : QString();
        autoFilter();
    });
}

TFormReg_Kadr_Trud::~TFormReg_Kadr_Trud() { rollbackIfActive(m_saveTr); }

bool TFormReg_Kadr_Trud::ShowRowOrder() {
    const db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty() || ds.value(QStringLiteral("REG_NAKAZ_ID")).isNull())
        return false;
    orders::TOrderItem item;
    if (!item.Load(*Context().database, Worker().Institution, ds.value(QStringLiteral("DIC_GR_NAKAZ_ID")).toInt(),
                   ds.value(QStringLiteral("REG_NAKAZ_ID")).toInt(), ds.value(QStringLiteral("REG_NAKAZ_TXT_ID")).toInt(),
                   ds.value(QStringLiteral("REG_NAKAZ_TXT_P_ID")).toInt()))
        return false;
    orders::TOrderUtil::ShowOrderItem(item, this);
    return true;
}

void TFormReg_Kadr_Trud::ClearFilterControls() {
    const QSignalBlocker b1(m_dateFrom), b2(m_dateTo), b3(m_kind), b4(m_show);
    m_dateFrom->clearDate();
    m_dateTo->clearDate();
    m_kind->setCurrentIndex(0);
    m_show->setCurrentIndex(0);
    m_kindShort.clear();
    if (QLineEdit* article = ArticleFilter()) {
        const QSignalBlocker b5(article);
        article->clear();
    }
}


void TFormReg_Kadr_Trud::keyPressEvent(QKeyEvent* e) {
    if (!passEscapeUp(this, e))
        cardtabs::TCardTabForm::keyPressEvent(e);
}

TExperienceSource TFormReg_Kadr_Trud::Source() { return {*Context().database, m_saveTr}; }

void TFormReg_Kadr_Trud::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        m_loaded = false;
        const QSignalBlocker b1(m_dateFrom), b2(m_dateTo), b3(m_kind), b4(m_show);
        m_dateFrom->clearDate();
        m_dateTo->clearDate();
        m_show->setCurrentIndex(0);
        m_kind->clear();
        m_kind->addItem(QString());
        m_kind->addItems(TExperienceUtil::KindNames(Source()));
        m_kindShort.clear();
        rollbackIfActive(m_saveTr);
    }
    cardtabs::TCardTabForm::showEvent(e);
}

void TFormReg_Kadr_Trud::ApplyFilter() {
    db::DataSet& ds = d_s();
    const QVariant keep = ds.isOpen() && !ds.isEmpty() ? ds.value(QStringLiteral("REG_KADR_TRUD_ID")) : QVariant();
    refill([&] {
        if (!m_loaded || !ds.isOpen()) {
            // the worker's whole book, once; the filter below works on it in memory
            const cardtabs::TCardTabStatement st = cardtabs::BuildCardTabStatement(Reg_Kadr_Trud(), Worker(), {}, true);
            ds.close();
            ds.setSelect(st.sql, st.params);
            ds.open();
            m_loaded = true;
        }
        const QString text = TextFilter() ? TextFilter()->text().trimmed() : QString();
        const QString article = ArticleFilter() ? ArticleFilter()->text().trimmed() : QString();
        const QDate from = m_dateFrom->date(), to = m_dateTo->date();
        const QString kind = m_kindShort;
        const int show = m_show->currentIndex();
        ds.setFilter([=](const db::RowRef& row) {
            if (!beginsWith(row.value(QStringLiteral("NAZVA_VIDOM_ROB")).toString(), text) ||
                !beginsWith(row.value(QStringLiteral("NAZVA_KZOT")).toString(), article))
                return false;
            const QDate d = row.value(QStringLiteral("TRUD_DATE_FROM")).toDate();
            if ((from.isValid() && (!d.isValid() || d < from)) || (to.isValid() && (!d.isValid() || d > to)))
                return false;
            // the kind as a whole item of the entry's list
            if (!kind.isEmpty() && !KindListContains(row.value(QStringLiteral("EXPERIENCIES")).toString(), kind))
                return false;
            return showsEntry(show, row);
        });
        ds.setFiltered(true);
        ds.first();
        if (keep.isValid())
            ds.locate(QStringList{QStringLiteral("REG_KADR_TRUD_ID")}, QVariantList{keep});
    });
}

QDate TFormReg_Kadr_Trud::birthDate() {
    if (const db::DataSet* w = WorkerRow(); w && w->isOpen() && !w->isEmpty() && w->hasField(QStringLiteral("NARODG_DATE")))
        return w->asDate(QStringLiteral("NARODG_DATE"));
    return birthDateOf(Source(), Worker());
}

bool TFormReg_Kadr_Trud::runEditor(TNWorkBookRecord& rec, bool isNew, bool isCopy) {
    TFormReg_Kadr_TrudEd editor(Source(), rec, isNew, false, &m_memory, this);
    editor.IsCopyRecord = isCopy;
    editor.BirthDate = birthDate();
    const bool saved = editor.exec() == QDialog::Accepted;
    rollbackIfActive(m_saveTr);
    if (saved)
        SetModified();
    m_loaded = false;
    ApplyFilter();
    if (saved)
        d_s().locate(QStringList{QStringLiteral("REG_KADR_TRUD_ID")}, QVariantList{rec.WBRecord});
    return saved;
}

bool TFormReg_Kadr_Trud::NewRecord() {
    TNWorkBookRecord rec(Worker());
    rec.NewRecord(Source());
    return runEditor(rec, true, false);
}

bool TFormReg_Kadr_Trud::CopyRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    TNWorkBookRecord current(Worker());
    if (!current.Load(Source(), ds.asInt(QStringLiteral("REG_KADR_TRUD_ID"))))
        return false;
    TNWorkBookRecord copy(Worker());
    copy.CopyRecord(Source(), current);
    copy.Order = current.Order; // a copy keeps the order of the entry
    return runEditor(copy, true, true);
}

bool TFormReg_Kadr_Trud::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    // an entry an order made is changed only after the same question its deletion asks
    if (!cardtabs::OrderRowMayChange(ds, false))
        return false;
    TNWorkBookRecord rec(Worker());
    if (!rec.Load(Source(), ds.asInt(QStringLiteral("REG_KADR_TRUD_ID"))))
        return false;
    return runEditor(rec, false, false);
}

// --- the service record editor

TFormReg_Kadr_ExperienceEd::TFormReg_Kadr_ExperienceEd(TExperienceSource src, TExperience& record,
                                                       const QDate& birthDate, QWidget* parent)
    : TFParentEd(parent), m_src(src), m_rec(record), m_birth(birthDate) {
    setObjectName(QStringLiteral("TFormReg_Kadr_ExperienceEd"));
    setWindowTitle(tr("Стаж"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("KIND"));
    m_kind->addItem(QString());
    m_kind->addItems(TExperienceUtil::KindNames(src));
    const QString current = record.type > 0 ? TExperienceUtil::NameOf(src, record.type) : QString();
    m_kind->setCurrentIndex(std::max(0, m_kind->findText(current)));
    m_kind->setEnabled(record.created);
    form->addRow(tr("Вид стажу"), cardtabs::WithExperienceTypePicker(m_kind));
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("ACCEDEDATE"));
    m_date->setDate(record.date);
    m_date->setToolTip(tr("дата прийому на роботу"));
    form->addRow(tr("Стаж на дату"), m_date);
    m_speciality = new QLineEdit(record.specialityName);
    m_speciality->setObjectName(QStringLiteral("SPECIALITYNAME"));
    m_speciality->setMaxLength(1000);
    form->addRow(tr("Відомості (спец., посада)"), m_speciality);
    const auto spin = [](const QString& name, int value) {
        auto* s = new QSpinBox;
        s->setObjectName(name);
        s->setRange(-999, 999);
        s->setValue(value);
        return s;
    };
    m_years = spin(QStringLiteral("YEARS"), record.years);
    m_months = spin(QStringLiteral("MONTHS"), record.months);
    m_days = spin(QStringLiteral("DAYS"), record.days);
    auto* amounts = new QHBoxLayout;
    amounts->addWidget(new QLabel(tr("років:")));
    amounts->addWidget(m_years);
    amounts->addWidget(new QLabel(tr("місяців:")));
    amounts->addWidget(m_months);
    amounts->addWidget(new QLabel(tr("днів:")));
    amounts->addWidget(m_days);
    amounts->addStretch();
    form->addRow(amounts);
    layout->addLayout(form);
    const auto [ok, cancel] = AddDialogButtons(layout);
    connect(ok, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 240);
}

bool TFormReg_Kadr_ExperienceEd::Save() {
    if (!AcceptTypedDate(m_date))
        return false;
    TExperience r = m_rec;
    r.date = m_date->date();
    r.specialityName = m_speciality->text().trimmed();
    r.years = m_years->value();
    r.months = m_months->value();
    r.days = m_days->value();
    const QString kindName = m_kind->currentText();
    const TSaveOutcome check = CheckExperienceRecord(m_src, r, kindName, m_birth);
    if (!check.saved) {
        ShowError(check.error);
        if (QWidget* w = findChild<QWidget*>(check.focus))
            w->setFocus();
        return false;
    }
    r.type = TExperienceUtil::GetDicId(m_src, kindName, false);
    try {
        r.Save(m_src);
        m_src.tr.commit();
    } catch (...) {
        rollbackIfActive(m_src.tr);
        throw;
    }
    m_rec = r;
    accept();
    return true;
}

// --- the service tab

TFormReg_Kadr_Experience::TFormReg_Kadr_Experience(const TWorkerKey& worker, QWidget* parent)
    : TFParent(parent), m_worker(worker), m_db(requireMainConnection()), m_tr(m_db) {
    setObjectName(QStringLiteral("TFormReg_Kadr_Experience"));
    setWindowTitle(tr("Стаж"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    // tool row
    auto* tools = new QHBoxLayout;
    auto* newRecord = namedButton(tr("Новий: Стаж"), QStringLiteral("NewExperienceButton"));
    auto* newEntry = namedButton(tr("Новий: Труд.діяльність"), QStringLiteral("NewEntryButton"));
    auto* newFull = namedButton(tr("Труд.діяльність(розш.)"), QStringLiteral("NewFullEntryButton"));
    auto* calc = namedButton(tr("Розрахувати"), QStringLiteral("CalculateButton"));
    auto* printCalc = namedButton(tr("Друк розрахунку"), QStringLiteral("PrintCalculationButton"));
    for (QPushButton* b : {newRecord, newEntry, newFull, calc, printCalc})
        tools->addWidget(b);
    tools->addStretch();
    layout->addLayout(tools);

    // filter row
    auto* filter = new QHBoxLayout;
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("ComboBox3"));
    m_kind->setMinimumWidth(160);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DateEdit1"));
    m_show = new QComboBox;
    m_show->setObjectName(QStringLiteral("ComboBox2"));
    m_show->addItems(showChoices());
    filter->addWidget(new QLabel(tr("Вид стажу")));
    filter->addWidget(cardtabs::WithExperienceTypePicker(m_kind));
    filter->addWidget(new QLabel(tr("Стаж на дату:")));
    filter->addWidget(m_date);
    filter->addWidget(new QLabel(tr("Показувати записи")));
    filter->addWidget(m_show);
    filter->addStretch();
    layout->addLayout(filter);

    auto* splitter = new QSplitter(Qt::Vertical);
    auto* upper = new QGroupBox(tr(" Трудова діяльність, що враховується у стаж "));
    auto* ul = new QVBoxLayout(upper);
    m_links = std::make_unique<db::DataSet>(m_db, m_tr);
    m_links->setObjectName(QStringLiteral("LinksDataSet"));
    auto* linksModel = new db::DataSetModel(m_links.get(), this);
    linksModel->setColumns({{QStringLiteral("EXPERIENCIES"), tr("Вид стажу"), 120},
                            {QStringLiteral("TRUD_DATE_FROM"), tr("Дата з"), 85, kDate},
                            {QStringLiteral("TRUD_DATE_TO"), tr("Дата по"), 85, kDate},
                            {QStringLiteral("NAZVA_VIDOM_ROB"), tr("Відомості про роботу"), 420}});
    linksModel->setReadOnly(true);
    m_linksGrid = new QTableView;
    m_linksGrid->setObjectName(QStringLiteral("LinksGrid"));
    m_linksGrid->setModel(linksModel);
    m_linksGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_linksGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_linksGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [linksModel](const QModelIndex& current) {
                if (current.isValid())
                    linksModel->setCurrentRow(current.row());
            });
    ul->addWidget(m_linksGrid);
    splitter->addWidget(upper);

    auto* lower = new QGroupBox(tr(" Стаж "));
    auto* ll = new QVBoxLayout(lower);
    m_records = new QStandardItemModel(0, 5, this);
    m_records->setHorizontalHeaderLabels({tr("Вид стажу"), tr("Дата прийому"), tr("Стаж на дату прийому"), tr("Стаж на дату"),
                                          tr("Відомості (спец., посада та інш.)")});
    m_expGrid = new QTableView;
    m_expGrid->setObjectName(QStringLiteral("ExperienceGrid"));
    m_expGrid->setModel(m_records);
    m_expGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_expGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_expGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_expGrid->horizontalHeader()->setStretchLastSection(true);
    ll->addWidget(m_expGrid);
    splitter->addWidget(lower);
    layout->addWidget(splitter, 1);
    for (QTableView* g : {m_linksGrid, m_expGrid})
        g->installEventFilter(this);

    const auto guard = [this](const std::function<void()>& f) {
        return [this, f] { RunGuarded(this, f); };
    };
    connect(newRecord, &QPushButton::clicked, this, guard([this] { NewExperience(); }));
    connect(newEntry, &QPushButton::clicked, this, guard([this] { NewEntry(false); }));
    connect(newFull, &QPushButton::clicked, this, guard([this] { NewEntry(true); }));
    connect(calc, &QPushButton::clicked, this, guard([this] { Calculate(); }));
    connect(printCalc, &QPushButton::clicked, this, guard([this] { PrintCalculation(currentRecordRow()); }));
    connect(m_kind, &QComboBox::currentIndexChanged, this, guard([this] { Calculate(); }));
    connect(m_show, &QComboBox::currentIndexChanged, this, guard([this] { filterLinks(); }));
    connect(m_date, &TDateEdit::dateChanged, this, guard([this] { Calculate(); }));
    connect(m_linksGrid, &QTableView::doubleClicked, this, guard([this] { EditEntry(); }));
    connect(m_expGrid, &QTableView::doubleClicked, this, guard([this] { EditExperience(currentRecordRow()); }));

    const auto key = [this](const QKeySequence& seq, const std::function<void()>& f) {
        auto* a = new QAction(this);
        a->setShortcut(seq);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [this, f] { RunGuarded(this, f); });
        addAction(a);
    };
    key(Qt::Key_F7, [this] { m_lowerActive ? (void)NewExperience() : (void)NewEntry(false); });
    key(Qt::Key_F5, [this] { m_lowerActive ? (void)CopyExperience(currentRecordRow()) : (void)CopyEntry(); });
    key(Qt::Key_F4, [this] { m_lowerActive ? (void)EditExperience(currentRecordRow()) : (void)EditEntry(); });
    key(Qt::Key_F8, [this] { m_lowerActive ? (void)DeleteExperience(currentRecordRow()) : (void)DeleteEntry(); });
    key(Qt::Key_F11, [this] {
        ExportGridToOffice(m_links.get(), m_linksGrid, 0);
    });
    resize(1000, 620);
}

TFormReg_Kadr_Experience::~TFormReg_Kadr_Experience() { rollbackIfActive(m_tr); }


void TFormReg_Kadr_Experience::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (e->spontaneous())
        return;
    {
        const QSignalBlocker b1(m_kind), b2(m_date);
        m_kinds = ServiceKinds(source());
        m_kind->clear();
        m_kind->addItem(QString());
        for (const TServiceKind& k : m_kinds)
            m_kind->addItem(k.name);
        if (!m_date->date().isValid())
            m_date->setDate(WorkingDate(m_db));
    }
    Refresh();
    m_linksGrid->setFocus();
}

void TFormReg_Kadr_Experience::keyPressEvent(QKeyEvent* e) {
    if (!passEscapeUp(this, e))
        TFParent::keyPressEvent(e);
}

bool TFormReg_Kadr_Experience::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        m_lowerActive = watched == m_expGrid ? true : watched == m_linksGrid ? false : m_lowerActive;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            RunGuarded(this, [this, watched] {
                if (watched == m_expGrid)
                    EditExperience(currentRecordRow());
                else
                    EditEntry();
            });
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TFormReg_Kadr_Experience::Refresh() {
    m_tr.startIfNeeded();
    const QVariant keep = m_links->isOpen() && !m_links->isEmpty() ? m_links->value(QStringLiteral("REG_KADR_TRUD_ID")) : QVariant();
    m_links->close();
    m_links->setSelect(TNWorkBook::ListSql(), WorkerParams(m_worker));
    m_links->open();
    filterLinks();
    if (keep.isValid())
        m_links->locate(QStringList{QStringLiteral("REG_KADR_TRUD_ID")}, QVariantList{keep});
    Calculate();
}

void TFormReg_Kadr_Experience::filterLinks() {
    if (!m_links->isOpen())
        return;
    QString kind;
    for (const TServiceKind& k : m_kinds)
        if (k.name == m_kind->currentText())
            kind = k.shortName;
    const int show = m_show->currentIndex();
    m_links->setFilter([kind, show](const db::RowRef& row) {
        if (!kind.isEmpty() && !KindListContains(row.value(QStringLiteral("EXPERIENCIES")).toString(), kind))
            return false;
        return showsEntry(show, row);
    });
    m_links->setFiltered(true);
}

void TFormReg_Kadr_Experience::Calculate() {
    filterLinks();
    const int keepId = currentRecordRow() >= 0 ? m_records->item(currentRecordRow(), 0)->data(Qt::UserRole).toInt() : -1;
    QDate d = m_date->date();
    if (!d.isValid())
        d = QDate::currentDate();
    m_records->setHorizontalHeaderItem(3, new QStandardItem(tr("Стаж на ") + d.toString(kDate)));
    m_records->removeRows(0, m_records->rowCount());
    const TExperienceSource src = source();
    db::Query q(src.db, src.tr);
    q.prepare(QStringLiteral("select e.reg_kadr_experience_id, e.dic_experience_type_id, k.name, e.accededate, e.years, "
                             "e.months, e.days, e.specialityname from reg_kadr_experience e left join dic_experience_type k "
                             "on k.dic_experience_type_id = e.dic_experience_type_id where ") +
              WorkerParamCondition(QStringLiteral("e.")) + QStringLiteral(" order by e.dic_experience_type_id"));
    BindNamed(q, WorkerParams(m_worker));
    src.tr.startIfNeeded();
    q.execute();
    struct Row {
        int id, kind;
        QString name, speciality;
        QDate base;
        int y, m, dd;
    };
    QList<Row> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(7).toString(), q.value(3).toDate(),
                     q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()});
    q.close();
    const QString filterKind = m_kind->currentText();
    int current = -1;
    for (const Row& r : rows) {
        if (!filterKind.isEmpty() && !r.name.contains(filterKind, Qt::CaseInsensitive))
            continue;
        QList<QStandardItem*> items;
        items << new QStandardItem(r.name) << new QStandardItem(r.base.toString(kDate))
              << new QStandardItem(GetExperienceText(r.y, r.m, r.dd))
              << new QStandardItem(TExperienceUtil::GetExperience(src, d, m_worker, r.kind,
                                                                  QString::fromUtf8(kExperienceFormat)))
              << new QStandardItem(r.speciality);
        items.first()->setData(r.id, Qt::UserRole);
        items.first()->setData(r.kind, Qt::UserRole + 1);
        m_records->appendRow(items);
        if (r.id == keepId)
            current = m_records->rowCount() - 1;
    }
    if (m_records->rowCount() > 0)
        m_expGrid->selectRow(current >= 0 ? current : 0);
}

int TFormReg_Kadr_Experience::currentRecordRow() const {
    const QModelIndex i = m_expGrid->selectionModel() ? m_expGrid->selectionModel()->currentIndex() : QModelIndex();
    if (i.isValid())
        return i.row();
    return m_records->rowCount() > 0 ? 0 : -1;
}

bool TFormReg_Kadr_Experience::runRecordEditor(TExperience& rec) {
    TFormReg_Kadr_ExperienceEd editor(source(), rec, birthDateOf(source(), m_worker), this);
    const bool saved = editor.exec() == QDialog::Accepted;
    rollbackIfActive(m_tr);
    Refresh();
    for (int r = 0; r < m_records->rowCount(); ++r)
        if (m_records->item(r, 0)->data(Qt::UserRole).toInt() == rec.id)
            m_expGrid->selectRow(r);
    return saved;
}

bool TFormReg_Kadr_Experience::NewExperience() {
    TExperience rec;
    rec.New(source(), m_worker);
    return runRecordEditor(rec);
}

bool TFormReg_Kadr_Experience::loadRecord(int row, TExperience& rec) {
    return row >= 0 && row < m_records->rowCount() &&
           rec.Load(source(), m_worker, m_records->item(row, 0)->data(Qt::UserRole).toInt());
}

bool TFormReg_Kadr_Experience::CopyExperience(int row) {
    TExperience current;
    if (!loadRecord(row, current))
        return false;
    TExperience copy;
    copy.New(source(), m_worker);
    const int id = copy.id;
    copy = current;
    copy.id = id;
    copy.created = true;
    return runRecordEditor(copy);
}

bool TFormReg_Kadr_Experience::EditExperience(int row) {
    TExperience rec;
    return loadRecord(row, rec) && runRecordEditor(rec);
}

bool TFormReg_Kadr_Experience::DeleteExperience(int row) {
    if (row < 0 || row >= m_records->rowCount())
        return false;
    const int id = m_records->item(row, 0)->data(Qt::UserRole).toInt();
    const int kind = m_records->item(row, 0)->data(Qt::UserRole + 1).toInt();
    const QString name = m_records->item(row, 0)->text();
    const QString shortName = TExperienceUtil::ShortNameOf(source(), kind);
    bool listed = false;
    if (!shortName.isEmpty() && m_links->isOpen()) {
        // over every entry of the worker, not only those the filter shows
        TNWorkBook book(m_worker);
        db::DataSet all(m_db, m_tr);
        book.LoadDataSet(all);
        for (all.first(); !all.eof() && !listed; all.next())
            listed = KindListContains(all.asString(QStringLiteral("EXPERIENCIES")), shortName);
    }
    const bool yes = listed ? AskYesNo(tr("Вид стажу \"%1\" відмічений у записах трудової книжки\r\nБажаєте вилучити даний стаж?").arg(name))
                            : MessageDialog(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                                            {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes;
    if (!yes)
        return false;
    writeCommitted(m_tr, [&] { TExperienceUtil::RemoveExperience(source(), m_worker, id); });
    Refresh();
    return true;
}

bool TFormReg_Kadr_Experience::runEntryEditor(TFormReg_Kadr_TrudEd& editor) {
    editor.BirthDate = birthDateOf(source(), m_worker);
    const bool saved = editor.exec() == QDialog::Accepted;
    rollbackIfActive(m_tr);
    Refresh();
    return saved;
}

bool TFormReg_Kadr_Experience::NewEntry(bool full) {
    TNWorkBookRecord rec(m_worker);
    rec.NewRecord(source());
    TFormReg_Kadr_TrudEd editor(source(), rec, true, !full, m_sharedMemory ? m_sharedMemory : &m_memory, this);
    return runEntryEditor(editor);
}

bool TFormReg_Kadr_Experience::CopyEntry() {
    TNWorkBookRecord current(m_worker);
    if (!loadLinkedEntry(*m_links, source(), current))
        return false;
    TNWorkBookRecord copy(m_worker);
    copy.CopyRecord(source(), current);
    // a service period of its own: not the post's names
    copy.PodrName.clear();
    copy.PostName.clear();
    copy.SpecName.clear();
    copy.Order = current.Order;
    TFormReg_Kadr_TrudEd editor(source(), copy, true, true, m_sharedMemory ? m_sharedMemory : &m_memory, this);
    editor.IsCopyRecord = true;
    return runEntryEditor(editor);
}

bool TFormReg_Kadr_Experience::EditEntry() {
    TNWorkBookRecord rec(m_worker);
    if (!loadLinkedEntry(*m_links, source(), rec))
        return false;
    TFormReg_Kadr_TrudEd editor(source(), rec, false, true, m_sharedMemory ? m_sharedMemory : &m_memory, this);
    return runEntryEditor(editor);
}

bool TFormReg_Kadr_Experience::DeleteEntry() {
    if (!m_links->isOpen() || m_links->isEmpty())
        return false;
    if (MessageDialog(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    if (!cardtabs::OrderRowMayChange(*m_links, true))
        return false;
    TNWorkBookRecord rec(m_worker);
    rec.WBRecord = m_links->asInt(QStringLiteral("REG_KADR_TRUD_ID"));
    writeCommitted(m_tr, [&] { rec.Delete(source()); });
    Refresh();
    return true;
}

bool TFormReg_Kadr_Experience::PrintCalculation(int row) {
    if (m_records->rowCount() == 0 || row < 0) {
        ShowError(tr("Працівник не має записів про стаж."));
        return false;
    }
    const int kind = m_records->item(row, 0)->data(Qt::UserRole + 1).toInt();
    const bool shown = PrintExperienceProtocol(source(), m_worker, kind, m_date->date());
    rollbackIfActive(m_tr);
    return shown;
}

// --- the surname tab

namespace {

// The order of a surname change recorded by an item of the order register.
TWorkBookOrder orderOfItem(const orders::TOrderItem& item) {
    TWorkBookOrder order;
    order.manual = false;
    order.group = item.Group();
    order.order = item.Order();
    order.paragraph = item.Paragraph();
    order.item = item.Item();
    order.number = item.OrderNumber();
    order.date = item.OrderDate();
    return order;
}

} // namespace

TFormReg_Kadr_Prizv::TFormReg_Kadr_Prizv(QWidget* parent) : cardtabs::TCardTabForm(Reg_Kadr_Prizv(), parent) {
    addServiceAction(this, QStringLiteral("Button5Z"), tr("Перегляд наказу"), [this] { ShowRowOrder(); });
}

bool TFormReg_Kadr_Prizv::ShowRowOrder() {
    const db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty() || ds.value(QStringLiteral("REG_NAKAZ_ID")).isNull())
        return false;
    // the order point of the row, in the worker's institution
    RegisterState& state = RegisterState::instance();
    state.CurrentInstitution = Worker().Institution;
    state.OrderItemKey = TOrderPointLink{ds.value(QStringLiteral("DIC_GR_NAKAZ_ID")).toInt(), ds.value(QStringLiteral("REG_NAKAZ_ID")).toInt(),
                                         ds.value(QStringLiteral("REG_NAKAZ_TXT_ID")).toInt(),
                                         ds.value(QStringLiteral("REG_NAKAZ_TXT_P_ID")).toInt()};
    ShowOrderOfRecord();
    return true;
}

void TFormReg_Kadr_Prizv::keyPressEvent(QKeyEvent* e) {
    if (!passEscapeUp(this, e))
        cardtabs::TCardTabForm::keyPressEvent(e);
}

bool TFormReg_Kadr_Prizv::runEditor(int id, const QString& previous, const TWorkBookOrder& order) {
    db::Transaction tr(*Context().database);
    const TExperienceSource src{*Context().database, tr};
    TSurnameChange change = NewSurnameChange(src, Worker());
    change.id = id;
    if (id > 0)
        change.previous = previous;
    change.order = order;
    TFormReg_Kadr_PrizvEd editor(src, change, this);
    const bool saved = editor.exec() == QDialog::Accepted;
    rollbackIfActive(tr);
    if (saved)
        SetModified();
    ApplyFilter();
    if (saved)
        d_s().locate(QStringList{QStringLiteral("REG_KADR_PRIZV_ID")}, QVariantList{change.id});
    return saved;
}

bool TFormReg_Kadr_Prizv::NewRecord() { return runEditor(0, {}, {}); }

bool TFormReg_Kadr_Prizv::NewRecordByOrder(const orders::TOrderItem& item) { return runEditor(0, {}, orderOfItem(item)); }

bool TFormReg_Kadr_Prizv::CopyRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    TWorkBookOrder order;
    order.number = ds.asString(QStringLiteral("NAKAZ_NOM"));
    order.date = ds.asDate(QStringLiteral("NAKAZ_DATE"));
    return runEditor(0, ds.asString(QStringLiteral("PRIZV")), order);
}

bool TFormReg_Kadr_Prizv::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    if (!cardtabs::OrderRowMayChange(ds, false))
        return false;
    TWorkBookOrder order;
    order.number = ds.asString(QStringLiteral("NAKAZ_NOM"));
    order.date = ds.asDate(QStringLiteral("NAKAZ_DATE"));
    if (cardtabs::IsRowLinkedToOrder(ds)) {
        order.manual = false;
        order.group = ds.asInt(QStringLiteral("DIC_GR_NAKAZ_ID"));
        order.order = ds.asInt(QStringLiteral("REG_NAKAZ_ID"));
        order.paragraph = ds.asInt(QStringLiteral("REG_NAKAZ_TXT_ID"));
        order.item = ds.asInt(QStringLiteral("REG_NAKAZ_TXT_P_ID"));
    }
    return runEditor(ds.asInt(QStringLiteral("REG_KADR_PRIZV_ID")), ds.asString(QStringLiteral("PRIZV")), order);
}

TFormReg_Kadr_PrizvEd::TFormReg_Kadr_PrizvEd(TExperienceSource src, TSurnameChange& change, QWidget* parent)
    : TFParentEd(parent), m_src(src), m_change(change) {
    setObjectName(QStringLiteral("TFormReg_Kadr_PrizvEd"));
    setWindowTitle(tr("Зміна прізвища"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = new QLineEdit(change.order.number);
    m_number->setObjectName(QStringLiteral("NAKAZ_NOM"));
    m_number->setMaxLength(32);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("NAKAZ_DATE"));
    m_date->setDate(change.order.date);
    auto* order = new QHBoxLayout;
    order->addWidget(m_number);
    order->addWidget(m_date);
    if (change.order.isLinked())
        m_orderItem.Load(src.db, change.worker.Institution, change.order.group, change.order.order, change.order.paragraph,
                         change.order.item);
    m_orderButton = namedButton(m_orderItem.Loaded() ? tr("Перегляд") : tr("Створити"),
                               QStringLiteral("Button__REG_KADR_PRIZV__NAKAZ_NOM"), tr("Ctrl    F1"));
    m_orderButton->setAutoDefault(false);
    order->addWidget(m_orderButton);
    order->addStretch();
    connect(m_orderButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { orderButtonClicked(); }); });
    auto* orderKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_number);
    orderKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(orderKey, &QShortcut::activated, m_orderButton, &QPushButton::click);
    form->addRow(tr("Наказ (№, дата):"), order);
    m_previous = new QLineEdit(change.previous);
    m_previous->setObjectName(QStringLiteral("PRIZV"));
    m_previous->setMaxLength(100);
    form->addRow(tr("Попереднє прізвище"), m_previous);
    m_lastName = new QLineEdit(ReadSurname(src, change.worker).surname);
    m_lastName->setObjectName(QStringLiteral("LastNameEdit"));
    m_lastName->setMaxLength(100);
    form->addRow(tr("Нове прізвище"), m_lastName);
    layout->addLayout(form);
    const auto [ok, cancel] = AddDialogButtons(layout);
    connect(ok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Save(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // An item made by "Створити" belongs to the change: stored with it, its text is generated
    // (the new surname is in the card by then); left with the editor, it is deleted again.
    connect(this, &QDialog::finished, this, [this](int result) {
        orders::TOrderUtil::SettleCreatedItem(m_orderItem, result == QDialog::Accepted);
    });
    m_lastName->setFocus();
    resize(480, 180);
}

void TFormReg_Kadr_PrizvEd::orderButtonClicked() {
    if (m_orderItem.Loaded()) {
        orders::TOrderUtil::ShowOrderItem(m_orderItem, this);
        return;
    }
    m_orderItem.OrderObject().SetInstitution(m_change.worker.Institution);
    if (!orders::TOrderUtil::CreateOrderItem(m_orderItem, {QStringLiteral("Прізвище")}, this))
        return;
    m_orderItem.ManualCreated = true;
    m_change.order = orderOfItem(m_orderItem);
    const TWorkBookOrder& order = m_change.order;
    m_number->setText(order.number);
    m_date->setDate(order.date);
    m_orderButton->setText(tr("Перегляд"));
}

bool TFormReg_Kadr_PrizvEd::Save() {
    if (!AcceptTypedDate(m_date))
        return false;
    const QString number = m_number->text().trimmed();
    const QDate date = m_date->date();
    if (date.isValid() && number.isEmpty()) {
        m_number->setFocus();
        if (!AskYesNo(tr("Не заповнений номер наказу.\r\nПродовжити? ")))
            return false;
    }
    if (!date.isValid() && !number.isEmpty()) {
        m_date->setFocus();
        if (!AskYesNo(tr("Не заповнена дата наказу.\r\nПродовжити? ")))
            return false;
    }
    if (number != m_change.order.number || date != m_change.order.date) {
        m_change.order = TWorkBookOrder();
        m_change.order.number = number;
        m_change.order.date = date;
    }
    m_change.previous = m_previous->text().trimmed();
    m_change.newSurname = m_lastName->text().trimmed();
    // the question comes before anything is written
    const int answer = MessageDialog(tr("Змінити прізвище у паспортній частині?"), TMsgDlgType::mtConfirmation,
                                     {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0, TMsgDlgBtn::mbYes);
    const TSurnameAnswer a = answer == mrYes ? TSurnameAnswer::Yes : answer == mrNo ? TSurnameAnswer::No : TSurnameAnswer::Cancel;
    if (a == TSurnameAnswer::Cancel)
        return false;
    QString error;
    if (!SaveSurnameChange(m_src, m_change, a, &error)) {
        if (!error.isEmpty()) {
            ShowError(error);
            m_lastName->setFocus();
        }
        return false;
    }
    accept();
    return true;
}

// --- the card page and the window of a worker

namespace {
QTabWidget* makeBookPage(QWidget* page, TFormReg_Kadr_Trud* book, const TWorkerKey& worker, bool docked) {
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("WorkBookPages"));
    tabs->setTabPosition(QTabWidget::West);
    auto* bookPage = new QWidget;
    auto* servicePage = new QWidget;
    tabs->addTab(bookPage, QCoreApplication::translate("TFormReg_Kadr_Trud", "Трудова діяльність"));
    tabs->addTab(servicePage, QCoreApplication::translate("TFormReg_Kadr_Trud", "Розрахунок стажу"));
    book->Dock(bookPage);
    auto* service = new TFormReg_Kadr_Experience(worker, servicePage);
    service->setWindowFlags(Qt::Widget);
    service->SetMemory(&book->Memory());
    auto* sl = new QVBoxLayout(servicePage);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(service);
    // the service follows the book's changes when its tab is shown
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [book, service](int index) {
        if (index == 1)
            RunGuarded(service, [service, book] {
                // the worker the card shows now
                service->SetWorker(book->Worker());
                service->Refresh();
            });
        else
            RunGuarded(book, [book] {
                book->Reload();
                book->ApplyFilter();
            });
    });
    if (docked && page) {
        auto* layout = page->layout();
        if (!layout) {
            layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(tabs);
    }
    return tabs;
}
} // namespace

QTabWidget* CreateWorkBookPage(QWidget* page, db::DataSet* workerRow) {
    auto* book = new TFormReg_Kadr_Trud;
    book->SetWorkerDataSet(workerRow);
    return makeBookPage(page, book, book->Worker(), true);
}

QTabWidget* CreateWorkBookPage(QWidget* page, const TWorkerKey& worker) {
    auto* book = new TFormReg_Kadr_Trud;
    book->SetWorker(worker);
    return makeBookPage(page, book, worker, true);
}

TFormWorkHistory::TFormWorkHistory(const TWorkerKey& worker, QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("TFormWorkHistory"));
    setWindowTitle(tr("Трудова книжка, стаж"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("CardPages"));
    auto* bookPage = new QWidget;
    auto* surnamePage = new QWidget;
    m_pages->addTab(bookPage, tr("Трудова книжка, стаж"));
    m_pages->addTab(surnamePage, tr("Зміна прізвища"));
    m_book = CreateWorkBookPage(bookPage, worker);
    auto* surname = new TFormReg_Kadr_Prizv;
    surname->SetWorker(worker);
    surname->Dock(surnamePage);
    layout->addWidget(m_pages);
    resize(1200, 680);
}

TFormReg_Kadr_Trud* TFormWorkHistory::BookTab() const { return findChild<TFormReg_Kadr_Trud*>(); }
TFormReg_Kadr_Experience* TFormWorkHistory::ServiceTab() const { return findChild<TFormReg_Kadr_Experience*>(); }
TFormReg_Kadr_Prizv* TFormWorkHistory::SurnameTab() const { return findChild<TFormReg_Kadr_Prizv*>(); }

void TFormWorkHistory::ShowWorkHistory() {
    TWorkerKey key;
    if (!TWorkerSelectForm::Select(key))
        return;
    TFormWorkHistory window(key, TCommandDispatcher::instance().OwnerWindow());
    window.exec();
}

} // namespace vc::personnel

#include "moc_WorkHistoryTabs.cpp"
