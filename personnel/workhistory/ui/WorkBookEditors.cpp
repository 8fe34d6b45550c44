#include "personnel/workhistory/ui/WorkBookEditors.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableListForm.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/PickerField.h"
#include "personnel/workhistory/ui/WorkHistoryButtons.h"
#include "personnel/ui/FieldLine.h"

#include <QComboBox>
#include <array>
#include <initializer_list>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

// The name of the order kind `kind` (its group, subject and kind), read in the editor's
// transaction; empty when the dictionary has none.
QString orderKindName(TExperienceSource src, const std::array<int, 3>& kind) {
    return ExperienceScalar(src,
                            QStringLiteral("select nazva from dic_tip_dogov where dic_gr_nakaz_id = :a and "
                                           "dic_gr_pitan_id = :b and dic_tip_dogov_id = :c"),
                            {{QStringLiteral("a"), kind[0]}, {QStringLiteral("b"), kind[1]}, {QStringLiteral("c"), kind[2]}})
        .toString();
}

QToolButton* toolButton(const QString& text, const QString& name, const QString& hint) {
    auto* b = new QToolButton;
    b->setText(text);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

// A name picked from a dictionary list of the program: by its description when it is a plain
// dictionary, else through its lent list window and the picker values.
std::optional<QString> pickName(const QString& className, const QString& current, QWidget* parent) {
    if (const TTableDef* def = FindTableDef(className)) {
        const TPickResult r = TTableListForm::Pick(*def, current, parent);
        if (r.chosen)
            return r.name;
        return std::nullopt;
    }
    auto& state = RegisterState::instance();
    state.SelectedRecordId = picker::NothingChosen;
    state.SelectedRecordName = current;
    std::unique_ptr<QDialog> window = MakeListWindow(className, true);
    if (!window)
        return std::nullopt;
    const bool accepted = window->exec() == QDialog::Accepted;
    window.reset();
    if (!accepted || state.SelectedRecordId == picker::NothingChosen)
        return std::nullopt;
    return state.SelectedRecordName;
}

// The texts of the ticked items of a list of kinds.
QStringList tickedTexts(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    return names;
}

// Ticks the items whose texts are among `names` and clears the others.
void tickTexts(QListWidget* list, const QStringList& names) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(names.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

} // namespace

// --- the kinds of service

TFormSelectExperienceType::TFormSelectExperienceType(const QList<TServiceKind>& kinds, const QStringList& checked,
                                                     QWidget* parent)
    : TFParentEd(parent) {
    setObjectName(QStringLiteral("TFormSelectExperienceType"));
    setWindowTitle(tr("Вид стажу"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("CheckListBox1"));
    for (const TServiceKind& k : kinds) {
        auto* item = new QListWidgetItem(k.name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(m_list);
    const auto [ok, cancel] = AddDialogButtons(layout, tr("Вибрати"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetChecked(checked);
    resize(420, 360);
}

QStringList TFormSelectExperienceType::Checked() const { return tickedTexts(m_list); }

void TFormSelectExperienceType::SetChecked(const QStringList& names) { tickTexts(m_list, names); }

std::optional<QStringList> TFormSelectExperienceType::Select(const QList<TServiceKind>& kinds,
                                                            const QStringList& checked, QWidget* parent) {
    TFormSelectExperienceType dialog(kinds, checked, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Checked();
}

// --- the post-record picker

TFormTrud_Rabota::TFormTrud_Rabota(TExperienceSource src, const TWorkerKey& worker, QWidget* parent)
    : TFParent(parent), m_src(src), m_worker(worker) {
    setObjectName(QStringLiteral("TFormTrud_Rabota"));
    setWindowTitle(tr("Посади"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_accede = namedButton(tr("Вибрати (прийом)"), QStringLiteral("SelectAccedeButton"), tr("Enter"));
    m_discard = namedButton(tr("Вибрати (звільнення)"), QStringLiteral("SelectDiscardButton"), tr("Enter"));
    auto* print = namedButton(tr("Друк (F11)"), QStringLiteral("PrintButton"));
    m_show = new QComboBox;
    m_show->setObjectName(QStringLiteral("ComboBox1"));
    m_show->addItems({tr("діючі рядки"), tr("рядки, які закінчили дію"), tr("всі рядки")});
    auto* filter = namedButton(tr("Фiльтр"), QStringLiteral("FilterButton"), tr("Фiльтр"));
    top->addWidget(m_accede);
    top->addWidget(print);
    top->addWidget(m_discard);
    top->addWidget(new QLabel(tr("Показувати")));
    top->addWidget(m_show);
    top->addWidget(filter);
    top->addStretch();
    layout->addLayout(top);

    m_posts = std::make_unique<db::DataSet>(src.db, src.tr);
    m_posts->setObjectName(QStringLiteral("pFIBDataSetTrud_Rabota"));
    auto* model = new db::DataSetModel(m_posts.get(), this);
    const QString d = QStringLiteral("dd.MM.yyyy");
    db::DataSetColumn signedOrder(QStringLiteral("AUTO_HAND1"), tr("Підписаний"), 70);
    signedOrder.texts = {{QStringLiteral("1"), tr("ні")}, {QStringLiteral("2"), tr("так")}};
    model->setColumns({{QStringLiteral("NOM_PP"), tr("№ п/п"), 40},
                       {QStringLiteral("SUMIS_NAZVA"), tr("Вид працевлаштування"), 140},
                       {QStringLiteral("STAVKA"), tr("Ставка"), 60},
                       {QStringLiteral("NOVIY"), tr("Осн. пос."), 60},
                       {QStringLiteral("DOGOV_NAZVA"), tr("Тип наказу прийому на посаду"), 160},
                       {QStringLiteral("PRIYIOM_DATE_ON"), tr("З якого часу "), 90, d},
                       {QStringLiteral("PRIYIOM_DATE_OFF"), tr("По який час"), 90, d},
                       {QStringLiteral("VIPROBUV"), tr("Випробув."), 70},
                       {QStringLiteral("NAZVA_ORG"), tr("Назва закладу"), 160},
                       {QStringLiteral("NAZVA_PODR"), tr("Назва підрозділу"), 180},
                       {QStringLiteral("NAZVA_TIP_PRAC"), tr("Тип персоналу"), 140},
                       {QStringLiteral("NAZVA_POS_SHTAT"), tr("Назва посади в штатному розписі"), 200},
                       {QStringLiteral("NAZVA_SPEC"), tr("Спеціальність"), 160},
                       {QStringLiteral("NAKAZ_NOM"), tr("№ наказу"), 70},
                       signedOrder,
                       {QStringLiteral("NAKAZ_DATA"), tr("Дата наказу"), 90, d},
                       {QStringLiteral("STAN_TEXT"), tr("Статус посади"), 110}});
    model->setReadOnly(true);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setModel(model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->installEventFilter(this);
    DrawGridCell(m_grid, false, false);
    layout->addWidget(m_grid);
    resize(1000, 480);

    connect(m_show, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(filter, &QPushButton::clicked, this, [this] { ApplyFilter(); });
    connect(m_accede, &QPushButton::clicked, this, [this] { PickAccede(); });
    connect(m_discard, &QPushButton::clicked, this, [this] { PickDiscard(); });
    connect(print, &QPushButton::clicked, this, [this] { ExportGridToOffice(m_posts.get(), m_grid, 0); });
    connect(m_posts.get(), &db::DataSet::currentRowChanged, this, [this, model] {
        updateButtons();
        const int row = model->currentRow();
        if (row >= 0)
            m_grid->selectRow(row);
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [model](const QModelIndex& current) {
                if (current.isValid())
                    model->setCurrentRow(current.row());
            });
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_accede->isEnabled() && m_discard->isEnabled())
            return;
        if (m_discard->isEnabled())
            PickDiscard();
        else
            PickAccede();
    });
    auto* f11 = new QAction(this);
    f11->setShortcut(Qt::Key_F11);
    connect(f11, &QAction::triggered, print, &QPushButton::click);
    addAction(f11);
    ApplyFilter();
}

TFormTrud_Rabota::~TFormTrud_Rabota() = default;

void TFormTrud_Rabota::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    updateButtons();
    m_grid->setFocus();
}

void TFormTrud_Rabota::ApplyFilter() {
    const QVariant keep = m_posts->isOpen() && !m_posts->isEmpty() ? m_posts->value(QStringLiteral("REG_KADR_RABOTA_ID"))
                                                                   : QVariant();
    // the status texts are bound like any other value
    // the rows numbered in their order; the names of the employment kind and of the hiring
    // order's contract type beside the post
    QString sql = QStringLiteral("select rabota.*, row_number() over (order by rabota.priyiom_date_on, "
                                 "rabota.reg_kadr_rabota_id) nom_pp, sumis.nazva sumis_nazva, tip_dogov.nazva dogov_nazva, "
                                 "rabota.auto_hand auto_hand1, case when rabota.stan_zapisi = '2' then cast(:stan_done as "
                                 "varchar(60)) else cast(:stan_active as varchar(60)) end stan_text from reg_kadr_rabota "
                                 "rabota left join dic_tip_sumis sumis on sumis.dic_tip_sumis_id = rabota.dic_tip_sumis_id "
                                 "left join dic_tip_dogov tip_dogov on tip_dogov.dic_gr_nakaz_id = rabota.dic_gr_nakaz_id and "
                                 "tip_dogov.dic_gr_pitan_id = rabota.dic_gr_pitan_id and tip_dogov.dic_tip_dogov_id = "
                                 "rabota.dic_tip_dogov_id where ")
                  + WorkerParamCondition(QStringLiteral("rabota."));
    if (m_show->currentIndex() == 0)
        sql += QStringLiteral(" and (rabota.stan_zapisi is null or rabota.stan_zapisi <> '2')");
    else if (m_show->currentIndex() == 1)
        sql += QStringLiteral(" and rabota.stan_zapisi = '2'");
    sql += QStringLiteral(" order by rabota.priyiom_date_on, rabota.reg_kadr_rabota_id");
    m_posts->close();
    m_posts->setSelect(sql, WorkerParams(m_worker));
    m_posts->setParam(QStringLiteral("stan_done"), tr("закінчила дію"));
    m_posts->setParam(QStringLiteral("stan_active"), tr("діюча"));
    m_src.tr.startIfNeeded();
    m_posts->open();
    if (keep.isValid())
        m_posts->locate(QStringList{QStringLiteral("REG_KADR_RABOTA_ID")}, QVariantList{keep});
    updateButtons();
}

void TFormTrud_Rabota::updateButtons() {
    const bool rows = m_posts->isOpen() && !m_posts->isEmpty();
    m_accede->setEnabled(rows && !fulldiscard);
    m_discard->setEnabled(rows && (fulldiscard || !m_posts->isNull(QStringLiteral("PRIYIOM_DATE_OFF"))));
}

bool TFormTrud_Rabota::pick(bool discard) {
    if (!m_posts->isOpen() || m_posts->isEmpty())
        return false;
    TPostKey key;
    key.Worker = m_worker;
    key.Post = m_posts->asInt(QStringLiteral("REG_KADR_RABOTA_ID"));
    m_picked.post = TWorkBookPost::Load(m_src, key);
    if (!m_picked.post.loaded)
        return false;
    m_picked.id = key.Post;
    m_picked.discard = discard;
    accept();
    return true;
}

bool TFormTrud_Rabota::PickAccede() { return pick(false); }
bool TFormTrud_Rabota::PickDiscard() { return pick(true); }

bool TFormTrud_Rabota::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_grid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // a post that has ended is picked by its button only
            if (!m_discard->isEnabled())
                PickAccede();
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

// --- the entry editor

TFormReg_Kadr_TrudEd::TFormReg_Kadr_TrudEd(TExperienceSource src, TNWorkBookRecord& rec, bool isNew, bool serviceOnly,
                                           TWorkBookCardMemory* memory, QWidget* parent)
    : TFParentEd(parent), m_src(src), m_rec(rec), m_isNew(isNew), m_serviceOnly(serviceOnly), m_memory(memory) {
    setObjectName(serviceOnly ? QStringLiteral("TFormReg_Kadr_TrudExEd") : QStringLiteral("TFormReg_Kadr_TrudEd"));
    setWindowTitle(tr("Трудова діяльність"));
    m_kindList = ServiceKinds(src);
    build();
    load();
}

TFormReg_Kadr_TrudEd::~TFormReg_Kadr_TrudEd() = default;

void TFormReg_Kadr_TrudEd::build() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto label = [&](const QString& text, int col = 0) { grid->addWidget(new QLabel(text), row, col); };
    // The next row's second column: the widgets side by side, the first one taking the width
    // (`stretchFirst`) or the rest of the row left empty.
    const auto line = [&](std::initializer_list<QWidget*> widgets, bool stretchFirst) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets)
            h->addWidget(w, stretchFirst && w == *widgets.begin() ? 1 : 0);
        if (!stretchFirst)
            h->addStretch();
        grid->addLayout(h, row++, 1);
        return h;
    };

    m_dateFrom = new TDateEdit;
    m_dateFrom->setObjectName(QStringLiteral("TRUD_DATE_FROM"));
    m_dateTo = new TDateEdit;
    m_dateTo->setObjectName(QStringLiteral("TRUD_DATE_TO"));
    label(tr("Дата"));
    line({m_dateFrom, new QLabel(tr("по")), m_dateTo}, false);

    const auto nameRow = [&](const QString& caption, const QString& field, QLineEdit*& edit, QToolButton*& button,
                             const QString& buttonName) {
        edit = new QLineEdit;
        edit->setObjectName(field);
        edit->setMaxLength(1000);
        button = toolButton(QStringLiteral("…"), buttonName, tr("Вибрати"));
        label(caption);
        line({edit, button}, true);
    };
    nameRow(tr("Підрозділ"), QStringLiteral("NAZVA_PODR"), m_podr, m_pickPodr, QStringLiteral("BitBtn2"));
    nameRow(tr("Посада за штатним розкл."), QStringLiteral("NAZVA_POS"), m_pos, m_pickPos, QStringLiteral("BitBtn3"));
    nameRow(tr("Спеціальність основна"), QStringLiteral("NAZVA_SPEC"), m_speciality, m_pickSpeciality, QStringLiteral("BitBtn4"));
    m_pickPost = toolButton(tr("Посада…"), QStringLiteral("BitBtn_All3"), tr("Вибрати (Ctrl+F1)"));
    m_resetNames = toolButton(QStringLiteral("×"), QStringLiteral("BitBtn6"), tr("Скинути"));
    line({m_pickPost, m_resetNames}, false);

    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("NAZVA_VIDOM_ROB"));
    m_text->setTabChangesFocus(true);
    m_text->setMaximumHeight(70);
    auto* pickTextButton = toolButton(QStringLiteral("…"), QStringLiteral("SpeedButtonVidomRob"), tr("Вибрати (Ctrl+F1)"));
    label(tr("Відомості про роботу"));
    line({m_text, pickTextButton}, true)->setAlignment(pickTextButton, Qt::AlignTop);
    m_kzot = new QLineEdit;
    m_kzot->setObjectName(QStringLiteral("NAZVA_KZOT"));
    m_kzot->setMaxLength(1000);
    auto* pickKzot = toolButton(QStringLiteral("…"), QStringLiteral("SpeedButtonKzot"), tr("Вибрати (Ctrl+F1)"));
    label(tr("Стаття КЗпП"));
    line({m_kzot, pickKzot}, true);
    m_orderNumber = new QLineEdit;
    m_orderNumber->setObjectName(QStringLiteral("NAKAZ_NOM"));
    m_orderNumber->setMaxLength(32);
    m_orderDate = new TDateEdit;
    m_orderDate->setObjectName(QStringLiteral("NAKAZ_DATE"));
    m_orderButton = namedButton(tr("Створити"), QStringLiteral("OrderViewButton"), tr("Ctrl    F1"));
    m_orderButton->setAutoDefault(false);
    label(tr("Наказ №, дата :"));
    line({m_orderNumber, m_orderDate, m_orderButton}, false);
    m_inP2 = new QComboBox;
    m_inP2->setObjectName(QStringLiteral("IN_P2"));
    m_inP2->addItems({QStringLiteral("так"), QStringLiteral("ні")});
    label(tr("Показувати в формі П2"));
    grid->addWidget(m_inP2, row++, 1, Qt::AlignLeft);
    m_orderKind = new QLineEdit;
    m_orderKind->setObjectName(QStringLiteral("Edit1"));
    m_orderKind->setReadOnly(true);
    auto* pickKind = toolButton(QStringLiteral("…"), QStringLiteral("BitBtn1"), tr("Вибрати (Ctrl+F1)"));
    auto* resetKind = toolButton(QStringLiteral("×"), QStringLiteral("SpeedButton1"), tr("Скинути"));
    label(tr("Вид наказу"));
    line({m_orderKind, pickKind, resetKind}, true);
    auto* templ = namedButton(tr("Шаблон"), QStringLiteral("TemplateButton"));
    auto* files = namedButton(tr("Прикріплені файли"), QStringLiteral("AttachedFilesButton"), tr("Ctrl    F1"));
    line({new QLabel(tr("Дані для шаблону (необов'язкові)")), templ, files}, false);
    layout->addLayout(grid);

    auto* service = new QGroupBox(tr("Розрахунок стажу"));
    auto* sg = new QGridLayout(service);
    m_kinds = new QListWidget;
    m_kinds->setObjectName(QStringLiteral("JvCheckedComboBox1"));
    for (const TServiceKind& k : m_kindList) {
        auto* item = new QListWidgetItem(k.name, m_kinds);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_kinds->setMaximumHeight(90);
    m_kindText = new QLineEdit;
    m_kindText->setObjectName(QStringLiteral("ExperienciesText"));
    m_kindText->setReadOnly(true);
    auto* kindsButton = toolButton(QStringLiteral("…"), QStringLiteral("BitBtn5"), tr("Вибрати (Ctrl+F1)"));
    sg->addWidget(new QLabel(tr("Вид стажу")), 0, 0);
    sg->addLayout(FieldLine(m_kindText, {kindsButton}), 0, 1);
    sg->addWidget(m_kinds, 1, 1);
    m_inBook = new QComboBox;
    m_inBook->setObjectName(QStringLiteral("ComboBox1"));
    m_inBook->addItems({QStringLiteral("ні"), QStringLiteral("так")});
    sg->addWidget(new QLabel(tr("Показувати в труд.кн.")), 2, 0);
    sg->addWidget(m_inBook, 2, 1, Qt::AlignLeft);
    m_number = new QLineEdit;
    m_number->setObjectName(QStringLiteral("NUMBER"));
    m_number->setValidator(new QIntValidator(0, 999999, m_number));
    m_number->setMaximumWidth(90);
    sg->addWidget(new QLabel(tr("№ запису")), 3, 0);
    sg->addWidget(m_number, 3, 1, Qt::AlignLeft);
    m_substract = new QComboBox;
    m_substract->setObjectName(QStringLiteral("SUBSTRACT"));
    m_substract->addItem(tr("вичитати"), QStringLiteral("1"));
    m_substract->addItem(tr("додавати"), QStringLiteral("0"));
    m_label9 = new QLabel;
    m_label9->setObjectName(QStringLiteral("Label9"));
    sg->addWidget(new QLabel(tr("Тип розрахунку")), 4, 0);
    auto* sh = new QHBoxLayout;
    sh->addWidget(m_substract);
    sh->addWidget(m_label9, 1);
    sg->addLayout(sh, 4, 1);
    layout->addWidget(service);

    const auto [ok, cancel] = AddDialogButtons(layout);

    if (m_serviceOnly) {
        // the reduced form: dates, text, П2 and the service settings
        for (QWidget* w : std::initializer_list<QWidget*>{m_podr, m_pos, m_speciality, m_pickPodr, m_pickPos, m_pickSpeciality,
                                                          m_pickPost, m_resetNames, m_kzot, pickKzot, pickTextButton,
                                                          m_orderNumber, m_orderDate, m_orderKind, templ, files, m_number,
                                                          m_orderButton, pickKind, resetKind})
            w->setVisible(false);
        for (int r = 0; r < grid->rowCount(); ++r)
            if (auto* item = grid->itemAtPosition(r, 0); item && item->widget()) {
                const QString t = static_cast<QLabel*>(item->widget())->text();
                if (t != tr("Дата") && t != tr("Відомості про роботу") && t != tr("Показувати в формі П2"))
                    item->widget()->setVisible(false);
            }
        for (int r = 0; r < sg->rowCount(); ++r)
            if (auto* item = sg->itemAtPosition(r, 0); item && item->widget() &&
                static_cast<QLabel*>(item->widget())->text() == tr("№ запису"))
                item->widget()->setVisible(false);
    }

    connect(ok, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pickPost, &QToolButton::clicked, this, [this] { PickPostRecord(); });
    connect(m_resetNames, &QToolButton::clicked, this, [this] {
        m_podr->clear();
        m_pos->clear();
        m_speciality->clear();
    });
    connect(m_pickPodr, &QToolButton::clicked, this, [this] { pickDictionary(QStringLiteral("TFormDic_Podrazd"), m_podr); });
    connect(m_pickPos, &QToolButton::clicked, this, [this] { pickDictionary(QStringLiteral("TFormDic_Dolgnost"), m_pos); });
    connect(m_pickSpeciality, &QToolButton::clicked, this, [this] { pickDictionary(QStringLiteral("TFormDic_Spec"), m_speciality); });
    connect(pickKzot, &QToolButton::clicked, this, [this] { pickText(QStringLiteral("TFormDic_Kzot"), false); });
    connect(pickTextButton, &QToolButton::clicked, this, [this] { pickText(QStringLiteral("TFormDic_Vidom_Rob"), true); });
    connect(templ, &QPushButton::clicked, this, [this] { ApplyTemplate(); });
    connect(m_orderButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { OrderButton(); }); });
    connect(pickKind, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickOrderKind(); }); });
    connect(resetKind, &QToolButton::clicked, this, [this] {
        m_rec.Kind = {-1, -1, -1};
        m_orderKind->clear();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{m_orderNumber, m_orderDate}) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), w);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, m_orderButton, &QPushButton::click);
    }
    // the order's kind is chosen, never typed
    PickerField(m_orderKind, pickKind);
    // An item made by "Створити" belongs to the entry: stored with it, its text is generated;
    // left with the editor, it is deleted again.
    connect(this, &QDialog::finished, this, [this](int result) {
        orders::TOrderUtil::SettleCreatedItem(m_orderItem, result == QDialog::Accepted);
    });
    // the files attached to this entry
    connect(files, &QPushButton::clicked, this,
            [this] { TImagesForm::ShowImage(m_rec.Worker(), QStringLiteral("REG_KADR_TRUD"), m_rec.WBRecord, this); });
    connect(kindsButton, &QToolButton::clicked, this, [this] { SelectKinds(); });
    connect(m_kinds, &QListWidget::itemChanged, this, [this] { updateKindText(); });
    connect(m_substract, &QComboBox::currentIndexChanged, this, [this] { updateLabel9(); });
    resize(720, m_serviceOnly ? 420 : 660);
}

