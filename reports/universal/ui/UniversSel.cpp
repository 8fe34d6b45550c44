#include "reports/universal/ui/UniversSel.h"

#include "core/settings/Settings.h"
#include "core/connection/MainConnection.h"
#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Dates.h"
#include "core/rules/Numbers.h"
#include "core/rules/GridRules.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "core/keys/SelectionLists.h"
#include "institutions/ustan/UstanRegister.h"
#include "orders/DicOrderItem.h"
#include "orders/ui/OrderEditors.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/ui/ControlRoutines.h"
#include "core/ui/GridRoutines.h"
#include "reports/universal/Definitions.h"
#include "reports/universal/ui/DefinitionList.h"
#include "personnel/objects/PersonnelRights.h"
#include "reports/output/ReportQuery.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableListForm.h"
#include "shell/framework/WindowCommands.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/widgets/CheckFrames.h"
#include "shell/widgets/DateEdit.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "reports/universal/ui/PostStatusPicker.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace vc::universal {

namespace {

// A decimal number field that takes the number as typed by the program's rule: "0.75" and
// "0,75" alike, whatever the desktop's separator.
class TTypedDecimalBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QValidator::State validate(QString& text, int&) const override
    {
        if (!IsTypedNumberPrefix(text) || TypedDecimals(text) > decimals())
            return QValidator::Invalid;
        const std::optional<double> v = ParseTypedNumber(text);
        if (!v)
            return QValidator::Intermediate;
        return *v >= minimum() && *v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    double valueFromText(const QString& text) const override { return ParseTypedNumber(text).value_or(minimum()); }
};

// A range of decimal numbers ("з" .. "по") switched by its check box.
class TCheck_DecimalRange : public TCheckFrame {
public:
    explicit TCheck_DecimalRange(QWidget* parent) : TCheckFrame(parent)
    {
        setObjectName(QStringLiteral("Check_RxSpinEdit"));
        auto* l1 = new QLabel(QCoreApplication::translate("TCheck_RxSpinEdit", "з"), this);
        m_from = new TTypedDecimalBox(this);
        m_from->setObjectName(QStringLiteral("RxSpinEdit1"));
        auto* l2 = new QLabel(QCoreApplication::translate("TCheck_RxSpinEdit", "по"), this);
        m_to = new TTypedDecimalBox(this);
        m_to->setObjectName(QStringLiteral("RxSpinEdit2"));
        for (QDoubleSpinBox* s : {m_from, m_to})
            s->setDecimals(2);
        addLabel(l1);
        addInput(m_from);
        addLabel(l2);
        addInput(m_to);
        finish();
    }
    QDoubleSpinBox* From() const { return m_from; }
    QDoubleSpinBox* To() const { return m_to; }
    void ClearValue() override
    {
        m_from->setValue(m_from->minimum());
        m_to->setValue(m_to->maximum());
    }

private:
    QDoubleSpinBox* m_from;
    QDoubleSpinBox* m_to;
};

int tabOfControl(const QString& name, int* field)
{
    static const QRegularExpression re(QStringLiteral("(\\d+)_(\\d{1,2})$"));
    const QRegularExpressionMatch m = re.match(name);
    if (!m.hasMatch())
        return 0;
    *field = m.captured(2).toInt();
    return m.captured(1).toInt();
}

QString numberText(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

Matrix& TUnivers_Sel::SharedMatrix()
{
    static Matrix m;
    return m;
}

TUnivers_Sel::TUnivers_Sel(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("Univers_Sel"));
    setWindowTitle(tr("Універсальний звіт"));
    resize(1000, 692);
    setMinimumSize(900, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setUsesScrollButtons(true);
    layout->addWidget(m_pages, 1);
    for (int tab : TabOrder()) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(tab));
        auto* pl = new QVBoxLayout(page);
        pl->setContentsMargins(2, 2, 2, 2);
        if (tab == 1) {
            m_grid = new QTableWidget(page);
            m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
            m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
            m_grid->setSortingEnabled(false);
            m_grid->horizontalHeader()->setSectionsClickable(true);
            m_grid->horizontalHeader()->setHighlightSections(true);
            connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { titleClicked(c); });
            pl->addWidget(m_grid);
            connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { OpenRow(); }); });
        }
        m_pageOf.insert(tab, page);
        m_pages->addTab(page, TabLongCaption(tab));
        page->setToolTip(tab == 13 ? tr("Відсутність на робочому місті") : tab == 18 ? TabLongCaption(tab) : TabTitle(tab));
    }
    // the tabs of the card's pages the settings switch off are not offered either (the payment
    // tab stays whatever its setting says)
    {
        using S = TIniSetting;
        const std::pair<int, S> switched[] = {
            {5, S::isShowTab_REG_RODYNA},        {16, S::isShowTab_REG_KADR_KATEG},  {14, S::isShowTab_REG_KADR_VIDP},
            {13, S::isShowTab_REG_KADR_NEPRAC},  {12, S::isShowTab_REG_KADR_GOL},    {10, S::isShowTab_REG_KADR_DERG},
            {15, S::isShowTab_REG_KADR_VIYSK},   {22, S::isShowTab_REG_KADR_LICENS}, {17, S::isShowTab_REG_KADR_NAGOROD},
            {7, S::isShowTab_REG_KADR_VCHEN},    {26, S::isShowTab_REG_KADR_VCHEN},  {27, S::isShowTab_REG_KADR_VCHEN},
            {18, S::isShowTab_REG_KADR_VIBIR},   {21, S::isShowTab_REG_KADR_MOVA},   {20, S::isShowTab_REG_KADR_PRIZV}};
        TSettings* settings = TSettings::GetInstance();
        for (const auto& [tab, setting] : switched)
            if (QWidget* page = m_pageOf.value(tab))
                m_pages->setTabVisible(m_pages->indexOf(page), settings->boolValue(setting));
    }

    auto* bottom = new QHBoxLayout;
    m_checkLast = new QCheckBox(tr("вибрати останній запис"), this);
    m_checkLast->setObjectName(QStringLiteral("CheckBox1"));
    m_checkPercent = new QCheckBox(tr("додавати \"%\" до умов"), this);
    m_checkPercent->setObjectName(QStringLiteral("CheckBox3"));
    m_checkData = new QCheckBox(tr("вибирати лише ті записи по яким занесено дані в закладках"), this);
    m_checkData->setObjectName(QStringLiteral("CheckBox4"));
    m_checkData->setToolTip(m_checkData->text());
    // the options on a line of their own: beside the buttons the longest was cut short
    auto* options = new QHBoxLayout;
    options->addWidget(m_checkLast);
    options->addWidget(m_checkPercent);
    options->addWidget(m_checkData);
    options->addStretch(1);
    connect(m_checkLast, &QCheckBox::clicked, this, [this](bool on) {
        for (bool& l : SharedMatrix().lastRecord)
            l = on;
        if (m_frame)
            if (auto* box = m_frame->findChild<QCheckBox*>(QStringLiteral("CheckLast%1").arg(m_frameTab)))
                box->setChecked(on);
    });

    const auto action = [this](const char* name, const QString& text, const QKeySequence& key, auto slot) {
        return AddWindowCommand(this, QLatin1String(name), text, key, [slot] { slot(); });
    };
    QAction* run = action("ARun", tr("Фiльтр"), QKeySequence(Qt::Key_F12), [this] { RunSelection(); });
    QAction* reset = action("AReset", tr("Скасувати фільтр"), QKeySequence(Qt::Key_F9), [this] {
        if (AskYesNo(tr("Всі відмічені поля буде скасовано?\r\nВи впевнені?")))
            ResetConditions();
    });
    action("ACheckOn", tr("Вибрати все на закладці"), {}, [this] {
        for (TCheckFrame* c : std::as_const(m_controls))
            c->CheckBox1()->setChecked(true);
    });
    action("ACheckOff", tr("Скасувати все на закладці"), {}, [this] {
        for (TCheckFrame* c : std::as_const(m_controls))
            if (c->CheckBox1()->isChecked()) {
                c->CheckBox1()->setChecked(false);
                c->ClearValue();
            }
    });
    action("aClearCurrent", tr("Очистити поточне поле"), {}, [this] {
        for (QWidget* w = focusWidget(); w; w = w->parentWidget())
            if (auto* c = qobject_cast<TCheckFrame*>(w)) {
                c->ClearValue();
                break;
            }
    });
    QAction* print = action("APrint", tr("Друк"), QKeySequence(Qt::Key_F11), [this] { Print(); });
    QAction* exportAction = action("AExport", tr("Експорт"), {}, [this] { Export(); });
    QAction* save = action("ASave", tr("Зберегти"), {}, [this] { SaveDefinition(); });
    QAction* load = action("ALoad", tr("Завантажити"), {}, [this] { LoadDefinition(); });
    setContextMenuPolicy(Qt::ActionsContextMenu);

    const auto button = [&](const char* name, const QString& text, const QString& hint, QAction* a) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        bottom->addWidget(b);
    };
    button("SpeedButton4", tr("Вибрати"), tr("Вибрати записи F12 "), run);
    button("SpeedButton8", tr("Скинути"), tr("Скинути умови F9"), reset);
    button("SpeedButton3", tr("Друк"), tr("Роздрукувати F11"), print);
    button("SpeedButton3e", tr("Експорт"), tr("Експорт"), exportAction);
    button("SpeedButton1", tr("Зберегти"), tr("Зберегти"), save);
    button("SpeedButton2", tr("Завантажити"), tr("Завантажити"), load);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("Label15"));
    m_count->setMinimumWidth(110);
    bottom->insertStretch(0, 1);
    bottom->addWidget(m_count);
    layout->addLayout(options);
    layout->addLayout(bottom);

    SharedMatrix() = Matrix();
    ResetConditions();
    connect(m_pages, &QTabWidget::currentChanged, this, &TUnivers_Sel::tabChanged);
    ShowTab(4);
}

