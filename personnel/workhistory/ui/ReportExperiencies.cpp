#include "personnel/workhistory/ui/ReportExperiencies.h"

#include "personnel/cardtabs/ui/ExperienceTypes.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "personnel/workhistory/ExperiencePrint.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "personnel/workhistory/ui/WorkHistoryButtons.h"
#include "personnel/ui/FieldLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace vc::personnel {

// --- the model

void TExperienceReportModel::setRows(std::vector<TExperienceReportRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QVariant TExperienceReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const TExperienceReportRow& r = m_rows[size_t(index.row())];
    if (role == Qt::FontRole && r.style == 1) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role == Qt::TextAlignmentRole && (index.column() == NomPP || index.column() >= Years))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const auto number = [&](int v) { return r.style == 1 || v == 0 ? QVariant() : QVariant(v); };
    switch (index.column()) {
    case NomPP: return r.nomPP;
    case Name: return r.name;
    case TabNumber: return r.tabNumber;
    case Subdivision: return r.subdivision;
    case PostName: return r.postname;
    case ExperienceType: return r.experienceType;
    case Years: return number(r.years);
    case Months: return number(r.months);
    case Days: return number(r.days);
    case ChangeDate: return r.changeDate.isValid() ? QVariant(r.changeDate.toString(QStringLiteral("dd.MM.yyyy"))) : QVariant();
    default: return {};
    }
}

QVariant TExperienceReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titles[] = {"№ п/п", "ПІБ", "Таб.№", "Підрозділ", "Посада", "Вид стажу", "Років",
                                         "Місяців", "Днів", "Дата зміни стажу"};
    return section >= 0 && section < ColumnCount ? QVariant(tr(titles[section])) : QVariant();
}

void TExperienceReportModel::sort(int column, Qt::SortOrder order) {
    const auto key = [column](const TExperienceReportRow& r) -> QVariant {
        switch (column) {
        case Name: return r.name;
        case TabNumber: return r.tabNumber;
        case Subdivision: return r.subdivision;
        case PostName: return r.postname;
        case ExperienceType: return r.experienceType;
        case Years: return r.years;
        case Months: return r.months;
        case Days: return r.days;
        case ChangeDate: return r.changeDate;
        default: return r.recId;
        }
    };
    emit layoutAboutToBeChanged();
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const TExperienceReportRow& a, const TExperienceReportRow& b) {
        const int c = QVariant::compare(key(a), key(b)) == QPartialOrdering::Less      ? -1
                      : QVariant::compare(key(a), key(b)) == QPartialOrdering::Greater ? 1
                                                                                       : 0;
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    emit layoutChanged();
}

// --- the window

