#include "reports/ui/ReportConditionPanel.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/objects/Institution.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "reports/output/ReportQuery.h"
#include "shell/forms/FormBases.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vc::stat {

namespace {

QStringList dictionaryNames(const QString& sql)
{
    QStringList names{QString()};
    db::Database* database = mainConnection();
    if (!database || !database->isAttached())
        return names;
    db::RunInTransaction(*database, [&](db::Transaction& tr) { names << db::SelectTexts(tr, sql, {}, true); },
                         db::TransactionParams::readOnly());
    return names;
}

constexpr int kRedFrom = 51;

} // namespace

QString TReportConditionPanel::DefaultStatuses()
{
    return QStringLiteral("основні працівники, тимч. відсутні працівники, працюючі декретниці");
}

TReportConditionPanel::TReportConditionPanel(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto box = [&](int row, const QString& caption, const char* name, QComboBox*& combo, QList<QWidget*>& parts,
                         bool editable) -> QPushButton* {
        auto* label = new QLabel(caption);
        combo = new QComboBox;
        combo->setObjectName(QLatin1String(name));
        combo->setEditable(editable);
        if (editable)
            combo->lineEdit()->setReadOnly(true);
        label->setBuddy(combo);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        parts << label << combo;
        if (!editable)
            return nullptr;
        auto* pick = new QPushButton(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        grid->addWidget(pick, row, 2);
        parts << pick;
        return pick;
    };
    QPushButton* statusPick = box(0, tr("Статус працівника"), "bWorkerStatus", m_status, m_statusParts, true);
    statusPick->setObjectName(QStringLiteral("sbWorkerStatusSelect"));
    QPushButton* staffPick = box(1, tr("Тип мед. перс."), "bWorkerMedType", m_staff, m_staffParts, true);
    staffPick->setObjectName(QStringLiteral("sbWorkerMedTypeSelect"));
    box(2, tr("Бюджет/госпрозрах."), "bAccountingType", m_budget, m_budgetParts, false);
    {
        auto* label = new QLabel(tr("Підрозділ"));
        m_subdivisionName = new QLineEdit;
        m_subdivisionName->setObjectName(QStringLiteral("eSubdivision"));
        m_subdivisionName->setReadOnly(true);
        label->setBuddy(m_subdivisionName);
        m_subdivisionPick = new QPushButton(QStringLiteral("..."));
        m_subdivisionPick->setObjectName(QStringLiteral("sbSubdivision"));
        m_subdivisionPick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        auto* clear = new QPushButton(QStringLiteral("x"));
        clear->setObjectName(QStringLiteral("sbSubdivisionClear"));
        clear->setToolTip(tr("Скинути"));
        grid->addWidget(label, 3, 0);
        grid->addWidget(m_subdivisionName, 3, 1);
        grid->addWidget(m_subdivisionPick, 3, 2);
        grid->addWidget(clear, 3, 3);
        m_subdivisionParts << label << m_subdivisionName << m_subdivisionPick << clear;
        connect(m_subdivisionPick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickSubdivision(); }); });
        connect(clear, &QPushButton::clicked, this, [this] { SetSubdivision(-1, {}, {}); });
        m_subdivisionPick->setEnabled(false);
    }
    // the institution types and the free list
    const auto typeBox = [&](int row, const QString& caption, const char* name, const char* pickName, const char* clearName,
                             QComboBox*& combo, bool full) {
        auto* label = new QLabel(caption);
        combo = new QComboBox;
        combo->setObjectName(QLatin1String(name));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
        label->setBuddy(combo);
        auto* pick = new QPushButton(QStringLiteral("..."));
        pick->setObjectName(QLatin1String(pickName));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        auto* clear = new QPushButton(QStringLiteral("x"));
        clear->setObjectName(QLatin1String(clearName));
        clear->setToolTip(tr("Скинути"));
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        grid->addWidget(pick, row, 2);
        grid->addWidget(clear, row, 3);
        m_choiceParts << label << combo << pick << clear;
        connect(pick, &QPushButton::clicked, this, [this, full] { RunGuarded(this, [&] { pickType(full); }); });
        connect(clear, &QPushButton::clicked, combo, [combo] { combo->setCurrentIndex(0); });
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { RunGuarded(this, [this] { fillList(); }); });
    };
    typeBox(4, tr("Тип закладу (скор.)"), "bInstitutionTypeShort", "sbInstitutionTypeShortSelect", "sbInstitutionTypeShortClear",
            m_typeShort, false);
    typeBox(5, tr("Тип закладу (повн.)"), "bInstitutionTypeLong", "sbInstitutionTypeLongSelect", "sbInstitutionTypeLongClear",
            m_typeLong, true);
    {
        auto* bar = new QWidget;
        auto* h = new QHBoxLayout(bar);
        h->setContentsMargins(0, 0, 0, 0);
        m_listSwitch = new QCheckBox(tr("Режим довільного вибору списку закладів"));
        m_listSwitch->setObjectName(QStringLiteral("cbInstittutionGrid"));
        m_selectAll = new QCheckBox;
        m_selectAll->setObjectName(QStringLiteral("cbSelectAllInstitution"));
        m_selectAll->setToolTip(tr("Позначити всі заклади списку"));
        m_countText = new QLabel(tr("Кількість вибраних закладів: "));
        m_countText->setObjectName(QStringLiteral("lCountTxt"));
        m_count = new QLabel(QStringLiteral("0"));
        m_count->setObjectName(QStringLiteral("lCount"));
        h->addWidget(m_listSwitch);
        h->addSpacing(12);
        h->addWidget(m_selectAll);
        h->addWidget(m_countText);
        h->addWidget(m_count);
        h->addStretch();
        grid->addWidget(bar, 6, 0, 1, 4);
        m_choiceParts << bar;
        m_list = new QTableWidget(0, 8);
        m_list->setObjectName(QStringLiteral("grdInstitution"));
        m_list->setHorizontalHeaderLabels({QStringLiteral("  "), tr("Область"), tr("Група"), tr("Територія"), tr("№ закладу"),
                                           tr("Повна назва"), tr("Тип закладу (скорочений)"), tr("Тип закладу (повний)")});
        m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        m_list->horizontalHeader()->setSectionsMovable(false);
        m_list->verticalHeader()->setVisible(false);
        m_list->setMaximumHeight(150);
        m_list->installEventFilter(this);
        grid->addWidget(m_list, 7, 0, 1, 4);
        for (QWidget* w : std::initializer_list<QWidget*>{m_selectAll, m_countText, m_count, m_list})
            w->setVisible(false);
        connect(m_listSwitch, &QCheckBox::toggled, this, [this](bool on) {
            for (QWidget* w : std::initializer_list<QWidget*>{m_selectAll, m_countText, m_count, m_list})
                w->setVisible(on);
            RunGuarded(this, [this] { fillList(); });
            // the window grows to hold the list
            if (on && window() != this) {
                window()->layout()->activate();
                FitWindowToScreen(window(), false);
            }
        });
        connect(m_list, &QTableWidget::cellClicked, this, [this](int row, int column) {
            if (column == 0)
                ToggleMark(row);
        });
        connect(m_selectAll, &QCheckBox::clicked, this, [this] { markAll(m_marks.count(true) < m_marks.size()); });
    }
    for (QWidget* w : m_choiceParts)
        w->setVisible(false);
    grid->setColumnStretch(1, 1);
    RunGuarded(this, [&] {
        m_status->addItems(dictionaryNames(QStringLiteral("select distinct nazva3 nazva from DIC_STAN_ZAPISI order by nazva")));
        m_staff->addItems(
            dictionaryNames(QStringLiteral("select nazva from dic_med_prac group by nazva order by min(prioritet), min(dic_med_prac_id)")));
    });
    m_status->setEditText(DefaultStatuses());
    m_staff->setEditText(tr("всі"));
    m_budget->addItems({QString(), tr("бюджет"), tr("госпрозрахунок")});
    connect(statusPick, &QPushButton::clicked, this, [this] { pickStatuses(); });
    connect(staffPick, &QPushButton::clicked, this, [this] { pickStaffTypes(); });
}

