#include "vacations/ui/VacationsForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/WorkingDate.h"
#include "vacations/VacationEdit.h"
#include "vacations/ui/PeriodChangeForm.h"
#include "vacations/ui/VacationForm.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::vacations {

namespace {

db::Database& database() { return requireVellData().pFIBDatabase(); }

QTableWidget* grid(QWidget* parent, const QString& name, const QStringList& captions) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setColumnCount(int(captions.size()));
    g->setHorizontalHeaderLabels(captions);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return g;
}

void put(QTableWidget* g, int row, int col, const QString& text) { g->setItem(row, col, new QTableWidgetItem(text)); }
QString num(int v) { return QString::number(v); }

} // namespace

TVacationsForm::TVacationsForm(const TWorkerKey& worker, QWidget* parent) : QWidget(parent), m_worker(worker) {
    setObjectName(QStringLiteral("TVacationsForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    const auto action = [&](const QString& text, const QKeySequence& key, void (TVacationsForm::*slot)()) {
        auto* a = new QAction(text, this);
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        bar->addAction(a);
        connect(a, &QAction::triggered, this, [this, slot] { RunGuarded(this, [this, slot] { (this->*slot)(); }); });
        return a;
    };
    m_grant = action(tr("Надати, подовжити, комп."), QKeySequence(Qt::Key_F7), &TVacationsForm::Grant);
    m_recall = action(tr("Відкликати"), QKeySequence(), &TVacationsForm::Recall);
    m_edit = action(tr("Змінити"), QKeySequence(Qt::Key_F4), &TVacationsForm::Edit);
    m_delete = action(tr("Вилучити"), QKeySequence(Qt::Key_F8), &TVacationsForm::Delete);
    bar->addSeparator();
    m_recount = action(tr("Перерахувати залишки"), QKeySequence(), &TVacationsForm::RecountRests);
    m_changePeriod = action(tr("Змінити період відпустки"), QKeySequence(), &TVacationsForm::ChangePeriod);

    auto* split = new QSplitter(Qt::Vertical, this);
    layout->addWidget(split, 1);
    auto* upper = new QWidget(split);
    auto* ul = new QVBoxLayout(upper);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->addWidget(new QLabel(tr("  Відпустки надані"), upper));
    m_grid = grid(upper, QStringLiteral("VacationGrid"),
                  {tr("Підрозділ"), tr("Посада"), tr("Вид відпустки"), tr("Тривалість"), tr("За період з:"),
                   tr("За період по:"), tr("Відп. з:"), tr("Відп. по:"), tr("Надати, подовжити"), tr("Залишок"),
                   tr("№ наказу"), tr("Дата наказу"), tr("Компенсація"), tr("Відкл. з:"), tr("Відкл. по:")});
    ul->addWidget(m_grid);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { Edit(); }); });
    auto* lower = new QSplitter(Qt::Horizontal, split);
    m_pages = new QTabWidget(lower);
    m_rests = grid(m_pages, QStringLiteral("VacationRestsGrid"),
                   {tr("Вид відпустки"), tr("Посада"), tr("Підрозділ"), tr("Залишок днів"), tr("За період")});
    m_pages->addTab(m_rests, tr("Залишки днів"));
    auto* absBox = new QWidget(lower);
    auto* al = new QVBoxLayout(absBox);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(new QLabel(tr("  Відсутність"), absBox));
    m_absences = grid(absBox, QStringLiteral("AbsenceGrid"),
                      {tr("Відсутність з"), tr("Відсутність по"), tr("Всього днів"), tr("Причини відсутутності працівника")});
    al->addWidget(m_absences);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    RunGuarded(this, [this] { Refresh(); });
}

