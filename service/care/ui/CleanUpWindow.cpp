#include "service/care/ui/CleanUpWindow.h"
#include "shell/widgets/DateEdit.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/rules/WaitWindow.h"
#include "core/rules/RunWhileWaiting.h"
#include "core/state/RegisterState.h"
#include "service/database/GBak.h"
#include "service/ui/BackupRestore.h"
#include "service/ui/NamedButtons.h"
#include "shell/errors/ErrorMessages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace vc::care {

namespace {
db::Database* cleanUpDatabase()
{
    TVellData* data = VellData();
    return data ? &data->pFIBDatabase() : nullptr;
}
} // namespace

TFormGarbageCollector::TFormGarbageCollector(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGarbageCollector"));
    setWindowTitle(tr("Очистка бази"));
    m_institution = RegisterState::instance().CurrentInstitution;
    auto* layout = new QVBoxLayout(this);

    auto* scopeBox = new QGroupBox(tr("Де вилучати"), this);
    auto* scopeLayout = new QVBoxLayout(scopeBox);
    QString name;
    if (!m_institution.IsEmpty()) {
        try {
            name = TInstitutionUtil::GetInstitutionName(m_institution);
        } catch (const std::exception&) {
        }
    }
    m_current = new QRadioButton(tr("Поточний заклад: %1").arg(name), scopeBox);
    m_current->setObjectName(QStringLiteral("rbCurrent"));
    m_all = service::NamedButton<QRadioButton>(tr("Всі заклади"), QStringLiteral("rbAll"), scopeBox);
    m_current->setEnabled(!m_institution.IsEmpty());
    (m_institution.IsEmpty() ? m_all : m_current)->setChecked(true);
    scopeLayout->addWidget(m_current);
    scopeLayout->addWidget(m_all);
    layout->addWidget(scopeBox);

    auto* kinds = new QGridLayout;
    layout->addLayout(kinds);
    const QList<std::pair<TCleanKind, QString>> captions{
        {TCleanKind::Dismissed, tr("Звільнені працівники")},
        {TCleanKind::PostsLeft, tr("Записи в особовій картці працівника\nпро посади з яких його було звільнено")},
        {TCleanKind::ChangeList, tr("Відомість замін")},
        {TCleanKind::Orders, tr("Накази")}};
    const char* names[] = {"cbPersonnel", "cbJob", "cbChangeList", "cbOrder"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i].second, this);
        box->setObjectName(QString::fromLatin1(names[i]));
        auto* count = new QLabel(this);
        kinds->addWidget(box, i, 0);
        kinds->addWidget(count, i, 1);
        m_kinds.append({captions[i].first, box, count});
    }

    auto* how = new QHBoxLayout;
    m_byPeriod = new QRadioButton(tr("Вилучати за період"), this);
    m_byStatus = new QRadioButton(tr("Вилучати за статусом"), this);
    m_byPeriod->setObjectName(QStringLiteral("rbPeriod"));
    m_byStatus->setObjectName(QStringLiteral("rbStatus"));
    m_byPeriod->setChecked(true);
    how->addWidget(m_byPeriod);
    how->addWidget(m_byStatus);
    layout->addLayout(how);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(tr("Видаляти за період:"), this));
    m_useFrom = new QCheckBox(tr("з"), this);
    m_from = NewDateBox(QDate(QDate::currentDate().year() - 1, 1, 1), this);
    m_from->setCalendarPopup(true);
    m_useTill = new QCheckBox(tr("по"), this);
    m_useTill->setChecked(true);
    m_till = NewDateBox(QDate(QDate::currentDate().year() - 1, 12, 31), this);
    m_till->setCalendarPopup(true);
    period->addWidget(m_useFrom);
    period->addWidget(m_from);
    period->addWidget(m_useTill);
    period->addWidget(m_till);
    layout->addLayout(period);

    m_arc = service::NamedButton<QCheckBox>(tr("Резервувати базу перед чисткою"), QStringLiteral("cbArc"), this, true);
    m_gbak = service::NamedButton<QCheckBox>(tr("Проводити корегування після чистки"),
                                             QStringLiteral("cbGbak"), this, true);
    layout->addWidget(m_arc);
    layout->addWidget(m_gbak);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Видалити"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Run(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    for (QRadioButton* r : {m_current, m_all, m_byPeriod, m_byStatus})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RefreshCounts();
        });
    for (QCheckBox* c : {m_useFrom, m_useTill})
        connect(c, &QCheckBox::toggled, this, [this] { RefreshCounts(); });
    for (QDateEdit* e : {m_from, m_till})
        connect(e, &QDateEdit::dateChanged, this, [this] { RefreshCounts(); });
    RefreshCounts();
}

