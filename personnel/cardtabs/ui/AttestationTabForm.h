#pragma once
// The attestation tab of the card: the generic tab window with the attestation checks before a
// save (errors refuse, warnings ask), the order date and the five-year term filled in as the
// dates are typed, and the worker's posts' categories rewritten in the save's or deletion's own
// transaction.
//
// Under the attestations the tab lists the worker's qualification courses (the courses tab's own
// window, without its tool bar, menus and filter panel). New, Copy, Edit, Delete, Print and the
// column fitting work on the courses while their grid has the focus and on the attestations
// otherwise; the box "Спеціальність" filters both lists.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Kval;

class TFormReg_Kadr_Attest : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Attest(QWidget* parent = nullptr);

    // The courses' list under the attestations.
    TFormReg_Kadr_Kval* Courses() const { return m_courses; }

    // An attestation or a course was saved or deleted through the window.
    bool Modified() const override;

    void ApplyFilter() override;
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    bool DeleteRecord() override;
    void PrintGrid() override;

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
    void StoreSteps(TTableEditForm* editor, db::Transaction& tr) override;
    std::function<void(db::Transaction&)> DeleteSteps() override;

    void showEvent(QShowEvent* e) override;

private:
    // The courses' grid was the last of the window's controls to have the focus.
    bool coursesChosen() const;
    // Runs a list action on the courses.
    bool onCourses(bool (TCardTabForm::*action)());
    void buildCoursePart();

    int m_staffType = 0; // the worker's type, read by the last check
    TFormReg_Kadr_Kval* m_courses = nullptr;
};

} // namespace vc::cardtabs
