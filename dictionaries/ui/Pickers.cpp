#include "dictionaries/ui/Pickers.h"

#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "dictionaries/DictionaryDefs.h"
#include "shell/mainwindow/DrillDown.h"

#include <QAction>

namespace vc::dictionaries {

namespace {

QString& lastKzotText() {
    static QString text;
    return text;
}

int& vacationDays() {
    static int days = 0;
    return days;
}

// Shows a list as a picker and reads the shared values.
// Only the list's own "Вибрати" counts: a picker opened inside it leaves its choice in the shared
// values.
TPickResult pickWith(TTableListForm& list, const QString& name) { return TTableListForm::PickWith(list, name); }

} // namespace

std::optional<QStringList> PickPosts(const QStringList& current, QWidget* parent) {
    return TTableListForm::PickMany(FormDic_Dolgnost(), current, parent);
}

TPickResult PickSpeciality(QWidget* parent, const QString& name, int startId, const QString& medStaffTypeName) {
    TFormDic_Spec list(parent);
    list.SetStartSpecialityId(startId);
    list.SetMedNameFilter(medStaffTypeName);
    return pickWith(list, name);
}

std::optional<QStringList> PickSpecialities(const QStringList& current, QWidget* parent) {
    return TTableListForm::PickMany(FormDic_Spec(), current, parent);
}

TPickResult PickCategory(const QStringList& medTypeIds, bool forStaffPost, QWidget* parent, const QString& name) {
    TFormDic_Kateg list(medTypeIds, forStaffPost, parent);
    return pickWith(list, name);
}

TPickResult PickMaritalStatus(const QString& sex, QWidget* parent, const QString& name) {
    TFormDic_Rod_Stan list(sex, parent);
    return pickWith(list, name);
}

TPickResult PickStaffType(QWidget* parent, const QString& name) {
    return TTableListForm::Pick(FormDic_Tip_Prac(), name, parent);
}

std::optional<QStringList> PickStaffTypes(const QStringList& current, QWidget* parent) {
    return TTableListForm::PickMany(FormDic_Tip_Prac(), current, parent);
}

TPickResult PickMedStaffType(QWidget* parent, const QString& name) {
    return TTableListForm::Pick(FormDic_Med_Prac(), name, parent);
}

TPickResult PickMilitaryOffice(int region, QWidget* parent, const QString& name) {
    RegisterState& s = RegisterState::instance();
    const int before = s.SelectedRegionId;
    s.SelectedRegionId = region;
    TPickResult r;
    try {
        TFormDic_Viyskomat list(parent);
        r = pickWith(list, name);
    } catch (...) {
        s.SelectedRegionId = before;
        throw;
    }
    s.SelectedRegionId = before;
    return r;
}

bool SelectMilitaryOffices(int region, TSelectedViyskomatList& offices, QWidget* parent) {
    RegisterState& s = RegisterState::instance();
    const int before = s.SelectedRegionId;
    s.SelectedRegionId = region;
    struct Restore {
        int& value;
        int old;
        ~Restore() { value = old; }
    } restore{s.SelectedRegionId, before};
    TFormDic_Viyskomat list(parent);
    list.SetPickerMode(true);
    list.SetMultiSelect(true);
    // The offices of the region already in the list start ticked.
    {
        db::Database& database = list.d_s().database();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_viyskomat_id, nazva from dic_viyskomat where dic_oblast_id = :r"));
        q.setParam(QStringLiteral("r"), region);
        q.execute();
        QStringList names;
        while (q.next())
            if (offices.Exists(TViyskomatKey{region, q.value(0).toInt()}))
                names << q.value(1).toString();
        tr.commit();
        list.SetMultiSelectList(names);
    }
    s.SelectedRecordId = picker::NothingChosen;
    list.exec();
    const QStringList ticked = list.MultiSelectList();
    db::DataSet& ds = list.d_s();
    if (ds.isOpen())
        for (int r = 0; r < ds.recordCount(); ++r) {
            const TViyskomatKey key{region, ds.valueAt(r, ds.fieldIndex(QStringLiteral("DIC_VIYSKOMAT_ID"))).toInt()};
            const QString name = ds.valueAt(r, ds.fieldIndex(QStringLiteral("NAZVA"))).toString();
            if (ticked.contains(name) || ticked.contains(QLatin1Char('"') + name + QLatin1Char('"'))) {
                if (!offices.Exists(key))
                    offices.Add(key);
            } else {
                offices.Remove(key);
            }
        }
    return s.SelectedRecordId != picker::NothingChosen;
}

QString SelectKzotText(QWidget* parent) {
    TFormDic_Kzot list(parent);
    QString text;
    lastKzotText().clear();
    QObject::connect(&list, &QDialog::accepted, &list, [&list, &text] {
        if (list.d_s().isOpen() && !list.d_s().isEmpty()) {
            text = list.d_s().value(QStringLiteral("NAZVA")).toString();
            lastKzotText() = list.d_s().value(QStringLiteral("VIDOM_ROB")).toString();
        }
    });
    pickWith(list, QString());
    return text;
}

TPickResult PickPaymentKind(QWidget* parent, const QString& name) {
    return TTableListForm::Pick(FormDic_Opl(), name, parent);
}

TPickResult PickVacationKind(QWidget* parent, const QString& name) {
    TTableListForm list(FormDic_Vidpustka_Vid(), parent);
    vacationDays() = 0;
    QObject::connect(&list, &QDialog::accepted, &list, [&list] {
        if (list.d_s().isOpen() && !list.d_s().isEmpty())
            vacationDays() = list.d_s().value(QStringLiteral("DNI")).toInt();
    });
    return pickWith(list, name);
}

int LastVacationDays() { return vacationDays(); }

QString LastKzotWorkBookText() { return lastKzotText(); }

TReportRowChoice PickReportRows(int reportId, const QString& name, QWidget* parent) {
    RegisterState& s = RegisterState::instance();
    s.CurrentReportId = reportId;
    s.SelectedRecordName = name;
    TFormDic_Zvit list(parent, true);
    TReportRowChoice choice;
    if (list.exec() != QDialog::Accepted || list.SelectedRowCode() == -1)
        return choice;
    choice.chosen = true;
    choice.rowCode = list.SelectedRowCode();
    choice.rowNumber = list.SelectedRowNumber();
    QStringList stored = list.ChosenRows();
    if (stored.isEmpty())
        stored << QString::number(choice.rowNumber);
    for (const QString& n : stored)
        choice.rows << QString::number(n.toInt() / 100);
    return choice;
}

std::unique_ptr<TTableListForm> MakeRecodePicker(const QString& table, QWidget* parent) {
    // The descriptions of the table; the one whose window is lent (it carries the rules) first.
    const TTableDef* chosen = nullptr;
    for (const TTableDef* def : RegisteredTableDefs()) {
        if (def->table.compare(table, Qt::CaseInsensitive) != 0 || def->keyColumns().size() != 1)
            continue;
        if (!chosen || (HasListWindow(def->name) && !HasListWindow(chosen->name)))
            chosen = def;
    }
    if (!chosen)
        return nullptr;
    std::unique_ptr<TTableListForm> list;
    if (HasListWindow(chosen->name)) {
        std::unique_ptr<QDialog> w = MakeListWindow(chosen->name, true);
        if (auto* l = qobject_cast<TTableListForm*>(w.get())) {
            w.release();
            list.reset(l);
            list->setParent(parent, list->windowFlags());
        }
    }
    if (!list)
        list = std::make_unique<TTableListForm>(*chosen, parent);
    list->SetPickerMode(true);
    for (const char* action : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
        if (QAction* a = list->Action(QString::fromLatin1(action)))
            a->setVisible(false);
    return list;
}

} // namespace vc::dictionaries
