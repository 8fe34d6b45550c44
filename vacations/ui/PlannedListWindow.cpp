#include "vacations/ui/PlannedListWindow.h"

#include "core/keys/KeyParams.h"
#include "core/ui/GridRoutines.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/WorkingDate.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include "vacations/VacationPlan.h"
#include "vacations/ui/VacationGrids.h"
#include "personnel/objects/WorkerNames.h"
#include "vacations/WorkerVacations.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::vacations {

namespace {

db::Database& listDatabase() { return requireVellData().pFIBDatabase(); }


} // namespace

TfVacationList::TfVacationList(TVacationListType type, QWidget* parent) : TFParent(parent), m_type(type) {
    setObjectName(QStringLiteral("TfVacationList"));
    setWindowTitle(type == TVacationListType::ByPersonnel ? tr("Заплановані відпустки: за працівниками")
                   : type == TVacationListType::ByMedType ? tr("Заплановані відпустки: за типом мед. персоналу")
                                                          : tr("Невикористані відпустки"));
    resize(1100, 620);
    auto* outer = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    outer->addWidget(m_pages);
    auto* cond = new QWidget(m_pages);
    auto* cl = new QFormLayout(cond);
    m_institution = new QComboBox(cond);
    m_institution->setObjectName(QStringLiteral("cbInstitution"));
    cl->addRow(tr("Медичний заклад"), m_institution);
    m_subdivision = new QComboBox(cond);
    m_subdivision->setObjectName(QStringLiteral("cbSubdivision"));
    cl->addRow(tr("Підрозділ"), m_subdivision);
    // the worker statuses, chosen in the status dialog ("..." or Ctrl+F1)
    auto* statusLine = new QHBoxLayout();
    // the names as the status dictionary spells them (data, not a caption)
    m_status = new QLineEdit(
        QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати"), cond);
    m_status->setObjectName(QStringLiteral("eStatus"));
    m_status->setReadOnly(true);
    auto* statusPick = new QToolButton(cond);
    statusPick->setObjectName(QStringLiteral("sbStatus"));
    statusPick->setText(QStringLiteral("..."));
    statusPick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(statusPick, &QToolButton::clicked, this, [this] {
        const QString chosen = TFormSelectViewStatus::Select(m_status->text(), false, this);
        if (chosen != m_status->text()) {
            m_status->setText(chosen);
            m_rows.clear();
            showRows();
        }
    });
    auto* statusKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_status);
    statusKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(statusKey, &QShortcut::activated, statusPick, &QToolButton::click);
    statusLine->addWidget(m_status, 1);
    statusLine->addWidget(statusPick);
    cl->addRow(tr("Статус працівника"), statusLine);
    m_reportDate = new TDateEdit(cond);
    m_reportDate->setObjectName(QStringLiteral("deReportDate"));
    m_reportDate->setDate(WorkingDate());
    cl->addRow(tr("Дата звіту"), m_reportDate);
    auto* period = new QHBoxLayout();
    m_from = new TDateEdit(cond);
    m_from->setObjectName(QStringLiteral("dePeriodFrom"));
    m_till = new TDateEdit(cond);
    m_till->setObjectName(QStringLiteral("dePeriodTill"));
    const QDate today = WorkingDate();
    m_from->setDate(QDate(today.year(), today.month(), 1));
    m_till->setDate(m_from->date().addMonths(12).addDays(-1));
    period->addWidget(m_from);
    period->addWidget(m_till);
    cl->addRow(tr("Період"), period);
    connect(m_from, &TDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d.isValid())
            m_till->setDate(d.addMonths(12).addDays(-1));
        m_rows.clear();
        showRows();
    });
    m_rounding = new QSpinBox(cond);
    m_rounding->setObjectName(QStringLiteral("seRounding"));
    m_rounding->setRange(0, 15);
    m_rounding->setValue(3);
    cl->addRow(tr("Округлення"), m_rounding);
    auto* choice = new QHBoxLayout();
    m_byMonths = new QRadioButton(tr("По місяцях"), cond);
    m_byDates = new QRadioButton(tr("По датах"), cond);
    m_count = new QRadioButton(tr("Кількість"), cond);
    m_percent = new QRadioButton(tr("Відсоток"), cond);
    auto* g1 = new QButtonGroup(this);
    g1->addButton(m_byMonths);
    g1->addButton(m_byDates);
    auto* g2 = new QButtonGroup(this);
    g2->addButton(m_count);
    g2->addButton(m_percent);
    m_byMonths->setChecked(true);
    m_count->setChecked(true);
    for (QRadioButton* b : {m_byMonths, m_byDates, m_count, m_percent})
        choice->addWidget(b);
    m_byMonths->setVisible(type == TVacationListType::ByPersonnel);
    m_byDates->setVisible(type == TVacationListType::ByPersonnel);
    m_count->setVisible(type == TVacationListType::ByMedType);
    m_percent->setVisible(type == TVacationListType::ByMedType);
    cl->addRow(tr("Відпустка"), choice);
    if (type == TVacationListType::RestDays) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_from, m_till, m_rounding})
            w->setEnabled(false);
    }
    auto* build = new QPushButton(tr("Сформувати"), cond);
    build->setObjectName(QStringLiteral("bBuild"));
    cl->addRow(QString(), build);
    connect(build, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildList(); }); });
    m_pages->addTab(cond, tr("Умови звіту"));

    auto* report = new QWidget(m_pages);
    auto* rl = new QVBoxLayout(report);
    auto* bar = new QToolBar(report);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_print = bar->addAction(tr("Друк"));
    m_print->setObjectName(QStringLiteral("actPrintReport"));
    m_print->setToolTip(tr("Друк звіту"));
    m_print->setShortcut(QKeySequence(Qt::Key_F11));
    m_print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_print->setEnabled(false);
    connect(m_print, &QAction::triggered, this, [this] { RunGuarded(this, [this] { PrintList(); }); });
    if (type == TVacationListType::ByPersonnel) {
        QAction* notices = bar->addAction(tr("Друк повідомлення"));
        notices->setObjectName(QStringLiteral("actPrintNotices"));
        connect(notices, &QAction::triggered, this, [this] { RunGuarded(this, [this] { PrintNotices(); }); });
    }
    rl->addWidget(bar);
    m_grid = new QTableWidget(report);
    m_grid->setObjectName(QStringLiteral("grdReport"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    rl->addWidget(m_grid, 1);
    m_pages->addTab(report, tr("Звіт"));

    RunGuarded(this, [this] {
        db::Transaction tr(listDatabase(), db::TransactionParams::readOnly());
        tr.start();
        db::Query q(listDatabase(), tr);
        q.setSql(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva from reg_ustan"
                                " order by dic_oblast_id, gruppa, territoriy, nom_ustan"));
        q.execute();
        while (q.next()) {
            m_keys << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            m_institution->addItem(q.value(4).toString());
        }
        tr.commit();
        fillSubdivisions();
    });
    connect(m_institution, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded(this, [this] { fillSubdivisions(); });
        m_rows.clear();
        showRows();
    });
}

