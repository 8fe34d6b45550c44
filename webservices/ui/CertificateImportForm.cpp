#include "webservices/ui/CertificateImportForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/StaffTypeRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vc::webservices {

namespace {

QVariantMap certWorkerKey(const TWorkerKey& k)
{
    return InstitutionKeyMap(k.Institution, {{QStringLiteral("w"), k.Worker}});
}

QString certJoinName(const RecDate& r)
{
    return QStringList{r.Lastname, r.Firstname, r.Middlename}.join(QLatin1Char(' '));
}

TFoundCertificate certFound(const RecDate& r)
{
    TFoundCertificate c;
    c.lastName = r.Lastname;
    c.firstName = r.Firstname;
    c.middleName = r.Middlename;
    c.typeCourse = r.typeCourse;
    c.courseName = r.CourseName;
    c.startDate = r.startDate;
    c.endDate = r.endDate;
    c.timeCreated = r.TimeCreated;
    c.pointsBpr = r.PointsBPR;
    c.speciality = r.SpecName;
    c.number = r.CustomCert;
    return c;
}

} // namespace

TFormImport_Kadr_KvalEd::TFormImport_Kadr_KvalEd(db::Database& database, const TCertificateWorker& worker, QWidget* parent)
    : QDialog(parent), m_db(database), m_worker(worker)
{
    setObjectName(QStringLiteral("TFormImport_Kadr_KvalEd"));
    setWindowTitle(tr("Імпорт сертифікатів"));
    auto* top = new QGridLayout;
    m_mode = new QComboBox;
    m_mode->setObjectName(QStringLiteral("JvComboBox_IMP_KADR_KVAL__SEARCH_BY"));
    m_mode->addItems({tr("ПІП"), tr("Номер сертифікату"), tr("ПІП та номер сертифікату")});
    top->addWidget(new QLabel(tr("Виконувати пошук по:")), 0, 0);
    top->addWidget(m_mode, 0, 1, 1, 3);
    m_nameLabel = new QLabel(tr("Прізвище, і'мя та по батькові:"));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("JvEdit_IMP_KADR_KVAL_FIO"));
    top->addWidget(m_nameLabel, 1, 0);
    top->addWidget(m_name, 1, 1, 1, 3);
    m_numberLabel = new QLabel(tr("Номер сертифікату:"));
    m_number = new QLineEdit;
    m_number->setObjectName(QStringLiteral("JvEdit_IMO_KADR_KVAL_NUMB"));
    top->addWidget(m_numberLabel, 2, 0);
    top->addWidget(m_number, 2, 1, 1, 3);
    m_forYear = new QCheckBox(tr("Лише за"));
    m_forYear->setObjectName(QStringLiteral("CheckBox_For_Year"));
    m_year = new QSpinBox;
    m_year->setObjectName(QStringLiteral("JvDatePick_Year"));
    m_year->setRange(2000, 2100);
    m_year->setValue(QDate::currentDate().year());
    auto* search = new QPushButton(tr("Пошук"));
    search->setObjectName(QStringLiteral("bImport"));
    top->addWidget(m_forYear, 3, 0);
    top->addWidget(m_year, 3, 1);
    top->addWidget(search, 3, 3);
    top->setColumnStretch(2, 1);

    m_grid = new QTableWidget(0, 7);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setHorizontalHeaderLabels({tr("№ п/п"), tr("Існує"), tr("Назва курсу"), tr("Балів БПР"), tr("Номер сертифікату"),
                                       tr("Прізвище, і'мя та по батькові"), tr("Дата сертифікату")});
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();

    auto* ok = new QPushButton(tr("Імпортувати"));
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(900, 520);

    new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { accept(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(search, &QPushButton::clicked, this, [this] { Search(); });
    connect(m_mode, &QComboBox::currentIndexChanged, this, &TFormImport_Kadr_KvalEd::modeChanged);
    connect(m_forYear, &QCheckBox::toggled, m_year, &QWidget::setEnabled);
    modeChanged();
    m_year->setEnabled(false);

    // the form of the name the register used the last time
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(m_db, tr);
    const std::optional<QVariant> stored = q.firstValue(
        QStringLiteral("select FIO from REG_KADR_KVAL_MAPPING where DIC_OBLAST_ID = :r and GRUPPA = :g and TERRITORIY = :t and "
                       "NOM_USTAN = :u and REG_KADR_PD_ID = :w"),
        certWorkerKey(m_worker.key));
    loadSpecialities(tr);
    tr.commit();
    m_needUpdate = stored.has_value();
    m_name->setText(m_needUpdate ? stored->toString() : workerFullName());
    if (!m_worker.fio.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" (") + m_worker.fio + QLatin1Char(')'));
}

