#pragma once
// "Пошук карток з однаковими ідент. кодами": the options of the search, then the cards found
// handed to a spreadsheet.
#include "service/care/DuplicateIdCodes.h"

#include <QDialog>

class QCheckBox;

namespace vc::care {

class TFDuplicateIDCode : public QDialog {
    Q_OBJECT
public:
    explicit TFDuplicateIDCode(QWidget* parent = nullptr);
    bool ExternalPartTimers() const;
    bool Dismissed() const;
    // Runs the search of the window's options; tells when nothing was found, else hands the
    // cards to a spreadsheet. The cards found.
    QList<TDuplicateIdCode> GetDuplicated();
    static void ShowInstance(QWidget* parent = nullptr);

private:
    QCheckBox* m_external = nullptr;
    QCheckBox* m_dismissed = nullptr;
};

// Registers the main window's command.
void RegisterCareWindows();

} // namespace vc::care