void TfVacationList::ShowInstance(TVacationListType type) {
    TfVacationList w(type, TCommandDispatcher::instance().OwnerWindow());
    w.exec();
}

TInstitutionKey TfVacationList::institution() const {
    const int i = m_institution->currentIndex();
    return i >= 0 && i < m_keys.size() ? m_keys[i] : TInstitutionKey{-1, -1, -1, -1};
}

void TfVacationList::fillSubdivisions() {
    m_subdivision->clear();
    m_subdivision->addItem(QString(), -1);
    const TInstitutionKey k = institution();
    if (k.IsEmpty())
        return;
    db::Transaction tr(listDatabase(), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(listDatabase(), tr);
    q.setSql(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g"
                            " and territoriy = :t and nom_ustan = :u order by prioritet, nazva"));
    BindInstitutionKey(q, k);
    q.execute();
    while (q.next())
        m_subdivision->addItem(q.value(1).toString(), q.value(0).toInt());
    tr.commit();
}

bool TfVacationList::BuildList() {
    const TInstitutionKey k = institution();
    if (k.IsEmpty()) {
        ShowError(tr("Потрібно вибрати медичний заклад"));
        return false;
    }
    const QDate from = m_from->date(), till = m_till->date();
    if (m_type != TVacationListType::RestDays) {
        if (!from.isValid() || !till.isValid()) {
            ShowError(tr("Вкажіть коректний період"));
            return false;
        }
        if (till > from.addMonths(12)) {
            ShowError(tr("Період не може бути більше 1 року"));
            return false;
        }
    }
    const int sub = m_subdivision->currentData().toInt();
    if (sub <= 0 && m_type != TVacationListType::RestDays &&
        !AskYesNo(tr("Не вибраний підрозділ. Ви дійсно бажаєте сформувати звіт для всього закладу?"), TMsgDlgBtn::mbNo))
        return false;
    db::Database& db = listDatabase();
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    m_rows.clear();
    m_restRows.clear();
    m_restNames.clear();
    if (m_type == TVacationListType::RestDays) {
        const TVacationKinds kinds = ReadVacationKinds(db, tr);
        const TVacationCalendar calendar = TVacationCalendar::Read(db, tr);
        db::Query q(db, tr);
        QString sql = QStringLiteral(
            "select distinct p.reg_kadr_pd_id, p.fio from reg_kadr_pd p join reg_kadr_rabota r on r.dic_oblast_id = "
            "p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan "
            "and r.reg_kadr_pd_id = p.reg_kadr_pd_id and r.dic_tip_sumis_id < 3 and r.stan_zapisi <> '2' "
            "join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
            "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
            "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u");
        if (sub > 0)
            sql += QStringLiteral(" and s.dic_podrazd_id = :sub");
        q.setSql(sql + QStringLiteral(" order by p.fio"));
        BindInstitutionKey(q, k);
        if (sub > 0)
            q.setParam(QStringLiteral("sub"), sub);
        q.execute();
        QList<QPair<int, QString>> workers;
        while (q.next())
            workers << qMakePair(q.value(0).toInt(), q.value(1).toString());
        q.close();
        for (const auto& [id, name] : workers) {
            const TWorkerVacationData data = ReadWorkerVacations(db, tr, {k, id});
            for (const TRestRow& r : vacations::RestRows(data, kinds, calendar)) {
                m_restRows << r;
                m_restNames << name;
            }
        }
    } else {
        const QList<int> statuses = TFormSelectViewStatus::Codes(m_status->text());
        const QList<TPlannedVacation> parts = ReadPlannedVacations(
            db, tr, k, sub, from, till, m_type == TVacationListType::ByPersonnel && m_byDates->isChecked(), statuses);
        if (m_type == TVacationListType::ByPersonnel)
            m_rows = BuildWorkerList(parts, from, m_rounding->value(), m_byDates->isChecked());
        else
            m_rows = BuildTypeList(parts, from, m_rounding->value(),
                                   [&](int s, int type) { return WorkersOfType(db, tr, k, s, type); });
    }
    tr.commit();
    showRows();
    m_pages->setCurrentIndex(1);
    return true;
}