QWidget* TFormReg_Kadr_TrudEd::Control(const QString& field) const {
    if (field == QLatin1String("EXPERIENCIES"))
        return m_kinds;
    return findChild<QWidget*>(field);
}

void TFormReg_Kadr_TrudEd::load() {
    m_dateFrom->setDate(m_rec.DateFrom);
    m_dateTo->setDate(m_rec.DateTo);
    m_podr->setText(m_rec.PodrName);
    m_pos->setText(m_rec.PostName);
    m_speciality->setText(m_rec.SpecName);
    m_text->setPlainText(m_rec.Text);
    m_kzot->setText(m_rec.KZOT.trimmed());
    m_orderNumber->setText(m_rec.Order.number);
    m_orderDate->setDate(m_rec.Order.date);
    m_orderButton->setText(m_rec.Order.isLinked() ? tr("Перегляд") : tr("Створити"));
    m_inP2->setCurrentIndex(m_rec.InP2.trimmed() == QStringLiteral("ні") ? 1 : 0);
    m_number->setText(m_rec.Number > 0 ? QString::number(m_rec.Number) : QString());
    m_substract->setCurrentIndex(m_rec.Substract == QLatin1String("1") ? 0 : 1);

    // the entry's post record, found by its names (bound, so that any name is found)
    {
        QVariantMap p = WorkerParams(m_rec.Worker());
        p.insert(QStringLiteral("podr"), m_rec.PodrName);
        p.insert(QStringLiteral("pos"), m_rec.PostName);
        p.insert(QStringLiteral("specName"), m_rec.SpecName);
        db::Query q(m_src.db, m_src.tr);
        q.prepare(QStringLiteral("select first 1 reg_kadr_rabota_id from reg_kadr_rabota where ") + WorkerParamCondition() +
                  QStringLiteral(" and coalesce(nazva_podr, '') = :podr and coalesce(nazva_pos_shtat, '') = :pos and "
                                 "coalesce(nazva_spec, '') = :specName"));
        for (auto it = p.begin(); it != p.end(); ++it)
            q.setParam(it.key(), it.value());
        m_src.tr.startIfNeeded();
        q.execute();
        if (q.next() && !(m_rec.PodrName.isEmpty() && m_rec.PostName.isEmpty() && m_rec.SpecName.isEmpty()))
            m_postId = q.value(0).toInt();
    }
    // the name of the entry's kind
    if (m_rec.Kind[0] > 0 && m_rec.Kind[1] > 0 && m_rec.Kind[2] > 0)
        m_orderKind->setText(orderKindName(m_src, m_rec.Kind));
    m_textTemplate = m_rec.Text;
    m_kzotTemplate = m_rec.KZOT.trimmed();

    // the kinds ticked: the card's last choice for a new entry, the entry's own list otherwise
    const auto defaultTicking = [this] {
        if (!m_isNew || IsCopyRecord) {
            SetTickedKinds(KindNamesInList(m_kindList, m_rec.Experiencies));
        } else {
            QStringList names;
            for (const TServiceKind& k : m_kindList)
                if (k.byDefault)
                    names << k.name;
            SetTickedKinds(names);
        }
    };
    if (m_memory && m_isNew && !IsCopyRecord) {
        if (m_memory->InTrud == 1)
            m_rec.InExperience = 1;
        else if (m_memory->InTrud == 0)
            m_rec.InExperience = 0;
        if (m_memory->InP2 == 1)
            m_inP2->setCurrentIndex(0);
        else if (m_memory->InP2 == 0)
            m_inP2->setCurrentIndex(1);
        if (!m_memory->Experiencies.isEmpty())
            SetTickedKinds(KindNamesInList(m_kindList, m_memory->Experiencies));
        else
            defaultTicking();
    } else {
        defaultTicking();
    }
    m_inBook->setCurrentIndex(m_rec.InExperience == 1 ? 1 : 0);
    updateKindText();
    updateLabel9();
    m_number->setFocus();
}

