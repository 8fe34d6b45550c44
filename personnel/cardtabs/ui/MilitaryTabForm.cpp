#include "personnel/cardtabs/ui/MilitaryTabForm.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/DataSet.h"
#include "core/ui/GridRoutines.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/cardtabs/MilitaryRules.h"
#include "personnel/cardtabs/MilitaryTab.h"
#include "office/export/SuiteChoice.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::cardtabs {

namespace {

// The name of a dictionary row ("" when there is none); the values are bound.
QString nameOf(db::Transaction& tx, const QString& sql, const QVariantList& values) {
    for (const QVariant& v : values)
        if (isNone(v))
            return QString();
    tx.startIfNeeded();
    db::Query q(tx.database(), tx);
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.setParam(i, values.at(i));
    q.open();
    const QString name = q.next() ? q.value(0).toString() : QString();
    q.close();
    return name;
}
// The name of a dictionary row read in a transaction of its own ("" when there is none).
QString readName(db::Database& database, const QString& sql, const QVariantList& values) {
    db::Transaction rt(database, db::TransactionParams::readOnly());
    const QString name = nameOf(rt, sql, values);
    rt.commit();
    return name;
}
} // namespace

// --- the notice dialog

namespace {
// A plain text box that keeps at most `limit` characters.
QPlainTextEdit* limitedText(int limit, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    // five lines shown; more scroll
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 5 + 2 * edit->frameWidth() + 8);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const QString text = edit->toPlainText();
        if (text.size() > limit) {
            const QSignalBlocker b(edit);
            edit->setPlainText(text.left(limit));
            edit->moveCursor(QTextCursor::End);
        }
    });
    return edit;
}
} // namespace

TFormReg_Kadr_ViyskChange::TFormReg_Kadr_ViyskChange(const TMilitaryNotice& notice, QWidget* parent)
    : QDialog(parent), m_notice(notice) {
    setObjectName(QStringLiteral("TFormReg_Kadr_ViyskChange"));
    setWindowTitle(tr("Повідомлення про зміну облікових даних"));
    auto* outer = new QVBoxLayout(this);
    auto* numberBox = new QGroupBox(tr("Номер та дата повідомлення"), this);
    auto* numberRow = new QHBoxLayout(numberBox);
    m_number = new QLineEdit(notice.number, numberBox);
    m_number->setObjectName(QStringLiteral("EditNumber"));
    m_number->setMaxLength(32);
    m_date = new TDateEdit(numberBox);
    m_date->setObjectName(QStringLiteral("DateEditMessage"));
    m_date->setDate(notice.date);
    numberRow->addWidget(m_number, 1);
    numberRow->addWidget(m_date);
    outer->addWidget(numberBox);
    auto* changesBox = new QGroupBox(tr("Зміна облікових даних"), this);
    (new QVBoxLayout(changesBox))->addWidget(m_changes = limitedText(1024, changesBox));
    m_changes->setObjectName(QStringLiteral("MemoChanges"));
    m_changes->setPlainText(notice.changes);
    outer->addWidget(changesBox);
    auto* basisBox = new QGroupBox(tr("Підстава для зміни"), this);
    (new QVBoxLayout(basisBox))->addWidget(m_basis = limitedText(1024, basisBox));
    m_basis->setObjectName(QStringLiteral("MemoBasis"));
    m_basis->setPlainText(notice.basis);
    outer->addWidget(basisBox);
    m_update = new QCheckBox(tr("Оновити номер та дату повідомлення"), this);
    m_update->setObjectName(QStringLiteral("CheckBoxUpdate"));
    m_update->setChecked(notice.id == 0); // ticked for a new notice
    outer->addWidget(m_update);
    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("bSave"));
    save->setToolTip(tr("Зберегти (F2)"));
    auto* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &QDialog::accept);
    outer->addWidget(buttons);
    resize(560, sizeHint().height());
}

