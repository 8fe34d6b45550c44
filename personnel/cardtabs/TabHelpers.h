#pragma once
// Small helpers the card tabs share.
#include <QString>
#include <QVariant>

namespace vc::cardtabs {

inline QString u8(const char* text) { return QString::fromUtf8(text); }
inline bool isNone(const QVariant& v) { return !v.isValid() || v.isNull(); }
// The value as text; empty for none.
inline QString textOr(const QVariant& v) { return isNone(v) ? QString() : v.toString(); }
// The date format of the tabs' grids and texts.
inline const QString kDate = QStringLiteral("dd.MM.yyyy");

}  // namespace vc::cardtabs
