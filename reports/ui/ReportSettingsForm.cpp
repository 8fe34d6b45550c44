#include "reports/ui/ReportSettingsForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/data/SqlText.h"
#include "core/state/RegisterState.h"
#include "core/rules/Formatting.h"
#include "core/rules/Lookups.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/rules/Dates.h"
#include "reports/output/ReportQuery.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace vc::reports {

namespace {

const char* const kLevelBoxes[8] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan",
                                    "cbPodrazd", "cbMedPrac", "cbPos", "cbSpec"};
const char* const kLevelHints[8] = {
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по області"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по групам"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по територіям"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по закладам"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по підрозділам"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки за типом мед.персоналу"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки за посадою"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки за спеціальністю")};
const char* const kStyleButtons[7] = {"sbOblastFont", "sbGruppaFont", "sbTerritoriyFont", "sbNomUstanFont",
                                      "sbPodrazdFont", "sbMedPracFont", "sbSpecPosFont"};
const char* const kEmptyBoxes[5] = {"cbEmptyOblastList", "cbEmptyGrpList", "cbEmptyTerList", "cbEmptyUstanList",
                                    "cbEmptyDepartmentList"};
const char* const kEmptyHints[5] = {
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові області"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові групи"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові території"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові медичні заклади"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові підрозділи")};


// What the window keeps from one report to the next while the program runs (the user's own).
struct TTuningState {
    bool loaded = false;
    TInstitutionKey level{-1, -1, -1, -1};
    QString levelNames[4];
    QList<int> tipUstan, tipZakladu;
    QStringList tipUstanNames, tipZakladuNames;
    std::set<TInstitutionKey> marked;
    bool ustanGrid = false;
    QList<TSubdivisionKey> subdivisions;
    QStringList posts, specialities;
    QList<int> postCodes, specialityCodes;
    int medPrac = -1, tipPrac = -1, tipPodrazd = -1;
    QString budHoz, rows, medLevel;
    bool levels[8] = {false, false, false, true, true, false, true, false};
    QString styles[7] = {QStringLiteral("Ж"), QStringLiteral("Ж"), QStringLiteral("Ж"), QStringLiteral("Ж"),
                         QStringLiteral("Ж"), QStringLiteral("Ж"), QStringLiteral("З")};
    bool empty[5] = {false, false, false, false, false};
    QDate date1, date2;
    int year = 0;
};

TTuningState& state()
{
    static TTuningState s;
    return s;
}

void fillCombo(QComboBox* box, const QString& sql, int current)
{
    box->clear();
    box->addItem(QString(), -1);
    db::Database* database = mainConnection();
    if (!database)
        return;
    reports::ReadEachRow(*database, sql, {},
                         [&](const db::Query& q) { box->addItem(q.value(1).toString().trimmed(), q.value(0).toInt()); });
    // a stale id shows no text and is cleared
    const int at = box->findData(current);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

QToolButton* toolButton(const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}


} // namespace

// ---- the settings window

TZvitTuning::TZvitTuning(const TReportProcedure& procedure, QWidget* parent) : TFParent(parent), m_proc(procedure)
{
    setObjectName(QStringLiteral("ZvitTuning"));
    setWindowTitle(procedure.caption.isEmpty() ? tr("Настройка звіту") : procedure.caption);
    auto* top = new QVBoxLayout(this);
    if (!procedure.notice.isEmpty()) {
        auto* notice = new QLabel(procedure.notice);
        notice->setObjectName(QStringLiteral("lMissingRows"));
        notice->setWordWrap(true);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notice->setFrameShape(QFrame::StyledPanel);
        notice->setStyleSheet(QStringLiteral("QLabel { color: #8a1c00; padding: 4px; }"));
        top->addWidget(notice);
    }
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(conditionsPage(), tr("Умови звіту"));
    m_pages->addTab(resultPage(), tr("Звіт"));
    m_pages->addTab(protocolPage(), tr("Протокол"));
    top->addWidget(m_pages, 1);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(tr("Допомога"));
    help->setObjectName(QStringLiteral("bbHelp"));
    auto* ok = new QPushButton(tr("Сформувати"));
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(ok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Form(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        const bool offered = index == 1 && !m_proc.hidedecode &&
                             (windowTitle().startsWith(QStringLiteral("Форма ")) || m_proc.isEmployeesAtPartialRates ||
                              m_proc.viewDetail);
        m_explainBox->setVisible(offered);
        // once the explanation was used it stays as the user left it
        if (m_inUse)
            return;
        if (!offered) {
            const QSignalBlocker quiet(m_explainBox);
            m_explainBox->setChecked(false);
        }
        explainBoxChanged();
    });
    // Enter moves on through the conditions; no button runs by it unless it has the focus
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    loadState();
    applyProcedure();
    if (m_proc.prepare)
        m_proc.prepare(*this);
    m_pages->setTabVisible(1, false);
    updateProtocolTab();
    m_pages->setCurrentIndex(0);
    setMinimumSize(1000, 478);
    resize(1200, 700);
}

TZvitTuning::~TZvitTuning() { saveState(); }

void TZvitTuning::ShowReport(const TReportProcedure& procedure, QWidget* parent)
{
    {
        TZvitTuning window(procedure, parent);
        window.exec();
    }
    // the rows chosen are a form's own: the next report starts with none
    state().rows.clear();
}

QWidget* TZvitTuning::conditionsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    const QString pickHint = tr("Вибрати (Ctrl+F1)");
    auto addLine = [&](const char* levelBox, const QString& caption, QWidget* field, QList<QWidget*> buttons) {
        QWidget* first;
        if (levelBox) {
            const int i = int(std::find_if(std::begin(kLevelBoxes), std::end(kLevelBoxes),
                                           [&](const char* n) { return qstrcmp(n, levelBox) == 0; }) -
                              std::begin(kLevelBoxes));
            m_levels[i] = new QCheckBox(caption);
            m_levels[i]->setObjectName(QString::fromLatin1(levelBox));
            m_levels[i]->setToolTip(tr(kLevelHints[i]));
            first = m_levels[i];
        } else {
            first = new QLabel(caption);
        }
        grid->addWidget(first, row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* b : buttons)
            grid->addWidget(b, row, col++);
        ++row;
    };
    // the picker of a dictionary's box ("+", offered the box's text) and its reset to the first item
    auto dictionaryButtons = [&](QComboBox* box, const char* pickName, const char* resetName,
                                 TPickResult (*pickFrom)(QWidget*, const QString&)) -> QList<QWidget*> {
        auto* pick = toolButton(pickName, QStringLiteral("+"), pickHint);
        auto* reset = toolButton(resetName, tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this, box, pickFrom] {
            RunGuarded(this, [&] {
                const TPickResult r = pickFrom(this, box->currentText());
                if (r.chosen && r.id != -1)
                    box->setCurrentIndex(std::max(0, box->findData(r.id)));
            });
        });
        connect(reset, &QToolButton::clicked, this, [box] { box->setCurrentIndex(0); });
        return {pick, reset};
    };
    // institution level
    const char* levelEditNames[4] = {"DBEdit4", "DBEdit5", "DBEdit6", "DBEdit7"};
    const QString levelCaptions[4] = {tr("Область"), tr("Група"), tr("Територія"), tr("Медичний заклад")};
    const char* levelBoxes[4] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan"};
    for (int i = 0; i < 4; ++i) {
        m_levelEdits[i] = new QLineEdit;
        m_levelEdits[i]->setObjectName(QString::fromLatin1(levelEditNames[i]));
        m_levelEdits[i]->setReadOnly(true);
        m_levelEdits[i]->installEventFilter(this);
        QList<QWidget*> buttons;
        if (i == 0) {
            auto* pick = toolButton("sbUstan", QStringLiteral("+"), pickHint);
            auto* reset = toolButton("sbUstanCancel", tr("Скинути"), tr("Скинути"));
            connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { chooseInstitutionLevel(); }); });
            connect(reset, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { clearInstitutionLevel(); }); });
            buttons << pick << reset;
        } else {
            buttons << new QWidget << new QWidget;
        }
        m_styles[i] = toolButton(kStyleButtons[i], QStringLiteral("Ж"), tr("стиль"));
        m_empty[i] = new QCheckBox;
        m_empty[i]->setObjectName(QString::fromLatin1(kEmptyBoxes[i]));
        m_empty[i]->setToolTip(tr(kEmptyHints[i]));
        buttons << m_styles[i] << m_empty[i];
        addLine(levelBoxes[i], levelCaptions[i], m_levelEdits[i], buttons);
    }
    // the institution list with its marks
    {
        auto* line = new QHBoxLayout;
        auto* listButton = new QPushButton(tr("Список закладів"));
        listButton->setObjectName(QStringLiteral("Button2"));
        m_ustanGridBox = new QCheckBox(tr("Показати заклади для вибору зі списку"));
        m_ustanGridBox->setObjectName(QStringLiteral("isUstanGrid"));
        m_markAll = new QCheckBox(tr("Відмітити всі"));
        m_markAll->setObjectName(QStringLiteral("CheckBox4"));
        auto* podrButton = new QPushButton(tr("Список підрозділів"));
        podrButton->setObjectName(QStringLiteral("Button1"));
        m_podrGridBox = new QCheckBox(tr("Показати підрозділи для вибору зі списку"));
        m_podrGridBox->setObjectName(QStringLiteral("isSubdivisionGrid"));
        line->addWidget(listButton);
        line->addWidget(m_ustanGridBox);
        line->addWidget(m_markAll);
        line->addWidget(podrButton);
        line->addWidget(m_podrGridBox);
        line->addStretch(1);
        grid->addLayout(line, row++, 0, 1, 7);
        m_ustanGrid = new QTableWidget;
        m_ustanGrid->setObjectName(QStringLiteral("RxDBGrid1"));
        m_ustanGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_ustanGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_ustanGrid->setColumnCount(8);
        m_ustanGrid->setHorizontalHeaderLabels({QStringLiteral(" "), tr("Область"), tr("Група"), tr("Територія"),
                                                tr("№ закладу"), tr("Повна назва"), tr("Тип закладу (скорочений)"),
                                                tr("Тип закладу (повний)")});
        m_ustanGrid->verticalHeader()->hide();
        m_podrGrid = new QTableWidget;
        m_podrGrid->setObjectName(QStringLiteral("SubdivisionsGrid"));
        m_podrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_podrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_podrGrid->setColumnCount(3);
        m_podrGrid->setHorizontalHeaderLabels({QStringLiteral(" "), tr("№ підрозділу"), tr("Назва підрозділу")});
        m_podrGrid->verticalHeader()->hide();
        m_podrGrid->horizontalHeader()->setStretchLastSection(true);
        grid->addWidget(m_ustanGrid, row, 0, 1, 7);
        grid->addWidget(m_podrGrid, row++, 0, 1, 7);
        m_ustanGrid->hide();
        m_podrGrid->hide();
        m_markAll->hide();
        connect(listButton, &QPushButton::clicked, this, [this] {
            if (m_podrGridBox->isChecked())
                m_podrGridBox->setChecked(false);
            else
                m_ustanGridBox->setChecked(!m_ustanGridBox->isChecked());
        });
        connect(podrButton, &QPushButton::clicked, this, [this] { m_podrGridBox->setChecked(!m_podrGridBox->isChecked()); });
        connect(m_ustanGridBox, &QCheckBox::toggled, this, [this](bool on) {
            RunGuarded(this, [this, on] {
                m_ustanGrid->setVisible(on && !m_podrGridBox->isChecked());
                m_markAll->setVisible(on && !m_podrGridBox->isChecked());
                applyFilter();
            });
        });
        connect(m_podrGridBox, &QCheckBox::toggled, this, [this](bool on) {
            RunGuarded(this, [this, on] {
                m_podrGrid->setVisible(on);
                m_ustanGrid->setVisible(!on && m_ustanGridBox->isChecked());
                m_markAll->setVisible(!on && m_ustanGridBox->isChecked());
                if (on)
                    fillSubdivisionList();
            });
        });
        connect(m_markAll, &QCheckBox::clicked, this, [this](bool on) { MarkAll(on); });
        connect(m_ustanGrid, &QTableWidget::cellDoubleClicked, this, [this](int r) { ToggleInstitution(r); });
        connect(m_podrGrid, &QTableWidget::cellDoubleClicked, this, [this](int r) { ToggleSubdivision(r); });
    }
    // subdivisions
    m_podrEdit = new QLineEdit;
    m_podrEdit->setObjectName(QStringLiteral("DBEdit2"));
    m_podrEdit->setPlaceholderText(tr("початок назви підрозділів"));
    m_podrEdit->installEventFilter(this);
    // the beginning of the subdivisions' names typed in place of a pick
    connect(m_podrEdit, &QLineEdit::textEdited, this, [this] {
        if (!m_subdivisions.isEmpty()) {
            m_subdivisions.clear();
            if (m_podrGridBox->isChecked())
                fillSubdivisionList();
        }
    });
    {
        auto* pick = toolButton("sbPodrazd", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("sbPodrazdCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickSubdivision(); }); });
        connect(reset, &QToolButton::clicked, this, [this] { clearSubdivisions(); });
        m_styles[4] = toolButton(kStyleButtons[4], QStringLiteral("Ж"), tr("стиль"));
        m_empty[4] = new QCheckBox;
        m_empty[4]->setObjectName(QString::fromLatin1(kEmptyBoxes[4]));
        m_empty[4]->setToolTip(tr(kEmptyHints[4]));
        addLine("cbPodrazd", tr("Підрозділ"), m_podrEdit, {pick, reset, m_styles[4], m_empty[4]});
    }
    // staff type, work type, subdivision type
    m_medPrac = new QComboBox;
    m_medPrac->setObjectName(QStringLiteral("RxDBLookupCombo9"));
    m_styles[5] = toolButton(kStyleButtons[5], QStringLiteral("Ж"), tr("стиль"));
    addLine("cbMedPrac", tr("Тип мед. персоналу"), m_medPrac,
            dictionaryButtons(m_medPrac, "sbMedPrac", "sbMedPracCancel", dictionaries::PickMedStaffType) << m_styles[5]);
    m_tipPrac = new QComboBox;
    m_tipPrac->setObjectName(QStringLiteral("dblcmbTipPrac"));
    addLine(nullptr, tr("Тип персоналу"), m_tipPrac,
            dictionaryButtons(m_tipPrac, "sbTipPrac", "sbTipPracCancel", dictionaries::PickStaffType));
    m_tipPodrazd = new QComboBox;
    m_tipPodrazd->setObjectName(QStringLiteral("lcbSubdivisionType"));
    {
        auto* reset = toolButton("SpeedButton2", tr("Скинути"), tr("Скинути"));
        connect(reset, &QToolButton::clicked, this, [this] { m_tipPodrazd->setCurrentIndex(0); });
        addLine(nullptr, tr("Тип підрозділу"), m_tipPodrazd, {new QWidget, reset});
    }
    m_budHoz = new QComboBox;
    m_budHoz->setObjectName(QStringLiteral("RxDBCB_Shtat"));
    m_budHoz->addItems({QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")});
    addLine(nullptr, tr("Бюджет/госпрозрах.") + QStringLiteral("        ") + tr("(умова з посади)"), m_budHoz, {});
    // posts and specialities, each chosen by its names (the posts' line with its style)
    for (bool posts : {true, false}) {
        QLineEdit*& edit = posts ? m_postEdit : m_specEdit;
        edit = new QLineEdit;
        edit->setObjectName(posts ? QStringLiteral("dbePost") : QStringLiteral("dbeSpec"));
        edit->setReadOnly(true);
        edit->installEventFilter(this);
        auto* pick = toolButton(posts ? "sbPos" : "sbSpec", QStringLiteral("+"), pickHint);
        auto* reset = toolButton(posts ? "sbPosCancel" : "sbSpecCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this, posts] { RunGuarded(this, [this, posts] { pickNames(posts); }); });
        connect(reset, &QToolButton::clicked, this, [this, posts] {
            (posts ? m_posts : m_specialities).clear();
            (posts ? m_postCodes : m_specialityCodes).clear();
            (posts ? m_postEdit : m_specEdit)->clear();
        });
        QList<QWidget*> buttons{pick, reset};
        if (posts)
            buttons << (m_styles[6] = toolButton(kStyleButtons[6], QStringLiteral("З"), tr("стиль")));
        addLine(posts ? "cbPos" : "cbSpec", posts ? tr("Посада") : tr("Спеціальність"), edit, buttons);
    }
    // institution types
    m_tipUstanEdit = new QLineEdit;
    m_tipUstanEdit->setObjectName(QStringLiteral("dbeTip_Ustan"));
    m_tipUstanEdit->setReadOnly(true);
    m_tipZakladuEdit = new QLineEdit;
    m_tipZakladuEdit->setObjectName(QStringLiteral("dbeTip_Zakladu"));
    m_tipZakladuEdit->setReadOnly(true);
    for (bool full : {false, true}) {
        auto* pick = toolButton(full ? "SpeedButton9" : "SpeedButton5", QStringLiteral("+"), pickHint);
        auto* reset = toolButton(full ? "SpeedButton_9" : "SpeedButton_5", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this, full] { RunGuarded(this, [this, full] { pickInstitutionTypes(full); }); });
        connect(reset, &QToolButton::clicked, this, [this, full] {
            RunGuarded(this, [this, full] {
                (full ? m_tipZakladu : m_tipUstan).clear();
                (full ? m_tipZakladuNames : m_tipUstanNames).clear();
                (full ? m_tipZakladuEdit : m_tipUstanEdit)->clear();
                applyFilter();
            });
        });
        addLine(nullptr, full ? tr("Тип закладу (повн.)") : tr("Тип закладу (скор.)"), full ? m_tipZakladuEdit : m_tipUstanEdit,
                {pick, reset});
    }
    // care level
    m_medLevel = new QComboBox;
    m_medLevel->setObjectName(QStringLiteral("bMedLevel"));
    m_medLevel->addItems({QString(), QStringLiteral("Долікарський"), QStringLiteral("Первинний"), QStringLiteral("Вторинний"),
                          QStringLiteral("Третинний")});
    {
        auto* reset = toolButton("sbMedLevelClear", tr("Скинути"), tr("Скинути"));
        connect(reset, &QToolButton::clicked, this, [this] { m_medLevel->setCurrentIndex(0); });
        connect(m_medLevel, &QComboBox::currentIndexChanged, this, [this] { RunGuarded(this, [this] { applyFilter(); }); });
        addLine(nullptr, tr("Рівень надання медичної допомоги"), m_medLevel, {new QWidget, reset});
    }
    // report rows
    m_rows = new QLineEdit;
    m_rows->setObjectName(QStringLiteral("DBEdit3"));
    m_rows->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), m_rows));
    m_rows->installEventFilter(this);
    {
        auto* pick = toolButton("SpeedButton7", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("SpeedButton_7", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickRows(); }); });
        connect(reset, &QToolButton::clicked, this, [this] { m_rows->clear(); });
        connect(m_rows, &QLineEdit::textChanged, this, [this] { rowNumbersChanged(); });
        connect(m_rows, &QLineEdit::editingFinished, this, [this] {
            m_rows->setText(m_rows->text().trimmed().remove(QLatin1Char(' ')));
        });
        addLine(nullptr, tr("Номер рядка"), m_rows, {pick, reset});
    }
    // dates
    m_dateLabel = new QLabel(tr("Дата                           з"));
    m_dateLabel->setObjectName(QStringLiteral("Label5"));
    m_date1 = new TDateEdit;
    m_date1->setObjectName(QStringLiteral("DateEdit1"));
    m_date2 = new TDateEdit;
    m_date2->setObjectName(QStringLiteral("DateEdit2"));
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(m_date1);
    auto* to = new QLabel(tr("по"));
    to->setObjectName(QStringLiteral("Label6"));
    dateLine->addWidget(to);
    dateLine->addWidget(m_date2);
    m_year = new QSpinBox;
    m_year->setObjectName(QStringLiteral("eYear"));
    m_year->setRange(2004, 2050);
    dateLine->addWidget(m_year);
    dateLine->addStretch(1);
    grid->addWidget(m_dateLabel, row, 0);
    grid->addLayout(dateLine, row++, 1, 1, 6);
    auto* reportDate = new QLabel(tr("Дані станом на  31 грудня"));
    reportDate->setObjectName(QStringLiteral("lReportDateText"));
    dateLine->insertWidget(dateLine->count() - 1, reportDate);
    // the options a report offers
    {
        auto* options = new QGridLayout;
        const struct {
            const char* name;
            const char* caption;
            bool ticked;
        } boxes[] = {
            {"CheckBox17", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "основні та тимч.відсутні працівники"), true},
            {"CheckBox18", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "зовнішні сумісники"), true},
            {"CheckBox19", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "звільнені працівники"), true},
            {"CheckBox21", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "інших пенсіонерів (пільг., за інвалід. та інш.)"), false},
            {"CheckBox2", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Показувати тільки вільні ставки"), false},
            {"CheckBox5", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Показувати лише ненульові рядки"), false},
            {"CheckBox16", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Зробити розрахунок даних для звіту"), true},
            {"cbConsiderInterns", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Враховувати інтернів"), true},
            {"cbByPeople", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "По кількості лікарів"), false},
            {"cbInternDistribution", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Звіт з урахуванням розподілу інтернів"), false},
            {"cbInternReport", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Відображення у звіті  відмічених підрозділів"), false},
            {"cbIgnoreWithoutWorking",
             QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Враховувати вид працевлашт. без відпрацюван. роб. часу в зайнятих посадах"),
             false},
        };
        auto* categories = new QLabel(tr("Враховувати"));
        categories->setObjectName(QStringLiteral("Label15"));
        auto* pensioners = new QLabel(tr("Враховувати"));
        pensioners->setObjectName(QStringLiteral("Label14"));
        options->addWidget(categories, 0, 0);
        options->addWidget(pensioners, 1, 0);
        int at = 0;
        for (const auto& b : boxes) {
            auto* box = new QCheckBox(tr(b.caption));
            box->setObjectName(QString::fromLatin1(b.name));
            box->setChecked(b.ticked);
            const QString name = box->objectName();
            if (name.startsWith(QStringLiteral("CheckBox1")) && name != QLatin1String("CheckBox16"))
                options->addWidget(box, 0, 1 + at++);
            else if (name == QLatin1String("CheckBox21"))
                options->addWidget(box, 1, 1);
            else {
                const int i = int(&b - boxes) - 4;
                options->addWidget(box, 2 + i / 3, i % 3, 1, 1);
            }
        }
        grid->addLayout(options, row++, 0, 1, 7);
        auto* all = page->findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
        connect(all, &QCheckBox::toggled, this, [this] {
            // the first category ties the other two
            if (!m_proc.categoriesTied)
                return;
            for (const char* n : {"CheckBox18", "CheckBox19"}) {
                auto* b = findChild<QCheckBox*>(QString::fromLatin1(n));
                b->setChecked(true);
                b->setEnabled(!Option(QStringLiteral("CheckBox17")));
            }
        });
        auto* distribution = page->findChild<QCheckBox*>(QStringLiteral("cbInternDistribution"));
        auto* internReport = page->findChild<QCheckBox*>(QStringLiteral("cbInternReport"));
        connect(distribution, &QCheckBox::toggled, this, [internReport](bool on) {
            internReport->setEnabled(on);
            if (!on)
                internReport->setChecked(false);
        });
        connect(internReport, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                m_levels[tlSubdivision]->setChecked(true);
        });
    }
    // the captions of the summary boxes
    auto* summary = new QLabel(tr("підсумки:") + QStringLiteral("  ") + tr("непусті") + QStringLiteral(" / ") + tr("всі") +
                               QStringLiteral(" / ") + tr("стиль"));
    summary->setObjectName(QStringLiteral("lSummary"));
    grid->addWidget(summary, row++, 0, 1, 7);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    for (int i = 0; i < 8; ++i)
        connect(m_levels[i], &QCheckBox::toggled, this, [this, i] { levelToggled(TTuningLevel(i)); });
    for (int i = 0; i < 5; ++i)
        connect(m_empty[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                m_levels[i]->setChecked(true);
        });
    for (int i = 0; i < 7; ++i)
        connect(m_styles[i], &QToolButton::clicked, this, [this, i] { pickStyle(TTuningLevel(i)); });
    return page;
}

QWidget* TZvitTuning::resultPage()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    m_prnTable = new QPushButton(tr("Друк таблиці"));
    m_prnTable->setObjectName(QStringLiteral("bbPrnTable"));
    m_prnTable->setToolTip(tr("Друк (F11)"));
    m_tervolk = new QPushButton(tr("Експорт у \"Терволк\""));
    m_tervolk->setObjectName(QStringLiteral("Button16"));
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("BitBtn15"));
    m_explainBox = new QCheckBox(tr("Роз'яснення звіту"));
    m_explainBox->setObjectName(QStringLiteral("CheckBox1"));
    m_explainBox->setToolTip(QStringLiteral("Ctrl+D"));
    bar->addWidget(m_prnTable);
    bar->addWidget(m_tervolk);
    bar->addWidget(print);
    bar->addWidget(m_explainBox);
    bar->addStretch(1);
    l->addLayout(bar);
    auto* split = new QSplitter(Qt::Vertical);
    m_resultGrid = new QTableWidget;
    m_resultGrid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_resultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultGrid->setSortingEnabled(false);
    split->addWidget(m_resultGrid);
    m_explainPanel = new QWidget;
    m_explainPanel->setObjectName(QStringLiteral("Panel3"));
    auto* pl = new QVBoxLayout(m_explainPanel);
    pl->setContentsMargins(0, 0, 0, 0);
    m_explainNote = new QLabel;
    m_explainNote->setWordWrap(true);
    pl->addWidget(m_explainNote);
    auto* grids = new QSplitter(Qt::Horizontal);
    m_postsGrid = new QTableWidget;
    m_postsGrid->setObjectName(QStringLiteral("RxDBGrid3"));
    m_personsGrid = new QTableWidget;
    m_personsGrid->setObjectName(QStringLiteral("RxDBGrid4"));
    for (QTableWidget* g : {m_postsGrid, m_personsGrid}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        grids->addWidget(g);
    }
    pl->addWidget(grids, 1);
    split->addWidget(m_explainPanel);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    l->addWidget(split, 1);
    m_explainPanel->hide();
    m_prnTable->setVisible(m_proc.printTableShown);
    connect(m_prnTable, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintTable(); }); });
    connect(m_tervolk, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ExportTervolk(); }); });
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    connect(m_explainBox, &QCheckBox::toggled, this, [this] { explainBoxChanged(); });
    connect(m_resultGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_result, m_resultGrid, m_resultSort, column, TCells::Result);
    });
    connect(m_postsGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_explained.posts, m_postsGrid, m_postsSort, column, TCells::Explanation);
    });
    connect(m_personsGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_explained.persons, m_personsGrid, m_personsSort, column, TCells::Explanation);
    });
    // a click on a cell makes the grid's double click open its line again
    connect(m_postsGrid, &QTableWidget::cellPressed, this, [this] { m_postsArmed = true; });
    connect(m_personsGrid, &QTableWidget::cellPressed, this, [this] { m_personsArmed = true; });
    // a person of the explanation: the worker's card, then the explanation computed again
    connect(m_personsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) { openExplainedPerson(row); });
    // a staff post of the explanation: the staff schedule standing on it
    connect(m_postsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) { openExplainedPost(row); });
    // Enter in either grid acts as a double click
    m_postsGrid->installEventFilter(this);
    m_personsGrid->installEventFilter(this);
    connect(m_resultGrid, &QTableWidget::currentCellChanged, this, [this] {
        if (m_explainBox->isChecked())
            RunGuarded(this, [this] { Explain(); });
    });
    return page;
}

