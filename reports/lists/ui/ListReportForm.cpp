#include "reports/lists/ui/ListReportForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Lookups.h"
#include "core/settings/Settings.h"
#include "dictionaries/ui/Pickers.h"
#include "office/export/SuiteChoice.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace vc::lists {

namespace {

const char* const kLevelNames[8] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan",
                                    "cbPodrazd", "cbMedPrac", "cbPos", "cbSpec"};
const char* const kEmptyNames[5] = {"cbEmptyOblastList", "cbEmptyGrpList", "cbEmptyTerList", "cbEmptyUstanList",
                                    "cbEmptyDepartmentList"};

bool isJournal(TListKind k) { return k == TListKind::HiringJournal || k == TListKind::DismissalJournal; }

// the staff-type codes of a staff group
QList<int> groupCodes(const QString& medTypeIds) { return reports::StaffTypeCodes(medTypeIds); }

QString cellText(const QVariant& v, reports::TFieldKind kind)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (kind == reports::TFieldKind::Float)
        return QLocale().toString(v.toDouble(), 'f', 2);
    return v.toString();
}

// The codes of the dictionary rows named in `names` (code, name), in the order of `names`.
QList<std::pair<int, QString>> namedCodes(const QString& sql, const QStringList& names)
{
    QList<std::pair<int, QString>> out;
    db::Database* database = mainConnection();
    if (!database || names.isEmpty())
        return out;
    QHash<QString, QList<int>> byName;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.execute();
        while (q.next())
            byName[q.value(1).toString().trimmed()] << q.value(0).toInt();
    }, db::TransactionParams::readOnly());
    for (const QString& n : names)
        for (int code : byName.value(n.trimmed()))
            out << std::make_pair(code, n.trimmed());
    return out;
}

} // namespace

TListReportForm::TListReportForm(TListKind kind, const QString& caption, QWidget* parent, const QString& medTypeIds)
    : TReportConditionsForm(parent), m_kind(kind), m_medTypeIds(medTypeIds)
{
    setObjectName(QStringLiteral("TZvitTuning"));
    setWindowTitle(caption);
    auto* top = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(conditionsPage(), tr("Умови звіту"));
    auto* result = new QWidget;
    result->setObjectName(QStringLiteral("TabSheet2"));
    auto* resultLayout = new QVBoxLayout(result);
    m_empty = new QLabel(tr("Звіт пустий. Відсутні дані для заданих умов"));
    m_empty->setObjectName(QStringLiteral("lEmpty"));
    m_empty->hide();
    resultLayout->addWidget(m_empty);
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setDefaultSectionSize(90);
    if (kind == TListKind::PartialRates) {
        // "Роз'яснення звіту": the persons behind the current line, under the result
        m_explain = new QCheckBox(tr("Роз'яснення звіту"));
        m_explain->setObjectName(QStringLiteral("CheckBox1"));
        m_explain->setToolTip(tr("Роз'яснення звіту (Ctrl+D)"));
        resultLayout->insertWidget(0, m_explain);
        auto* toggle = new QAction(this);
        toggle->setObjectName(QStringLiteral("actDecrypt"));
        toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        toggle->setShortcutContext(Qt::WindowShortcut);
        addAction(toggle);
        connect(toggle, &QAction::triggered, this, [this] { m_explain->toggle(); });
        m_persons = new QTableWidget(0, 3);
        m_persons->setObjectName(QStringLiteral("RxDBGrid4"));
        m_persons->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_persons->verticalHeader()->hide();
        m_persons->setHorizontalHeaderLabels({tr("Прізвище, ім'я, по батькові"), tr("Таб. №"), tr("Ставка")});
        m_persons->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_persons->hide();
        auto* split = new QSplitter(Qt::Vertical);
        split->setObjectName(QStringLiteral("Splitter1"));
        split->addWidget(m_grid);
        split->addWidget(m_persons);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 1);
        resultLayout->addWidget(split, 1);
        connect(m_explain, &QCheckBox::toggled, this, [this](bool on) {
            m_persons->setVisible(on);
            if (on)
                explainLine();
        });
        connect(m_grid, &QTableWidget::currentCellChanged, this, [this] {
            if (m_explain->isChecked())
                explainLine();
        });
    } else {
        resultLayout->addWidget(m_grid, 1);
    }
    if (!isJournal(kind))
        m_pages->addTab(result, tr("Звіт"));
    top->addWidget(m_pages, 1);
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("bPrint"));
    print->setVisible(!isJournal(kind));
    top->addLayout(commandButtons("bOk", print, [this] { Build(); }, [this] { Print(); }));
    resize(900, 620);
}

