#pragma once
// The conditions the statistical forms share below their institution: the subdivision
// ("Підрозділ", of a single institution: the subdivision and those below it by their priority
// code), the worker statuses
// ("Статус працівника", the working statuses at first), the staff types ("Тип мед. перс.", "всі"
// at first) and the budget kind ("Бюджет/госпрозрах."), each with its picker (Ctrl+F1 on the
// focused box), the short and full institution types ("Тип закладу (скор.)", "Тип закладу (повн.)")
// of the institutions in the window's scope, and the free list of institutions ("Режим довільного
// вибору списку закладів") whose marks are the user's own, kept in the window. The condition they
// add to a statement over personal cards p (and the post's subdivision sd for the budget kind) is
// made of dictionary numbers and bound parameters only.

#include "core/keys/Keys.h"
#include "shell/widgets/WidgetClasses.h"

#include <QVariantMap>
#include <QWidget>

namespace vc::stat {

class TReportConditionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TReportConditionPanel(QWidget* parent = nullptr);

    // Which boxes the report offers; a hidden box adds nothing (statuses: the working ones).
    void ShowParts(bool statuses, bool staffTypes, bool budget, bool subdivision);
    // The institution types and the free list of institutions (hidden at first).
    void ShowInstitutionChoice(bool show);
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
    QComboBox* TypeShortBox() const { return m_typeShort; }
    QComboBox* TypeLongBox() const { return m_typeLong; }
    // "Режим довільного вибору списку закладів", the list, its select-all box and the count.
    QCheckBox* ListSwitch() const { return m_listSwitch; }
    QTableWidget* InstitutionList() const { return m_list; }
    QCheckBox* SelectAllBox() const { return m_selectAll; }
    QLabel* CountLabel() const { return m_count; }
    // Flips the mark of list row `row`.
    void ToggleMark(int row);
    // The marked institutions in list order.
    QList<TInstitutionKey> Marked() const;
    // Ctrl+F1: the picker of the focused box; false when no box of the panel has the focus.
    bool PickFocused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickStatuses();
    void pickStaffTypes();
    void pickSubdivision();
    void fillTypes();
    // The type dictionary of the types the scope's institutions use; the box takes the choice.
    void pickType(bool full);
    void fillList();
    void updateCount();
    void markAll(bool on);

    QComboBox* m_status = nullptr;
    QComboBox* m_staff = nullptr;
    QComboBox* m_budget = nullptr;
    QLineEdit* m_subdivisionName = nullptr;
    QPushButton* m_subdivisionPick = nullptr;
    QComboBox* m_typeShort = nullptr;
    QComboBox* m_typeLong = nullptr;
    QCheckBox* m_listSwitch = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QLabel* m_countText = nullptr;
    QLabel* m_count = nullptr;
    QTableWidget* m_list = nullptr;
    QList<QWidget*> m_statusParts, m_staffParts, m_budgetParts, m_subdivisionParts, m_choiceParts;
    QList<TInstitutionKey> m_listKeys;
    QList<bool> m_marks;
    TInstitutionKey m_institution{-1, -1, -1, -1};
    int m_subdivision = -1;
    QString m_priority;
};

} // namespace vc::stat
