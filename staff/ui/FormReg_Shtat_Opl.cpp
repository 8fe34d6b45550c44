#include "staff/ui/FormReg_Shtat_Opl.h"
#include "shell/forms/DialogButtons.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Dates.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/PickerField.h"
#include "staff/PaymentValues.h"
#include "staff/StaffSql.h"
#include "staff/ui/DictionaryCombo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::staff {

namespace {


QVariant decimalFrom(const QLineEdit* e, bool* bad = nullptr)
{
    QString t = e->text().trimmed();
    if (bad)
        *bad = false;
    if (t.isEmpty())
        return {};
    t.replace(u',', u'.');
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(t, &ok);
    if (!ok) {
        if (bad)
            *bad = true;
        return {};
    }
    return QVariant::fromValue(d);
}

} // namespace

TFormReg_Shtat_Opl::TFormReg_Shtat_Opl(const TStaffKey& staff, QWidget* parent) : QWidget(parent), m_staff(staff)
{
    setObjectName(QStringLiteral("TFormReg_Shtat_Opl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    const auto act = [&](const char* name, const QString& caption, QKeySequence key, auto slot) {
        auto* a = bar->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    act("NewZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Новий"), Qt::Key_F7, &TFormReg_Shtat_Opl::NewRow);
    act("CopyZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Копія"), Qt::Key_F5, &TFormReg_Shtat_Opl::CopyRow);
    act("EditZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Змінити"), Qt::Key_F4, &TFormReg_Shtat_Opl::EditRow);
    act("DeleteZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Вилучити"), Qt::Key_F8, &TFormReg_Shtat_Opl::DeleteRow);
    act("PrintZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Друк"), Qt::Key_F11, &TFormReg_Shtat_Opl::Print);
    act("FilterZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Фiльтр"), Qt::Key_F12, &TFormReg_Shtat_Opl::Filter);
    act("CancelFilterZ", QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Скасувати фільтр"), Qt::Key_F9, [this] {
        m_from->setDate(QDate());
        m_to->setDate(QDate());
        m_view->setCurrentIndex(0);
        Filter();
    });
    layout->addWidget(bar);

    auto* top = new QHBoxLayout;
    m_addPaymentOn = new QCheckBox(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Сума встановленої мінімальної заробітної плати"), this);
    m_addPaymentOn->setObjectName(QStringLiteral("cbAddPayment"));
    m_addPayment = new QLineEdit(this);
    m_addPayment->setObjectName(QStringLiteral("eAddPayment"));
    m_addPaymentSave = new QPushButton(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Зберегти"), this);
    m_addPaymentSave->setObjectName(QStringLiteral("bAddPayment"));
    top->addWidget(m_addPaymentOn);
    top->addWidget(m_addPayment);
    top->addWidget(m_addPaymentSave);
    top->addStretch();
    layout->addLayout(top);
    connect(m_addPaymentOn, &QCheckBox::toggled, this, [this] { m_addPaymentSave->setEnabled(true); });
    connect(m_addPayment, &QLineEdit::textEdited, this, [this] { m_addPaymentSave->setEnabled(true); });
    connect(m_addPaymentSave, &QPushButton::clicked, this, &TFormReg_Shtat_Opl::SaveAddPayment);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumnCount(8);
    m_grid->setHorizontalHeaderLabels({QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Кільк.ст."), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Тип оплати"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Вид оплати"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Відсоток"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Сума"),
                                       QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата призначення"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата зняття"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Графа тарифікаційного списку")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { EditRow(); });
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormReg_Shtat_Opl::SortBy);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата призначення"), this));
    filter->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "з"), this));
    m_from = new TDateEdit(this);
    m_from->setObjectName(QStringLiteral("eFrom"));
    filter->addWidget(m_from);
    filter->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "по"), this));
    m_to = new TDateEdit(this);
    m_to->setObjectName(QStringLiteral("eTo"));
    filter->addWidget(m_to);
    filter->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Показувати"), this));
    m_view = new QComboBox(this);
    m_view->setObjectName(QStringLiteral("cbView"));
    m_view->addItems({QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "діючі рядки"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "рядки, які закінчили дію"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "всі рядки")});
    filter->addWidget(m_view);
    m_auto = new QCheckBox(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "авто"), this);
    m_auto->setObjectName(QStringLiteral("cbAuto"));
    filter->addWidget(m_auto);
    filter->addStretch();
    layout->addLayout(filter);
    const auto autoFilter = [this] {
        if (m_auto->isChecked())
            Filter();
    };
    connect(m_view, &QComboBox::currentIndexChanged, this, autoFilter);
    connect(m_from, &TDateEdit::dateChanged, this, autoFilter);
    connect(m_to, &TDateEdit::dateChanged, this, autoFilter);
    connect(m_auto, &QCheckBox::toggled, this, autoFilter);
}