bool TListReportForm::staffGroup() const
{
    return m_kind == TListKind::Attestation || m_kind == TListKind::NotAttested || m_kind == TListKind::Qualification;
}

QWidget* TListReportForm::conditionsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->addRow(tr("Установа:"), m_institutionLabel);
    form->addRow(tr("Підрозділ"), subdivisionCombo(-1));
    m_subdivisionPrefix = new QLineEdit;
    m_subdivisionPrefix->setObjectName(QStringLiteral("DBEdit2"));
    m_subdivisionPrefix->setPlaceholderText(tr("початок назви підрозділів"));
    form->addRow(tr("Назва підрозділу"), m_subdivisionPrefix);
    m_staffType = new QComboBox;
    m_staffType->setObjectName(QStringLiteral("RxDBLookupCombo9"));
    m_staffType->addItem(QString(), -1);
    if (db::Database* database = mainConnection()) {
        db::RunInTransaction(*database, [&](db::Transaction& tr) {
            db::Query q(*database, tr);
            q.prepare(QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by prioritet, dic_med_prac_id"));
            q.execute();
            const QList<int> codes = groupCodes(m_medTypeIds);
            while (q.next())
                if (!staffGroup() || codes.contains(q.value(0).toInt()))
                    m_staffType->addItem(q.value(1).toString().trimmed(), q.value(0));
        }, db::TransactionParams::readOnly());
    }
    form->addRow(tr("Тип мед. персоналу"), m_staffType);
    m_financing = new QComboBox;
    m_financing->setObjectName(QStringLiteral("RxDBCB_Shtat"));
    m_financing->addItems({QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")});
    form->addRow(tr("Фінансування"), m_financing);
    if (!isJournal(m_kind) && m_kind != TListKind::PartialRates) {
        m_workType = new QComboBox;
        m_workType->setObjectName(QStringLiteral("dblcmbTipPrac"));
        m_workType->addItem(QString(), -1);
        if (db::Database* database = mainConnection()) {
            db::RunInTransaction(*database, [&](db::Transaction& tr) {
                db::Query q(*database, tr);
                q.prepare(QStringLiteral("select dic_tip_prac_id, nazva from dic_tip_prac order by prioritet, dic_tip_prac_id"));
                q.execute();
                while (q.next())
                    m_workType->addItem(q.value(1).toString().trimmed(), q.value(0));
            }, db::TransactionParams::readOnly());
        }
        form->addRow(tr("Тип персоналу"), m_workType);
        // the posts or specialities listed: picked from their dictionary while their level is ticked
        auto namesRow = [&](QLineEdit*& edit, const char* editName, const char* pick, const char* cancel, bool posts) {
            edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(editName));
            edit->setReadOnly(true);
            auto* plus = new QToolButton;
            plus->setObjectName(QString::fromLatin1(pick));
            plus->setText(QStringLiteral("+"));
            plus->setToolTip(posts ? tr("Вибрати посади") : tr("Вибрати спеціальності"));
            auto* clear = new QToolButton;
            clear->setObjectName(QString::fromLatin1(cancel));
            clear->setText(QStringLiteral("×"));
            clear->setToolTip(tr("Очистити"));
            connect(plus, &QToolButton::clicked, this, [this, posts] { pickNames(posts); });
            connect(clear, &QToolButton::clicked, this, [this, posts] {
                (posts ? m_posts : m_specialities).clear();
                (posts ? m_postCodes : m_specialityCodes).clear();
                (posts ? m_postNames : m_specialityNames)->clear();
            });
            auto* row = new QWidget;
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(edit, 1);
            h->addWidget(plus);
            h->addWidget(clear);
            return row;
        };
        form->addRow(tr("Посада"), namesRow(m_postNames, "dbePost", "sbPos", "sbPosCancel", true));
        form->addRow(tr("Спеціальність"), namesRow(m_specialityNames, "dbeSpec", "sbSpec", "sbSpecCancel", false));
    }
    if (isJournal(m_kind)) {
        m_reportDate->setObjectName(QStringLiteral("DateEdit1"));
        m_reportDate->setDate(m_reportDate->date().addYears(-1));
        m_dateTo = new TDateEdit;
        m_dateTo->setObjectName(QStringLiteral("DateEdit2"));
        m_dateTo->setDate(m_reportDate->date().addYears(1));
        auto* dates = new QHBoxLayout;
        dates->addWidget(m_reportDate);
        dates->addWidget(new QLabel(tr("по")));
        dates->addWidget(m_dateTo);
        dates->addStretch();
        m_dateCaption = tr("Дата з");
        m_dateToCaption = tr("по");
        form->addRow(m_dateCaption, dates);
    } else if (m_kind == TListKind::AgeDistribution || m_kind == TListKind::WorkingPensioners) {
        m_reportDate->setObjectName(QStringLiteral("DateEdit1"));
        m_dateCaption = tr("Дата звіту");
        form->addRow(m_dateCaption, m_reportDate);
    } else if (m_kind == TListKind::Attestation || m_kind == TListKind::NotAttested) {
        m_reportDate->setObjectName(QStringLiteral("DateEdit1"));
        auto* term = new QHBoxLayout;
        term->addWidget(m_reportDate);
        term->addWidget(new QLabel(m_kind == TListKind::Attestation ? tr("або більше") : tr("або менше")));
        term->addStretch();
        m_dateCaption = tr("Термін атестації по:");
        form->addRow(m_dateCaption, term);
    } else if (m_kind == TListKind::Qualification) {
        // a year back from the working date to it
        m_reportDate->setObjectName(QStringLiteral("DateEdit1"));
        m_dateTo = new TDateEdit;
        m_dateTo->setObjectName(QStringLiteral("DateEdit2"));
        m_dateTo->setDate(m_reportDate->date());
        m_reportDate->setDate(m_reportDate->date().addYears(-1));
        auto* period = new QHBoxLayout;
        period->addWidget(m_reportDate);
        period->addWidget(new QLabel(tr("по")));
        period->addWidget(m_dateTo);
        period->addStretch();
        m_dateCaption = tr("Звітний період: з");
        m_dateToCaption = tr("по");
        form->addRow(m_dateCaption, period);
    } else {
        m_reportDate->hide();
    }
    layout->addLayout(form);

    auto* levels = new QGroupBox(tr("Групування"));
    auto* grid = new QGridLayout(levels);
    const QString captions[8] = {tr("Область"), tr("Група"), tr("Територія"), tr("Заклад"),
                                 tr("Підрозділ"), tr("Тип мед. персоналу"), tr("Посада"), tr("Спеціальність")};
    const QString emptyHints[5] = {tr("відображати в звіті нульові області"), tr("відображати в звіті нульові групи"),
                                   tr("відображати в звіті нульові території"),
                                   tr("відображати в звіті нульові медичні заклади"),
                                   tr("відображати в звіті нульові підрозділи")};
    // the places in two columns, each with its box for the units without data; then the rest
    auto* summary = new QLabel(tr("всі"));
    summary->setObjectName(QStringLiteral("lSummary2"));
    grid->addWidget(summary, 0, 1);
    auto* summary2 = new QLabel(tr("всі"));
    grid->addWidget(summary2, 0, 3);
    for (int i = 0; i < 8; ++i) {
        m_levels[i] = new QCheckBox(captions[i]);
        m_levels[i]->setObjectName(QString::fromLatin1(kLevelNames[i]));
        if (i < 5) {
            m_emptyUnits[i] = new QCheckBox;
            m_emptyUnits[i]->setObjectName(QString::fromLatin1(kEmptyNames[i]));
            m_emptyUnits[i]->setToolTip(emptyHints[i]);
            m_emptyUnits[i]->setAccessibleName(emptyHints[i]);
            m_emptyUnits[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // the box is all there is to click
            grid->addWidget(m_levels[i], 1 + i % 3, (i / 3) * 2);
            grid->addWidget(m_emptyUnits[i], 1 + i % 3, (i / 3) * 2 + 1);
            // a unit without data is shown only with its level; the box follows the level's state
            QCheckBox* level = m_levels[i];
            QCheckBox* empty = m_emptyUnits[i];
            connect(level, &QCheckBox::toggled, empty, [empty](bool on) {
                if (!on)
                    empty->setChecked(false);
            });
            connect(empty, &QCheckBox::toggled, level, [level](bool on) {
                if (on && level->isEnabled())
                    level->setChecked(true);
            });
        } else {
            grid->addWidget(m_levels[i], 1 + (i - 5), 4);
        }
    }
    if (m_postNames) {
        // the post and speciality filters work with their level
        auto follow = [](QCheckBox* level, QLineEdit* edit) {
            const QList<QWidget*> row = {edit, edit->parentWidget()->findChildren<QToolButton*>().value(0),
                                         edit->parentWidget()->findChildren<QToolButton*>().value(1)};
            auto apply = [row](bool on) {
                for (QWidget* w : row)
                    if (w)
                        w->setEnabled(on);
            };
            connect(level, &QCheckBox::toggled, edit, apply);
            apply(level->isChecked());
        };
        follow(m_levels[6], m_postNames);
        follow(m_levels[7], m_specialityNames);
    }
    // posts and specialities are one choice
    connect(m_levels[6], &QCheckBox::toggled, this, [this](bool on) { if (on) m_levels[7]->setChecked(false); });
    connect(m_levels[7], &QCheckBox::toggled, this, [this](bool on) { if (on) m_levels[6]->setChecked(false); });
    if (isJournal(m_kind)) {
        m_levels[5]->setVisible(m_kind == TListKind::HiringJournal);
        m_levels[6]->hide();
        m_levels[7]->hide();
    } else if (m_kind == TListKind::PartialRates) {
        // institutions with their territories, groups and regions; the institution always
        m_levels[3]->setChecked(true);
        m_levels[3]->setEnabled(false);
        for (int i = 4; i < 8; ++i)
            m_levels[i]->hide();
        m_subdivision->hide();
        m_subdivisionPrefix->hide();
        form->labelForField(m_subdivision)->hide();
        form->labelForField(m_subdivisionPrefix)->hide();
    } else {
        m_levels[4]->setChecked(true);
        m_levels[6]->setChecked(true);
    }
    // the journals list persons, not units: no units without data there
    for (int i = 0; i < 5; ++i) {
        m_emptyUnits[i]->setVisible(!isJournal(m_kind) && !m_levels[i]->isHidden());
        m_emptyUnits[i]->setEnabled(m_levels[i]->isEnabled());
    }
    summary->setVisible(!isJournal(m_kind));
    summary2->setVisible(!isJournal(m_kind));
    layout->addWidget(levels);

    auto* options = new QVBoxLayout;
    if (isJournal(m_kind)) {
        auto* box = new QGroupBox(tr("Враховувати"));
        box->setObjectName(QStringLiteral("Panel11"));
        auto* v = new QVBoxLayout(box);
        const QString hiring[3] = {tr("основні та тимч.відсутні працівники"), tr("зовнішні сумісники"),
                                   tr("звільнені працівники")};
        const QString dismissal[3] = {tr("всіх звільнених працівників"), tr("звільнених основних працівників"),
                                      tr("звільнених зовнішніх працівників")};
        for (int i = 0; i < 3; ++i) {
            m_categories[i] = new QCheckBox(m_kind == TListKind::HiringJournal ? hiring[i] : dismissal[i]);
            m_categories[i]->setObjectName(QStringLiteral("CheckBox%1").arg(17 + i));
            m_categories[i]->setChecked(true);
            v->addWidget(m_categories[i]);
        }
        if (m_kind == TListKind::DismissalJournal) {
            // all dismissed: the two others ticked and not to be changed
            auto all = [this](bool on) {
                m_categories[1]->setChecked(true);
                m_categories[2]->setChecked(true);
                m_categories[1]->setEnabled(!on);
                m_categories[2]->setEnabled(!on);
            };
            connect(m_categories[0], &QCheckBox::toggled, this, all);
            all(true);
        }
        options->addWidget(box);
    } else if (m_kind != TListKind::PartialRates) {
        m_considerInterns = new QCheckBox(tr("Враховувати інтернів"));
        m_considerInterns->setObjectName(QStringLiteral("cbConsiderInterns"));
        m_considerInterns->setChecked(true);
        options->addWidget(m_considerInterns);
        if (m_kind == TListKind::Staffing) {
            m_ignoreWithoutWorking =
                new QCheckBox(tr("Враховувати вид працевлашт. без відпрацюван. роб. часу в зайнятих посадах"));
            m_ignoreWithoutWorking->setObjectName(QStringLiteral("cbIgnoreWithoutWorking"));
            options->addWidget(m_ignoreWithoutWorking);
            m_internDistribution = new QCheckBox(tr("Звіт з урахуванням розподілу інтернів"));
            m_internDistribution->setObjectName(QStringLiteral("cbInternDistribution"));
            options->addWidget(m_internDistribution);
            m_internReport = new QCheckBox(tr("Відображення у звіті  відмічених підрозділів"));
            m_internReport->setObjectName(QStringLiteral("cbInternReport"));
            m_internReport->setEnabled(false);
            options->addWidget(m_internReport);
            // the marked subdivisions are shown by the subdivision level
            connect(m_internDistribution, &QCheckBox::toggled, m_internReport, &QCheckBox::setEnabled);
            connect(m_internReport, &QCheckBox::toggled, this, [this](bool on) {
                if (on)
                    m_levels[4]->setChecked(true);
            });
        }
        if (m_kind == TListKind::Qualification) {
            m_byPeople = new QCheckBox(tr("По кількості лікарів"));
            m_byPeople->setObjectName(QStringLiteral("cbByPeople"));
            options->addWidget(m_byPeople);
        }
        if (m_kind == TListKind::WorkingPensioners) {
            m_otherPensioners = new QCheckBox(tr("інших пенсіонерів (пільг., за інвалід. та інш.)"));
            m_otherPensioners->setObjectName(QStringLiteral("CheckBox21"));
            options->addWidget(m_otherPensioners);
        }
    }
    layout->addLayout(options);
    layout->addStretch();
    return page;
}

void TListReportForm::pickNames(bool posts)
{
    QStringList& names = posts ? m_posts : m_specialities;
    const std::optional<QStringList> picked =
        posts ? dictionaries::PickPosts(names, this) : dictionaries::PickSpecialities(names, this);
    if (!picked)
        return;
    names.clear();
    for (QString n : *picked) {
        n.remove(QLatin1Char('"'));
        if (!n.trimmed().isEmpty())
            names << n.trimmed();
    }
    (posts ? m_postNames : m_specialityNames)->setText(names.join(QStringLiteral("; ")));
    // a name the dictionary no longer holds is left out
    (posts ? m_postCodes : m_specialityCodes) =
        namedCodes(posts ? QStringLiteral("select k4_prof, nazva from dic_dolgnost")
                         : QStringLiteral("select dic_spec_id, nazva from dic_spec"),
                   names);
}

reports::TListConditions TListReportForm::Conditions() const
{
    reports::TListConditions c;
    c.region = m_institution.Region;
    c.group = m_institution.Group;
    c.territory = m_institution.Territory;
    c.institution = m_institution.Institution;
    c.regionName = GetRegionName(c.region);
    c.groupName = GetGroupName(c.region, c.group);
    c.territoryName = GetTerritoryName(c.region, c.group, c.territory);
    c.institutionName = m_institutionName;
    if (m_subdivision && m_subdivision->currentIndex() > 0) {
        c.subdivision = m_subdivision->currentData().toInt();
        c.subdivisionName = m_subdivision->currentText();
        c.prioritet = GetSubdivisionPriority({m_institution, c.subdivision});
    } else if (!m_subdivisionPrefix->text().trimmed().isEmpty()) {
        c.subdivisionName = m_subdivisionPrefix->text().trimmed();
    }
    c.staffType = m_staffType->currentData().toInt();
    c.staffTypeName = c.staffType == -1 ? QString() : m_staffType->currentText();
    c.financing = m_financing->currentText();
    c.considerInternsShown = m_considerInterns != nullptr;
    c.considerInterns = !m_considerInterns || m_considerInterns->isChecked();
    bool* flags[8] = {&c.levels.region, &c.levels.group, &c.levels.territory, &c.levels.institution,
                      &c.levels.subdivision, &c.levels.staffType, &c.levels.post, &c.levels.speciality};
    for (int i = 0; i < 8; ++i)
        *flags[i] = m_levels[i]->isChecked() && !m_levels[i]->isHidden();
    bool* empties[5] = {&c.levels.emptyRegion, &c.levels.emptyGroup, &c.levels.emptyTerritory,
                        &c.levels.emptyInstitution, &c.levels.emptySubdivision};
    for (int i = 0; i < 5; ++i)
        *empties[i] = *flags[i] && m_emptyUnits[i]->isChecked() && !m_emptyUnits[i]->isHidden() && m_emptyUnits[i]->isEnabled();
    if (m_workType)
        c.workType = m_workType->currentData().toInt();
    // the names picked, with their codes
    if (c.levels.post) {
        for (const auto& [code, name] : m_postCodes) {
            c.posts << code;
            c.postNames << name;
        }
    } else if (c.levels.speciality) {
        for (const auto& [code, name] : m_specialityCodes) {
            c.specialities << code;
            c.specialityNames << name;
        }
    }
    c.dateFrom = m_reportDate->date();
    if (m_dateTo)
        c.dateTo = m_dateTo->date();
    return c;
}

TListLayout TListReportForm::layout() const
{
    switch (m_kind) {
    case TListKind::Staffing: return StaffingLayout(m_table.FieldIndex(QStringLiteral("intern_pib")) >= 0);
    case TListKind::AgeDistribution: return AgeDistributionLayout();
    case TListKind::HiringJournal: return HiringJournalLayout();
    case TListKind::DismissalJournal: return DismissalJournalLayout();
    case TListKind::Attestation: return AttestationLayout(m_medTypeIds);
    case TListKind::NotAttested: return NotAttestedLayout();
    case TListKind::Qualification: return QualificationLayout(m_medTypeIds);
    case TListKind::VacantPosts: return VacantPostsLayout();
    case TListKind::WorkingPensioners: return WorkingPensionersLayout(m_table.fields.size() > 13);
    case TListKind::PartialRates: return PartialRatesLayout();
    }
    return {};
}

bool TListReportForm::Build()
{
    if (m_institution.IsEmpty()) {
        conditionsGiven();
        return false;
    }
    // a typed date that is no date is never taken for an empty one
    if (!m_dateCaption.isEmpty() && !AcceptTypedDate(m_reportDate, m_dateCaption))
        return false;
    if ((m_kind == TListKind::AgeDistribution || m_kind == TListKind::WorkingPensioners) &&
        !m_reportDate->date().isValid()) {
        m_reportDate->setFocus();
        ShowWarning(tr("Необхідно вказати дату звіту!"));
        return false;
    }
    if (m_dateTo && !periodGiven(m_reportDate, m_dateCaption, m_dateTo, m_dateToCaption))
        return false;
    db::Database* database = mainConnection();
    if (!database)
        return false;
    const reports::TListConditions c = Conditions();
    TWaitForm* wait = TWaitForm::Instance();
    wait->SetProgressCount(1);
    wait->SetProgressParams(1, 0, 1);
    wait->Show();
    QCoreApplication::processEvents();
    try {
        m_withoutBirthDate.clear();
        m_warning.clear();
        TStaffGroupOptions group;
        group.medTypeIds = m_medTypeIds;
        group.date = c.dateFrom;
        group.from = c.dateFrom;
        group.to = c.dateTo;
        group.byPeople = m_byPeople && m_byPeople->isChecked();
        group.specForAttest = TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest);
        switch (m_kind) {
        case TListKind::Attestation:
        case TListKind::NotAttested: {
            TStaffGroupResult r = m_kind == TListKind::Attestation ? BuildAttestationList(*database, c, group, &m_conditionText)
                                                                   : BuildNotAttestedList(*database, c, group, &m_conditionText);
            m_table = r.table;
            m_warning = CardsWithoutSpecialityWarning(r.withoutSpeciality, r.withoutSpecialityCount);
            break;
        }
        case TListKind::Qualification:
            m_table = BuildQualificationList(*database, c, group, &m_conditionText);
            break;
        case TListKind::VacantPosts:
            m_table = BuildVacantPostsReport(*database, c, &m_conditionText);
            break;
        case TListKind::WorkingPensioners: {
            TPensionersResult r = BuildWorkingPensionersReport(*database, c, {c.dateFrom, m_otherPensioners->isChecked()},
                                                               &m_conditionText);
            m_table = r.table;
            m_withoutBirthDate = r.withoutBirthDate;
            break;
        }
        case TListKind::PartialRates:
            m_table = BuildEmployeesAtPartialRatesReport(*database, c, &m_conditionText);
            break;
        case TListKind::Staffing:
            m_table = BuildStaffingReport(*database, c,
                                          {m_ignoreWithoutWorking->isChecked(), m_internDistribution->isChecked(),
                                           m_internDistribution->isChecked() && m_internReport->isChecked()},
                                          &m_conditionText);
            break;
        case TListKind::AgeDistribution: {
            TAgeResult r = BuildAgeDistributionReport(*database, c, c.dateFrom, &m_conditionText);
            m_table = r.table;
            m_withoutBirthDate = r.withoutBirthDate;
            break;
        }
        case TListKind::HiringJournal:
        case TListKind::DismissalJournal: {
            TJournalOptions o;
            o.from = c.dateFrom;
            o.to = c.dateTo;
            for (int i = 0; i < 3; ++i)
                o.category[i] = m_categories[i]->isChecked();
            o.conditions = c;
            m_table = m_kind == TListKind::HiringJournal ? BuildHiringJournal(*database, o, &m_conditionText)
                                                         : BuildDismissalJournal(*database, o, &m_conditionText);
            break;
        }
        }
    } catch (...) {
        wait->Close();
        throw;
    }
    wait->Close();
    m_built = c;
    fillGrid();
    if (!m_warning.isEmpty())
        ShowWarning(m_warning);
    if (!m_withoutBirthDate.isEmpty())
        ShowWarning(tr("Без дати народження (не враховані у звіті): %1").arg(m_withoutBirthDate.join(QStringLiteral(", "))));
    if (isJournal(m_kind)) {
        if (!m_table.rows.isEmpty())
            Print();
        return true;
    }
    m_pages->setCurrentIndex(1);
    return true;
}

void TListReportForm::fillGrid()
{
    QStringList captions;
    QList<int> shown;
    for (int i = 0; i < m_table.fields.size(); ++i)
        if (m_table.fields[i].visible) {
            shown << i;
            captions << m_table.fields[i].caption;
        }
    m_grid->clear();
    m_grid->setColumnCount(int(shown.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->setRowCount(int(m_table.rows.size()));
    for (int r = 0; r < m_table.rows.size(); ++r)
        for (int c = 0; c < shown.size(); ++c) {
            const reports::TListField& f = m_table.fields[shown[c]];
            auto* item = new QTableWidgetItem(cellText(m_table.rows[r].value(shown[c]), f.kind));
            if (f.kind == reports::TFieldKind::Integer || f.kind == reports::TFieldKind::Float)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0 && !m_table.rows[r].value(shown[0]).toString().isEmpty() && f.kind == reports::TFieldKind::Text) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_grid->setItem(r, c, item);
        }
    // every column at least as wide as its title
    const QFontMetrics titles = m_grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < captions.size(); ++c)
        m_grid->setColumnWidth(c, std::max(m_grid->columnWidth(c), titles.horizontalAdvance(captions[c]) + 16));
    m_empty->setVisible(m_table.rows.isEmpty());
    if (m_explain && m_explain->isChecked())
        explainLine();
}

void TListReportForm::explainLine()
{
    m_persons->setRowCount(0);
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_table.rows.size())
        return;
    const int region = m_table.FieldIndex(QStringLiteral("DIC_OBLAST_ID"));
    if (region < 0)
        return;
    const QVariantList& line = m_table.rows[row];
    // a line without its keys (a post line) explains nothing
    if (!line.value(region).isValid())
        return;
    const TInstitutionKey key{line.value(region).toInt(), line.value(region + 1).toInt(), line.value(region + 2).toInt(),
                              line.value(region + 3).toInt()};
    db::Database* database = mainConnection();
    if (!database)
        return;
    const QList<TPartialRatePerson> persons = PartialRatePersons(*database, m_built, key);
    m_persons->setRowCount(int(persons.size()));
    for (int r = 0; r < persons.size(); ++r) {
        m_persons->setItem(r, 0, new QTableWidgetItem(persons[r].name));
        m_persons->setItem(r, 1, new QTableWidgetItem(persons[r].tabNumber));
        auto* rate = new QTableWidgetItem(QLocale().toString(persons[r].rate, 'f', 2));
        rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_persons->setItem(r, 2, rate);
    }
}

