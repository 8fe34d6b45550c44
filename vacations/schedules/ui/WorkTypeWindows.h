#pragma once
// "Графік роботи": the list of work-time types (also their picker) and the editor of one type, a
// working week with a row per weekday and the shortened days before a holiday, or a duty of two
// days with the days off around it; the totals are counted as the fields change.
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"
#include "vacations/schedules/WorkType.h"

#include <array>

namespace vc::schedules {

const TTableDef& WorkTypeDef();

class TFWorkType : public TTableListForm {
    Q_OBJECT
public:
    explicit TFWorkType(TWorkTypeKind kind = TWorkTypeKind::All, QWidget* parent = nullptr);
    TWorkTypeKind Kind() const { return m_kind; }
    bool NewRecord() override;
    // Shows the list modally; with `forSelect` a type is picked (its code then in `chosen`).
    static bool ShowInstance(bool forSelect, TWorkTypeKind kind, QWidget* parent = nullptr, int* chosen = nullptr);

protected:
    TTableEditForm* CreateEditor() override;
    void AddFilterConditions(TFilterStatement& statement) const override;

private:
    TWorkTypeKind m_kind;
    bool m_pendingDefaults = false;
};

class TFWorkTypeEd : public TTableEditForm {
    Q_OBJECT
public:
    TFWorkTypeEd(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, bool typeFixed, QWidget* parent);

    // The type as the fields hold it, the boxes ticked and its totals.
    TWorkType Current() const;
    TWorkTypeTicks Ticks() const;
    QComboBox* TypeBox() const { return m_type; }
    QCheckBox* DayBox(int day) const { return m_ticks[size_t(day)]; }
    // The hour or minute field of a column ("mo_s_h", "duty_1_f_m", "break_h"...).
    QSpinBox* TimeField(const QString& column) const;
    QLabel* TotalLabel() const { return m_total; }

protected:
    void PrepareEditor() override;
    bool CheckRecord() override;

private:
    void recalc();
    void showPanel();
    void tick(int box, bool on);

    bool m_typeFixed;
    QComboBox* m_type = nullptr;
    QWidget* m_week = nullptr;
    QWidget* m_duty = nullptr;
    std::array<QCheckBox*, 9> m_ticks{};
    QList<QPair<QString, QSpinBox*>> m_times; // every stored time column and its field
    QMap<int, QList<QSpinBox*>> m_tagged;     // the fields each box switches (1 … 9)
    std::array<QLabel*, 11> m_sums{};         // 7 weekdays, 2 before-holiday rows, 2 duty days
    QLabel* m_total = nullptr;
    QLabel* m_dutyTotal = nullptr;
    QLabel* m_dutyBreak = nullptr;
    bool m_loading = false;
};

void RegisterWorkTypeWindows();

} // namespace vc::schedules
