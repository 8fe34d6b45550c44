#include "staff/ui/FormReSorting.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::staff {

TFormReSorting1::TFormReSorting1(const TStaffKey& row, QWidget* parent) : TFParentEd(parent), m_row(row)
{
    setObjectName(QStringLiteral("TFormReSorting1"));
    setWindowTitle(tr("Редагувати № рядка"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("По даній команді буде виконана  зміна номера рядку \r\n(крім команди \"Перерахувати\") і "
                               "відповідне перерахування номерів \r\nвсіх наступних рядків. Номери розраховуються "
                               "по-порядку."),
                            this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        buttons->addWidget(b);
        return b;
    };
    auto* keep = button(tr("Перерахувати"), "bOk", QStringLiteral("F2"));
    auto* up = button(tr("Збільшити на 1"), "bIncrease", QString());
    auto* down = button(tr("Зменшити на1"), "bDecrease", QString());
    auto* cancel = button(tr("Скасувати"), "bCancel", QStringLiteral("Esc"));
    layout->addLayout(buttons);
    connect(keep, &QPushButton::clicked, this, [this] { RenumberRows(TRenumberShift::Keep); });
    connect(up, &QPushButton::clicked, this, [this] { RenumberRows(TRenumberShift::Increase); });
    connect(down, &QPushButton::clicked, this, [this] { RenumberRows(TRenumberShift::Decrease); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormReSorting1::RenumberRows(TRenumberShift shift)
{
    try {
        if (!RenumberStaffRows(m_row, shift))
            return;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("RenumberRows: ") + QString::fromUtf8(e.what()));
        ShowError(tr("Номери рядків не змінено:") + u'\n' + QString::fromUtf8(e.what()));
        return;
    }
    m_changed = true;
    TFParentEd::accept();
}

} // namespace vc::staff

#include "moc_FormReSorting.cpp"
