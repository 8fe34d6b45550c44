#include "personnel/cardtabs/ui/PayTabForm.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/DataSet.h"
#include "core/ui/GridRoutines.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/PayServices.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/cardtabs/PayTab.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "staff/PaymentValues.h"
#include "staff/ui/FormZvitRabota.h"
#include "verification/VerifyPayment.h"

#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/GridHelpers.h"
#include "shell/widgets/PickerField.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::cardtabs {

namespace {
const QString kPayId = QStringLiteral("REG_KADR_OPL_ID");
const QString kPost = QStringLiteral("REG_KADR_RABOTA_ID");
const QString kKind = QStringLiteral("DIC_OPL_ID");
} // namespace

TFormReg_Kadr_Opl::TFormReg_Kadr_Opl(QWidget* parent) : TCardTabForm(Reg_Kadr_Opl(), parent) {
    // the filter panel: the post, the assignment dates, what is shown
    m_post = new QComboBox;
    m_post->setObjectName(QStringLiteral("ComboBoxPost"));
    m_post->setMinimumContentsLength(16);
    m_post->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    AddFilterControl(new QLabel(tr("Посада")), m_post);
    m_from = new TDateEdit;
    m_from->setObjectName(QStringLiteral("DateEditFrom"));
    AddFilterControl(new QLabel(tr("Дата призначення з")), m_from);
    m_to = new TDateEdit;
    m_to->setObjectName(QStringLiteral("DateEditTo"));
    AddFilterControl(new QLabel(tr("по")), m_to);
    m_shown = new QComboBox;
    m_shown->setObjectName(QStringLiteral("ComboBoxShown"));
    m_shown->addItems({tr("діючі рядки"), tr("рядки, які закінчили дію"), tr("всі рядки")});
    AddFilterControl(new QLabel(tr("Показувати")), m_shown);
    connect(m_shown, &QComboBox::currentIndexChanged, this, [this] { FilterControlChanged(); });
    connect(m_from, &TDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
    connect(m_to, &TDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
    connect(m_post, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            Guarded([this] { FillRecommendedPayments(); });
        FilterControlChanged();
    });

    // the staff schedule's recommendations between the list and the filter panel
    auto* splitter = findChild<QSplitter*>(QStringLiteral("rxSplitter1"));
    m_staffPanel = new QGroupBox(tr("Рекомендовані види оплат за штатним розписом"));
    m_staffPanel->setObjectName(QStringLiteral("PanelStaffPayments"));
    auto* panelLayout = new QVBoxLayout(m_staffPanel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    m_staffGrid = new QTableWidget(0, 4, m_staffPanel);
    m_staffGrid->setObjectName(QStringLiteral("GridStaffPayments"));
    m_staffGrid->setHorizontalHeaderLabels({tr("Посада"), tr("Тип оплати"), tr("Вид оплати"), tr("Відсоток")});
    m_staffGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_staffGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_staffGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_staffGrid->verticalHeader()->hide();
    m_staffGrid->horizontalHeader()->setStretchLastSection(true);
    SetDescribedColumnWidth(m_staffGrid, 0, 220);
    SetDescribedColumnWidth(m_staffGrid, 1, 120);
    SetDescribedColumnWidth(m_staffGrid, 2, 220);
    KeepColumnTitlesWhole(m_staffGrid);
    panelLayout->addWidget(m_staffGrid);
    if (splitter)
        splitter->insertWidget(1, m_staffPanel);
    connect(m_staffGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Guarded([this, column] { SortRecommended(column); }); });
    connect(m_staffGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_recommended.size())
            Guarded([this, row] { NewPayment(&m_recommended[row]); });
    });

    // the pay summary under the list
    auto* summary = new QWidget(this);
    summary->setObjectName(QStringLiteral("PanelSummary"));
    auto* grid = new QGridLayout(summary);
    grid->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(summary);
        label->setObjectName(QStringLiteral("LabelSummary%1").arg(i + 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, i < 4 ? 0 : 1, i < 4 ? i : i - 4);
        m_summaryLabels << label;
    }
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->addWidget(summary);

    // Сервіс and Вид
    auto* recalc = new QAction(tr("Перерахувати"), this);
    recalc->setObjectName(QStringLiteral("actRecalc"));
    connect(recalc, &QAction::triggered, this, [this] { Guarded([this] { Recalculate(); }); });
    auto* grantAll = new QAction(tr("Надати всі оплати з штатного розпису"), this);
    grantAll->setObjectName(QStringLiteral("actGrantAll"));
    connect(grantAll, &QAction::triggered, this, [this] { Guarded([this] { GrantAllRecommended(); }); });
    auto* showPanel = new QAction(tr("Види оплат з штатного розпису"), this);
    showPanel->setObjectName(QStringLiteral("actStaffPayments"));
    showPanel->setCheckable(true);
    showPanel->setChecked(true);
    connect(showPanel, &QAction::toggled, this, [this](bool on) { Guarded([this, on] { ShowStaffPaymentsPanel(on); }); });
    auto* assignOrder = new QAction(tr("Перегляд наказу на призначення"), this);
    assignOrder->setObjectName(QStringLiteral("actAssignOrder"));
    connect(assignOrder, &QAction::triggered, this, [this] { Guarded([this] { ShowRowOrder(false); }); });
    auto* releaseOrder = new QAction(tr("Перегляд наказу на зняття"), this);
    releaseOrder->setObjectName(QStringLiteral("actReleaseOrder"));
    connect(releaseOrder, &QAction::triggered, this, [this] { Guarded([this] { ShowRowOrder(true); }); });
    addActions({recalc, grantAll, showPanel, assignOrder, releaseOrder});
    FormStorage1().AddCheckable(showPanel); // remembered with the window's layout
    if (auto* bar = findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1"))) {
        QMenu* service = bar->addMenu(tr("Сервіс"));
        service->setObjectName(QStringLiteral("MenuService"));
        service->addActions({recalc, grantAll});
        service->addSeparator();
        service->addActions({assignOrder, releaseOrder});
        // the list window's menus are Правка, Документи, Вид
        if (QAction* view = bar->actions().value(2); view && view->menu())
            view->menu()->addAction(showPanel);
    }
    if (auto* tools = findChild<QToolBar*>(QStringLiteral("ActionToolBar1")))
        tools->addAction(recalc);

    // While "авто" filters at every change the dates are picked, not typed (a half-typed date
    // would filter).
    connect(AutoBox(), &QCheckBox::toggled, this, [this] { followAutoBox(); });
    followAutoBox();
}

