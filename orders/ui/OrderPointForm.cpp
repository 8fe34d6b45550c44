#include "orders/ui/OrderPointForm.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/state/RegisterState.h"
#include "orders/OrderItemUtil.h"
#include "orders/OrderLinks.h"
#include "orders/OrderLists.h"
#include "orders/DicOrderItem.h"
#include "orders/ui/OrderDictionaries.h"
#include "orders/ui/OrderListGrid.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

QPushButton* pointButton(const QString& caption, const char* name, const QString& hint = {}) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QString pointInstitutionName(db::Database& db, const TInstitutionKey& key) {
    QVariantMap p;
    sql::BindInstitution(p, key);
    QString name;
    sql::ReadFirstRow(db, QStringLiteral("select nazva from reg_ustan where ") + sql::InstitutionCondition(), p,
                      [&](const db::Query& q) { name = q.value(0).toString(); });
    return name;
}


// Paragraph windows alive at the moment (they are modal, so at most one in practice).
int g_openWindows = 0;

} // namespace

// --- TFormPersonnelSelect

TFormPersonnelSelect::TFormPersonnelSelect(db::Database& db, const TInstitutionKey& institution, int presetWorker, QWidget* parent)
    : TFParent(parent), m_db(db), m_institution(institution) {
    setObjectName(QStringLiteral("FormPersonnelSelect"));
    setWindowTitle(tr("Персонал ") + pointInstitutionName(db, institution));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    QPushButton* choose = pointButton(tr("    Вибрати"), "SelectButton", QStringLiteral("Enter"));
    bar->addWidget(choose);
    bar->addStretch(1);
    top->addLayout(bar);
    m_grid = OrderListGrid(QStringLiteral("PersonnelGrid"),
                      {tr("Табельний №"), tr("Прізвище"), tr("Ім'я"), tr("Побатькові"), tr("Стать"), tr("Дата народж."),
                       tr("Посада в штат. роз."), tr("Підрозділ")},
                      this);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    top->addWidget(m_grid, 1);

    auto* filter = new QGroupBox;
    filter->setObjectName(QStringLiteral("FilterPanel"));
    auto* fl = new QGridLayout(filter);
    m_birthFrom = new TDateEdit;
    m_birthFrom->setObjectName(QStringLiteral("BirthFromEdit"));
    m_birthTo = new TDateEdit;
    m_birthTo->setObjectName(QStringLiteral("BirthToEdit"));
    m_lastName = new QLineEdit;
    m_lastName->setObjectName(QStringLiteral("LastNameEdit"));
    m_lastName->setMaxLength(140);
    m_tabNom = new QLineEdit;
    m_tabNom->setObjectName(QStringLiteral("TabNomEdit"));
    m_tabNom->setMaxLength(140);
    m_sex = new QComboBox;
    m_sex->setObjectName(QStringLiteral("SexBox"));
    m_sex->addItems({QStringLiteral(" "), tr("чоловіча"), tr("жіноча")});
    // the cards hold the Ukrainian word whatever the interface's language shows
    m_sex->setItemData(1, QStringLiteral("чоловіча"));
    m_sex->setItemData(2, QStringLiteral("жіноча"));
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("SubdivisionBox"));
    m_subdivision->setEditable(true);
    m_subdivision->addItem(QString());
    m_subdivision->addItems(LoadSubdivisionNames(db, institution));
    m_subdivision->setMinimumContentsLength(20);
    m_subdivision->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_post = new QLineEdit;
    m_post->setObjectName(QStringLiteral("PostEdit"));
    m_post->setMaxLength(140);
    m_auto = new QCheckBox(tr("авто"));
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    QPushButton* apply = pointButton(tr("Фiльтр"), "FilterButton", QStringLiteral("F12"));
    QPushButton* clear = pointButton(tr("Скасувати фільтр"), "ClearFilterButton", QStringLiteral("F9"));
    fl->addWidget(new QLabel(tr("Дата народж.")), 0, 0);
    fl->addWidget(new QLabel(tr("з")), 0, 1);
    fl->addWidget(m_birthFrom, 0, 2);
    fl->addWidget(new QLabel(tr("по")), 0, 3);
    fl->addWidget(m_birthTo, 0, 4);
    fl->addWidget(new QLabel(tr("Прізвище")), 0, 5);
    fl->addWidget(m_lastName, 0, 6);
    fl->addWidget(new QLabel(tr("Табельний №")), 0, 7);
    fl->addWidget(m_tabNom, 0, 8);
    fl->addWidget(new QLabel(tr("Стать")), 1, 0);
    fl->addWidget(m_sex, 1, 1, 1, 2);
    fl->addWidget(new QLabel(tr("Підрозділ")), 1, 3);
    fl->addWidget(m_subdivision, 1, 4, 1, 3);
    fl->addWidget(new QLabel(tr("Посада в шт.роз.")), 1, 7);
    fl->addWidget(m_post, 1, 8);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_auto);
    buttons->addWidget(apply);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    fl->addLayout(buttons, 2, 0, 1, 9);
    top->addWidget(filter);

    connect(choose, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Choose(); }); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { Choose(); }); });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), m_grid);
    enter->setContext(Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, [this] { RunGuarded(this, [this] { Choose(); }); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { RunGuarded(this, [this, c] { SortByColumn(c); }); });
    connect(apply, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Reload(); }); });
    connect(clear, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ClearFilter(); }); });
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(f12, &QShortcut::activated, apply, &QPushButton::click);
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, clear, &QPushButton::click);
    connect(m_auto, &QCheckBox::toggled, this, [this] { RunGuarded(this, [this] { Reload(); }); });
    for (QLineEdit* e : {static_cast<QLineEdit*>(m_birthFrom), static_cast<QLineEdit*>(m_birthTo), m_lastName, m_tabNom, m_post})
        connect(e, &QLineEdit::textChanged, this, [this] { autoReload(); });
    connect(m_sex, &QComboBox::currentIndexChanged, this, [this] { autoReload(); });
    connect(m_subdivision, &QComboBox::currentTextChanged, this, [this] { autoReload(); });
    // Enter in a filter field moves on to the next one.
    for (QWidget* w : std::initializer_list<QWidget*>{m_birthFrom, m_birthTo, m_lastName, m_tabNom, m_sex, m_subdivision, m_post})
        w->installEventFilter(this);

    Worker = presetWorker;
    Reload();
    resize(1000, 600);
    m_grid->setFocus();
}

