#pragma once
// The change statements of one post, shown from the staff-schedule register.

#include "core/keys/Keys.h"
#include "staff/ui/ChangeListForm.h"

class QString;
class QWidget;

namespace vc::staff {

// The statements that changed the rates of the post `postName` in the subdivision
// `subdivisionName` of the current institution, in a modal window.
void ShowPostChangeStatements(QWidget* parent, const QString& subdivisionName, const QString& postName);
// The same for one staff row by its key (the names make the caption).
void ShowPostChangeStatements(QWidget* parent, const TStaffKey& staffRow, const QString& subdivisionName,
                              const QString& postName);

// "Відомість замін штатного розпису": every change-statement row of the staff row with its
// statement; Enter or a double click opens the statement's content on that row.
class TFormShtat_Zam : public TChangeListForm {
    Q_OBJECT
public:
    TFormShtat_Zam(db::Database& database, const TPostChangeRef& ref, QWidget* parent = nullptr);

    void FilterZ() override; // reload in the current order
    void CancelFilterZ() override {}
    void OpenStatement();
    void SortBy(int column);

private:
    TPostChangeRef m_ref;
    QString m_order;
    int m_sortColumn = 0;
    bool m_descending = false;
};

} // namespace vc::staff
