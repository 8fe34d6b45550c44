#pragma once
// The list windows of the territory dictionaries with rules of their own: the region list, the
// groups and districts of a region and the settlements of a district. As pickers they write the
// shared register values their callers (and the main window's drill-down chains) read:
//  - regions: the region of CurrentInstitution (SelectedRegionId) and SelectedRegionName;
//  - groups: SelectedGroupId, SelectedRecordId, SelectedParentName, SelectedRecordName;
//  - districts: SelectedDistrictId, SelectedRecordId, SelectedRecordName, SelectedParentName and
//    SelectedDistrictKind;
//  - settlements of a district: the region, SelectedDistrictId, SelectedRecordId and
//    SelectedTerritoryName.
// Shown as pickers they start on LocateRegionId (-11: none), LocateGroupId or LocateDistrictId
// (-1: none), then on the record remembered by the selection memory.
#include "institutions/dictionaries/InstitutionDictionaries.h"

#include "shell/framework/TableEditForm.h"

#include <QVariant>

#include <functional>
#include <utility>

class QComboBox;

namespace vc {

class TFormDic_Oblast : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Oblast(QWidget* parent = nullptr);
    bool SelectRecord() override;

protected:
    void LocateStartRecord() override;
    void showEvent(QShowEvent* e) override;
};

class TFormDic_Gruppa : public TParentDictionaryForm {
    Q_OBJECT
public:
    explicit TFormDic_Gruppa(QWidget* parent = nullptr);
    bool SelectRecord() override;

protected:
    void LocateStartRecord() override;
    void showEvent(QShowEvent* e) override;
};

class TFormDic_Rayon_Ustan : public TParentDictionaryForm {
    Q_OBJECT
public:
    explicit TFormDic_Rayon_Ustan(QWidget* parent = nullptr);
    bool SelectRecord() override;
    // The text of a district's kind: "Адміністративний район", "Місто обласного
    // підпорядкування"; empty for another value.
    static QString KindText(const QVariant& priznak);

protected:
    void LocateStartRecord() override;
    void showEvent(QShowEvent* e) override;
    TTableEditForm* CreateEditor() override;
};

// The district editor: name, code and the kind chosen from a drop-down ("Адміністративний
// район", "Місто обласного підпорядкування") that is stored as its position in PRIZNAK.
class TFormDic_Rayon_UstanEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_Rayon_UstanEd(db::DataSet& dataSet, const TEditorContext& context = {}, QWidget* parent = nullptr);
    QComboBox* KindBox() const { return m_kind; } // "Ознака"

protected:
    void PrepareEditor() override;

private:
    QComboBox* m_kind = nullptr;
    bool m_loading = false;
};

// The settlements of one district (the region of CurrentInstitution and SelectedDistrictId).
// New and Copy make a settlement of the listed region and district, Edit opens the editor
// read-only when the user may not change the record.
class TFormDic_Nas_Punkt_S : public TParentDictionaryForm {
    Q_OBJECT
public:
    explicit TFormDic_Nas_Punkt_S(QWidget* parent = nullptr);
    bool SelectRecord() override;
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;

protected:
    TTableEditForm* CreateEditor() override;

private:
    // A new record of the listed region and district with `values` set, then its editor.
    bool newInListedPlace(const QList<std::pair<QString, QVariant>>& values);

    bool m_readOnlyEdit = false;
};

// Pickers writing the shared values their callers read. Each returns whether a record was chosen.
// Region: the region of CurrentInstitution and SelectedRegionName.
bool PickRegion(QWidget* parent = nullptr);
// Group of the region of CurrentInstitution: its group, SelectedRecordId and SelectedParentName.
bool PickGroup(QWidget* parent = nullptr);
// Territory of the region and group: SelectedTerritoryId, SelectedTerritoryName, SelectedRecordId.
bool PickTerritory(QWidget* parent = nullptr);
// District of the region: SelectedRecordId, SelectedDistrictId, SelectedRecordName, SelectedParentName
// and SelectedDistrictKind.
bool PickDistrict(QWidget* parent = nullptr);

// Lends the lists to the main window: the chains "Область, район, населений пункт" and
// "Область, група, територія" and the settlement window's command.
void RegisterTerritoryLists();

// Registers the descriptions of InstitutionDictionaries.h with the program's table descriptions
// and lends the lists above (RegisterTerritoryLists).
void RegisterInstitutionDictionaries();

} // namespace vc
