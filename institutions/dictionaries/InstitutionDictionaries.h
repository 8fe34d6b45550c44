#pragma once
// The dictionaries that describe institutions, subdivisions and places: their list and editor
// windows as table descriptions, and the list windows whose query depends on the region, group
// or district chosen before (territories, groups, districts, settlements of a district).
#include "shell/framework/TableDef.h"
#include "shell/framework/TableListForm.h"

#include <functional>
#include <memory>

namespace vc {

// One-level dictionaries.
const TTableDef& FormDic_Akred();         // "Акредитаційна комісія"
const TTableDef& FormDic_Nach();          // "Посада керівника"
const TTableDef& FormDic_Subordinate();   // "Сфера управління"
const TTableDef& FormDic_LegalForm();     // "Організаційно-правова форма"
const TTableDef& FormDic_Tip_Podrazd();   // "Тип підрозділу"
const TTableDef& FormDic_Tip_Podrazd20(); // "Тип підрозділу за формою 20 таблиця 1001"
const TTableDef& FormDic_Tip_Zakladu();   // "Тип закладу (повний)", multiple choice
const TTableDef& FormDic_Tip_Ustan();     // "Типи закладу (скорочений)", multiple choice
const TTableDef& FormDic_Oblast();        // "Області і міста республіканського підпорядкування"
const TTableDef& FormDic_Tip_Nas_Punkt(); // "Тип населеного пункту"
// "Оклад головного лікаря": the head's salary of an institution from a date.

// Dictionaries under a parent; their query is completed by the list window from the shared
// register state when it is made.
const TTableDef& FormDic_Territoriy();    // "Територія" of SelectedRegionId / SelectedGroupId
const TTableDef& FormDic_Gruppa();        // "Група" of the region of CurrentInstitution
const TTableDef& FormDic_Rayon_Ustan();   // "Райони" of the region of CurrentInstitution
const TTableDef& FormDic_Nas_Punkt_S();   // settlements of SelectedRegionId / SelectedDistrictId

// A list window whose description is completed for the current parent (its base query carries
// the parent's key, its caption the parent's name) and whose new records get the parent's key.
class TParentDictionaryForm : public TTableListForm {
    Q_OBJECT
public:
    // `def` is one of the four parent dictionaries above.
    explicit TParentDictionaryForm(const TTableDef& def, QWidget* parent = nullptr);
    ~TParentDictionaryForm() override;

protected:
    QVariantList ParentKeyValues() const override { return m_parentKey; }
    // A new row gets the parent's key before its editor opens (a copy keeps the copied one).
    bool ShowEditor() override;
    // The editor of the description as written: its caption is the dictionary's own, without
    // the parent's name the list shows.
    TTableEditForm* CreateEditor() override;

private:
    TParentDictionaryForm(const TTableDef& baseDef, std::unique_ptr<TTableDef> def, QWidget* parent);
    const TTableDef& m_baseDef;
    QVariantList m_parentKey;
    std::unique_ptr<TTableDef> m_ownDef; // the completed description the list shows
};

// The full- or short-type list (FormDic_Tip_Zakladu, FormDic_Tip_Ustan). Made while its result
// variable (SelectedFullTypeId / SelectedShortTypeId) holds -11, it lists only the types the
// institutions use, restricted by the parts of CurrentInstitution that are not -11.
class TInstitutionTypeList : public TTableListForm {
    Q_OBJECT
public:
    explicit TInstitutionTypeList(const TTableDef& def, QWidget* parent = nullptr);
    ~TInstitutionTypeList() override;

private:
    TInstitutionTypeList(std::unique_ptr<TTableDef> def, QWidget* parent);
    std::unique_ptr<TTableDef> m_ownDef;
};
// The type list's description with the restriction to the types in use when its result variable
// holds -11 (exposed for the tests).
std::unique_ptr<TTableDef> InstitutionTypeDef(const TTableDef& def);

// The kind of the district last picked (0 administrative district, 1 city of regional
// subordination); the settlement list of a district shows it in its caption.
int& SelectedDistrictKind();

// The caption of a territory, group, district or settlement list: `title` + ".     " and the
// region's name when it begins with "м." (a city), else "Область: " and the name.
QString RegionCaption(const QString& title, const QString& regionName);

// The description completed for the current parent (exposed for the tests).
std::unique_ptr<TTableDef> ParentDictionaryDef(const TTableDef& def);

// Whether the universal report's window exists. The region, group and district lists then open
// as pickers with New, Copy, Edit and Delete disabled, the settlement lists keep quiet about a
// wrong choice and the subdivision register opens for the report's choice. Unset: never.
void SetUniversalReportWindowQuery(std::function<bool()> query);
bool HasUniversalReportWindowQuery();
bool UniversalReportWindowExists();

} // namespace vc
