#include "shell/mainwindow/DrillDown.h"

#include "core/state/RegisterState.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QDialog>
#include <QHash>

namespace vc {

namespace {

QHash<QString, TListWindowFactory>& factories()
{
    static QHash<QString, TListWindowFactory> map;
    return map;
}

std::unique_ptr<QDialog> makeList(const QString& cls, bool asPicker)
{
    const auto it = factories().constFind(cls);
    if (it == factories().constEnd())
        return nullptr;
    return (*it)(asPicker);
}

// One child level under a picker: the picker `parent` is shown; while a record is chosen (result
// differs from `none`) the position follows the choice, the parent stays on screen behind the
// child, the child runs, and the parent is shown again.
void pickerLoop(QDialog& parent, int& result, int none, int* position, const std::function<void()>& child)
{
    parent.exec();
    while (result != none) {
        if (position)
            *position = result;
        parent.show();
        parent.setEnabled(false);
        child();
        parent.setEnabled(true);
        parent.hide();
        result = none;
        parent.exec();
    }
}

void showOnce(const QString& cls)
{
    if (auto list = makeList(cls, false))
        list->exec();
}

struct Chain {
    const char* item;
    const char* parent;
    const char* child;
    const char* grandchild; // null for one level
};

const Chain kChains[] = {
    {"N9", "TFormDic_Oblast", "TFormDic_Rayon_Ustan", "TFormDic_Nas_Punkt_S"},
    {"N62", "TFormDic_Oblast", "TFormDic_Gruppa", "TFormDic_Territoriy"},
    {"N43", "TFormDic_Oblast", "TFormDic_Viyskomat", nullptr},
    {"N86", "TFormDic_Gr_Nakaz", "TFormDic_Gr_Pitan", nullptr},
    {"N93", "TFormDic_Zvit_N", "TFormDic_Zvit", nullptr},
    {"N112", "TFormDic_Tables", "TFormDic_Fields", nullptr},
};

const Chain* findChain(const QString& item)
{
    for (const Chain& c : kChains)
        if (item == QLatin1String(c.item))
            return &c;
    return nullptr;
}

// The child of a two-level chain as a picker over its own children.
void secondLevel(const Chain& chain, int& result, int& position)
{
    result = picker::NothingChosen;
    position = picker::NothingChosen;
    auto child = makeList(QString::fromLatin1(chain.child), true);
    if (!child)
        return;
    pickerLoop(*child, result, picker::NothingChosen, &position,
               [&] { showOnce(QString::fromLatin1(chain.grandchild)); });
}

} // namespace

void RegisterListWindow(const QString& className, TListWindowFactory factory)
{
    if (!factory) {
        factories().remove(className);
        TCommandDispatcher::instance().RegisterTarget(className, {});
        return;
    }
    factories().insert(className, factory);
    TCommandDispatcher::instance().RegisterTarget(className, [className](QObject*, const QVariant&) {
        showOnce(className);
    });
}

bool HasListWindow(const QString& className) { return factories().contains(className); }

std::unique_ptr<QDialog> MakeListWindow(const QString& className, bool asPicker) { return makeList(className, asPicker); }

void ClearListWindows()
{
    for (const QString& cls : factories().keys())
        TCommandDispatcher::instance().RegisterTarget(cls, {});
    factories().clear();
}

bool IsDrillDownAvailable(const QString& item)
{
    const Chain* c = findChain(item);
    return c && HasListWindow(QString::fromLatin1(c->parent)) && HasListWindow(QString::fromLatin1(c->child))
        && (!c->grandchild || HasListWindow(QString::fromLatin1(c->grandchild)));
}

bool RunDrillDown(const QString& item)
{
    if (!IsDrillDownAvailable(item))
        return false;
    const Chain& c = *findChain(item);
    TRegisterState& s = RegisterState::instance();
    const QString parentClass = QString::fromLatin1(c.parent);
    const QString childClass = QString::fromLatin1(c.child);

    if (item == QLatin1String("N86")) {
        // Order types: no loop; the types of the chosen group, once.
        s.SelectedOrderGroupId = picker::NothingChosen;
        if (auto groups = makeList(parentClass, true))
            groups->exec();
        if (s.SelectedOrderGroupId != picker::NothingChosen)
            showOnce(childClass);
        return true;
    }

    int* result = nullptr;
    int none = picker::NothingChosen;
    int* position = nullptr;
    if (parentClass == QLatin1String("TFormDic_Oblast")) {
        result = &s.SelectedRegionId;
        none = picker::NoRestriction;
        position = &s.LocateRegionId;
        *position = picker::NoRestriction;
    } else if (item == QLatin1String("N93")) {
        result = &s.CurrentReportId;
        position = &s.LocateReportId;
    } else {
        result = &s.SelectedTableId;
        position = &s.LocateTableId;
    }
    *result = none;

    auto parent = makeList(parentClass, true);
    if (!parent)
        return false;
    std::function<void()> child;
    if (item == QLatin1String("N9"))
        child = [&] { secondLevel(c, s.SelectedDistrictId, s.LocateDistrictId); };
    else if (item == QLatin1String("N62"))
        child = [&] { secondLevel(c, s.SelectedGroupId, s.LocateGroupId); };
    else
        child = [&] { showOnce(childClass); };
    pickerLoop(*parent, *result, none, position, child);
    return true;
}

void RegisterDrillDownCommands()
{
    for (const Chain& c : kChains) {
        const QString item = QString::fromLatin1(c.item);
        TCommandDispatcher::instance().RegisterCommand(
            item, [item](QObject*) { RunDrillDown(item); }, [item] { return IsDrillDownAvailable(item); });
    }
}

} // namespace vc
