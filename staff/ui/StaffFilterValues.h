#pragma once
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

} // namespace vc::staff