QStringList TFormReg_Kadr_TrudEd::TickedKinds() const { return tickedTexts(m_kinds); }

void TFormReg_Kadr_TrudEd::SetTickedKinds(const QStringList& names) {
    const QSignalBlocker b(m_kinds);
    tickTexts(m_kinds, names);
    updateKindText();
}

void TFormReg_Kadr_TrudEd::updateKindText() { m_kindText->setText(ShortNamesOf(m_kindList, TickedKinds())); }

void TFormReg_Kadr_TrudEd::updateLabel9() {
    m_label9->setText(m_substract->currentIndex() == 0 ? tr("Відраховувати заданий період з наступних видів стажу")
                                                       : tr("Додавати заданий період у наступні види стажу"));
}

void TFormReg_Kadr_TrudEd::SelectKinds() {
    if (const auto chosen = TFormSelectExperienceType::Select(m_kindList, TickedKinds(), this))
        SetTickedKinds(*chosen);
}

void TFormReg_Kadr_TrudEd::pickDictionary(const QString& className, QLineEdit* target) {
    if (const auto name = pickName(className, target->text(), this)) {
        target->setText(*name);
        focusNextChild();
    }
}

void TFormReg_Kadr_TrudEd::pickText(const QString& className, bool append) {
    const auto name = pickName(className, QString(), this);
    if (!name)
        return;
    if (append) {
        QString text = m_text->toPlainText();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        m_text->setPlainText(text.isEmpty() ? *name : text + QLatin1Char(' ') + *name);
    } else {
        m_kzot->setText(*name);
    }
}