QWidget* TZvitTuning::protocolPage()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* print = new QPushButton(tr("Друк таблиці"));
    print->setObjectName(QStringLiteral("SpeedButton8"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addStretch(1);
    l->addLayout(bar);
    m_protocolGrid = new QTableWidget;
    m_protocolGrid->setObjectName(QStringLiteral("RxDBGrid5"));
    m_protocolGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_protocolGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(m_protocolGrid, 1);
    connect(m_protocolGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_protocol, m_protocolGrid, m_protocolSort, column, TCells::Plain);
    });
    connect(m_protocolGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        m_inUse = true;
        RunGuarded(this, [this, row] { openWorker(m_protocol, row); });
    });
    connect(print, &QPushButton::clicked, this, [this] {
        m_inUse = true;
        RunGuarded(this, [this] {
            if (m_protocol.rows.isEmpty() || !ExportTableToOffice(m_protocolGrid, 998))
                if (m_protocol.rows.isEmpty())
                    ShowInfo(tr("Відсутні дані для друку"));
        });
    });
    return page;
}

void TZvitTuning::applyProcedure()
{
    auto shown = [this](const QString& name) { return m_proc.shown.contains(name); };
    // a control the report does not name stays hidden, with its label and buttons
    QGridLayout* grid = qobject_cast<QGridLayout*>(m_pages->widget(0)->layout());
    for (int r = 0; r < grid->rowCount(); ++r) {
        QWidget* field = grid->itemAtPosition(r, 1) ? grid->itemAtPosition(r, 1)->widget() : nullptr;
        if (!field || field == m_ustanGrid || field == m_podrGrid)
            continue;
        QWidget* head = grid->itemAtPosition(r, 0) ? grid->itemAtPosition(r, 0)->widget() : nullptr;
        const bool visible = shown(field->objectName()) || (head && shown(head->objectName()));
        if (visible)
            m_offered.insert(field);
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QLayoutItem* item = grid->itemAtPosition(r, c); item && item->widget())
                item->widget()->setVisible(visible);
    }
    // the institution level is always offered; its level boxes as the report asks
    // (a level the report does not group by keeps its box as the caption, off and unticked)
    for (int i = 0; i < 4; ++i) {
        m_levelEdits[i]->setVisible(true);
        m_levels[i]->setVisible(true);
        if (!shown(QString::fromLatin1(kLevelBoxes[i]))) {
            m_levels[i]->setChecked(false);
            m_levels[i]->setEnabled(false);
            m_styles[i]->hide();
            m_empty[i]->hide();
        }
    }
    for (const char* n : {"sbUstan", "sbUstanCancel"})
        findChild<QWidget*>(QString::fromLatin1(n))->setVisible(true);
    const bool dates = shown(QStringLiteral("DateEdit1"));
    m_dateLabel->setVisible(dates || shown(QStringLiteral("eYear")));
    m_date1->setVisible(dates);
    m_date2->setVisible(shown(QStringLiteral("DateEdit2")));
    findChild<QLabel*>(QStringLiteral("Label6"))->setVisible(m_date2->isVisible());
    m_year->setVisible(shown(QStringLiteral("eYear")));
    if (m_year->isVisible() && !dates)
        m_dateLabel->setText(tr("Звітний рік"));
    findChild<QLabel*>(QStringLiteral("lSummary"))->setVisible(shown(QStringLiteral("pSummary")));
    if (!shown(QStringLiteral("pSummary")))
        for (QCheckBox* b : m_empty) {
            b->setChecked(false);
            b->hide();
        }
    for (const char* n : {"CheckBox17", "CheckBox18", "CheckBox19", "CheckBox21", "CheckBox2", "CheckBox5", "CheckBox16",
                          "cbConsiderInterns", "cbByPeople", "cbInternDistribution", "cbIgnoreWithoutWorking"})
        findChild<QCheckBox*>(QString::fromLatin1(n))->setVisible(shown(QString::fromLatin1(n)));
    // the intern report goes with the distribution
    auto* internReport = findChild<QCheckBox*>(QStringLiteral("cbInternReport"));
    internReport->setVisible(Option(QStringLiteral("cbInternDistribution")) || shown(QStringLiteral("cbInternDistribution")));
    internReport->setEnabled(Option(QStringLiteral("cbInternDistribution")));
    findChild<QLabel*>(QStringLiteral("Label15"))->setVisible(shown(QStringLiteral("CheckBox17")));
    findChild<QLabel*>(QStringLiteral("Label14"))->setVisible(shown(QStringLiteral("CheckBox21")));
    findChild<QLabel*>(QStringLiteral("lReportDateText"))->setVisible(m_year->isVisible());
    {
        auto* all = findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
        for (const char* n : {"CheckBox18", "CheckBox19"})
            findChild<QCheckBox*>(QString::fromLatin1(n))->setEnabled(!m_proc.categoriesTied || !all->isChecked());
    }
    m_tervolk->setVisible(!m_proc.zvitTemplate.isEmpty());
    rowNumbersChanged();
}

