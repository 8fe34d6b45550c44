#pragma once
// "Експорт інформації про працівників": the export database named by the settings, the settings
// dialog "Налаштування експорту інформації" (database, user, password, how often), and the run.
#include "service/exchange/WorkerDataExport.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

class TWorkerDataExportSettingsForm : public TFParentEd {
    Q_OBJECT
public:
    explicit TWorkerDataExportSettingsForm(const TWorkerExportSettings& settings, QWidget* parent = nullptr);
    // The settings as edited.
    TWorkerExportSettings Result() const;

    QLineEdit* DatabasePathEdit = nullptr;
    QLineEdit* UserNameEdit = nullptr;
    QLineEdit* PasswordEdit = nullptr;
    QRadioButton* rbDay = nullptr;
    QRadioButton* rbWeek = nullptr;
    QRadioButton* rbDays = nullptr;
    QSpinBox* DaysEdit = nullptr;

private:
    TWorkerExportSettings m_settings;
};

class TWorkerDataExportForm : public TFParentEd {
    Q_OBJECT
public:
    TWorkerDataExportForm(db::Database& source, bool needQuery, QWidget* parent = nullptr);

    QLineEdit* DatabasePathEdit = nullptr;
    QPushButton* btnExecute = nullptr;
    // "Виконати": true when the export was done.
    bool Execute();

    // The window from the menu (needQuery: wait for "Виконати") or from the start-up question.
    static void WorkerDataExport(db::Database& source, bool needQuery);

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::Database& m_source;
    TWorkerExportSettings m_settings;
    bool m_needQuery = true;
    bool m_started = false;
};

} // namespace vc::service