TMilitaryNotice TFormReg_Kadr_ViyskChange::Notice() const {
    TMilitaryNotice n = m_notice;
    n.number = m_number->text().trimmed();
    n.date = m_date->date();
    n.changes = m_changes->toPlainText();
    n.basis = m_basis->toPlainText();
    return n;
}

bool TFormReg_Kadr_ViyskChange::UpdateRegistration() const { return m_update->isChecked(); }

// --- the tab

namespace {
// The editor's fields in two columns, the right one from `firstOfRight` on: one column of them
// all would not fit the screen.
void splitIntoTwoColumns(TTableEditForm* editor, const QString& firstOfRight) {
    const auto [left, from] = EditorFormRow(editor, editor->Editor(firstOfRight));
    auto* outer = qobject_cast<QBoxLayout*>(editor->layout());
    if (!outer || from < 0)
        return;
    auto* right = new QFormLayout;
    right->setObjectName(QStringLiteral("FieldsLayoutRight"));
    right->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    while (left->rowCount() > from) {
        const QFormLayout::TakeRowResult row = left->takeRow(from);
        QWidget* label = row.labelItem ? row.labelItem->widget() : nullptr;
        QWidget* field = row.fieldItem ? row.fieldItem->widget() : nullptr;
        delete row.labelItem;
        delete row.fieldItem;
        if (label && field)
            right->addRow(label, field);
        else if (field)
            right->addRow(field);
    }
    const int at = outer->indexOf(left);
    outer->removeItem(left);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    outer->insertLayout(at < 0 ? 0 : at, columns);
}

// The time of the document's issue beside its date: "час", typed as hours and minutes.
void addIssueTime(TTableEditForm* editor) {
    QWidget* date = editor->Editor(QStringLiteral("DOCDATE"));
    const auto [fields, row] = EditorFormRow(editor, date);
    if (row < 0)
        return;
    fields->removeWidget(date);
    auto* holder = new QWidget(editor);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(date, 1);
    auto* caption = new QLabel(TFormReg_Kadr_Viysk::tr("час"), holder);
    caption->setObjectName(QStringLiteral("lVODTIME"));
    line->addWidget(caption);
    auto* time = new QLineEdit(holder);
    time->setObjectName(QStringLiteral("eVODTIME"));
    time->setInputMask(QStringLiteral("00:00"));
    time->setMaxLength(5);
    time->setFixedWidth(time->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 16);
    caption->setBuddy(time);
    line->addWidget(time);
    fields->setWidget(row, QFormLayout::FieldRole, holder);
    QWidget::setTabOrder(date, time);
    const QTime stored = editor->DataSet().value(QStringLiteral("VODTIME")).toTime();
    if (stored.isValid())
        time->setText(stored.toString(QStringLiteral("hh:mm")));
}

// The typed time into VODTIME: blank is none; false (told, focused) for a time that is none.
bool storeIssueTime(TTableEditForm* editor) {
    auto* time = editor->findChild<QLineEdit*>(QStringLiteral("eVODTIME"));
    if (!time)
        return true;
    QString digits = time->text();
    digits.remove(QLatin1Char(':')).remove(QLatin1Char(' '));
    db::DataSet& ds = editor->DataSet();
    if (digits.isEmpty()) {
        if (!ds.value(QStringLiteral("VODTIME")).isNull())
            ds.setValue(QStringLiteral("VODTIME"), QVariant());
        return true;
    }
    const QTime value = QTime::fromString(time->text(), QStringLiteral("hh:mm"));
    if (!value.isValid()) {
        time->setFocus();
        ShowError(TFormReg_Kadr_Viysk::tr("Некоректний час видачі документа: %1").arg(time->text()));
        return false;
    }
    if (ds.value(QStringLiteral("VODTIME")).toTime() != value)
        ds.setValue(QStringLiteral("VODTIME"), value);
    return true;
}
} // namespace

