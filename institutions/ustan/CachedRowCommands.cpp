#include "institutions/ustan/CachedRowCommands.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"

#include <QVariantMap>

namespace vc::ustan {

bool AppendCopyOfCurrentRow(db::DataSet& ds, const QStringList& columns, const std::function<void()>& setKey) {
    if (ds.isEmpty())
        return false;
    QVariantMap values;
    for (const QString& column : columns)
        values.insert(column, ds.value(column));
    ds.append();
    setKey();
    for (auto it = values.begin(); it != values.end(); ++it)
        ds.setValue(it.key(), it.value());
    return true;
}

void DropUnstoredChanges(db::DataSet& ds) {
    if (ds.state() == db::DataSetState::Edit || ds.state() == db::DataSetState::Insert)
        ds.cancel();
    if (ds.updatesPending())
        ds.cancelUpdates();
}

bool DeleteCurrentRowAsked(db::DataSet& ds, const QString& question) {
    if (ds.isEmpty())
        return false;
    if (MessageDialog(question, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) !=
        mrYes)
        return false;
    try {
        ds.remove();
        ds.applyAndCommitUpdates();
    } catch (...) {
        ds.cancel();
        ds.cancelUpdates();
        throw;
    }
    return true;
}

} // namespace vc::ustan