void TZvitTuning::loadState()
{
    TTuningState& s = state();
    m_level = s.level;
    for (int i = 0; i < 4; ++i)
        m_levelNames[i] = s.levelNames[i];
    if (!s.loaded) {
        // the first report of the program: the current institution, if any
        const TInstitutionKey current = RegisterState::instance().CurrentInstitution;
        if (!current.IsEmpty()) {
            m_level = current;
            m_levelNames[0] = GetRegionName(current.Region);
            m_levelNames[1] = GetGroupName(current.Region, current.Group);
            m_levelNames[2] = GetTerritoryName(current.Region, current.Group, current.Territory);
            m_levelNames[3] = GetInstitutionFullName(current).trimmed();
        }
        s.year = QDate::currentDate().year() - 1;
    }
    // the last institution of this workstation (position.ini): on the first showing without a
    // level, and whenever the level is one institution
    const bool oneInstitution =
        m_level.Region != -1 && m_level.Group != -1 && m_level.Territory != -1 && m_level.Institution != -1;
    const bool levelMoved = ((!s.loaded && m_level.Region == -1) || oneInstitution) && restoreLastInstitution();
    for (int i = 0; i < 4; ++i)
        m_levelEdits[i]->setText(m_levelNames[i]);
    m_tipUstan = s.tipUstan;
    m_tipZakladu = s.tipZakladu;
    m_tipUstanNames = s.tipUstanNames;
    m_tipZakladuNames = s.tipZakladuNames;
    m_tipUstanEdit->setText(m_tipUstanNames.join(QStringLiteral(";")));
    m_tipZakladuEdit->setText(m_tipZakladuNames.join(QStringLiteral(";")));
    m_marked = s.marked;
    m_subdivisions = s.subdivisions;
    if (levelMoved)
        m_subdivisions.clear(); // the last institution's own
    m_posts = s.posts;
    m_specialities = s.specialities;
    m_postCodes = s.postCodes;
    m_specialityCodes = s.specialityCodes;
    m_postEdit->setText(m_posts.join(QStringLiteral(";")));
    m_specEdit->setText(m_specialities.join(QStringLiteral(";")));
    fillCombo(m_medPrac, QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by prioritet, dic_med_prac_id"),
              s.medPrac);
    fillCombo(m_tipPrac, QStringLiteral("select dic_tip_prac_id, nazva from dic_tip_prac order by prioritet, dic_tip_prac_id"),
              s.tipPrac);
    fillCombo(m_tipPodrazd, QStringLiteral("select dic_tip_podrazd_id, nazva from dic_tip_podrazd order by dic_tip_podrazd_id"),
              s.tipPodrazd);
    m_budHoz->setCurrentText(s.budHoz);
    m_rows->setText(s.rows);
    m_medLevel->blockSignals(true);
    m_medLevel->setCurrentText(s.medLevel);
    m_medLevel->blockSignals(false);
    for (int i = 0; i < 8; ++i)
        m_levels[i]->setChecked(s.levels[i]);
    for (int i = 0; i < 7; ++i)
        SetLevelStyle(TTuningLevel(i == 6 ? tlPost : i), s.styles[i]);
    for (int i = 0; i < 5; ++i)
        m_empty[i]->setChecked(s.empty[i] && s.levels[i]);
    m_date1->setDate(s.date1);
    m_date2->setDate(s.date2);
    m_year->setValue(s.year);
    updateSubdivisionText();
    m_ustanGridBox->setChecked(s.ustanGrid);
    for (int i = 0; i < 8; ++i)
        levelToggled(TTuningLevel(i));
    s.loaded = true;
}

