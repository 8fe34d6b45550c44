#pragma once
// "Експорт інформації": what the exchange export takes besides the rows (the workers' photos,
// the order registry) and the file it writes.
#include "shell/forms/FormBases.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vc::service {

class TFDbExportConfirmation : public TFParentEd {
    Q_OBJECT
public:
    explicit TFDbExportConfirmation(QWidget* parent = nullptr);

    QCheckBox* cbPersonnelPhoto = nullptr;
    QCheckBox* cbOrderRegistry = nullptr;
    QLineEdit* eFilePath = nullptr;

    // The file chooser behind "..." (a save dialog by default); answers the chosen path or empty.
    static std::function<QString(QWidget* parent, const QString& current)>& FileChooser();

private:
    void accept() override;
};

} // namespace vc::service
