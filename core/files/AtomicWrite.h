#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

namespace vc {

// Replaces the content of a settings or work file as one step. The bytes go to a new file in
// the same folder, which is written, flushed and synced to the disk, checked, and only then
// takes the old file's name (keeping its permissions). On any failure (a full disk, a quota, no
// permission) the new file is removed, the old one stays byte for byte as it was, and false is
// returned with the reason in `error` (Ukrainian, naming the file). The folder must exist.
//
// QSaveFile is not used: in Qt 6.4 its commit() reports success after a failed flush and puts
// the short file in place of the old one.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Tells the user about a settings or work file that could not be written: once per file until a
// later write of it succeeds (a failure repeated on every change would drown the user). The
// message goes to the log and to the message box.
void ReportFileWriteFailure(const QString& path, const QString& message);
// A write of `path` succeeded: its next failure is told again.
void ForgetFileWriteFailure(const QString& path);

// The operating system's reason for a failed write, in the user's words ("на диску немає
// вільного місця").
QString FileErrorReason(int osError);

// The space a write ran out of, read from the text a failed write left (the system's own words
// for it, as Qt's file classes give them): ENOSPC (the disk is full), EDQUOT (the user's quota),
// EFBIG (the file may not grow further); 0 when the text tells of none of them.
int SpaceErrorOfText(const QString& text);

} // namespace vc