bool TZvitTuning::restoreLastInstitution()
{
    // a missing key reads -2 and matches no institution
    const TInstitutionKey last = podrazd::ReadLastInstitution();
    const int values[4] = {last.Region, last.Group, last.Territory, last.Institution};
    if (std::all_of(std::begin(values), std::end(values), [](int v) { return v == -1; }))
        return false;
    db::Database* database = mainConnection();
    if (!database)
        return false;
    const char* columns[4] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    QString sql = QStringLiteral("select first 1 nazva_obl, nazva_grp, nazva_ter, povna_nazva from reg_ustan where 0=0");
    QVariantMap params;
    for (int i = 0; i < 4; ++i)
        if (values[i] != -1) {
            sql += QStringLiteral(" and %1 = :%1").arg(QLatin1String(columns[i]));
            params.insert(QLatin1String(columns[i]), values[i]);
        }
    QStringList names;
    reports::ReadFirstRow(*database, sql, params, [&](const db::Query& q) {
        for (int i = 0; i < 4; ++i)
            names << q.value(i).toString().trimmed();
    });
    if (names.isEmpty())
        return false;
    const TInstitutionKey was = m_level;
    m_level = {-1, -1, -1, -1};
    int* parts[4] = {&m_level.Region, &m_level.Group, &m_level.Territory, &m_level.Institution};
    for (int i = 0; i < 4; ++i) {
        *parts[i] = values[i];
        m_levelNames[i] = values[i] != -1 ? names[i] : QString();
    }
    return !(m_level == was);
}

