#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>

namespace vc::staff {

// The values of the filter pane as its controls hold them; the filter dialog edits the same.
struct TStaffFilterValues {
    // "Штатний розпис"
    int rowFrom = 0, rowTo = 99999999;
    QString post, staffPost, speciality, staffKind;
    QString medTypes; // the names of the chosen kinds of medical staff, as the box shows them
    QString managing, financing;
    int gradeFrom = 1, gradeTo = 25;
    int kind = 0;
    // "Підрозділ"
    QString subdivisionNumber, subdivisionName, subdivisionType;
    int stPol = 0, budHoz = 0;
    // "Мед. заклади"
    QString region, group, territory, number, fullName, fullType, shortType;
};

// The controls that hold the values, in the filter pane and in the filter dialog alike.
struct TStaffFilterControls {
    QSpinBox *rowFrom, *rowTo, *gradeFrom, *gradeTo;
    QLineEdit *post, *staffPost, *speciality;
    QComboBox *staffKind, *medTypes, *managing, *financing, *kind;
    QLineEdit *subNumber, *subName;
    QComboBox *subType, *stPol, *budHoz;
    QComboBox *region, *group, *territory;
    QLineEdit *number, *fullName;
    QComboBox *fullType, *shortType;

    TStaffFilterValues Values() const
    {
        TStaffFilterValues v;
        v.rowFrom = rowFrom->value();
        v.rowTo = rowTo->value();
        v.post = post->text();
        v.staffPost = staffPost->text();
        v.speciality = speciality->text();
        v.staffKind = staffKind->currentText();
        v.medTypes = medTypes->currentText();
        v.managing = managing->currentText();
        v.financing = financing->currentText();
        v.gradeFrom = gradeFrom->value();
        v.gradeTo = gradeTo->value();
        v.kind = kind->currentIndex();
        v.subdivisionNumber = subNumber->text();
        v.subdivisionName = subName->text();
        v.subdivisionType = subType->currentText();
        v.stPol = stPol->currentIndex();
        v.budHoz = budHoz->currentIndex();
        v.region = region->currentText();
        v.group = group->currentText();
        v.territory = territory->currentText();
        v.number = number->text();
        v.fullName = fullName->text();
        v.fullType = fullType->currentText();
        v.shortType = shortType->currentText();
        return v;
    }
};

} // namespace vc::staff
