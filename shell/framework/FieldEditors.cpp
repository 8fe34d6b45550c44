#include "shell/framework/FieldEditors.h"
#include "shell/forms/DataWords.h"
#include "shell/forms/FormBases.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/log/Log.h"
#include "shell/forms/Glyphs.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/FieldCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace vc {

namespace {

const QString kYes = QStringLiteral("так");
const QString kNo = QStringLiteral("ні");

QString textOf(const QVariant& v) {
    if (!v.isValid())
        return QString();
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toString();
    return v.toString();
}

} // namespace

// --- TLookupEdit

TLookupEdit::TLookupEdit(const TTableDef& lookup, const TEditorContext& context, QWidget* parent)
    : QWidget(parent), m_lookup(lookup), m_context(context) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setReadOnly(true);
    m_pick = new QToolButton(this);
    m_pick->setObjectName(QStringLiteral("PickButton"));
    m_pick->setText(QStringLiteral("..."));
    m_pick->setIcon(GlyphIcon(QStringLiteral("bt_dots")));
    m_pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    m_pick->setFocusPolicy(Qt::NoFocus);
    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("ClearButton"));
    m_clear->setText(QStringLiteral("x"));
    m_clear->setIcon(GlyphIcon(QStringLiteral("bt_cross")));
    m_clear->setToolTip(tr("Очистити"));
    m_clear->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_name, 1);
    row->addWidget(m_pick);
    row->addWidget(m_clear);
    setFocusProxy(m_name);
    connect(m_pick, &QToolButton::clicked, this, [this] { pick(); });
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (!m_readOnly)
            setValue(QVariant());
    });
}

void TLookupEdit::setNameReader(NameReader reader) {
    m_nameReader = std::move(reader);
    refreshName();
}

void TLookupEdit::refreshName() { m_name->setText(readName(m_value)); }

QString TLookupEdit::readName(const QVariant& code) const {
    if (m_nameReader)
        return code.isValid() && !code.isNull() ? m_nameReader(code) : QString();
    if (!code.isValid() || !m_context.database || !m_context.database->isAttached())
        return QString();
    try {
        db::Transaction tr(*m_context.database, db::TransactionParams::readOnly());
        // Names come from the description (the program's own text), the code is bound.
        const QVariant name = db::SelectValue(
            tr, QStringLiteral("select %1 from %2 where %3 = :code").arg(m_lookup.nameField, m_lookup.table, m_lookup.codeField),
            {{QStringLiteral("code"), code}});
        tr.commit();
        return name.toString();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TLookupEdit: ") + QString::fromUtf8(e.what()));
        return QString();
    }
}

void TLookupEdit::setValue(const QVariant& code) {
    const bool same = code.isValid() == m_value.isValid() && (!code.isValid() || code.toString() == m_value.toString());
    m_value = code;
    m_name->setText(readName(code));
    if (!same)
        emit valueChanged(code);
}

QString TLookupEdit::displayName() const { return m_name->text(); }

void TLookupEdit::setReadOnly(bool on) {
    m_readOnly = on;
    m_pick->setEnabled(!on);
    m_clear->setEnabled(!on);
}

// TLookupEdit::pick() stands with the list window it opens (TableListForm.cpp).

void TLookupEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        pick();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// --- the factory