void TFormReg_Kadr_Viysk::EditorCreated(TTableEditForm* editor) {
    splitIntoTwoColumns(editor, QStringLiteral("MP"));
    addIssueTime(editor);
    db::DataSet& ds = editor->DataSet();
    db::Database& database = ds.database();
    auto* composition = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_RID_VIYSK_ID")));
    auto* profile = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_SKLAD_ID")));
    if (profile) {
        profile->setNameReader([&ds, &database](const QVariant& id) {
            return readName(database, QStringLiteral("select nazva from dic_sklad where dic_rid_viysk_id = ? and dic_sklad_id = ?"),
                            {ds.value(QStringLiteral("DIC_RID_VIYSK_ID")), id});
        });
        profile->setPicker([editor, &ds](const QString& shown) -> std::optional<QVariant> {
            const QVariant c = ds.value(QStringLiteral("DIC_RID_VIYSK_ID"));
            const int corps = c.isValid() && !c.isNull() && c.toInt() > 0 ? c.toInt() : -1;
            const std::optional<TSkladChoice> chosen = PickSkladProfile(editor, corps, shown);
            if (!chosen)
                return std::nullopt;
            if (corps <= 0 && chosen->composition > 0)
                ds.setValue(QStringLiteral("DIC_RID_VIYSK_ID"), chosen->composition);
            return QVariant(chosen->id);
        });
        // Another composition: the profile shown is that composition's, or none.
        if (composition)
            connect(composition, &TLookupEdit::valueChanged, profile, [profile] { profile->refreshName(); });
    }
    const struct {
        const char* region;
        const char* office;
    } pairs[] = {{"VIYSKOMAT_DIC_OBLAST_ID", "DIC_VIYSKOMAT_ID"}, {"ADDRESS_VIYSKOMAT_DIC_OBLAST_ID", "ADDRESS_DIC_VIYSKOMAT_ID"}};
    for (const auto& pair : pairs) {
        auto* office = qobject_cast<TLookupEdit*>(editor->Editor(QString::fromLatin1(pair.office)));
        if (!office)
            continue;
        const QString regionField = QString::fromLatin1(pair.region);
        const bool registration = QLatin1String(pair.office) == QLatin1String("DIC_VIYSKOMAT_ID");
        office->setNameReader([&ds, &database, regionField](const QVariant& id) {
            return readName(database, QStringLiteral("select nazva from dic_viyskomat where dic_oblast_id = ? and dic_viyskomat_id = ?"),
                            {ds.value(regionField), id});
        });
        office->setPicker([editor, &ds, regionField, registration](const QString& shown) -> std::optional<QVariant> {
            const QVariant r = ds.value(regionField);
            const auto chosen = PickMilitaryOfficeInTwoSteps(editor, r.isValid() && !r.isNull() ? r.toInt() : 0, shown);
            if (!chosen)
                return std::nullopt;
            ds.setValue(regionField, chosen->first);
            // The first office given is also the one of the place of residence.
            if (registration) {
                auto* residence = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("ADDRESS_DIC_VIYSKOMAT_ID")));
                if (residence && residence->displayName().trimmed().isEmpty()) {
                    ds.setValue(QStringLiteral("ADDRESS_VIYSKOMAT_DIC_OBLAST_ID"), chosen->first);
                    residence->setValue(chosen->second);
                    residence->refreshName();
                }
            }
            return QVariant(chosen->second);
        });
    }
}

