#include "verification/ui/VerifyPhoneWindow.h"

#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "office/ui/TableWidgetGrid.h"
#include "verification/ui/VerifyWindowParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc {

TFVerifyPhoneForm::TFVerifyPhoneForm(QWidget* parent) : TFParentEd(parent) {
    setObjectName(QStringLiteral("TFVerifyPhone"));
    setWindowTitle(tr("Перевірка телефонних номерів"));
    auto* l = new QVBoxLayout(this);
    const TPhoneCheckOptions defaults;
    cbFormat = AddCheck(l, this, tr("Перевіряти формат номеру"), "cbFormat", true);
    auto panel = [&](QCheckBox*& head, const QString& caption, const char* name, QCheckBox** boxes, const bool* on, bool mobile) {
        head = AddCheck(l, this, caption, name, true);
        auto* box = new QGroupBox(this);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(tr("Мед. заклад"), box), 0, 0);
        g->addWidget(new QLabel(tr("Кадри"), box), 1, 0);
        for (int k = 0; k < 8; ++k) {
            if (k == 5 && !mobile)
                continue;
            boxes[k] = new QCheckBox(PhoneKindName(k), box);
            boxes[k]->setChecked(on[k]);
            g->addWidget(boxes[k], k < 4 ? 0 : 1, 1 + (k % 4));
        }
        connect(head, &QCheckBox::toggled, box, &QWidget::setEnabled);
        l->addWidget(box);
    };
    panel(cbEmpty, tr("Перевіряти наявність номеру"), "cbEmpty", emptyOf, defaults.emptyOfKind, true);
    panel(cbRegion, tr("Перевіряти код області"), "cbRegion", regionOf, defaults.regionOfKind, false);
    auto* help = new QLabel(tr("Правильний формат номеру:\nНомер повинен складатися з 10 цифр, перша – 0.\n"
                               "Допускається введення символів: «(», «)» та «-».\n"
                               "Наприклад: 0123456789, (012)3456789, (0123)45-67-89.\n"
                               "Попередження: Перші 8-ки будуть видалені."),
                            this);
    help->setWordWrap(true);
    l->addWidget(help);
    cbCheckOnly = AddCheck(l, this, tr("Тільки перевірити (нічого не виправляти)"), "cbCheckOnly");
    AddOkCancel(this, l, tr("Перевірка"), tr("Скасувати"));
}

TPhoneCheckOptions TFVerifyPhoneForm::Options() const {
    TPhoneCheckOptions o;
    o.format = cbFormat->isChecked();
    o.empty = cbEmpty->isChecked();
    o.region = cbRegion->isChecked();
    o.checkOnly = cbCheckOnly->isChecked();
    for (int k = 0; k < 8; ++k) {
        o.emptyOfKind[k] = emptyOf[k] && emptyOf[k]->isChecked();
        o.regionOfKind[k] = regionOf[k] && regionOf[k]->isChecked();
    }
    return o;
}

TFVerifyPhoneResult::TFVerifyPhoneResult(const TPhoneVerification& run, bool checkOnly, QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("TFVerifyPhoneResult"));
    setWindowTitle(tr("Телефони"));
    resize(1000, 520);
    auto* l = new QVBoxLayout(this);
    m_grid = new QTableWidget(0, 6, this);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setHorizontalHeaderLabels({tr("№пп"), tr("Заклад"), tr("Працівник"), tr("Тип"), tr("Телефон"), tr("Помилка")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (const TPhoneCheckLine& line : run.Lines())
        AddProtocolRow(m_grid, {QString::number(line.number), line.institution, line.worker, line.kind, line.phone, line.error});
    l->addWidget(m_grid, 1);
    if (!run.Corrections().isEmpty())
        l->addWidget(new QLabel((checkOnly ? tr("Номерів, з яких було б видалено першу 8: %1")
                                           : tr("Номерів, з яких видалено першу 8: %1"))
                                    .arg(run.Corrections().size()),
                                this));
    AddExportClose(this, l, tr("Експорт у таблицю"), tr("Закрити"), [this] { Export(); })->setEnabled(m_grid->rowCount() > 0);
}

bool TFVerifyPhoneResult::Export() {
    output::TTableWidgetGrid grid(m_grid,
                                  {QStringLiteral("Number"), QStringLiteral("Institution"), QStringLiteral("Worker"),
                                   QStringLiteral("Kind"), QStringLiteral("Phone"), QStringLiteral("Error")},
                                  {0});
    return ExportGridToSpreadsheet(grid, nullptr, 0, tr("Телефони"));
}

void RunPhoneVerification(QWidget* owner) {
    TFVerifyPhoneForm form(owner);
    if (form.exec() != QDialog::Accepted)
        return;
    const TPhoneCheckOptions options = form.Options();
    TPhoneVerification run(requireMainConnection());
    try {
        WaitWindowScope wait(0);
        run.Run(options);
    } catch (const std::exception& e) {
        ShowErrorWithDetails(QCoreApplication::translate("TFVerifyPhone",
                                                         "Перевірку перервано, жодних змін до бази даних не внесено."),
                             QString::fromUtf8(e.what()));
        return;
    }
    if (run.Lines().isEmpty() && run.Corrections().isEmpty()) {
        ShowInfo(QCoreApplication::translate("TFVerifyPhone", "Помилок не знайдено!"));
        return;
    }
    if (run.Over10000())
        ShowInfo(QCoreApplication::translate("TFVerifyPhone", "Знайдені помилки!. \r\nПомилок дуже багато, тому буде показано "
                                                              "лише перші 10000."));
    else if (!run.Lines().isEmpty())
        ShowInfo(QCoreApplication::translate("TFVerifyPhone", "Знайдені помилки!"));
    TFVerifyPhoneResult result(run, options.checkOnly, owner);
    result.exec();
}

} // namespace vc

#include "moc_VerifyPhoneWindow.cpp"