void TFormReg_Kadr_TrudEd::PickPostRecord() {
    TFormTrud_Rabota picker(m_src, m_rec.Worker(), this);
    picker.fulldiscard = fulldiscard;
    picker.exec();
    ApplyPostPick(picker.Picked());
}

void TFormReg_Kadr_TrudEd::ApplyPostPick(const TPickedPost& picked) {
    m_postId = picked.id;
    if (picked.id == -1)
        return;
    const TWorkBookPost& post = picked.post;
    m_podr->setText(post.subdivision);
    m_pos->setText(post.staffPost);
    m_speciality->setText(post.speciality);
    // the article and the text come from "Шаблон"
    m_kzot->clear();
    m_text->clear();
    const QDate from = picked.discard ? post.discardDate : post.accedeDate;
    const QDate to = picked.discard ? post.discardDate : post.discardDate;
    m_dateFrom->setDate(from);
    if (m_dateTo->date().isValid())
        m_dateTo->setDate(to);
    const TWorkBookOrder& order = picked.discard ? post.discardOrder : post.accedeOrder;
    m_orderNumber->setText(order.number);
    m_orderDate->setDate(order.date);
    m_rec.Order = order;
    // the kind, its name and the template of the post's order
    TNWorkBookRecord fromPost(m_rec.Worker());
    fromPost.SetPost(m_src, post, picked.discard ? TWorkBookEntryKind::Discard : TWorkBookEntryKind::Accede);
    m_rec.Kind = fromPost.Kind;
    m_textTemplate = fromPost.Text;
    m_kzotTemplate = fromPost.KZOT;
    m_orderKind->setText(orderKindName(m_src, m_rec.Kind));
}