void TReportConditionPanel::SetInstitution(const TInstitutionKey& key)
{
    if (key != m_institution)
        SetSubdivision(-1, {}, {});
    const bool changed = key != m_institution || m_typeShort->count() == 0;
    m_institution = key;
    m_subdivisionPick->setEnabled(key.Region > 0 && key.Institution >= 0);
    if (changed && !m_typeShort->isHidden())
        RunGuarded(this, [this] { fillTypes(); });
}

void TReportConditionPanel::ShowInstitutionChoice(bool show)
{
    for (QWidget* w : m_choiceParts)
        w->setVisible(show);
    if (!show)
        m_listSwitch->setChecked(false);
    else if (m_typeShort->count() == 0)
        RunGuarded(this, [this] { fillTypes(); });
}

// Both type lists from the institutions in scope, each back to its empty item.
void TReportConditionPanel::fillTypes()
{
    db::Database* database = mainConnection();
    const QSignalBlocker b1(m_typeShort), b2(m_typeLong);
    m_typeShort->clear();
    m_typeLong->clear();
    m_typeShort->addItem(QString(), -1);
    m_typeLong->addItem(QString(), -1);
    if (database && database->isAttached())
        db::RunInTransaction(*database, [&](db::Transaction& tr) {
            const auto fill = [&](QComboBox* box, const char* id, const char* name) {
                db::Query q(*database, tr);
                const SqlCondition scope = TInstitutionUtil::GetScopeCondition(m_institution);
                reports::RunSelect(q,
                                   QStringLiteral("select %1, max(%2) from reg_ustan where %1 is not null and ")
                                           .arg(QLatin1String(id), QLatin1String(name)) +
                                       scope.text + QStringLiteral(" group by 1 order by 2"),
                                   scope.params);
                while (q.next())
                    box->addItem(q.value(1).toString().trimmed(), q.value(0).toInt());
                q.close();
            };
            fill(m_typeShort, "dic_tip_ustan_id", "nazva_tip_ustan");
            fill(m_typeLong, "dic_tip_zakladu_id", "nazva_tip_zakladu");
        }, db::TransactionParams::readOnly());
    m_typeShort->setCurrentIndex(0);
    m_typeLong->setCurrentIndex(0);
    fillList();
}