QWidget* CreateFieldEditor(const TFieldDef& def, const db::FieldInfo* column, const TEditorContext& context,
                           QWidget* parent) {
    QWidget* w = nullptr;
    const int columnLength = column && (column->type == db::FieldType::VarChar || column->type == db::FieldType::Char)
                                 ? column->length
                                 : 0;
    switch (def.kind) {
    case TFieldKind::Text: {
        auto* e = new QLineEdit(parent);
        const int max = def.length > 0 ? def.length : columnLength;
        if (max > 0)
            e->setMaxLength(max);
        e->setReadOnly(def.readOnly);
        w = e;
        break;
    }
    case TFieldKind::Memo: {
        auto* e = new QPlainTextEdit(parent);
        e->setTabChangesFocus(true);
        e->setReadOnly(def.readOnly);
        e->setMaximumHeight(e->fontMetrics().lineSpacing() * 5 + 12);
        w = e;
        break;
    }
    case TFieldKind::Integer:
    case TFieldKind::Code: {
        auto* e = new QLineEdit(parent);
        const int digits = def.length > 0 ? def.length : 10;
        const QString sign = def.kind == TFieldKind::Integer ? QStringLiteral("-?") : QString();
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(sign + QStringLiteral("\\d{0,%1}").arg(digits)), e));
        e->setMaxLength(digits + (sign.isEmpty() ? 0 : 1));
        e->setAlignment(Qt::AlignLeft);
        e->setReadOnly(def.readOnly);
        w = e;
        break;
    }
    case TFieldKind::Number: {
        auto* e = new QLineEdit(parent);
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-?\\d{0,15}([.,]\\d{0,%1})?").arg(std::max(def.decimals, 0))), e));
        e->setReadOnly(def.readOnly);
        w = e;
        break;
    }
    case TFieldKind::Date: {
        auto* e = new TDateEdit(parent);
        e->setReadOnly(def.readOnly);
        w = e;
        break;
    }
    case TFieldKind::YesNo: {
        auto* c = new QCheckBox(parent);
        c->setEnabled(!def.readOnly);
        w = c;
        break;
    }
    case TFieldKind::List: {
        auto* c = new QComboBox(parent);
        c->addItem(QString());
        if (def.values.isEmpty()) {
            AddDataWordItems(c, def.items); // stored as shown: a data word in the interface's language
        } else {
            for (int i = 0; i < def.items.size(); ++i)
                c->addItem(def.items.at(i), i < def.values.size() ? QVariant(def.values.at(i)) : QVariant());
        }
        c->setEnabled(!def.readOnly);
        w = c;
        break;
    }
    case TFieldKind::Lookup: {
        if (!def.lookup) {
            auto* e = new QLineEdit(parent);
            e->setReadOnly(true);
            w = e;
            break;
        }
        auto* l = new TLookupEdit(*def.lookup, context, parent);
        l->setReadOnly(def.readOnly);
        w = l;
        break;
    }
    }
    w->setObjectName(def.objectName());
    w->setProperty("dataField", def.field);
    if (def.skipTab)
        w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

QVariant EditorValue(QWidget* editor, TFieldKind kind) {
    switch (kind) {
    case TFieldKind::Memo:
        if (auto* e = qobject_cast<QPlainTextEdit*>(editor))
            return e->toPlainText().isEmpty() ? QVariant() : QVariant(e->toPlainText());
        break;
    case TFieldKind::Date:
        if (auto* e = qobject_cast<TDateEdit*>(editor))
            return e->date().isValid() ? QVariant(e->date()) : QVariant();
        break;
    case TFieldKind::YesNo:
        if (auto* c = qobject_cast<QCheckBox*>(editor))
            return c->isChecked() ? kYes : kNo;
        break;
    case TFieldKind::List:
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            if (c->currentData().isValid()) // a choice stored as another value
                return c->currentData();
            return c->currentText().isEmpty() ? QVariant() : QVariant(c->currentText());
        }
        break;
    case TFieldKind::Lookup:
        if (auto* l = qobject_cast<TLookupEdit*>(editor))
            return l->value();
        break;
    case TFieldKind::Number:
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            QString t = e->text().trimmed();
            t.replace(u',', u'.');
            return t.isEmpty() ? QVariant() : QVariant(t);
        }
        break;
    default:
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            // A masked box with nothing typed still holds the mask's separators: it is empty.
            const QString t = e->text();
            if (!e->inputMask().isEmpty() &&
                std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
                return QVariant();
            return t.isEmpty() ? QVariant() : QVariant(t);
        }
        break;
    }
    return QVariant();
}

