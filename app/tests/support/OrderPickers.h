#pragma once
// The pickers an order's item opens, answered as a user answers them: the item's kind chosen in
// the order items' dictionary, the worker picked in the worker picker.
#include "core/keys/Keys.h"
#include "orders/ui/OrderEditors.h"
#include "shell/pickers/WorkerSelect.h"

#include <QTest>
#include <QWidget>

#include <functional>

namespace vc::apptest {

// The order items' dictionary answered with the kind (`group`, `type`, `kind`) chosen.
inline std::function<void(QWidget*)> ChooseOrderItemKind(int group, int type, int kind) {
    return [group, type, kind](QWidget* w) {
        auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(w);
        QVERIFY(kinds);
        kinds->Locate(group, type, kind);
        QVERIFY(kinds->Choose());
    };
}

// The worker picker answered with `worker` picked from its list.
inline std::function<void(QWidget*)> PickWorker(const TWorkerKey& worker) {
    return [worker](QWidget* w) {
        auto* picker = qobject_cast<TWorkerSelectForm*>(w);
        QVERIFY(picker);
        picker->Worker = worker;
        picker->WorkerSet = true;
        picker->OpenList();
        QVERIFY(picker->SelectCurrent());
    };
}

} // namespace vc::apptest