TUnivers_Sel::~TUnivers_Sel()
{
    freeFrame();
}

void TUnivers_Sel::ResetConditions()
{
    // the shown frame goes back to the matrix's state after the reset
    const int tab = m_frameTab;
    freeFrame();
    SharedMatrix().Reset();
    m_checkLast->setChecked(true);
    m_checkPercent->setChecked(true);
    m_checkData->setChecked(false);
    m_count->clear();
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    m_rows.clear();
    m_columnCount = 0;
    m_sort.clear();
    m_selection = Selection();
    for (int t : TabOrder())
        m_pages->setTabText(m_pages->indexOf(m_pageOf.value(t)), TabLongCaption(t));
    if (tab)
        buildFrame(tab);
}

int TUnivers_Sel::CurrentTab() const
{
    return m_pageOf.key(m_pages->currentWidget(), 1);
}

void TUnivers_Sel::ShowTab(int tab)
{
    QWidget* page = m_pageOf.value(tab);
    if (!page)
        return;
    if (m_pages->currentWidget() == page) {
        if (!m_frame && tab != 1)
            buildFrame(tab);
        return;
    }
    m_pages->setCurrentWidget(page);
}

TCheckFrame* TUnivers_Sel::Criterion(const QString& name) const
{
    return m_controls.value(name, nullptr);
}

void TUnivers_Sel::tabChanged(int index)
{
    if (m_changing)
        return;
    if (m_frame && !validateRanges()) {
        m_changing = true;
        m_pages->setCurrentIndex(m_previousIndex);
        m_changing = false;
        return;
    }
    const int left = m_frameTab;
    frameToMatrix();
    freeFrame();
    if (left) {
        updateTabCaption(left);
        if (SharedMatrix().ApplyPostStatusRule(left))
            updateTabCaption(11);
    }
    m_previousIndex = index;
    const int tab = m_pageOf.key(m_pages->widget(index), 1);
    setWindowTitle(tr("Універсальний звіт.") + QString(10, QLatin1Char(' ')) + TabTitle(tab));
    if (tab != 1)
        buildFrame(tab);
}

void TUnivers_Sel::updateTabCaption(int tab)
{
    const int i = m_pages->indexOf(m_pageOf.value(tab));
    if (i < 0)
        return;
    m_pages->setTabText(i, SharedMatrix().TabUsed(tab) ? TabShortCaption(tab) + QStringLiteral(" ✓") : TabLongCaption(tab));
}

void TUnivers_Sel::fillList(TCheckFrame* frame, const CriterionRow& row)
{
    auto* combo = static_cast<TCheck_ComboBox*>(frame)->ComboBox1();
    const QStringList items = FixedItems(row);
    if (!items.isEmpty()) {
        combo->addItems(items);
        return;
    }
    if (!*row.query || !mainConnection())
        return;
    // the values are read the first time the list drops down, once per window
    combo->installEventFilter(this);
    combo->setProperty("vcListQuery", QString::fromUtf8(row.query));
}

bool TUnivers_Sel::eventFilter(QObject* watched, QEvent* e)
{
    // Ctrl+F1 (no other modifier) presses the criterion's picker button
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
        (static_cast<QKeyEvent*>(e)->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
        if (auto* pick = qobject_cast<QToolButton*>(watched->property("vcPickButton").value<QObject*>())) {
            if (pick->isEnabled())
                pick->click();
            return true;
        }
    auto* combo = qobject_cast<QComboBox*>(watched);
    const bool opening = e->type() == QEvent::MouseButtonPress ||
                         (e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4 ||
                                                            (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down &&
                                                             (static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier))));
    // the groups and territories of a chosen region (and group) come from the cascade only
    const auto cascaded = [this](QObject* c) {
        const QString name = c->parent() ? c->parent()->objectName() : QString();
        const auto text = [this](const char* n) {
            TCheckFrame* f = m_controls.value(QLatin1String(n));
            return f ? static_cast<TCheck_ComboBox*>(f)->ComboBox1()->currentText().trimmed() : QString();
        };
        return (name == QLatin1String("CheckComboBox2_2") && !text("CheckComboBox2_1").isEmpty()) ||
               (name == QLatin1String("CheckComboBox2_3") && (!text("CheckComboBox2_1").isEmpty() || !text("CheckComboBox2_2").isEmpty()));
    };
    if (combo && opening && combo->count() == 0 && combo->property("vcListQuery").isValid() && !cascaded(combo))
        RunGuarded(this, [&] { fillFromQuery(combo, combo->property("vcListQuery").toString()); });
    return TFParent::eventFilter(watched, e);
}