void TFormPersonnelSelect::autoReload() {
    if (!m_loading && m_auto->isChecked())
        RunGuarded(this, [this] { Reload(); });
}

void TFormPersonnelSelect::Reload() {
    const int row = m_grid->currentRow();
    const int keep = row >= 0 && row < m_rows.size() ? m_rows[row].Worker : Worker;
    TPersonnelSelectFilter f;
    f.BirthFrom = m_birthFrom->date();
    f.BirthTo = m_birthTo->date();
    f.LastName = m_lastName->text();
    f.TabNom = m_tabNom->text();
    f.Sex = m_sex->currentData().toString();
    f.Subdivision = m_subdivision->currentText();
    f.Post = m_post->text();
    m_rows = LoadPersonnelForSelect(m_db, m_institution, f, TPersonnelSort(m_sortColumn), m_descending);
    m_loading = true;
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const TPersonnelSelectRow& r = m_rows[i];
        const QStringList cells{r.TabNom, r.LastName, r.FirstName, r.MiddleName, r.Sex, DateText(r.Birth), r.Post, r.Subdivision};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(i, c, item);
        }
    }
    m_grid->horizontalHeader()->setSortIndicator(m_sortColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (!m_widthsSet) {
        // each column as wide as its title (with the sort mark) and its values, within reason
        QHeaderView* header = m_grid->horizontalHeader();
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            m_grid->resizeColumnToContents(c);
            m_grid->setColumnWidth(c, std::max(header->sectionSizeHint(c) + 16, std::min(m_grid->columnWidth(c), 260)));
        }
        m_widthsSet = true;
    }
    m_loading = false;
    if (!LocateWorker(keep) && !m_rows.isEmpty())
        m_grid->selectRow(0);
}