void TFormReg_Shtat_Opl::Refresh()
{
    const bool blocked = m_auto->blockSignals(true);
    m_from->setDate(QDate());
    m_to->setDate(QDate());
    m_view->blockSignals(true);
    m_view->setCurrentIndex(0);
    m_view->blockSignals(false);
    m_auto->blockSignals(blocked);
    Filter();
    try {
        const QVariant v = StaffAddPayment(m_staff);
        m_addPaymentRead = v;
        m_addPayment->setText(isNullValue(v) ? QString() : moneyValue(v).toString());
        m_addPaymentOn->blockSignals(true);
        m_addPaymentOn->setChecked(!isNullValue(v) && moneyValue(v) > db::Decimal(0, 2));
        m_addPaymentOn->blockSignals(false);
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    m_addPaymentSave->setEnabled(false);
}

void TFormReg_Shtat_Opl::Filter()
{
    const int keep = currentIndex() >= 0 ? m_rows.at(currentIndex()).Id : 0;
    try {
        m_rows = ListStaffPaymentRows(m_staff, TPaymentView(m_view->currentIndex()), m_from->date(), m_to->date(),
                                      PayWorkingDate());
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Не вдалося прочитати записи про оплату:") + u'\n' + QString::fromUtf8(e.what()));
        m_rows.clear();
    }
    sortRows();
    showRows(keep);
}

QStringList TFormReg_Shtat_Opl::cells(const TStaffPaymentRow& r) const
{
    return {r.Rates.toString(),
            r.TypeName,
            r.KindName,
            isNullValue(r.Percent) ? QString() : QString::number(doubleValue(r.Percent)),
            isNullValue(r.Amount) ? QString() : moneyValue(r.Amount).toString(),
            DateText(r.From),
            DateText(r.To),
            r.ListColumnName};
}

void TFormReg_Shtat_Opl::SortBy(int column)
{
    const int keep = currentIndex() >= 0 ? m_rows.at(currentIndex()).Id : 0;
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    sortRows();
    showRows(keep);
}

void TFormReg_Shtat_Opl::sortRows()
{
    const int column = m_sortColumn;
    const auto key = [column](const TStaffPaymentRow& r) -> QVariant {
        switch (column) {
        case 0: return r.Rates.toDouble();
        case 1: return r.TypeName;
        case 2: return r.KindName;
        case 3: return doubleValue(r.Percent);
        case 4: return moneyValue(r.Amount).toDouble();
        case 5: return r.From;
        case 6: return r.To;
        default: return r.ListColumnName;
        }
    };
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const TStaffPaymentRow& a, const TStaffPaymentRow& b) {
        const QPartialOrdering c = QVariant::compare(key(a), key(b));
        const int ka = intValue(a.Kind), kb = intValue(b.Kind);
        const bool less = c == QPartialOrdering::Less ||
                          (c == QPartialOrdering::Equivalent && (ka < kb || (ka == kb && a.From < b.From)));
        const bool greater = c == QPartialOrdering::Greater ||
                             (c == QPartialOrdering::Equivalent && (ka > kb || (ka == kb && a.From > b.From)));
        return m_ascending ? less : greater;
    });
    m_grid->horizontalHeader()->setSortIndicator(column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TFormReg_Shtat_Opl::showRows(int keepId)
{
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const QStringList texts = cells(m_rows.at(i));
        for (int c = 0; c < texts.size(); ++c)
            m_grid->setItem(i, c, new QTableWidgetItem(texts.at(c)));
        if (m_rows.at(i).Id == keepId)
            m_grid->setCurrentCell(i, 0);
    }
    if (m_grid->currentRow() < 0 && !m_rows.isEmpty())
        m_grid->setCurrentCell(0, 0);
    KeepColumnTitlesWhole(m_grid);
}

