#pragma once
// "Дані для EHealth" of an institution: the legal-entity file of the national eHealth register,
// checked, consented to and written where the user chooses.
#include "core/db/Forward.h"
#include "shell/widgets/WidgetClasses.h"
#include "webservices/ehealth/EHealthLegalEntity.h"

#include <QDialog>
#include <QMap>

#include <functional>

namespace vc::webservices {

class TFormReg_Ustan_EHealth_Ed : public QDialog {
    Q_OBJECT
public:
    TFormReg_Ustan_EHealth_Ed(db::Database& database, const TInstitutionKey& key, QWidget* parent = nullptr);
    static bool ShowForm(db::DataSet& dataSet);
    // "Згенерувати": checks, asks the consent and writes the file.
    void Generate();
    void SearchSettlement(bool actual);

private:
    bool check();
    void collect();
    QLabel* label(const QString& name) const;
    void red(const QString& labelName);

    db::Database& m_db;
    TEHealthLegalEntityData m_data;
    bool isExportAccreditation = false;
    QMap<QString, QLabel*> m_labels;
    QTabWidget* m_pages = nullptr;
    QLineEdit *eFullName, *eShortName, *ePublicName, *eEDRPOU, *eEmail, *ePhone, *eRegion, *eDistrict, *ePlace, *eZipCode, *eStreet,
        *eBuilding, *eApartment, *eAddressEquals, *eRealRegion, *eRealDistrict, *eRealPlace, *eRealZipCode, *eRealStreet, *eRealBuilding,
        *eRealApartment, *eLastName, *eFirstName, *eSecondName, *eOwnerEmail, *eTaxNumber, *eOwnerPhone1, *eOwnerPhone2, *ePassport,
        *eOrderNumber;
    QComboBox *bOwnerPropertyType, *bLegalForm, *bKVED1, *bKVED2, *bPhone, *bStreet, *bRealStreet, *bEntityType, *bPost, *bOwnerPhone1,
        *bOwnerPhone2, *bGender, *bCategory;
    QDateEdit *deBirthDate, *deIssuedDate, *deExpiryDate, *deOrderDate;
    QTableWidget* m_licences = nullptr;
};

} // namespace vc::webservices
