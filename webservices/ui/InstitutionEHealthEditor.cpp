#include "webservices/ui/InstitutionEHealthEditor.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "webservices/ui/EHealthWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::webservices {

namespace {

QDate dateOf(const QDateEdit* e) { return e->date() == e->minimumDate() ? QDate() : e->date(); }
} // namespace

TFormReg_Ustan_EHealth_Ed::TFormReg_Ustan_EHealth_Ed(db::Database& database, const TInstitutionKey& key, QWidget* parent)
    : QDialog(parent), m_db(database)
{
    setObjectName(QStringLiteral("FormReg_Ustan_EHealth_Ed"));
    setWindowTitle(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Дані для EHealth"));
    auto* top = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    top->addWidget(m_pages);
    auto* main = new QWidget(m_pages);
    TEHealthFields fields(main, m_labels, 3);
    auto date = [&](QWidget* parentPage, const QString& name) {
        auto* d = new QDateEdit(parentPage);
        d->setObjectName(name);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
        return d;
    };
    eFullName = fields.edit(QStringLiteral("eFullName"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Повна назва"));
    eShortName = fields.edit(QStringLiteral("eShortName"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Скорочена назва"));
    ePublicName = fields.edit(QStringLiteral("ePublicName"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Публічна назва"));
    eEDRPOU = fields.edit(QStringLiteral("eEDRPOU"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Код ЄДРПОУ"));
    bOwnerPropertyType = fields.combo(QStringLiteral("bOwnerPropertyType"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Форма власності"), false);
    bLegalForm = fields.combo(QStringLiteral("bLegalForm"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Організаційно-правова форма"), false);
    bKVED1 = fields.combo(QStringLiteral("bKVED1"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Вид економічної діяльності (КВЕД) 1"));
    bKVED2 = fields.combo(QStringLiteral("bKVED2"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Вид економічної діяльності (КВЕД) 2"));
    eEmail = fields.edit(QStringLiteral("eEmail"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Електронна пошта"));
    bPhone = fields.combo(QStringLiteral("bPhone"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Телефон"));
    ePhone = fields.edit(QStringLiteral("ePhone"), QString(), true, QStringLiteral("lPhone_n"));
    bEntityType = fields.combo(QStringLiteral("bEntityType"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Тип"));
    eRegion = fields.edit(QStringLiteral("eRegion"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Адреса реєстрації: Область"));
    eDistrict = fields.edit(QStringLiteral("eDistrict"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Район"));
    ePlace = fields.edit(QStringLiteral("ePlace"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Населений пункт"));
    eZipCode = fields.edit(QStringLiteral("eZipCode"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Індекс, вулиця"));
    bStreet = fields.combo(QStringLiteral("bStreet"), QString(), false);
    eStreet = fields.edit(QStringLiteral("eStreet"), QString());
    eBuilding = fields.edit(QStringLiteral("eBuilding"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "буд."));
    eApartment = fields.edit(QStringLiteral("eApartment"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "кв."));
    eAddressEquals = fields.edit(QStringLiteral("bAddressEquals"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Фактична адреса співпадає з адресою реєстрації"));
    eRealRegion = fields.edit(QStringLiteral("eRealRegion"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Фактична адреса: Область"));
    eRealDistrict = fields.edit(QStringLiteral("eRealDistrict"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Район"));
    eRealPlace = fields.edit(QStringLiteral("eRealPlace"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Населений пункт"));
    eRealZipCode = fields.edit(QStringLiteral("eRealZipCode"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Індекс, вулиця"));
    bRealStreet = fields.combo(QStringLiteral("bRealStreet"), QString(), false);
    eRealStreet = fields.edit(QStringLiteral("eRealStreet"), QString());
    eRealBuilding = fields.edit(QStringLiteral("eRealBuilding"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "буд."));
    eRealApartment = fields.edit(QStringLiteral("eRealApartment"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "кв."));
    eLastName = fields.edit(QStringLiteral("eLastName"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Керівник: Прізвище"), false);
    eFirstName = fields.edit(QStringLiteral("eFirstName"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Ім'я"), false);
    eSecondName = fields.edit(QStringLiteral("eSecondName"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "По-батькові"), false);
    eOwnerEmail = fields.edit(QStringLiteral("eOwnerEmail"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Електронна пошта"), false);
    eTaxNumber = fields.edit(QStringLiteral("eTaxNumber"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "ІПН"), false);
    bPost = fields.combo(QStringLiteral("bPost"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Посада"));
    bOwnerPhone1 = fields.combo(QStringLiteral("bOwnerPhone1"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Телефон 1"));
    eOwnerPhone1 = fields.edit(QStringLiteral("eOwnerPhone1"), QString(), false, QStringLiteral("lOwnerPhone1_n"));
    bOwnerPhone2 = fields.combo(QStringLiteral("bOwnerPhone2"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Телефон 2"));
    eOwnerPhone2 = fields.edit(QStringLiteral("eOwnerPhone2"), QString(), false, QStringLiteral("lOwnerPhone2_n"));
    deBirthDate = date(main, QStringLiteral("deBirthDate"));
    fields.place(deBirthDate, QStringLiteral("deBirthDate"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Дата народження"));
    ePassport = fields.edit(QStringLiteral("ePassport"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Паспорт"), false);
    bGender = fields.combo(QStringLiteral("bGender"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Стать"));
    for (QLineEdit* search : {ePlace, eRealPlace}) {
        auto* s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), search, nullptr, nullptr, Qt::WidgetShortcut);
        const bool actual = search == eRealPlace;
        connect(s, &QShortcut::activated, this, [this, actual] { SearchSettlement(actual); });
    }
    m_pages->addTab(main, QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Основні дані"));

    auto* second = new QWidget(m_pages);
    auto* g2 = new QGridLayout(second);
    auto lab = [&](const QString& name, const QString& caption, int row, int col) {
        auto* l = new QLabel(caption, second);
        l->setObjectName(name);
        m_labels.insert(name, l);
        g2->addWidget(l, row, col);
    };
    bCategory = new QComboBox(second);
    bCategory->setObjectName(QStringLiteral("bCategory"));
    deIssuedDate = date(second, QStringLiteral("deIssuedDate"));
    deExpiryDate = date(second, QStringLiteral("deExpiryDate"));
    deOrderDate = date(second, QStringLiteral("deOrderDate"));
    eOrderNumber = new QLineEdit(second);
    eOrderNumber->setObjectName(QStringLiteral("eOrderNumber"));
    lab(QStringLiteral("lCategory"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Категорія закладу"), 0, 0);
    g2->addWidget(bCategory, 0, 1);
    lab(QStringLiteral("lIssuedDate"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Дата видачі"), 0, 2);
    g2->addWidget(deIssuedDate, 0, 3);
    lab(QStringLiteral("lExpiryDate"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Термін дії"), 0, 4);
    g2->addWidget(deExpiryDate, 0, 5);
    lab(QStringLiteral("lOrderDate"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Дата наказу МОЗ"), 1, 0);
    g2->addWidget(deOrderDate, 1, 1);
    lab(QStringLiteral("lOrderNumber"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "№ наказу МОЗ"), 1, 2);
    g2->addWidget(eOrderNumber, 1, 3);
    m_licences = new QTableWidget(0, 7, second);
    m_licences->setObjectName(QStringLiteral("licences"));
    m_licences->setHorizontalHeaderLabels({QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Серія та номер"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Ким видано"),
                                           QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Термін дії з"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Термін дії по"),
                                           QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Тип ліцензії"), QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Дата видачі"),
                                           QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Номер наказу")});
    m_licences->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_licences->horizontalHeader()->setStretchLastSection(true);
    g2->addWidget(m_licences, 2, 0, 1, 6);
    m_pages->addTab(second, QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Акредитація та ліцензії"));

    top->addWidget(EHealthEditorButtons(this, QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Згенерувати"),
                                        QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Скасувати"), [this] { Generate(); }));

    // loading
    if (!EHealthLoadLegalEntity(m_db, key, m_data))
        return;
    eFullName->setText(m_data.fullName);
    eShortName->setText(m_data.shortName);
    ePublicName->setText(m_data.publicName);
    eEDRPOU->setText(m_data.edrpou);
    eEmail->setText(m_data.email);
    ePhone->setText(m_data.phone);
    EHealthFillComboBox(bEntityType, QStringLiteral("legal_entity_type"), m_data.entityTypeId);
    EHealthFillComboBox(bOwnerPropertyType, QStringLiteral("OWNER_PROPERTY_TYPE"), m_data.ownerPropertyTypeId);
    EHealthFillComboBox(bLegalForm, QStringLiteral("LEGAL_FORM"), m_data.legalFormId);
    EHealthFillComboBox(bKVED1, QStringLiteral("KVEDS"), m_data.kved1);
    EHealthFillComboBox(bKVED2, QStringLiteral("KVEDS"), m_data.kved2);
    if (m_data.kved2.isEmpty())
        bKVED2->setCurrentIndex(-1);
    EHealthFillComboBox(bPhone, QStringLiteral("PHONE_TYPE"), QStringLiteral("LAND_LINE"));
    eRegion->setText(m_data.registration.area);
    eDistrict->setText(m_data.registration.district);
    ePlace->setText(m_data.registration.settlement);
    eZipCode->setText(m_data.registration.zip);
    eStreet->setText(m_data.registration.street);
    eBuilding->setText(m_data.registration.building);
    eApartment->setText(m_data.registration.apartment);
    if (!m_data.registration.streetTypeName.isEmpty())
        EHealthFillComboBox(bStreet, QStringLiteral("STREET_TYPE"), {}, m_data.registration.streetTypeName);
    eAddressEquals->setText(m_data.addressEquals == 0 ? QStringLiteral("ні") : QStringLiteral("так"));
    eRealRegion->setText(m_data.actual.area);
    eRealDistrict->setText(m_data.actual.district);
    eRealPlace->setText(m_data.actual.settlement);
    eRealZipCode->setText(m_data.actual.zip);
    eRealStreet->setText(m_data.actual.street);
    eRealBuilding->setText(m_data.actual.building);
    eRealApartment->setText(m_data.actual.apartment);
    if (!m_data.actual.streetTypeName.isEmpty())
        EHealthFillComboBox(bRealStreet, QStringLiteral("STREET_TYPE"), {}, m_data.actual.streetTypeName);
    const TEHealthHead& h = m_data.head;
    eLastName->setText(h.lastName);
    eFirstName->setText(h.firstName);
    eSecondName->setText(h.secondName);
    eOwnerEmail->setText(h.email);
    eTaxNumber->setText(h.taxNumber);
    ePassport->setText(h.passport);
    if (h.birthDate.isValid())
        deBirthDate->setDate(h.birthDate);
    EHealthFillComboBox(bGender, QStringLiteral("gender"), h.genderId);
    EHealthFillComboBox(bPost, QStringLiteral("POSITION"), h.positionId);
    EHealthFillComboBox(bOwnerPhone1, QStringLiteral("PHONE_TYPE"), h.phone1Type);
    EHealthFillComboBox(bOwnerPhone2, QStringLiteral("PHONE_TYPE"), h.phone2Type);
    eOwnerPhone1->setText(h.phone1);
    eOwnerPhone2->setText(h.phone2);
    EHealthFillComboBox(bCategory, QStringLiteral("ACCREDITATION_CATEGORY"), {}, m_data.accreditation.categoryText);
    if (m_data.accreditation.issued.isValid())
        deIssuedDate->setDate(m_data.accreditation.issued);
    if (m_data.accreditation.expiry.isValid())
        deExpiryDate->setDate(m_data.accreditation.expiry);
    if (m_data.accreditation.orderDate.isValid())
        deOrderDate->setDate(m_data.accreditation.orderDate);
    eOrderNumber->setText(m_data.accreditation.orderNumber);
    m_licences->setRowCount(int(m_data.licences.size()));
    for (int i = 0; i < m_data.licences.size(); ++i) {
        const QVariantMap& l = m_data.licences[i];
        const QStringList cells{l.value("LICENSE_NUMBER").toString(), l.value("ISSUED_BY").toString(),
                                l.value("ACTIVE_FROM_DATE").toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                l.value("EXPIRY_DATE").toDate().toString(QStringLiteral("dd.MM.yyyy")), l.value("WHAT_LICENSED").toString(),
                                l.value("ISSUED_DATE").toDate().toString(QStringLiteral("dd.MM.yyyy")), l.value("ORDER_NO").toString()};
        for (int c = 0; c < cells.size(); ++c)
            m_licences->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

QLabel* TFormReg_Ustan_EHealth_Ed::label(const QString& name) const { return m_labels.value(name); }

void TFormReg_Ustan_EHealth_Ed::red(const QString& labelName)
{
    if (QLabel* l = label(labelName))
        l->setStyleSheet(QStringLiteral("color: red"));
}

void TFormReg_Ustan_EHealth_Ed::SearchSettlement(bool actual)
{
    TEHealthAddress& a = actual ? m_data.actual : m_data.registration;
    QString district, id = a.placeId, type = a.placeType, name = a.placeName, districtId = a.districtId;
    if (!TFormEHealthSettlement::ShowForm((actual ? eRealRegion : eRegion)->text(), district, id, type, name, districtId))
        return;
    a.placeId = id;
    a.placeType = type;
    a.placeName = name;
    a.districtId = districtId;
    (actual ? eRealDistrict : eDistrict)->setText(district.trimmed());
    (actual ? eRealPlace : ePlace)->setText(name.trimmed());
}

bool TFormReg_Ustan_EHealth_Ed::check()
{
    TEHealthRequired required;
    auto look = [&](QWidget* w, bool filled) {
        const QString name = w->objectName();
        required.mark(label(QStringLiteral("l") + name.mid(name.startsWith(QLatin1String("de")) ? 2 : 1)), filled);
    };
    for (QLineEdit* e : {eEDRPOU, eEmail, ePhone, eRegion, ePlace, eStreet, eBuilding, eRealRegion, eRealPlace, eRealBuilding, eLastName,
                         eFirstName, eOwnerEmail, eTaxNumber, ePassport})
        look(e, !e->text().trimmed().isEmpty());
    for (QComboBox* c : {bOwnerPropertyType, bLegalForm, bKVED1, bPhone, bStreet, bEntityType, bPost, bGender})
        look(c, c->currentIndex() >= 0);
    look(deBirthDate, dateOf(deBirthDate).isValid());
    auto stop = [&](const QString& text, int page) {
        m_pages->setCurrentIndex(page);
        ShowError(text);
        return false;
    };
    if (required.missing)
        return stop(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Заповніть усі необхідні поля.\r\nЯкщо поле не доступне для вводу даних\r\n"
                                                      "то необхідно заповненити його в реєстрі медичних закладів."),
                    0);
    const QString phoneMessage = QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Номер телефону повинен мати формат +38ХХХХХХХХХХ або ХХХХХХХХХХ");
    if (!ePhone->text().trimmed().isEmpty() && EHealthNormalizePhone(ePhone->text()).isEmpty()) {
        red(QStringLiteral("lPhone"));
        return stop(phoneMessage, 0);
    }
    for (QLineEdit* b : {eBuilding, eRealBuilding})
        if (!EHealthBuildingValid(b->text())) {
            red(QStringLiteral("l") + b->objectName().mid(1));
            return stop(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Невірний № будинку"), 0);
        }
    if (eStreet->text() != eStreet->text().trimmed()) {
        red(QStringLiteral("lZipCode"));
        return stop(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Назва вулиці містить зайві пробіли"), 0);
    }
    if (!QRegularExpression(QStringLiteral("^([0-9]{9,10}|[А-ЯЁЇІЄҐ]{2}\\d{6})$")).match(eTaxNumber->text()).hasMatch()) {
        red(QStringLiteral("lTaxNumber"));
        return stop(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Невірний ІПН"), 0);
    }
    for (QLineEdit* p : {eOwnerPhone1, eOwnerPhone2})
        if (!p->text().trimmed().isEmpty() && EHealthNormalizePhone(p->text()).isEmpty()) {
            red(QStringLiteral("l") + p->objectName().mid(1));
            return stop(phoneMessage, 0);
        }
    isExportAccreditation = !(bCategory->currentIndex() < 0 && !dateOf(deIssuedDate).isValid() && !dateOf(deExpiryDate).isValid() &&
                              !dateOf(deOrderDate).isValid() && eOrderNumber->text().trimmed().isEmpty());
    if (isExportAccreditation) {
        bool bad = false;
        if (bCategory->currentIndex() < 0) {
            red(QStringLiteral("lCategory"));
            bad = true;
        }
        if (eOrderNumber->text().trimmed().isEmpty()) {
            red(QStringLiteral("lOrderNumber"));
            bad = true;
        }
        if (!dateOf(deOrderDate).isValid()) {
            red(QStringLiteral("lOrderDate"));
            bad = true;
        }
        if (bad)
            return stop(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Заповніть необхідні поля акредитації"), 1);
    }
    if (m_data.licences.isEmpty())
        return stop(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Відсутні ліцензії. Їх потрібно внести на вкладці ") + QStringLiteral("\"") +
                        QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Ліцензії") + QStringLiteral("\"") +
                        QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", " медичного закладу."),
                    1);
    return true;
}

void TFormReg_Ustan_EHealth_Ed::collect()
{
    EHealthGetComboBoxId(bEntityType, QStringLiteral("legal_entity_type"), m_data.entityTypeId);
    EHealthGetComboBoxId(bOwnerPropertyType, QStringLiteral("OWNER_PROPERTY_TYPE"), m_data.ownerPropertyTypeId);
    EHealthGetComboBoxId(bLegalForm, QStringLiteral("LEGAL_FORM"), m_data.legalFormId);
    EHealthGetComboBoxId(bKVED1, QStringLiteral("KVEDS"), m_data.kved1);
    EHealthGetComboBoxId(bKVED2, QStringLiteral("KVEDS"), m_data.kved2);
    EHealthGetComboBoxId(bPhone, QStringLiteral("PHONE_TYPE"), m_data.phoneType);
    EHealthGetComboBoxId(bStreet, QStringLiteral("STREET_TYPE"), m_data.registration.streetTypeId);
    EHealthGetComboBoxId(bRealStreet, QStringLiteral("STREET_TYPE"), m_data.actual.streetTypeId);
    m_data.registration.area = eRegion->text();
    m_data.registration.district = eDistrict->text();
    m_data.registration.settlement = ePlace->text();
    m_data.actual.area = eRealRegion->text();
    m_data.actual.district = eRealDistrict->text();
    m_data.actual.settlement = eRealPlace->text();
    TEHealthHead& h = m_data.head;
    h.lastName = eLastName->text();
    h.firstName = eFirstName->text();
    h.secondName = eSecondName->text();
    h.email = eOwnerEmail->text();
    h.taxNumber = eTaxNumber->text();
    h.passport = ePassport->text();
    h.birthDate = dateOf(deBirthDate);
    h.phone1 = eOwnerPhone1->text();
    h.phone2 = eOwnerPhone2->text();
    EHealthGetComboBoxId(bOwnerPhone1, QStringLiteral("PHONE_TYPE"), h.phone1Type);
    EHealthGetComboBoxId(bOwnerPhone2, QStringLiteral("PHONE_TYPE"), h.phone2Type);
    EHealthGetComboBoxId(bGender, QStringLiteral("gender"), h.genderId);
    EHealthGetComboBoxId(bPost, QStringLiteral("POSITION"), h.positionId);
    TEHealthAccreditation& a = m_data.accreditation;
    if (isExportAccreditation) {
        EHealthGetComboBoxId(bCategory, QStringLiteral("ACCREDITATION_CATEGORY"), a.categoryId);
        a.issued = dateOf(deIssuedDate);
        a.expiry = dateOf(deExpiryDate);
        a.orderDate = dateOf(deOrderDate);
        a.orderNumber = eOrderNumber->text();
    } else {
        a = TEHealthAccreditation();
    }
}

void TFormReg_Ustan_EHealth_Ed::Generate()
{
    if (!check())
        return;
    if (!AskYesNo(EHealthConsentText(), TMsgDlgBtn::mbNo))
        return;
    collect();
    TOrderedJson entity;
    if (!EHealthBuildLegalEntity(m_data, entity)) {
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Під час генерації файлу виникли помилки"));
        return;
    }
    QString path = QFileDialog::getSaveFileName(this, QString(), QStringLiteral("legal_entity.json"), QStringLiteral("JSON (*.json)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(EHealthLegalEntityFileBytes(entity)) < 0 || !file.flush()) {
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Не вдалося записати файл %1: %2").arg(path, file.errorString()));
        return;
    }
    file.close();
    ShowInfo(QCoreApplication::translate("vc::webservices::TFormReg_Ustan_EHealth_Ed", "Файл згенеровано успішно"));
}

bool TFormReg_Ustan_EHealth_Ed::ShowForm(db::DataSet& ds)
{
    const TInstitutionKey key{ds.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), ds.value(QStringLiteral("GRUPPA")).toInt(),
                              ds.value(QStringLiteral("TERRITORIY")).toInt(), ds.value(QStringLiteral("NOM_USTAN")).toInt()};
    TFormReg_Ustan_EHealth_Ed form(requireVellData().pFIBDatabase(), key, EHealthParentWindow());
    form.exec();
    return false;
}

} // namespace vc::webservices

#include "moc_InstitutionEHealthEditor.cpp"