int TFormReg_Shtat_Opl::currentIndex() const
{
    const int r = m_grid ? m_grid->currentRow() : -1;
    return r >= 0 && r < m_rows.size() ? r : -1;
}

void TFormReg_Shtat_Opl::edit(TStaffPaymentRow row)
{
    TFormReg_Shtat_OplEd editor(row, row.Id <= 0, this);
    if (editor.exec() == QDialog::Accepted) {
        Filter();
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows.at(i).Id == editor.Row().Id)
                m_grid->setCurrentCell(i, 0);
    } else if (editor.ListStale()) {
        Filter(); // what another user stored, or the row gone
    }
}

void TFormReg_Shtat_Opl::NewRow()
{
    TStaffPaymentRow row;
    row.Staff = m_staff;
    row.From = QDate(PayWorkingDate().year(), 1, 1);
    edit(row);
}

void TFormReg_Shtat_Opl::CopyRow()
{
    const int i = currentIndex();
    if (i < 0)
        return;
    TStaffPaymentRow row = m_rows.at(i);
    row.Id = 0;
    row.From = PayWorkingDate();
    row.To = QDate();
    row.SalaryList = QVariant();
    edit(row);
}

void TFormReg_Shtat_Opl::EditRow()
{
    const int i = currentIndex();
    if (i >= 0)
        edit(m_rows.at(i));
}