void SetEditorValue(QWidget* editor, TFieldKind kind, const QVariant& value) {
    switch (kind) {
    case TFieldKind::Memo:
        if (auto* e = qobject_cast<QPlainTextEdit*>(editor); e && e->toPlainText() != textOf(value))
            e->setPlainText(textOf(value));
        return;
    case TFieldKind::Date:
        if (auto* e = qobject_cast<TDateEdit*>(editor)) {
            const QDate d = value.isValid() ? value.toDate() : QDate();
            if (e->date() != d || (!d.isValid() && !e->isEmpty()))
                e->setDate(d);
        }
        return;
    case TFieldKind::YesNo:
        if (auto* c = qobject_cast<QCheckBox*>(editor))
            c->setChecked(textOf(value).trimmed() == kYes);
        return;
    case TFieldKind::List:
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            const QString t = textOf(value).trimmed();
            int i = t.isEmpty() ? -1 : c->findData(value); // a coded list: the code as stored
            if (i < 0 && !t.isEmpty())
                i = c->findData(t);
            if (i < 0)
                i = c->findText(t);
            if (i < 0 && !t.isEmpty()) { // a stored value the list does not offer is still shown
                c->addItem(t);
                i = c->count() - 1;
            }
            c->setCurrentIndex(std::max(i, 0));
        }
        return;
    case TFieldKind::Lookup:
        if (auto* l = qobject_cast<TLookupEdit*>(editor))
            l->setValue(value);
        return;
    default:
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            QString t = textOf(value);
            if (kind == TFieldKind::Text)
                while (t.endsWith(u' ')) // CHAR columns come padded
                    t.chop(1);
            if (e->text() != t)
                e->setText(t);
        }
        return;
    }
}

bool EditorIsEmpty(QWidget* editor, TFieldKind kind) {
    if (kind == TFieldKind::YesNo)
        return false;
    const QVariant v = EditorValue(editor, kind);
    return !v.isValid() || v.toString().trimmed().isEmpty();
}

// --- TDataBinding

TDataBinding::TDataBinding(db::DataSet& dataSet, QObject* parent) : QObject(parent), m_ds(dataSet) {
    connect(&m_ds, &db::DataSet::rowChanged, this, [this](int row) {
        if (!m_storing && row == m_ds.currentRow())
            reload();
    });
    connect(&m_ds, &db::DataSet::currentRowChanged, this, [this] {
        if (!m_storing) {
            m_refused.clear();
            load();
        }
    });
    connect(&m_ds, &db::DataSet::stateChanged, this, [this] {
        // The row left editing (cancelled): a refused value waits for no correction any more.
        if (m_storing || m_refused.isEmpty() || m_ds.state() != db::DataSetState::Browse)
            return;
        const QHash<QWidget*, QVariant> refused = std::exchange(m_refused, {});
        m_loading = true;
        for (const Bound& b : m_bound)
            if (refused.contains(b.editor))
                loadOne(b);
        m_loading = false;
    });
    connect(&m_ds, &db::DataSet::wasReset, this, [this] {
        if (!m_storing) {
            m_refused.clear();
            load();
        }
    });
}

void TDataBinding::bind(QWidget* editor, const QString& field, TFieldKind kind) {
    m_bound.append({editor, field, kind});
    editor->setProperty("dataField", field);
    const Bound b = m_bound.last();
    auto onChange = [this, b] { changed(b, false); };
    if (auto* l = qobject_cast<TLookupEdit*>(editor))
        connect(l, &TLookupEdit::valueChanged, this, onChange);
    else if (auto* d = qobject_cast<TDateEdit*>(editor))
        connect(d, &QLineEdit::textChanged, this, onChange);
    else if (auto* e = qobject_cast<QLineEdit*>(editor))
        connect(e, &QLineEdit::textChanged, this, onChange);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
        connect(m, &QPlainTextEdit::textChanged, this, onChange);
    else if (auto* c = qobject_cast<QCheckBox*>(editor))
        connect(c, &QCheckBox::toggled, this, onChange);
    else if (auto* c = qobject_cast<QComboBox*>(editor))
        connect(c, &QComboBox::currentTextChanged, this, onChange);
}

