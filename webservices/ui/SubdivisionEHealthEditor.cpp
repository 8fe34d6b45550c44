#include "webservices/ui/SubdivisionEHealthEditor.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "webservices/ehealth/EHealth.h"
#include "webservices/ui/EHealthWidgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace vc::webservices {

TFormReg_Podrazd_EHealth_Ed::TFormReg_Podrazd_EHealth_Ed(db::Database& database, const TSubdivisionKey& key, QWidget* parent)
    : QDialog(parent), m_db(database)
{
    setObjectName(QStringLiteral("FormReg_Podrazd_EHealth_Ed"));
    setWindowTitle(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Дані для EHealth"));
    auto* g = new QGridLayout(this);
    int row = 0;
    auto edit = [&](const QString& name, const QString& caption, bool readOnly = true) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QStringLiteral("l") + name.mid(1));
        m_labels.insert(l->objectName(), l);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        g->addWidget(l, row, 0);
        g->addWidget(e, row, 1, 1, 3);
        ++row;
        return e;
    };
    auto combo = [&](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QStringLiteral("l") + name.mid(1));
        m_labels.insert(l->objectName(), l);
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        g->addWidget(l, row, 0);
        g->addWidget(c, row, 1, 1, 3);
        ++row;
        return c;
    };
    eName = edit(QStringLiteral("eName"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Назва"));
    eClinic = edit(QStringLiteral("eClinic"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Назва закладу"));
    bType = combo(QStringLiteral("bType"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Тип"));
    bType->addItems({QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Філія (інший відокремлений підрозділ)"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Амбулаторія"),
                     QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "ФАП")});
    auto* address = new QLabel(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Адреса"), this);
    QFont bold = address->font();
    bold.setBold(true);
    address->setFont(bold);
    g->addWidget(address, row++, 0, 1, 4);
    eRealRegion = edit(QStringLiteral("eRealRegion"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Область"));
    eRealDistrict = edit(QStringLiteral("eRealDistrict"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Район"));
    eRealPlace = edit(QStringLiteral("eRealPlace"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Населений пункт"));
    auto* search = new QToolButton(this);
    search->setObjectName(QStringLiteral("bSearchPlace"));
    search->setText(QStringLiteral("..."));
    search->setToolTip(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Вибрати (Ctrl+F1)"));
    g->removeWidget(eRealPlace);
    g->addWidget(eRealPlace, row - 1, 1, 1, 2);
    g->addWidget(search, row - 1, 3);
    connect(search, &QToolButton::clicked, this, &TFormReg_Podrazd_EHealth_Ed::SearchSettlement);
    auto* place = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), eRealPlace, nullptr, nullptr, Qt::WidgetShortcut);
    connect(place, &QShortcut::activated, this, &TFormReg_Podrazd_EHealth_Ed::SearchSettlement);
    auto* streetLabel = new QLabel(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Індекс, вулиця"), this);
    streetLabel->setObjectName(QStringLiteral("lRealZipCode"));
    eRealZipCode = new QLineEdit(this);
    eRealZipCode->setObjectName(QStringLiteral("eRealZipCode"));
    eRealZipCode->setReadOnly(true);
    eRealZipCode->setMaximumWidth(80);
    bRealStreetType = new QComboBox(this);
    bRealStreetType->setObjectName(QStringLiteral("bRealStreetType"));
    eRealStreetName = new QLineEdit(this);
    eRealStreetName->setObjectName(QStringLiteral("eRealStreetName"));
    eRealStreetName->setReadOnly(true);
    g->addWidget(streetLabel, row, 0);
    g->addWidget(eRealZipCode, row, 1);
    g->addWidget(bRealStreetType, row, 2);
    g->addWidget(eRealStreetName, row, 3);
    ++row;
    eRealBuilding = edit(QStringLiteral("eRealBuilding"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "буд."));
    eRealApartment = edit(QStringLiteral("eRealApartment"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "кв."));
    eEmail = edit(QStringLiteral("eEmail"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Електронна пошта"));
    bPhoneType = combo(QStringLiteral("bPhoneType"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Телефон"));
    ePhone = new QLineEdit(this);
    ePhone->setObjectName(QStringLiteral("ePhone"));
    ePhone->setReadOnly(true);
    g->removeWidget(bPhoneType);
    g->addWidget(bPhoneType, row - 1, 1);
    g->addWidget(ePhone, row - 1, 2, 1, 2);
    m_labels.insert(QStringLiteral("lPhone"), m_labels.value(QStringLiteral("lPhoneType")));
    auto* coords = new QLabel(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Координати:"), this);
    g->addWidget(coords, row++, 0, 1, 4);
    LatitudeEdit = edit(QStringLiteral("LatitudeEdit"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Широта"));
    LongitudeEdit = edit(QStringLiteral("LongitudeEdit"), QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Довгота"));
    QPushButton* ok = nullptr;
    g->addWidget(EHealthEditorButtons(this, QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Експорт"),
                                      QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Скасувати"), [this] { Send(); }, &ok),
                 row, 0, 1, 4);
    ok->setToolTip(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Згенерувати файл для накладання підпису"));
    resize(640, sizeHint().height());

    // the subdivision, its address resolved in the national register
    EHealthLoadDivision(m_db, key, m_data);
    eName->setText(m_data.name);
    eClinic->setText(m_data.clinic);
    bType->setCurrentIndex(m_data.typeIndex);
    EHealthFillComboBox(bPhoneType, QStringLiteral("PHONE_TYPE"), QStringLiteral("LAND_LINE"));
    ePhone->setText(m_data.phone);
    eRealRegion->setText(m_data.address.area);
    eRealDistrict->setText(m_data.address.district);
    eRealPlace->setText(m_data.address.settlement);
    eRealZipCode->setText(m_data.address.zip);
    eRealStreetName->setText(m_data.address.street);
    eRealBuilding->setText(m_data.address.building);
    eRealApartment->setText(m_data.address.apartment);
    eEmail->setText(m_data.email);
    if (!m_data.address.streetTypeName.isEmpty())
        EHealthFillComboBox(bRealStreetType, QStringLiteral("STREET_TYPE"), {}, m_data.address.streetTypeName);
    if (m_data.latitude) {
        LatitudeEdit->setText(QString::number(*m_data.latitude, 'g', 15));
        LongitudeEdit->setText(QString::number(m_data.longitude.value_or(0), 'g', 15));
    }
}

QLabel* TFormReg_Podrazd_EHealth_Ed::label(const QString& controlName) const
{
    return m_labels.value(QStringLiteral("l") + controlName.mid(1));
}

void TFormReg_Podrazd_EHealth_Ed::SearchSettlement()
{
    QString district, id = m_data.address.placeId, type = m_data.address.placeType, name = m_data.address.placeName,
                      districtId = m_data.address.districtId;
    if (!TFormEHealthSettlement::ShowForm(eRealRegion->text(), district, id, type, name, districtId))
        return;
    m_data.address.placeId = id;
    m_data.address.placeType = type;
    m_data.address.placeName = name;
    m_data.address.districtId = districtId;
    m_data.address.district = district.trimmed();
    m_data.address.settlement = name.trimmed();
    eRealDistrict->setText(district.trimmed());
    eRealPlace->setText(name.trimmed());
}

bool TFormReg_Podrazd_EHealth_Ed::check()
{
    TEHealthRequired required;
    for (QWidget* w : QList<QWidget*>{eName, eClinic, bType, eRealRegion, eRealPlace, eRealBuilding, eEmail, ePhone})
        required.mark(label(w->objectName()), w);
    if (required.missing) {
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Заповніть усі необхідні поля"));
        return false;
    }
    if (!ePhone->text().isEmpty() && EHealthNormalizePhone(ePhone->text()).isEmpty()) {
        label(QStringLiteral("ePhone"))->setStyleSheet(QStringLiteral("color: red"));
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Номер телефону повинен мати формат +38ХХХХХХХХХХ або ХХХХХХХХХХ"));
        return false;
    }
    if (!EHealthBuildingValid(eRealBuilding->text())) {
        label(QStringLiteral("eRealBuilding"))->setStyleSheet(QStringLiteral("color: red"));
        ShowError(QCoreApplication::translate("vc::webservices::TFormReg_Podrazd_EHealth_Ed", "Невірний № будинку"));
        return false;
    }
    return true;
}

void TFormReg_Podrazd_EHealth_Ed::collect()
{
    m_data.typeIndex = bType->currentIndex();
    EHealthGetComboBoxId(bPhoneType, QStringLiteral("PHONE_TYPE"), m_data.phoneTypeId);
    EHealthGetComboBoxId(bRealStreetType, QStringLiteral("STREET_TYPE"), m_data.address.streetTypeId);
    m_data.address.area = eRealRegion->text();
    m_data.address.district = eRealDistrict->text();
    m_data.address.settlement = eRealPlace->text();
}

void TFormReg_Podrazd_EHealth_Ed::Send()
{
    if (!check())
        return;
    collect();
    const TEHealthSendResult r = EHealthSendDivisionData(m_db, m_data);
    if (r.sent && r.stored)
        ShowInfo(r.message);
    else
        ShowError(r.message);
}

bool TFormReg_Podrazd_EHealth_Ed::ShowForm(db::DataSet& ds)
{
    const TSubdivisionKey key{ds.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), ds.value(QStringLiteral("GRUPPA")).toInt(),
                              ds.value(QStringLiteral("TERRITORIY")).toInt(), ds.value(QStringLiteral("NOM_USTAN")).toInt(),
                              ds.value(QStringLiteral("DIC_PODRAZD_ID")).toInt()};
    TFormReg_Podrazd_EHealth_Ed form(requireVellData().pFIBDatabase(), key, EHealthParentWindow());
    form.exec();
    return false;
}

} // namespace vc::webservices

#include "moc_SubdivisionEHealthEditor.cpp"