TReportExperienciesForm::TReportExperienciesForm(std::optional<TExperienceSource> dataSource, QWidget* parent)
    : TFParent(parent), m_source(dataSource) {
    setObjectName(QStringLiteral("TReportExperienciesForm"));
    setWindowTitle(tr("Звіт по стажу"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    layout->addWidget(m_tabs);

    // conditions
    auto* conditions = new QWidget;
    conditions->setObjectName(QStringLiteral("ConditionTab"));
    auto* cl = new QVBoxLayout(conditions);
    auto* form = new QFormLayout;
    const auto readOnly = [](const QString& name) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setReadOnly(true);
        return e;
    };
    m_region = readOnly(QStringLiteral("RegionEdit"));
    m_group = readOnly(QStringLiteral("GroupEdit"));
    m_territory = readOnly(QStringLiteral("TerritoryEdit"));
    m_institutionName = readOnly(QStringLiteral("InstitutionEdit"));
    form->addRow(tr("Область"), m_region);
    form->addRow(tr("Група"), m_group);
    form->addRow(tr("Територія"), m_territory);
    auto* select = namedButton(tr("Вибрати (Ctrl+F1)"), QStringLiteral("InstitutionSelectButton"));
    auto* clear = namedButton(tr("Скинути"), QStringLiteral("InstitutionClearButton"));
    form->addRow(tr("Медичний заклад"), FieldLine(m_institutionName, {select, clear}));
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("SubdivisionComboBox"));
    form->addRow(tr("Підрозділ"), m_subdivision);
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("ExperienciesTypeComboBox"));
    form->addRow(tr("Вид стажу"), cardtabs::WithExperienceTypePicker(m_kind));
    m_medType = new QComboBox;
    m_medType->setObjectName(QStringLiteral("WorkerMedTypeComboBox"));
    m_medType->setEditable(true);
    form->addRow(tr("Тип мед. перс."), m_medType);
    auto* minRow = new QHBoxLayout;
    m_minYears = new QSpinBox;
    m_minYears->setObjectName(QStringLiteral("ExperienceAmountEdit"));
    m_minYears->setRange(0, 99);
    minRow->addWidget(m_minYears);
    minRow->addWidget(new QLabel(tr("років")));
    minRow->addStretch();
    form->addRow(tr("Стаж більше за"), minRow);
    cl->addLayout(form);
    m_groupSub = new QCheckBox(tr("Групувати за підрозділами"));
    m_groupSub->setChecked(true);
    m_numberSub = new QCheckBox(tr("Нумерація за підрозділами"));
    m_groupMed = new QCheckBox(tr("Групувати за типом медперсоналу"));
    m_showSub = new QCheckBox(tr("Відображати назву підрозділу"));
    for (QCheckBox* c : {m_groupSub, m_numberSub, m_groupMed, m_showSub})
        cl->addWidget(c);

    const auto box = [&](const QString& title, QFormLayout* fields, QPushButton* run) {
        auto* g = new QGroupBox(title);
        auto* h = new QHBoxLayout(g);
        h->addLayout(fields, 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(run);
        auto* cancel = namedButton(tr("Скасувати"), QString(), tr("Esc"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel);
        h->addLayout(buttons);
        cl->addWidget(g);
    };
    auto* f1 = new QFormLayout;
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("ExperienceDateEdit"));
    f1->addRow(tr("Стаж на дату"), m_date);
    auto* run1 = namedButton(tr("Сформувати"), QStringLiteral("ExecuteButton"), tr("F2"));
    box(tr("  Розрахунок стажу для списку працівників  "), f1, run1);
    auto* f2 = new QFormLayout;
    m_begin = new TDateEdit;
    m_begin->setObjectName(QStringLiteral("BeginDateEdit"));
    m_end = new TDateEdit;
    m_end->setObjectName(QStringLiteral("EndDateEdit"));
    m_years = new QLineEdit(QStringLiteral("3,10,20"));
    m_years->setObjectName(QStringLiteral("Edit1"));
    m_years->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), m_years));
    connect(m_years, &QLineEdit::editingFinished, this,
            [this] { m_years->setText(m_years->text().remove(u' ')); });
    f2->addRow(tr("Початок періоду"), m_begin);
    f2->addRow(tr("Кінець періоду"), m_end);
    f2->addRow(tr("Стаж (років)"), m_years);
    auto* run2 = namedButton(tr("Сформувати"), QStringLiteral("ExecuteSecondButton"), tr("F2"));
    box(tr("  Зміни стажу за період  "), f2, run2);
    auto* f3 = new QFormLayout;
    auto* monthRow = new QHBoxLayout;
    auto* day = new QLineEdit(QStringLiteral("01"));
    day->setReadOnly(true);
    day->setMaximumWidth(40);
    m_month = new QComboBox;
    m_month->setObjectName(QStringLiteral("MonthComboBox"));
    for (const char* m : {"січня", "лютого", "березня", "квітня", "травня", "червня", "липня", "серпня", "вересня",
                          "жовтня", "листопада", "грудня"})
        m_month->addItem(tr(m));
    m_year = new QSpinBox;
    m_year->setObjectName(QStringLiteral("YearEdit"));
    m_year->setRange(0, 2999);
    monthRow->addWidget(day);
    monthRow->addWidget(m_month);
    monthRow->addWidget(m_year);
    f3->addRow(tr("На дату"), monthRow);
    auto* fixed = new QLineEdit(QStringLiteral("3,10,20"));
    fixed->setReadOnly(true);
    f3->addRow(tr("Стаж (років)"), fixed);
    auto* run3 = namedButton(tr("Сформувати"), QStringLiteral("ExecuteThirdButton"), tr("F2"));
    box(tr("  Зміна надбавки за вислугу років (ПКМУ №1418, 910)  "), f3, run3);
    cl->addStretch();
    m_tabs->addTab(conditions, tr("Умови звіту"));

    // the list
    auto* report = new QWidget;
    report->setObjectName(QStringLiteral("ReportTab"));
    auto* rl = new QVBoxLayout(report);
    auto* tools = new QHBoxLayout;
    m_printReport = namedButton(tr("Друк звіту"), QStringLiteral("PrintReportButton"));
    tools->addWidget(m_printReport);
    m_count = new QLabel(tr("Кількість записів: 0"));
    m_count->setObjectName(QStringLiteral("CountLabel"));
    tools->addWidget(m_count);
    tools->addStretch();
    rl->addLayout(tools);
    m_model = new TExperienceReportModel(this);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("ReportGrid"));
    m_grid->setModel(m_model);
    m_grid->setSortingEnabled(false);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        static int last = -1;
        static bool ascending = true;
        ascending = section == last ? !ascending : true;
        last = section;
        m_model->sort(section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    rl->addWidget(m_grid);
    auto* history = namedButton(tr("Трудова книжка, стаж"), QStringLiteral("WorkHistoryButton"), tr("Enter"));
    tools->insertWidget(1, history);
    auto* printTable = namedButton(tr("Друк таблиці (F11)"), QStringLiteral("PrintTableButton"), tr("F11"));
    tools->insertWidget(1, printTable);
    connect(printTable, &QPushButton::clicked, this, [this] { PrintTable(); });
    connect(history, &QPushButton::clicked, this, [this] {
        const QModelIndex i = m_grid->currentIndex();
        OpenWorkHistory(i.isValid() ? i.row() : -1);
    });
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { OpenWorkHistory(i.row()); });
    m_tabs->addTab(report, tr("Звіт"));
    resize(900, 640);

    connect(select, &QPushButton::clicked, this, [this] {
        TInstitutionKey key = m_institution;
        if (TInstitutionUtil::Select(key))
            SetInstitution(key);
    });
    connect(clear, &QPushButton::clicked, this, [this] { SetInstitution({-1, -1, -1, -1}); });
    connect(run1, &QPushButton::clicked, this, &TReportExperienciesForm::ExecuteButtonClick);
    connect(run2, &QPushButton::clicked, this, &TReportExperienciesForm::ExecuteSecondButtonClick);
    connect(run3, &QPushButton::clicked, this, &TReportExperienciesForm::ExecuteThirdButtonClick);
    connect(m_printReport, &QPushButton::clicked, this, &TReportExperienciesForm::PrintReportActionExecute);

    // defaults: the working date, its month, the next month
    const TExperienceSource src = source();
    const QDate w = WorkingDate(src.db);
    m_kind->addItem(QString());
    m_kind->addItems(TExperienceUtil::KindNames(src));
    m_medType->addItem(QString());
    {
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select nazva from dic_med_prac group by nazva order by min(prioritet), "
                                 "min(dic_med_prac_id)"));
        src.tr.startIfNeeded();
        q.execute();
        while (q.next())
            m_medType->addItem(q.value(0).toString());
    }
    m_date->setDate(w);
    m_begin->setDate(QDate(w.year(), w.month(), 1));
    m_end->setDate(QDate(w.year(), w.month(), 1).addMonths(1).addDays(-1));
    m_year->setValue(w.year());
    m_month->setCurrentIndex(w.month() % 12);
    SetInstitution(TInstitutionUtil::GetDefaultInstitutionKey());
}