void TFormReg_Kadr_Opl::followAutoBox() {
    const bool typed = !AutoBox()->isChecked();
    m_from->setDirectInput(typed);
    m_to->setDirectInput(typed);
}

QString TFormReg_Kadr_Opl::PostFilterText() const { return m_post->currentText().trimmed(); }

void TFormReg_Kadr_Opl::fillPostBox() {
    const QString current = m_post->currentText();
    const QSignalBlocker b(m_post);
    m_post->clear();
    m_post->addItem(QString());
    db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
    rt.start();
    db::Query q(rt.database(), rt);
    q.prepare(QStringLiteral("select distinct trim(s.nazva_pos_shtat) from reg_kadr_rabota s where s.dic_oblast_id = :r "
                             "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :n and s.reg_kadr_pd_id = :w "
                             "and s.stan_zapisi <> '2' order by 1"));
    const TWorkerKey w = Worker();
    BindWorkerKey(q, w);
    q.open();
    while (q.next())
        if (const QString name = q.value(0).toString().trimmed(); !name.isEmpty())
            m_post->addItem(name);
    q.close();
    rt.commit();
    m_post->setCurrentIndex(std::max(0, m_post->findText(current)));
}

void TFormReg_Kadr_Opl::showEvent(QShowEvent* e) {
    followAutoBox(); // the box as the stored layout left it
    if (!e->spontaneous()) {
        ClearFilterControls();
        m_postsOf.reset(); // the posts are read again at the showing's filtering
    }
    TCardTabForm::showEvent(e);
    if (!e->spontaneous())
        Guarded([this] { FillRecommendedPayments(); });
}

void TFormReg_Kadr_Opl::ClearFilterControls() {
    for (QObject* o : {static_cast<QObject*>(m_shown), static_cast<QObject*>(m_post), static_cast<QObject*>(m_from),
                       static_cast<QObject*>(m_to)})
        o->blockSignals(true);
    m_from->clearDate();
    m_to->clearDate();
    m_shown->setCurrentIndex(0);
    m_post->setCurrentIndex(0);
    for (QObject* o : {static_cast<QObject*>(m_shown), static_cast<QObject*>(m_post), static_cast<QObject*>(m_from),
                       static_cast<QObject*>(m_to)})
        o->blockSignals(false);
    if (isVisible())
        Guarded([this] { FillRecommendedPayments(); });
}

