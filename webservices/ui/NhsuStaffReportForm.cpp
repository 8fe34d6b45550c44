#include "webservices/ui/NhsuStaffReportForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/ui/GridRoutines.h"
#include "office/engine/Templates.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "webservices/NhsuStaff.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::webservices {

TNhsuStaffReportForm::TNhsuStaffReportForm(db::Database& database, const TInstitutionKey& institution, QWidget* parent)
    : QDialog(parent), m_db(database)
{
    setObjectName(QStringLiteral("TNhsuStaffReportForm"));
    setWindowTitle(tr("Штатний розпис до НСЗУ"));
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("Медичний заклад")), 0, 0);
    m_institutionEdit = new QLineEdit;
    m_institutionEdit->setObjectName(QStringLiteral("eInstitution"));
    m_institutionEdit->setReadOnly(true);
    auto* pick = new QToolButton;
    pick->setObjectName(QStringLiteral("sbInstitution"));
    pick->setText(QStringLiteral("..."));
    top->addWidget(m_institutionEdit, 0, 1);
    top->addWidget(pick, 0, 2);
    top->addWidget(new QLabel(tr("Підрозділ")), 1, 0);
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("cbPodrazd"));
    top->addWidget(m_subdivision, 1, 1, 1, 2);
    top->setColumnStretch(1, 1);

    m_grid = new QTableWidget(0, 3);
    m_grid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_grid->setHorizontalHeaderLabels({tr("Посада"), tr("Фактична чисельність"), tr("Чисельність в еквіваленті повної зайнятості")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_grid->verticalHeader()->hide();

    auto* run = new QPushButton(tr("Сформувати"));
    run->setObjectName(QStringLiteral("bbOk"));
    run->setDefault(true);
    m_print = new QPushButton(tr("Друк таблиці"));
    m_print->setObjectName(QStringLiteral("bbPrnTable"));
    m_print->setEnabled(false);
    auto* close = new QPushButton(tr("Закрити"));
    close->setObjectName(QStringLiteral("bbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(m_print);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(820, 560);

    connect(pick, &QToolButton::clicked, this, &TNhsuStaffReportForm::pickInstitution);
    connect(run, &QPushButton::clicked, this, [this] {
        ShowInfo(tr("Зверніть увагу, на те, що дані формуються на основі інформації з класифікатора посад, тому коректність "
                    "сформованого звіту залежить виключно від правильно заповнених даних по посадах працівників в програмі "
                    "\"Веллумкер\".\r\nРадимо Вам детально перевіряти інформацію перед проведенням експорту!"));
        Compute();
    });
    connect(m_print, &QPushButton::clicked, this, &TNhsuStaffReportForm::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    SetInstitution(institution);
}

void TNhsuStaffReportForm::SetInstitution(const TInstitutionKey& institution)
{
    m_institution = institution;
    m_institutionEdit->setText(institution.IsEmpty() ? QString() : TInstitutionUtil::GetInstitutionName(institution));
    loadSubdivisions();
}

void TNhsuStaffReportForm::SetSubdivision(std::optional<int> subdivision)
{
    const int i = subdivision ? m_subdivision->findData(*subdivision) : 0;
    m_subdivision->setCurrentIndex(qMax(0, i));
}

void TNhsuStaffReportForm::loadSubdivisions()
{
    m_subdivision->clear();
    m_subdivision->addItem(tr("всі"), QVariant());
    if (m_institution.IsEmpty())
        return;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select DIC_PODRAZD_ID, NAZVA, PRIORITET from DIC_PODRAZD where DIC_OBLAST_ID = :r and GRUPPA = :g "
                                 "and TERRITORIY = :t and NOM_USTAN = :n order by PRIORITET, NAZVA"));
        q.setParams({{QStringLiteral("r"), m_institution.Region}, {QStringLiteral("g"), m_institution.Group},
                     {QStringLiteral("t"), m_institution.Territory}, {QStringLiteral("n"), m_institution.Institution}});
        q.execute();
        while (q.next())
            m_subdivision->addItem(q.asString(QStringLiteral("PRIORITET")) + QLatin1Char(' ') + q.asString(QStringLiteral("NAZVA")),
                                   q.asInt(QStringLiteral("DIC_PODRAZD_ID")));
        tr.commit();
    } catch (const db::DbError& e) {
        ShowError(e.text());
    }
}

void TNhsuStaffReportForm::pickInstitution()
{
    TInstitutionKey key = m_institution;
    if (TInstitutionUtil::Select(key) && key.Institution >= 0 && key != m_institution)
        SetInstitution(key);
}

bool TNhsuStaffReportForm::Compute()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList positions;
    TStaffPositionsService::GetPositionList(positions);
    TNhsuReportConditions c;
    c.institution = m_institution;
    if (m_subdivision->currentData().isValid())
        c.subdivision = m_subdivision->currentData().toInt();
    bool ok = true;
    try {
        m_rows = ComputeNhsuStaffReport(m_db, positions, c);
    } catch (const db::DbError& e) {
        m_rows.clear();
        ok = false;
        QApplication::restoreOverrideCursor();
        ShowError(e.text());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const TNhsuReportRow& r = m_rows[i];
        m_grid->setItem(i, 0, new QTableWidgetItem(r.name));
        for (int col : {1, 2}) {
            const double v = col == 1 ? r.fcount : r.ecount;
            auto* item = new QTableWidgetItem(QLocale().toString(v, 'f', 2));
            item->setData(CellValueRole, v);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(i, col, item);
        }
    }
    m_print->setEnabled(!m_rows.isEmpty());
    QApplication::restoreOverrideCursor();
    if (ok && m_rows.isEmpty()) {
        const QString why = TStaffPositionsService::LastError();
        ShowInfo(why.isEmpty() ? tr("Звіт не містить даних.") : tr("Звіт не містить даних: класифікатор посад НСЗУ недоступний.\r\n%1").arg(why));
    }
    return ok;
}