void TUnivers_Sel::fillFromQuery(QComboBox* combo, const QString& query)
{
    if (!m_lists.contains(query)) {
        QStringList values;
        reports::ReadEachRow(*mainConnection(), query, {}, [&](const db::Query& q) {
            const int col = q.fieldCount() > 1 ? 1 : 0;
            if (q.value(col).isValid())
                values << q.value(col).toString().trimmed();
        });
        m_lists.insert(query, values);
    }
    const QStringList& values = m_lists[query];
    if (values.isEmpty())
        return;
    const QString text = combo->currentText();
    combo->addItem(QString());
    combo->addItems(values);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

namespace {
// The dictionary a criterion's picker button ("..." one name, "+" several names separated by
// ";") chooses from, and whether Ctrl+F1 opens it from the tick box too (always from the value).
struct DictionaryPicker {
    const char* control;
    const char* window;
    bool many;
    bool fromTick;
};
// "REG_USTAN." + a column: the institutions register, the chosen institution's column.
constexpr DictionaryPicker kDictionaryPickers[] = {
    {"CheckComboBox2_1", "TFormDic_Oblast", false, true},
    {"CheckComboBox2_2", "TFormDic_Oblast>TFormDic_Gruppa", false, true},
    {"CheckComboBox2_3", "TFormDic_Oblast>TFormDic_Gruppa>TFormDic_Territoriy", false, true},
    {"CheckComboBox2_38", "TFormDic_Oblast>TFormDic_Rayon_Ustan", false, true},
    {"CheckComboBox2_47", "TFormDic_Oblast>TFormDic_Rayon_Ustan", false, true},
    {"CheckComboBox4_27", "TFormDic_Rayon_Ustan", false, false},
    {"CheckComboBox24_16", "TFormDic_Rayon_Ustan", false, false},
    {"CheckComboBox28_18", "TFormDic_Oblast>TFormDic_Rayon_Ustan", false, true},
    {"CheckEdit2_8", "REG_USTAN.POVNA_NAZVA", true, false},
    {"CheckComboBox3_4", "DIC_PODRAZD+", true, false},
    {"CheckComboBox11_10", "DIC_TIP_DOGOV", false, false},
    {"CheckComboBox11_14", "DIC_TIP_DOGOV", false, false},
    {"CheckEdit11_18", "REG_SHTAT", false, false},
    {"CheckComboBox11_20", "DIC_PODRAZD", false, false},
    {"CheckEdit11_32", "DIC_PODRAZD", false, false},
    {"CheckComboBox14_2", "DIC_PODRAZD", false, false},
    {"CheckComboBox28_2", "DIC_PODRAZD", false, false},
    {"CheckComboBox15_10", "TFormDic_Viyskomat", false, true},
    {"CheckComboBox15_23", "TFormDic_Viyskomat", false, true},
    {"CheckComboBox2_9", "REG_USTAN.NAZVA", false, true},
    {"CheckComboBox2_12", "REG_USTAN.PUBLIC_NAME", false, true},
    {"CheckEdit2_11", "TFormDic_Tip_Zakladu", true, false},
    {"CheckComboBox2_27", "TFormDic_Nach", false, true},
    {"CheckComboBox2_30", "TFormDic_Subordinate", false, true},
    {"CheckComboBox2_35", "TFormDic_Tip_Nas_Punkt", false, false},
    {"CheckComboBox2_37", "TFormDic_Oblast", false, true},
    {"CheckComboBox2_46", "TFormDic_Oblast", false, true},
    {"CheckEdit3_8", "TFormDic_Dolgnost", true, false},
    {"CheckEdit3_9", "TFormDic_Dolgnost", true, false},
    {"CheckEdit3_10", "TFormDic_Spec", true, false},
    {"CheckComboBox3_11", "TFormDic_Tip_Prac", true, false},
    {"CheckEdit3_31", "TFormDic_Dolgnost", false, false},
    {"CheckComboBox3_32", "TFormDic_Spec", false, false},
    {"CheckComboBox4_25", "TFormDic_Nas_Punkt", false, false},
    {"CheckComboBox4_26", "TFormDic_Oblast", false, false},
    {"CheckComboBox4_36", "TFormDic_Spec", false, false},
    {"CheckComboBox6_2", "TFormDic_Institut", true, false},
    {"CheckComboBox6_11", "TFormDic_Spec_Dipl", false, false},
    {"CheckComboBox6_12", "TFormDic_Kval_Dipl", false, false},
    {"CheckComboBox8_1", "TFormDic_Spec", false, true},
    {"CheckComboBox8_3", "TFormDic_Prohodg", false, false},
    {"CheckComboBox9_3", "TFormDic_Spec", false, true},
    {"CheckEdit11_21", "TFormDic_Dolgnost", true, false},
    {"CheckEdit11_22", "TFormDic_Dolgnost", true, false},
    {"CheckEdit11_23", "TFormDic_Spec", true, false},
    {"CheckComboBox11_24", "TFormDic_Tip_Prac", true, false},
    {"CheckComboBox11_25", "TFormDic_Med_Prac", false, false},
    {"CheckComboBox12_1", "TFormDic_Spec", false, true},
    {"CheckComboBox14_1", "TFormDic_Dolgnost", false, false},
    {"CheckComboBox17_1", "TFormDic_Poch_Zvan", false, true},
    {"CheckComboBox19_18", "TFormDic_Dolgnost", false, false},
    {"CheckComboBox19_19", "TFormDic_Spec", false, false},
    {"CheckComboBox22_3", "TFormDic_Spec", false, true},
    {"CheckComboBox23_5", "TFormDic_Akred", false, false},
    {"CheckEdit24_1", "TFormDic_Dolgnost", false, false},
    {"CheckComboBox24_2", "TFormDic_Spec", false, false},
    {"CheckComboBox24_15", "TFormDic_Oblast", false, false},
    {"CheckComboBox24_17", "TFormDic_Nas_Punkt", false, false},
    {"CheckComboBox25_1", "TFormDic_Dolgnost", false, false},
    {"CheckComboBox25_3", "TFormDic_Opl", false, false},
    {"CheckComboBox28_5", "TFormDic_Tip_Podrazd", false, false},
    {"CheckComboBox28_17", "TFormDic_Oblast", false, true},
};

// Ctrl+F1 on the picker's multiple-choice fields, whose Ctrl+F1 is left to the value alone.
bool ctrlF1OnValue(const char* control)
{
    const QLatin1String name(control);
    return name != QLatin1String("CheckEdit3_9") && name != QLatin1String("CheckEdit3_10") && name != QLatin1String("CheckComboBox3_11") &&
           name != QLatin1String("CheckEdit11_21") && name != QLatin1String("CheckEdit11_22") && name != QLatin1String("CheckEdit11_23");
}

const DictionaryPicker* dictionaryPickerOf(const QString& control)
{
    for (const DictionaryPicker& p : kDictionaryPickers)
        if (control == QLatin1String(p.control))
            return &p;
    return nullptr;
}

QWidget* valueWidget(TCheckFrame* frame)
{
    if (auto* e = qobject_cast<TCheck_Edit*>(frame))
        return e->Edit1();
    if (auto* c = qobject_cast<TCheck_ComboBox*>(frame))
        return c->ComboBox1();
    return nullptr;
}

QString valueText(TCheckFrame* frame)
{
    if (auto* e = qobject_cast<TCheck_Edit*>(frame))
        return e->Edit1()->text();
    if (auto* c = qobject_cast<TCheck_ComboBox*>(frame))
        return c->ComboBox1()->currentText();
    return {};
}

void setValueText(TCheckFrame* frame, const QString& text)
{
    if (auto* e = qobject_cast<TCheck_Edit*>(frame)) {
        e->Edit1()->setText(text);
        e->Edit1()->setToolTip(QString(text).replace(u';', u'\n'));
    } else if (auto* c = qobject_cast<TCheck_ComboBox*>(frame)) {
        c->ComboBox1()->setEditText(text);
        c->ComboBox1()->setToolTip(text);
    }
}
} // namespace

void TUnivers_Sel::pickFromDictionary(const QString& control)
{
    TCheckFrame* frame = m_controls.value(control);
    const DictionaryPicker* picker = dictionaryPickerOf(control);
    if (!frame || !picker)
        return;
    const QString window = QString::fromLatin1(picker->window);
    if (window.startsWith(QLatin1String("REG_USTAN.")) && picker->many) {
        // several institutions by their full names: the register's ticks, those of the edit
        // ticked beforehand; none ticked: the institution chosen
        ustan::TFormReg_Ustan& institutions = ustan::InstitutionRegister();
        QStringList items;
        for (const QString& item : valueText(frame).split(u';', Qt::SkipEmptyParts))
            if (!item.trimmed().isEmpty())
                items << item.trimmed();
        institutions.IsMultiSelect = true;
        institutions.SetMultiSelectList({});
        institutions.SetMultiSelectList(items);
        const bool chosen = ustan::PickInstitution(institutions, nullptr);
        QStringList names;
        for (const QString& name : institutions.MultiSelectList())
            if (!name.trimmed().isEmpty())
                names << name.trimmed();
        institutions.SetMultiSelectList({});
        institutions.IsMultiSelect = false;
        if (!chosen || TRegisterState::instance().CurrentInstitution.Institution == -1)
            return;
        setValueText(frame, names.isEmpty() ? institutions.aNazva.trimmed() : names.join(u';'));
        return;
    }
    if (window.startsWith(QLatin1String("REG_USTAN."))) {
        if (!RunInstitutionPicker(nullptr))
            return;
        const TInstitutionKey key = TRegisterState::instance().CurrentInstitution;
        if (key.IsEmpty() || !mainConnection())
            return;
        // the column is one of the table above, never a typed text
        reports::ReadFirstRow(
            *mainConnection(),
            QStringLiteral("select ") + window.mid(10) +
                QStringLiteral(" from reg_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
            InstitutionKeyMap(key), [&](const db::Query& q) { setValueText(frame, q.value(0).toString().trimmed()); });
        return;
    }
    if (window == QLatin1String("DIC_TIP_DOGOV")) {
        // the order kinds of every group; the kind's own name as it is stored
        if (!mainConnection())
            return;
        orders::TDicOrderItem kind(*mainConnection());
        if (orders::TDicOrderItemsForm::SelectKind(*mainConnection(), kind, {}, -1, this))
            setValueText(frame, kind.StoredName().trimmed());
        return;
    }
    if (window == QLatin1String("REG_SHTAT")) {
        // the staff schedule of the current institution; the row's name
        const TInstitutionKey institution = TRegisterState::instance().CurrentInstitution;
        if (institution.IsEmpty() || !mainConnection())
            return;
        db::Database& database = *mainConnection();
        staff::TStaffPickRequest request;
        request.institution = institution;
        TStaffKey chosen;
        if (!staff::staffRowPicker()(database, request, chosen, this) || chosen.Staff <= 0)
            return;
        reports::ReadFirstRow(
            database,
            QStringLiteral("select nazva from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                           "nom_ustan = :u and reg_shtat_id = :s"),
            InstitutionKeyMap(chosen.Institution, {{QStringLiteral("s"), chosen.Staff}}),
            [&](const db::Query& q) { setValueText(frame, q.value(0).toString().trimmed()); });
        return;
    }
    if (window == QLatin1String("DIC_PODRAZD+")) {
        pickSubdivisions(frame);
        return;
    }
    if (window == QLatin1String("DIC_PODRAZD")) {
        // the subdivisions of the current institution; the one chosen by its name
        TSubdivisionKey key{TRegisterState::instance().CurrentInstitution, -1};
        if (!TSubdivisionUtil::Select(key, this) || !mainConnection())
            return;
        setValueText(frame, TSubdivisionUtil::GetName(*mainConnection(), key).trimmed());
        return;
    }
    if (window.contains(u'>')) {
        // a chain: the region first, then each list of what lies in the one chosen before; the
        // last one's choice goes into the control, a cancel anywhere leaves it as it was
        TRegisterState& state = TRegisterState::instance();
        QString name;
        for (const QString& step : window.split(u'>')) {
            std::unique_ptr<QDialog> lent = HasListWindow(step) ? MakeListWindow(step, true) : nullptr;
            auto* list = qobject_cast<TTableListForm*>(lent.get());
            if (!list)
                return;
            lent->setParent(this, lent->windowFlags());
            if (step == QLatin1String("TFormDic_Oblast")) {
                state.SelectedRegionId = picker::NothingChosen;
                list->SetPickerMode(true);
                if (list->exec() != QDialog::Accepted || state.SelectedRegionId == picker::NothingChosen)
                    return;
                name = state.SelectedRegionName;
                continue;
            }
            const TPickResult r = TTableListForm::PickWith(*list, QString());
            if (!r.chosen)
                return;
            name = r.name;
        }
        setValueText(frame, name.trimmed());
        return;
    }
    const TTableDef* def = FindTableDef(window);
    std::unique_ptr<QDialog> lent = HasListWindow(window) ? MakeListWindow(window, true) : nullptr;
    auto* list = qobject_cast<TTableListForm*>(lent.get());
    if (lent)
        lent->setParent(this, lent->windowFlags());
    if (!list && !def)
        return;
    const QString current = valueText(frame);
    if (list && window == QLatin1String("TFormDic_Oblast")) {
        // the regions' list tells its choice as the region chosen
        TRegisterState& state = TRegisterState::instance();
        const int before = state.SelectedRegionId;
        state.SelectedRegionId = picker::NothingChosen;
        list->SetPickerMode(true);
        if (list->exec() == QDialog::Accepted && state.SelectedRegionId != picker::NothingChosen)
            setValueText(frame, state.SelectedRegionName.trimmed());
        else
            state.SelectedRegionId = before;
        return;
    }
    if (picker->many) {
        QStringList items;
        for (const QString& item : current.split(u';', Qt::SkipEmptyParts))
            if (!item.trimmed().isEmpty())
                items << item.trimmed();
        const std::optional<QStringList> chosen = list ? TTableListForm::PickManyWith(*list, items) : TTableListForm::PickMany(*def, items, this);
        if (!chosen)
            return;
        QStringList names;
        for (const QString& name : *chosen)
            names << QString(name).remove(u'"').trimmed();
        setValueText(frame, names.join(u';'));
        return;
    }
    std::unique_ptr<TTableListForm> own;
    if (!list) {
        own = std::make_unique<TTableListForm>(*def, this);
        list = own.get();
    }
    const TPickResult r = TTableListForm::PickWith(*list, current.trimmed());
    if (!r.chosen)
        return;
    // the posts' list tells the post's speciality as its choice: the post's own name is its row's
    if (window == QLatin1String("TFormDic_Dolgnost") && list->d_s().isOpen())
        setValueText(frame, list->d_s().value(QStringLiteral("NAZVA")).toString().trimmed());
    else
        setValueText(frame, r.name.trimmed());
}

void TUnivers_Sel::pickSubdivisions(TCheckFrame* frame)
{
    // the subdivisions of the current institution, those of the numbers of "№ підрозділу" ticked
    // beforehand; one chosen: its name (and number), several: their numbers alone
    const TInstitutionKey institution = TRegisterState::instance().CurrentInstitution;
    if (institution.IsEmpty() || !mainConnection())
        return;
    db::Database& database = *mainConnection();
    TCheckFrame* number = m_controls.value(QStringLiteral("CheckEdit3_3"));
    const auto keyParams = [&institution] { return InstitutionKeyMap(institution); };
    const QString ofInstitution = QStringLiteral(" from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
    TSelectedSubdivisionList chosen;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        const QStringList codes = number ? valueText(number).split(u',', Qt::SkipEmptyParts) : QStringList();
        for (const QString& code : codes) {
            if (code.trimmed().isEmpty())
                continue;
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select dic_podrazd_id") + ofInstitution +
                      QStringLiteral(" and trim(prioritet) = :p"));
            QVariantMap params = keyParams();
            params.insert(QStringLiteral("p"), PriorityToStorage(code.trimmed()));
            q.setParams(params);
            q.execute();
            while (q.next())
                chosen.Add(TSubdivisionKey{institution, q.value(0).toInt()});
        }
    }
    TFormDic_Podrazd window(institution, this);
    window.aDIC_OBLAST_ID = institution.Region;
    window.aGRUPPA = institution.Group;
    window.aTERRITORIY = institution.Territory;
    window.aNOM_USTAN = institution.Institution;
    window.aNazva = valueText(frame).trimmed();
    window.IsMultiSelect = true;
    window.Subdivisions = &chosen;
    if (window.exec() != QDialog::Accepted)
        return;
    const bool numbered = number && number->CheckBox1()->isChecked();
    if (chosen.Count() == 1) {
        const TSubdivisionKey key = chosen[0];
        QVariantMap params = keyParams();
        params.insert(QStringLiteral("s"), key.Subdivision);
        reports::ReadFirstRow(database,
                              QStringLiteral("select nazva, prioritet") + ofInstitution +
                                  QStringLiteral(" and dic_podrazd_id = :s"),
                              params, [&](const db::Query& q) {
                                  setValueText(frame, q.value(0).toString().trimmed());
                                  if (numbered)
                                      setValueText(number, PriorityToDisplay(q.value(1).toString().trimmed()));
                              });
        return;
    }
    setValueText(frame, QString());
    QStringList codes;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        for (int i = 0; i < chosen.Count(); ++i) {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select prioritet") + ofInstitution + QStringLiteral(" and dic_podrazd_id = :s"));
            QVariantMap params = keyParams();
            params.insert(QStringLiteral("s"), chosen[i].Subdivision);
            q.setParams(params);
            q.execute();
            if (q.next())
                codes << PriorityToDisplay(q.value(0).toString().trimmed());
        }
    }
    if (codes.isEmpty() && !window.aPRIORITET.trimmed().isEmpty())
        codes << PriorityToDisplay(window.aPRIORITET.trimmed());
    if (numbered)
        setValueText(number, codes.join(QStringLiteral(", ")));
}

void TUnivers_Sel::pickStatus(const CriterionRow& row, TCheckFrame* frame)
{
    QComboBox* combo = static_cast<TCheck_ComboBox*>(frame)->ComboBox1();
    QString chosen;
    if (row.special == Special::WorkerStatus)
        chosen = TFormSelectViewStatus::Select(combo->currentText(), false, this);
    else if (row.special == Special::MedPrac)
        chosen = TFormSelectViewMedPrac::Select(combo->currentText(), this);
    else if (row.special == Special::PostStatus)
        chosen = TFormSelectViewStatusPos::Select(combo->currentText(), this);
    if (chosen.isEmpty())
        return;
    combo->setEditText(chosen);
    combo->setToolTip(chosen);
    frame->CheckBox1()->setChecked(true);
}

namespace {
// The group headings of the frames: each stands above the criterion of its tab and field.
struct FrameHeading {
    int tab;
    int field;
    const char* text;
};
constexpr FrameHeading kHeadings[] = {
    {2, 36, QT_TRANSLATE_NOOP("UniversalCriteria", "Адреса реєстрації закладу")},
    {2, 45, QT_TRANSLATE_NOOP("UniversalCriteria", "Фактична адреса закладу")},
    {3, 20, QT_TRANSLATE_NOOP("UniversalCriteria", "Кількість ставок")},
    {3, 31, QT_TRANSLATE_NOOP("UniversalCriteria", "Настройка звітів: дані для форми 20 т.1100, форми 46")},
    {3, 33, QT_TRANSLATE_NOOP("UniversalCriteria", "Посадовий оклад")},
    {4, 25, QT_TRANSLATE_NOOP("UniversalCriteria", "Місце реєстрації (прописки)")},
    {11, 7, QT_TRANSLATE_NOOP("UniversalCriteria", "Прийом на посаду")},
    {11, 11, QT_TRANSLATE_NOOP("UniversalCriteria", "Звільнення з посади")},
    {11, 18, QT_TRANSLATE_NOOP("UniversalCriteria", "Посада на яку розподілено інтерна")},
    {11, 19, QT_TRANSLATE_NOOP("UniversalCriteria", "Атестація по посаді")},
    {19, 1, QT_TRANSLATE_NOOP("UniversalCriteria", "Трудова книжка")},
    {19, 5, QT_TRANSLATE_NOOP("UniversalCriteria", "Загальний стаж роботи на дату прийому")},
    {19, 24, QT_TRANSLATE_NOOP("UniversalCriteria", "Загальний стаж роботи на дату")},
    {24, 1, QT_TRANSLATE_NOOP("UniversalCriteria", "Дані для форми 17 т.1000")},
    {24, 7, QT_TRANSLATE_NOOP("UniversalCriteria", "Вид на проживання")},
    {24, 12, QT_TRANSLATE_NOOP("UniversalCriteria", "Житло")},
    {24, 15, QT_TRANSLATE_NOOP("UniversalCriteria", "Місце проживання")},
    {24, 20, QT_TRANSLATE_NOOP("UniversalCriteria", "Свідоцтво про соціальне страхування")},
    {24, 23, QT_TRANSLATE_NOOP("UniversalCriteria", "Дані для форми П2")},
    {28, 6, QT_TRANSLATE_NOOP("UniversalCriteria", "Параметри для розрахунку форм та звітів")},
    {28, 16, QT_TRANSLATE_NOOP("UniversalCriteria", "Адреса")},
};

const char* HeadingAbove(int tab, int field)
{
    for (const FrameHeading& h : kHeadings)
        if (h.tab == tab && h.field == field)
            return h.text;
    return nullptr;
}
} // namespace

void TUnivers_Sel::buildFrame(int tab)
{
    freeFrame();
    QWidget* page = m_pageOf.value(tab);
    if (!page || tab == 1)
        return;
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("TUnivers%1").arg(tab));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(0);
    const QList<const CriterionRow*> rows = [&] {
        QList<const CriterionRow*> r;
        for (const CriterionRow* c : CriteriaOf(tab))
            if (c->control != Control::None && !c->hidden)
                r << c;
        return r;
    }();
    // the place of each criterion in the two columns, a group heading taking a place of its own
    QList<int> placeOf;
    int places = 0;
    for (const CriterionRow* c : rows) {
        if (HeadingAbove(tab, c->field))
            ++places;
        placeOf << places++;
    }
    const int half = (places + 1) / 2;
    for (int i = 0; i < rows.size(); ++i) {
        const CriterionRow& row = *rows[i];
        if (const char* heading = HeadingAbove(tab, row.field)) {
            const int at = placeOf[i] - 1;
            auto* label = new QLabel(QCoreApplication::translate("UniversalCriteria", heading), body);
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            grid->addWidget(label, at < half ? at : at - half, at < half ? 0 : 2, 1, 2);
        }
        TCheckFrame* control = nullptr;
        switch (row.control) {
        case Control::Edit: {
            auto* e = new TCheck_Edit(body);
            if (row.maxLength)
                e->Edit1()->setMaxLength(row.maxLength);
            if (*row.filter)
                e->Edit1()->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(row.filter)), e->Edit1()));
            control = e;
            break;
        }
        case Control::ComboBox: {
            auto* c = new TCheck_ComboBox(body);
            c->ComboBox1()->setMaxVisibleItems(20);
            c->ComboBox1()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            c->ComboBox1()->setMinimumContentsLength(12);
            fillList(c, row);
            if (row.special == Special::PostStatus && c->ComboBox1()->count() == 0)
                c->ComboBox1()->addItems({QStringLiteral("всі"), QStringLiteral("зайнята"), QStringLiteral("вiльна"),
                                          QStringLiteral("вільна тимчасово (декрет, навчання, тощо)"), QStringLiteral("без ставки"),
                                          PostStatusAutomatic()});
            c->ComboBox1()->setCurrentIndex(-1);
            control = c;
            break;
        }
        case Control::DateEdit:
            control = new TCheck_DateEdit(body);
            break;
        case Control::RxSpinEdit:
            if (row.decimal) {
                auto* d = new TCheck_DecimalRange(body);
                for (QDoubleSpinBox* s : {d->From(), d->To()}) {
                    s->setRange(0, row.rangeMax);
                    s->setSingleStep(QString::fromLatin1(row.step).toDouble());
                }
                d->To()->setValue(row.rangeUpper);
                control = d;
            } else {
                auto* s = new TCheck_RxSpinEdit(body);
                s->RxSpinEdit1()->setRange(0, row.rangeMax);
                s->RxSpinEdit2()->setRange(0, row.rangeMax);
                s->RxSpinEdit1()->setValue(0);
                s->RxSpinEdit2()->setValue(row.rangeUpper);
                control = s;
            }
            break;
        case Control::None:
            break;
        }
        if (!control)
            continue;
        control->setObjectName(QString::fromLatin1(row.controlName));
        control->CheckBox1()->setText(QCoreApplication::translate("UniversalCriteria", row.caption));
        control->CheckBox1()->setMinimumWidth(200);
        control->setToolTip(QCoreApplication::translate("UniversalCriteria", row.caption));
        const int at = placeOf[i];
        const int r = at < half ? at : at - half, c = at < half ? 0 : 2;
        grid->addWidget(control, r, c);
        const bool statusPicker = row.special == Special::WorkerStatus || row.special == Special::MedPrac || row.special == Special::PostStatus;
        const DictionaryPicker* dictionary = dictionaryPickerOf(control->objectName());
        if (statusPicker || dictionary) {
            auto* pick = new QToolButton(body);
            pick->setObjectName(QStringLiteral("SpeedButton%1_%2").arg(row.tab).arg(row.field));
            pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
            if (dictionary && dictionary->many) {
                pick->setText(QStringLiteral("+"));
                QFont f = pick->font();
                f.setBold(true);
                pick->setFont(f);
                pick->setStyleSheet(QStringLiteral("color: blue"));
            } else {
                pick->setText(QStringLiteral("..."));
            }
            if (statusPicker)
                connect(pick, &QToolButton::clicked, this, [this, &row, control] { pickStatus(row, control); });
            else
                connect(pick, &QToolButton::clicked, this, [this, name = control->objectName()] {
                    RunGuarded(this, [&] { pickFromDictionary(name); });
                });
            // the button follows its tick box from the first tick or untick on
            connect(control->CheckBox1(), &QCheckBox::toggled, pick, &QWidget::setEnabled);
            grid->addWidget(pick, r, c + 1);
            // Ctrl+F1 (no other modifier) on the value, for some criteria on the tick box too
            QList<QWidget*> keyed;
            if (!dictionary || ctrlF1OnValue(dictionary->control))
                keyed << valueWidget(control);
            if (dictionary && dictionary->fromTick)
                keyed << control->CheckBox1();
            for (QWidget* w : keyed)
                if (w) {
                    w->setProperty("vcPickButton", QVariant::fromValue<QObject*>(pick));
                    w->installEventFilter(this);
                    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
                        combo->lineEdit()->setProperty("vcPickButton", QVariant::fromValue<QObject*>(pick));
                        combo->lineEdit()->installEventFilter(this);
                    }
                }
        }
        m_controls.insert(control->objectName(), control);
    }
    int extraRow = half;
    const auto extra = [&](const QString& name, const QString& caption, const QString& hint) {
        auto* box = new QCheckBox(caption, body);
        box->setObjectName(name);
        box->setToolTip(hint);
        grid->addWidget(box, extraRow++, 0);
        return box;
    };
    Matrix& m = SharedMatrix();
    if (!TabTable(tab).isEmpty()) {
        QCheckBox* last = extra(QStringLiteral("CheckLast%1").arg(tab), tr("Вибрати останній запис для поточної закладки"), {});
        last->setChecked(m.lastRecord[tab]);
    }
    if (tab == 6) {
        QCheckBox* b = extra(QStringLiteral("CheckMainEdu1"), tr("Вибрати основну освіту"), tr("вибрати основну освіту"));
        b->setChecked(m.mainEducationOnly);
    }
    if (tab == 3) {
        extra(QStringLiteral("CheckDistinct3"), tr("Вибрати лише різні записи"), tr("вибрати лише різні записи"))->setChecked(m.isDistinct);
        QCheckBox* sub = extra(QStringLiteral("cbSubordinateDepartment"), tr("підпор."), tr("вибирати підпорядковані підрозділи"));
        sub->setChecked(m.isSubordinateDepartment);
        QCheckBox* main = extra(QStringLiteral("cbMainDepartment"), tr("головн."), tr("вставляти в назву головні підрозділи"));
        main->setChecked(m.isMainDepartment);
        // "підпор." while "№ підрозділу" is ticked, "головн." while "Підрозділ" is
        TCheckFrame* number = m_controls.value(QStringLiteral("CheckEdit3_3"));
        TCheckFrame* name = m_controls.value(QStringLiteral("CheckComboBox3_4"));
        if (number && name) {
            const auto follow = [sub, main, number, name] {
                sub->setEnabled(number->CheckBox1()->isChecked());
                main->setEnabled(name->CheckBox1()->isChecked());
                if (!sub->isEnabled())
                    sub->setChecked(false);
                if (!main->isEnabled())
                    main->setChecked(false);
            };
            connect(name->CheckBox1(), &QCheckBox::toggled, sub, [number, follow](bool on) {
                if (on && !number->CheckBox1()->isChecked())
                    number->CheckBox1()->setChecked(true);
                follow();
            });
            connect(number->CheckBox1(), &QCheckBox::toggled, sub, follow);
            connect(sub, &QCheckBox::toggled, sub, [name](bool on) {
                if (on && !name->CheckBox1()->isChecked())
                    name->CheckBox1()->setChecked(true);
            });
            QMetaObject::invokeMethod(sub, follow, Qt::QueuedConnection);
        }
    }
    if (tab == 11) {
        QCheckBox* g = extra(QStringLiteral("chbGroupStavka"), tr("Сума по ставкам"), tr("Сума по ставкам"));
        g->setChecked(m.isGroupStavka);
        connect(g, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                if (auto* last = m_frame->findChild<QCheckBox*>(QStringLiteral("CheckLast11")))
                    last->setChecked(false);
        });
        // the sum is offered while "Розмір ставки" is ticked
        if (TCheckFrame* rate = m_controls.value(QStringLiteral("CheckRxSpinEdit11_17"))) {
            const auto follow = [g, rate] {
                g->setEnabled(rate->CheckBox1()->isChecked());
                if (!g->isEnabled())
                    g->setChecked(false);
            };
            connect(rate->CheckBox1(), &QCheckBox::toggled, g, follow);
            QMetaObject::invokeMethod(g, follow, Qt::QueuedConnection);
        }
    }
    if (tab == 2) {
        // a region narrows the groups, a region and group the territories; an empty region all
        TCheckFrame* region = m_controls.value(QStringLiteral("CheckComboBox2_1"));
        TCheckFrame* group = m_controls.value(QStringLiteral("CheckComboBox2_2"));
        TCheckFrame* territory = m_controls.value(QStringLiteral("CheckComboBox2_3"));
        if (region && group && territory && mainConnection()) {
            QComboBox* r = static_cast<TCheck_ComboBox*>(region)->ComboBox1();
            QComboBox* g = static_cast<TCheck_ComboBox*>(group)->ComboBox1();
            QComboBox* t = static_cast<TCheck_ComboBox*>(territory)->ComboBox1();
            connect(g, &QComboBox::currentTextChanged, g, [this, r, g, t] {
                RunGuarded(this, [&] { FillTerritoryNameCombo(r->currentText().trimmed(), g->currentText().trimmed(), t); });
            });
            connect(r, &QComboBox::currentTextChanged, r, [this, r, g, t] {
                RunGuarded(this, [&] {
                    const QSignalBlocker quiet(g);
                    FillGroupNameCombo(r->currentText().trimmed(), g);
                    FillTerritoryNameCombo(r->currentText().trimmed(), g->currentText().trimmed(), t);
                });
            });
        }
    }
    grid->setRowStretch(extraRow, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    scroll->setWidget(body);
    page->layout()->addWidget(scroll);
    m_frame = scroll;
    m_frameTab = tab;
    matrixToFrame();
}