void TFormReg_Kadr_Opl::AddFilterConditions(TFilterStatement& st) const {
    if (m_from->date().isValid()) {
        st.sql += QStringLiteral(" and (k_opl.opl_from >= :FILTER_FROM)");
        st.params.insert(QStringLiteral("FILTER_FROM"), m_from->date());
    }
    if (m_to->date().isValid()) {
        st.sql += QStringLiteral(" and (k_opl.opl_from <= :FILTER_TO)");
        st.params.insert(QStringLiteral("FILTER_TO"), m_to->date());
    }
    if (const QString post = PostFilterText(); !post.isEmpty()) {
        st.sql += QStringLiteral(" and (upper(r.nazva_pos_shtat collate WIN1251_UA) like upper(cast(:FILTER_POST as "
                                 "varchar(1010) character set WIN1251) collate WIN1251_UA))");
        st.params.insert(QStringLiteral("FILTER_POST"), post + QLatin1Char('%'));
    }
    const auto shown = TPayRowsShown(m_shown->currentIndex());
    if (const QString condition = PayRowsShownCondition(shown); !condition.isEmpty()) {
        st.sql += condition;
        st.params.insert(QStringLiteral("SHOW_DATE"), WorkingDate());
    }
}

void TFormReg_Kadr_Opl::AfterFilter() {
    // The card moved to another worker: that worker's posts and recommendations, and the list
    // again when a post of the previous one was chosen.
    if (const TWorkerKey w = Worker(); !m_postsOf || !(*m_postsOf == w)) {
        m_postsOf = w;
        const QString before = PostFilterText();
        fillPostBox();
        if (isVisible())
            FillRecommendedPayments();
        if (PostFilterText() != before) {
            ApplyFilter();
            return;
        }
    }
    updatePaySummary();
}

void TFormReg_Kadr_Opl::updatePaySummary() {
    m_summary = ReCalcSummary(d_s().database(), Worker(), PostFilterText(), nullptr, WorkingDate());
    const QStringList texts = PaySummaryTexts(m_summary);
    for (int i = 0; i < m_summaryLabels.size() && i < texts.size(); ++i)
        m_summaryLabels[i]->setText(texts[i]);
}

void TFormReg_Kadr_Opl::ShowStaffPaymentsPanel(bool on) {
    m_staffPanel->setVisible(on);
    if (QAction* a = findChild<QAction*>(QStringLiteral("actGrantAll")))
        a->setEnabled(on);
    if (on) {
        fitStaffPanel();
        FillRecommendedPayments();
    }
}

void TFormReg_Kadr_Opl::resizeEvent(QResizeEvent* e) {
    TCardTabForm::resizeEvent(e);
    // after the splitter has taken its new height
    QTimer::singleShot(0, this, [this] { fitStaffPanel(); });
}

void TFormReg_Kadr_Opl::fitStaffPanel() {
    auto* splitter = findChild<QSplitter*>(QStringLiteral("rxSplitter1"));
    QTableView* grid = RxDBGrid1();
    if (!splitter || !m_staffPanel->isVisibleTo(this) || !grid->isVisibleTo(this))
        return;
    const int g = splitter->indexOf(grid), p = splitter->indexOf(m_staffPanel);
    QList<int> sizes = splitter->sizes();
    if (g < 0 || p < 0 || sizes.size() <= std::max(g, p))
        return;
    // the staff schedule's panel takes half when the list is left less than it needs and 15 more
    const int client = sizes[g] + sizes[p];
    const int panel = CrowdedPanelHeight(client, sizes[p], ListNeededHeight(grid), 15);
    if (panel < 0 || panel == sizes[p])
        return;
    sizes[p] = panel;
    sizes[g] = client - panel;
    splitter->setSizes(sizes);
}

void TFormReg_Kadr_Opl::FillRecommendedPayments() {
    m_recommended.clear();
    if (!m_staffPanel->isVisibleTo(this)) {
        m_staffGrid->setRowCount(0);
        return;
    }
    db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
    m_recommended = RecommendedPayments(rt, Worker(), PostFilterText(), WorkingDate());
    rt.commit();
    // in the order they come in (by post and kind) until a title is clicked
    m_recommendedSort = -1;
    m_recommendedAscending = true;
    m_staffGrid->horizontalHeader()->setSortIndicatorShown(false);
    showRecommended(0);
}

