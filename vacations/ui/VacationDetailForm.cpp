#include "vacations/ui/VacationDetailForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::vacations {

TVacationDetailForm::TVacationDetailForm(const TSubdaysDetail& d, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VacationDetailForm"));
    setWindowTitle(tr("Відпустки та лікарняні що змінили тривалість відпустки у робочому році %1-%2")
                       .arg(DateText(d.year.begin), DateText(d.year.end)));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("VacationGrid"));
    const QStringList captions{tr("Вид відпустки"), tr("Перерахована тривалість"), tr("Невраховані дні"), tr("Відп. з:"),
                               tr("Відп. по:"), tr("Тривалість"), tr("Зміна тривалості")};
    m_grid->setColumnCount(int(captions.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(true);
    m_grid->setRowCount(int(d.rows.size()));
    const auto put = [this](int row, int col, const QString& text) { m_grid->setItem(row, col, new QTableWidgetItem(text)); };
    for (int i = 0; i < d.rows.size(); ++i) {
        const TSubdaysDetailRow& r = d.rows[i];
        put(i, 0, r.kindName);
        put(i, 1, r.sickLeave ? QString() : QString::number(r.days));
        put(i, 2, r.sickLeave ? QString() : QString::number(r.subDays));
        put(i, 3, DateText(r.from));
        put(i, 4, DateText(r.to));
        put(i, 5, QString::number(r.length));
        put(i, 6, r.sickLeave ? QString::number(r.changeDays) : QString());
    }
    m_grid->resizeColumnsToContents();
    layout->addWidget(m_grid, 1);
    auto* summary = new QGridLayout;
    summary->addWidget(new QLabel(tr("Кількість днів на яку змінено тривалість відпустки: "), this), 0, 0);
    m_changed = new QLabel(d.reduction >= 0 ? QString::number(d.reduction) : QString(), this);
    m_changed->setObjectName(QStringLiteral("Label2"));
    summary->addWidget(m_changed, 0, 1);
    summary->addWidget(new QLabel(tr("Кількість днів лікарняних: "), this), 1, 0);
    m_sick = new QLabel(d.sickDays >= 0 ? QString::number(d.sickDays) : QString(), this);
    m_sick->setObjectName(QStringLiteral("Label4"));
    summary->addWidget(m_sick, 1, 1);
    summary->setColumnStretch(2, 1);
    layout->addLayout(summary);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setMaximumHeight(90);
    m_memo->setPlainText(QStringList{tr("Загальна кількість днів у робочому році: %1").arg(d.yearDays),
                                     tr("Кількість днів не враховано у робочий рік: %1").arg(d.notCounted),
                                     QStringLiteral("(%1 x (%2-%3))/%4 = %5")
                                         .arg(d.commonDays)
                                         .arg(d.yearDays)
                                         .arg(d.notCounted)
                                         .arg(d.yearDays)
                                         .arg(d.commonDays - d.reduction),
                                     tr("Тривалість відпустки змінено та становить %1").arg(d.commonDays - d.reduction)}
                             .join(QLatin1Char('\n')));
    layout->addWidget(m_memo);
    resize(820, 420);
}

int TVacationDetailForm::ShowVacationDetail(const TWorkerVacationData& data, const TVacationKinds& kinds, int postId,
                                            const TVacationPeriod& year, int commonDays, QWidget* parent) {
    QString sickName;
    {
        db::Database& db = requireVellData().pFIBDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select nazva from dic_vidsutnist where dic_vidsutnist_id = :id"));
        q.setParam(QStringLiteral("id"), 6);
        q.execute();
        if (q.next())
            sickName = q.value(0).toString();
        tr.commit();
    }
    TVacationDetailForm form(SubdaysDetail(data, kinds, postId, year, commonDays, sickName), parent);
    return form.exec();
}

} // namespace vc::vacations

#include "moc_VacationDetailForm.cpp"
