#pragma once
// Small routines over the controls of editors: caret positions, safe focusing, masking a field
// the user may not see, filling combo boxes from queries, copying control values between two
// forms, and the pictures of the program's resources.

#include <QString>
#include <QVariantMap>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QMovie;
class QPixmap;
class QWidget;

namespace vc {

// The caret position of a line edit, a text edit, a spin box or date edit, or an editable combo
// box; other controls are left alone and read as 0.
void SetEditSelStart(int position, QWidget* control);
int GetEditSelStart(const QWidget* control);

// Focuses the control only when it is enabled, visible and its parent is visible; never fails.
void TrySetFocus(QWidget* control);

// A visible text edit is hidden and a disabled line edit reading "Доступ обмежено" takes its
// place (same parent, same place in the layout, same bounds) and is returned; any other control
// is only disabled (nullptr).
QLineEdit* ShowAccessRestricted(QWidget* control);
// The caption of a masked field.
QString AccessRestrictedText();

// Gives the frame the sheet's size and places it at the sheet's position moved by dx, dy.
void PlaceFrameOverSheet(QWidget* frame, const QWidget* sheet, int dx, int dy);

// The combo's text when it is exactly one of its items, else empty.
QString GetComboListedText(const QComboBox* combo);

// When the statement finds rows: the items become the trimmed non-null values of `column` of
// every row (an empty first item when asked). When it finds nothing the items stay as they were.
// Database errors are logged and raised.
void FillComboBox(QComboBox* combo, const QString& sql, const QString& column, bool addEmpty,
                  const QVariantMap& params = {});
// Refills the combo with the group names of a region (all groups for an empty region), keeping
// its text when that is among the new items. The names go into the query as bound parameters.
void FillGroupNameCombo(const QString& regionName, QComboBox* combo);
// The same for the territory names of a region and group.
void FillTerritoryNameCombo(const QString& regionName, const QString& groupName, QComboBox* combo);

// For every control of a kind in the source form, the first control of the same kind and name
// in the target receives its value: spin boxes their value; combo boxes their enabled state,
// items, index and text; line edits their text; date edits their date and time.
void CopySpinEditValues(const QWidget* source, QWidget* target);
void CopyComboBoxStates(const QWidget* source, QWidget* target);
void CopyEditTexts(const QWidget* source, QWidget* target);
void CopyDateEditTexts(const QWidget* source, QWidget* target);

// The program's pictures by name: the animation ":/vellres/<name>.gif" and the picture
// ":/vellres/<name>.jpg" of the program's resources. False when there is none.
bool LoadGifResource(const QString& name, QMovie& movie);
bool LoadJpegResource(const QString& name, QPixmap& picture);

// Lays the rows of a tall form out in `columns` columns side by side, in reading order (down the
// first column, then the next), balanced by the rows' heights. The form keeps its place and name
// and holds the columns as its one row; the fields, their labels and the tab order stay.
void SplitFormIntoColumns(QFormLayout* form, int columns = 2);

// A field with a button beside it (a "..." picker): the row of `field` in `form` shows both.
void PlaceBesideField(QFormLayout* form, QWidget* field, QWidget* button);

} // namespace vc
