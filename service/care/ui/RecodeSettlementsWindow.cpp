#include "service/care/ui/RecodeSettlementsWindow.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "service/ui/NamedButtons.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace vc::care {

TRecodeSettlementsForm::TRecodeSettlementsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecodeSettlementsForm"));
    setWindowTitle(tr("Перекодування населеного пункту у картках працівників"));
    auto* layout = new QVBoxLayout(this);
    m_new = service::NamedButton<QRadioButton>(tr("Відповідно до наказу Мінрегіону №3 від 12.01.2021 року"),
                                               QStringLiteral("rbNew"), this, true);
    m_old = service::NamedButton<QRadioButton>(tr("Попередній довідник населених пунктів"),
                                               QStringLiteral("rbOld"), this);
    layout->addWidget(m_new);
    layout->addWidget(m_old);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* run = buttons->addButton(tr("Перекодувати"), QDialogButtonBox::ActionRole);
    run->setObjectName(QStringLiteral("bOk"));
    run->setShortcut(QKeySequence(Qt::Key_F2));
    connect(run, &QPushButton::clicked, this, [this] { Run(); });
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool TRecodeSettlementsForm::ShowRecodeSettlements(QWidget* parent)
{
    TRecodeSettlementsForm window(parent);
    window.exec();
    return true;
}

TRecodeDirection TRecodeSettlementsForm::Direction() const
{
    return m_new->isChecked() ? TRecodeDirection::ToNewKeys : TRecodeDirection::ToOldKeys;
}

void TRecodeSettlementsForm::Run()
{
    TVellData* data = VellData();
    if (!data)
        return;
    if (!AskYesNo(tr("Перекодувати населені пункти в картках працівників усіх закладів?"), TMsgDlgBtn::mbNo))
        return;
    try {
        TRecodeResult r;
        {
            WaitWindowScope wait(0);
            r = RecodeSettlements(data->pFIBDatabase(), Direction());
        }
        ShowInfo(tr("Перекодовано карток: %1").arg(r.cards));
    } catch (const std::exception& e) {
        ShowError(tr("Перекодування не виконано, зміни не збережено.") + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
}

} // namespace vc::care

#include "moc_RecodeSettlementsWindow.cpp"
