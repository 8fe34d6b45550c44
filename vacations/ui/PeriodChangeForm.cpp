#include "vacations/ui/PeriodChangeForm.h"

#include "core/db/DbError.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::vacations {

namespace {
db::Database& periodDatabase() { return requireVellData().pFIBDatabase(); }
} // namespace

TChangeVacationPeriodForm::TChangeVacationPeriodForm(const TWorkerKey& worker, QWidget* parent)
    : TFParent(parent), m_worker(worker) {
    setObjectName(QStringLiteral("ChangeVacationPeriodForm"));
    setWindowTitle(tr("Зміна робочого періоду відпустки"));
    resize(548, 199);
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    outer->addLayout(form);
    m_post = new QComboBox(this);
    m_post->setObjectName(QStringLiteral("PostComboBox"));
    form->addRow(tr("Посада"), m_post);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("VacationTypeLookup"));
    form->addRow(tr("Вид відпустки"), m_kind);
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("PeriodComboBox"));
    form->addRow(tr("Робочий період"), m_period);
    auto* dates = new QHBoxLayout();
    m_begin = new TDateEdit(this);
    m_begin->setObjectName(QStringLiteral("PeriodDateEdit"));
    m_end = new TDateEdit(this);
    m_end->setObjectName(QStringLiteral("EndPeriodDateEdit"));
    dates->addWidget(new QLabel(tr("з"), this));
    dates->addWidget(m_begin);
    dates->addWidget(new QLabel(tr("по"), this));
    dates->addWidget(m_end);
    form->addRow(tr("Новий робочий період"), dates);
    const TDialogButtons buttons = AddDialogButtons(outer);
    m_ok = buttons.ok;
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(m_begin, &TDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d.isValid())
            m_end->setDate(ProposedPeriodEnd(d));
    });
    RunGuarded(this, [this] {
        db::Transaction tr(periodDatabase(), db::TransactionParams::readOnly());
        tr.start();
        for (const TPeriodPost& p : PeriodPosts(periodDatabase(), tr, m_worker))
            m_post->addItem(p.name, p.id);
        tr.commit();
        loadKinds();
    });
    connect(m_post, &QComboBox::currentIndexChanged, this, [this] { RunGuarded(this, [this] { loadKinds(); }); });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { RunGuarded(this, [this] { loadPeriods(); }); });
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] { takePeriod(); });
}

void TChangeVacationPeriodForm::loadKinds() {
    const QSignalBlocker block(m_kind);
    m_kind->clear();
    if (m_post->currentIndex() >= 0) {
        db::Transaction tr(periodDatabase(), db::TransactionParams::readOnly());
        tr.start();
        for (const TPeriodKind& k : PeriodKinds(periodDatabase(), tr, m_worker, m_post->currentData().toInt()))
            m_kind->addItem(k.name, k.id);
        tr.commit();
    }
    m_kind->setEnabled(m_kind->count() > 0);
    loadPeriods();
}

void TChangeVacationPeriodForm::loadPeriods() {
    const QSignalBlocker block(m_period);
    m_period->clear();
    m_periods.clear();
    if (m_post->currentIndex() >= 0 && m_kind->currentIndex() >= 0) {
        db::Transaction tr(periodDatabase(), db::TransactionParams::readOnly());
        tr.start();
        m_periods = WorkingPeriods(periodDatabase(), tr, m_worker, m_post->currentData().toInt(), m_kind->currentData().toInt());
        tr.commit();
    }
    for (const TVacationPeriod& p : m_periods)
        m_period->addItem(PeriodName(p));
    m_period->setEnabled(!m_periods.isEmpty());
    takePeriod();
}

void TChangeVacationPeriodForm::takePeriod() {
    const int i = m_period->currentIndex();
    const bool has = i >= 0 && i < m_periods.size();
    {
        const QSignalBlocker b(m_begin);
        m_begin->setDate(has ? m_periods[i].begin : QDate());
    }
    m_end->setDate(has ? m_periods[i].end : QDate());
    m_ok->setEnabled(has && m_periods[i].end.isValid());
}

bool TChangeVacationPeriodForm::Save() {
    const int i = m_period->currentIndex();
    if (i < 0 || i >= m_periods.size())
        return false;
    const TVacationPeriod old = m_periods[i];
    const TVacationPeriod now{m_begin->date(), m_end->date()};
    // both dates, the end not before the start
    if (!IsValidNewPeriod(now)) {
        ShowError(tr("Некоректно вказано новий робочий період"));
        (now.begin.isValid() ? m_end : m_begin)->setFocus();
        return false;
    }
    if (now == old) {
        if (AskYesNo(tr("Вказаний період співпадає з існуючим. Зміни внесено не будуть.\r\nЗакрити вікно?")))
            reject();
        return false;
    }
    if (!AskYesNo(tr("Увага!!! Зміна періоду може вплинути на достовірність внесених даних та залишків по відпустках.\r\n"
                     "Ви впевнені що бажаєте змінити робочий період за посадою \"%1\" та видом відпустки \"%2\" \r\n"
                     "з \"%3 - %4\" на період \"%5 - %6\" ?")
                      .arg(m_post->currentText(), m_kind->currentText(), old.begin.toString(QStringLiteral("dd.MM.yyyy")),
                           old.end.toString(QStringLiteral("dd.MM.yyyy")), now.begin.toString(QStringLiteral("dd.MM.yyyy")),
                           now.end.toString(QStringLiteral("dd.MM.yyyy")))))
        return false;
    try {
        ChangeWorkingPeriod(periodDatabase(), m_worker, m_post->currentData().toInt(), m_kind->currentData().toInt(), old, now);
    } catch (const db::DbError& e) {
        // reported, and not counted as made
        WriteLog(QStringLiteral("ChangeVacationPeriod: ") + e.text());
        ShowError(tr("Робочий період не змінено: %1").arg(e.text()));
        return false;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("ChangeVacationPeriod: ") + QString::fromUtf8(e.what()));
        ShowError(tr("Робочий період не змінено: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    m_changed = true;
    return true;
}

bool TChangeVacationPeriodForm::ChangeVacationPeriod(const TWorkerKey& worker, QWidget* parent) {
    TChangeVacationPeriodForm form(worker, parent);
    form.exec();
    return form.Changed();
}

} // namespace vc::vacations

#include "moc_PeriodChangeForm.cpp"
