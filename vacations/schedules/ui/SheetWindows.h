#pragma once
// "Форма П-5": the conditions of the time sheet, the sheet on screen and its print; and
// "Імпорт лікарняних листів": the file of certificates, its matches, the import and its log.
#include "vacations/schedules/SickLeaveImport.h"
#include "vacations/schedules/TimeSheet.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

#include <array>
#include <memory>

namespace vc {
class TFormStorage;
}

namespace vc::schedules {

class TfP5Tuning : public QDialog {
    Q_OBJECT
public:
    // `schedule`: the schedule whose month and subdivision preset the window, or none.
    explicit TfP5Tuning(const std::optional<std::pair<TInstitutionKey, int>>& schedule = std::nullopt,
                        QWidget* parent = nullptr);
    ~TfP5Tuning() override;
    static void ShowInstance(const std::optional<std::pair<TInstitutionKey, int>>& schedule, QWidget* parent);

    // "Сформувати": checks the conditions and builds the sheet; false when it was not built.
    bool BuildSheet();
    // "Друк": the sheet into a Calc document.
    bool PrintSheet();
    const TTimeSheet& Sheet() const { return m_sheet; }
    QTableWidget* Grid() const { return m_grid; }
    // A signatory (0 the responsible person, 1 the head of the subdivision, 2 the worker of the
    // personnel service) taken from a worker chosen in the worker picker.
    void PickSigner(int which);
    QLineEdit* SignerPost(int which) const { return m_signerPost[size_t(which)]; }
    QLineEdit* SignerName(int which) const { return m_signerName[size_t(which)]; }
    // "Область", "Група", "Територія", "Медичний заклад": the institution (or the parts of its key
    // chosen) picked in the institution register ("Вибрати", Ctrl+F1 in any of the four fields);
    // another institution lets the subdivisions, the signatories and the sheet go. "Скинути"
    // clears it all.
    void PickInstitution();
    void ClearInstitution();
    TInstitutionKey Institution() const { return m_key; }
    // "Підрозділ": the subdivisions ticked in the subdivision register (or the one chosen there),
    // only with an institution chosen; "Скинути" lets them go. Either empties the sheet.
    void PickSubdivisions();
    void ClearSubdivisions();
    // The subdivisions the sheet is built for (none: the whole institution).
    QList<TSubdivisionKey> Subdivisions() const;

protected:
    // Closing keeps the subdivision for the next sheet ("FSubdivision").
    void done(int result) override;

private:
    void refreshSchedule();
    std::unique_ptr<TFormStorage> m_storage;
    int m_storedSubdivision = -1;
    std::array<QLineEdit*, 3> m_signerPost{};
    std::array<QLineEdit*, 3> m_signerName{};
    void setInstitution(const TInstitutionKey& key);
    void changeInstitution(const TInstitutionKey& key);
    void showSubdivisions();
    void clearSheet();
    TInstitutionKey m_key{-1, -1, -1, -1};
    std::array<QLineEdit*, 4> m_keyNames{};
    QToolButton* m_subdivisionPick = nullptr;
    QLineEdit* m_subdivisionNames = nullptr;
    int m_subdivision = -1;             // one subdivision chosen
    QList<TSubdivisionKey> m_ticked;    // the subdivisions ticked
    QDateEdit* m_from = nullptr;
    QDateEdit* m_till = nullptr;
    bool m_periodEcho = false;       // one period date set by the other
    QLineEdit* m_status = nullptr;   // "Статус працівника"
    QDateEdit* m_reportDate = nullptr; // "Дата звіту"
    QLineEdit* m_documentNumber = nullptr; // "Номер документа"
    QComboBox* m_dayOffColor = nullptr;
    QSpinBox* m_columnWidth = nullptr; // "Ширина колонок"
    QSpinBox* m_fullH = nullptr;
    QSpinBox* m_fullM = nullptr;
    QSpinBox* m_fridayH = nullptr;
    QSpinBox* m_fridayM = nullptr;
    QComboBox* m_trim = nullptr;
    QComboBox* m_legend = nullptr;
    QComboBox* m_useSchedule = nullptr;
    QLabel* m_useScheduleLabel = nullptr;
    QLineEdit* m_dayOffCaption = nullptr;
    QTabWidget* m_pages = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_print = nullptr;
    std::optional<int> m_schedule;
    TTimeSheet m_sheet;
};

class TSickLeavesForm : public QDialog {
    Q_OBJECT
public:
    // The steps of the import, one page each: the file, the certificates as matched (a worker
    // may be chosen by hand), the options, the import running, its result.
    enum TStep { StepSelect = 0, StepData, StepSettings, StepImport, StepFinish };

    explicit TSickLeavesForm(QWidget* parent = nullptr);

    TStep Step() const { return m_step; }
    // "Далі": from the file to the certificates (read and matched when the file is another than
    // the one shown; the workers chosen by hand stay otherwise), on to the options, then the
    // import and its result. False when the step could not be left (its message shown).
    bool Next();
    // "Назад": one step back; from the result back to the options.
    bool Prev();
    const QList<TSickCertificate>& Certificates() const { return m_certs; }
    // Every line the imports of this window gave, the latest last.
    const QList<TSickLogLine>& Log() const { return m_log; }
    // "Вибрати працівника" (also a double click on the preview and its pop-up menu): the worker of
    // the current certificate chosen by hand in the worker picker; false when none was chosen.
    bool SelectWorker();
    // "Друк": the result of the import into a spreadsheet; false when nothing was printed.
    bool PrintLog();
    QTableWidget* Preview() const { return m_preview; }
    QTableWidget* ResultGrid() const { return m_result; }

protected:
    void reject() override;

private:
    bool loadFile(const QString& fileName);
    bool importFile();
    void showStep(TStep step);
    void showCertificates();
    void updateButtons();
    TStep m_step = StepSelect;
    QStackedWidget* m_pages = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_print = nullptr;
    QLineEdit* m_file = nullptr;
    QTableWidget* m_preview = nullptr;
    QTableWidget* m_result = nullptr;
    QProgressBar* m_progress = nullptr;
    QRadioButton* m_byNumber = nullptr;
    QRadioButton* m_byName = nullptr;
    QCheckBox* m_updateEnd = nullptr;
    QCheckBox* m_updateNumber = nullptr;
    QString m_loaded; // the file whose certificates are shown
    QList<TSickCertificate> m_certs;
    QList<TSickLogLine> m_log;
    bool m_running = false;
};

void RegisterSheetWindows();

} // namespace vc::schedules