TFormReg_Kadr_Viysk::TFormReg_Kadr_Viysk(QWidget* parent) : TCardTabForm(Reg_Kadr_Viysk(), parent) {
    auto* panel = new QGroupBox(tr("Зміна облікових даних"));
    panel->setObjectName(QStringLiteral("PanelChanges"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* tools = new QToolBar(panel);
    tools->setObjectName(QStringLiteral("ToolBarChanges"));
    layout->addWidget(tools);
    m_noticeGrid = new QTableWidget(0, 4, panel);
    m_noticeGrid->setObjectName(QStringLiteral("GridChanges"));
    m_noticeGrid->setHorizontalHeaderLabels(
        {tr("Номер повідомлення"), tr("Дата повідомлення"), tr("Зміна облікових даних"), tr("Підстава для зміни")});
    m_noticeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_noticeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_noticeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_noticeGrid->setSortingEnabled(false);
    m_noticeGrid->verticalHeader()->hide();
    m_noticeGrid->horizontalHeader()->setStretchLastSection(true);
    SetDescribedColumnWidth(m_noticeGrid, 0, 130);
    SetDescribedColumnWidth(m_noticeGrid, 1, 110);
    SetDescribedColumnWidth(m_noticeGrid, 2, 300);
    KeepColumnTitlesWhole(m_noticeGrid);
    layout->addWidget(m_noticeGrid);
    const auto add = [&](const QString& name, const QString& caption, const std::function<void()>& run) {
        auto* a = new QAction(caption, panel);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, run] { Guarded(run); });
        tools->addAction(a);
    };
    add(QStringLiteral("actNoticeNew"), tr("Новий"), [this] { NewNotice(); });
    add(QStringLiteral("actNoticeEdit"), tr("Змінити"), [this] { EditNotice(); });
    add(QStringLiteral("actNoticeDelete"), tr("Вилучити"), [this] { DeleteNotice(); });
    add(QStringLiteral("actNoticePrint"), tr("Друк повідомлення"), [this] { PrintNotice(); });
    connect(m_noticeGrid, &QTableWidget::cellDoubleClicked, this, [this] { Guarded([this] { EditNotice(); }); });
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("rxSplitter1")))
        splitter->insertWidget(1, panel);
}

void TFormReg_Kadr_Viysk::AfterFilter() { FillNotices(); }

void TFormReg_Kadr_Viysk::FillNotices() {
    const int keep = currentNotice() ? currentNotice()->id : 0;
    m_notices = ReadMilitaryNotices(d_s().database(), Worker());
    m_noticeGrid->setRowCount(int(m_notices.size()));
    int current = m_notices.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_notices.size(); ++i) {
        const TMilitaryNotice& n = m_notices.at(i);
        const QStringList cells{n.number, n.date.toString(QStringLiteral("dd.MM.yyyy")), n.changes, n.basis};
        for (int c = 0; c < cells.size(); ++c)
            m_noticeGrid->setItem(i, c, new QTableWidgetItem(cells.at(c)));
        if (n.id == keep)
            current = i;
    }
    if (current >= 0)
        m_noticeGrid->setCurrentCell(current, 0);
}

const TMilitaryNotice* TFormReg_Kadr_Viysk::currentNotice() const {
    const int row = m_noticeGrid ? m_noticeGrid->currentRow() : -1;
    return row >= 0 && row < m_notices.size() ? &m_notices.at(row) : nullptr;
}

