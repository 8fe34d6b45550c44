#pragma once
// The parts the windows of the checks are built of: their named options, their dialog buttons
// and the read-only tables of their protocols.
#include "shell/widgets/WidgetClasses.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace vc {

// A check box of `parent` named `name`, ticked when `on`; AddCheck puts it at the end of `layout`.
QCheckBox* MakeCheck(QWidget* parent, const QString& text, const char* name, bool on = false);
QCheckBox* AddCheck(QBoxLayout* layout, QWidget* parent, const QString& text, const char* name, bool on = false);
// The same for a radio button.
QRadioButton* AddRadio(QBoxLayout* layout, QWidget* parent, const QString& text, const char* name, bool on = false);

// The window's accept button ("bOk") and its cancel button ("bCancel") at the end of `layout`,
// wired to the window's accept and reject.
std::pair<QPushButton*, QPushButton*> AddOkCancel(QDialog* window, QBoxLayout* layout, const QString& okText,
                                                  const QString& cancelText);

// The export button ("bExport", running `onExport`) and the close button ("bCancel", the window's
// reject) of a protocol window at the end of `layout`; the export button.
QPushButton* AddExportClose(QDialog* window, QBoxLayout* layout, const QString& exportText, const QString& closeText,
                            const std::function<void()>& onExport);

// A protocol's table named `name`: read-only, whole rows selected, no row headers, the last
// column stretched.
QTableWidget* MakeProtocolTable(QWidget* parent, const QString& name, const QStringList& titles);
// Appends a row of `cells` to `t`.
void AddProtocolRow(QTableWidget* t, const QStringList& cells);

} // namespace vc