void TFormReg_Kadr_Opl::showRecommended(int current) {
    m_staffGrid->setRowCount(int(m_recommended.size()));
    for (int i = 0; i < m_recommended.size(); ++i) {
        const TRecommendedPayment& p = m_recommended.at(i);
        const QStringList cells{p.postName, p.typeName, p.kindName, NumberText(p.percent)};
        for (int c = 0; c < cells.size(); ++c)
            m_staffGrid->setItem(i, c, new QTableWidgetItem(cells.at(c)));
    }
    if (!m_recommended.isEmpty())
        m_staffGrid->setCurrentCell(std::clamp(current, 0, int(m_recommended.size()) - 1), 0);
}

void TFormReg_Kadr_Opl::SortRecommended(int column) {
    if (column < 0 || column >= m_staffGrid->columnCount() || m_recommended.isEmpty())
        return;
    m_recommendedAscending = column == m_recommendedSort ? !m_recommendedAscending : true;
    m_recommendedSort = column;
    // the cells as values (the percent a number), with the place a row had last, which keeps rows
    // of equal values in their order
    const int index = 4;
    TMemoryRows rows;
    for (int i = 0; i < m_recommended.size(); ++i) {
        const TRecommendedPayment& p = m_recommended.at(i);
        rows << QList<QVariant>{p.postName, p.typeName, p.kindName, p.percent, i};
    }
    SortMemoryData(rows, {{column, m_recommendedAscending}, {index, true}}, true);
    const int current = m_staffGrid->currentRow();
    int newCurrent = 0;
    QList<TRecommendedPayment> sorted;
    for (int i = 0; i < rows.size(); ++i) {
        const int from = rows.at(i).at(index).toInt();
        sorted << m_recommended.at(from);
        if (from == current)
            newCurrent = i;
    }
    m_recommended = sorted;
    showRecommended(newCurrent);
    m_staffGrid->horizontalHeader()->setSortIndicatorShown(true);
    m_staffGrid->horizontalHeader()->setSortIndicator(column, m_recommendedAscending ? Qt::AscendingOrder
                                                                                     : Qt::DescendingOrder);
}

bool TFormReg_Kadr_Opl::NewPayment(const TRecommendedPayment* given) {
    m_given = given;
    struct Reset {
        const TRecommendedPayment*& p;
        ~Reset() { p = nullptr; }
    } reset{m_given};
    return NewRecord();
}

QVariantMap TFormReg_Kadr_Opl::NewRowValues() const {
    db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
    const TPayPost post = DefaultPayPost(rt, Worker(), m_given ? m_given->post : -1);
    rt.commit();
    QVariantMap values = post.values;
    if (m_given) {
        values[kKind] = m_given->kind;
        values[QStringLiteral("PROCENT")] = m_given->percent;
        // from the staff schedule's date, not before the hiring
        const QDate hired = post.values.value(QStringLiteral("OPL_FROM")).toDate();
        QDate from = m_given->assignDate;
        if (from.isValid() && hired.isValid() && hired > from)
            from = hired;
        if (from.isValid())
            values[QStringLiteral("OPL_FROM")] = from;
    }
    return values;
}

bool TFormReg_Kadr_Opl::GrantAllRecommended() {
    if (m_recommended.isEmpty())
        return false;
    // one action, one transaction: every recommendation granted, or none
    db::Transaction wt(d_s().database(), db::TransactionParams::write());
    wt.start();
    bool written = false;
    const QDate date = WorkingDate();
    for (const TRecommendedPayment& p : std::as_const(m_recommended))
        written = GrantRecommendedPayment(wt, Worker(), p, date) || written;
    wt.commit();
    if (written)
        SetModified();
    ApplyFilter();
    return written;
}