void TFormImport_Kadr_KvalEd::loadSpecialities(db::Transaction& tr)
{
    // the worker's ids come from the database as numbers (or as the statement of all)
    QString sql = QStringLiteral("select dic_spec_id, nazva from dic_spec where (not dic_med_prac_id is null and dic_spec_id in (") +
                  GetWorkerSpecialityIdsByKey(m_worker.key) + QStringLiteral("))");
    QVariantMap params;
    const auto given = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    if (given(m_worker.speciality)) {
        sql += QStringLiteral(" or (not dic_med_prac_id is null and dic_spec_id = :spec2)");
        params.insert(QStringLiteral("spec2"), m_worker.speciality);
    }
    if (given(m_worker.courseSpeciality)) {
        sql += QStringLiteral(" or dic_spec_id = :course");
        params.insert(QStringLiteral("course"), m_worker.courseSpeciality);
    }
    sql += QStringLiteral(" order by nazva");
    db::Query q(m_db, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    m_specialities.clear();
    while (q.next())
        m_specialities.append({q.value(0), q.value(1).toString()});
    m_specialityRow = m_specialities.isEmpty() ? -1 : 0;
    // the card's own speciality first: the course is stored under it, by id and by name alike
    if (given(m_worker.speciality))
        for (int i = 0; i < m_specialities.size(); ++i)
            if (m_specialities[i].first.toLongLong() == m_worker.speciality.toLongLong()) {
                m_specialityRow = i;
                break;
            }
}

QString TFormImport_Kadr_KvalEd::workerFullName() const
{
    return QStringList{m_worker.lastName, m_worker.firstName, m_worker.middleName}.join(QLatin1Char(' '));
}

void TFormImport_Kadr_KvalEd::modeChanged()
{
    const int mode = m_mode->currentIndex();
    m_name->setEnabled(mode != 1);
    m_nameLabel->setEnabled(mode != 1);
    m_number->setEnabled(mode != 0);
    m_numberLabel->setEnabled(mode != 0);
}

void TFormImport_Kadr_KvalEd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_needUpdate && !m_searchedAtShow) {
        m_searchedAtShow = true;
        QTimer::singleShot(0, this, [this] { Search(); });
    }
}

bool TFormImport_Kadr_KvalEd::Search()
{
    TCertificate cert;
    if (m_forYear->isChecked())
        cert.AddYearToFilter(QString::number(m_year->value()));
    const int mode = m_mode->currentIndex();
    const QString name = mode == 1 ? QString() : m_name->text().trimmed();
    const QString number = mode == 0 ? QString() : m_number->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cert.LoadData(name, number);
    const TRecArray found = cert.GetDataSet();
    QApplication::restoreOverrideCursor();
    m_needAddFIO = cert.IsNHSULoad();
    if (cert.IsError()) {
        ShowError(cert.ErrorText());
        return false;
    }
    if (found.isEmpty()) {
        ShowInfo(tr("За вказаними параметрами сертифіката не знайдено.\r\nСпробуйте змінити параметри пошуку та повторити імпорт."));
        return true;
    }
    m_lastFound = found;
    if (mode == 1 && m_needAddFIO)
        m_name->setText(certJoinName(found.first()));
    int n = 0;
    for (const RecDate& r : found) {
        TImportedCertificate row;
        row.certificate = certFound(r);
        row.existing = !r.CustomCert.trimmed().isEmpty() && m_worker.knownNumbers.contains(r.CustomCert.trimmed());
        m_rows.append(row);
        const int at = m_grid->rowCount();
        m_grid->insertRow(at);
        const auto cell = [&](int col, const QString& text, bool editable = false) {
            auto* item = new QTableWidgetItem(text);
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(at, col, item);
        };
        cell(0, QString::number(++n));
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled);
        check->setCheckState(row.existing ? Qt::Checked : Qt::Unchecked);
        m_grid->setItem(at, 1, check);
        cell(2, r.CourseName);
        cell(3, r.PointsBPR);
        cell(4, r.CustomCert);
        cell(5, certJoinName(r), true);
        cell(6, r.TimeCreated);
    }
    return true;
}

void TFormImport_Kadr_KvalEd::accept()
{
    if (m_specialityRow >= 0)
        for (TImportedCertificate& row : m_rows) {
            row.specialityId = m_specialities[m_specialityRow].first;
            row.specialityName = m_specialities[m_specialityRow].second;
        }
    if (!m_lastFound.isEmpty() && m_needAddFIO) {
        db::Transaction tr(m_db);
        tr.start();
        db::Query q(m_db, tr);
        QVariantMap p = certWorkerKey(m_worker.key);
        p.insert(QStringLiteral("p_FIO"), certJoinName(m_lastFound.first()).left(1000));
        p.insert(QStringLiteral("p_Date"), QDateTime::currentDateTime());
        q.prepare(QStringLiteral("update or insert into REG_KADR_KVAL_MAPPING (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, "
                                 "REG_KADR_PD_ID, FIO, DATE_INST) values (:r, :g, :t, :u, :w, :p_FIO, :p_Date) "
                                 "matching (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID)"));
        q.setParams(p);
        q.execute();
        tr.commit();
    }
    QDialog::accept();
}

std::optional<QList<TImportedCertificate>> TFormImport_Kadr_KvalEd::ShowForm(const TCertificateWorker& worker, QWidget* parent)
{
    TFormImport_Kadr_KvalEd form(requireVellData().pFIBDatabase(), worker, parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.Rows();
}

} // namespace vc::webservices

#include "moc_CertificateImportForm.cpp"