TReportExperienciesForm::~TReportExperienciesForm() = default;

void TReportExperienciesForm::ShowReport(QWidget* parent) {
    TReportExperienciesForm form({}, parent);
    form.exec();
}

TExperienceSource TReportExperienciesForm::source() const {
    if (m_source)
        return *m_source;
    TVellData& data = requireVellData();
    return {data.pFIBDatabase(), data.pFIBTransaction1()};
}

int TReportExperienciesForm::ChosenSubdivision() const {
    return m_subdivision->currentIndex() > 0 ? m_subdivision->currentData().toInt() : -1;
}

bool TReportExperienciesForm::OpenWorkHistory(int row) {
    const auto& rows = m_model->rows();
    if (row < 0 || row >= int(rows.size()) || !rows[size_t(row)].worker)
        return false;
    TFormWorkHistory window(*rows[size_t(row)].worker, this);
    window.exec();
    return true;
}

void TReportExperienciesForm::SetInstitution(const TInstitutionKey& key) {
    m_institution = key;
    m_subdivision->clear();
    m_subdivision->addItem(QString(), -1);
    const bool one = key.Region >= 0 && key.Group >= 0 && key.Territory >= 0 && key.Institution >= 0;
    m_subdivision->setEnabled(one);
    if (one) {
        const TExperienceSource s = source();
        db::Query q(s.db, s.tr);
        q.prepare(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g "
                                 "and territoriy = :t and nom_ustan = :i order by prioritet, nazva"));
        q.setParam(QStringLiteral("r"), key.Region);
        q.setParam(QStringLiteral("g"), key.Group);
        q.setParam(QStringLiteral("t"), key.Territory);
        q.setParam(QStringLiteral("i"), key.Institution);
        s.tr.startIfNeeded();
        q.execute();
        while (q.next())
            m_subdivision->addItem(q.value(1).toString(), q.value(0).toInt());
    }
    for (QLineEdit* e : {m_region, m_group, m_territory, m_institutionName})
        e->clear();
    const TExperienceSource src = source();
    db::Query q(src.db, src.tr);
    const SqlCondition scope = TInstitutionUtil::GetScopeCondition(key, QStringLiteral("u."));
    q.prepare(QStringLiteral("select first 1 u.povna_nazva, t.nazva, g.nazva, o.nazva from reg_ustan u left join "
                             "dic_territoriy t on (u.dic_oblast_id = t.dic_oblast_id and u.gruppa = t.dic_gruppa_id and "
                             "u.territoriy = t.dic_territoriy_id) left join dic_gruppa g on (t.dic_oblast_id = "
                             "g.dic_oblast_id and t.dic_gruppa_id = g.dic_gruppa_id) left join dic_oblast o on "
                             "(g.dic_oblast_id = o.dic_oblast_id) where ") + scope.text);
    q.setParams(scope.params);
    src.tr.startIfNeeded();
    q.execute();
    if (q.next()) {
        if (key.Region >= 0)
            m_region->setText(q.value(3).toString());
        if (key.Group >= 0)
            m_group->setText(q.value(2).toString());
        if (key.Territory >= 0)
            m_territory->setText(q.value(1).toString());
        if (key.Institution >= 0)
            m_institutionName->setText(q.value(0).toString());
    }
}

