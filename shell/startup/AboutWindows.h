#pragma once
// The start-up splash, the About box and the busy window of long database work.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

class QMovie;

namespace vc {

// The start-up splash: picture, program version and build; removed by the first activation.
class TTitle : public TFParentEd {
    Q_OBJECT
public:
    explicit TTitle(QWidget* parent = nullptr);
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // "версія: " + version
    QLabel* Label2 = nullptr; // "версія бази: " + build

protected:
    void showEvent(QShowEvent* e) override;
};

// "Про програму".
class TAboutProg : public QDialog {
    Q_OBJECT
public:
    explicit TAboutProg(QWidget* parent = nullptr);
    static void show_form(QWidget* parent = nullptr);
    // The notice on the data-encryption module.
    static QString EncryptionNotice();

    QLabel* LblProductName = nullptr;
    QLabel* LblVersion = nullptr;
    QLabel* lSaiferInfo = nullptr;
    QPushButton* BtnOk = nullptr;
};

// The busy window: "Зачекайте! " and the text of the operation (SplashFormLabel2).
class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);
    QLabel* SplashFormLabel1 = nullptr;
    QLabel* SplashFormLabel2 = nullptr;
};

} // namespace vc
