#include "verification/ui/VerifyWindow.h"

#include "core/hooks/MessageDialog.h"
#include "verification/ui/VerifyWindowParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc {

TFVerify::TFVerify(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TFVerify"));
    setWindowTitle(tr("Перевірка реєстрів"));
    auto* l = new QVBoxLayout(this);
    CBPersonnel = AddCheck(l, this, tr("Особові картки"), "CBPersonnel", true);
    CBDismissed = AddCheck(l, this, tr("Включати звільнених працівників"), "CBDismissed");
    auto* scope = new QGroupBox(tr("Медичні заклади"), this);
    auto* sl = new QVBoxLayout(scope);
    RBCurUstan = AddRadio(sl, scope, tr("Поточний медичний заклад"), "RBCurUstan");
    RBList = AddRadio(sl, scope, tr("Всі заклади списку"), "RBList", true);
    l->addWidget(scope);
    AddOkCancel(this, l, tr("Перевірити"), tr("Скасувати"));
}

void TFVerify::SetInstitution(const TInstitutionKey& key, const QString& name)
{
    institution = key;
    RBCurUstan->setText(tr("Поточний медичний заклад") + (name.isEmpty() ? QString() : QStringLiteral(": ") + name));
}

void TFVerify::accept()
{
    if (!CBPersonnel->isChecked()) {
        ShowWarning(tr("Не вибрано, що перевіряти."));
        return;
    }
    TFParentEd::accept();
}

TFVerifyProtocol::TFVerifyProtocol(const QList<TWorkerProtocolLine>& lines, QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("TFVerifyProtocol"));
    setWindowTitle(tr("Протокол перевірки"));
    resize(1000, 500);
    auto* l = new QVBoxLayout(this);
    m_grid = new QTableWidget(int(lines.size()), 7, this);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setHorizontalHeaderLabels(WorkerProtocolTitles());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    for (int r = 0; r < lines.size(); ++r) {
        const TWorkerProtocolLine& p = lines[r];
        const QStringList cells{p.institution,
                                p.tabNumber,
                                p.fio,
                                p.status,
                                p.medType,
                                p.message.text,
                                p.message.kind == TVerifyKind::Error ? tr("Помилка") : tr("Попередження")};
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_grid->resizeColumnsToContents();
    l->addWidget(m_grid, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрити"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &TFVerifyProtocol::reject);
    l->addWidget(buttons);
}

} // namespace vc

#include "moc_VerifyWindow.cpp"
