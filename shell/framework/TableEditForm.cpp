#include "shell/framework/TableEditForm.h"

#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/RowRemoval.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/Validation.h"
#include "core/ui/DateBoxChecks.h"
#include "shell/errors/ExceptionHandler.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vc {

TTableEditForm::TTableEditForm(const TTableDef& def, db::DataSet& dataSet, const TEditorContext& context,
                               QWidget* parent)
    : TFParentEd(parent), m_def(def), m_ds(dataSet), m_context(context) {
    // lookup fields read their names where the record itself is read, unless told otherwise
    if (!m_context.database)
        m_context.database = &m_ds.database();
    setObjectName(def.editorName.isEmpty() ? def.name + QStringLiteral("Ed") : def.editorName);
    setWindowTitle(TableDefText(def.editorCaption.isEmpty() ? def.caption : def.editorCaption));
    setModal(true);
    m_binding = new TDataBinding(m_ds, this);
    build();
}

void TTableEditForm::build() {
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    form->setObjectName(QStringLiteral("FieldsLayout"));
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (const TFieldDef& f : m_def.fields) {
        const int index = m_ds.isOpen() ? m_ds.fieldIndex(f.field) : -1;
        const db::FieldInfo* column = index >= 0 ? &m_ds.field(index) : nullptr;
        QWidget* editor = CreateFieldEditor(f, column, m_context, this);
        auto* label = new QLabel(TableDefText(f.label), this);
        label->setObjectName(QStringLiteral("l") + f.field);
        label->setBuddy(editor);
        form->addRow(label, editor);
        m_binding->bind(editor, f.field, f.kind);
        m_ds.setFieldLabel(f.field, TableDefText(f.label));
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && f.kind == TFieldKind::Text)
            TrimOnExit(line);
    }
    outer->addLayout(form);
    outer->addStretch(1);
    // Why "Зберегти" is disabled in the read-only view.
    m_readOnlyNote = new QLabel(tr("Цей запис можна лише переглянути: він має системний код або код іншої установи. "
                                   "Змінювати такі записи дозволяє «Сервіс» — «Налаштування програми» — «Дозволити "
                                   "введення та редагування в довідниках»."),
                                this);
    m_readOnlyNote->setObjectName(QStringLiteral("lReadOnlyView"));
    m_readOnlyNote->setWordWrap(true);
    m_readOnlyNote->hide();
    outer->addWidget(m_readOnlyNote);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* buttons = new QHBoxLayout(panel);
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("Зберегти"), panel);
    m_ok->setObjectName(QStringLiteral("bOk"));
    m_ok->setToolTip(QStringLiteral("F2"));
    m_cancel = new QPushButton(tr("Скасувати"), panel);
    m_cancel->setObjectName(QStringLiteral("bCancel"));
    m_cancel->setToolTip(QStringLiteral("Esc"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    outer->addWidget(panel);
    connect(m_ok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SaveRecord(); }); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_binding, &TDataBinding::valueRefused, this, [this](const QString& field, const QString& message) {
        FocusFieldControl(this, field);
        ShowError(message.isEmpty() ? tr("Невірне значення") : message);
    });
    setMinimumWidth(420);
}

void TTableEditForm::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    if (m_prepared)
        return;
    m_prepared = true;
    RunGuarded(this, [this] {
        // A local code is shown by its last four digits; saving puts the prefix back.
        if (m_def.dictionaryCodes && m_ds.isOpen() && m_ds.hasField(m_def.codeField)) {
            const QVariant code = m_ds.value(m_def.codeField);
            m_codeAsGiven = code;
            bool ok = false;
            const qint64 full = code.toLongLong(&ok);
            if (code.isValid() && ok) {
                const qint64 shown = GetShortCode(full);
                if (shown != full)
                    m_ds.setValue(m_def.codeField, shown);
            }
        }
        m_binding->load();
        PrepareEditor();
        if (QWidget* name = Editor(m_def.nameField); name && name->isEnabled())
            name->setFocus(Qt::OtherFocusReason);
    });
}

void TTableEditForm::SetReadOnlyView(bool on) {
    m_ok->setEnabled(!on);
    m_ok->setToolTip(on ? m_readOnlyNote->text() : QStringLiteral("F2"));
    m_readOnlyNote->setVisible(on);
}

