#pragma once
// "Дані для EHealth" of a worker: one post of the worker sent to the national eHealth register
// as an employee request, the request's id stored on the post.
#include "core/db/Forward.h"
#include "shell/widgets/WidgetClasses.h"
#include "webservices/ehealth/EHealthWorker.h"

#include <QDialog>
#include <QMap>

namespace vc::webservices {

class TFormReg_Kadr_EHealth_Ed : public QDialog {
    Q_OBJECT
public:
    TFormReg_Kadr_EHealth_Ed(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
    static bool ShowForm(db::DataSet& dataSet);
    void Send();
    void SetPost(int index);
    // Ctrl+F1 in the post list: one of the worker's posts picked in the posts window.
    void PickPost();
    // The worker's post of that id becomes the chosen one; nothing happens for a post not listed.
    void ChoosePostById(int postId);
    const TEHealthWorkerData& data() const { return m_data; }

private:
    bool check();
    void fillGrids();
    QLabel* label(const QString& controlName) const;

    db::Database& m_db;
    TEHealthWorkerData m_data;
    int currentPostIndex = -1;
    QMap<QString, QLabel*> m_labels;
    QTabWidget* m_pages = nullptr;
    QComboBox *bPost1, *bPost, *bEmployeeType, *bGender, *bPhone1, *bPhone2, *bDegree;
    QLineEdit *eClinic, *eLastName, *eFirstName, *eSecondName, *eEmail, *eTaxNumber, *ePhone1, *ePhone2, *ePassport,
        *eInstitution, *eDiplomaNumber, *eSpeciality, *eStartDate, *eBirthDate, *eIssuedDate;
    QTableWidget *m_educations, *m_qualifications, *m_attestations;
};

} // namespace vc::webservices