void TFormPersonnelSelect::ClearFilter() {
    m_loading = true;
    m_birthFrom->setDate({});
    m_birthTo->setDate({});
    m_lastName->clear();
    m_tabNom->clear();
    m_sex->setCurrentIndex(0);
    m_subdivision->setCurrentIndex(0);
    m_subdivision->setEditText(QString());
    m_post->clear();
    m_loading = false;
    Reload();
}

void TFormPersonnelSelect::SortByColumn(int column) {
    if (column < 0 || column > int(TPersonnelSort::Subdivision))
        return;
    if (column == m_sortColumn) {
        m_descending = !m_descending;
    } else {
        m_sortColumn = column;
        m_descending = true;
    }
    Reload();
}

bool TFormPersonnelSelect::LocateWorker(int worker) {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].Worker == worker) {
            m_grid->selectRow(i);
            return true;
        }
    return false;
}

bool TFormPersonnelSelect::Choose() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return false;
    const TPersonnelSelectRow& r = m_rows[row];
    Worker = r.Worker;
    Fio = r.Fio;
    Posada = r.Post;
    Pidrozdil = r.Subdivision;
    RegisterState::instance().SelectedRecordName = r.Fio;
    accept();
    return true;
}

// --- TFormNakaz_Kadr_Punkt

const QStringList& TFormNakaz_Kadr_Punkt::Signs() {
    static const QStringList signs{QStringLiteral(" "), QStringLiteral("."), QStringLiteral(","), QStringLiteral(":"),
                                   QStringLiteral(";"), QStringLiteral("-")};
    return signs;
}

void TFormNakaz_Kadr_Punkt::SplitEnding(const QString& stored, QString* sign, QString* rest) {
    if (!stored.isEmpty() && Signs().contains(stored.left(1))) {
        *sign = stored.left(1);
        *rest = stored.mid(1);
        if (rest->startsWith(QLatin1Char(' ')))
            *rest = rest->mid(1);
        return;
    }
    *sign = QStringLiteral(" ");
    *rest = stored;
}

QString TFormNakaz_Kadr_Punkt::JoinEnding(const QString& sign, const QString& text) {
    if (sign.isEmpty())
        return text;
    return sign + QLatin1Char(' ') + text;
}

TFormNakaz_Kadr_Punkt::~TFormNakaz_Kadr_Punkt() {
    --g_openWindows;
}

bool TFormNakaz_Kadr_Punkt::AnyOpen() {
    return g_openWindows > 0;
}

