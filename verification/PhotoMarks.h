#pragma once
// The photo marks of the personnel register: the cards found with a photo, and the photo errors
// of a bulk operation (with their text), so that the register can colour those rows and the
// verification protocol can list the errors. Main thread only.

#include "core/keys/Keys.h"

#include <QList>
#include <QMap>
#include <QString>

namespace vc::verification {

struct TPhotoMark {
    TWorkerKey Worker;
    QString Error; // empty: the card has a photo
};

class TPhotoMarks {
public:
    static TPhotoMarks& instance();

    // Marks a card (again: the error text is replaced).
    void AddPhoto(const TWorkerKey& worker, const QString& error = {});
    void DelPhoto(const TWorkerKey& worker);
    bool HasPhoto(const TWorkerKey& worker) const;
    QString ErrorOf(const TWorkerKey& worker) const;
    QList<TPhotoMark> Errors() const;
    // The colour class of a worker's rows: 2 a photo error (painted as a warning), 4 a card found
    // with a photo, 0 none.
    int ColorOf(const TWorkerKey& worker) const;
    int Count() const { return int(m_marks.size()); }
    void Clear() {
        m_marks.clear();
        m_index.clear();
    }

private:
    QList<TPhotoMark> m_marks;          // in the order marked
    QMap<TWorkerKey, QString> m_index;  // the same, for the grid's painting
};

} // namespace vc::verification