void TDataBinding::loadOne(const Bound& b) {
    if (!b.editor)
        return;
    const QVariant v = m_ds.isOpen() && m_ds.hasField(b.field) ? m_ds.value(b.field) : QVariant();
    SetEditorValue(b.editor, b.kind, v);
    m_shown.insert(b.editor, {EditorValue(b.editor, b.kind), v});
}

void TDataBinding::load() {
    m_loading = true;
    m_refused.clear();
    for (const Bound& b : m_bound)
        loadOne(b);
    m_loading = false;
}

void TDataBinding::loadField(const QString& field) {
    m_loading = true;
    for (const Bound& b : m_bound)
        if (b.field.compare(field, Qt::CaseInsensitive) == 0) {
            m_refused.remove(b.editor);
            loadOne(b);
        }
    m_loading = false;
}

// The row changed under the widgets (a value set by the window's code, a post): each widget
// shows it, except one holding a value its field refused while the field still holds what it
// held then (what the user typed stays in view to be corrected).
void TDataBinding::reload() {
    m_loading = true;
    for (const Bound& b : m_bound) {
        if (!b.editor)
            continue;
        if (const auto it = m_refused.constFind(b.editor); it != m_refused.cend()) {
            const QVariant now = m_ds.isOpen() && m_ds.hasField(b.field) ? m_ds.value(b.field) : QVariant();
            if (now.isValid() == it->isValid() && textOf(now) == textOf(*it))
                continue;
            m_refused.remove(b.editor);
        }
        loadOne(b);
    }
    m_loading = false;
}

bool TDataBinding::changed(const Bound& b, bool tellAgain) {
    if (m_loading || !b.editor || !m_ds.isOpen())
        return true;
    const bool editing = m_ds.state() == db::DataSetState::Edit || m_ds.state() == db::DataSetState::Insert;
    const bool mayEdit = m_editOnChange && m_ds.state() == db::DataSetState::Browse && !m_ds.isEmpty();
    if (!editing && !mayEdit)
        return true;
    QVariant v = EditorValue(b.editor, b.kind);
    // A widget that still shows what the row held when shown leaves the stored value as it is
    // (a padded text shown trimmed, a list value spelled otherwise, a number in another notation).
    if (const auto it = m_shown.constFind(b.editor); it != m_shown.cend() && v.isValid() == it->first.isValid() &&
                                                      (!v.isValid() || textOf(v) == textOf(it->first)))
        v = it->second;
    const QVariant old = m_ds.value(b.field);
    if (v.isValid() == old.isValid() && (!v.isValid() || textOf(v) == textOf(old))) {
        m_refused.remove(b.editor);
        return true;
    }
    m_storing = true;
    try {
        if (!editing)
            m_ds.edit(); // only a real change opens the row for editing
        // a refusal names the field as the window shows it, not by its column
        if (QString caption = VisibleCaptionOf(b.editor); !caption.isEmpty()) {
            if (caption.endsWith(u':'))
                caption.chop(1);
            m_ds.setFieldLabel(b.field, caption.trimmed());
        }
        m_ds.setValue(b.field, v);
    } catch (const db::DbError& e) {
        m_storing = false;
        // Told once while the user types on in a refused value; told again when storing.
        const bool told = m_refused.contains(b.editor);
        m_refused.insert(b.editor, old);
        if (tellAgain || !told)
            emit valueRefused(b.field, e.isForUser() ? e.text() : QString());
        return false;
    } catch (...) {
        m_storing = false;
        throw;
    }
    m_storing = false;
    m_refused.remove(b.editor);
    return true;
}

bool TDataBinding::store() {
    bool ok = true;
    for (const Bound& b : m_bound)
        ok = changed(b, true) && ok;
    return ok;
}

QWidget* TDataBinding::editorOf(const QString& field) const {
    for (const Bound& b : m_bound)
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return b.editor;
    return nullptr;
}

QStringList TDataBinding::fields() const {
    QStringList out;
    for (const Bound& b : m_bound)
        out << b.field;
    return out;
}

} // namespace vc

#include "moc_FieldEditors.cpp"