TFormNakaz_Kadr_Punkt::TFormNakaz_Kadr_Punkt(TOrderItem& item, bool editable, QWidget* parent)
    : TFParentEd(parent), m_item(item), m_editable(editable) {
    ++g_openWindows;
    setObjectName(QStringLiteral("FormNakaz_Kadr_Punkt"));
    const TOrder& order = item.OrderObject();
    setWindowTitle(tr("Наказ №") + order.Number() + tr("  від ") + DateText(order.OrderDate()) + QString(10, QLatin1Char(' ')) +
                   (order.Signed() ? tr("підписаний") : tr("непідписаний")));
    auto* top = new QVBoxLayout(this);

    auto* viewRow = new QHBoxLayout;
    m_view = new QPlainTextEdit;
    m_view->setObjectName(QStringLiteral("ViewMemo"));
    m_view->setReadOnly(true);
    viewRow->addWidget(m_view, 1);
    m_editItem = pointButton(QStringLiteral("…"), "EditItemButton", tr("Вибрати (Ctrl+F1)"));
    m_editItem->setFixedWidth(42);
    m_editItem->setVisible(editable);
    viewRow->addWidget(m_editItem, 0, Qt::AlignTop);
    top->addLayout(viewRow, 1);

    m_okStrip = new QWidget;
    auto* strip = new QHBoxLayout(m_okStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    QPushButton* toEdit = pointButton(tr("Редагування >>"), "EditModeButton");
    strip->addWidget(toEdit);
    strip->addStretch(1);
    QPushButton* ok = pointButton(tr("ОК"), "OkButton");
    strip->addWidget(ok);
    top->addWidget(m_okStrip);

    // The buttons beside a text box (the ending, the basis), in the box's third column: pick a text
    // from the dictionary, add the text to the item, reset; named <prefix>SelectButton and so on.
    struct TextButtons {
        QPushButton* pick;
        QPushButton* add;
        QPushButton* reset;
    };
    const auto textButtons = [this](QGridLayout* box, int row, const char* prefix) {
        const QByteArray name(prefix);
        const TextButtons b{pointButton(tr("Вибрати (Ctrl+F1)"), (name + "SelectButton").constData()),
                            pointButton(tr("Додати"), (name + "AddButton").constData()),
                            pointButton(tr("Зкинути"), (name + "ResetButton").constData())};
        auto* column = new QVBoxLayout;
        for (QPushButton* button : {b.pick, b.add, b.reset})
            column->addWidget(button);
        column->addStretch(1);
        box->addLayout(column, row, 2);
        return b;
    };

    m_editPanel = new QWidget;
    m_editPanel->setObjectName(QStringLiteral("EditPanel"));
    auto* el = new QVBoxLayout(m_editPanel);
    el->setContentsMargins(0, 0, 0, 0);

    auto* endingBox = new QGroupBox(tr(" Закінчення "));
    auto* eb = new QGridLayout(endingBox);
    m_sign = new QComboBox;
    m_sign->setObjectName(QStringLiteral("SignBox"));
    m_sign->addItem(QString());
    m_sign->addItems(Signs());
    eb->addWidget(new QLabel(tr("Розділовий знак:")), 0, 0);
    eb->addWidget(m_sign, 0, 1, Qt::AlignLeft);
    m_ending = new QPlainTextEdit;
    m_ending->setObjectName(QStringLiteral("EndingMemo"));
    m_ending->setTabChangesFocus(true);
    eb->addWidget(m_ending, 1, 0, 1, 2);
    const auto [pickEnding, addEnding, resetEnding] = textButtons(eb, 1, "Ending");
    el->addWidget(endingBox, 1);

    auto* basisBox = new QGroupBox(tr(" Підстава "));
    auto* bb = new QGridLayout(basisBox);
    m_basis = new QPlainTextEdit;
    m_basis->setObjectName(QStringLiteral("BasisMemo"));
    m_basis->setTabChangesFocus(true);
    bb->addWidget(m_basis, 0, 0, 1, 2);
    const auto [pickBasis, addBasis, resetBasis] = textButtons(bb, 0, "Basis");
    m_reasonStd = new QCheckBox(tr("особиста заява від "));
    m_reasonStd->setObjectName(QStringLiteral("ReasonStdCheck"));
    m_noticeDate = new TDateEdit;
    m_noticeDate->setObjectName(QStringLiteral("NoticeDateEdit"));
    auto* notice = new QHBoxLayout;
    notice->addWidget(m_reasonStd);
    notice->addWidget(m_noticeDate);
    notice->addStretch(1);
    bb->addLayout(notice, 1, 0, 1, 3);
    el->addWidget(basisBox, 1);

    auto* workerRow = new QHBoxLayout;
    QPushButton* workerButton = pointButton(tr("Працівник"), "WorkerButton");
    workerRow->addWidget(workerButton);
    m_workerLabel = new QLabel;
    m_workerLabel->setObjectName(QStringLiteral("WorkerLabel"));
    workerRow->addWidget(m_workerLabel, 1);
    m_phrase = new QComboBox;
    m_phrase->setObjectName(QStringLiteral("PhraseBox"));
    m_phrase->addItems({tr("ПІБ"), tr("Прізвище Ім'я Побатькові"), tr("посада та підрозділ"), tr("посада")});
    m_phrase->setEnabled(false);
    workerRow->addWidget(m_phrase);
    m_addPhrase = pointButton(tr("Додати"), "PhraseAddButton");
    m_addPhrase->setEnabled(false);
    workerRow->addWidget(m_addPhrase);
    el->addLayout(workerRow);

    auto* foot = new QHBoxLayout;
    QPushButton* toView = pointButton(tr("Перегляд <<"), "ViewModeButton");
    foot->addWidget(toView);
    foot->addStretch(1);
    QPushButton* save = pointButton(tr("Зберегти"), "bOk", QStringLiteral("F2"));
    QPushButton* cancel = pointButton(tr("Скасувати"), "bCancel", QStringLiteral("Esc"));
    foot->addWidget(save);
    foot->addWidget(cancel);
    el->addLayout(foot);
    top->addWidget(m_editPanel, 3);

    // The item as stored.
    fillFromItem(false);
    // The memos take the room the window has rather than asking for their own.
    for (auto [memo, lines] : {std::pair{m_view, 4}, std::pair{m_ending, 3}, std::pair{m_basis, 3}}) {
        memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * lines + 2 * memo->frameWidth() + 8);
    }

    connect(toEdit, &QPushButton::clicked, this, [this] { SetEditMode(true); });
    connect(toView, &QPushButton::clicked, this, [this] { SetEditMode(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(m_sign, &QComboBox::currentIndexChanged, this, [this] { ComposeView(); });
    connect(m_reasonStd, &QCheckBox::toggled, this, [this](bool on) {
        m_noticeDate->setEnabled(on);
        ComposeView();
    });
    connect(m_noticeDate, &QLineEdit::textChanged, this, [this] { ComposeView(); });
    connect(addEnding, &QPushButton::clicked, this, [this] {
        m_endingText = m_ending->toPlainText();
        ComposeView();
    });
    connect(addBasis, &QPushButton::clicked, this, [this] {
        m_basisText = m_basis->toPlainText();
        ComposeView();
    });
    connect(resetEnding, &QPushButton::clicked, this, [this] {
        m_sign->setCurrentIndex(0);
        m_ending->clear();
    });
    connect(resetBasis, &QPushButton::clicked, this, [this] {
        m_basis->clear();
        m_reasonStd->setChecked(false);
    });
    connect(pickEnding, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickText(true); }); });
    connect(pickBasis, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickText(false); }); });
    connect(workerButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickWorker(); }); });
    connect(m_addPhrase, &QPushButton::clicked, this, [this] { AddWorkerPhrase(); });
    connect(m_editItem, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            for (const int w : m_item.Workers())
                TOrderItemUtil::ShowEditForms(m_item, {m_item.Institution(), w}, this);
            // The record editors store the item through objects of their own: "Зберегти" checks
            // the item against what they left, not against what this window read first.
            m_item.Load();
            fillFromItem(true);
            ComposeView();
        });
    });
    auto* ctrlF1 = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    connect(ctrlF1, &QShortcut::activated, this, [this, pickEnding, pickBasis] {
        if (m_ending->hasFocus())
            pickEnding->click();
        else if (m_basis->hasFocus())
            pickBasis->click();
        else if (m_editItem->isVisible())
            m_editItem->click();
    });
    m_ending->installEventFilter(this);
    m_basis->installEventFilter(this);
    // A signed order's texts are shown, not stored.
    save->setEnabled(!order.Signed());
    m_editItem->setEnabled(!order.Signed());

    ComposeView();
    resize(760, 240);
    SetEditMode(editable);
}