void TFormReg_Shtat_Opl::DeleteRow()
{
    const int i = currentIndex();
    if (i < 0)
        return;
    if (MessageDialog(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return;
    try {
        DeleteStaffPaymentRow(m_rows.at(i));
    } catch (const db::DbError& e) {
        WriteLog(QString::fromUtf8(e.what()));
        // another user changed or deleted the row: its own words say so
        if (e.isStaleRow())
            ShowError(e.text());
        else
            ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Запис не вилучено:") + u'\n' + e.text());
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Запис не вилучено:") + u'\n' + QString::fromUtf8(e.what()));
    }
    Filter();
}

void TFormReg_Shtat_Opl::Print()
{
    if (m_rows.isEmpty())
        return;
    TMemoryGrid grid;
    const char* names[8] = {"STAVKA", "T_NAZVA", "O_NAZVA", "PROCENT", "SUMMA", "OPL_FROM", "OPL_TO", "V_NAZVA"};
    for (int c = 0; c < 8; ++c)
        grid.addField(QLatin1String(names[c]), TFieldType::ftString, m_grid->horizontalHeaderItem(c)->text());
    for (const TStaffPaymentRow& r : m_rows) {
        QVariantList values;
        for (const QString& t : cells(r))
            values << t;
        grid.rows << values;
    }
    ExportGridToSpreadsheet(grid, nullptr, 0, QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Оплата праці"));
}

void TFormReg_Shtat_Opl::SaveAddPayment()
{
    if (!m_addPaymentOn->isChecked())
        m_addPayment->setText(QStringLiteral("0"));
    const QString notSaved = QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Значення мінімальної заробітної плати НЕ ЗБЕРЕЖЕНО");
    bool ok = false;
    const db::Decimal amount = db::Decimal::fromString(m_addPayment->text().trimmed(), &ok);
    if (!ok) {
        WriteLog(QStringLiteral("minimum-salary top-up not a number: ") + m_addPayment->text());
        ShowError(notSaved);
        return;
    }
    const db::Decimal stored = RoundDecimal(amount, 2);
    try {
        SetStaffAddPayment(m_staff, stored, m_addPaymentRead);
    } catch (const db::DbError& e) {
        WriteLog(QString::fromUtf8(e.what()));
        // another user changed the top-up or deleted the post: the shared words say which
        if (e.isStaleRow())
            ShowError(e.text());
        else if (e.isForUser())
            ShowError(notSaved + u'\n' + e.text());
        else
            ShowError(notSaved);
        return;
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(notSaved);
        return;
    }
    m_addPaymentRead = QVariant::fromValue(stored.rescaled(2));
    ShowInfo(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Значення мінімальної заробітної плати змінено"));
}

// ---------------------------------------------------------------------------------------------

TFormReg_Shtat_OplEd::TFormReg_Shtat_OplEd(const TStaffPaymentRow& row, bool inserting, QWidget* parent)
    : TFParentEd(parent), m_row(row), m_read(row)
{
    setObjectName(QStringLiteral("TFormReg_Shtat_OplEd"));
    setWindowTitle(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Оплата праці"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    QString post, grade;
    QString rates;
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        db::Query q(tr.database(), tr);
        q.prepare(QStringLiteral("select nazva, stavka, dic_tarif_id from reg_shtat where ") + staffWhere());
        q.setParams(staffParams(row.Staff));
        q.execute();
        if (q.next()) {
            post = q.value(0).toString();
            rates = moneyValue(q.value(1)).toString();
            grade = isNullValue(q.value(2)) ? QString() : QString::number(intValue(q.value(2)));
        }
        q.close();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    const auto shown = [&](const QString& caption, const QString& text, const char* name) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        form->addRow(caption, e);
        return e;
    };
    shown(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Посада"), post, "ePosada");
    shown(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Кількість ставок"), rates, "eStavka");
    shown(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Тарифний розряд"), grade, "eTarif");
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cbType"));
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Тип оплати"), m_type);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbKind"));
    auto* reset = new QPushButton(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Скинути"), this);
    reset->setObjectName(QStringLiteral("bReset"));
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("bKind"));
    pick->setText(QStringLiteral("..."));
    pick->setToolTip(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Вибрати (Ctrl+F1)"));
    connect(pick, &QToolButton::clicked, this, &TFormReg_Shtat_OplEd::pickKind);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_kind, 1);
    kindRow->addWidget(pick);
    kindRow->addWidget(reset);
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Вид оплати"), kindRow);
    m_listColumn = shown(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Графа тарифік. списку"), row.ListColumnName, "eVNazva");
    // the column comes with the kind: a click in it lands on the kind's picker
    m_listColumn->setFocusPolicy(Qt::ClickFocus);
    PickerField(m_listColumn, pick);
    m_percent = new QLineEdit(this);
    m_percent->setObjectName(QStringLiteral("ePercent"));
    m_percent->setMaxLength(6);
    auto* calc = new QPushButton(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Розрахунок (F3)"), this);
    calc->setObjectName(QStringLiteral("bCalc"));
    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(m_percent, 1);
    percentRow->addWidget(calc);
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Відсоток"), percentRow);
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("eSumma"));
    m_amount->setMaxLength(12);
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Сума"), m_amount);
    m_from = new TDateEdit(this);
    m_from->setObjectName(QStringLiteral("eFrom"));
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата призначення"), m_from);
    m_to = new TDateEdit(this);
    m_to->setObjectName(QStringLiteral("eTo"));
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата зняття"), m_to);
    m_salaryList = new QComboBox(this);
    m_salaryList->setObjectName(QStringLiteral("cbSalaryList"));
    m_salaryList->addItem(QString(), QVariant());
    m_salaryList->addItem(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "так"), 1);
    m_salaryList->addItem(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "ні"), 0);
    form->addRow(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Показувати в тариф. списку"), m_salaryList);

    const auto [ok, cancel] = AddDialogButtons(layout);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(calc, &QPushButton::clicked, this, &TFormReg_Shtat_OplEd::CalculateSum);
    connect(reset, &QPushButton::clicked, this, [this] {
        m_type->setCurrentIndex(0);
        m_kind->setCurrentIndex(0);
        m_percent->clear();
        m_amount->clear();
        m_listColumn->clear();
    });

    // the type restricts the kinds; the row's own kind stays findable
    try {
        FillDictionaryCombo(m_type, QStringLiteral("select dic_tip_opl_id, nazva from dic_tip_opl order by dic_tip_opl_id"),
                            {}, 0);
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    if (!inserting) {
        const int at = m_type->findText(row.TypeName);
        m_type->setCurrentIndex(at < 0 ? 0 : at);
    }
    fillKinds();
    if (!isNullValue(row.Kind)) {
        const int at = m_kind->findData(intValue(row.Kind));
        m_kind->blockSignals(true);
        m_kind->setCurrentIndex(at < 0 ? 0 : at);
        m_kind->blockSignals(false);
    }
    m_percent->setText(isNullValue(row.Percent) ? QString() : QString::number(doubleValue(row.Percent)));
    m_amount->setText(isNullValue(row.Amount) ? QString() : moneyValue(row.Amount).toString());
    m_from->setDate(row.From);
    m_to->setDate(row.To);
    m_salaryList->setCurrentIndex(isNullValue(row.SalaryList) ? 0 : intValue(row.SalaryList) == 1 ? 1 : 2);
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        fillKinds();
        m_percent->clear();
        m_amount->clear();
        m_listColumn->clear();
    });
    connect(m_kind, &QComboBox::activated, this, [this] { kindChosen(); });
    connect(m_percent, &QLineEdit::editingFinished, this, [this] {
        bool bad = false;
        const QVariant a = decimalFrom(m_amount, &bad);
        if (!bad && (isNullValue(a) || moneyValue(a) == db::Decimal(0, 2)))
            CalculateSum();
    });
    // the picker is a tab stop only while no kind is chosen
    const auto pickerTabStop = [this, pick] { pick->setFocusPolicy(isNullValue(m_kind->currentData()) ? Qt::StrongFocus : Qt::ClickFocus); };
    connect(m_kind, &QComboBox::currentIndexChanged, this, pickerTabStop);
    connect(m_type, &QComboBox::currentIndexChanged, this, pickerTabStop);
    pickerTabStop();
    m_type->setFocus();
}

void TFormReg_Shtat_OplEd::fillKinds()
{
    const int type = m_type->currentData().toInt();
    const bool blocked = m_kind->blockSignals(true);
    try {
        FillDictionaryCombo(m_kind,
                            QStringLiteral("select dic_opl_id, nazva from dic_opl where (dic_tip_opl_id = :t or 0 = :t) "
                                           "order by dic_opl_id"),
                            {{QStringLiteral("t"), type}});
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    m_kind->blockSignals(blocked);
}

void TFormReg_Shtat_OplEd::kindChosen()
{
    const QVariant kind = m_kind->currentData();
    if (isNullValue(kind))
        return;
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        db::Query q(tr.database(), tr);
        q.prepare(QStringLiteral("select o.procent, o.summa, v.nazva, t.nazva from dic_opl o left join dic_vid_opl v on "
                                 "o.dic_vid_opl_id = v.dic_vid_opl_id left join dic_tip_opl t on o.dic_tip_opl_id = "
                                 "t.dic_tip_opl_id where o.dic_opl_id = :k"));
        q.setParam(QStringLiteral("k"), kind);
        q.execute();
        if (q.next()) {
            const double category = StaffCategoryPercent(m_row.Staff, intValue(kind));
            m_percent->setText(category != -1 ? QString::number(category)
                                              : isNullValue(q.value(0)) ? QString() : QString::number(doubleValue(q.value(0))));
            m_amount->setText(isNullValue(q.value(1)) ? QString() : moneyValue(q.value(1)).toString());
            m_listColumn->setText(q.value(2).toString().trimmed());
        }
        q.close();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}

void TFormReg_Shtat_OplEd::pickKind()
{
    const TPickResult r = dictionaries::PickPaymentKind(this, m_kind->currentText());
    if (!r.chosen || r.id == -1)
        return;
    // the kinds of every type, so that the chosen one is listed
    m_type->blockSignals(true);
    m_type->setCurrentIndex(0);
    m_type->blockSignals(false);
    fillKinds();
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(r.id)));
    kindChosen();
    focusNextChild();
}

void TFormReg_Shtat_OplEd::CalculateSum()
{
    const QVariant kind = m_kind->currentData();
    if (isNullValue(kind))
        return;
    QString t = m_percent->text().trimmed();
    t.replace(u',', u'.');
    const double percent = t.isEmpty() ? 0 : t.toDouble();
    try {
        m_amount->setText(payments::GetStaffPaymentValue(m_row.Staff, intValue(kind), percent).rescaled(2).toString());
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Не вдалося розрахувати суму:") + u'\n' + QString::fromUtf8(e.what()));
    }
}

bool TFormReg_Shtat_OplEd::pull()
{
    m_row.Kind = m_kind->currentData();
    QString t = m_percent->text().trimmed();
    t.replace(u',', u'.');
    bool ok = true;
    m_row.Percent = t.isEmpty() ? QVariant() : QVariant(t.toDouble(&ok));
    if (!ok) {
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Некоректне значення в полі \"Відсоток\"!"));
        m_percent->setFocus();
        return false;
    }
    bool bad = false;
    m_row.Amount = decimalFrom(m_amount, &bad);
    if (bad) {
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Некоректне значення в полі \"Сума\"!"));
        m_amount->setFocus();
        return false;
    }
    m_row.From = m_from->date();
    m_row.To = m_to->date();
    m_row.SalaryList = m_salaryList->currentData();
    return true;
}