void TfVacationList::showRows() {
    if (!m_grid)
        return;
    if (m_print)
        m_print->setEnabled(m_type == TVacationListType::RestDays ? !m_restRows.isEmpty() : !m_rows.isEmpty());
    m_grid->clear();
    if (m_type == TVacationListType::RestDays) {
        const QStringList captions = {tr("Підрозділ"), tr("Посада"), tr("ПІБ"), tr("Вид відпустки"), tr("За період"),
                                      tr("Залишок днів")};
        m_grid->setColumnCount(int(captions.size()));
        m_grid->setHorizontalHeaderLabels(captions);
        m_grid->setRowCount(int(m_restRows.size()));
        for (int i = 0; i < m_restRows.size(); ++i) {
            const TRestRow& r = m_restRows[i];
            PutTextCell(m_grid, i, 0, r.podrName, false);
            PutTextCell(m_grid, i, 1, r.postName, false);
            PutTextCell(m_grid, i, 2, m_restNames.value(i), false);
            PutTextCell(m_grid, i, 3, r.kindName, false);
            PutTextCell(m_grid, i, 4,
                    r.year.IsEmpty() ? QString()
                                     : r.year.begin.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                                           r.year.end.toString(QStringLiteral("dd.MM.yyyy")),
                    false);
            PutTextCell(m_grid, i, 5, QString::number(r.rest), false);
            m_grid->item(i, 5)->setData(CellValueRole, r.rest);
        }
        return;
    }
    const bool workers = m_type == TVacationListType::ByPersonnel;
    const bool byDates = workers && m_byDates->isChecked();
    QStringList captions = workers ? QStringList{tr("№ п/п"), tr("Таб.№"), tr("Стать"), tr("ПІБ"), tr("Посада")}
                                   : QStringList{tr("№ п/п"), tr("Тип мед. персоналу"), tr("Всього"), tr("Відпустка")};
    const int fixed = int(captions.size());
    const QDate from = m_from->date();
    const QLocale uk(QLocale::Ukrainian, QLocale::Ukraine);
    if (byDates) {
        captions << tr("Дата з") << tr("Дата по");
    } else {
        for (int m = 0; m < 13; ++m) {
            const QString name = uk.standaloneMonthName(from.addMonths(m).month(), QLocale::ShortFormat) + QStringLiteral(".");
            captions << name << name;
        }
    }
    m_grid->setColumnCount(int(captions.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->setRowCount(int(m_rows.size()));
    const bool percent = !workers && m_percent->isChecked();
    for (int i = 0; i < m_rows.size(); ++i) {
        const TPlannedListRow& r = m_rows[i];
        const bool bold = r.header;
        PutTextCell(m_grid, i, 0, r.header ? QString() : QString::number(r.number), bold);
        if (workers) {
            PutTextCell(m_grid, i, 1, r.tabNumber, bold);
            PutTextCell(m_grid, i, 2, r.sex, bold);
            PutTextCell(m_grid, i, 3, r.name, bold);
            PutTextCell(m_grid, i, 4, r.postName, bold);
        } else {
            PutTextCell(m_grid, i, 1, r.name, bold);
            PutTextCell(m_grid, i, 2, r.generalCount > 0 ? QString::number(r.generalCount) : QString(), bold);
            PutTextCell(m_grid, i, 3, HalfText(r.vacationCount, percent, r.generalCount), bold);
        }
        if (byDates) {
            PutTextCell(m_grid, i, fixed, r.dateFrom.toString(QStringLiteral("dd.MM.yyyy")), bold);
            PutTextCell(m_grid, i, fixed + 1, r.dateTill.toString(QStringLiteral("dd.MM.yyyy")), bold);
            continue;
        }
        for (int c = 0; c < 26; ++c) {
            const int code = (c / 2 + 1) * 10 + c % 2 + 1;
            PutTextCell(m_grid, i, fixed + c, HalfText(r.halves.value(code), percent, r.generalCount), bold);
        }
    }
    // the months after the period's end are hidden
    if (!byDates)
        for (int m = 0; m < 13; ++m) {
            const bool after = from.isValid() && m_till->date().isValid() && from.addMonths(m) > m_till->date();
            m_grid->setColumnHidden(fixed + 2 * m, after);
            m_grid->setColumnHidden(fixed + 2 * m + 1, after);
        }
}

bool TfVacationList::PrintNotices() {
    if (m_rows.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку форми"));
        return false;
    }
    db::Database& db = listDatabase();
    db::Transaction t(db, db::TransactionParams::readOnly());
    t.start();
    const TInstitutionKey k = institution();
    TNoticeHead head;
    head.date = m_reportDate->date();
    head.subdivisions = m_subdivision->currentIndex() > 0 ? m_subdivision->currentText() : QString();
    {
        db::Query q(db, t);
        q.setSql(QStringLiteral("select povna_nazva, nam_nach_kadr from reg_ustan where dic_oblast_id = :r and gruppa = :g"
                                " and territoriy = :t and nom_ustan = :u"));
        BindInstitutionKey(q, k);
        q.execute();
        if (q.next()) {
            head.institution = q.value(0).toString();
            // the head of the personnel service as "Прізвище І.Б."
            head.personnelHead = q.value(1).isValid() ? personnel::Fio(q.value(1).toString()) : QString();
        }
    }
    const QStringList lines = NoticeLines(m_rows, [&](const TWorkerKey& w) {
        db::Query q(db, t);
        q.setSql(QStringLiteral("select prizvische, imya, pobatkovi from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g"
                                " and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"));
        BindWorkerKey(q, w);
        q.execute();
        if (!q.next())
            return QString();
        return QStringLiteral("%1 %2 %3").arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                              q.value(2).toString().trimmed());
    });
    t.commit();
    if (lines.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку форми"));
        return false;
    }
    return PrintVacationNotices(head, lines);
}

bool TfVacationList::PrintList() {
    if (m_type == TVacationListType::RestDays) {
        // the days left: the grid as shown
        if (m_restRows.isEmpty()) {
            ShowWarning(tr("Відсутні дані для друку форми"));
            return false;
        }
        return ExportTableToOffice(m_grid);
    }
    if (m_rows.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку форми"));
        return false;
    }
    TPlannedListHead head;
    head.institution = m_institution->currentText();
    head.subdivisions = m_subdivision->currentIndex() > 0 ? m_subdivision->currentText() : QString();
    head.periodFrom = m_from->date();
    head.periodTill = m_till->date();
    head.percent = m_type == TVacationListType::ByMedType && m_percent->isChecked();
    const TPlannedListKind kind = m_type == TVacationListType::ByMedType ? TPlannedListKind::Types
                                  : m_byDates->isChecked()                ? TPlannedListKind::WorkersByDates
                                                                          : TPlannedListKind::Workers;
    return PrintPlannedList(kind, head, m_rows);
}

} // namespace vc::vacations

#include "moc_PlannedListWindow.cpp"
