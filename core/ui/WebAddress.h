#pragma once
// Web pages ("Веб-сторінка програми") open in the desktop's browser through the one opener the
// composition root sets (the desktop's own); a failure is told in Ukrainian.
#include <QUrl>

#include <functional>

namespace vc {

// Hands `address` to the opener; "Не вдалося відкрити веб-сторінку …" when it cannot. True when
// handed over.
bool OpenWebAddress(const QUrl& address);
// Replaces the opener and returns the previous one.
using WebAddressOpener = std::function<bool(const QUrl& address)>;
WebAddressOpener SetWebAddressOpener(WebAddressOpener opener);
// The desktop's own opener: the default browser through QDesktopServices.
bool OpenInDesktopBrowser(const QUrl& address);

} // namespace vc
