#include "dictionaries/ui/PeriodListForm.h"

#include "core/db/DataSet.h"
#include "dictionaries/ui/DictionaryWindows.h"

#include <QDateEdit>
#include <QLabel>

namespace vc::dictionaries {

TPeriodListForm::TPeriodListForm(const TTableDef& def, QWidget* parent) : TTableListForm(def, parent) {
    m_from = PeriodFilterDate("DateEdit1");
    m_to = PeriodFilterDate("DateEdit2");
    AddFilterControl(new QLabel(tr("з")), m_from);
    AddFilterControl(new QLabel(tr("по")), m_to);
    connect(m_from, &QDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
    connect(m_to, &QDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
}

void TPeriodListForm::AddPeriodConditions(TFilterStatement& st, const QString& column) const {
    dictionaries::AddPeriodConditions(st, column, m_from, m_to);
}

void TPeriodListForm::ClearPeriod() {
    ClearPeriodFilterDate(m_from);
    ClearPeriodFilterDate(m_to);
}

void TPeriodListForm::StartAtRowInForce(db::Transaction& tr, const char* table) {
    m_inForce = StartPeriodAtRowInForce(tr, table, m_from);
}

void TPeriodListForm::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    if (m_inForce.isValid() && d_s().isOpen())
        d_s().locate(QStringList{QStringLiteral("BEGINDATE")}, QVariantList{m_inForce});
}

} // namespace vc::dictionaries

#include "moc_PeriodListForm.cpp"
