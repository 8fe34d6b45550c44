#pragma once
// "Повідомлення": the stored errors and warnings of the registers with the workers' names, and
// the notes of the installed version. A tool window of the main window, not modal; closing it
// hides it. A double click on a worker's message opens his card.
#include "shell/widgets/WidgetClasses.h"
#include "verification/ApplicationMessages.h"

#include <QDialog>

namespace vc {

class TMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit TMessageForm(QWidget* parent = nullptr);

    // Fills the tabs from the holder's lists and shows the tabs that have something to show.
    void SetMessages(const TApplicationMessages& messages);
    // With -1: shows the tabs that have something and selects one (the notes first when they are
    // to be shown, then the errors, then the warnings); other values do nothing.
    void ActivateTabSheet(int index);
    // Some tab has something to show.
    bool HasVisibleTab() const;

    QTabWidget* MessagesPageControl = nullptr;
    QTableWidget* ErrorsGrid = nullptr;
    QTableWidget* WarningsGrid = nullptr;
    QTextBrowser* RichNotes = nullptr;
    QCheckBox* cbShowOnStart = nullptr; // "Більше не відображати"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void openWorker(QTableWidget* grid, const QList<TMessageDescription>& list, int row);
    void closeWindow();
    QWidget* m_errorTab = nullptr;
    QWidget* m_warningTab = nullptr;
    QWidget* m_infoTab = nullptr;
    QList<TMessageDescription> m_errors, m_warnings, m_info;
};

// "Повідомлення" of the main menu: reads the stored messages and shows the window (with the
// information that there are none when nothing is stored).
void ShowApplicationMessages(QWidget* owner);
// At the program's start (the setting "При старті програми відображати повідомлення"): the window
// shows the stored messages when there are any; nothing is said when there are none.
void ShowApplicationMessagesAtStart(QWidget* owner);
// The program's windows are active again: the showing window comes to the front with them.
// Nothing when it is not showing.
void ActivateApplicationMessages(bool activate);

} // namespace vc