int TReportExperienciesForm::chosenKind() {
    return m_kind->currentIndex() > 0 ? TExperienceUtil::GetDicId(source(), m_kind->currentText(), false) : 0;
}

void TReportExperienciesForm::build(int mode, const QStringList& years) {
    const TExperienceSource src = source();
    TExperienceReportConditions c;
    c.institution = m_institution;
    c.subdivision = ChosenSubdivision();
    c.kind = chosenKind();
    c.minYears = m_minYears->value();
    c.groupBySubdivision = m_groupSub->isChecked();
    c.numberBySubdivision = m_numberSub->isChecked();
    c.groupByMedType = m_groupMed->isChecked();
    c.showSubdivision = m_showSub->isChecked();
    if (!m_medType->currentText().trimmed().isEmpty())
        c.medTypeCondition = TFormSelectViewMedPrac::Condition(m_medType->currentText(), QStringLiteral("dic_med_prac_id2"),
                                                               QStringLiteral("p"));
    c.mode = mode;
    c.years = years;
    TExperienceReport::ReportDates(mode, mode == 1 ? m_date->date() : m_begin->date(), m_end->date(),
                                   m_month->currentIndex() + 1, m_year->value(), WorkingDate(src.db), &c.p, &c.q);
    m_version = mode;
    m_grid->setColumnHidden(TExperienceReportModel::Subdivision, !c.showSubdivision);
    m_grid->setColumnHidden(TExperienceReportModel::ChangeDate, mode == 1);
    const TExperienceReportResult r = TExperienceReport::Build(src, c);
    src.tr.commitRetaining();
    m_model->setRows(r.rows);
    m_count->setText(tr("Кількість записів: %1").arg(r.listed));
    m_printReport->setEnabled(!r.rows.empty());
    m_tabs->setCurrentIndex(1);
}

