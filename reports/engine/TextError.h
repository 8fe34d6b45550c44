#pragma once
// The base of the report engines' errors: each carries the Ukrainian text the user is shown.
#include <QString>

#include <stdexcept>

namespace vc::reports {

class TTextError : public std::runtime_error {
public:
    explicit TTextError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }
    QString Text() const { return m_text; }

private:
    QString m_text;
};

} // namespace vc::reports
