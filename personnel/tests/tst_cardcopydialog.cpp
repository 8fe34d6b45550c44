// The choice of the card tabs a copy takes.
#include "core/tests/support/TestMain.h"
#include "personnel/card/ui/CardCopyDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace vc;
using namespace vc::personnel;
using T = TPersonnelCardTab;

class TstCardCopyDialog : public QObject {
    Q_OBJECT
private slots:
    void defaults() {
        TFCopyPersonnelCardTuning d("Кам'янська М.О.", false);
        QCOMPARE(d.tabs(), TPersonnelCardTabs({T::pctFamily, T::pctEducation, T::pctCategory, T::pctStateService, T::pctMilitary,
                                               T::pctLicence, T::pctAward, T::pctDegree, T::pctElectedBody, T::pctLanguage,
                                               T::pctSurname}));
        QVERIFY(d.findChild<QLabel*>("lHelp")->isHidden());
        QVERIFY(d.findChild<QLabel*>("lWorkerName")->text().contains("Кам'янська М.О."));
    }
    void anotherInstitutionNeverTakesPostsOrPay() {
        TFCopyPersonnelCardTuning d("Кам'янська М.О.", true);
        d.findChild<QCheckBox*>("cbSelectAll")->setChecked(true);
        QVERIFY(!d.findChild<QCheckBox*>("cbPost")->isEnabled());
        QVERIFY(!d.tabs().contains(T::pctPost));
        QVERIFY(!d.tabs().contains(T::pctPayment));
        QVERIFY(d.tabs().contains(T::pctExperience));
        QCOMPARE(d.tabs().size(), AllCardTabs().size() - 2);
    }
    void selectAllWithinTheInstitution() {
        TFCopyPersonnelCardTuning d("x", false);
        d.findChild<QCheckBox*>("cbSelectAll")->setChecked(true);
        QCOMPARE(d.tabs().size(), AllCardTabs().size());
        d.findChild<QCheckBox*>("cbSelectAll")->setChecked(false);
        QVERIFY(d.tabs().isEmpty());
    }
};

VC_TEST_MAIN(TstCardCopyDialog)
#include "tst_cardcopydialog.moc"