bool TFormReg_Kadr_Opl::Recalculate() {
    if (!AskYesNo(tr("Провести перерахунок оплати праці?")))
        return false;
    const TWorkerKey worker = Worker();
    const QDate date = WorkingDate();
    db::Database& database = d_s().database();
    QList<TPayRecalcItem> items;
    {
        db::Transaction rt(database, db::TransactionParams::readOnly());
        items = PayRecalcItems(rt, worker, date);
        rt.commit();
    }
    if (items.isEmpty())
        return false;
    db::Transaction wt(database, db::TransactionParams::write());
    db::Query q(database, wt);
    bool recalculated = false, failed = false;
    const auto dropPending = [&wt] {
        if (wt.isActive())
            wt.rollback();
    };
    // Each post and kind on its own: a failure (of the reading or of the writing) is told at the
    // end, the recalculations agreed to before stay written and the others still run.
    for (const TPayRecalcItem& item : std::as_const(items)) {
        try {
            const TPostKey post{worker, item.post};
            const int category = GetQualificationCategory(worker, date, item.staffType, item.postCode, item.staffRow);
            const db::Decimal old = SumWorkerPaymentAmount(post, item.kind, date);
            QString report;
            const db::Decimal fresh =
                RecalcWorkerPaymentAmounts(false, post, item.staffRow, category, item.kind, q, wt, report, date);
            q.close();
            dropPending(); // the report run's changes are not kept
            if (SameKopecks(old, fresh))
                continue;
            const QString head = items.size() == 1
                                     ? tr("Для даного працівника, \r\n")
                                     : tr("Для посади") + QLatin1Char('"') + item.postName + QStringLiteral("\",\r\n");
            if (!AskYesNo(head + report + tr("Провести перерахунок?")))
                continue;
            recalculated = true;
            QString written;
            if (RecalcWorkerPaymentAmounts(true, post, item.staffRow, category, item.kind, q, wt, written, date) ==
                db::Decimal(-100, 2))
                failed = true;
        } catch (const std::exception&) {
            failed = true;
        }
        q.close();
        dropPending();
    }
    if (recalculated || failed) {
        if (failed)
            ShowError(tr("Помилка під час перерахунку"));
        else
            ShowInfo(tr("Перерахунок пройшов успішно"));
        SetModified();
    }
    ApplyFilter();
    return recalculated;
}

void TFormReg_Kadr_Opl::refreshSalaryFields(TTableEditForm* editor) {
    auto* group = editor->findChild<QGroupBox*>(QStringLiteral("GroupSalary"));
    if (!group)
        return;
    db::DataSet& ds = editor->DataSet();
    TPaySalaryFields f;
    if (!isNone(ds.value(kPost))) {
        db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
        f = PaySalaryFields(rt, Worker(), ds.value(kPost).toInt(),
                            PayAmountOf(ds.value(QStringLiteral("SUMMA"))).value_or(db::Decimal(0, 2)), WorkingDate());
        rt.commit();
    }
    const auto show = [group](const char* name, const QString& text) {
        if (auto* line = group->findChild<QLineEdit*>(QString::fromLatin1(name)))
            line->setText(text);
    };
    show("dic_tarif_id", f.tariff);
    show("kateg_nazva", f.found ? f.category : QString());
    show("oklad_shtat", f.found ? NumberText(f.fullSalary) : QString());
    show("salary_stavka", f.found ? NumberText(f.salary) : QString());
    show("summastavka", f.found ? NumberText(f.amountOnRate) : QString());
    // the full-rate values only where the rate is not a whole one
    const bool partRate = f.found && f.rate != db::Decimal(100, 2);
    for (const char* name : {"oklad_shtat", "summastavka"})
        if (auto* line = group->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            line->setVisible(partRate);
            if (auto* form = qobject_cast<QFormLayout*>(group->layout()))
                if (QWidget* label = form->labelForField(line))
                    label->setVisible(partRate);
        }
}

bool TFormReg_Kadr_Opl::ShowRowOrder(bool withdrawal) {
    const db::DataSet& ds = d_s();
    const QString suffix = withdrawal ? QStringLiteral("0") : QString();
    if (!ds.isOpen() || ds.isEmpty() || isNone(ds.value(QStringLiteral("REG_NAKAZ_ID") + suffix)))
        return false;
    // the order point of the row in the worker's institution
    RegisterState& state = RegisterState::instance();
    state.CurrentInstitution = Worker().Institution;
    state.OrderItemKey = TOrderPointLink{ds.value(QStringLiteral("DIC_GR_NAKAZ_ID") + suffix).toInt(),
                                         ds.value(QStringLiteral("REG_NAKAZ_ID") + suffix).toInt(),
                                         ds.value(QStringLiteral("REG_NAKAZ_TXT_ID") + suffix).toInt(),
                                         ds.value(QStringLiteral("REG_NAKAZ_TXT_P_ID") + suffix).toInt()};
    ShowOrderOfRecord();
    return true;
}