void TFormNakaz_Kadr_Punkt::fillFromItem(bool keepChanged) {
    QString storedSign, ending;
    SplitEnding(m_item.EndingText(), &storedSign, &ending);
    const int signIndex = int(Signs().indexOf(storedSign)) + 1;
    const QDate notice = m_item.NoticeDate().isValid() ? m_item.NoticeDate() : m_item.OrderObject().OrderDate();
    if (!keepChanged || m_sign->currentIndex() == m_filledSign)
        m_sign->setCurrentIndex(signIndex);
    if (!keepChanged || m_ending->toPlainText() == m_filledEnding) {
        m_ending->setPlainText(ending);
        m_endingText = ending;
    }
    if (!keepChanged || m_basis->toPlainText() == m_filledBasis) {
        m_basis->setPlainText(m_item.ReasonText());
        m_basisText = m_item.ReasonText();
    }
    if (!keepChanged || m_noticeDate->date() == m_filledNotice)
        m_noticeDate->setDate(notice);
    if (!keepChanged || m_reasonStd->isChecked() == m_filledStd) {
        m_reasonStd->setChecked(m_item.ReasonStd());
        m_noticeDate->setEnabled(m_item.ReasonStd());
    }
    m_filledSign = signIndex;
    m_filledEnding = ending;
    m_filledBasis = m_item.ReasonText();
    m_filledNotice = notice;
    m_filledStd = m_item.ReasonStd();
    m_workersFio = m_item.WorkersFio();
}