namespace {

// The sheet into the template's document of either office: the heading cells, then the rows
// bordered and wrapped, the names left, the numbers right at two decimals.
template <class Doc>
bool nhsuFillStaffSheet(Doc& doc, const TNhsuPrintSheet& sheet)
{
    bool ok = true;
    for (const TNhsuPrintCell& c : sheet.cells)
        ok = doc.InsertIntoCell(c.col, c.row, c.text) && ok;
    const int n = int(sheet.rows.size());
    if (n == 0)
        return ok;
    const int top = kNhsuPrintFirstRow - 1;
    QVariant data = toVariant(VariantArray2D::fromRows(sheet.rows));
    ok = doc.FillRange(0, top, data) && ok;
    ok = doc.SetBorder(0, top, 2, top + n - 1,
                       TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom << obsInsideVertical << obsInsideHorizontal) &&
         ok;
    ok = doc.SetNumberFormat(1, top, 2, top + n - 1, QStringLiteral("0.00;-0.00;;@")) && ok;
    return ok;
}

} // namespace

void TNhsuStaffReportForm::print()
{
    if (m_rows.isEmpty())
        return;
    QString edrpou;
    const QString name = m_institution.IsEmpty() ? QString() : TInstitutionUtil::GetInstitutionName(m_institution);
    if (!name.isEmpty()) {
        try {
            edrpou = NhsuInstitutionEdrpou(m_db, m_institution);
        } catch (const db::DbError& e) {
            ShowError(e.text());
            return;
        }
    }
    PrintNSZUStaffSchedule(NhsuStaffPrintSheet(m_rows, name, edrpou, QDate::currentDate()), ChooseExportApplication());
}

bool PrintNSZUStaffSchedule(const TNhsuPrintSheet& sheet, int suite)
{
    const QString templ = output::dotTemplate(QStringLiteral("staff.xlt"));
    if (suite == 1) {
        TOpenOffice doc;
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        nhsuFillStaffSheet(doc, sheet);
        return doc.DocumentVisible();
    }
    if (suite == 2) {
        TExcel doc;
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        nhsuFillStaffSheet(doc, sheet);
        return doc.DocumentVisible();
    }
    return false;
}

void TNhsuStaffReportForm::ReportNSZUStaffSchedule()
{
    QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    TNhsuStaffReportForm form(requireVellData().pFIBDatabase(), TInstitutionUtil::GetDefaultInstitutionKey(), parent);
    form.exec();
}

} // namespace vc::webservices

#include "moc_NhsuStaffReportForm.cpp"
