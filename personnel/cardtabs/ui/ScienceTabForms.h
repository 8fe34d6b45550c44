#pragma once
// The science page of the personnel card: the worker's degrees, academic titles and memberships
// of academies, three tab windows one above the other, each with its own editor. Each list is
// filtered by the status ("діючий" when shown) besides its name boxes. Saving checks that a rank
// is chosen and is of the row's kind in the dictionary, the organisation's name of a membership,
// and the date against the worker's birth.
#include "core/keys/Keys.h"
#include "personnel/cardtabs/ScienceTabs.h"
#include "personnel/cardtabs/ui/CardTabForm.h"

class QComboBox;

namespace vc::cardtabs {

class TScienceTabForm : public TCardTabForm {
    Q_OBJECT
public:
    explicit TScienceTabForm(TScienceKind kind, QWidget* parent = nullptr);
    TScienceKind Kind() const { return m_kind; }
    // "Статус": the empty line, "діючий" or "недіючий".
    QComboBox* StatusBox() const { return m_status; }

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    bool CheckRow(TTableEditForm* editor) override;
    // The rank is picked among the dictionary's entries of the row's kind only.
    void EditorCreated(TTableEditForm* editor) override;

private:
    TScienceKind m_kind;
    QComboBox* m_status;
};

// The three windows in one page (`holder`), on the worker; the page widget made.
QWidget* CreateSciencePage(const TWorkerKey& worker, QWidget* holder);

} // namespace vc::cardtabs
