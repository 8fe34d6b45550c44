#pragma once
// The date field of the program's windows: a date typed as dd.mm.yyyy, or nothing at all (the
// date fields of the registers may stay empty), with a calendar to pick from. Ctrl+F7 in a window
// of the program puts the working date into it (the form bases do that).
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QDateEdit;

namespace vc {

class TDateEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // The date shown; an invalid date when the field is empty or holds no valid date.
    QDate date() const;
    // Shows the date; an invalid date empties the field.
    void setDate(const QDate& date);
    // Nothing typed.
    bool isEmpty() const;
    // Something typed that is not a date (an incomplete or impossible date, or one outside the
    // range).
    bool isWrong() const;
    void setDateRange(const QDate& minimum, const QDate& maximum);
    QDate minimumDate() const { return m_min; }
    QDate maximumDate() const { return m_max; }
    // The calendar pop-up ("Вибір дати"), on the field's date or the working date.
    void showCalendar();
    // Empties the field.
    void clearDate() { setDate(QDate()); }
    // Whether typed text is taken (the default). Without it the date comes only from the
    // calendar, Ctrl+F7 or emptying the whole field: keys that would type, paste, cut or delete
    // and text dropped on the field change nothing.
    void setDirectInput(bool on);
    bool directInput() const { return m_directInput; }

signals:
    // The date changed (an invalid date: the field was emptied or holds no valid date).
    void dateChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void onTextChanged();
    QDate parse() const;

    QDate m_min{1800, 1, 1};
    QDate m_max{9999, 12, 31};
    QDate m_last;
    QCalendarWidget* m_calendar = nullptr;
    bool m_directInput = true;
};

// The check a window runs on "Зберегти" before it takes a typed date: a field holding text that
// is no date ("31.02.2025", "12.13.2024") is refused with the error "Некоректна дата" (followed
// by the field's caption and the text typed when a caption is given, a label's colon left out)
// and gets the focus, its text kept; false then. An empty field or a date passes. The caption is
// the one the window shows beside the field; `caption` where none shows, or where it ends with
// the one shown and names the field more fully (a range's "з" is "Дата народження з").
bool AcceptTypedDate(TDateEdit* edit, const QString& caption = QString());

// A date box that always holds a date (a period's bounds, a report's date), its year shown in
// four digits like every other date of the program.
QDateEdit* NewDateBox(const QDate& date, QWidget* parent);

} // namespace vc
