#include "core/ui/ControlRoutines.h"

#include "core/rules/GridRules.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>

namespace vc {

namespace {

// The line edit inside a spin box or date edit.
QLineEdit* innerLineEdit(const QAbstractSpinBox* box) { return box->findChild<QLineEdit*>(); }

// A line edit of the form itself, not the editor inside a spin box or combo box.
bool isOwnLineEdit(const QLineEdit* e) {
    const QWidget* p = e->parentWidget();
    return !qobject_cast<const QAbstractSpinBox*>(p) && !qobject_cast<const QComboBox*>(p);
}

template <class W>
W* firstNamed(QWidget* target, const QString& name) {
    if (name.isEmpty())
        return nullptr;
    const QList<W*> found = target->findChildren<W*>(name);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

void SetEditSelStart(int position, QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setCursorPosition(position);
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        QTextCursor c = t->textCursor();
        c.setPosition(qBound(0, position, t->document()->characterCount() - 1));
        t->setTextCursor(c);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        QTextCursor c = p->textCursor();
        c.setPosition(qBound(0, position, p->document()->characterCount() - 1));
        p->setTextCursor(c);
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) {
        if (QLineEdit* inner = innerLineEdit(s))
            inner->setCursorPosition(position);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(position);
    }
}

int GetEditSelStart(const QWidget* control) {
    if (const auto* e = qobject_cast<const QLineEdit*>(control))
        return e->cursorPosition();
    if (const auto* t = qobject_cast<const QTextEdit*>(control))
        return t->textCursor().position();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(control))
        return p->textCursor().position();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(control)) {
        const QLineEdit* inner = innerLineEdit(s);
        return inner ? inner->cursorPosition() : 0;
    }
    if (const auto* c = qobject_cast<const QComboBox*>(control))
        return c->lineEdit() ? c->lineEdit()->cursorPosition() : 0;
    return 0;
}

void TrySetFocus(QWidget* control) {
    if (!control || !control->isEnabled() || !control->isVisible())
        return;
    if (control->parentWidget() && !control->parentWidget()->isVisible())
        return;
    control->setFocus(Qt::OtherFocusReason);
}

QString AccessRestrictedText() { return QStringLiteral("Доступ обмежено"); }

QLineEdit* ShowAccessRestricted(QWidget* control) {
    if (!control)
        return nullptr;
    const bool textEdit = qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
                          qobject_cast<QPlainTextEdit*>(control);
    if (!textEdit || control->isHidden()) {
        control->setEnabled(false);
        return nullptr;
    }
    QWidget* parent = control->parentWidget();
    auto* mask = new QLineEdit(AccessRestrictedText(), parent);
    mask->setObjectName(control->objectName() + QStringLiteral("Restricted"));
    mask->setEnabled(false);
    mask->setGeometry(control->geometry());
    if (parent && parent->layout() && parent->layout()->indexOf(control) >= 0)
        delete parent->layout()->replaceWidget(control, mask);
    control->hide();
    mask->show();
    return mask;
}

void PlaceFrameOverSheet(QWidget* frame, const QWidget* sheet, int dx, int dy) {
    if (!frame || !sheet)
        return;
    frame->setGeometry(sheet->x() + dx, sheet->y() + dy, sheet->width(), sheet->height());
}

QString GetComboListedText(const QComboBox* combo) {
    if (!combo)
        return QString();
    const QString text = combo->currentText();
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            return text;
    return QString();
}

void FillComboBox(QComboBox* combo, const QString& sql, const QString& column, bool addEmpty,
                  const QVariantMap& params) {
    const auto items = ReadComboItems(sql, column, params);
    if (!items || !combo)
        return;
    combo->clear();
    if (addEmpty)
        combo->addItem(QString());
    combo->addItems(*items);
}