void TFormReg_Kadr_TrudEd::OrderButton() {
    const TWorkerKey worker = m_rec.Worker();
    if (m_rec.Order.isLinked()) {
        orders::TOrderItem item;
        if (item.Load(m_src.db, worker.Institution, m_rec.Order.group, m_rec.Order.order, m_rec.Order.paragraph,
                      m_rec.Order.item)) {
            orders::TOrderUtil::ShowOrderItem(item, this);
            return;
        }
    }
    // A second "Створити" drops the item the first one made.
    if (m_orderItem.Loaded() && m_orderItem.ManualCreated && !m_orderItem.Existing)
        m_orderItem.Delete(false, false);
    m_orderItem.Clear();
    m_orderItem.OrderObject().SetDatabase(m_src.db);
    m_orderItem.OrderObject().SetInstitution(worker.Institution);
    if (!orders::TOrderUtil::CreateOrderItem(m_orderItem, {}, this))
        return;
    m_orderItem.ManualCreated = true;
    TWorkBookOrder order;
    order.manual = false;
    order.group = m_orderItem.Group();
    order.order = m_orderItem.Order();
    order.paragraph = m_orderItem.Paragraph();
    order.item = m_orderItem.Item();
    order.number = m_orderItem.Number();
    order.date = m_orderItem.OrderDate();
    m_rec.Order = order;
    m_orderNumber->setText(order.number);
    m_orderDate->setDate(order.date);
    m_orderButton->setText(tr("Перегляд"));
    takeKind(m_orderItem.DicOrderItem());
}

