#include "dictionaries/ui/Register.h"

#include "core/rules/PayServices.h"
#include "dictionaries/DictionaryDefs.h"
#include "dictionaries/HeadSalary.h"
#include "dictionaries/Subsystem.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/HeadSalaryWindow.h"
#include "dictionaries/ui/MinSalaryWindow.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"

#include <QDialog>

namespace vc::dictionaries {

namespace {

QWidget* owner() { return TCommandDispatcher::instance().OwnerWindow(); }

// A list window lent to the menus and the drill-down chains under its class name.
template <class Make>
void lend(const char* cls, Make make) {
    RegisterListWindow(QString::fromLatin1(cls), [make](bool asPicker) {
        std::unique_ptr<QDialog> w(make(owner()));
        if (auto* list = qobject_cast<TTableListForm*>(w.get()))
            list->SetPickerMode(asPicker);
        return w;
    });
}

} // namespace

void RegisterSubsystem()
{
    // The minimum wage of a date, from its dictionary ("Мінімальна заробітна плата").
    payServices().minimalWage = [](const QDate& date) { return ReadMinimalWage(date); };
    (void)SubsystemName();
    for (const TTableDef* def : AllDictionaryDefs())
        RegisterTableDef(def);
    RegisterTableDef(&FormDic_MinSalary());
    RegisterTableDef(&FormDic_HeadSalary());
    lend("TFormDic_Dolgnost", [](QWidget* p) { return new TFormDic_Dolgnost(p); });
    lend("TFormDic_Spec", [](QWidget* p) { return new TFormDic_Spec(p); });
    lend("TFormDic_Kateg", [](QWidget* p) { return new TFormDic_Kateg({}, false, p); });
    lend("TFormDic_Rod_Stan", [](QWidget* p) { return new TFormDic_Rod_Stan(QString(), p); });
    lend("TFormDic_Viyskomat", [](QWidget* p) { return new TFormDic_Viyskomat(p); });
    lend("TFormDic_Opl", [](QWidget* p) { return new TFormDic_Opl(p); });
    lend("TFormDic_Vid_Opl", [](QWidget* p) { return new TFormDic_Vid_Opl(p); });
    lend("TFormDic_Vidpustka_Vid", [](QWidget* p) { return new TFormDic_Vidpustka_Vid(p); });
    lend("TFormDic_Med_Prac", [](QWidget* p) { return new TSystemCodeDictionary(FormDic_Med_Prac(), p); });
    lend("TFormDic_Stan_Zapisi", [](QWidget* p) { return new TSystemCodeDictionary(FormDic_Stan_Zapisi(), p); });
    lend("TFormDic_Tarif", [](QWidget* p) { return NewTariffGridList(p); });
    lend("TFormDic_Kzot", [](QWidget* p) { return new TFormDic_Kzot(p); });
    lend("TFormDic_Zakon", [](QWidget* p) { return new TFormDic_Zakon(p); });
    lend("TFormDic_Zvit_N", [](QWidget* p) { return new TFormDic_Zvit_N(p); });
    lend("TFormDic_Zvit", [](QWidget* p) { return new TFormDic_Zvit(p); });
    lend("TFormDic_MinSalary", [](QWidget* p) { return new TFormDic_MinSalary(p); });
    lend("TFormDic_HeadSalary", [](QWidget* p) { return new TFormDic_HeadSalary(p); });
    auto& dispatcher = TCommandDispatcher::instance();
    dispatcher.RegisterTarget(QStringLiteral("TFormDic_MinSalary.ShowDictionary"),
                              [](QObject*, const QVariant&) { TFormDic_MinSalary::ShowDictionary(); });
    dispatcher.RegisterTarget(QStringLiteral("TFormDic_HeadSalary.ShowDictionary"),
                              [](QObject*, const QVariant&) { TFormDic_HeadSalary::ShowDictionary(); });
    // "Розрахувати" of the head's salary: the staff schedule sets its calculator when it
    // registers; until then the head's row's stored salary.
    SetHeadSalaryCalculator(&StoredHeadRowSalary);
    dispatcher.RegisterTarget(QStringLiteral("TFDicCor_Tuning"),
                              [](QObject*, const QVariant& page) { TFDicCor_Tuning::ShowWindow(owner(), page.toInt()); });
}

} // namespace vc::dictionaries
