#pragma once
// "Фільтр-умови": the filter values of the staff-schedule register in one large dialog. It builds
// no condition itself: the register hands over the values of its filter pane, the user edits them
// here and, on "Зберегти" (F2) or "Фільтр (F12)", the register takes them back and filters again.
// The region and group chosen here also become those parts of the current institution.

#include "core/db/Forward.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/ui/StaffFilterValues.h"

namespace vc::staff {

// The names a select of a dictionary lists (its column NAZVA), trimmed, blanks and repeats left out.
QStringList DictionaryNames(const QString& sql, const QVariantMap& params = {});

class TFFilterPodrazd : public TFParentEd {
    Q_OBJECT
public:
    TFFilterPodrazd(db::Database& database, QWidget* parent = nullptr);

    void SetValues(const TStaffFilterValues& values);
    TStaffFilterValues Values() const;
    // "Скасувати фільтр (F9)": the conditions emptied; the grade range and the row's financing kept.
    void ClearConditions();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void regionChosen();
    void groupChosen();
    void fillOnce(QComboBox* box, const QString& sql);

    db::Database& m_db;
    QSpinBox *m_rowFrom, *m_rowTo, *m_gradeFrom, *m_gradeTo;
    QLineEdit *m_post, *m_staffPost, *m_speciality, *m_subNumber, *m_subName, *m_number, *m_fullName;
    QComboBox *m_medTypes, *m_staffKind, *m_managing, *m_financing, *m_kind, *m_stPol, *m_budHoz, *m_subType, *m_region,
        *m_group, *m_territory, *m_fullType, *m_shortType;
    bool m_filling = false;
};

} // namespace vc::staff