void TReportConditionPanel::pickType(bool full)
{
    RegisterState& s = RegisterState::instance();
    // the list restricted to the types of the window's scope (a part not chosen: no restriction)
    struct Keep {
        RegisterState& s;
        int region = s.SelectedRegionId, group = s.SelectedGroupId, territory = s.SelectedTerritoryId,
            institution = s.SelectedInstitutionNo, shortType = s.SelectedShortTypeId, fullType = s.SelectedFullTypeId;
        ~Keep() {
            s.SelectedRegionId = region;
            s.SelectedGroupId = group;
            s.SelectedTerritoryId = territory;
            s.SelectedInstitutionNo = institution;
            s.SelectedShortTypeId = shortType;
            s.SelectedFullTypeId = fullType;
        }
    } keep{s};
    const auto part = [](int v) { return v < 0 ? picker::NoRestriction : v; };
    s.SelectedRegionId = part(m_institution.Region);
    s.SelectedGroupId = part(m_institution.Group);
    s.SelectedTerritoryId = part(m_institution.Territory);
    s.SelectedInstitutionNo = part(m_institution.Institution);
    (full ? s.SelectedFullTypeId : s.SelectedShortTypeId) = picker::NoRestriction;
    QComboBox* box = full ? m_typeLong : m_typeShort;
    TInstitutionTypeList list(full ? FormDic_Tip_Zakladu() : FormDic_Tip_Ustan(), window());
    const TPickResult r = TTableListForm::PickWith(list, box->currentText());
    if (!r.chosen || r.id < 0)
        return;
    int i = box->findData(r.id);
    if (i < 0) {
        box->addItem(r.name.trimmed(), r.id);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

// The institutions of the scope and the chosen types, none marked (only while the list is shown).
void TReportConditionPanel::fillList()
{
    m_list->setRowCount(0);
    m_listKeys.clear();
    m_marks.clear();
    if (m_listSwitch->isChecked()) {
        db::Database* database = mainConnection();
        if (database && database->isAttached()) {
            const SqlCondition scope = TInstitutionUtil::GetScopeCondition(m_institution);
            QVariantMap params = scope.params;
            QString sql = QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva, nazva_tip_ustan, "
                                         "nazva_tip_zakladu, nazva_ter, nazva_grp, nazva_obl from reg_ustan where ") +
                          scope.text;
            const int typeShort = m_typeShort->currentData().isValid() ? m_typeShort->currentData().toInt() : -1;
            const int typeLong = m_typeLong->currentData().isValid() ? m_typeLong->currentData().toInt() : -1;
            if (typeShort >= 0) {
                sql += QStringLiteral(" and dic_tip_ustan_id = :ts");
                params.insert(QStringLiteral("ts"), typeShort);
            }
            if (typeLong >= 0) {
                sql += QStringLiteral(" and dic_tip_zakladu_id = :tl");
                params.insert(QStringLiteral("tl"), typeLong);
            }
            QList<QStringList> rows;
            reports::ReadEachRow(*database, sql + QStringLiteral(" order by 1, 2, 3, 4"), params, [&](const db::Query& q) {
                m_listKeys << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
                rows << QStringList{QString(), q.value(9).toString().trimmed(), q.value(8).toString().trimmed(),
                                    q.value(7).toString().trimmed(), q.value(3).toString(), q.value(4).toString().trimmed(),
                                    q.value(5).toString().trimmed(), q.value(6).toString().trimmed()};
            });
            m_list->setRowCount(int(rows.size()));
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c) {
                    auto* item = new QTableWidgetItem(rows[r][c]);
                    if (c == 0)
                        item->setCheckState(Qt::Unchecked);
                    m_list->setItem(r, c, item);
                }
        }
        m_marks = QList<bool>(m_listKeys.size(), false);
        m_list->resizeColumnsToContents();
        if (m_list->rowCount() > 0)
            m_list->setCurrentCell(0, 0);
    }
    const QSignalBlocker block(m_selectAll);
    m_selectAll->setCheckState(Qt::Unchecked);
    updateCount();
}

