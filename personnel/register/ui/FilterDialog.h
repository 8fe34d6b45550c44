#pragma once
// "Фільтр-умови": every condition of the personnel register's filter on one page, in four groups
// ("Кадри", "Освіта", "Посада", "Мед. заклад"), with the conditions the register's panel does not
// show (the birth month and days, the management staff, the institution lines). The register
// copies its filter controls into the controls of the same names here, and back after
// "Зберегти"; the values without a control on the panel travel in a TWorkerListFilter. The
// dialog edits a filter; the register applies it.
#include "personnel/register/WorkerListQuery.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::personnel {

// Copies one filter control's state into another of the same kind: a line edit's (or a date
// edit's) text, a check box's tick, a combo box's items with their data, its item, its text and
// whether it is enabled. A combo box with no item chosen and not editable leaves the target's
// item as it is. Other kinds are left alone.
void CopyFilterControl(const QWidget* from, QWidget* to);

class TFFilter : public TFParentEd {
    Q_OBJECT
public:
    explicit TFFilter(QWidget* parent = nullptr);
    // The values the register keeps for the dialog's own controls (birth month and days,
    // management staff, institution lines).
    void SetFilter(const TWorkerListFilter& filter);
    // `filter` as given to SetFilter with the dialog's own controls' values.
    TWorkerListFilter Filter() const;

    // "Скасувати фільтр" (F9): every condition emptied; the status on the list's first item, the
    // detail panel choice left as it is.
    void KillFilter();

private:
    void apply();
    void regionChanged();
    void groupChanged();
    void dayRule();
    void keyPressEvent(QKeyEvent* e) override;

    TWorkerListFilter m_filter;
    // set while the dialog fills its own controls: their changes are not the user's choice
    bool m_quiet = false;
    QLineEdit *m_tabNumber, *m_surname, *m_phone, *m_dayFrom, *m_dayTo, *m_institute, *m_staffPost, *m_speciality,
        *m_number, *m_fullName;
    TDateEdit *m_birthFrom, *m_birthTo, *m_termFrom, *m_termTo;
    QComboBox *m_sex, *m_status, *m_detailBox, *m_month, *m_educationKind, *m_baseLevel, *m_staffKind, *m_category,
        *m_subdivision, *m_management, *m_medType, *m_region, *m_group, *m_territory, *m_fullType, *m_shortType;
    QCheckBox* m_detailOn;
};

} // namespace vc::personnel