void TFormReg_Kadr_TrudEd::PickOrderKind() {
    orders::TDicOrderItem kind(m_src.db);
    if (m_rec.Kind[0] > 0)
        kind.Load(m_rec.Kind[0], m_rec.Kind[1], m_rec.Kind[2]);
    if (!orders::TDicOrderItemsForm::SelectKind(m_src.db, kind, {}, -1, this))
        return;
    takeKind(kind);
}

void TFormReg_Kadr_TrudEd::takeKind(orders::TDicOrderItem& kind) {
    if (!kind.Loaded())
        return;
    m_rec.Kind = {kind.Registry(), kind.Paragraph(), kind.Item()};
    m_orderKind->setText(kind.Name());
    m_kzotTemplate = kind.KZOT();
    if (!kind.TrudText().isEmpty())
        m_textTemplate = RenderWorkBookTemplate(kind.TrudText(), m_podr->text(), m_pos->text(), m_speciality->text());
}

void TFormReg_Kadr_TrudEd::ApplyTemplate() {
    if (m_textTemplate.isEmpty())
        m_textTemplate = RenderWorkBookTemplate(
            QStringLiteral("Прийнято  на посаду [REG_KADR_RABOTA.NAZVA_POS_SHTAT<GU>] в [REG_KADR_RABOTA.NAZVA_PODR<ZU>]."),
            m_podr->text(), m_pos->text(), m_speciality->text());
    if (m_text->toPlainText().trimmed().isEmpty() && m_kzot->text().trimmed().isEmpty()) {
        m_text->setPlainText(m_textTemplate);
        m_kzot->setText(m_kzotTemplate);
        return;
    }
    const int answer = MessageDialog(
        tr("Видаляти існуючі значення в полях \"Відомості про роботу\" та \"Cтаття КЗпП\"\r\nпри додаванні тексту шаблону?"),
        TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0, TMsgDlgBtn::mbYes);
    if (answer == mrYes) {
        m_text->setPlainText(m_textTemplate);
        m_kzot->setText(m_kzotTemplate);
    } else if (answer == mrNo) {
        m_text->setPlainText(m_text->toPlainText() + m_textTemplate);
        m_kzot->setText(m_kzot->text() + m_kzotTemplate);
    }
}

