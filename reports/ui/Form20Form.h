#pragma once
// The window of a Form 20 table (1100, 1101, 1103, 1104 and its extended rows, 1105, 1106): the
// institution (the current one, another picked, or every institution after "Скинути"), the
// chosen rows, the levels of the subtotals, "Показувати лише ненульові рядки", the financing
// source where the table lets the user choose it, "Сформувати" (F2), the result grid, the run's
// protocol and the print into the table's template (F11). Each window keeps its own options.

#include "reports/engine/Form20.h"

#include "core/keys/Keys.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace vc::form20 {

class TForm20Form : public QDialog {
    Q_OBJECT
public:
    explicit TForm20Form(TForm20Table table, QWidget* parent = nullptr);
    ~TForm20Form() override;

    // The window of a table, shown modally.
    static void ShowReport(TForm20Table table, QWidget* parent);

    // "Сформувати": false when the report failed (the user told).
    bool Build();
    // "Друк звіту": false when nothing was printed.
    bool PrintReport();

    TForm20Report& Report() { return m_report; }
    QLineEdit* RowList() const { return m_rows; }
    QCheckBox* Level(int level) const { return m_levels[size_t(level)]; }
    QListWidget* ProtocolList() const { return m_protocol; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pickInstitution();
    void setInstitution(const TInstitutionKey& key);

    TForm20Report m_report;
    TInstitutionKey m_institution{-1, -1, -1, -1};
    QString m_institutionName;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_rows = nullptr;
    std::array<QCheckBox*, 4> m_levels{};
    QCheckBox* m_nonZero = nullptr;
    QComboBox* m_financing = nullptr;
    QTableView* m_grid = nullptr;
    QListWidget* m_protocol = nullptr;
    QPushButton* m_print = nullptr;
};

// Makes the main menu's commands of the Form 20 tables open their windows.
void RegisterForm20Windows();

} // namespace vc::form20