void TUnivers_Sel::freeFrame()
{
    m_controls.clear();
    if (m_frame)
        delete m_frame.data();
    m_frame = nullptr;
    m_frameTab = 0;
}

void TUnivers_Sel::frameToMatrix()
{
    if (!m_frame)
        return;
    Matrix& m = SharedMatrix();
    const int tab = m_frameTab;
    if (auto* b = m_frame->findChild<QCheckBox*>(QStringLiteral("CheckLast%1").arg(tab)))
        m.lastRecord[tab] = b->isChecked();
    if (auto* b = m_frame->findChild<QCheckBox*>(QStringLiteral("CheckMainEdu1")))
        m.mainEducationOnly = b->isChecked();
    if (auto* b = m_frame->findChild<QCheckBox*>(QStringLiteral("CheckDistinct3")))
        m.isDistinct = b->isChecked();
    if (auto* b = m_frame->findChild<QCheckBox*>(QStringLiteral("cbSubordinateDepartment")))
        m.isSubordinateDepartment = b->isChecked();
    if (auto* b = m_frame->findChild<QCheckBox*>(QStringLiteral("cbMainDepartment")))
        m.isMainDepartment = b->isChecked();
    if (auto* b = m_frame->findChild<QCheckBox*>(QStringLiteral("chbGroupStavka")))
        m.isGroupStavka = b->isChecked();
    for (TCheckFrame* control : std::as_const(m_controls)) {
        int field = 0;
        const int t = tabOfControl(control->objectName(), &field);
        if (t != tab)
            continue;
        Cell& cell = m.at(t, field);
        cell.checked = control->CheckBox1()->isChecked();
        if (!cell.checked)
            continue;
        cell.caption = control->CheckBox1()->text();
        if (auto* e = qobject_cast<TCheck_Edit*>(control)) {
            cell.kind = QStringLiteral("Edit");
            cell.value1 = e->Edit1()->text();
            cell.value2.clear();
        } else if (auto* c = qobject_cast<TCheck_ComboBox*>(control)) {
            cell.kind = QStringLiteral("ComboBox");
            cell.value1 = c->ComboBox1()->currentText();
            cell.value2.clear();
        } else if (auto* d = qobject_cast<TCheck_DateEdit*>(control)) {
            cell.kind = QStringLiteral("DateEdit");
            cell.value1 = d->DateEdit1()->date().toString(QStringLiteral("dd.MM.yyyy"));
            cell.value2 = d->DateEdit2()->date().toString(QStringLiteral("dd.MM.yyyy"));
        } else if (auto* s = qobject_cast<TCheck_RxSpinEdit*>(control)) {
            const bool atLimits = s->RxSpinEdit1()->value() == s->RxSpinEdit1()->minimum() &&
                                  s->RxSpinEdit2()->value() == s->RxSpinEdit2()->maximum();
            cell.kind = atLimits ? QStringLiteral("RxSpinEdit_Null") : QStringLiteral("RxSpinEdit");
            cell.value1 = QString::number(s->RxSpinEdit1()->value());
            cell.value2 = QString::number(s->RxSpinEdit2()->value());
        } else if (auto* r = dynamic_cast<TCheck_DecimalRange*>(control)) {
            const bool atLimits = r->From()->value() == r->From()->minimum() && r->To()->value() == r->To()->maximum();
            cell.kind = atLimits ? QStringLiteral("RxSpinEdit_Null") : QStringLiteral("RxSpinEdit");
            cell.value1 = numberText(r->From()->value());
            cell.value2 = numberText(r->To()->value());
        }
    }
}