void TFormGarbageCollector::ShowInstance(QWidget* parent)
{
    TFormGarbageCollector window(parent);
    window.exec();
}

TCleanScope TFormGarbageCollector::Scope() const
{
    TCleanScope s;
    if (m_current->isChecked() && !m_institution.IsEmpty())
        s.institution = m_institution;
    if (m_useFrom->isChecked())
        s.from = m_from->date();
    if (m_useTill->isChecked())
        s.till = m_till->date();
    s.dismissedByStatus = m_byStatus->isChecked();
    return s;
}

QList<TCleanKind> TFormGarbageCollector::Kinds() const
{
    QList<TCleanKind> out;
    for (const TKindRow& k : m_kinds)
        if (k.box->isChecked())
            out << k.kind;
    return out;
}

void TFormGarbageCollector::RefreshCounts()
{
    db::Database* d = cleanUpDatabase();
    if (!d)
        return;
    WaitWindowScope wait(0);
    const TCleanScope scope = Scope();
    for (TKindRow& k : m_kinds) {
        try {
            k.rows = CountCleanUp(*d, k.kind, scope);
        } catch (const std::exception& e) {
            ShowError(QString::fromUtf8(e.what()));
            k.rows = 0;
        }
        k.count->setText(QString::number(k.rows));
        k.box->setEnabled(k.rows > 0);
        if (k.rows == 0)
            k.box->setChecked(false);
    }
}

void TFormGarbageCollector::Run()
{
    db::Database* d = cleanUpDatabase();
    if (!d)
        return;
    const QList<TCleanKind> kinds = Kinds();
    if (kinds.isEmpty()) {
        ShowError(tr("Не відмічена жодна таблиця"));
        return;
    }
    QStringList lines;
    for (const TKindRow& k : m_kinds)
        if (k.box->isChecked())
            lines << QStringLiteral("%1: %2").arg(k.box->text().section(QLatin1Char('\n'), 0, 0)).arg(k.rows);
    const QString where = Scope().institution ? m_current->text() : m_all->text();
    if (!AskYesNo(tr("Буде вилучено (%1):").arg(where) + QStringLiteral("\n") + lines.join(QLatin1Char('\n')) +
                      QStringLiteral("\n") + tr("Продовжити?"),
                  TMsgDlgBtn::mbNo))
        return;
    // the backup first (it has windows of its own), then the deletion on a thread of its own
    // while the wait window counts the kinds done and the windows go on painting
    const bool backedUp = !m_arc->isChecked() || service::BackupDatabase(false);
    const TCleanScope scope = Scope();
    TCleanResult r;
    RunWhileWaiting(tr("Видалення застарілих записів"), int(kinds.size()), [&](const std::function<void(int)>& progress) {
        int done = 0;
        r = RunCleanUp(*d, kinds, scope, [backedUp](QString*) { return backedUp; },
                       [&](TCleanKind, int) { progress(++done); });
    });
    if (!r.ok) {
        if (r.failures.isEmpty()) {
            ShowError(r.error);
        } else {
            // Each kind refused with the program's sentence for the database's reason; the
            // engine's own texts under "Детальніше".
            QStringList told;
            QStringList engine;
            for (const auto& [kind, reason] : r.failures) {
                const QString sentence = TranslateEngineText(reason);
                told << CleanUpFailureText(kind) + QStringLiteral("\n") + (sentence.isEmpty() ? reason : sentence);
                engine << reason;
            }
            ShowErrorWithDetails(told.join(QLatin1Char('\n')) + QStringLiteral("\n") + tr("Жодного запису не вилучено."),
                                 engine.join(QLatin1Char('\n')));
        }
        RefreshCounts();
        return;
    }
    if (m_gbak->isChecked()) {
        service::TGBak gbak(*d);
        gbak.IsNeedArc = false;
        if (!gbak.Execute()) {
            ShowError(gbak.GetError());
            RefreshCounts();
            return;
        }
    }
    ShowInfo(tr("Видалення застарілих записів виконано успішно"));
    RefreshCounts();
}

} // namespace vc::care

#include "moc_CleanUpWindow.cpp"
