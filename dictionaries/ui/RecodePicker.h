#pragma once
// Picking the record a recoding replaces or keeps, level by level: a dictionary keyed under
// master dictionaries (a district under its region, a settlement under its region and district)
// first shows the masters' choice, each narrowed by the ones above it, then the records under
// the chosen masters. A one-column dictionary shows its records at once.
#include "core/db/Forward.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>
#include <QList>
#include <QStringList>

namespace vc::dictionaries {

class TRecodeRecordPicker : public QDialog {
    Q_OBJECT
public:
    // `start`: the key to open on (its masters chosen, its row current); empty: the first.
    TRecodeRecordPicker(db::Database& db, const QString& table, const QList<qint64>& start, QWidget* parent = nullptr);

    // The master choice of a level (0 the top one) and the records' list.
    QComboBox* Master(int level) const { return m_masters.value(level); }
    QTableWidget* Records() const { return m_records; }
    int Levels() const { return int(m_pk.size()); }

    // After OK: the chosen key, and a name per key column (the masters' names, then the record's).
    QList<qint64> Key() const { return m_key; }
    QStringList Names() const { return m_names; }
    // Takes the current row (false when there is none) and closes with OK.
    bool Choose();

private:
    void fillMaster(int level);
    void fillRecords();
    QList<qint64> chosenMasters(int upTo) const;

    db::Database& m_db;
    QString m_table;
    QStringList m_pk;
    QString m_nameColumn;
    QList<QComboBox*> m_masters;
    QStringList m_masterTables;
    QTableWidget* m_records = nullptr;
    QLineEdit* m_filter = nullptr;
    QList<qint64> m_start;
    QList<qint64> m_key;
    QStringList m_names;
};

} // namespace vc::dictionaries
