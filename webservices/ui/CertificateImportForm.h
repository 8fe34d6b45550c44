#pragma once
// "Імпорт сертифікатів": a worker's certificates of continuing professional development looked up
// in the national registers, by the name, the certificate number or both, optionally of one year;
// "Імпортувати" hands the list to the personnel card, which stores those the worker lacks. The
// window keeps the form in which the register writes the worker's name, so that the next search
// starts with it by itself.
#include "core/db/Forward.h"
#include "personnel/cardtabs/CertificateRegister.h"
#include "webservices/Certificates.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>
#include <QPair>

namespace vc::webservices {

// The personnel card's own description of the register's certificates, which this window fills.
using cardtabs::TCertificateWorker;
using cardtabs::TFoundCertificate;
using cardtabs::TImportedCertificate;

class TFormImport_Kadr_KvalEd : public QDialog {
    Q_OBJECT
public:
    TFormImport_Kadr_KvalEd(db::Database& database, const TCertificateWorker& worker, QWidget* parent = nullptr);
    // The window for the worker, modal; the listed certificates after "Імпортувати".
    static std::optional<QList<TImportedCertificate>> ShowForm(const TCertificateWorker& worker, QWidget* parent);

    // "Пошук"; false when the registers gave an error (shown).
    bool Search();
    const QList<TImportedCertificate>& Rows() const { return m_rows; }
    bool NeedUpdate() const { return m_needUpdate; }
    // The specialities offered for the new courses (id, name), by name: those of the worker's
    // current posts, the card's and the current course's; the current one stands on the card's
    // speciality when it is listed, else on the first.
    const QList<QPair<QVariant, QString>>& Specialities() const { return m_specialities; }
    int CurrentSpeciality() const { return m_specialityRow; }

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;

private:
    void modeChanged();
    QString workerFullName() const;
    void loadSpecialities(db::Transaction& tr);

    db::Database& m_db;
    TCertificateWorker m_worker;
    bool m_needUpdate = false;
    bool m_needAddFIO = false;
    bool m_searchedAtShow = false;
    TRecArray m_lastFound;
    QList<TImportedCertificate> m_rows;
    QList<QPair<QVariant, QString>> m_specialities;
    int m_specialityRow = -1;
    QComboBox* m_mode;
    QLabel *m_nameLabel, *m_numberLabel;
    QLineEdit *m_name, *m_number;
    QCheckBox* m_forYear;
    QSpinBox* m_year;
    QTableWidget* m_grid;
};

} // namespace vc::webservices
