#pragma once
// The education tab of the card: the generic tab window with the education checks before a save,
// the worker's main education kept in step with the rows in the same transaction as the save or
// deletion, and "Зробити основною".
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Obraz : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Obraz(QWidget* parent = nullptr);

    void ApplyFilter() override;
    // "Зробити основною": the current row becomes the worker's main education (asking first when
    // the worker has an education of a higher base level); true when it was made main.
    bool MakeMainEducation();
    // Whether the current row may become the main education, asking when the worker has an
    // education of a higher base level.
    bool isCanMadeOsnObraz(db::Transaction& tr);

protected:
    QVariantMap NewRowValues() const override;
    bool CheckRow(TTableEditForm* editor) override;
    // The institution box picks from the educational institutions dictionary (Ctrl+F1), filtered
    // to "III-IV" for level 1, and offers the dictionary's names while typing.
    void EditorCreated(TTableEditForm* editor) override;
    void StoreSteps(TTableEditForm* editor, db::Transaction& tr) override;
    std::function<void(db::Transaction&)> DeleteSteps() override;

private:
    bool m_makeMain = false; // the row being saved becomes the main education
    QAction* m_makeMainAction = nullptr;
};

} // namespace vc::cardtabs
