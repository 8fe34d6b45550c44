#pragma once
// "Посади": picks one or several posts of main employment of one worker (the register's status
// change of a dismissed worker). A tick follows its post when the list is filtered; one ticked
// post is the one returned, whichever row is current.
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>

class QStandardItemModel;

namespace vc::personnel {

class TPostSelectForm : public TFParent {
    Q_OBJECT
public:
    explicit TPostSelectForm(QWidget* parent = nullptr);

    TPostKey PostKey;         // in: the worker; out: the chosen post when fewer than two are ticked
    QList<TPostKey> PostKeys; // out: the ticked posts when two or more are ticked, in list order

    // Reads the worker's posts (called on showing; tests call it directly).
    void Load();
    QTableView* PostGrid() const { return m_grid; }
    int RowCount() const;
    void SetTicked(int row, bool on);
    // "Вибрати".
    void Select();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void applyFilter();
    QStandardItemModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLineEdit* m_subdivision = nullptr;
    QLineEdit* m_post = nullptr;
    QLineEdit* m_speciality = nullptr;
    QCheckBox* m_auto = nullptr;
    bool m_loaded = false;
};

} // namespace vc::personnel
