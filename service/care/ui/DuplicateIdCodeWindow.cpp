#include "service/care/ui/DuplicateIdCodeWindow.h"

#include "service/care/ui/AuditLogWindow.h"
#include "service/care/ui/CleanUpWindow.h"
#include "service/care/ui/ProlongAttestationWindow.h"
#include "service/care/ui/RecodeSettlementsWindow.h"

#include "core/data/VellData.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "service/ui/NamedButtons.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace vc::care {

namespace {

// The cards found as the grid the spreadsheet export reads.
class TDuplicateGrid : public TGridData {
public:
    explicit TDuplicateGrid(const QList<TDuplicateIdCode>& rows) : m_rows(rows) {}
    QList<TGridColumn> columns() const override
    {
        const QStringList titles{
            QCoreApplication::translate("vc::care", "Заклад"), QCoreApplication::translate("vc::care", "Таб.№"),
            QCoreApplication::translate("vc::care", "П.І.Б."), QCoreApplication::translate("vc::care", "Ідентифікаційний код"),
            QCoreApplication::translate("vc::care", "Дата народження"), QCoreApplication::translate("vc::care", "Стать"),
            QCoreApplication::translate("vc::care", "Статус")};
        QList<TGridColumn> out;
        for (int f = 0; f < 7; ++f)
            out.append({fieldName(f), titles[f], true, {}});
        return out;
    }
    int recordCount() const override { return int(m_rows.size()); }
    int fieldCount() const override { return 7; }
    QString fieldName(int f) const override
    {
        static const char* const names[] = {"Institution", "WorkerId", "Name", "IdentCode", "BirthDate", "Sex", "Status"};
        return f >= 0 && f < 7 ? QString::fromLatin1(names[f]) : QString();
    }
    int fieldIndex(const QString& name) const override
    {
        for (int f = 0; f < 7; ++f)
            if (fieldName(f).compare(name, Qt::CaseInsensitive) == 0)
                return f;
        return -1;
    }
    TFieldType fieldType(int f) const override { return f == 4 ? TFieldType::ftDate : TFieldType::ftString; }
    QVariant value(int r, int f) const override
    {
        const TDuplicateIdCode& d = m_rows[r];
        switch (f) {
        case 0: return d.institution;
        case 1: return d.tabNumber;
        case 2: return d.name;
        case 3: return d.identCode.left(10);
        case 4: return d.birthDate.isValid() ? QVariant(d.birthDate) : QVariant();
        case 5: return d.sex;
        case 6: return d.status;
        }
        return {};
    }
    QString text(int r, int f) const override
    {
        const QVariant v = value(r, f);
        return f == 4 ? (v.isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString()) : v.toString();
    }
    QString displayText(int r, int f) const override { return text(r, f); }
    int currentRow() const override { return m_row; }
    void setCurrentRow(int r) override { m_row = r; }

private:
    const QList<TDuplicateIdCode>& m_rows;
    int m_row = 0;
};

} // namespace

TFDuplicateIDCode::TFDuplicateIDCode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDuplicateIDCode"));
    setWindowTitle(tr("Пошук карток з однаковими ідент. кодами"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Пошук карток з однаковими ідентифікаційними кодами"), this));
    layout->addWidget(new QLabel(tr("(пошук виконується по всім медичним закладам)"), this));
    m_external = service::NamedButton<QCheckBox>(tr("Перевіряти зовнішніх сумісників"),
                                                 QStringLiteral("CBZovSum"), this);
    m_dismissed = service::NamedButton<QCheckBox>(tr("Перевіряти звільнених працівників"),
                                                  QStringLiteral("CBZviln"), this);
    layout->addWidget(m_external);
    layout->addWidget(m_dismissed);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Пошук"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setDefault(true);
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool TFDuplicateIDCode::ExternalPartTimers() const { return m_external->isChecked(); }
bool TFDuplicateIDCode::Dismissed() const { return m_dismissed->isChecked(); }

QList<TDuplicateIdCode> TFDuplicateIDCode::GetDuplicated()
{
    TVellData* data = VellData();
    if (!data)
        return {};
    QList<TDuplicateIdCode> rows;
    {
        WaitWindowScope wait(0);
        if (IWaitWindow* w = WaitWindow())
            w->setCaption(tr("Відбувається пошук"));
        // the wait window's own text again for the next user, whatever happens
        const auto restore = qScopeGuard([] {
            if (IWaitWindow* w = WaitWindow())
                w->setCaption(QString());
        });
        rows = FindDuplicateIdCodes(data->pFIBDatabase(), ExternalPartTimers(), Dismissed());
    }
    if (rows.isEmpty()) {
        ShowInfo(tr("Карток з однаковими ідентифікаційними кодами не знайдено!"));
        return rows;
    }
    ShowInfo(tr("Картки з однаковими ідентифікаційними кодами знайдені!"));
    TDuplicateGrid grid(rows);
    ExportGridToSpreadsheet(grid, nullptr, 0, tr("Ідентифікаційні коди"));
    return rows;
}

void TFDuplicateIDCode::ShowInstance(QWidget* parent)
{
    TFDuplicateIDCode window(parent);
    if (window.exec() != QDialog::Accepted)
        return;
    try {
        window.GetDuplicated();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void RegisterCareWindows()
{
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFDuplicateIDCode"), [](QObject* sender, const QVariant&) {
        TFDuplicateIDCode::ShowInstance(qobject_cast<QWidget*>(sender));
    });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormGarbageCollector"), [](QObject* sender, const QVariant&) {
        TFormGarbageCollector::ShowInstance(qobject_cast<QWidget*>(sender));
    });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TRecodeSettlementsForm.ShowRecodeSettlements"),
                                                  [](QObject* sender, const QVariant&) {
                                                      TRecodeSettlementsForm::ShowRecodeSettlements(qobject_cast<QWidget*>(sender));
                                                  });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TContinueAttestationForm"), [](QObject* sender, const QVariant&) {
        TContinueAttestationForm::ShowInstance(qobject_cast<QWidget*>(sender));
    });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TfRegLog.fShow"), [](QObject* sender, const QVariant&) {
        TfRegLog::fShow(qobject_cast<QWidget*>(sender));
    });
}

} // namespace vc::care

#include "moc_DuplicateIdCodeWindow.cpp"
