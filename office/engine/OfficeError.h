#pragma once
// The errors of the program's office that reach their callers, and the reasons the user is given
// when the office itself fails.

#include <QString>

#include <stdexcept>
#include <string>

namespace vc::output {

// An office error that an operation lets reach its caller. The text is Ukrainian and can be
// shown to the user.
class OfficeError : public std::runtime_error {
public:
    explicit OfficeError(const QString& text) : std::runtime_error(text.toStdString()) {}
    explicit OfficeError(const char* text) : std::runtime_error(text) {}
    explicit OfficeError(const std::string& text) : std::runtime_error(text) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The office is gone while a document was being made: it ended (a crash, a kill), stopped
// answering (a hang) or could not be started. What it held is lost.
class OfficeLost : public OfficeError {
public:
    using OfficeError::OfficeError;
};

// A document could not be stored: the folder and the reason.
class StoreError : public OfficeError {
public:
    StoreError(const QString& folder, const QString& reason)
        : OfficeError(reason), m_folder(folder), m_reason(reason) {}
    QString folder() const { return m_folder; }
    QString reason() const { return m_reason; }

private:
    QString m_folder, m_reason;
};

// The reasons the user is given.
QString officeEndedReason();     // "офісний пакет несподівано завершив роботу"
QString officeHungReason();      // "офісний пакет не відповідає"

} // namespace vc::output
