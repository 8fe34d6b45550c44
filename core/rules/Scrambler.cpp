#include "core/rules/Scrambler.h"

namespace vc {

const std::array<quint16, ScrambledLength>& ScrambleMasks() {
    static const std::array<quint16, ScrambledLength> masks{7,  12, 3, 9,  14, 5, 11, 2,  13, 6, 1,
                                                            10, 15, 4, 8,  3,  12, 9, 6,  14, 1, 11,
                                                            5,  13, 2, 10, 7,  15, 4, 8,  9};
    return masks;
}

QString ScrambleText(const QString& text) {
    const auto& masks = ScrambleMasks();
    QString out(ScrambledLength, u' ');
    for (int p = 0; p < ScrambledLength; ++p) {
        const quint16 code = p < text.size() ? text.at(p).unicode() : quint16(u' ');
        out[p] = QChar(quint16(code ^ masks[size_t(p)]));
    }
    return out;
}

QString UnscrambleText(const QString& scrambled) {
    QString t = ScrambleText(scrambled);
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

} // namespace vc
