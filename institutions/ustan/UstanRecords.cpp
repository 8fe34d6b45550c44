#include "institutions/ustan/UstanRecords.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/DateBoxChecks.h"
#include "institutions/ustan/UstanData.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::ustan {

namespace {

enum class FieldKind { Text, Date, Category, Commission };
struct FieldDef {
    const char* column;
    const char* caption;
    FieldKind kind;
    int maxLength;
};

const FieldDef kLicenceFields[] = {
    {"LICENSE_NUMBER", "Серія та номер ліцензії", FieldKind::Text, 100},
    {"ISSUED_BY", "Ким видано", FieldKind::Text, 1000},
    {"ACTIVE_FROM_DATE", "Термін дії ліцензії з", FieldKind::Date, 0},
    {"EXPIRY_DATE", "по", FieldKind::Date, 0},
    {"WHAT_LICENSED", "Тип ліцензії", FieldKind::Text, 1000},
    {"ORDER_NO", "Номер наказу", FieldKind::Text, 32},
    {"ISSUED_DATE", "Дата видачі ліцензії", FieldKind::Date, 0},
};

const FieldDef kCertificateFields[] = {
    {"SERT_DATE_FROM", "Дата видачі сертифіката", FieldKind::Date, 0},
    {"SERT_DATE_FROM1", "Термін дії сертифіката з", FieldKind::Date, 0},
    {"SERT_DATE_TO", "по", FieldKind::Date, 0},
    {"SERT_NOM", "Реєстраційний номер", FieldKind::Text, 32},
    {"SERT_BLANK_SER", "Сертифікат (бланк): Серія", FieldKind::Text, 10},
    {"SERT_BLANK_NOM", "№", FieldKind::Text, 32},
    {"DIC_AKRED_ID", "Акредитаційна комісія", FieldKind::Commission, 0},
    {"PROTOCOL_DATE", "Протокол МОЗ: Дата", FieldKind::Date, 0},
    {"PROTOCOL_NOM", "№", FieldKind::Text, 32},
    {"KATEG", "Категорія закладу", FieldKind::Category, 0},
};

template <size_t N>
QList<FieldDef> fields(const FieldDef (&a)[N]) {
    return QList<FieldDef>(a, a + N);
}
QList<FieldDef> fieldsOf(TUstanRecordKind kind) {
    return kind == TUstanRecordKind::Licence ? fields(kLicenceFields) : fields(kCertificateFields);
}
QString idColumn(TUstanRecordKind kind) {
    return kind == TUstanRecordKind::Licence ? QStringLiteral("REG_USTAN_LICENSE_ID") : QStringLiteral("REG_USTAN_SERT_ID");
}
const QStringList kCategories{QStringLiteral("вища"), QStringLiteral("перша"), QStringLiteral("друга")};

void commitCached(db::DataSet& ds) {
    db::Transaction& tr = ds.updateTransaction();
    try {
        tr.startIfNeeded();
        ds.applyUpdates();
        tr.commit();
        ds.commitUpdates();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

} // namespace

// ---------------------------------------------------------------- list

TUstanRecordList::TUstanRecordList(TUstanRecordKind kind, db::Database& db, db::Transaction& trans,
                                   const TInstitutionKey& key, QWidget* parent)
    : TFLanguage(parent), m_kind(kind), m_db(db), m_tr(trans), m_key(key),
      m_ds(std::make_unique<db::DataSet>(db, trans)) {
    const bool licence = kind == TUstanRecordKind::Licence;
    setObjectName(licence ? QStringLiteral("TFormReg_Ustan_License") : QStringLiteral("TFormReg_Ustan_Sert"));
    runEditor = [](TUstanRecordEditor& e) { e.exec(); };
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar;
    top->addWidget(bar);
    auto act = [this, bar](const char* name, const QString& caption, const QKeySequence& key, void (TUstanRecordList::*slot)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        bar->addAction(a);
    };
    act("NewZ", tr("Новий"), Qt::Key_F7, &TUstanRecordList::NewRecord);
    act("CopyZ", tr("Копія"), Qt::Key_F5, &TUstanRecordList::CopyRecord);
    act("EditZ", tr("Змінити"), Qt::Key_F4, &TUstanRecordList::EditRecord);
    act("DeleteZ", tr("Вилучити"), Qt::Key_F8, &TUstanRecordList::DeleteRecord);
    act("FilterZ", tr("Фiльтр"), Qt::Key_F12, &TUstanRecordList::Filter);
    act("CancelFilterZ", tr("Скасувати фільтр"), Qt::Key_F9, &TUstanRecordList::CancelFilter);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_model = new db::DataSetModel(m_ds.get(), this);
    m_grid->setModel(m_model);
    connect(m_grid, &QTableView::doubleClicked, this, &TUstanRecordList::EditRecord);
    top->addWidget(m_grid, 1);

    auto* panel = new QFormLayout;
    m_filter = new QLineEdit;
    m_filter->setMaxLength(140);
    m_filter->setObjectName(licence ? QStringLiteral("eWhatLicensed") : QStringLiteral("eAkredName"));
    panel->addRow(licence ? tr("Тип ліцензії") : tr("Назва акред. комісії"), m_filter);
    connect(m_filter, &QLineEdit::textChanged, this, &TUstanRecordList::Filter);
    if (!licence) {
        m_category = new QComboBox;
        m_category->setObjectName(QStringLiteral("cbKateg"));
        m_category->addItem(QString());
        m_category->addItems(kCategories);
        panel->addRow(tr("Категорія закладу"), m_category);
        connect(m_category, &QComboBox::currentIndexChanged, this, &TUstanRecordList::Filter);
    }
    top->addLayout(panel);
    Filter();
}

TUstanRecordList::~TUstanRecordList() = default;

void TUstanRecordList::Filter() {
    const QVariant remembered = m_ds->isOpen() ? m_ds->value(idColumn(m_kind)) : QVariant();
    m_ds->close();
    if (m_kind == TUstanRecordKind::Licence)
        SetupLicenceDataSet(*m_ds, m_key, m_filter->text());
    else
        SetupCertificateDataSet(*m_ds, m_key, m_filter->text(),
                                m_category ? TFLanguage::GetDataWord(m_category->currentText()) : QString());
    m_tr.startIfNeeded();
    m_ds->open();
    if (remembered.isValid())
        m_ds->locate(idColumn(m_kind), remembered);
}

void TUstanRecordList::CancelFilter() {
    m_filter->blockSignals(true);
    m_filter->clear();
    m_filter->blockSignals(false);
    if (m_category) {
        m_category->blockSignals(true);
        m_category->setCurrentIndex(0);
        m_category->blockSignals(false);
    }
    Filter();
}

void TUstanRecordList::setKey() {
    m_ds->setValue("dic_oblast_id", m_key.Region);
    m_ds->setValue("gruppa", m_key.Group);
    m_ds->setValue("territoriy", m_key.Territory);
    m_ds->setValue("nom_ustan", m_key.Institution);
}

void TUstanRecordList::runEditorOnRow() {
    TUstanRecordEditor editor(m_kind, *m_ds, m_key, this);
    runEditor(editor);
}

void TUstanRecordList::NewRecord() {
    m_ds->append();
    setKey();
    const QDate today = WorkingDate();
    if (m_kind == TUstanRecordKind::Licence) {
        m_ds->setValue("issued_date", today);
        m_ds->setValue("active_from_date", today);
    } else {
        m_ds->setValue("sert_date_from", today);
        m_ds->setValue("sert_date_from1", today);
    }
    runEditorOnRow();
    Filter();
}

void TUstanRecordList::CopyRecord() {
    if (m_ds->isEmpty())
        return;
    QVariantMap values;
    for (const FieldDef& f : fieldsOf(m_kind))
        values.insert(QLatin1String(f.column), m_ds->value(QLatin1String(f.column)));
    m_ds->append();
    setKey();
    for (auto it = values.begin(); it != values.end(); ++it)
        m_ds->setValue(it.key(), it.value());
    runEditorOnRow();
    Filter();
}

void TUstanRecordList::EditRecord() {
    if (m_ds->isEmpty())
        return;
    m_ds->edit();
    runEditorOnRow();
    Filter();
}

void TUstanRecordList::DeleteRecord() {
    if (m_ds->isEmpty())
        return;
    if (MessageDialog(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return;
    try {
        m_ds->remove();
        commitCached(*m_ds);
    } catch (...) {
        m_ds->cancel();
        m_ds->cancelUpdates();
        throw;
    }
}

// ---------------------------------------------------------------- editor

TUstanRecordEditor::TUstanRecordEditor(TUstanRecordKind kind, db::DataSet& ds, const TInstitutionKey& key,
                                       QWidget* parent)
    : TFParentEd(parent), m_kind(kind), m_ds(ds), m_key(key) {
    const bool licence = kind == TUstanRecordKind::Licence;
    setObjectName(licence ? QStringLiteral("TFormReg_Ustan_LicenseEd") : QStringLiteral("TFormReg_Ustan_SertEd"));
    setWindowTitle(licence ? tr("Ліцензія медичного закладу") : tr("Акредитаційний сертифікат"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    top->addLayout(form);
    for (const FieldDef& f : fieldsOf(kind)) {
        const QString column = QLatin1String(f.column);
        QWidget* w = nullptr;
        switch (f.kind) {
        case FieldKind::Date: {
            auto* d = new TDateEdit;
            d->setDateRange(QDate(1890, 1, 1), QDate(3000, 12, 31));
            d->setDate(m_ds.asDate(column));
            if (column == QLatin1String("SERT_DATE_FROM1")) {
                // A validity start with an empty end: the end is three years later.
                connect(d, &QLineEdit::editingFinished, this, [this, d] {
                    auto* end = static_cast<TDateEdit*>(ControlOf(QStringLiteral("SERT_DATE_TO")));
                    if (!d->isWrong() && !d->isEmpty() && end->isEmpty())
                        end->setDate(DefaultCertificateEnd(d->date()));
                });
            }
            w = d;
            break;
        }
        case FieldKind::Category: {
            auto* c = new QComboBox;
            c->addItem(QString());
            c->addItems(kCategories);
            c->setCurrentIndex(std::max(0, c->findText(m_ds.asString(column))));
            w = c;
            break;
        }
        case FieldKind::Commission: {
            auto* c = new QComboBox;
            c->addItem(QString(), QVariant());
            try {
                db::Query q(m_ds.database(), m_ds.transaction());
                q.prepare(QStringLiteral("select dic_akred_id, nazva from dic_akred order by nazva"));
                m_ds.transaction().startIfNeeded();
                q.execute();
                while (q.next())
                    c->addItem(q.value(1).toString(), q.value(0));
                q.close();
            } catch (const std::exception&) {
            }
            c->setCurrentIndex(std::max(0, c->findData(m_ds.value(column))));
            connect(c, &QComboBox::currentIndexChanged, c, [c] { c->setToolTip(c->currentText()); });
            w = c;
            break;
        }
        case FieldKind::Text: {
            auto* e = new QLineEdit(m_ds.asString(column));
            e->setMaxLength(f.maxLength);
            w = e;
            break;
        }
        }
        w->setObjectName(column);
        form->addRow(tr(f.caption), w);
        m_controls.insert(column, w);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("Зберегти"));
    ok->setObjectName(QStringLiteral("bOk"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TUstanRecordEditor::SetText(const QString& column, const QString& text) {
    QWidget* w = ControlOf(column);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(c->findText(text));
}

void TUstanRecordEditor::store() {
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it) {
        QVariant v;
        if (auto* d = qobject_cast<TDateEdit*>(it.value()))
            v = d->isEmpty() ? QVariant() : QVariant(d->date());
        else if (auto* c = qobject_cast<QComboBox*>(it.value()))
            v = c->currentData().isValid() ? c->currentData() : (c->currentIndex() > 0 ? QVariant(c->currentText()) : QVariant());
        else
            v = static_cast<QLineEdit*>(it.value())->text().isEmpty() ? QVariant()
                                                                       : QVariant(static_cast<QLineEdit*>(it.value())->text());
        if (m_ds.value(it.key()) != v)
            m_ds.setValue(it.key(), v);
    }
}

bool TUstanRecordEditor::Save() {
    for (const FieldDef& f : fieldsOf(m_kind))
        if (f.kind == FieldKind::Date && IsDateEditWrong(ControlOf(QLatin1String(f.column))))
            return false;
    store();
    const auto failure = m_kind == TUstanRecordKind::Licence
                             ? CheckLicence(m_ds)
                             : CheckCertificate(m_ds, [](const TCheckFailure& f) { return AskYesNo(f.message); });
    if (failure) {
        if (QWidget* w = ControlOf(failure->field))
            w->setFocus(Qt::OtherFocusReason);
        if (!failure->question)
            ShowError(failure->message);
        return false;
    }
    const QString id = idColumn(m_kind);
    if (m_ds.state() == db::DataSetState::Insert)
        m_ds.setValue(id, m_kind == TUstanRecordKind::Licence ? NextLicenceId(m_ds.database(), m_ds.transaction(), m_key)
                                                              : NextCertificateId(m_ds.database(), m_ds.transaction(), m_key));
    const QVariant remembered = m_ds.value(id);
    try {
        m_ds.post();
        commitCached(m_ds);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    m_ds.locate(id, remembered);
    m_saved = true;
    return true;
}

void TUstanRecordEditor::done(int result) {
    // A row that was not saved disappears.
    if (m_ds.state() == db::DataSetState::Edit || m_ds.state() == db::DataSetState::Insert)
        m_ds.cancel();
    if (m_ds.updatesPending())
        m_ds.cancelUpdates();
    TFParentEd::done(m_saved ? QDialog::Accepted : result);
}

} // namespace vc::ustan
