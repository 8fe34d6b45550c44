#pragma once
// Thin routines over the operating system shared by several windows: copying a large file with
// a progress gauge, deleting a folder tree, testing whether a file is in use, the keyboard state
// and whether an office program is at hand. None raises: failures come back as results.

#include <QString>
#include <functional>

namespace vc {

// Copies `source` to `target` in blocks, driving one gauge of the wait window (caption
// "Зачекайте, будь ласка. Відбувається копіювання") unless the update-progress window is
// showing; the target receives the source's modification time. The copy is made beside the
// target, synced to the disk and then renamed over it, so an existing target (a live database
// file) is replaced in one step. An empty or unreadable source, or any write error, fails: the
// target stays as it was (or absent), the unfinished copy is removed and the result is false;
// `osError` (when given) then holds the system's reason of a refused write (ENOSPC, EDQUOT,
// EFBIG, ...), 0 for a failure of another kind.
bool CopyFileWithProgress(const QString& source, const QString& target, int* osError = nullptr);
// The block size the gauge counts in.
inline constexpr qint64 CopyBlockSize = 290;

// Deletes every file of the folder, every subfolder and the folder itself (links are removed,
// never followed); true when the folder no longer exists. Files that cannot be deleted are
// passed over silently.
bool RemoveDirectoryTree(const QString& folder);

// The file can be opened for reading and writing and locked exclusively (nobody else, the
// database engine included, holds it); false on any error. Asked before a database file is
// replaced.
bool CanOpenExclusive(const QString& fileName);

// Whether Shift or Ctrl is pressed at the moment of the call (false without a display).
bool IsShiftDown();
bool IsCtrlDown();

// Whether a spreadsheet program can take exports. The office layer registers its probe;
// unregistered: none.
void SetSpreadsheetAvailableQuery(std::function<bool()> query);
// A probe is registered (the office layer registers one at start-up).
bool HasSpreadsheetAvailableQuery();
bool IsExcelInstalled();

} // namespace vc
