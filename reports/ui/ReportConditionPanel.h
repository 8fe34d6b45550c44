#pragma once
// The conditions the statistical forms share below their institution: the subdivision
// ("Підрозділ", of a single institution: the subdivision and those below it by their priority
// code), the worker statuses
// ("Статус працівника", the working statuses at first), the staff types ("Тип мед. перс.", "всі"
// at first) and the budget kind ("Бюджет/госпрозрах."), each with its picker (Ctrl+F1 on the
// focused box). The condition they add to a statement over personal cards p (and the post's
// subdivision sd for the budget kind) is made of dictionary numbers and bound parameters only.

#include "core/keys/Keys.h"

#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vc::stat {

class TReportConditionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TReportConditionPanel(QWidget* parent = nullptr);

    // Which boxes the report offers; a hidden box adds nothing (statuses: the working ones).
    void ShowParts(bool statuses, bool staffTypes, bool budget, bool subdivision);
    // The window's institution: a subdivision can be chosen only for a single one; a change of
    // institution clears it.
    void SetInstitution(const TInstitutionKey& key);
    // The chosen subdivision (id and priority code); -1 for none.
    void SetSubdivision(int id, const QString& name, const QString& priority);
    int Subdivision() const { return m_subdivision; }

    // " and ..." after the institution's filter; the budget kind's value into `params`.
    QString Condition(QVariantMap& params) const;
    // The working statuses the window starts with.
    static QString DefaultStatuses();

    QComboBox* StatusBox() const { return m_status; }
    QComboBox* StaffTypeBox() const { return m_staff; }
    QComboBox* BudgetBox() const { return m_budget; }
    // Ctrl+F1: the picker of the focused box; false when no box of the panel has the focus.
    bool PickFocused();

private:
    void pickStatuses();
    void pickStaffTypes();
    void pickSubdivision();

    QComboBox* m_status = nullptr;
    QComboBox* m_staff = nullptr;
    QComboBox* m_budget = nullptr;
    QLineEdit* m_subdivisionName = nullptr;
    QPushButton* m_subdivisionPick = nullptr;
    QList<QWidget*> m_statusParts, m_staffParts, m_budgetParts, m_subdivisionParts;
    TInstitutionKey m_institution{-1, -1, -1, -1};
    int m_subdivision = -1;
    QString m_priority;
};

} // namespace vc::stat
