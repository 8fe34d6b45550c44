#pragma once
// The notice of a newer program version ("Перевірити наявність нової версії") and the window
// "Поновлення програмного комплексу": the site is asked, the answer told, and the release file
// saved into a folder the user picks when asked to; it is installed with the system's package
// manager, never run by the program.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::service {

// Asks the site and tells the user what it found.
void CheckNewVersion();

class TFCopyPrg : public TFParentEd {
    Q_OBJECT
public:
    explicit TFCopyPrg(QWidget* parent = nullptr);

    QLabel* lNetHeader = nullptr;
    QLabel* lNetDescription = nullptr;
    QPushButton* bCheckNewVersion = nullptr;
    QPushButton* bCancel = nullptr;
};

// Shows "Поновлення програмного комплексу" modally.
void ShowProgramUpdateDialog();

} // namespace vc::service