void TTableEditForm::SetAutoNumber(const QString& field, const QVariant& number, std::function<QVariant()> next) {
    m_autoField = field;
    m_autoNumber = number;
    m_autoNext = std::move(next);
}

void TTableEditForm::PostRow() {
    const bool numbered = m_ds.state() == db::DataSetState::Insert && !m_autoField.isEmpty() && m_autoNext &&
                          m_ds.value(m_autoField).toString() == m_autoNumber.toString();
    if (!numbered) {
        m_ds.post();
        return;
    }
    const QString field = m_autoField;
    try {
        WriteWithNewNumber(
            m_autoNumber, m_autoNext,
            [&](const QVariant& n) {
                if (m_ds.value(field).toString() != n.toString())
                    m_ds.setValue(field, n);
                m_ds.post();
            },
            TableDefText(m_def.editorCaption.isEmpty() ? m_def.caption : m_def.editorCaption));
    } catch (...) {
        // Both numbers are taken: the next save numbers the row anew.
        if (m_ds.state() == db::DataSetState::Insert)
            m_ds.setValue(field, QVariant());
        m_autoField.clear();
        throw;
    }
    m_autoField.clear();
}

void TTableEditForm::PostEditors() { m_binding->store(); }

bool TTableEditForm::CheckRequiredFields() {
    for (const TFieldDef& f : m_def.fields) {
        if (!f.required)
            continue;
        QWidget* editor = Editor(f.field);
        if (editor && EditorIsEmpty(editor, f.kind)) {
            editor->setFocus(Qt::OtherFocusReason);
            ShowError(tr("Ви заповнили не всі необхідні поля") + QStringLiteral(": ") + TableDefText(f.label));
            return false;
        }
    }
    return true;
}

bool TTableEditForm::SaveRecord() {
    if (!m_ok->isEnabled())
        return false;
    if (!m_binding->store())
        return false; // the refused field has been told and has the focus
    if (m_ds.state() != db::DataSetState::Edit && m_ds.state() != db::DataSetState::Insert)
        return false;
    // A date typed wrong is refused before anything else (its field gets the focus).
    for (const TFieldDef& f : m_def.fields)
        if (f.kind == TFieldKind::Date)
            if (QWidget* editor = Editor(f.field); editor && IsDateEditWrong(editor))
                return false;
    if (!CheckRequiredFields() || !CheckRecord())
        return false;

    db::Transaction& tr = m_ds.updateTransaction();
    tr.startIfNeeded();
    // A code the editor kept closed stays as stored: prefixing it again would move a record of
    // the system's own (code 1) onto a code of this installation.
    QWidget* codeEditor = Editor(m_def.codeField);
    const QVariant storedCode = m_ds.state() == db::DataSetState::Edit ? m_ds.oldValue(m_def.codeField) : QVariant();
    const bool codeKept = codeEditor && !codeEditor->isEnabled() && storedCode.isValid() && !storedCode.isNull() &&
                          storedCode.toString() == m_ds.asString(m_def.codeField);
    if (m_def.dictionaryCodes && !codeKept && !PrefixDictionaryCode(m_ds))
        return false;
    const QVariant code = m_ds.value(m_def.codeField);
    if (m_def.dictionaryCodes && !m_def.nameField.isEmpty() && m_ds.hasField(m_def.nameField) &&
        CheckDuplicateDictionaryName(m_ds, m_def.duplicateNameColumns)) {
        ShortenDictionaryCode(m_ds);
        return false;
    }
    try {
        PostRow();
        StoreFurther(tr);
    } catch (const std::exception& e) {
        db::RollbackRetainingQuietly(tr);
        if (m_def.dictionaryCodes)
            ShortenDictionaryCode(m_ds);
        MyExcept(this, &e);
        return false;
    }
    try {
        tr.commit();
    } catch (const std::exception& e) {
        // The row is not in the database: the list shows what the database holds.
        try {
            if (tr.isActive())
                tr.rollback();
            m_ds.reopen();
        } catch (...) {
        }
        MyExcept(this, &e);
        reject();
        return false;
    }
    if (!m_ds.isOpen())
        m_ds.open();
    if (code.isValid())
        m_ds.locate(QStringList{m_def.codeField}, QVariantList{code});
    accept();
    return true;
}

} // namespace vc

#include "moc_TableEditForm.cpp"
