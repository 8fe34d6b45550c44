#include "shell/forms/FormStorage.h"

#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/ui/GridRoutines.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QWidget>

namespace vc {

namespace {

QString& layoutPath() {
    static QString p;
    return p;
}

QString columnKey(QTableView* grid, const TFormStorage::ColumnKey& key, int logical) {
    if (key)
        return key(logical);
    return grid->model() ? grid->model()->headerData(logical, Qt::Horizontal).toString() : QString();
}

bool checkedOf(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isChecked();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->isChecked();
    return false;
}

void setChecked(QObject* o, bool on) {
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (a->isChecked() != on)
            a->setChecked(on);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        if (b->isChecked() != on)
            b->setChecked(on);
    }
}

} // namespace

QString TFormStorage::LayoutFilePath() {
    return layoutPath().isEmpty() ? workFilePath(QStringLiteral("jvVellumCare.ini")) : layoutPath();
}

void TFormStorage::SetLayoutFilePath(const QString& path) { layoutPath() = path; }

TFormStorage::TFormStorage(QWidget* form) : m_form(form) {}

TFormStorage::~TFormStorage() = default;

void TFormStorage::AddGrid(QTableView* grid, ColumnKey key) { m_grids.append({grid, std::move(key)}); }

void TFormStorage::AddCheckable(QObject* object) { m_checkables.append(object); }

void TFormStorage::AddValue(const QString& key, std::function<QString()> get, std::function<void(const QString&)> set) {
    m_values.append({key, std::move(get), std::move(set)});
}

QString TFormStorage::Section() const { return m_form ? m_form->objectName() : QString(); }

void TFormStorage::RestoreFormPlacement() {
    m_restored = true;
    if (!m_form || Section().isEmpty())
        return;
    IniFile ini(FilePath());
    const QString s = Section();
    if (m_placement && ini.valueExists(s, QStringLiteral("Width"))) {
        const int w = ini.readInteger(s, QStringLiteral("Width"), m_form->width());
        const int h = ini.readInteger(s, QStringLiteral("Height"), m_form->height());
        if (w > 0 && h > 0) {
            m_form->resize(w, h);
            m_sizeRestored = true;
        }
        if (ini.valueExists(s, QStringLiteral("Left"))) {
            QPoint at(ini.readInteger(s, QStringLiteral("Left"), m_form->x()),
                      ini.readInteger(s, QStringLiteral("Top"), m_form->y()));
            // A place off every screen (another monitor set) is not taken.
            if (QScreen* screen = m_form->screen(); screen && screen->availableVirtualGeometry().contains(at))
                m_form->move(at);
        }
        if (ini.readBool(s, QStringLiteral("Maximized"), false))
            m_form->setWindowState(m_form->windowState() | Qt::WindowMaximized);
    }
    for (const QPointer<QObject>& o : m_checkables) {
        const QString key = o ? o->objectName() + (m_checkedSuffix ? QStringLiteral(".Checked") : QString()) : QString();
        if (o && ini.valueExists(s, key))
            setChecked(o, ini.readBool(s, key, checkedOf(o)));
    }
    for (const Value& v : m_values)
        if (v.set && ini.valueExists(s, v.key))
            v.set(ini.readString(s, v.key));
    for (const Grid& g : m_grids)
        if (g.view)
            restoreGrid(ini, g.view, g.key);
}

void TFormStorage::SaveFormPlacement() {
    if (!m_form || Section().isEmpty())
        return;
    IniFile ini(FilePath());
    const QString s = Section();
    QList<IniFile::KeyValue> values;
    if (m_placement) {
        const bool maximized = m_form->isMaximized();
        const QRect r = maximized ? m_form->normalGeometry() : m_form->geometry();
        values << IniFile::KeyValue(QStringLiteral("Left"), QString::number(m_form->pos().x()))
               << IniFile::KeyValue(QStringLiteral("Top"), QString::number(m_form->pos().y()))
               << IniFile::KeyValue(QStringLiteral("Width"), QString::number(r.width()))
               << IniFile::KeyValue(QStringLiteral("Height"), QString::number(r.height()))
               << IniFile::KeyValue(QStringLiteral("Maximized"), maximized ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (const QPointer<QObject>& o : m_checkables)
        if (o && !o->objectName().isEmpty())
            values << IniFile::KeyValue(o->objectName() + (m_checkedSuffix ? QStringLiteral(".Checked") : QString()),
                                        checkedOf(o) ? QStringLiteral("1") : QStringLiteral("0"));
    for (const Value& v : m_values)
        if (v.get)
            values << IniFile::KeyValue(v.key, v.get());
    if (!values.isEmpty())
        ini.writeSectionValues(s, values);
    for (const Grid& g : m_grids)
        if (g.view)
            saveGrid(ini, g.view, g.key);
}

// Each column as "<key>=<visual index>,<width>,<hidden>".
void TFormStorage::saveGrid(IniFile& ini, QTableView* grid, const ColumnKey& key) {
    QHeaderView* h = grid->horizontalHeader();
    if (!grid->model() || h->count() == 0)
        return;
    QList<IniFile::KeyValue> values;
    for (int logical = 0; logical < h->count(); ++logical) {
        const QString k = columnKey(grid, key, logical);
        if (k.isEmpty())
            continue;
        values << IniFile::KeyValue(k, QStringLiteral("%1,%2,%3")
                                           .arg(h->visualIndex(logical))
                                           .arg(h->sectionSize(logical))
                                           .arg(h->isSectionHidden(logical) ? 1 : 0));
    }
    ini.writeSectionValues(Section() + u'\\' + grid->objectName(), values);
}

void TFormStorage::restoreGrid(IniFile& ini, QTableView* grid, const ColumnKey& key) {
    QHeaderView* h = grid->horizontalHeader();
    const QString section = Section() + u'\\' + grid->objectName();
    if (!grid->model() || !ini.sectionExists(section))
        return;
    struct Col {
        int logical, visual, width;
        bool hidden;
    };
    QList<Col> cols;
    for (int logical = 0; logical < h->count(); ++logical) {
        const QString k = columnKey(grid, key, logical);
        if (k.isEmpty() || !ini.valueExists(section, k))
            continue;
        const QStringList parts = ini.readString(section, k).split(u',');
        if (parts.size() < 2)
            continue;
        bool okV = false, okW = false;
        Col c{logical, parts[0].toInt(&okV), parts[1].toInt(&okW), parts.value(2) == u"1"};
        if (okV && okW)
            cols.append(c);
    }
    std::sort(cols.begin(), cols.end(), [](const Col& a, const Col& b) { return a.visual < b.visual; });
    for (const Col& c : cols) {
        const int to = std::clamp(c.visual, 0, h->count() - 1);
        const int from = h->visualIndex(c.logical);
        if (from != to)
            h->moveSection(from, to);
        if (c.width > 0)
            h->resizeSection(c.logical, c.width);
        h->setSectionHidden(c.logical, c.hidden);
    }
    // The user's widths stay, except where a code would show cut short.
    KeepCodeColumnsWhole(grid);
}

} // namespace vc
