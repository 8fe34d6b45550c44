#include "shell/framework/TableDef.h"

#include <QCoreApplication>

namespace vc {

namespace {

QList<const TTableDef*>& registry() {
    static QList<const TTableDef*> r;
    return r;
}

} // namespace

const TFieldDef* TTableDef::fieldDef(const QString& column) const {
    for (const TFieldDef& f : fields)
        if (f.field.compare(column, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

void RegisterTableDef(const TTableDef* def) {
    if (!def)
        return;
    for (const TTableDef*& d : registry())
        if (d->name == def->name) {
            d = def;
            return;
        }
    registry().append(def);
}

const TTableDef* FindTableDef(const QString& name) {
    for (const TTableDef* d : registry())
        if (d->name == name)
            return d;
    return nullptr;
}

QList<const TTableDef*> RegisteredTableDefs() { return registry(); }

QString TableDefText(const QString& text) {
    return QCoreApplication::translate("TableDef", text.toUtf8().constData());
}

} // namespace vc
