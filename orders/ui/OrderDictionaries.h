#pragma once
// The text dictionaries of the orders, each a list window of the common list protocol with its
// editor: the basis texts ("Текст підстави в наказі"), the order groups with their number suffix
// ("Група наказів"), the order types of one group ("Тип наказу", a two-level tree of types and
// sub-types) and the ending texts ("Текст наказу", each tied to a group and a type or to none);
// and the field vocabulary of the order templates: the tables ("Таблиці") and their columns
// ("Поля") with "Поновлення довідників".
//
// As pickers they hand their choice back through the shared values: the basis and ending texts
// through SelectedRecordId/SelectedRecordName, the groups through SelectedOrderGroupId and
// OrderDictionaryChoice() (name and suffix), the types through OrderDictionaryChoice(), the
// tables through SelectedTableId (and SelectedRecordId/Name), the columns through
// OrderDictionaryChoice().
#include "core/db/Forward.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::orders {

class TDicOrderParagraph;

// What the order dictionaries chose last (the group's id is RegisterState's SelectedOrderGroupId).
struct TOrderDictionaryChoice {
    QString RegistryName;  // dic_gr_nakaz.nazva
    QString RegistrySkor;  // dic_gr_nakaz.skor
    int TypeId = -1;       // dic_gr_pitan.dic_gr_pitan_id
    QString TypeName;      // dic_gr_pitan.nazva_2
    int FieldId = -1;      // dic_fields.dic_fields_id
    QString FieldName;     // dic_fields.nazva
};
TOrderDictionaryChoice& OrderDictionaryChoice();

const TTableDef& FormDic_Pidstava();
const TTableDef& FormDic_Gr_Nakaz();
const TTableDef& FormDic_Gr_Pitan();
const TTableDef& FormDic_Txt_Nakaz();
const TTableDef& FormDic_Tables();
const TTableDef& FormDic_Fields();

// "Текст підстави в наказі".
class TFormDic_Pidstava : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Pidstava(QWidget* parent = nullptr);
    // The basis texts as a picker; the chosen text, empty when none was chosen.
    static QString SelectBasisText(const QString& start, QWidget* parent = nullptr);
};

// "Група наказів": a choice sets SelectedOrderGroupId and the group's name and suffix. Its editor
// keeps the code and the name of a record this installation may not change (only "Скорочено"
// stays editable).
class TFormDic_Gr_Nakaz : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Gr_Nakaz(QWidget* parent = nullptr);
    bool SelectRecord() override;
    // The editor opens on every group; one this installation may not change keeps its code and
    // name there.
    bool EditRecord() override;
    // The groups as a picker; the chosen group's name (the previous one when none was chosen).
    static QString SelectRegistryName(QWidget* parent = nullptr);

protected:
    TTableEditForm* CreateEditor() override;
    void showEvent(QShowEvent* e) override;
};

class TGrNakazEditor : public TTableEditForm {
    Q_OBJECT
public:
    using TTableEditForm::TTableEditForm;

protected:
    void PrepareEditor() override;
};

// "Тип наказу": the types of the group SelectedOrderGroupId; the type box (top-level types) and
// the name box narrow the rows. "Новий" and "Змінити" run the type editor of the order kinds,
// "Копія" the editor "Параграф наказу".
class TFormDic_Gr_Pitan : public TTableListForm {
    Q_OBJECT
public:
    enum TFilterMode { fmOnlyTypes, fmOnlyGroups, fmBoth };
    explicit TFormDic_Gr_Pitan(QWidget* parent = nullptr, TFilterMode mode = fmBoth);
    TFilterMode FilterMode() const { return m_mode; }
    QComboBox* TypeBox() const { return m_typeBox; }
    QComboBox* NameBox() const { return m_nameBox; }
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    bool SelectRecord() override;
    // agroup -1: the group is picked first (a cancelled pick keeps SelectedOrderGroupId); then the
    // types (atype: top-level ones only, else sub-types only) as a picker; the chosen type's
    // name (nazva_2), the previous one when none was chosen.
    static QString SelectTypeName(int agroup, bool atype, QWidget* parent = nullptr);

protected:
    QVariantList ParentKeyValues() const override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;

private:
    void fillTypeBox();
    void fillNameBox();
    void reopenOn(int type);
    bool editAndStore(db::Database& database, TDicOrderParagraph& type);
    TFilterMode m_mode;
    QComboBox* m_typeBox;
    QComboBox* m_nameBox;
    bool m_filled = false;
};

// "Текст наказу": the ending texts with the filters "Реєстр наказів" and "Параграф". The editor
// picks the group and type ("Вибрати (Ctrl+F1)"); a record this installation may not change is
// shown with "Зберегти" disabled.
class TFormDic_Txt_Nakaz : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Txt_Nakaz(QWidget* parent = nullptr);
    QComboBox* GroupBox() const { return m_groupBox; }
    QComboBox* TypeBox() const { return m_typeBox; }
    // The group filter starts on this group name (set before showing; empty: none).
    void SetStartGroup(const QString& name) { m_startGroup = name; }
    bool SelectRecord() override;
    bool EditRecord() override;
    int SelectedId = -1;
    QString valuename;
    // The ending texts as a picker; the chosen text, empty when none was chosen.
    static QString SelectOrderText(QWidget* parent = nullptr, const QString& group = QString(),
                                   const QString& start = QString());

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    TTableEditForm* CreateEditor() override;

private:
    void fillTypeBox();
    QComboBox* m_groupBox;
    QComboBox* m_typeBox;
    QString m_startGroup;
};

class TTxtNakazEditor : public TTableEditForm {
    Q_OBJECT
public:
    TTxtNakazEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent);
    // "Вибрати (Ctrl+F1)": the group, then its type; a cancelled pick empties both.
    void PickGroupAndType();
    QLineEdit* GroupEdit() const { return m_group; }
    QLineEdit* TypeEdit() const { return m_type; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* m_group;
    QLineEdit* m_type;
};

// "Таблиці": the tables the order templates may name; "Поновлення довідників" of "Сервіс"
// brings the tables and their columns up to date with the database.
class TFormDic_Tables : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Tables(QWidget* parent = nullptr);
    bool SelectRecord() override;
    // "Поновлення довідників"; true when the procedure ran through.
    bool RefreshDictionaries();

protected:
    void LocateStartRecord() override;
    void showEvent(QShowEvent* e) override;
};

// "Поля": the columns of the table SelectedTableId, with their check rules.
class TFormDic_Fields : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Fields(QWidget* parent = nullptr);
    bool SelectRecord() override;

protected:
    QVariantList ParentKeyValues() const override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    bool ShowEditor() override;
    void showEvent(QShowEvent* e) override;
};

// Lends the windows to the main menu and the drill-down chains.
void RegisterOrderDictionaries();

} // namespace vc::orders