void TReportConditionPanel::ToggleMark(int row)
{
    if (row < 0 || row >= m_marks.size())
        return;
    m_marks[row] = !m_marks[row];
    m_list->item(row, 0)->setCheckState(m_marks[row] ? Qt::Checked : Qt::Unchecked);
    for (int c = 0; c < m_list->columnCount(); ++c)
        if (QTableWidgetItem* item = m_list->item(row, c))
            item->setForeground(m_marks[row] ? QBrush(Qt::red) : QBrush());
    const qsizetype marked = m_marks.count(true);
    const QSignalBlocker block(m_selectAll);
    m_selectAll->setCheckState(marked == 0 ? Qt::Unchecked : marked == m_marks.size() ? Qt::Checked : Qt::PartiallyChecked);
    updateCount();
}

void TReportConditionPanel::markAll(bool on)
{
    for (int r = 0; r < m_marks.size(); ++r)
        if (m_marks[r] != on)
            ToggleMark(r);
    const QSignalBlocker block(m_selectAll);
    m_selectAll->setCheckState(on && !m_marks.isEmpty() ? Qt::Checked : Qt::Unchecked);
    updateCount();
}

void TReportConditionPanel::updateCount()
{
    const qsizetype marked = m_marks.count(true);
    m_count->setText(QString::number(marked));
    // many institutions make a long statement: the count turns red
    const QString style = marked >= kRedFrom ? QStringLiteral("color: red;") : QStringLiteral("color: black;");
    m_count->setStyleSheet(style);
    m_countText->setStyleSheet(style);
}

QList<TInstitutionKey> TReportConditionPanel::Marked() const
{
    QList<TInstitutionKey> keys;
    if (!m_listSwitch->isChecked())
        return keys;
    for (int r = 0; r < m_marks.size(); ++r)
        if (m_marks[r])
            keys << m_listKeys[r];
    return keys;
}