void TVacationsForm::Refresh() {
    const int keep = current() ? current()->id : 0;
    db::Database& db = database();
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    m_kinds = ReadVacationKinds(db, tr);
    m_calendar = TVacationCalendar::Read(db, tr);
    m_data = ReadWorkerVacations(db, tr, m_worker);
    // newest first
    QList<TVacationRecord> recs = m_data.records;
    std::stable_sort(recs.begin(), recs.end(), [](const TVacationRecord& a, const TVacationRecord& b) {
        const QDate da = a.from.isValid() ? a.from : a.recallFrom, dbb = b.from.isValid() ? b.from : b.recallFrom;
        return da != dbb ? da > dbb : a.id > b.id;
    });
    // order numbers and dates are not part of the entitlement: read beside it
    QHash<int, QPair<QString, QDate>> orders;
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select reg_kadr_vidp_id, nakaz_nom, nakaz_data from reg_kadr_vidp where"
                                " dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                " and reg_kadr_pd_id = :w"));
        q.setParam(QStringLiteral("r"), m_worker.Institution.Region);
        q.setParam(QStringLiteral("g"), m_worker.Institution.Group);
        q.setParam(QStringLiteral("t"), m_worker.Institution.Territory);
        q.setParam(QStringLiteral("u"), m_worker.Institution.Institution);
        q.setParam(QStringLiteral("w"), m_worker.Worker);
        q.execute();
        while (q.next())
            orders.insert(q.value(0).toInt(), {q.value(1).toString(), q.value(2).toDate()});
    }
    m_grid->setRowCount(0);
    m_rowIds.clear();
    m_grid->setRowCount(int(recs.size()));
    for (int i = 0; i < recs.size(); ++i) {
        const TVacationRecord& r = recs[i];
        m_rowIds << r.id;
        const TPostInfo* p = FindPost(m_data, r.postId);
        put(m_grid, i, 0, r.podrName);
        put(m_grid, i, 1, p ? p->postName : r.postName);
        put(m_grid, i, 2, m_kinds.value(r.kind).name);
        put(m_grid, i, 3, num(r.due));
        put(m_grid, i, 4, DateText(r.year.begin));
        put(m_grid, i, 5, DateText(r.year.end));
        put(m_grid, i, 6, DateText(r.from));
        put(m_grid, i, 7, DateText(r.to));
        put(m_grid, i, 8, num(r.used));
        put(m_grid, i, 9, num(r.rest));
        put(m_grid, i, 10, orders.value(r.id).first);
        put(m_grid, i, 11, DateText(orders.value(r.id).second));
        put(m_grid, i, 12, r.comp ? num(r.comp) : QString());
        put(m_grid, i, 13, DateText(r.recallFrom));
        put(m_grid, i, 14, DateText(r.recallTo));
    }
    const QList<TRestRow> rests = RestRows(m_data, m_kinds, m_calendar);
    m_rests->setRowCount(int(rests.size()));
    for (int i = 0; i < rests.size(); ++i) {
        const TRestRow& r = rests[i];
        put(m_rests, i, 0, r.kindName);
        put(m_rests, i, 1, r.postName);
        put(m_rests, i, 2, r.podrName);
        put(m_rests, i, 3, num(r.rest));
        put(m_rests, i, 4, r.year.IsEmpty() ? QString() : DateText(r.year.begin) + QStringLiteral(" - ") + DateText(r.year.end));
    }
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select n.neprac_date_from, n.neprac_date_to, n.neprac_dni, v.nazva from reg_kadr_neprac n"
                                " left join dic_vidsutnist v on v.dic_vidsutnist_id = n.dic_vidsutnist_id where"
                                " n.dic_oblast_id = :r and n.gruppa = :g and n.territoriy = :t and n.nom_ustan = :u"
                                " and n.reg_kadr_pd_id = :w order by n.neprac_date_from desc"));
        q.setParam(QStringLiteral("r"), m_worker.Institution.Region);
        q.setParam(QStringLiteral("g"), m_worker.Institution.Group);
        q.setParam(QStringLiteral("t"), m_worker.Institution.Territory);
        q.setParam(QStringLiteral("u"), m_worker.Institution.Institution);
        q.setParam(QStringLiteral("w"), m_worker.Worker);
        q.execute();
        m_absences->setRowCount(0);
        while (q.next()) {
            const int i = m_absences->rowCount();
            m_absences->insertRow(i);
            put(m_absences, i, 0, DateText(q.value(0).toDate()));
            put(m_absences, i, 1, DateText(q.value(1).toDate()));
            put(m_absences, i, 2, q.value(2).isValid() ? q.value(2).toString() : QString());
            put(m_absences, i, 3, q.value(3).toString());
        }
    }
    tr.commit();
    m_grid->resizeColumnsToContents();
    m_rests->resizeColumnsToContents();
    m_absences->resizeColumnsToContents();
    select(keep);
}