bool TFormReg_Kadr_Opl::PickPost(TTableEditForm* editor) {
    staff::TFormZvit_Rabota picker(d_s().database(), Worker(), staff::TWorkerPostsMode::NotLeft, editor);
    if (picker.exec() != QDialog::Accepted || picker.aReg_kadr_rabota_id < 0)
        return false;
    db::DataSet& ds = editor->DataSet();
    editor->Binding().store();
    ds.setValue(kPost, picker.aReg_kadr_rabota_id);
    editor->Binding().loadField(kPost);
    refreshSalaryFields(editor);
    return true;
}

void TFormReg_Kadr_Opl::kindChosen(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const QVariant kind = ds.value(kKind);
    if (isNone(kind))
        return;
    db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
    rt.start();
    db::Query q(ds.database(), rt);
    q.prepare(QStringLiteral("select procent, summa from dic_opl where dic_opl_id = :kind"));
    q.setParam(QStringLiteral("kind"), kind);
    q.open();
    const bool found = q.next();
    const QVariant percent = found ? q.value(0) : QVariant();
    const QVariant amount = found ? q.value(1) : QVariant();
    q.close();
    // the kinds whose percent follows from the worker's category or service take it
    double automatic = -1;
    if (!isNone(ds.value(kPost)))
        automatic = GetAutoBonusPercent(kind.toInt(), TPostKey{Worker(), ds.value(kPost).toInt()}, &rt);
    rt.commit();
    if (!found)
        return;
    ds.setValue(QStringLiteral("PROCENT"), automatic != -1 ? QVariant(automatic) : percent);
    ds.setValue(QStringLiteral("SUMMA"), amount);
    editor->Binding().loadField(QStringLiteral("PROCENT"));
    editor->Binding().loadField(QStringLiteral("SUMMA"));
}

void TFormReg_Kadr_Opl::EditorCreated(TTableEditForm* editor) {
    // the orders of the assignment and of the withdrawal
    AddOrderButton(editor, {.kinds = {QStringLiteral("Оплата")}});
    AddOrderButton(editor, {.name = QStringLiteral("bNAKAZ_NOM0"), .kinds = {QStringLiteral("ЗняттяОплати")}, .suffix = QStringLiteral("0")});
    // what the row's post gives: the grade, the category, the salary
    auto* group = new QGroupBox(tr("Оклад за посадою"), editor);
    group->setObjectName(QStringLiteral("GroupSalary"));
    auto* form = new QFormLayout(group);
    for (const auto& [name, caption] : {std::pair{"dic_tarif_id", tr("Тарифний розряд")}, std::pair{"kateg_nazva", tr("Категорія")},
                                        std::pair{"oklad_shtat", tr("Оклад на повну ставку")}, std::pair{"salary_stavka", tr("Оклад")},
                                        std::pair{"summastavka", tr("Сума * розмір ставки")}}) {
        auto* line = new QLineEdit(group);
        line->setObjectName(QString::fromLatin1(name));
        line->setReadOnly(true);
        line->setFocusPolicy(Qt::ClickFocus);
        form->addRow(caption, line);
    }
    auto* pickPost = new QPushButton(tr("Вибрати посаду (Ctrl+F1)"), group);
    pickPost->setObjectName(QStringLiteral("bPickPost"));
    pickPost->setAutoDefault(false);
    form->insertRow(0, pickPost);
    connect(pickPost, &QPushButton::clicked, editor, [this, editor] { Guarded([this, editor] { PickPost(editor); }); });
    // "Посада" shows the name of the worker's post, picked in the worker's posts window
    if (auto* post = qobject_cast<TLookupEdit*>(editor->Editor(kPost))) {
        post->setNameReader([this](const QVariant& code) {
            db::Transaction tr(d_s().database(), db::TransactionParams::readOnly());
            const QString name = PayPostName(tr, Worker(), code);
            tr.commit();
            return name;
        });
        post->setPicker([this, editor](const QString&) -> std::optional<QVariant> {
            staff::TFormZvit_Rabota picker(d_s().database(), Worker(), staff::TWorkerPostsMode::NotLeft, editor);
            if (picker.exec() != QDialog::Accepted || picker.aReg_kadr_rabota_id < 0)
                return std::nullopt;
            return QVariant(picker.aReg_kadr_rabota_id);
        });
    }
    if (QWidget* postBox = editor->Editor(kPost)) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), postBox);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, editor, [this, editor] { Guarded([this, editor] { PickPost(editor); }); });
    }
    if (auto* outer = qobject_cast<QVBoxLayout*>(editor->layout()))
        outer->insertWidget(1, group);
    const auto refresh = [this, editor] {
        Guarded([this, editor] {
            editor->Binding().store();
            refreshSalaryFields(editor);
        });
    };
    editor->setProperty("vcShownKind", editor->DataSet().value(kKind));
    QTimer::singleShot(0, editor, [this, editor] { Guarded([this, editor] { refreshSalaryFields(editor); }); });
    for (const char* field : {"REG_KADR_RABOTA_ID", "SUMMA"}) {
        QWidget* w = editor->Editor(QString::fromLatin1(field));
        if (auto* l = qobject_cast<TLookupEdit*>(w))
            connect(l, &TLookupEdit::valueChanged, editor, refresh);
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            connect(line, &QLineEdit::editingFinished, editor, refresh);
    }
    // choosing a kind proposes its percent (the automatic one where there is one) and amount
    const auto chosen = [this, editor] {
        if (!editor->isVisible())
            return;
        Guarded([this, editor] {
            editor->Binding().store();
            // only a kind other than the one the row had (the binding may have stored it already)
            const QVariant kind = editor->DataSet().value(kKind);
            if (kind == editor->property("vcShownKind"))
                return;
            editor->setProperty("vcShownKind", kind);
            kindChosen(editor);
            refreshSalaryFields(editor);
        });
    };
    QWidget* kindBox = editor->Editor(kKind);
    if (auto* l = qobject_cast<TLookupEdit*>(kindBox))
        connect(l, &TLookupEdit::valueChanged, editor, chosen);
    else if (auto* line = qobject_cast<QLineEdit*>(kindBox))
        connect(line, &QLineEdit::editingFinished, editor, chosen);
    addListColumn(editor);

    auto* calc = new QAction(tr("Розрахунок"), editor);
    calc->setObjectName(QStringLiteral("actCalculate"));
    calc->setShortcut(QKeySequence(Qt::Key_F3));
    calc->setShortcutContext(Qt::WindowShortcut);
    editor->addAction(calc);
    connect(calc, &QAction::triggered, editor, [this, editor] {
        editor->Binding().store();
        CalculateAmount(editor);
    });
    // leaving the percent computes an amount not yet given
    if (auto* percent = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("PROCENT"))))
        connect(percent, &QLineEdit::editingFinished, editor, [this, editor] {
            editor->Binding().store();
            const auto amount = PayAmountOf(editor->DataSet().value(QStringLiteral("SUMMA")));
            if (!amount || amount->units == 0)
                CalculateAmount(editor);
        });
}