namespace {

void refillKeepingText(QComboBox* combo, const SqlCondition& query) {
    if (!combo)
        return;
    const QString remembered = combo->currentText();
    combo->clear();
    if (combo->isEditable())
        combo->setEditText(QString());
    FillComboBox(combo, query.text, QStringLiteral("nazva"), true, query.params);
    const int index = combo->findText(remembered, Qt::MatchExactly);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

void FillGroupNameCombo(const QString& regionName, QComboBox* combo) {
    refillKeepingText(combo, GroupNamesQuery(regionName));
}

void FillTerritoryNameCombo(const QString& regionName, const QString& groupName, QComboBox* combo) {
    refillKeepingText(combo, TerritoryNamesQuery(regionName, groupName));
}

void CopySpinEditValues(const QWidget* source, QWidget* target) {
    if (!source || !target)
        return;
    for (const QSpinBox* s : source->findChildren<QSpinBox*>())
        if (QSpinBox* t = firstNamed<QSpinBox>(target, s->objectName()))
            t->setValue(s->value());
    for (const QDoubleSpinBox* s : source->findChildren<QDoubleSpinBox*>())
        if (QDoubleSpinBox* t = firstNamed<QDoubleSpinBox>(target, s->objectName()))
            t->setValue(s->value());
}

void CopyComboBoxStates(const QWidget* source, QWidget* target) {
    if (!source || !target)
        return;
    for (const QComboBox* s : source->findChildren<QComboBox*>()) {
        QComboBox* t = firstNamed<QComboBox>(target, s->objectName());
        if (!t)
            continue;
        t->setEnabled(s->isEnabled());
        t->clear();
        for (int i = 0; i < s->count(); ++i)
            t->addItem(s->itemText(i), s->itemData(i));
        t->setCurrentIndex(s->currentIndex());
        if (t->isEditable())
            t->setEditText(s->currentText());
    }
}

void CopyEditTexts(const QWidget* source, QWidget* target) {
    if (!source || !target)
        return;
    for (const QLineEdit* s : source->findChildren<QLineEdit*>()) {
        if (!isOwnLineEdit(s))
            continue;
        for (QLineEdit* t : target->findChildren<QLineEdit*>(s->objectName())) {
            if (!isOwnLineEdit(t) || s->objectName().isEmpty())
                continue;
            t->setText(s->text());
            break;
        }
    }
}

void CopyDateEditTexts(const QWidget* source, QWidget* target) {
    if (!source || !target)
        return;
    for (const QDateTimeEdit* s : source->findChildren<QDateTimeEdit*>())
        if (QDateTimeEdit* t = firstNamed<QDateTimeEdit>(target, s->objectName()))
            t->setDateTime(s->dateTime());
}

bool LoadGifResource(const QString& name, QMovie& movie) {
    const QString path = QStringLiteral(":/vellres/") + name + QStringLiteral(".gif");
    if (!QFile::exists(path))
        return false;
    movie.setFileName(path);
    return movie.isValid();
}

bool LoadJpegResource(const QString& name, QPixmap& picture) {
    const QString path = QStringLiteral(":/vellres/") + name + QStringLiteral(".jpg");
    return QFile::exists(path) && picture.load(path);
}

void SplitFormIntoColumns(QFormLayout* form, int columns) {
    if (!form || columns < 2 || form->rowCount() < 2)
        return;
    struct Row {
        QWidget* label = nullptr;
        QWidget* field = nullptr;
        QLayout* fieldLayout = nullptr;
        bool spanning = false;
        int height = 0;
    };
    const auto unwrap = [](QLayoutItem* item, QWidget*& widget, QLayout*& layout) {
        if (!item)
            return;
        if (QLayout* l = item->layout()) {
            layout = l;
        } else {
            widget = item->widget();
            delete item;
        }
    };
    QList<Row> rows;
    int total = 0;
    while (form->rowCount() > 0) {
        Row r;
        r.spanning = form->itemAt(0, QFormLayout::SpanningRole) != nullptr;
        for (QLayoutItem* i : {form->itemAt(0, QFormLayout::LabelRole), form->itemAt(0, QFormLayout::FieldRole),
                               form->itemAt(0, QFormLayout::SpanningRole)})
            if (i)
                r.height = std::max(r.height, i->sizeHint().height());
        const QFormLayout::TakeRowResult taken = form->takeRow(0);
        QLayout* unusedLayout = nullptr;
        unwrap(taken.labelItem, r.label, unusedLayout);
        unwrap(taken.fieldItem, r.field, r.fieldLayout);
        r.height += form->verticalSpacing() > 0 ? form->verticalSpacing() : 6;
        total += r.height;
        rows.append(r);
    }
    auto* side = new QHBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    QFormLayout* column = nullptr;
    int filled = 0, made = 0;
    for (const Row& r : rows) {
        // A new column once this one holds its share (the last takes the rest).
        if (!column || (made < columns && filled >= total * made / columns)) {
            column = new QFormLayout;
            column->setFieldGrowthPolicy(form->fieldGrowthPolicy());
            column->setLabelAlignment(form->labelAlignment());
            // Rows keep their heights; the room below a shorter column stays empty.
            auto* stack = new QVBoxLayout;
            stack->addLayout(column);
            stack->addStretch(1);
            side->addLayout(stack, 1);
            ++made;
        }
        if (r.spanning) {
            if (r.fieldLayout)
                column->addRow(r.fieldLayout);
            else if (r.field)
                column->addRow(r.field);
        } else if (r.fieldLayout) {
            column->addRow(r.label, r.fieldLayout);
        } else {
            column->addRow(r.label, r.field);
        }
        filled += r.height;
    }
    form->addRow(side);
}

void PlaceBesideField(QFormLayout* form, QWidget* field, QWidget* button) {
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    if (field)
        form->getWidgetPosition(field, &row, &role);
    if (row < 0) {
        form->addRow(QString(), button);
        return;
    }
    QWidget* label = form->itemAt(row, QFormLayout::LabelRole) ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                                               : nullptr;
    const QFormLayout::TakeRowResult taken = form->takeRow(row);
    delete taken.fieldItem; // the field's own item; the field goes into the pair below
    delete taken.labelItem;
    auto* pair = new QHBoxLayout;
    pair->setContentsMargins(0, 0, 0, 0);
    pair->addWidget(field, 1);
    pair->addWidget(button);
    form->insertRow(row, label, pair);
}

} // namespace vc