bool TFormNakaz_Kadr_Punkt::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (watched == m_ending)
            m_endingInsert = true;
        else if (watched == m_basis)
            m_endingInsert = false;
    }
    return TFParentEd::eventFilter(watched, e);
}

void TFormNakaz_Kadr_Punkt::SetEditMode(bool on) {
    m_editPanel->setVisible(on);
    m_okStrip->setVisible(!on);
    resize(width(), on ? 543 : 240);
    // The taller window stays on the screen.
    if (isVisible() && screen()) {
        const QRect available = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        QPoint at = frame.topLeft();
        if (frame.bottom() > available.bottom())
            at.setY(std::max(available.top(), available.bottom() - frame.height() + 1));
        if (frame.right() > available.right())
            at.setX(std::max(available.left(), available.right() - frame.width() + 1));
        if (at != frame.topLeft())
            move(at + (pos() - frame.topLeft()));
    }
}

bool TFormNakaz_Kadr_Punkt::EditMode() const { return !m_editPanel->isHidden(); }

QString TFormNakaz_Kadr_Punkt::sign() const { return m_sign->currentIndex() > 0 ? m_sign->currentText() : QString(); }

QString TFormNakaz_Kadr_Punkt::head() const {
    QString text = m_item.StoredText();
    if (text.isEmpty()) {
        TOrderItem copy;
        copy.SetValues(m_item);
        if (copy.Load()) {
            copy.SetEndingText(QString());
            text = copy.GetDefaultText(copy.MergeItems());
        }
    }
    // The stored text carries the ending the window shows on its own.
    const QString tail = TOrderItem::JoinEnding(QString(), m_item.EndingText());
    if (!tail.isEmpty() && text.endsWith(tail))
        text.chop(tail.size());
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    if (lf > 0 && text.at(lf - 1) != QLatin1Char('\r'))
        text.insert(lf, QLatin1Char('\r'));
    return QStringLiteral("§") + QString::number(m_item.Paragraph()) + QLatin1Char(' ') + m_item.DicOrderItem().Name() +
           QStringLiteral("\r\n") + QString::number(m_item.Item()) + QStringLiteral(". ") + text;
}

void TFormNakaz_Kadr_Punkt::ComposeView() {
    // The ending as the order will read it: after its sign, or after a space.
    QString view = TOrderItem::JoinEnding(head(), JoinEnding(sign(), m_endingText));
    if (!m_basisText.isEmpty() || m_reasonStd->isChecked()) {
        view += QStringLiteral("\r\n") + tr("Підстава:");
        if (m_reasonStd->isChecked())
            view += QStringLiteral("\r\n") + tr("особиста заява ") + m_workersFio.value(0) + tr(" від ") + m_noticeDate->text() +
                    tr("р.");
        if (!m_basisText.isEmpty())
            view += QStringLiteral("\r\n") + m_basisText;
    }
    view.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_view->setPlainText(view);
}