bool TFormReg_Shtat_OplEd::Save()
{
    if (!pull())
        return false;
    if (!isNullValue(m_row.Percent) && doubleValue(m_row.Percent) > 1000) {
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Занадто велике значення в полі \"Відсоток\"!"));
        m_percent->setFocus();
        return false;
    }
    if (!isNullValue(m_row.Amount) && moneyValue(m_row.Amount) > db::Decimal(1000000, 2) &&
        !AskYesNo(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Занадто велике значення в полі \"Сума\" (%1)!\r\nПродовжити?").arg(moneyValue(m_row.Amount).toString()))) {
        m_amount->setFocus();
        return false;
    }
    if (!CheckDatesOrder(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата призначення"), QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Дата зняття"), m_row.From, m_row.To)) {
        m_from->setFocus();
        return false;
    }
    if (isNullValue(m_row.Kind)) {
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Необхідно вибрати тип та вид оплати."));
        m_type->setFocus();
        return false;
    }
    try {
        StoreStaffPaymentRow(m_row, m_row.Id > 0 ? &m_read : nullptr);
    } catch (const db::DbError& e) {
        WriteLog(QString::fromUtf8(e.what()));
        // another user changed or deleted the row: its own words say so, the typing stays, and
        // the list is read again when the editor is left
        if (e.isStaleRow()) {
            m_listStale = true;
            ShowError(e.text());
        } else {
            ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Запис про оплату не збережено:") + u'\n' + e.text());
        }
        return false;
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_Shtat_Opl", "Запис про оплату не збережено:") + u'\n' + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TFormReg_Shtat_OplEd::accept()
{
    if (Save())
        TFParentEd::accept();
}

void TFormReg_Shtat_OplEd::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::ControlModifier && (m_type->hasFocus() || m_kind->hasFocus())) {
        pickKind();
        return;
    }
    if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier) {
        if (QWidget* f = focusWidget()) {
            focusNextChild();
            f->setFocus();
        }
        CalculateSum();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

} // namespace vc::staff

#include "moc_FormReg_Shtat_Opl.cpp"