void TReportExperienciesForm::ExecuteButtonClick() {
    if (!m_date->date().isValid()) {
        ShowError(tr("Для розрахунку стажу необхідно ввести дату."));
        m_date->setFocus();
        return;
    }
    build(1, {});
}

void TReportExperienciesForm::ExecuteSecondButtonClick() {
    if (!m_begin->date().isValid() || !m_end->date().isValid()) {
        ShowError(tr("Для розрахунку змін стажу необхідно задати період."));
        (m_begin->date().isValid() ? m_end : m_begin)->setFocus();
        return;
    }
    if (m_end->date() < m_begin->date()) {
        ShowError(tr("Невірно заданий період:\r\nКінець періоду менший за початок."));
        m_end->setFocus();
        return;
    }
    build(2, m_years->text().remove(u' ').split(u',', Qt::SkipEmptyParts));
}

void TReportExperienciesForm::ExecuteThirdButtonClick() {
    if (m_year->value() == 0) {
        ShowError(tr("Необхідно вказати рік"));
        m_year->setFocus();
        return;
    }
    if (!TExperienceReport::IsValidMonth(m_month->currentIndex() + 1, m_year->value())) {
        ShowError(tr("Невірно задана дата"));
        m_month->setFocus();
        return;
    }
    build(3, {QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("20")});
}

void TReportExperienciesForm::PrintReportActionExecute() {
    const TExperienceSource src = source();
    QDate begin, end;
    int kind = chosenKind();
    if (m_version == 2 && m_end->date().isValid()) {
        begin = m_begin->date();
        end = m_end->date();
    } else if (m_version == 3) {
        kind = 2;
        TExperienceReport::ReportDates(3, {}, {}, m_month->currentIndex() + 1, m_year->value(), {}, &begin, &end);
    } else {
        begin = m_date->date();
    }
    PrintExperienceReport(src, m_model->rows(), m_institution, kind, begin, end, m_version);
    src.tr.commitRetaining();
}

bool TReportExperienciesForm::PrintTable() {
    if (m_model->rowCount() == 0)
        return false;
    TMemoryGrid grid;
    static const char* const fields[] = {"NOMPP", "NAME", "TABNOMER", "SUBDIVISION", "POSTNAME", "EXPERIENCETYPE",
                                         "YEARS", "MONTHS", "DAYS", "CHANGEDATE"};
    for (int c = 0; c < TExperienceReportModel::ColumnCount; ++c) {
        const bool number = c >= TExperienceReportModel::Years && c <= TExperienceReportModel::Days;
        grid.addField(QLatin1String(fields[c]), number ? TFieldType::ftInteger : TFieldType::ftString,
                      m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), !m_grid->isColumnHidden(c));
    }
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < TExperienceReportModel::ColumnCount; ++c)
            row << m_model->data(m_model->index(r, c), Qt::DisplayRole);
        grid.rows << row;
    }
    return ExportGridToSpreadsheet(grid, nullptr, 0, tr("Звіт"));
}

void TReportExperienciesForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && m_tabs->currentIndex() == 0) {
        ExecuteButtonClick();
        return;
    }
    if (e->key() == Qt::Key_F11 && m_tabs->currentIndex() == 1) {
        PrintTable();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m_tabs->currentIndex() == 1 && m_grid->hasFocus()) {
        OpenWorkHistory(m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFParent::keyPressEvent(e);
}

} // namespace vc::personnel

#include "moc_ReportExperiencies.cpp"