QString TFormNakaz_Kadr_Punkt::ViewText() const { return m_view->toPlainText(); }

void TFormNakaz_Kadr_Punkt::pickText(bool ending) {
    db::Database* db = m_item.OrderObject().Database();
    if (!db)
        return;
    QPlainTextEdit* memo = ending ? m_ending : m_basis;
    // The ending texts open on the item's own order group.
    const QString chosen = ending ? TFormDic_Txt_Nakaz::SelectOrderText(this, dictionaries::GroupName(*db, m_item.Group()),
                                                                        memo->toPlainText())
                                  : TFormDic_Pidstava::SelectBasisText(memo->toPlainText(), this);
    if (chosen.isEmpty())
        return;
    const QString now = memo->toPlainText();
    memo->setPlainText(now.isEmpty() ? chosen : now + QLatin1Char(' ') + chosen);
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
}

void TFormNakaz_Kadr_Punkt::pickWorker() {
    db::Database* db = m_item.OrderObject().Database();
    if (!db)
        return;
    TFormPersonnelSelect picker(*db, m_item.Institution(), 0, this);
    if (picker.exec() != QDialog::Accepted || picker.Worker <= 0)
        return;
    LoadChosenWorker(picker.Worker, picker.Posada, picker.Pidrozdil);
}

bool TFormNakaz_Kadr_Punkt::LoadChosenWorker(int worker, const QString& post, const QString& subdivision) {
    db::Database* db = m_item.OrderObject().Database();
    if (!db)
        return false;
    QVariantMap p;
    sql::BindInstitution(p, m_item.Institution());
    p.insert(QStringLiteral("w"), worker);
    const bool found = sql::ReadFirstRow(*db,
                                         QStringLiteral("select fio, prizvische, imya, pobatkovi from reg_kadr_pd where ") +
                                             sql::InstitutionCondition() + QStringLiteral(" and reg_kadr_pd_id = :w"),
                                         p, [&](const db::Query& q) {
                                             m_workerFio = q.value(0).toString();
                                             m_workerFullName = q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString() +
                                                                QLatin1Char(' ') + q.value(3).toString();
                                         });
    if (!found)
        return false;
    m_workerPost = post;
    m_workerSubdivision = subdivision;
    m_workerLabel->setText(m_workerFio);
    m_phrase->setEnabled(true);
    m_phrase->setCurrentIndex(0);
    m_addPhrase->setEnabled(true);
    return true;
}

void TFormNakaz_Kadr_Punkt::AddWorkerPhrase() {
    if (!m_addPhrase->isEnabled())
        return;
    QString phrase;
    switch (m_phrase->currentIndex()) {
    case 0: phrase = m_workerFio; break;
    case 1: phrase = m_workerFullName; break;
    case 2: phrase = m_workerPost + QStringLiteral(", ") + m_workerSubdivision; break;
    default: phrase = m_workerPost; break;
    }
    QPlainTextEdit* memo = m_endingInsert ? m_ending : m_basis;
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(phrase);
}

bool TFormNakaz_Kadr_Punkt::Save() {
    if (m_item.OrderObject().Signed())
        return false;
    if (!AcceptTypedDate(m_noticeDate))
        return false;
    // refused, the item stays as read: a second try is checked against the same values
    const TOrderItem asRead = m_item;
    m_item.SetEndingText(JoinEnding(sign(), m_ending->toPlainText()));
    m_item.SetReasonTextValue(m_basis->toPlainText());
    // the date shown for an item without one is the order's: stored only when the user changed it
    if (m_noticeDate->date() != m_filledNotice)
        m_item.SetNoticeDate(m_noticeDate->date());
    m_item.SetReasonStd(m_reasonStd->isChecked());
    if (!m_item.SaveText()) {
        if (!m_item.LastError().isEmpty())
            ShowError(m_item.LastError());
        m_item = asRead;
        return false;
    }
    return true;
}

} // namespace vc::orders

#include "moc_OrderPointForm.cpp"
