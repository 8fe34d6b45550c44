#pragma once
// Whole files read and written by the tests, byte for byte.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace vc::test {

// The bytes of the file; empty when it cannot be read.
inline QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file made anew holding `bytes`; the test run stops when it cannot be written.
inline void PutFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

} // namespace vc::test