// "Графа тарифік. списку": the tariff-list column of the chosen kind, only shown; entering it
// lands on the kind's picker button, and it follows every change of the kind.
void TFormReg_Kadr_Opl::addListColumn(TTableEditForm* editor) {
    auto* kindBox = qobject_cast<TLookupEdit*>(editor->Editor(kKind));
    const auto [fields, row] = EditorFormRow(editor, kindBox);
    if (row < 0)
        return;
    auto* column = new QLineEdit(editor);
    column->setObjectName(QStringLiteral("eVNazva"));
    column->setReadOnly(true);
    column->setFocusPolicy(Qt::ClickFocus);
    column->setText(editor->DataSet().value(QStringLiteral("V_NAZVA")).toString());
    fields->insertRow(row + 1, tr("Графа тарифік. списку"), column);
    if (auto* pick = kindBox->findChild<QToolButton*>(QStringLiteral("PickButton"))) {
        pick->setFocusPolicy(Qt::StrongFocus);
        PickerField(column, pick);
    }
    connect(kindBox, &TLookupEdit::valueChanged, column, [this, editor, column](const QVariant& kind) {
        Guarded([&] {
            QString name;
            if (!isNone(kind)) {
                db::Transaction rt(editor->DataSet().database(), db::TransactionParams::readOnly());
                db::Query q(editor->DataSet().database(), rt);
                q.prepare(QStringLiteral("select v.nazva from dic_opl o join dic_vid_opl v on v.dic_vid_opl_id = o.dic_vid_opl_id "
                                         "where o.dic_opl_id = :kind"));
                q.setParam(QStringLiteral("kind"), kind);
                name = q.scalar().toString();
                rt.commit();
            }
            column->setText(name);
        });
    });
}

