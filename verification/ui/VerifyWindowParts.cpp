#include "verification/ui/VerifyWindowParts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace vc {

namespace {

template <class Button> Button* makeButton(QWidget* parent, const QString& text, const char* name, bool on) {
    auto* b = new Button(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (on)
        b->setChecked(true);
    return b;
}

} // namespace

QCheckBox* MakeCheck(QWidget* parent, const QString& text, const char* name, bool on) {
    return makeButton<QCheckBox>(parent, text, name, on);
}

QCheckBox* AddCheck(QBoxLayout* layout, QWidget* parent, const QString& text, const char* name, bool on) {
    QCheckBox* b = MakeCheck(parent, text, name, on);
    layout->addWidget(b);
    return b;
}

QRadioButton* AddRadio(QBoxLayout* layout, QWidget* parent, const QString& text, const char* name, bool on) {
    QRadioButton* b = makeButton<QRadioButton>(parent, text, name, on);
    layout->addWidget(b);
    return b;
}

std::pair<QPushButton*, QPushButton*> AddOkCancel(QDialog* window, QBoxLayout* layout, const QString& okText,
                                                  const QString& cancelText) {
    auto* buttons = new QDialogButtonBox(window);
    QPushButton* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    QPushButton* cancel = buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, window, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    layout->addWidget(buttons);
    return {ok, cancel};
}

QPushButton* AddExportClose(QDialog* window, QBoxLayout* layout, const QString& exportText, const QString& closeText,
                            const std::function<void()>& onExport) {
    auto* buttons = new QDialogButtonBox(window);
    QPushButton* e = buttons->addButton(exportText, QDialogButtonBox::ActionRole);
    e->setObjectName(QStringLiteral("bExport"));
    QObject::connect(e, &QPushButton::clicked, window, onExport);
    QPushButton* close = buttons->addButton(closeText, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("bCancel"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    layout->addWidget(buttons);
    return e;
}

QTableWidget* MakeProtocolTable(QWidget* parent, const QString& name, const QStringList& titles) {
    auto* t = new QTableWidget(0, int(titles.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(titles);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void AddProtocolRow(QTableWidget* t, const QStringList& cells) {
    const int r = t->rowCount();
    t->insertRow(r);
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(r, c, new QTableWidgetItem(cells[c]));
}

} // namespace vc
