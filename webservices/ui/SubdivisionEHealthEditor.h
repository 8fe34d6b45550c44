#pragma once
// "Дані для EHealth" of a subdivision: its division in the national eHealth register, created or
// updated, and the division's id stored on the subdivision.
#include "core/db/Forward.h"
#include "shell/widgets/WidgetClasses.h"
#include "webservices/ehealth/EHealthData.h"

#include <QDialog>
#include <QMap>

namespace vc::webservices {

class TFormReg_Podrazd_EHealth_Ed : public QDialog {
    Q_OBJECT
public:
    TFormReg_Podrazd_EHealth_Ed(db::Database& database, const TSubdivisionKey& key, QWidget* parent = nullptr);
    // The editor of the data set's current subdivision, run modally.
    static bool ShowForm(db::DataSet& dataSet);
    // Checks and sends; the outcome told to the user.
    void Send();
    void SearchSettlement();
    const TEHealthDivisionData& data() const { return m_data; }

private:
    bool check();
    void collect();
    QLabel* label(const QString& controlName) const;

    db::Database& m_db;
    TEHealthDivisionData m_data;
    QMap<QString, QLabel*> m_labels;
    QLineEdit *eName, *eClinic, *eRealRegion, *eRealDistrict, *eRealPlace, *eRealZipCode, *eRealStreetName, *eRealBuilding,
        *eRealApartment, *eEmail, *ePhone, *LatitudeEdit, *LongitudeEdit;
    QComboBox *bType, *bRealStreetType, *bPhoneType;
};

} // namespace vc::webservices