bool TFormReg_Kadr_Opl::CalculateAmount(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const QVariant kind = ds.value(kKind);
    if (isNone(kind))
        return false;
    db::Transaction tr(ds.database(), db::TransactionParams::readOnly());
    tr.startIfNeeded();
    db::Query q(ds.database(), tr);
    q.prepare(QStringLiteral("select calculation_method from dic_opl where dic_opl_id = :kind"));
    q.setParam(QStringLiteral("kind"), kind);
    q.open();
    if (!q.next()) {
        q.close();
        tr.commit();
        return false;
    }
    const QString list = q.value(0).toString();
    q.close();

    const TWorkerKey worker = Worker();
    const int post = ds.value(kPost).toInt();
    const QDate date = WorkingDate();
    int staffRow = 0, staffType = 0, postCode = 0;
    if (!isNone(ds.value(kPost))) {
        db::Query p(ds.database(), tr);
        p.prepare(QStringLiteral("select r.reg_shtat_id, s.dic_med_prac_id, s.k4_prof from reg_kadr_rabota r "
                                 "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                                 "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
                                 "and s.reg_shtat_id = r.reg_shtat_id "
                                 "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n "
                                 "and r.reg_kadr_pd_id = :w and r.reg_kadr_rabota_id = :post"));
        BindWorkerKey(p, worker);
        p.setParam(QStringLiteral("post"), post);
        p.open();
        if (p.next()) {
            staffRow = p.value(0).toInt();
            staffType = p.value(1).toInt();
            postCode = p.value(2).toInt();
        }
        p.close();
    }
    const int category = staffRow ? GetQualificationCategory(worker, date, staffType, postCode, staffRow) : -1;
    const db::Decimal amount =
        staff::payments::CalcPostPaymentAmount(list, TPostKey{worker, post}, false, date, ds.value(QStringLiteral("PROCENT")).toDouble(),
                                     kind.toInt(), category, staffRow, ds.value(kPayId).toInt(), &tr);
    tr.commit();
    ds.setValue(QStringLiteral("SUMMA"), QVariant::fromValue(amount.rescaled(2)));
    editor->Binding().loadField(QStringLiteral("SUMMA"));
    refreshSalaryFields(editor);
    return true;
}

bool TFormReg_Kadr_Opl::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const TWorkerKey worker = Worker();
    // a post chosen by its number takes its institution columns from the post itself
    if (!isNone(ds.value(kPost))) {
        db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
        const TPayPost post = DefaultPayPost(rt, worker, ds.value(kPost).toInt(), false);
        rt.commit();
        if (!post.found) {
            editor->Editor(kPost)->setFocus();
            ShowError(tr("Працівник не має такої посади"));
            return false;
        }
        for (auto it = post.values.cbegin(); it != post.values.cend(); ++it)
            if (it.key().startsWith(QStringLiteral("ORG_")))
                ds.setValue(it.key(), it.value());
    }
    for (const char* f : {"OPL_FROM", "NAKAZ_DATA", "OPL_TO", "NAKAZ_DATA0"})
        if (IsDateBeforeBirth(editor->Editor(QString::fromLatin1(f)), WorkerRow()))
            return false;

    TPayCheckInput in;
    in.percent = ds.value(QStringLiteral("PROCENT"));
    in.amount = PayAmountOf(ds.value(QStringLiteral("SUMMA")));
    in.kind = ds.value(kKind).toInt();
    in.dateFrom = ds.asDate(QStringLiteral("OPL_FROM"));
    in.dateTo = ds.asDate(QStringLiteral("OPL_TO"));
    if (!PassFindings(editor, CheckPayLimits(in)))
        return false;
    // the payment check: the same post and kind in force, the percent and the sum, and the
    // questions about an incomplete granting or withdrawal order
    QVariantMap row;
    for (const auto& f : ds.fields())
        row.insert(f.name.toUpper(), ds.value(f.name));
    int code = 0;
    {
        db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
        code = TVerifyPayment::Validate(ds.database(), rt, row, [](const QString& question) { return AskYesNo(question); });
        rt.commit();
    }
    if (code != 0) {
        const TCheckFinding f = PayCheckFinding(code);
        FocusField(editor, f.field);
        if (!f.message.isEmpty())
            ShowError(f.message);
        return false;
    }
    if (!CheckDatesOrder(tr("Дата призначення оплати"), tr("Дата зняття оплати"), in.dateFrom, in.dateTo)) {
        editor->Editor(QStringLiteral("OPL_FROM"))->setFocus();
        return false;
    }
    return true;
}

} // namespace vc::cardtabs

#include "moc_PayTabForm.cpp"