void TFormReg_Kadr_TrudEd::toRecord() {
    m_rec.DateFrom = m_dateFrom->date();
    m_rec.DateTo = m_dateTo->date();
    if (!m_serviceOnly) {
        m_rec.PodrName = m_podr->text().trimmed();
        m_rec.PostName = m_pos->text().trimmed();
        m_rec.SpecName = m_speciality->text().trimmed();
        m_rec.KZOT = m_kzot->text();
        // a number or a date typed by hand is no longer the linked order
        const QString number = m_orderNumber->text().trimmed();
        if (number != m_rec.Order.number || m_orderDate->date() != m_rec.Order.date) {
            m_rec.Order = TWorkBookOrder();
            m_rec.Order.number = number;
            m_rec.Order.date = m_orderDate->date();
        }
        m_rec.Number = m_number->text().toInt();
    }
    m_rec.Text = m_text->toPlainText();
    m_rec.InP2 = m_inP2->currentText();
    m_rec.InExperience = m_inBook->currentIndex() == 1 ? 1 : 0;
    m_rec.Substract = m_substract->currentData().toString();
}

bool TFormReg_Kadr_TrudEd::Save() {
    for (TDateEdit* d : {m_dateFrom, m_dateTo, m_orderDate})
        if (!AcceptTypedDate(d))
            return false;
    toRecord();
    if (BirthDate.isValid())
        for (TDateEdit* d : {m_dateFrom, m_orderDate, m_dateTo})
            if (d->date().isValid() && d->date() < BirthDate) {
                ShowError(tr("Дата менша за\r\nдату народження (%1)").arg(BirthDate.toString(QStringLiteral("dd.MM.yyyy"))));
                d->setFocus();
                return false;
            }
    const auto ask = [](const QString& q) { return AskYesNo(q); };
    const TSaveOutcome outcome = KeepUnstored ? CheckWorkBookEntry(m_src, m_rec, TickedKinds(), m_serviceOnly, ask)
                                              : SaveWorkBookEntry(m_src, m_rec, TickedKinds(), m_serviceOnly, ask);
    if (!outcome.saved) {
        if (!outcome.error.isEmpty())
            ShowError(outcome.error);
        if (QWidget* w = Control(outcome.focus))
            w->setFocus();
        m_kzot->setText(m_rec.KZOT.trimmed());
        return false;
    }
    if (KeepUnstored)
        m_rec.Experiencies = ShortNamesOf(m_kindList, TickedKinds());
    if (m_memory) {
        m_memory->InTrud = m_rec.InExperience == 1 ? 1 : 0;
        m_memory->InP2 = m_rec.InP2 == QStringLiteral("так") ? 1 : 0;
        m_memory->Experiencies = m_rec.Experiencies;
    }
    accept();
    return true;
}

void TFormReg_Kadr_TrudEd::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    // the names of an entry that belongs to a post are the post's
    for (QToolButton* b : {m_pickPodr, m_pickPos, m_pickSpeciality, m_pickPost})
        b->setEnabled(!isFromPost);
}

void TFormReg_Kadr_TrudEd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && (e->modifiers() & Qt::ControlModifier)) {
        QWidget* f = focusWidget();
        if (f == m_kzot)
            pickText(QStringLiteral("TFormDic_Kzot"), false);
        else if (f == m_text)
            pickText(QStringLiteral("TFormDic_Vidom_Rob"), true);
        else if ((f == m_podr || f == m_pos || f == m_speciality || f == m_pickPost) && m_pickPost->isEnabled())
            PickPostRecord();
        else if (f == m_kinds || f == m_kindText)
            SelectKinds();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

} // namespace vc::personnel

#include "moc_WorkBookEditors.cpp"
