#pragma once
// "Вид стажу": the kinds of length of service the program counts (dic_experience_type). A kind
// has a name, a short name unique among the kinds (what the work-record entries list) and the
// mark "Розраховувати для всіх" (ticked by default on every new work-record entry).
#include "core/db/Forward.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::cardtabs {

const TTableDef& FormDic_ExperienceType();

// Another kind (not `ownCode`) already has the short name; a failing read raises.
bool ExperienceShortNameTaken(db::Transaction& tr, const QString& shortName, const QVariant& ownCode);

class TFormDic_ExperienceType : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_ExperienceType(QWidget* parent = nullptr);

    // The main menu's "Вид стажу": the list for maintenance.
    static void ShowDictionary(QWidget* parent = nullptr);
    // A picker opened on the kind named `name`; the chosen kind's name, empty when closed
    // without a choice.
    static QString SelectName(const QString& name, QWidget* parent = nullptr);

    void SetStartName(const QString& name) { m_name = name; }
    QString ChosenName() const { return m_name; }
    bool SelectRecord() override;
    bool HasAddRight(bool forCopy) const override;

protected:
    TTableEditForm* CreateEditor() override;
    void LocateStartRecord() override;

private:
    QString m_name;
};

// The box of kind names with its picker button "Вибрати (Ctrl+F1)" beside it (Ctrl+F1 in the box
// presses it): SelectName with the box's text; a returned name that is one of the box's items is
// chosen. The button is enabled with the box as it is now. The widget to put into the layout.
QWidget* WithExperienceTypePicker(QComboBox* box);

class TFormDic_ExperienceTypeEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_ExperienceTypeEd(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent);
    QCheckBox* CheckBox1() const { return m_mark; }

protected:
    void PrepareEditor() override;
    bool CheckRecord() override;

private:
    QCheckBox* m_mark;
};

} // namespace vc::cardtabs
