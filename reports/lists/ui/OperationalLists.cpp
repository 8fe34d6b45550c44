#include "reports/lists/ui/OperationalLists.h"

#include "core/connection/MainConnection.h"
#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Lookups.h"
#include "core/rules/WaitWindow.h"
#include "dictionaries/ui/Pickers.h"
#include "office/export/SuiteChoice.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "personnel/ui/PersonnelWindows.h"
#include "reports/lists/InternalLists.h"
#include "reports/lists/ui/ReportGrids.h"
#include "reports/output/ReportConditions.h"
#include "reports/output/ReportQuery.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <memory>
#include <thread>

namespace vc::lists {

using reports::TReportOperationalType;

namespace {

struct TColumn {
    const char* field;
    const char* title;
    bool right;
};
// The result's columns in the grid's order; the fields after them are kept, not shown.
const TColumn kColumns[] = {
    {"NOM_PP", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "№ п/п"), true},
    {"name", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "ПІБ"), false},
    {"StatusName", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Статус прац."), false},
    {"TabNumber", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Таб.№"), true},
    {"PostType", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Осн. пос."), false},
    {"postname", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Посада"), false},
    {"Sex", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Стать"), false},
    {"BirthDate", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Дата народж."), false},
    {"Age", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Вік"), true},
    {"Jubilee", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Ювілей"), false},
    {"VacationType", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Вид відпустки"), false},
    {"VacationPeriodFrom", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Відпустка з"), false},
    {"VacationPeriodTill", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Відпустка по"), false},
    {"JobType", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Вид працевлаштування"), false},
    {"stavka", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Розмір ставки"), true},
    {"FamilyRelation", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Ступ. род. зв'язку"), false},
    {"create_date", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Дата створ."), false},
    {"SpecialityName", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Спеціальність"), false},
    {"KategoryName", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Категорія"), false},
    {"change_date", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Дата змін."), false},
    {"JobLimitDate", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Кінцевий термін"), false},
    {"ChildrenName", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Ім'я"), false},
    {"TrainingType", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Вид підготовки"), false},
    {"TrainingFrom", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Проходження з"), false},
    {"TrainingTo", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Проходження по"), false},
    {"note", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Примітка"), false},
    {"points", QT_TRANSLATE_NOOP("vc::lists::TfReportOperational", "Бали"), true},
};
const int kShown = int(std::size(kColumns));
// the columns every list shows
enum Shown { fNumber = 0, fName = 1, fStatus = 2, fTab = 3, fPostType = 4, fPost = 5 };
enum Hidden { fStyle = kShown, fRegion, fGroup, fTerritory, fInstitution, fWorker, fBySubdivision, fByMedType, fTabDigits };

const QString kRecordsMedTypes = QStringLiteral("лікарі, середній медперсонал, провізори, фармацевти");
const QString kWorkersStatuses = QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати");

int fieldIndex(const char* name)
{
    return int(TfReportOperational::Fields().indexOf(QString::fromLatin1(name)));
}

// The digits of a personnel number read as a number (0 without digits).
int digitsToNumber(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

// The codes of the ";"-list of names by `sql` (its parameter :name), ";"-joined in the order of the
// names; 0 for a name the dictionary does not hold; empty for an empty list.
QString idList(const QString& sql, const QString& text)
{
    QStringList names;
    reports::SplitSemicolonList(&names, text);
    db::Database* database = mainConnection();
    if (names.isEmpty() || !database)
        return QString();
    QStringList ids;
    db::Transaction tr(*database, db::TransactionParams::readOnly());
    tr.start();
    for (const QString& name : names) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.setParam(QStringLiteral("name"), name.trimmed());
        q.execute();
        ids << QString::number(q.next() ? q.value(0).toInt() : 0);
        q.close();
    }
    tr.commit();
    return ids.join(QLatin1Char(';'));
}

// One procedure call on an attachment of its own, off the window's thread; `cancel` stops the
// fetching between rows.
struct TBackgroundQuery {
    QStringList columns;
    QList<QVariantList> rows;
    QString error;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
};

void runQuery(const db::ConnectParams& connect, const QString& sql, const QVariantMap& params, TBackgroundQuery& out)
{
    db::Database own(connect);
    try {
        own.attach();
        db::Transaction tr(own, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(own, tr);
        reports::RunSelect(q, sql, params);
        for (const db::FieldInfo& f : q.fields())
            out.columns << f.name;
        while (!out.cancel.load() && q.next())
            out.rows << q.takeRow();
        q.close();
        tr.commit();
    } catch (const db::DbError& e) {
        out.error = e.text();
    } catch (const std::exception& e) {
        out.error = QString::fromLocal8Bit(e.what());
    }
    own.detach();
    out.done.store(true);
}

} // namespace

const QStringList& TfReportOperational::Fields()
{
    static const QStringList fields = [] {
        QStringList f;
        for (const TColumn& c : kColumns)
            f << QString::fromLatin1(c.field);
        f << QStringLiteral("style") << QStringLiteral("RegionId") << QStringLiteral("GroupId") << QStringLiteral("TerritoryId")
          << QStringLiteral("InstitutionId") << QStringLiteral("WorkerId") << QStringLiteral("recBySubdivision")
          << QStringLiteral("RecByMedType") << QStringLiteral("TabNumberDigits");
        return f;
    }();
    return fields;
}

bool TfReportOperational::Supports(TReportOperationalType kind)
{
    return kind == TReportOperationalType::roBirthList || kind == TReportOperationalType::roTemporarilyAway ||
           kind == TReportOperationalType::roTemporarilyWork || kind == TReportOperationalType::roChildren ||
           kind == TReportOperationalType::roChangeList || kind == TReportOperationalType::roAgeList ||
           kind == TReportOperationalType::roAttestation || kind == TReportOperationalType::roQualification;
}

void TfReportOperational::ShowReport(TReportOperationalType kind, QWidget* parent)
{
    TfReportOperational window(kind, parent);
    window.exec();
}

TfReportOperational::TfReportOperational(TReportOperationalType kind, QWidget* parent)
    : TReportConditionsForm(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("TfReportOperational"));
    QString suffix;
    switch (kind) {
    case TReportOperationalType::roBirthList:
        suffix = tr(". Дні народження за період");
        break;
    case TReportOperationalType::roTemporarilyAway:
        suffix = tr(". Тимчасово відсутні у яких закінчується відпустка протягом заданого періоду");
        break;
    case TReportOperationalType::roAgeList:
        suffix = tr(". Списки по віку: пенсійний, передпенсійний та інш.");
        break;
    case TReportOperationalType::roChildren:
        suffix = tr(". Списки дітей");
        break;
    case TReportOperationalType::roChangeList:
        suffix = tr(". Нові картки, зміни в даних (нові посади тощо)");
        break;
    case TReportOperationalType::roAttestation:
        suffix = tr(". Списки з атестації: атестовані, неатестовані та ін.");
        break;
    case TReportOperationalType::roQualification:
        suffix = tr(". Списки з кваліфікації");
        break;
    default:
        suffix = tr(". Тимчасово працюючі у яких закінчується термін працевлаштування протягом заданого періоду");
        break;
    }
    setWindowTitle(tr("Оперативна інформація") + suffix);
    QWidget* conditions = conditionsPage();
    m_pages = reportTabs(conditions, reportPage());
    resize(900, 600);
}

QCheckBox* TfReportOperational::optionBox(const char* name, const QString& caption, bool on)
{
    auto* b = new QCheckBox(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(on);
    m_options << b;
    return b;
}

QWidget* TfReportOperational::conditionsPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    {
        auto* scope = new QWidget;
        auto* sl = new QHBoxLayout(scope);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(institutionPicker(), 1);
        sl->addWidget(wholeDatabaseButton());
        form->addRow(tr("Медичний заклад"), scope);
    }
    form->addRow(tr("Підрозділ"), subdivisionPicker(QVariant()));
    m_accounting = new QComboBox;
    m_accounting->setObjectName(QStringLiteral("cbAccountingType"));
    m_accounting->addItems({QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")});
    form->addRow(tr("Бюджет/госпрозрах."), m_accounting);

    // the staff types and the worker statuses, each with its picker
    const auto namesWithPicker = [this, form](QComboBox*& box, const char* name, const QString& caption,
                                              const QString& text, std::function<QString(const QString&)> pick) {
        box = new QComboBox;
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setEditText(text);
        auto* button = new QToolButton;
        button->setText(QStringLiteral("..."));
        button->setToolTip(tr("Вибрати (Ctrl+F1)"));
        QComboBox* target = box;
        connect(button, &QToolButton::clicked, this, [this, target, pick] {
            RunGuarded(this, [&] {
                const QString chosen = pick(target->currentText());
                if (!chosen.isEmpty())
                    target->setEditText(chosen);
            });
        });
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(button);
        form->addRow(caption, row);
    };
    namesWithPicker(m_medType, "cbMedType", tr("Тип мед. перс."), recordsList() ? kRecordsMedTypes : QStringLiteral("всі"),
                    [this](const QString& text) { return TFormSelectViewMedPrac::Select(text, this); });
    namesWithPicker(m_status, "cbWorkerStatus", tr("Статус працівника"),
                    m_kind == TReportOperationalType::roTemporarilyAway
                        ? QStringLiteral("тимч. відсутні працівники, працюючі декретниці")
                        : kWorkersStatuses,
                    [this](const QString& text) { return TFormSelectViewStatus::Select(text, false, this); });
    form->addRow(tr("Дата звіту"), m_reportDate);

    // the period: from the working date, thirty days
    m_periodFrom = new TDateEdit;
    m_periodFrom->setObjectName(QStringLiteral("dePeriodFrom"));
    m_periodTill = new TDateEdit;
    m_periodTill->setObjectName(QStringLiteral("dePeriodTill"));
    if (m_kind == TReportOperationalType::roAgeList) {
        // no period: the bounds are the ages
        m_periodFrom->setDate(m_reportDate->date());
        m_periodTill->setDate(QDate(m_reportDate->date().year(), 12, 31));
    } else if (m_kind == TReportOperationalType::roChangeList) {
        // the last week
        m_periodFrom->setDate(m_reportDate->date().addDays(-7));
        m_periodTill->setDate(m_reportDate->date());
    } else {
        m_periodFrom->setDate(m_reportDate->date());
        m_periodTill->setDate(m_reportDate->date().addDays(30));
    }
    if (m_kind == TReportOperationalType::roAgeList) {
        m_periodFrom->hide();
        m_periodTill->hide();
        form->addRow(QString(), agePanel());
    } else if (m_kind != TReportOperationalType::roChildren) {
        auto* period = new QHBoxLayout;
        period->addWidget(new QLabel(tr("з")));
        period->addWidget(m_periodFrom);
        period->addWidget(new QLabel(tr("по")));
        period->addWidget(m_periodTill);
        period->addStretch();
        form->addRow(tr("Період"), period);
    } else {
        m_periodFrom->hide();
        m_periodTill->hide();
        // the children by age and relation
        const auto spin = [](const char* name, int value) {
            auto* e = new QSpinBox;
            e->setObjectName(QString::fromLatin1(name));
            e->setRange(0, 99);
            e->setValue(value);
            return e;
        };
        m_childAgeFrom = spin("seChildAgeFrom", 0);
        m_childAgeTill = spin("seChildAgeTill", 17);
        auto* ages = new QHBoxLayout;
        ages->addWidget(m_childAgeFrom);
        ages->addWidget(new QLabel(QStringLiteral("-")));
        ages->addWidget(m_childAgeTill);
        ages->addStretch();
        form->addRow(tr("Вік"), ages);
        auto* any = optionBox("cbRelationAny", tr("будь-який"), false);
        auto* relations = new QHBoxLayout;
        relations->addWidget(any);
        relations->addWidget(optionBox("cbRelationEmpty", tr("незаповнений \"-\""), true));
        relations->addWidget(optionBox("cbRelationChild", tr("син, дочка"), true));
        relations->addWidget(optionBox("cbRelationGrand", tr("онук, онука"), false));
        relations->addStretch();
        form->addRow(tr("Ступінь род. зв'язку"), relations);
        // "будь-який" stands for the other three
        connect(any, &QCheckBox::toggled, this, [this](bool on) {
            for (int i = 1; i < 4; ++i)
                m_options[i]->setEnabled(!on);
        });
        form->addRow(QString(), optionBox("cbEmptyBirth", tr("Показувати записи з незаповненою датою народження"), false));
    }
    if (m_kind == TReportOperationalType::roChangeList) {
        auto* cards = new QVBoxLayout;
        cards->addWidget(optionBox("cbByJobDate", tr("По даті прийому на роботу"), true));
        cards->addWidget(optionBox("cbByP2Date", tr("По даті заповнення форми П2"), true));
        cards->addWidget(optionBox("cbByCreateDate", tr("По даті створення картки"), true));
        form->addRow(tr("Показувати картки"), cards);
        auto* changes = new QVBoxLayout;
        changes->addWidget(optionBox("cbByPostDateOn", tr("По даті прийому на посаду"), false));
        changes->addWidget(optionBox("cbByPostDateOf", tr("По даті звільнення з посади"), false));
        changes->addWidget(optionBox("cbByAttestOrderDate", tr("По даті наказу про атестацію"), false));
        changes->addWidget(optionBox("cbByRecordChange", tr("По даті внесення змін у картку"), false));
        form->addRow(tr("Показувати зміни"), changes);
    }

    if (recordsList()) {
        m_hideIntern = new QComboBox;
        m_hideIntern->setObjectName(QStringLiteral("cbHideIntern"));
        m_hideIntern->addItems({tr("так"), tr("ні")});
        auto* interns = new QHBoxLayout;
        interns->addWidget(m_hideIntern);
        interns->addStretch();
        form->addRow(tr("Показ. лік.-інтернів"), interns);
        form->addRow(QString(), recordsPanel());
    }
    if (m_kind == TReportOperationalType::roTemporarilyAway)
        m_emptyOption = new QCheckBox(tr("Показувати працівників у яких відсутній запис про відпустку"));
    else if (m_kind == TReportOperationalType::roTemporarilyWork)
        m_emptyOption = new QCheckBox(tr("Показувати працівників у яких відсутня дата кінцевого терміну"));
    if (m_emptyOption) {
        m_emptyOption->setObjectName(QStringLiteral("cbEmptyOption"));
        form->addRow(QString(), m_emptyOption);
    }
    m_numberBySubdivision = new QCheckBox(tr("Нумерація за підрозділами"));
    m_numberBySubdivision->setObjectName(QStringLiteral("cbNumberBySubdivision"));
    m_groupBySubdivision = new QCheckBox(tr("Групувати за підрозділами"));
    m_groupBySubdivision->setObjectName(QStringLiteral("cbGroupBySubdivision"));
    m_groupBySubdivision->setChecked(true);
    m_groupByMedType = new QCheckBox(tr("Групувати за типом медперс."));
    m_groupByMedType->setObjectName(QStringLiteral("cbGroupByMedType"));
    form->addRow(QString(), m_numberBySubdivision);
    form->addRow(QString(), m_groupBySubdivision);
    form->addRow(QString(), m_groupByMedType);

    auto* buttons = new QHBoxLayout;
    m_execute = AddBuildButtons(this, buttons, "bExecute", "bCancel", "F2", [this] { Build(); }).ok;

    auto* l = new QVBoxLayout(page);
    l->addLayout(form);
    l->addStretch();
    l->addLayout(buttons);
    return page;
}

bool TfReportOperational::recordsList() const
{
    return m_kind == TReportOperationalType::roAttestation || m_kind == TReportOperationalType::roQualification;
}

QLineEdit* TfReportOperational::namesEdit(const char* name, const char* resetName,
                                          std::function<std::optional<QStringList>(const QStringList&)> pick, QWidget* row)
{
    auto* edit = new QLineEdit(row);
    edit->setObjectName(QString::fromLatin1(name));
    // the names one per line as the hint
    connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) { edit->setToolTip(reports::SemicolonListToLines(text)); });
    cardtabs::AddBoxPicker(edit, QStringLiteral("+"), QString::fromLatin1(name) + QStringLiteral("Select"), [edit, pick] {
        QStringList current;
        reports::SplitSemicolonList(&current, edit->text());
        if (const std::optional<QStringList> chosen = pick(current))
            edit->setText(chosen->join(QLatin1Char(';')));
    });
    auto* reset = new QPushButton(tr("Скинути"), row);
    reset->setObjectName(QString::fromLatin1(resetName));
    connect(reset, &QPushButton::clicked, edit, &QLineEdit::clear);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit, 1);
    l->addWidget(reset);
    return edit;
}

QWidget* TfReportOperational::recordsPanel()
{
    const bool attestation = m_kind == TReportOperationalType::roAttestation;
    auto* panel = new QGroupBox(attestation ? tr("Показувати атестацію") : QString());
    panel->setObjectName(QStringLiteral("gbRecords"));
    auto* grid = new QGridLayout(panel);
    const QStringList by = {tr("За спеціальністю основної посади"), tr("За спеціальностями всіх посад"),
                            attestation ? tr("За всіма спеціальностями посад і атестацій")
                                        : tr("За всіма спеціальн. посад і кваліфікацій")};
    for (int i = 0; i < by.size(); ++i) {
        auto* radio = new QRadioButton(by[i]);
        radio->setObjectName(QStringLiteral("rbBySpeciality%1").arg(i));
        radio->setChecked(i == 0);
        m_bySpeciality << radio;
        grid->addWidget(radio, i, 0);
        connect(radio, &QRadioButton::toggled, this, [this] { updateRecordsControls(); });
    }
    m_difSpeciality = new QCheckBox(tr("Показувати для різних спеціальностей"));
    m_difSpeciality->setObjectName(QStringLiteral("cbDifSpeciality"));
    m_difSpeciality->setChecked(true);
    grid->addWidget(m_difSpeciality, 0, 1, 1, 2);
    m_limitDate = new QComboBox;
    m_limitDate->setObjectName(QStringLiteral("cbLimitDate"));
    if (attestation)
        m_limitDate->addItems({tr("Закінчується протягом періоду звіту"), tr("Закінчується на дату звіту"),
                               tr("Закінч.на дату звіту, або атестація відсутня"), tr("Діє на дату звіту"), tr("Всі")});
    else
        m_limitDate->addItems({tr("За 5 років до дати звіту"), tr("Менше дати звіту"), tr("Протягом періоду звіту"), tr("Всі")});
    m_limitDate->setCurrentIndex(m_limitDate->count() - 1);
    auto* period = new QLabel(attestation ? tr("Термин атестації по") : tr("Дата - \"проходж. по\""));
    period->setObjectName(attestation ? QStringLiteral("lAttestationPeriod") : QStringLiteral("lQualificationPeriod"));
    grid->addWidget(period, 1, 1);
    grid->addWidget(m_limitDate, 1, 2);
    connect(m_limitDate, &QComboBox::currentIndexChanged, this, [this] { updateRecordsControls(); });
    m_emptyRecord = new QCheckBox(attestation ? tr("Не основні посади для яких відсутня атестація")
                                              : tr("Не основні посади для яких відсутня кваліфікація"));
    m_emptyRecord->setObjectName(QStringLiteral("cbEmptyRecord"));
    m_emptyRecord->setChecked(true);
    if (attestation)
        grid->addWidget(new QLabel(tr("Показувати записи")), 2, 1);
    grid->addWidget(m_emptyRecord, 2, attestation ? 2 : 1, 1, attestation ? 1 : 2);
    int row = 3;
    if (!attestation) {
        m_showLast = new QCheckBox(tr("Останній запис по кожній спеціальності"));
        m_showLast->setObjectName(QStringLiteral("cbShowLast"));
        m_showLast->setChecked(true);
        grid->addWidget(m_showLast, row++, 1, 1, 2);
    }
    auto* specialities = new QWidget;
    m_specialities = namesEdit("eSpeciality", "bSpecialityClear",
                               [this](const QStringList& current) { return dictionaries::PickSpecialities(current, this); },
                               specialities);
    grid->addWidget(new QLabel(tr("Спеціальність")), row, 0);
    grid->addWidget(specialities, row++, 1, 1, 2);
    if (!attestation) {
        auto* kinds = new QWidget;
        m_trainingTypes = namesEdit("eTrainingType", "bTrainingTypeClear",
                                    [this](const QStringList& current) { return cardtabs::PickTrainingKinds(this, current); },
                                    kinds);
        grid->addWidget(new QLabel(tr("Вид підготовки")), row, 0);
        grid->addWidget(kinds, row++, 1, 1, 2);
    }
    updateRecordsControls();
    return panel;
}

// Each speciality apart only beyond the main post; the other posts without a record too, unless
// the list keeps the records of the period alone.
void TfReportOperational::updateRecordsControls()
{
    if (m_bySpeciality.isEmpty() || !m_difSpeciality || !m_emptyRecord || !m_limitDate)
        return;
    const bool mainPost = m_bySpeciality[0]->isChecked();
    m_difSpeciality->setEnabled(!mainPost);
    m_emptyRecord->setEnabled(!mainPost && m_limitDate->currentIndex() != 2);
}

QWidget* TfReportOperational::reportPage()
{
    auto* page = new QWidget;
    auto* bar = new QHBoxLayout;
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("bPrintReport"));
    auto* table = new QPushButton(tr("Друк таблиці"));
    table->setObjectName(QStringLiteral("bPrintTable"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("lCount"));
    bar->addWidget(print);
    bar->addWidget(table);
    bar->addStretch();
    bar->addWidget(m_count);
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { printReport(); }); });
    connect(table, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { printTable(); }); });

    m_grid = new QTableWidget;
    setUpGrid(m_grid, "ReportGrid");
    const QStringList& fields = Fields();
    m_grid->setColumnCount(int(fields.size()));
    for (int c = 0; c < fields.size(); ++c) {
        auto* h = new QTableWidgetItem(c < kShown ? tr(kColumns[c].title) : fields[c]);
        h->setData(Qt::UserRole, fields[c]);
        m_grid->setHorizontalHeaderItem(c, h);
    }
    // the columns of every list and those of this one
    QStringList shown;
    switch (m_kind) {
    case TReportOperationalType::roBirthList:
        shown = QStringList{QStringLiteral("BirthDate"), QStringLiteral("Age"), QStringLiteral("Jubilee")};
        break;
    case TReportOperationalType::roTemporarilyAway:
        shown = QStringList{QStringLiteral("VacationType"), QStringLiteral("VacationPeriodFrom"), QStringLiteral("VacationPeriodTill")};
        break;
    case TReportOperationalType::roAgeList:
        shown = QStringList{QStringLiteral("Sex"), QStringLiteral("BirthDate"), QStringLiteral("Age")};
        break;
    case TReportOperationalType::roChildren:
        shown = QStringList{QStringLiteral("FamilyRelation"), QStringLiteral("BirthDate"), QStringLiteral("Age"),
                            QStringLiteral("ChildrenName")};
        break;
    case TReportOperationalType::roChangeList:
        shown = QStringList{QStringLiteral("create_date"), QStringLiteral("change_date"), QStringLiteral("note")};
        break;
    case TReportOperationalType::roAttestation:
        shown = QStringList{QStringLiteral("StatusName"),   QStringLiteral("PostType"),       QStringLiteral("JobLimitDate"),
                            QStringLiteral("KategoryName"), QStringLiteral("SpecialityName"), QStringLiteral("note")};
        break;
    case TReportOperationalType::roQualification:
        shown = QStringList{QStringLiteral("StatusName"),     QStringLiteral("PostType"),     QStringLiteral("TrainingType"),
                            QStringLiteral("SpecialityName"), QStringLiteral("note"),         QStringLiteral("TrainingFrom"),
                            QStringLiteral("TrainingTo"),     QStringLiteral("points")};
        break;
    default:
        shown = QStringList{QStringLiteral("JobType"), QStringLiteral("stavka"), QStringLiteral("JobLimitDate")};
        break;
    }
    for (int c = 0; c < fields.size(); ++c)
        m_grid->setColumnHidden(c, c != fNumber && c != fName && c != fTab && c != fPost && !shown.contains(fields[c]));
    // the lists of children, attestations and courses have no personnel numbers
    m_grid->setColumnHidden(fTab, m_kind == TReportOperationalType::roChildren || recordsList());
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        RunGuarded(this, [&] { openWorker(row); });
    });
    auto* l = new QVBoxLayout(page);
    l->addLayout(bar);
    l->addWidget(m_grid, 1);
    return page;
}

QString TfReportOperational::statement() const
{
    QString sql;
    switch (m_kind) {
    case TReportOperationalType::roBirthList:
        sql = QStringLiteral("select * from pr_ro_birth_list(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":period_date_from, :period_date_till) ");
        break;
    case TReportOperationalType::roTemporarilyAway:
        sql = QStringLiteral("select * from pr_ro_temp_away(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":period_date_from, :period_date_till, :empty_vacation)");
        break;
    case TReportOperationalType::roAgeList:
        sql = QStringLiteral("select * from pr_ro_age_list(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":man_age_from, :man_age_till, :wmn_age_from, :wmn_age_till, :man_birth_from, "
                             ":man_birth_till, :wmn_birth_from, :wmn_birth_till, :is_man, :is_wmn)");
        break;
    case TReportOperationalType::roChildren:
        sql = QStringLiteral("select * from pr_ro_child_list(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":child_age_from, :child_age_till, :empty_birth, :relation_any, :relation_empty, "
                             ":relation_child, :relation_grand) ");
        break;
    case TReportOperationalType::roChangeList:
        sql = QStringLiteral("select * from pr_ro_change_list(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":period_date_from, :period_date_till, :by_job_date, :by_p2_date, :by_create_date, "
                             ":by_post_date_on, :by_post_date_of, :by_attest_order_date, :by_record_change) ");
        break;
    case TReportOperationalType::roAttestation:
        sql = QStringLiteral("select * from pr_ro_attestation(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":period_date_from, :period_date_till, :by_speciality_type, :for_dif_speciality, "
                             ":limit_date_type, :empty_attestation, :speciality_id, :hideintern) ");
        break;
    case TReportOperationalType::roQualification:
        sql = QStringLiteral("select * from pr_ro_qualification(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":period_date_from, :period_date_till, :by_speciality_type, :for_dif_speciality, "
                             ":limit_date_type, :empty_qualification, :speciality_id, :training_type_id, :hideintern, "
                             ":show_last) ");
        break;
    default:
        sql = QStringLiteral("select * from pr_ro_temp_work(:region_id, :group_id, :territory_id, :institution_id, "
                             ":subdivision_id, :accounting_type, :med_type_id, :worker_status_id, :report_date, "
                             ":period_date_from, :period_date_till, :empty_limit_date) ");
        break;
    }
    sql += QStringLiteral(" order by dic_oblast_id, gruppa, territoriy, nom_ustan");
    if (m_groupBySubdivision->isChecked())
        sql += QStringLiteral(", prioritet, dic_podrazd_id ");
    if (m_groupByMedType->isChecked())
        sql += QStringLiteral(", dic_med_prac_id2");
    if (m_kind == TReportOperationalType::roBirthList)
        sql += QStringLiteral(", extract(yearday from narodg_date)");
    sql += QStringLiteral(", prizvische COLLATE WIN1251_UA, imya COLLATE WIN1251_UA, pobatkovi COLLATE WIN1251_UA");
    if (m_kind == TReportOperationalType::roChildren)
        sql += QStringLiteral(", dic_chlen_rod_id");
    else if (m_kind == TReportOperationalType::roChangeList)
        sql += QStringLiteral(", create_date, change_date, note");
    else if (recordsList())
        sql += QStringLiteral(", post_type");
    return sql;
}

QVariantMap TfReportOperational::params() const
{
    const QVariant null;
    QVariantMap p;
    p.insert(QStringLiteral("region_id"), m_institution.Region);
    p.insert(QStringLiteral("group_id"), m_institution.Group);
    p.insert(QStringLiteral("territory_id"), m_institution.Territory);
    p.insert(QStringLiteral("institution_id"), m_institution.Institution);
    const QVariant subdivision = m_subdivision ? m_subdivision->currentData() : QVariant();
    p.insert(QStringLiteral("subdivision_id"), subdivision.isValid() && subdivision.toInt() >= 0 ? subdivision : null);
    p.insert(QStringLiteral("accounting_type"), m_accounting->currentText().isEmpty() ? null : QVariant(m_accounting->currentText()));
    p.insert(QStringLiteral("med_type_id"), TFormSelectViewMedPrac::DelimetedCondition(m_medType->currentText()));
    p.insert(QStringLiteral("worker_status_id"), TFormSelectViewStatus::DelimetedCondition(m_status->currentText()));
    p.insert(QStringLiteral("report_date"), m_reportDate->date().isValid() ? m_reportDate->date() : QDate::currentDate());
    const auto ticked = [&null](const QCheckBox* b) { return b->isChecked() ? QVariant(1) : null; };
    if (m_kind == TReportOperationalType::roAgeList) {
        const char* const prefix[2] = {"man", "wmn"};
        for (int i = 0; i < 2; ++i) {
            const TSexAge& a = m_sexAge[i];
            const QString x = QString::fromLatin1(prefix[i]);
            const bool byAge = a.sex->isChecked() && a.byAge->isChecked();
            const bool byBirth = a.sex->isChecked() && !a.byAge->isChecked();
            const auto date = [&null](const TDateEdit* e) { return e->date().isValid() ? QVariant(e->date()) : null; };
            p.insert(x + QStringLiteral("_age_from"), byAge ? QVariant(a.ageFrom->value()) : null);
            p.insert(x + QStringLiteral("_age_till"), byAge ? QVariant(a.ageTill->value()) : null);
            p.insert(x + QStringLiteral("_birth_from"), byBirth ? date(a.birthFrom) : null);
            p.insert(x + QStringLiteral("_birth_till"), byBirth ? date(a.birthTill) : null);
            p.insert(QStringLiteral("is_") + x, a.sex->isChecked() ? 1 : 0);
        }
        return p;
    }
    if (m_kind == TReportOperationalType::roChildren) {
        // the relation boxes count by their ticks even while "будь-який" disables them
        p.insert(QStringLiteral("child_age_from"), m_childAgeFrom->value());
        p.insert(QStringLiteral("child_age_till"), m_childAgeTill->value());
        const char* const names[] = {"relation_any", "relation_empty", "relation_child", "relation_grand", "empty_birth"};
        for (int i = 0; i < 5; ++i)
            p.insert(QString::fromLatin1(names[i]), ticked(m_options[i]));
        return p;
    }
    p.insert(QStringLiteral("period_date_from"), m_periodFrom->date().isValid() ? QVariant(m_periodFrom->date()) : null);
    // the end of the period's last day
    p.insert(QStringLiteral("period_date_till"),
             m_periodTill->date().isValid() ? QVariant(QDateTime(m_periodTill->date(), QTime(23, 59, 59, 999))) : null);
    if (m_kind == TReportOperationalType::roChangeList) {
        const char* const names[] = {"by_job_date",     "by_p2_date",           "by_create_date",  "by_post_date_on",
                                     "by_post_date_of", "by_attest_order_date", "by_record_change"};
        for (int i = 0; i < 7; ++i)
            p.insert(QString::fromLatin1(names[i]), ticked(m_options[i]));
    }
    if (m_kind == TReportOperationalType::roTemporarilyAway)
        p.insert(QStringLiteral("empty_vacation"), m_emptyOption->isChecked() ? QVariant(1) : null);
    if (m_kind == TReportOperationalType::roTemporarilyWork)
        p.insert(QStringLiteral("empty_limit_date"), m_emptyOption->isChecked() ? QVariant(1) : null);
    if (recordsList()) {
        int by = 0;
        while (by < m_bySpeciality.size() && !m_bySpeciality[by]->isChecked())
            ++by;
        p.insert(QStringLiteral("by_speciality_type"), by);
        const auto enabledTick = [&null](const QCheckBox* b) { return b->isEnabled() && b->isChecked() ? QVariant(1) : null; };
        p.insert(QStringLiteral("for_dif_speciality"), enabledTick(m_difSpeciality));
        p.insert(QStringLiteral("limit_date_type"), m_limitDate->currentIndex());
        p.insert(m_kind == TReportOperationalType::roAttestation ? QStringLiteral("empty_attestation")
                                                                 : QStringLiteral("empty_qualification"),
                 enabledTick(m_emptyRecord));
        p.insert(QStringLiteral("speciality_id"),
                 idList(QStringLiteral("select dic_spec_id from dic_spec where nazva = :name"), m_specialities->text().trimmed()));
        p.insert(QStringLiteral("hideintern"), m_hideIntern->currentIndex());
        if (m_kind == TReportOperationalType::roQualification) {
            p.insert(QStringLiteral("training_type_id"),
                     idList(QStringLiteral("select dic_vid_pidg_id from dic_vid_pidg where nazva = :name"),
                            m_trainingTypes->text().trimmed()));
            // 0 keeps the latest course of each speciality alone
            p.insert(QStringLiteral("show_last"), m_showLast->isChecked() ? 0 : 1);
        }
    }
    return p;
}

bool TfReportOperational::Build()
{
    // the wait keeps the window's events running: a second "Сформувати" meanwhile is not another run
    if (m_building)
        return false;
    if (!conditionsGiven())
        return false;
    if (m_kind == TReportOperationalType::roAgeList) {
        // the age list needs the procedures of version 13
        db::Database* database = mainConnection();
        int version = 0;
        if (database)
            reports::ReadFirstRow(*database, QStringLiteral("select version from dic_tables where nazva = 'PROCEDURE'"), {},
                                  [&](const db::Query& q) { version = q.value(0).toInt(); });
        if (version <= 12) {
            ShowError(tr("Довідник 'Оперативні звіти' необхідно оновити"));
            return false;
        }
    }
    if (!AcceptTypedDate(m_periodFrom, tr("з")) || !AcceptTypedDate(m_periodTill, tr("по")))
        return false;
    const QDate from = m_periodFrom->date(), till = m_periodTill->date();
    if (m_kind != TReportOperationalType::roChildren &&
        ((!from.isValid() && !till.isValid()) || (from.isValid() && (!till.isValid() || till < from)))) {
        ShowWarning(tr("Дати періоду звіту заповнені не коректно"));
        return false;
    }
    if (m_kind == TReportOperationalType::roAgeList) {
        if (!m_sexAge[0].sex->isChecked() && !m_sexAge[1].sex->isChecked()) {
            ShowWarning(tr("Відмітьте чоловіків або жінок"));
            return false;
        }
        for (const TSexAge& a : m_sexAge)
            if (a.byAge->isChecked() && a.ageFrom->value() > a.ageTill->value()) {
                ShowWarning(tr("Введіть коректні параметри віку"));
                return false;
            }
        for (const TSexAge& a : m_sexAge)
            if (a.byBirth->isChecked() && a.birthFrom->date().isValid() && a.birthTill->date().isValid() &&
                a.birthFrom->date() > a.birthTill->date()) {
                ShowWarning(tr("Період дати народження заданий не коректно"));
                return false;
            }
    }
    if (m_kind == TReportOperationalType::roChangeList &&
        std::none_of(m_options.begin(), m_options.end(), [](const QCheckBox* b) { return b->isChecked(); })) {
        ShowWarning(tr("Не відмічений жоден з параметрів пошуку карток та змін"));
        return false;
    }
    db::Database* database = mainConnection();
    if (!database)
        return false;
    const QString sql = statement();
    const QVariantMap values = params();

    // the procedure runs on its own attachment; the window's thread keeps the wait window alive
    auto query = std::make_shared<TBackgroundQuery>();
    bool cancelled = false;
    {
        const QScopedValueRollback<bool> building(m_building, true);
        m_execute->setEnabled(false);
        const auto enable = qScopeGuard([this] { m_execute->setEnabled(true); });
        WaitWindowScope wait(0);
        IWaitWindow* w = WaitWindow();
        if (w) {
            w->setProgressCount(4);
            w->setProgressParams(1, 0, 100);
        }
        std::thread worker(runQuery, database->params(), sql, values, std::ref(*query));
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(100);
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (w) {
                if (w->isCancel())
                    query->cancel.store(true);
                w->incProgress(1, 1);
            }
            if (query->done.load())
                loop.quit();
        });
        poll.start();
        loop.exec();
        worker.join();
        // "Скасувати" pressed while the rows came counts too
        cancelled = query->cancel.load() || (w && w->isCancel());
    }
    if (!query->error.isEmpty()) {
        ShowError(tr("Помилка під час формування звіту: %1").arg(query->error));
        return false;
    }
    if (cancelled) {
        // a cancelled run shows nothing
        m_rows.clear();
        showRows();
        m_count->clear();
        m_pages->setCurrentIndex(0);
        m_pages->setTabEnabled(1, false);
        return false;
    }
    fill(query->columns, query->rows);
    m_count->setText(tr("Кількість записів: ") + QString::number(query->rows.size()));
    m_pages->setTabEnabled(1, true);
    m_pages->setCurrentIndex(1);
    return true;
}

void TfReportOperational::fill(const QStringList& columns, const QList<QVariantList>& procedureRows)
{
    const auto col = [&columns](const char* name) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int cRegion = col("dic_oblast_id"), cGroup = col("gruppa"), cTerritory = col("territoriy"),
              cInstitution = col("nom_ustan"), cWorker = col("reg_kadr_pd_id"), cSurname = col("prizvische"),
              cName = col("imya"), cPatronymic = col("pobatkovi"), cTab = col("tab_nom"), cStaff = col("staffname"),
              cSubdivision = col("dic_podrazd_id"), cPriority = col("prioritet"), cSubdivisionName = col("subdivisionname"),
              cMedType = col("dic_med_prac_id2"), cMedTypeName = col("medtypename");
    // the optional columns: the procedure's column -> the result's field
    const struct {
        const char* column;
        const char* field;
    } optional[] = {{"narodg_date", "BirthDate"},         {"age", "Age"},
                    {"vidpustka_name", "VacationType"},   {"vidp_period_date_from", "VacationPeriodFrom"},
                    {"vidp_period_date_to", "VacationPeriodTill"}, {"sumis_name", "JobType"},
                    {"stavka", "stavka"},                 {"temp_date", "JobLimitDate"},
                    {"sex", "Sex"},
                    {"family_relation", "FamilyRelation"}, {"child_name", "ChildrenName"},
                    {"create_date", "create_date"},       {"change_date", "change_date"},
                    {"note", "note"},                     {"limit_date", "JobLimitDate"},
                    {"kategname", "KategoryName"},        {"specname", "SpecialityName"},
                    {"statusname", "StatusName"},         {"bazova", "TrainingType"},
                    {"training_date_from", "TrainingFrom"}, {"training_date_to", "TrainingTo"},
                    {"points", "points"}};
    const int width = int(Fields().size());
    const bool bySubdivision = m_groupBySubdivision->isChecked();
    const bool byMedType = m_groupByMedType->isChecked();
    m_rows.clear();
    int R = 0, M = 0, S = 0, N = 1;
    QVariant lastSubdivision(-1);
    int lastMedType = -1;
    bool firstSubdivision = true;
    const auto header = [&](const QString& name, const QString& number) {
        QVariantList row(width);
        row[0] = number;
        row[1] = name;
        row[fStyle] = 1;
        row[fBySubdivision] = S;
        row[fByMedType] = M;
        m_rows << row;
        ++R;
    };
    // over more than one institution each institution's workers come under its name
    const bool byInstitution = m_institution.Institution == -1;
    QList<QVariant> lastInstitution;
    QHash<QString, QString> institutionNames;
    for (const QVariantList& p : procedureRows) {
        const QList<QVariant> institution{p.value(cRegion), p.value(cGroup), p.value(cTerritory), p.value(cInstitution)};
        if (byInstitution && institution != lastInstitution) {
            lastInstitution = institution;
            ++S;
            ++M;
            const TInstitutionKey key{institution[0].toInt(), institution[1].toInt(), institution[2].toInt(), institution[3].toInt()};
            const QString k = QStringLiteral("%1/%2/%3/%4").arg(key.Region).arg(key.Group).arg(key.Territory).arg(key.Institution);
            if (!institutionNames.contains(k))
                institutionNames.insert(k, GetInstitutionFullName(key).trimmed());
            header(tr("ЛПЗ: ") + institutionNames.value(k), QString());
            N = 1;
            firstSubdivision = true;
            lastMedType = -1;
            ++S;
            ++M;
        }
        if (bySubdivision && (firstSubdivision || p.value(cSubdivision) != lastSubdivision)) {
            firstSubdivision = false;
            ++S;
            ++M;
            lastSubdivision = p.value(cSubdivision);
            header(tr("Підрозділ: ") + p.value(cSubdivisionName).toString().trimmed(),
                   PriorityToDisplay(p.value(cPriority).toString()));
            if (m_numberBySubdivision->isChecked())
                N = 1;
            lastMedType = 0;
            ++S;
            ++M;
        }
        if (byMedType && p.value(cMedType).toInt() != lastMedType) {
            ++M;
            lastMedType = p.value(cMedType).toInt();
            header(tr("Тип мед.персоналу: ") + p.value(cMedTypeName).toString().trimmed(), QString());
            // numbered by groups: each staff type's workers from 1, as after a sort
            if (m_numberBySubdivision->isChecked())
                N = 1;
            ++M;
        }
        QVariantList row(width);
        row[fNumber] = QString::number(N++);
        row[fName] = QStringList{p.value(cSurname).toString().trimmed(), p.value(cName).toString().trimmed(),
                             p.value(cPatronymic).toString().trimmed()}
                     .join(QLatin1Char(' '));
        row[fTab] = p.value(cTab).toString().trimmed();
        row[fPost] = p.value(cStaff).toString().trimmed();
        for (const auto& o : optional) {
            const int c = col(o.column);
            if (c < 0 || p.value(c).isNull() || !p.value(c).isValid())
                continue;
            QVariant v = p.value(c);
            if (v.typeId() == QMetaType::QDateTime)
                v = v.toDateTime().date();
            if (QLatin1String(o.field) == QLatin1String("stavka"))
                v = v.toString().toDouble();
            // the kind of training without the words in brackets after it
            if (QLatin1String(o.field) == QLatin1String("TrainingType") && v.toString().contains(QLatin1Char('(')))
                v = v.toString().left(v.toString().indexOf(QLatin1Char('(')));
            if (QLatin1String(o.field) == QLatin1String("points") && v.toInt() < 1)
                continue;
            row[fieldIndex(o.field)] = v;
        }
        // the main post: 1 "так", 2 "ні"
        if (const int c = col("post_type"); c >= 0)
            row[fPostType] = p.value(c).toInt() == 1 ? QStringLiteral("так") : p.value(c).toInt() == 2 ? QStringLiteral("ні") : QString();
        if (row[fieldIndex("Age")].isValid() && row[fieldIndex("Age")].toInt() % 5 == 0)
            row[fieldIndex("Jubilee")] = QStringLiteral("ювілей");
        row[fStyle] = 0;
        row[fRegion] = p.value(cRegion);
        row[fGroup] = p.value(cGroup);
        row[fTerritory] = p.value(cTerritory);
        row[fInstitution] = p.value(cInstitution);
        row[fWorker] = p.value(cWorker);
        row[fBySubdivision] = S;
        row[fByMedType] = M;
        row[fTabDigits] = digitsToNumber(row[fTab].toString());
        m_rows << row;
        ++R;
    }
    m_sortColumn = 0;
    m_ascending = true;
    showRows();
}

void TfReportOperational::SortBy(int column)
{
    if (column < 0 || column >= kShown || m_rows.isEmpty())
        return;
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    // the personnel number and the running number sort as numbers
    const int key = column == fTab ? int(fTabDigits) : column;
    const auto less = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || !a.isValid())
            return b.isValid() && !b.isNull();
        if (b.isNull() || !b.isValid())
            return false;
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    };
    // each row keeps its group (its subdivision and staff-type keys) and the headings lead them
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QVariantList& a, const QVariantList& b) {
        if (a[fBySubdivision] != b[fBySubdivision])
            return a[fBySubdivision].toInt() < b[fBySubdivision].toInt();
        if (a[fByMedType] != b[fByMedType])
            return a[fByMedType].toInt() < b[fByMedType].toInt();
        if (a[fStyle] != b[fStyle])
            return a[fStyle].toInt() > b[fStyle].toInt();
        const QVariant x = key == 0 ? QVariant(a[0].toInt()) : a[key];
        const QVariant y = key == 0 ? QVariant(b[0].toInt()) : b[key];
        return m_ascending ? less(x, y) : less(y, x);
    });
    if (key != 0) {
        // numbered anew in the order shown
        int n = 1;
        for (QVariantList& row : m_rows) {
            // numbered by groups: from 1 under every heading, whatever it heads
            if (row[fStyle].toInt() == 1) {
                if (m_numberBySubdivision->isChecked())
                    n = 1;
                continue;
            }
            row[0] = QString::number(n++);
        }
    }
    showRows();
}

void TfReportOperational::showRows()
{
    const QSignalBlocker block(m_grid);
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    const QStringList& fields = Fields();
    for (int r = 0; r < m_rows.size(); ++r) {
        const bool bold = m_rows[r][fStyle].toInt() == 1;
        for (int c = 0; c < fields.size(); ++c) {
            QTableWidgetItem* item = cell(m_rows[r][c], fields[c], bold);
            if (c < kShown && kColumns[c].right)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, c, item);
        }
    }
    fitColumns(m_grid);
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 1);
}

void TfReportOperational::openWorker(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row][fStyle].toInt() != 0)
        return;
    const QVariantList& r = m_rows[row];
    personnel::openCard(TWorkerKey{{r[fRegion].toInt(), r[fGroup].toInt(), r[fTerritory].toInt(), r[fInstitution].toInt()},
                                   r[fWorker].toInt()},
                        this);
}

void TfReportOperational::printReport()
{
    if (m_rows.isEmpty())
        return;
    TMemoryGrid data = memoryGrid(m_grid);
    printTold([&] { return reports::PrintOperationalReport(data, m_institutionName, m_kind, m_reportDate->date()); });
}

void TfReportOperational::printTable()
{
    if (m_rows.isEmpty())
        return;
    TMemoryGrid data = memoryGrid(m_grid);
    printTold([&] { return ExportGridToSpreadsheet(data, nullptr, 0, tr("Звіт")); });
}

int TfReportOperational::yearsTo(const QDate& d) const
{
    const QDate D = m_reportDate->date();
    if (!d.isValid() || !D.isValid())
        return 0;
    return int(std::floor(double(d.daysTo(D)) / 365.25));
}

QWidget* TfReportOperational::agePanel()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    m_ageKind = new QComboBox;
    m_ageKind->setObjectName(QStringLiteral("bAge"));
    m_ageKind->addItems({tr("пенсійний"), tr("передпенсійний"), tr("інший")});
    grid->addWidget(new QLabel(tr("Вік")), 0, 0);
    grid->addWidget(m_ageKind, 0, 1, 1, 3);
    const char* const names[2] = {"Man", "Woman"};
    const QString captions[2] = {tr("Чоловіки:"), tr("Жінки:")};
    const int ages[2][2] = {{60, 99}, {55, 99}};
    for (int i = 0; i < 2; ++i) {
        TSexAge& a = m_sexAge[i];
        const QString n = QString::fromLatin1(names[i]);
        a.sex = new QCheckBox(captions[i]);
        a.sex->setObjectName(QStringLiteral("cb") + n);
        a.sex->setChecked(true);
        a.byAge = new QCheckBox(tr("вік"));
        a.byAge->setObjectName(QStringLiteral("cb") + n + QStringLiteral("Age"));
        a.ageFrom = new QSpinBox;
        a.ageFrom->setObjectName(QStringLiteral("se") + n + QStringLiteral("AgeFrom"));
        a.ageTill = new QSpinBox;
        a.ageTill->setObjectName(QStringLiteral("se") + n + QStringLiteral("AgeTill"));
        for (QSpinBox* e : {a.ageFrom, a.ageTill}) {
            e->setRange(0, 99);
            e->setEnabled(false);
        }
        a.ageFrom->setValue(ages[i][0]);
        a.ageTill->setValue(ages[i][1]);
        a.byBirth = new QCheckBox(tr("дата народження"));
        a.byBirth->setObjectName(QStringLiteral("cb") + n + QStringLiteral("BirthDate"));
        a.byBirth->setChecked(true);
        a.birthFrom = new TDateEdit;
        a.birthFrom->setObjectName(QStringLiteral("de") + n + QStringLiteral("BirthDateFrom"));
        a.birthTill = new TDateEdit;
        a.birthTill->setObjectName(QStringLiteral("de") + n + QStringLiteral("BirthDateTill"));
        a.birthFrom->clearDate();
        a.birthTill->clearDate();
        const int row = 1 + 2 * i;
        grid->addWidget(a.sex, row, 0);
        grid->addWidget(a.byAge, row, 1);
        grid->addWidget(a.ageFrom, row, 2);
        grid->addWidget(a.ageTill, row, 3);
        grid->addWidget(a.byBirth, row + 1, 1);
        grid->addWidget(a.birthFrom, row + 1, 2);
        grid->addWidget(a.birthTill, row + 1, 3);

        connect(a.sex, &QCheckBox::clicked, this, [this, i] {
            TSexAge& s = m_sexAge[i];
            s.byAge->setEnabled(s.sex->isChecked());
            s.byBirth->setEnabled(s.sex->isChecked());
            if (m_ageKind->currentIndex() == 2) {
                s.byAge->setChecked(s.sex->isChecked());
                s.byBirth->setChecked(false);
            }
            updateAgeControls(false);
        });
        // at "інший" the bounds are by age or by birth date, not both
        for (QCheckBox* box : {a.byAge, a.byBirth})
            connect(box, &QCheckBox::clicked, this, [this, i, box] {
                TSexAge& s = m_sexAge[i];
                QCheckBox* other = box == s.byAge ? s.byBirth : s.byAge;
                if (m_ageKind->currentIndex() == 2 && other->isEnabled())
                    other->setChecked(!box->isChecked());
                updateAgeControls(false);
            });
        // an age gives the birth date at the other end, a birth date the age
        const auto ageChanged = [this](QSpinBox* age, TDateEdit* date) {
            connect(age, &QSpinBox::valueChanged, this, [this, age, date](int v) {
                const QDate D = m_reportDate->date();
                if (m_ageSync || v <= 0 || !D.isValid() || date->isEnabled())
                    return;
                const QScopedValueRollback<bool> sync(m_ageSync, true);
                date->setDate(D.addMonths(-12 * age->value()));
            });
        };
        ageChanged(a.ageFrom, a.birthTill);
        ageChanged(a.ageTill, a.birthFrom);
        const auto dateChanged = [this](TDateEdit* date, QSpinBox* age) {
            connect(date, &TDateEdit::dateChanged, this, [this, date, age] {
                if (m_ageSync || !date->date().isValid() || !m_reportDate->date().isValid())
                    return;
                const QScopedValueRollback<bool> sync(m_ageSync, true);
                age->setValue(yearsTo(date->date()));
            });
        };
        dateChanged(a.birthTill, a.ageFrom);
        dateChanged(a.birthFrom, a.ageTill);
    }
    connect(m_ageKind, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == 2)
            for (TSexAge& s : m_sexAge) {
                s.byAge->setChecked(s.sex->isChecked());
                s.byBirth->setChecked(false);
            }
        updateAgeControls(true);
    });
    connect(m_reportDate, &TDateEdit::dateChanged, this, [this] { setAgeDefaults(false); });
    updateAgeControls(true);
    return panel;
}

void TfReportOperational::updateAgeControls(bool reset)
{
    if (!m_ageKind || !m_reportDate->date().isValid())
        return;
    const int index = m_ageKind->currentIndex();
    for (TSexAge& a : m_sexAge) {
        if (index < 2) {
            a.byAge->setEnabled(false);
            a.byAge->setChecked(false);
            a.byBirth->setChecked(a.sex->isChecked());
        } else {
            a.byAge->setEnabled(a.sex->isChecked());
            for (QCheckBox* b : {a.byAge, a.byBirth})
                if (!b->isEnabled())
                    b->setChecked(false);
        }
        const bool ages = a.byAge->isEnabled() && a.byAge->isChecked();
        const bool dates = a.byBirth->isEnabled() && a.byBirth->isChecked();
        a.ageFrom->setEnabled(ages);
        a.ageTill->setEnabled(ages);
        a.birthFrom->setEnabled(dates);
        a.birthTill->setEnabled(dates);
    }
    setAgeDefaults(reset);
}

void TfReportOperational::setAgeDefaults(bool reset)
{
    const QDate D = m_reportDate->date();
    if (!m_ageKind || !D.isValid())
        return;
    const QScopedValueRollback<bool> sync(m_ageSync, true);
    TSexAge& man = m_sexAge[0];
    TSexAge& woman = m_sexAge[1];
    switch (m_ageKind->currentIndex()) {
    case 0: // the pension age
        man.birthFrom->clearDate();
        man.birthTill->setDate(D.addMonths(-720));
        woman.birthFrom->clearDate();
        woman.birthTill->setDate(PensionBirthDateLimit(D));
        man.ageFrom->setValue(yearsTo(man.birthTill->date()));
        woman.ageFrom->setValue(yearsTo(woman.birthTill->date()));
        man.ageTill->setValue(99);
        woman.ageTill->setValue(99);
        break;
    case 1: // the five years before it
        man.birthFrom->setDate(D.addYears(-59));
        man.birthTill->setDate(D.addYears(-55));
        woman.birthFrom->setDate(PensionBirthDateLimit(D).addDays(1));
        woman.birthTill->setDate(woman.birthFrom->date().addYears(5));
        for (TSexAge& a : m_sexAge) {
            a.ageFrom->setValue(yearsTo(a.birthTill->date()));
            a.ageTill->setValue(yearsTo(a.birthFrom->date()));
        }
        break;
    default:
        for (TSexAge& a : m_sexAge) {
            if (reset) {
                a.ageFrom->setValue(0);
                a.ageTill->setValue(99);
            }
            if (a.byAge->isChecked()) {
                a.birthFrom->setDate(D.addMonths(-12 * a.ageTill->value()));
                a.birthTill->setDate(D.addMonths(-12 * a.ageFrom->value()));
            } else {
                if (a.birthTill->date().isValid())
                    a.ageFrom->setValue(yearsTo(a.birthTill->date()));
                if (a.birthFrom->date().isValid())
                    a.ageTill->setValue(yearsTo(a.birthFrom->date()));
            }
        }
        break;
    }
}

void TfReportOperational::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F2 && mods == Qt::NoModifier && m_pages->currentIndex() == 0) {
        RunGuarded(this, [this] { Build(); });
        e->accept();
        return;
    }
    TReportConditionsForm::keyPressEvent(e);
}

} // namespace vc::lists

#include "moc_OperationalLists.cpp"
