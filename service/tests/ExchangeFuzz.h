#pragma once
// Mutations of an extracted exchange archive, for the import's fuzz test and its benchmark: one
// member of the folder changed the way damaged or forged files are (bytes flipped, cut, inserted,
// lengths made extreme, chunks repeated or dropped).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

namespace vc::test {

inline bool CopyExchangeFolder(const QString& from, const QString& to)
{
    QDir target(to);
    target.removeRecursively();
    if (!QDir().mkpath(to))
        return false;
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), target.filePath(name)))
            return false;
    return true;
}

// Changes one member of `folder`; returns what was done (for the failure message).
inline QString MutateExchangeFolder(const QString& folder, QRandomGenerator& rng)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        return {};
    // the row files most of the time: they carry the most structure
    QString name = files.at(int(rng.bounded(quint32(files.size()))));
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = f.readAll();
    f.close();
    const int kind = int(rng.bounded(7u));
    const auto pos = [&](qsizetype size) { return size <= 0 ? qsizetype(0) : qsizetype(rng.bounded(quint32(size))); };
    qsizetype at = pos(b.size());
    switch (kind) {
    case 0: { // a few bytes flipped
        const int n = 1 + int(rng.bounded(4u));
        for (int i = 0; i < n && !b.isEmpty(); ++i) {
            const qsizetype p = pos(b.size());
            b[p] = char(uchar(b[p]) ^ uchar(1 + rng.bounded(255u)));
        }
        break;
    }
    case 1: // cut short
        b.truncate(at);
        break;
    case 2: { // bytes inserted
        QByteArray extra(1 + int(rng.bounded(16u)), '\0');
        for (char& c : extra)
            c = char(rng.bounded(256u));
        b.insert(at, extra);
        break;
    }
    case 3: { // a length made extreme
        static const qint32 extremes[] = {0, -1, 0x7fffffff, qint32(0x80000000), 0x7fff, 32766, 65535, 1000000};
        const qint32 v = extremes[rng.bounded(8u)];
        if (b.size() >= 4) {
            at = pos(b.size() - 3);
            qToLittleEndian(v, b.data() + at);
        }
        break;
    }
    case 4: { // a chunk repeated
        const qsizetype len = pos(qMin<qsizetype>(64, b.size() - at) + 1);
        b.insert(at, b.mid(at, len));
        break;
    }
    case 5: { // a chunk dropped
        const qsizetype len = pos(qMin<qsizetype>(64, b.size() - at) + 1);
        b.remove(at, len);
        break;
    }
    default: { // a 2-byte field made extreme (the descriptors' type, scale and length)
        static const qint16 extremes[] = {0, -1, 0x7fff, qint16(0x8000), 448, 449, 520, 521, 32766, -18, -19};
        if (b.size() >= 2) {
            at = pos(b.size() - 1);
            qToLittleEndian(extremes[rng.bounded(11u)], b.data() + at);
        }
        break;
    }
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(b);
    f.close();
    return QStringLiteral("%1: mutation %2 at %3").arg(name).arg(kind).arg(at);
}

} // namespace vc::test