bool TFormReg_Kadr_Viysk::runNotice(const TMilitaryNotice& notice) {
    TFormReg_Kadr_ViyskChange dialog(notice, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // the notice and the copy of its number and date: one transaction
    SaveMilitaryNotice(d_s().database(), Worker(), dialog.Notice(), dialog.UpdateRegistration());
    SetModified();
    ApplyFilter();
    return true;
}

bool TFormReg_Kadr_Viysk::NewNotice() { return runNotice(TMilitaryNotice{}); }

bool TFormReg_Kadr_Viysk::EditNotice() {
    const TMilitaryNotice* n = currentNotice();
    return n && runNotice(*n);
}

bool TFormReg_Kadr_Viysk::DeleteNotice() {
    const TMilitaryNotice* n = currentNotice();
    if (!n || MessageDialog(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                            {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    DeleteMilitaryNotice(d_s().database(), Worker(), n->id);
    SetModified();
    ApplyFilter();
    return true;
}

bool TFormReg_Kadr_Viysk::PrintNotice(int suite) {
    const TMilitaryNotice* n = currentNotice();
    if (!n)
        return false;
    if (suite == 0)
        suite = ChooseTextApplication();
    if (suite == 0)
        return false;
    return PrintMilitaryNotice(d_s().database(), Worker(), *n, suite);
}

QVariantMap TFormReg_Kadr_Viysk::NewRowValues() const {
    // both offices in the worker's region until one is chosen
    const int region = Worker().Institution.Region;
    return {{QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID"), region}, {QStringLiteral("ADDRESS_VIYSKOMAT_DIC_OBLAST_ID"), region}};
}

bool TFormReg_Kadr_Viysk::CheckRow(TTableEditForm* editor) {
    if (!storeIssueTime(editor))
        return false;
    db::DataSet& ds = editor->DataSet();
    db::Transaction& tx = ds.updateTransaction();
    const QVariant relation = ds.value(QStringLiteral("VIDNOSHENNYA"));
    ds.setValue(QStringLiteral("DIC_GR_OBLIK_ID"),
                NormalisedRegistrationGroup(relation, ds.value(QStringLiteral("DIC_GR_OBLIK_ID"))));
    if (RelationNeedsNoService(relation))
        for (const char* f : {"DIC_RID_VIYSK_ID", "DIC_VIYSK_ZVAN_ID", "VIYSKOMAT_DIC_OBLAST_ID", "DIC_VIYSKOMAT_ID",
                              "ADDRESS_VIYSKOMAT_DIC_OBLAST_ID", "ADDRESS_DIC_VIYSKOMAT_ID"})
            ds.setValue(QString::fromLatin1(f), QVariant());
    // officers have no registration group and fitness
    if (ds.value(QStringLiteral("DIC_RID_VIYSK_ID")).toInt() == 1) {
        ds.setValue(QStringLiteral("DIC_GR_OBLIK_ID"), 0);
        ds.setValue(QStringLiteral("DIC_PRIDATNIST_ID"), 0);
    }
    const QString status = ds.value(QStringLiteral("STATUS")).toString();
    if (status != QStringLiteral("Знятий з обліку")) {
        ds.setValue(QStringLiteral("OBLIK_DATE"), QVariant());
        ds.setValue(QStringLiteral("OBLIK_REASON"), QVariant());
    }

    TMilitaryCheckInput in;
    in.relation = relation;
    in.compositionName = nameOf(tx, QStringLiteral("select nazva from dic_rid_viysk where dic_rid_viysk_id = ?"),
                                {ds.value(QStringLiteral("DIC_RID_VIYSK_ID"))});
    in.profileName = nameOf(tx, QStringLiteral("select nazva from dic_sklad where dic_rid_viysk_id = ? and dic_sklad_id = ?"),
                            {ds.value(QStringLiteral("DIC_RID_VIYSK_ID")), ds.value(QStringLiteral("DIC_SKLAD_ID"))});
    in.rankName = nameOf(tx, QStringLiteral("select nazva from dic_viysk_zvan where dic_viysk_zvan_id = ?"),
                         {ds.value(QStringLiteral("DIC_VIYSK_ZVAN_ID"))});
    in.officeName = nameOf(tx, QStringLiteral("select nazva from dic_viyskomat where dic_oblast_id = ? and dic_viyskomat_id = ?"),
                           {ds.value(QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID")), ds.value(QStringLiteral("DIC_VIYSKOMAT_ID"))});
    for (const TCheckFinding& f : CheckMilitaryRow(in)) {
        if (QWidget* box = editor->Editor(f.field); box && box->isEnabled())
            box->setFocus();
        ShowError(f.message);
        return false;
    }
    if (OffersNotLiable(status, relation) &&
        AskYesNo(tr("Встановити знятому з обліку статус \"Невійськовозобов'язаний\"?")))
        ds.setValue(QStringLiteral("VIDNOSHENNYA"), 1);
    return true;
}

} // namespace vc::cardtabs

#include "moc_MilitaryTabForm.cpp"