void TZvitTuning::FixFinancing(const QString& source)
{
    if (!m_financingKept)
        m_financingKept = m_budHoz->currentText();
    m_budHoz->setCurrentIndex(std::max(0, m_budHoz->findText(source)));
    m_budHoz->setEnabled(false);
}

void TZvitTuning::saveState() const
{
    TTuningState& s = state();
    s.level = m_level;
    for (int i = 0; i < 4; ++i)
        s.levelNames[i] = m_levelNames[i];
    s.tipUstan = m_tipUstan;
    s.tipZakladu = m_tipZakladu;
    s.tipUstanNames = m_tipUstanNames;
    s.tipZakladuNames = m_tipZakladuNames;
    s.marked = m_marked;
    s.ustanGrid = m_ustanGridBox->isChecked();
    s.subdivisions = m_subdivisions;
    s.posts = m_posts;
    s.specialities = m_specialities;
    s.postCodes = m_postCodes;
    s.specialityCodes = m_specialityCodes;
    s.medPrac = m_medPrac->currentData().toInt();
    s.tipPrac = m_tipPrac->currentData().toInt();
    s.tipPodrazd = m_tipPodrazd->currentData().toInt();
    // a financing the report fixed is its own: the user's goes back for the next report
    s.budHoz = m_financingKept ? *m_financingKept : m_budHoz->currentText();
    s.rows = m_rows->text();
    s.medLevel = m_medLevel->currentText();
    for (int i = 0; i < 8; ++i)
        s.levels[i] = m_levels[i]->isChecked();
    for (int i = 0; i < 7; ++i)
        s.styles[i] = m_styles[i]->text();
    for (int i = 0; i < 5; ++i)
        s.empty[i] = m_empty[i]->isChecked();
    s.date1 = m_date1->date();
    s.date2 = m_date2->date();
    s.year = m_year->value();
}

} // namespace vc::reports