void TUnivers_Sel::matrixToFrame()
{
    const Matrix& m = SharedMatrix();
    for (TCheckFrame* control : std::as_const(m_controls)) {
        int field = 0;
        const int t = tabOfControl(control->objectName(), &field);
        const Cell& cell = m.at(t, field);
        if (!cell.checked) {
            control->CheckBox1()->setChecked(false);
            continue;
        }
        control->CheckBox1()->setChecked(true);
        if (auto* e = qobject_cast<TCheck_Edit*>(control)) {
            e->Edit1()->setText(cell.value1);
        } else if (auto* c = qobject_cast<TCheck_ComboBox*>(control)) {
            QComboBox* combo = c->ComboBox1();
            const int i = combo->findText(cell.value1);
            bool number = false;
            const int n = cell.value1.toInt(&number);
            if (i < 0 && number && combo->count() > n + 1)
                combo->setCurrentIndex(n + 1);
            else
                combo->setEditText(cell.value1);
            combo->setToolTip(cell.value1);
        } else if (auto* d = qobject_cast<TCheck_DateEdit*>(control)) {
            d->DateEdit1()->setDate(QDate::fromString(cell.value1, QStringLiteral("dd.MM.yyyy")));
            d->DateEdit2()->setDate(QDate::fromString(cell.value2, QStringLiteral("dd.MM.yyyy")));
        } else if (auto* s = qobject_cast<TCheck_RxSpinEdit*>(control)) {
            if (!cell.value1.isEmpty())
                s->RxSpinEdit1()->setValue(int(cell.value1.toDouble()));
            if (!cell.value2.isEmpty())
                s->RxSpinEdit2()->setValue(int(cell.value2.toDouble()));
        } else if (auto* r = dynamic_cast<TCheck_DecimalRange*>(control)) {
            if (!cell.value1.isEmpty())
                r->From()->setValue(cell.value1.toDouble());
            if (!cell.value2.isEmpty())
                r->To()->setValue(cell.value2.toDouble());
        }
    }
}