bool TReportConditionPanel::eventFilter(QObject* watched, QEvent* event)
{
    // the space key marks the current institution
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ToggleMark(m_list->currentRow());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TReportConditionPanel::SetSubdivision(int id, const QString& name, const QString& priority)
{
    m_subdivision = id;
    m_priority = priority.trimmed();
    m_subdivisionName->setText(id >= 0 ? name : QString());
}

void TReportConditionPanel::pickSubdivision()
{
    if (m_institution.Region <= 0 || m_institution.Institution < 0)
        return;
    TSubdivisionKey key{m_institution, m_subdivision >= 0 ? m_subdivision : 0};
    if (!TSubdivisionUtil::Select(key, window()))
        return;
    db::Database* database = mainConnection();
    if (!database)
        return;
    QString name, priority;
    reports::ReadFirstRow(
        *database,
        QStringLiteral("select nazva, prioritet from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                       "and nom_ustan = :u and dic_podrazd_id = :id"),
        InstitutionKeyMap(key.Institution, {{QStringLiteral("id"), key.Subdivision}}), [&](const db::Query& q) {
            name = q.value(0).toString().trimmed();
            priority = q.value(1).toString().trimmed();
        });
    SetSubdivision(key.Subdivision, name, priority);
}

void TReportConditionPanel::ShowParts(bool statuses, bool staffTypes, bool budget, bool subdivision)
{
    for (QWidget* w : m_subdivisionParts)
        w->setVisible(subdivision);
    for (QWidget* w : m_statusParts)
        w->setVisible(statuses);
    for (QWidget* w : m_staffParts)
        w->setVisible(staffTypes);
    for (QWidget* w : m_budgetParts)
        w->setVisible(budget);
}

QString TReportConditionPanel::Condition(QVariantMap& params) const
{
    QString c;
    if (!m_status->isHidden()) {
        const QString s = TFormSelectViewStatus::Condition(m_status->currentText(), QStringLiteral("dic_stan_zapisi_id"), QStringLiteral("p"));
        if (!s.isEmpty())
            c += QStringLiteral(" and ") + s;
    } else {
        c += QStringLiteral(" and p.dic_stan_zapisi_id in (0, 4, 6)");
    }
    if (!m_staff->isHidden()) {
        const QString s = TFormSelectViewMedPrac::Condition(m_staff->currentText(), QStringLiteral("dic_med_prac_id2"), QStringLiteral("p"));
        if (!s.isEmpty())
            c += QStringLiteral(" and ") + s;
    }
    if (!m_subdivisionName->isHidden() && m_subdivision >= 0) {
        // the subdivision and those below it by the priority code (a subdivision without a code:
        // itself alone)
        c += QStringLiteral(" and (sd.dic_podrazd_id = :subdivision_id");
        if (!m_priority.isEmpty()) {
            c += QStringLiteral(" or sd.dic_podrazd_id in (select dp.dic_podrazd_id from dic_podrazd dp where dp.dic_oblast_id = "
                                "sd.dic_oblast_id and dp.gruppa = sd.gruppa and dp.territoriy = sd.territoriy and dp.nom_ustan = "
                                "sd.nom_ustan and dp.prioritet starting with :subdivision_code)");
            params.insert(QStringLiteral("subdivision_code"), m_priority + QLatin1Char('.'));
        }
        c += QLatin1Char(')');
        params.insert(QStringLiteral("subdivision_id"), m_subdivision);
    }
    if (!m_budget->isHidden() && m_budget->currentIndex() > 0) {
        c += QStringLiteral(" and (sd.bud_hoz = :bud_hoz)");
        params.insert(QStringLiteral("bud_hoz"), QString::number(m_budget->currentIndex() - 1));
    }
    if (m_typeShort->isHidden())
        return c;
    // the marked institutions, each key bound; else the institution types
    const QList<TInstitutionKey> marked = Marked();
    if (!marked.isEmpty()) {
        QStringList terms;
        for (int i = 0; i < marked.size(); ++i) {
            const QString n = QStringLiteral("mk%1").arg(i);
            terms << QStringLiteral("(p.dic_oblast_id = :%1r and p.gruppa = :%1g and p.territoriy = :%1t and p.nom_ustan = :%1u)").arg(n);
            params.insert(n + QLatin1Char('r'), marked[i].Region);
            params.insert(n + QLatin1Char('g'), marked[i].Group);
            params.insert(n + QLatin1Char('t'), marked[i].Territory);
            params.insert(n + QLatin1Char('u'), marked[i].Institution);
        }
        return c + QStringLiteral(" and (") + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    const auto type = [&](QComboBox* box, const char* column, const char* name) {
        if (box->currentIndex() <= 0)
            return;
        c += QStringLiteral(" and exists (select 1 from reg_ustan ut where ut.dic_oblast_id = p.dic_oblast_id and ut.gruppa = "
                            "p.gruppa and ut.territoriy = p.territoriy and ut.nom_ustan = p.nom_ustan and ut.%1 = :%2)")
                 .arg(QLatin1String(column), QLatin1String(name));
        params.insert(QLatin1String(name), box->currentData().toInt());
    };
    type(m_typeShort, "dic_tip_ustan_id", "type_short");
    type(m_typeLong, "dic_tip_zakladu_id", "type_long");
    return c;
}

void TReportConditionPanel::pickStatuses()
{
    m_status->setEditText(TFormSelectViewStatus::Select(m_status->currentText(), false, window()));
}

void TReportConditionPanel::pickStaffTypes()
{
    m_staff->setEditText(TFormSelectViewMedPrac::Select(m_staff->currentText(), window()));
}

bool TReportConditionPanel::PickFocused()
{
    QWidget* f = window()->focusWidget();
    const auto within = [&](QComboBox* b) { return b->isVisible() && f && (f == b || b->isAncestorOf(f)); };
    if (within(m_status)) {
        pickStatuses();
        return true;
    }
    if (within(m_staff)) {
        pickStaffTypes();
        return true;
    }
    if (within(m_typeShort) || within(m_typeLong)) {
        pickType(within(m_typeLong));
        return true;
    }
    if (m_subdivisionName->isVisible() && f == m_subdivisionName && m_subdivisionPick->isEnabled()) {
        pickSubdivision();
        return true;
    }
    return false;
}

} // namespace vc::stat

#include "moc_ReportConditionPanel.cpp"
