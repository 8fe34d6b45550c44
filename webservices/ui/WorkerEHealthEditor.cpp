#include "webservices/ui/WorkerEHealthEditor.h"

#include "personnel/posts/ui/PostsForm.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/cardtabs/ui/InstitutionForms.h"
#include "webservices/ui/EHealthWidgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::webservices {

namespace {

QString shownDate(const QVariant& v) { return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString dictionaryText(const QString& dictionary, const QString& code)
{
    const TEHealthDictionary* d = TEHealthDictionaries::GetInstance().Get(dictionary);
    if (!d)
        return QString();
    for (const auto& r : d->_items)
        if (r.id == code)
            return r.value;
    return QString();
}

QTableWidget* grid(QWidget* parent, const QStringList& captions)
{
    auto* g = new QTableWidget(0, int(captions.size()), parent);
    g->setHorizontalHeaderLabels(captions);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSortingEnabled(true);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void fill(QTableWidget* g, const QList<QStringList>& rows)
{
    g->setSortingEnabled(false);
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    g->setSortingEnabled(true);
}
} // namespace

TFormReg_Kadr_EHealth_Ed::TFormReg_Kadr_EHealth_Ed(db::Database& database, const TWorkerKey& worker, QWidget* parent)
    : QDialog(parent), m_db(database)
{
    setObjectName(QStringLiteral("FormReg_Kadr_EHealth_Ed"));
    setWindowTitle(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Дані для EHealth"));
    auto* top = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    top->addWidget(m_pages);
    auto* main = new QWidget(m_pages);
    TEHealthFields fields(main, m_labels, 2);
    bPost1 = fields.combo(QStringLiteral("bPost1"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Посада"));
    eClinic = fields.edit(QStringLiteral("eClinic"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Назва закладу/підр."));
    bPost = fields.combo(QStringLiteral("bPost"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Посада eHealth"));
    eStartDate = fields.edit(QStringLiteral("deStartDate"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Прийом на роботу"));
    bEmployeeType = fields.combo(QStringLiteral("bEmployeeType"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Тип"));
    eLastName = fields.edit(QStringLiteral("eLastName"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Прізвище"));
    eFirstName = fields.edit(QStringLiteral("eFirstName"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Ім'я"));
    eSecondName = fields.edit(QStringLiteral("eSecondName"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "По-батькові"));
    eEmail = fields.edit(QStringLiteral("eEmail"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Електронна пошта"));
    eTaxNumber = fields.edit(QStringLiteral("eTaxNumber"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "ІПН"));
    eBirthDate = fields.edit(QStringLiteral("deBirthDate"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Дата народження"));
    bGender = fields.combo(QStringLiteral("bGender"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Стать"));
    bGender->setEnabled(false);
    bPhone1 = fields.combo(QStringLiteral("bPhone1"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Телефон 1"));
    ePhone1 = fields.edit(QStringLiteral("ePhone1"), QString());
    bPhone2 = fields.combo(QStringLiteral("bPhone2"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Телефон 2"));
    ePhone2 = fields.edit(QStringLiteral("ePhone2"), QString());
    ePassport = fields.edit(QStringLiteral("ePassport"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Паспорт"));
    eInstitution = fields.edit(QStringLiteral("eInstitution"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Навчальний заклад"));
    bDegree = fields.combo(QStringLiteral("bDegree"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Ступінь"));
    bDegree->setEnabled(false);
    eDiplomaNumber = fields.edit(QStringLiteral("eDiplomaNumber"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Номер диплома"));
    eIssuedDate = fields.edit(QStringLiteral("deIssuedDate"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Дата видачі"));
    eSpeciality = fields.edit(QStringLiteral("eSpeciality"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Спеціальність"), false);
    // the science degree's institution: picked in the dictionary of educational institutions
    auto pickInstitution = [this] {
        if (const auto chosen = cardtabs::PickInstitution(this, eInstitution->text())) {
            eInstitution->setText(chosen->name);
            m_data.scienceDegreeInstitutionId = chosen->id;
        }
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), eInstitution, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, pickInstitution);
    eInstitution->setToolTip(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Вибрати (Ctrl+F1)"));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), bPost1, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &TFormReg_Kadr_EHealth_Ed::PickPost);
    bPost1->setToolTip(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Вибрати (Ctrl+F1)"));
    m_pages->addTab(main, QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Основні дані"));
    m_educations = grid(m_pages, {QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Навчальний заклад"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Місто"),
                                  QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Дата видачі"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Диплом"),
                                  QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Рівень"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Спеціальність")});
    m_pages->addTab(m_educations, QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Освіта"));
    m_qualifications = grid(m_pages, {QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Вид підготовки"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Навчальний заклад"),
                                      QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Спеціальність"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Дата видачі"),
                                      QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Сертифікат")});
    m_pages->addTab(m_qualifications, QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Підвищення кваліфікації"));
    auto* attestPage = new QWidget(m_pages);
    auto* al = new QVBoxLayout(attestPage);
    m_attestations = grid(attestPage, {QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Спеціальність"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Спеціальність eHealth"),
                                       QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Спеціальність за посадою"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Категорія"),
                                       QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Категорія в eHealth"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Тип"),
                                       QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Орган що видав"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Дата отримання"),
                                       QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Термін дії по"), QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Сертифікат")});
    al->addWidget(m_attestations);
    al->addWidget(new QLabel(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Примітка: експортуються лише атестації, що мають в eHealth відповідні спеціальність та категорію"),
                             attestPage));
    m_pages->addTab(attestPage, QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Атестації"));

    top->addWidget(EHealthEditorButtons(this, QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Експорт"),
                                        QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Скасувати"), [this] { Send(); }));

    // loading
    if (!EHealthLoadWorker(m_db, worker, m_data))
        return;
    eLastName->setText(m_data.lastName);
    eFirstName->setText(m_data.firstName);
    eSecondName->setText(m_data.secondName);
    eEmail->setText(m_data.email);
    eTaxNumber->setText(m_data.taxNumber);
    eBirthDate->setText(shownDate(m_data.birthDate));
    EHealthFillComboBox(bGender, QStringLiteral("gender"), m_data.female ? QStringLiteral("FEMALE") : QStringLiteral("MALE"));
    ePassport->setText(m_data.passport);
    ePhone1->setText(m_data.phone1);
    ePhone2->setText(m_data.phone2);
    eStartDate->setText(shownDate(m_data.hiringDate));
    if (!m_data.phone1.isEmpty())
        EHealthFillComboBox(bPhone1, QStringLiteral("PHONE_TYPE"), m_data.phone1Type);
    if (!m_data.phone2.isEmpty())
        EHealthFillComboBox(bPhone2, QStringLiteral("PHONE_TYPE"), m_data.phone2Type);
    for (const TPostDescription& p : m_data.posts)
        bPost1->addItem(p.name);
    if (!m_data.scienceDiploma.isEmpty() || !m_data.scienceDegreeId.isEmpty()) {
        EHealthFillComboBox(bDegree, QStringLiteral("SCIENCE_DEGREE"), m_data.scienceDegreeId);
        eDiplomaNumber->setText(m_data.scienceDiploma);
        eIssuedDate->setText(shownDate(m_data.scienceIssued));
    }
    SetPost(m_data.posts.isEmpty() ? -1 : 0);
    connect(bPost1, &QComboBox::currentIndexChanged, this, &TFormReg_Kadr_EHealth_Ed::SetPost);
    resize(qMin(1000, sizeHint().width()), sizeHint().height());
}

QLabel* TFormReg_Kadr_EHealth_Ed::label(const QString& controlName) const
{
    const bool date = controlName.startsWith(QLatin1String("de"));
    return m_labels.value(QStringLiteral("l") + controlName.mid(date ? 2 : 1));
}

void TFormReg_Kadr_EHealth_Ed::PickPost()
{
    if (m_data.posts.isEmpty())
        return;
    if (const int id = personnel::SelectWorkerPost(m_db, m_data.worker, this); id > 0)
        ChoosePostById(id);
}

void TFormReg_Kadr_EHealth_Ed::ChoosePostById(int postId)
{
    const TPostKey picked{m_data.worker, postId};
    for (int i = 0; i < m_data.posts.size(); ++i)
        if (m_data.posts[i].key == picked) {
            SetPost(i);
            return;
        }
}

void TFormReg_Kadr_EHealth_Ed::SetPost(int index)
{
    currentPostIndex = index;
    if (index < 0 || index >= m_data.posts.size()) {
        fillGrids();
        return;
    }
    if (bPost1->currentIndex() != index)
        bPost1->setCurrentIndex(index);
    const TPostDescription& p = m_data.posts[index];
    eClinic->setText(p.eHealthDepartment.isEmpty() ? p.institution : p.departmnent);
    if (p.start.isValid())
        eStartDate->setText(shownDate(p.start));
    EHealthFillComboBox(bPost, QStringLiteral("POSITION"), EHealthPositionOfClassifier(p.k4_prof));
    EHealthFillComboBox(bEmployeeType, QStringLiteral("EMPLOYEE_TYPE"), QStringLiteral("DOCTOR"));
    EHealthLoadAttestations(m_db, m_data, index);
    fillGrids();
}

void TFormReg_Kadr_EHealth_Ed::fillGrids()
{
    QList<QStringList> rows;
    for (const QVariantMap& r : m_data.educations)
        rows << QStringList{r.value("INSTITUTION_NAME").toString(), r.value("CITY").toString(), shownDate(r.value("ISSUED_DATE")),
                            r.value("DIPLOMA_NUMBER").toString(), dictionaryText(QStringLiteral("EDUCATION_DEGREE"), r.value("DEGREE").toString().trimmed()),
                            r.value("SPECIALITY").toString()};
    fill(m_educations, rows);
    rows.clear();
    for (const QVariantMap& r : m_data.qualifications)
        rows << QStringList{dictionaryText(QStringLiteral("QUALIFICATION_TYPE"), r.value("QUALIFICATION_TYPE").toString().trimmed()),
                            r.value("INSTITUTION_NAME").toString(), r.value("SPECIALITY").toString(), shownDate(r.value("ISSUED_DATE")),
                            r.value("CERTIFICATE_NUM_K").toString()};
    fill(m_qualifications, rows);
    rows.clear();
    for (const QVariantMap& r : m_data.attestations)
        rows << QStringList{r.value("SPECIALITY").toString(), dictionaryText(QStringLiteral("SPECIALITY_TYPE"), r.value("SPECIALITY_EHEALTH").toString().trimmed()),
                            r.value("SPECIALITY_OFFICIO").toInt() == 1 ? QStringLiteral("так") : QStringLiteral("ні"),
                            r.value("KATEG_NAME").toString(), dictionaryText(QStringLiteral("SPECIALITY_LEVEL"), r.value("LEVEL").toString().trimmed()),
                            dictionaryText(QStringLiteral("SPEC_QUALIFICATION_TYPE"), r.value("QUALIFICATION_TYPE").toString().trimmed()),
                            r.value("ATTESTATION_NAME").toString(), shownDate(r.value("ATTESTATION_DATE")), shownDate(r.value("VALID_TO_DATE")),
                            r.value("CERTIFICATE_NUMBER").toString()};
    fill(m_attestations, rows);
}

bool TFormReg_Kadr_EHealth_Ed::check()
{
    TEHealthRequired required;
    for (QWidget* w : QList<QWidget*>{bPost1, eClinic, bPost, eStartDate, bEmployeeType, eLastName, eFirstName, eEmail, eTaxNumber,
                                      eBirthDate, bGender, bPhone1, ePhone1, ePassport})
        required.mark(label(w->objectName()), w);
    const bool science = !(eInstitution->text().isEmpty() && bDegree->currentIndex() < 0 && eDiplomaNumber->text().trimmed().isEmpty() &&
                           eSpeciality->text().trimmed().isEmpty() && eIssuedDate->text().isEmpty());
    if (science)
        for (QWidget* w : QList<QWidget*>{eInstitution, bDegree, eDiplomaNumber, eSpeciality})
            required.mark(label(w->objectName()), w);
    if (required.missing) {
        m_pages->setCurrentIndex(0);
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Заповніть усі необхідні поля.\r\nЯкщо поле не доступне для вводу даних\r\n"
                                                    "то необхідно заповненити його у відповідному реєстрі."));
        return false;
    }
    if (!m_data.identKod.isEmpty() && m_data.identKod != QLatin1String("0") &&
        !QRegularExpression(QStringLiteral("^([0-9]{9,10}|[А-ЯЁЇІЄҐ]{2}\\d{6})$")).match(eTaxNumber->text()).hasMatch()) {
        label(QStringLiteral("eTaxNumber"))->setStyleSheet(QStringLiteral("color: red"));
        m_pages->setCurrentIndex(0);
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Невірний ІПН"));
        return false;
    }
    for (QLineEdit* phone : {ePhone1, ePhone2})
        if (!phone->text().isEmpty() && EHealthNormalizePhone(phone->text()).isEmpty()) {
            label(phone->objectName() == QLatin1String("ePhone1") ? QStringLiteral("bPhone1") : QStringLiteral("bPhone2"))
                ->setStyleSheet(QStringLiteral("color: red"));
            m_pages->setCurrentIndex(0);
            ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Kadr_EHealth_Ed", "Номер телефону повинен мати формат +38ХХХХХХХХХХ або ХХХХХХХХХХ"));
            return false;
        }
    int page = 0;
    const QString records = EHealthCheckWorkerRecords(m_data, page);
    if (!records.isEmpty()) {
        m_pages->setCurrentIndex(page);
        ShowError(records);
        return false;
    }
    return true;
}

void TFormReg_Kadr_EHealth_Ed::Send()
{
    if (!check())
        return;
    TEHealthEmployeeChoice c;
    c.postIndex = currentPostIndex;
    EHealthGetComboBoxId(bPost, QStringLiteral("POSITION"), c.positionId);
    EHealthGetComboBoxId(bEmployeeType, QStringLiteral("EMPLOYEE_TYPE"), c.employeeTypeId);
    EHealthGetComboBoxId(bGender, QStringLiteral("gender"), c.genderId);
    EHealthGetComboBoxId(bPhone1, QStringLiteral("PHONE_TYPE"), m_data.phone1Type);
    EHealthGetComboBoxId(bPhone2, QStringLiteral("PHONE_TYPE"), m_data.phone2Type);
    c.startDate = QDate::fromString(eStartDate->text(), QStringLiteral("dd.MM.yyyy"));
    c.exportScienceDegree = !(eInstitution->text().isEmpty() && bDegree->currentIndex() < 0 && eDiplomaNumber->text().trimmed().isEmpty() &&
                              eSpeciality->text().trimmed().isEmpty() && eIssuedDate->text().isEmpty());
    m_data.scienceInstitution = eInstitution->text();
    m_data.scienceSpeciality = eSpeciality->text();
    EHealthGetComboBoxId(bDegree, QStringLiteral("SCIENCE_DEGREE"), m_data.scienceDegreeId);
    const TEHealthSendResult r = EHealthSendEmployee(m_db, m_data, c);
    if (r.sent && r.stored)
        ShowInfo(r.message);
    else
        ShowError(r.message);
}

bool TFormReg_Kadr_EHealth_Ed::ShowForm(db::DataSet& ds)
{
    const TWorkerKey key{{ds.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), ds.value(QStringLiteral("GRUPPA")).toInt(),
                          ds.value(QStringLiteral("TERRITORIY")).toInt(), ds.value(QStringLiteral("NOM_USTAN")).toInt()},
                         ds.value(QStringLiteral("REG_KADR_PD_ID")).toInt()};
    TFormReg_Kadr_EHealth_Ed form(requireVellData().pFIBDatabase(), key, EHealthParentWindow());
    form.exec();
    return false;
}

} // namespace vc::webservices

#include "moc_WorkerEHealthEditor.cpp"
