#pragma once
// "Експорт інформації": what the exchange export takes besides the rows (the workers' personal
// data and photos, the order registry), the archive it writes and the archive's password.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::service {

class TDbExport;

class TFDbExportConfirmation : public TFParentEd {
    Q_OBJECT
public:
    explicit TFDbExportConfirmation(QWidget* parent = nullptr);

    QCheckBox* cbPersonnelInfo = nullptr;
    QCheckBox* cbPersonnelPhoto = nullptr;
    QCheckBox* cbOrderRegistry = nullptr;
    QLineEdit* eFilePath = nullptr;
    // The archive's password for this exchange (empty: none; the user is warned when personal
    // data would then leave unprotected).
    QLineEdit* ePassword = nullptr;

    // The choices made, given to the exporter (the order registry only when offered).
    void Apply(TDbExport& exporter) const;

    // The file chooser behind "..." (a save dialog by default); answers the chosen path or empty.
    static std::function<QString(QWidget* parent, const QString& current)>& FileChooser();

private:
    void accept() override;
};

} // namespace vc::service