bool TUnivers_Sel::validateRanges()
{
    const auto from = tr("з"), to = tr("по");
    // a ticked criterion's date typed that is no date, and a ticked number range typed that is
    // no number or ends below its start, by the rules every window's fields follow
    for (TCheckFrame* control : std::as_const(m_controls)) {
        if (!control->CheckBox1()->isChecked())
            continue;
        const QString caption = control->CheckBox1()->text();
        if (auto* d = qobject_cast<TCheck_DateEdit*>(control)) {
            if (!AcceptTypedDate(d->DateEdit1(), caption + u' ' + from) || !AcceptTypedDate(d->DateEdit2(), caption + u' ' + to))
                return false;
        } else if (auto* r = dynamic_cast<TCheck_DecimalRange*>(control)) {
            for (QDoubleSpinBox* box : {r->From(), r->To()})
                if (!AcceptTypedNumber(box->text(), caption + u' ' + (box == r->From() ? from : to), false)) {
                    box->setFocus();
                    return false;
                }
            if (!CheckNumbersOrder(caption + u' ' + from, caption + u' ' + to, r->From()->value(), r->To()->value())) {
                r->From()->setFocus();
                return false;
            }
        } else if (auto* n = qobject_cast<TCheck_RxSpinEdit*>(control)) {
            if (!CheckNumbersOrder(caption + u' ' + from, caption + u' ' + to, n->RxSpinEdit1()->value(), n->RxSpinEdit2()->value())) {
                n->RxSpinEdit1()->setFocus();
                return false;
            }
        }
    }
    // every date range in order, then the pairs of criteria whose dates follow each other
    for (TCheckFrame* control : std::as_const(m_controls)) {
        auto* d = qobject_cast<TCheck_DateEdit*>(control);
        if (!d)
            continue;
        const QString caption = control->CheckBox1()->text();
        if (!CheckDatesOrder(caption + u' ' + from, caption + u' ' + to, d->DateEdit1()->date(), d->DateEdit2()->date())) {
            d->DateEdit1()->setFocus();
            return false;
        }
    }
    static const QList<std::pair<const char*, const char*>> pairs = {
        {"CheckDateEdit4_11", "CheckDateEdit4_23"},   {"CheckDateEdit4_11", "CheckDateEdit4_4"},
        {"CheckDateEdit8_5", "CheckDateEdit8_6"},     {"CheckDateEdit9_7", "CheckDateEdit9_8"},
        {"CheckDateEdit11_7", "CheckDateEdit11_11"},  {"CheckDateEdit12_3", "CheckDateEdit12_4"},
        {"CheckDateEdit13_1", "CheckDateEdit13_2"},   {"CheckDateEdit14_5", "CheckDateEdit14_6"},
        {"CheckDateEdit14_9", "CheckDateEdit14_10"},  {"CheckDateEdit16_2", "CheckDateEdit16_3"},
        {"CheckDateEdit18_4", "CheckDateEdit18_5"},   {"CheckDateEdit19_4", "CheckDateEdit19_10"},
        {"CheckDateEdit22_6", "CheckDateEdit22_7"},   {"CheckDateEdit23_1", "CheckDateEdit23_2"},
        {"CheckDateEdit29_3", "CheckDateEdit29_4"},
    };
    for (const auto& [first, second] : pairs) {
        auto* a = qobject_cast<TCheck_DateEdit*>(m_controls.value(QLatin1String(first)));
        auto* b = qobject_cast<TCheck_DateEdit*>(m_controls.value(QLatin1String(second)));
        if (!a || !b)
            continue;
        if (!CheckDatesOrder(a->CheckBox1()->text() + u' ' + from, b->CheckBox1()->text() + u' ' + to, a->DateEdit1()->date(),
                             b->DateEdit2()->date())) {
            a->DateEdit1()->setFocus();
            return false;
        }
    }
    return true;
}


} // namespace vc::universal
