#include "shell/widgets/ComboBoxPatch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace vc {

namespace {

TComboBoxPatch*& instance() {
    static TComboBoxPatch* p = nullptr;
    return p;
}

} // namespace

TComboBoxPatch::TComboBoxPatch(QObject* owner) : QObject(owner) {
    if (instance())
        throw EComboBoxPatchException("Only one TComboBoxPatch can exist per application.");
    instance() = this;
    setObjectName(QStringLiteral("ComboBoxPatch"));
    SetActive(true);
}

TComboBoxPatch::~TComboBoxPatch() {
    SetActive(false);
    if (instance() == this)
        instance() = nullptr;
}

TComboBoxPatch* TComboBoxPatch::Instance() { return instance(); }

void TComboBoxPatch::SetActive(bool on) {
    if (on == m_active)
        return;
    m_active = on;
    if (!qApp)
        return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

QString TComboBoxPatch::HintFor(QWidget* widget, const QPoint& pos) const {
    if (!widget)
        return QString();
    // A list: the item under the mouse.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()); view && widget == view->viewport()) {
        const QModelIndex index = view->indexAt(pos);
        if (!index.isValid())
            return QString();
        const QString text = index.data(Qt::DisplayRole).toString();
        // The part of the item the list shows.
        const QRect rect = view->visualRect(index).intersected(widget->rect());
        const int width = view->fontMetrics().horizontalAdvance(text);
        return (m_always || rect.width() < width + 4) && !text.isEmpty() ? text : QString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QString text = combo->currentText();
        if (text.isEmpty())
            return QString();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        const int width = combo->fontMetrics().horizontalAdvance(text);
        return m_always || width > field.width() ? text : QString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (qobject_cast<QComboBox*>(edit->parentWidget())) // the combo box answers for its edit
            return HintFor(edit->parentWidget(), edit->mapTo(edit->parentWidget(), pos));
        const QString text = edit->text();
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return QString();
        const QRect area = edit->contentsRect().marginsRemoved(edit->textMargins());
        const int width = edit->fontMetrics().horizontalAdvance(text);
        return m_always || width > area.width() + 10 ? text : QString();
    }
    return QString();
}

bool TComboBoxPatch::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ToolTip && m_active) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* help = static_cast<QHelpEvent*>(e);
        // A hint of the widget's own comes first.
        if (w && w->toolTip().isEmpty()) {
            const QString text = HintFor(w, help->pos());
            if (!text.isEmpty()) {
                QToolTip::showText(help->globalPos() + QPoint(0, 20), text, w);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, e);
}

} // namespace vc

#include "moc_ComboBoxPatch.cpp"
