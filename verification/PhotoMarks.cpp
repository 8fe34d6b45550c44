#include "verification/PhotoMarks.h"

namespace vc::verification {

TPhotoMarks& TPhotoMarks::instance()
{
    static TPhotoMarks marks;
    return marks;
}

void TPhotoMarks::AddPhoto(const TWorkerKey& worker, const QString& error)
{
    if (m_index.contains(worker)) {
        for (TPhotoMark& m : m_marks)
            if (m.Worker == worker)
                m.Error = error;
    } else {
        m_marks.append({worker, error});
    }
    m_index.insert(worker, error);
}

void TPhotoMarks::DelPhoto(const TWorkerKey& worker)
{
    if (m_index.remove(worker) > 0)
        m_marks.removeIf([&](const TPhotoMark& m) { return m.Worker == worker; });
}

bool TPhotoMarks::HasPhoto(const TWorkerKey& worker) const
{
    return m_index.contains(worker);
}

QString TPhotoMarks::ErrorOf(const TWorkerKey& worker) const
{
    return m_index.value(worker);
}

int TPhotoMarks::ColorOf(const TWorkerKey& worker) const
{
    const auto it = m_index.constFind(worker);
    if (it == m_index.cend())
        return 0;
    return it->isEmpty() ? 4 : 2;
}

QList<TPhotoMark> TPhotoMarks::Errors() const
{
    QList<TPhotoMark> out;
    for (const TPhotoMark& m : m_marks)
        if (!m.Error.isEmpty())
            out.append(m);
    return out;
}

} // namespace vc::verification
