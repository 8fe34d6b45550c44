#include "shell/widgets/DateEdit.h"
#include "shell/widgets/FieldCaption.h"
#include "core/hooks/MessageDialog.h"

#include "shell/forms/Glyphs.h"
#include "shell/forms/WorkingDate.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QContextMenuEvent>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

namespace vc {

TDateEdit::TDateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99.99.9999;_"));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 48);
    QIcon icon = QIcon::fromTheme(QStringLiteral("x-office-calendar"), GlyphIcon(QStringLiteral("vacation_schedule")));
    auto* pick = new QAction(icon, tr("Вибір дати"), this);
    pick->setObjectName(QStringLiteral("CalendarAction"));
    addAction(pick, QLineEdit::TrailingPosition);
    connect(pick, &QAction::triggered, this, &TDateEdit::showCalendar);
    connect(this, &QLineEdit::textChanged, this, &TDateEdit::onTextChanged);
}

QDate TDateEdit::parse() const {
    const QStringList parts = displayText().split(u'.');
    if (parts.size() != 3)
        return QDate();
    bool okD = false, okM = false, okY = false;
    const QString d = parts[0].trimmed().remove(u'_'), m = parts[1].trimmed().remove(u'_'),
                  y = parts[2].trimmed().remove(u'_');
    if (d.size() != 2 || m.size() != 2 || y.size() != 4)
        return QDate();
    const QDate date(y.toInt(&okY), m.toInt(&okM), d.toInt(&okD));
    if (!okD || !okM || !okY || !date.isValid() || date < m_min || date > m_max)
        return QDate();
    return date;
}

QDate TDateEdit::date() const { return parse(); }

bool TDateEdit::isEmpty() const {
    QString t = displayText();
    t.remove(u'.').remove(u'_').remove(u' ');
    return t.isEmpty();
}

bool TDateEdit::isWrong() const { return !isEmpty() && !parse().isValid(); }

void TDateEdit::setDate(const QDate& date) {
    if (date.isValid())
        setText(date.toString(QStringLiteral("dd.MM.yyyy")));
    else
        setText(QString());
}

void TDateEdit::setDateRange(const QDate& minimum, const QDate& maximum) {
    m_min = minimum;
    m_max = maximum;
    onTextChanged();
}

void TDateEdit::onTextChanged() {
    const QDate d = parse();
    if (d == m_last)
        return;
    m_last = d;
    emit dateChanged(d);
}

void TDateEdit::showCalendar() {
    if (isReadOnly() || !isEnabled())
        return;
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("Calendar"));
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setWindowTitle(tr("Вибір дати"));
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate& d) {
            setDate(d);
            m_calendar->hide();
            setFocus();
        });
    }
    m_calendar->setDateRange(m_min, m_max);
    const QDate shown = date().isValid() ? date() : WorkingDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->adjustSize();
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
    m_calendar->setFocus();
}

void TDateEdit::keyPressEvent(QKeyEvent* e) {
    // Alt+Down opens the calendar, as in a combo box.
    if (e->key() == Qt::Key_Down && e->modifiers() == Qt::AltModifier) {
        showCalendar();
        return;
    }
    // Delete or Backspace on a fully selected field empties it.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && e->modifiers() == Qt::NoModifier &&
        hasSelectedText() && selectedText().size() >= displayText().size()) {
        clearDate();
        return;
    }
    if (!m_directInput) {
        const bool editing = e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace ||
                             e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) ||
                             e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
                             e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteStartOfWord) ||
                             e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine);
        const QString text = e->text();
        if (editing || (!text.isEmpty() && text.at(0).isPrint())) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TDateEdit::setDirectInput(bool on) {
    m_directInput = on;
    setAcceptDrops(on);
}

void TDateEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (m_directInput) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // copying and selecting stay; what would change the text does not
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-undo") || a->objectName() == QLatin1String("edit-redo") ||
            a->objectName() == QLatin1String("edit-cut") || a->objectName() == QLatin1String("edit-paste") ||
            a->objectName() == QLatin1String("edit-delete"))
            a->setEnabled(false);
    menu->exec(e->globalPos());
}

void TDateEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!m_directInput) {
        e->accept();
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

QString VisibleCaptionOf(const QWidget* field) {
    if (!field)
        return {};
    const QWidget* window = field->window();
    // a label that names the field (its buddy), shown beside it
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == field && label->isVisibleTo(window) && !label->text().trimmed().isEmpty())
            return label->text().remove(u'&').simplified();
    // the caption of its row in a form
    for (const QFormLayout* form : window->findChildren<QFormLayout*>())
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field)));
            label && label->isVisibleTo(window))
            return label->text().remove(u'&').simplified();
    // the label just before it in its row (a grid's cell to the left, a box's item before it)
    if (const QWidget* parent = field->parentWidget(); parent && parent->layout()) {
        const auto labelIn = [&](QLayout* layout) -> QString {
            const int at = layout->indexOf(const_cast<QWidget*>(field));
            if (at < 0)
                return {};
            QLayoutItem* before = nullptr;
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(at, &row, &column, &rows, &columns);
                before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
            } else if (qobject_cast<QBoxLayout*>(layout) && at > 0) {
                before = layout->itemAt(at - 1);
            }
            auto* label = before ? qobject_cast<QLabel*>(before->widget()) : nullptr;
            return label && label->isVisibleTo(window) && !label->buddy() ? label->text().remove(u'&').simplified() : QString();
        };
        QList<QLayout*> layouts{parent->layout()};
        for (qsizetype i = 0; i < layouts.size(); ++i) {
            if (const QString caption = labelIn(layouts.at(i)); !caption.isEmpty())
                return caption;
            for (int k = 0; k < layouts.at(i)->count(); ++k)
                if (QLayout* inner = layouts.at(i)->itemAt(k)->layout())
                    layouts << inner;
        }
    }
    return {};
}

bool AcceptTypedDate(TDateEdit* edit, const QString& caption) {
    if (!edit || !edit->isWrong())
        return true;
    const QString text = QCoreApplication::translate("vc::TDateEdit", "Некоректна дата");
    // the field is named as the user sees it; the caller's name where nothing shows one, or
    // where it names the field more fully and ends with what shows (a range's "з" beside it,
    // "Дата народження з" in full)
    const QString shown = VisibleCaptionOf(edit);
    const QString given = caption.simplified();
    const bool fuller = !shown.isEmpty() && given.size() > shown.size() && given.endsWith(u' ' + shown);
    QString name = shown.isEmpty() || fuller ? given : shown;
    if (name.endsWith(u':'))
        name.chop(1); // a label's colon is not the field's name
    ShowError(name.isEmpty() ? text
                             : text + QStringLiteral(" \"") + name + QStringLiteral("\": ") + edit->text().trimmed());
    edit->setFocus();
    return false;
}

QDateEdit* NewDateBox(const QDate& date, QWidget* parent) {
    auto* box = new QDateEdit(date, parent);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return box;
}

} // namespace vc

#include "moc_DateEdit.cpp"
