#include "shell/errors/ExceptionHandler.h"

#include "core/data/SqlText.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "shell/errors/ErrorMessages.h"
#include "shell/widgets/WaitForm.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace vc {

namespace {

std::function<void()>& menuEnabler() {
    static std::function<void()> f;
    return f;
}

bool tryFocus(QWidget* w) {
    try {
        w->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
    return true;
}

} // namespace

void SetMainMenuEnabler(std::function<void()> enabler) { menuEnabler() = std::move(enabler); }

QWidget* FormOfSender(QObject* sender) {
    for (QObject* o = sender; o; o = o->parent()) {
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->window();
        // An action belongs to the window of its associated widgets when it has no parent widget.
        if (auto* a = qobject_cast<QAction*>(o); a && !a->parent()) {
            const auto widgets = a->associatedObjects();
            for (QObject* ao : widgets)
                if (auto* w = qobject_cast<QWidget*>(ao))
                    return w->window();
        }
    }
    return nullptr;
}

bool FocusFieldControl(QWidget* form, const QString& name) {
    if (!form || name.trimmed().isEmpty())
        return false;
    const QString field = name.trimmed().toUpper();
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        const QVariant bound = w->property("dataField");
        const QString widgetName = w->objectName().toUpper();
        if (bound.isValid()) { // a data-aware control
            if (bound.toString().toUpper() == field || widgetName.contains(field))
                return tryFocus(w);
            continue;
        }
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QComboBox*>(w)) {
            // The edit inside a combo box answers for the combo box.
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            if (widgetName.contains(field))
                return tryFocus(w);
        }
    }
    return false;
}

void MyExcept(QObject* sender, const std::exception* e) {
    // 1. The wait window closes; 2. the main menu comes back.
    try {
        if (TWaitForm* wait = TWaitForm::Existing(); wait && wait->isVisible())
            wait->Close();
    } catch (...) {
    }
    try {
        if (menuEnabler())
            menuEnabler()();
    } catch (...) {
    }
    // 3. The window of the sender.
    QWidget* form = nullptr;
    try {
        form = FormOfSender(sender);
    } catch (...) {
    }
    TErrorReport report;
    try {
        report = DescribeException(e);
    } catch (...) {
        report.boxText = GeneralErrorText(QStringLiteral("unknown"), QString());
    }
    // 4. The log.
    if (report.writeLog) {
        try {
            WriteLog(QStringLiteral(" error:   ") + report.className + QStringLiteral("\r\n") +
                     QStringLiteral(" message: ") + LineBreaksToSpaces(report.message) + QStringLiteral("\r\n"));
            if (report.databaseError)
                WriteLog(QStringLiteral("EFIBError code = ") + QString::number(report.gdsCode) + QStringLiteral(" - ") +
                         LineBreaksToSpaces(report.message));
        } catch (...) {
        }
    }
    if (!report.show)
        return;
    try {
        if (form && !report.field.isEmpty())
            FocusFieldControl(form, report.field);
    } catch (...) {
    }
    try {
        if (report.details.isEmpty())
            ShowError(report.boxText);
        else
            ShowErrorWithDetails(report.boxText, report.details);
    } catch (...) {
    }
}

void HandleException(QObject* sender, std::exception_ptr p) {
    if (!p)
        return;
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        MyExcept(sender, &e);
    } catch (...) {
        MyExcept(sender, nullptr);
    }
}

bool RunGuarded(QObject* sender, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        HandleException(sender, std::current_exception());
        return false;
    }
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(receiver, std::current_exception());
        return false;
    }
}

} // namespace vc

#include "moc_ExceptionHandler.cpp"