bool TListReportForm::Print()
{
    if (m_table.rows.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку"));
        return false;
    }
    const int suite = ChooseExportApplication();
    if (suite == 0)
        return false;
    const TListLayout l = layout();
    reports::TListPrintJob job;
    job.table = &m_table;
    job.firstDataRow = l.firstDataRow;
    job.headerOffset = l.headerOffset;
    job.templateName = l.templateName;
    job.staffTypeText = l.staffTypeLine ? reports::GetMedStaffTypeName(m_built) : QString();
    job.conditionText = m_conditionText;
    job.regionName = m_built.regionName;
    job.groupName = m_built.groupName;
    job.territoryName = m_built.territoryName;
    job.institutionName = m_built.institutionName;
    job.postCaption = !isJournal(m_kind);
    job.post = m_built.levels.post;
    job.speciality = m_built.levels.speciality;
    job.dateShown = l.dateShown;
    job.periodShown = l.periodShown;
    job.date1 = m_built.dateFrom;
    job.date2 = m_built.dateTo;
    job.prefixes = reports::ListLevelPrefixes();
    if (staffGroup())
        job.staffTypeText = reports::GetMedStaffGroupName(m_built, m_medTypeIds);
    if (m_kind == TListKind::WorkingPensioners)
        job.baseAge = std::round(PensionAgeMonths(m_built.dateFrom) / 12.0 * 100.0) / 100.0;
    TWaitForm* wait = TWaitForm::Instance();
    wait->Show();
    return printTold([&] {
        // the wait window goes before a failure is told
        struct Closing {
            TWaitForm* wait;
            ~Closing() { wait->Close(); }
        } closing{wait};
        return reports::PrintListReport(job, suite);
    });
}

} // namespace vc::lists

#include "moc_ListReportForm.cpp"
