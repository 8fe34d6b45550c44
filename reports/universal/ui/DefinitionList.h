#pragma once
// "Універсальна звітність": the saved definitions of the universal report, to choose one
// ("Вибрати") and to keep them (new, copy, rename, delete), filtered by the beginning of the name
// (at once while "авто" is ticked), printed, its column widths fitted.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::universal {

class TFormDic_Univers : public TFParent {
    Q_OBJECT
public:
    explicit TFormDic_Univers(QWidget* parent = nullptr);

    int SelectedRecordId() const { return m_selectedId; }
    QString SelectedRecordName() const { return m_selectedName; }
    QTableWidget* Grid() const { return m_grid; }
    QLineEdit* NameFilter() const { return m_name; }

    void FilterZ();
    bool SelectZ();
    // An empty definition under a name (the report's criteria are saved from the report window).
    bool NewZ(const QString& name = {});
    bool CopyZ(const QString& name = {});
    bool EditZ(const QString& name = {});
    bool DeleteZ();

private:
    int currentId() const;
    QString currentName() const;
    // The name given, else the one the user types (empty when cancelled).
    QString askName(const QString& given) const;

    QLineEdit* m_name = nullptr;
    QCheckBox* m_auto = nullptr;
    QTableWidget* m_grid = nullptr;
    int m_selectedId = -1;
    QString m_selectedName;
};

} // namespace vc::universal
