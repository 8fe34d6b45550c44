#pragma once
// Bytes that do not pack: the same ones for the same seed.
#include <QByteArray>
#include <QRandomGenerator>

namespace vc::test {

inline QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(g.generate() & 0xff);
    return b;
}

} // namespace vc::test
