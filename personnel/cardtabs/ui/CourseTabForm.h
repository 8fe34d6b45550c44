#pragma once
// The qualification courses tab of the card: the generic tab window with the course checks
// before a save (refusals, and the questions about the staff type, a second specialisation or
// internship in a speciality and an overlapping period), the end date following the start, and
// the defaults of a new course by the worker's staff type.
#include "core/db/Forward.h"
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

struct TCourseStaffType;

class TFormReg_Kadr_Kval : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Kval(QWidget* parent = nullptr);

    // "Імпорт": the worker's certificates found in the register's import window that the worker
    // has no course of are stored as courses, each in its own transaction; the list is refreshed
    // and the user told what was imported.
    void ImportCertificates();
    // "Пошук" of an editor: the register is asked for the typed certificate number and, when the
    // user agrees, the course is filled from what it holds (stored later by Зберегти).
    void LookUpCertificate(TTableEditForm* editor);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;

private:
    TCourseStaffType courseStaffType(const db::DataSet& row) const;
};

} // namespace vc::cardtabs
