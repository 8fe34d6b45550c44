#include "verification/PhotoMarks.h"

#include <algorithm>

namespace vc::verification {

TPhotoMarks& TPhotoMarks::instance()
{
    static TPhotoMarks marks;
    return marks;
}

void TPhotoMarks::AddPhoto(const TWorkerKey& worker, const QString& error)
{
    for (TPhotoMark& m : m_marks)
        if (m.Worker == worker) {
            m.Error = error;
            return;
        }
    m_marks.append({worker, error});
}

void TPhotoMarks::DelPhoto(const TWorkerKey& worker)
{
    m_marks.removeIf([&](const TPhotoMark& m) { return m.Worker == worker; });
}

bool TPhotoMarks::HasPhoto(const TWorkerKey& worker) const
{
    return std::any_of(m_marks.cbegin(), m_marks.cend(), [&](const TPhotoMark& m) { return m.Worker == worker; });
}

QString TPhotoMarks::ErrorOf(const TWorkerKey& worker) const
{
    for (const TPhotoMark& m : m_marks)
        if (m.Worker == worker)
            return m.Error;
    return {};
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