const TVacationRecord* TVacationsForm::current() const {
    const int row = m_grid ? m_grid->currentRow() : -1;
    if (row < 0 || row >= m_rowIds.size())
        return nullptr;
    for (const TVacationRecord& r : m_data.records)
        if (r.id == m_rowIds[row])
            return &r;
    return nullptr;
}

void TVacationsForm::select(int id) {
    const int row = m_rowIds.indexOf(id);
    if (row >= 0)
        m_grid->selectRow(row);
    else if (!m_rowIds.isEmpty())
        m_grid->selectRow(0);
}

bool TVacationsForm::runEditor(const TVacationRow& row) {
    TVacationForm editor(m_data, m_kinds, m_calendar, row, this);
    if (editor.exec() != QDialog::Accepted)
        return false;
    setProperty("modified", true);
    Refresh();
    select(editor.SavedId());
    return true;
}

void TVacationsForm::Grant() {
    int post = -1;
    if (const TVacationRecord* r = current())
        post = r->postId;
    if (post <= 0 || (FindPost(m_data, post) && FindPost(m_data, post)->Dismissed()))
        post = MainPostId(m_data);
    runEditor(NewVacationRow(m_data, m_kinds, m_calendar, MainVacationKind, post, WorkingDate()));
}

void TVacationsForm::Recall() {
    const TVacationRecord* r = current();
    if (!r || !r->from.isValid())
        return;
    runEditor(RecallRow(m_data, *r));
}

void TVacationsForm::Edit() {
    const TVacationRecord* r = current();
    if (!r)
        return;
    TVacationRow row = RowFromRecord(m_data, *r);
    // the order and the material aid are read with the row
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    db::Query q(database(), tr);
    tr.start();
    const auto v = q.firstValue(QStringLiteral("select nakaz_nom || '' from reg_kadr_vidp where dic_oblast_id = :r"
                                               " and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                               " and reg_kadr_pd_id = :w and reg_kadr_vidp_id = :id"),
                                {{QStringLiteral("r"), m_worker.Institution.Region},
                                 {QStringLiteral("g"), m_worker.Institution.Group},
                                 {QStringLiteral("t"), m_worker.Institution.Territory},
                                 {QStringLiteral("u"), m_worker.Institution.Institution},
                                 {QStringLiteral("w"), m_worker.Worker},
                                 {QStringLiteral("id"), r->id}});
    row.orderNumber = v && v->isValid() ? v->toString() : QString();
    const auto d = q.firstValue(QStringLiteral("select nakaz_data from reg_kadr_vidp where dic_oblast_id = :r"
                                               " and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                               " and reg_kadr_pd_id = :w and reg_kadr_vidp_id = :id"),
                                {{QStringLiteral("r"), m_worker.Institution.Region},
                                 {QStringLiteral("g"), m_worker.Institution.Group},
                                 {QStringLiteral("t"), m_worker.Institution.Territory},
                                 {QStringLiteral("u"), m_worker.Institution.Institution},
                                 {QStringLiteral("w"), m_worker.Worker},
                                 {QStringLiteral("id"), r->id}});
    row.orderDate = d && d->isValid() ? d->toDate() : QDate();
    const auto m = q.firstValue(QStringLiteral("select materialhelp from reg_kadr_vidp where dic_oblast_id = :r"
                                               " and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                               " and reg_kadr_pd_id = :w and reg_kadr_vidp_id = :id"),
                                {{QStringLiteral("r"), m_worker.Institution.Region},
                                 {QStringLiteral("g"), m_worker.Institution.Group},
                                 {QStringLiteral("t"), m_worker.Institution.Territory},
                                 {QStringLiteral("u"), m_worker.Institution.Institution},
                                 {QStringLiteral("w"), m_worker.Worker},
                                 {QStringLiteral("id"), r->id}});
    row.materialHelp = m && m->isValid() && m->toInt() == 1;
    tr.commit();
    runEditor(row);
}

void TVacationsForm::Delete() {
    const TVacationRecord* r = current();
    if (!r || !AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    DeleteVacationRow(database(), m_worker, r->id);
    setProperty("modified", true);
    Refresh();
}

void TVacationsForm::RecountRests() {
    VerifyVacations(database(), m_worker);
    setProperty("modified", true);
    Refresh();
}

void TVacationsForm::ChangePeriod() {
    if (!TChangeVacationPeriodForm::ChangeVacationPeriod(m_worker, this))
        return;
    setProperty("modified", true);
    Refresh();
}

} // namespace vc::vacations
