#pragma once
// "Тимчасове звільнення та відновлення ": one record of a temporarily vacated post, with the
// commands that add, edit and remove such records.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QVariantMap>

namespace vc::personnel {

class TDiscardRestoreForm : public TFParentEd {
    Q_OBJECT
public:
    // With a database the post's name and subdivision can be picked among the worker's posts
    // ("Вибрати", Ctrl+F1).
    TDiscardRestoreForm(const QVariantMap& row, bool inserting, QWidget* parent = nullptr, db::Database* database = nullptr);
    // The posts of the worker; the chosen one's name and subdivision name are taken.
    void PickPost();
    // The row with the typed values and its state.
    QVariantMap row() const;
    // Asks before a restoration date earlier than the dismissal date.
    bool Save() override;

private:
    QVariantMap m_row;
    db::Database* m_db;
    QLineEdit* m_post;
    QLineEdit* m_subdivision;
    QLineEdit* m_state;
    TDateEdit* m_discardDate;
    QLineEdit* m_discardNumber;
    TDateEdit* m_discardOrderDate;
    TDateEdit* m_recoverDate;
    QLineEdit* m_recoverNumber;
    TDateEdit* m_recoverOrderDate;
};

// New record of the worker (dismissal date: the working date), edit, remove; true when stored.
bool NewTempDiscard(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
bool EditTempDiscard(db::Database& database, const QVariantMap& row, QWidget* parent = nullptr);
bool RemoveTempDiscard(db::Database& database, const TWorkerKey& worker, int id);

} // namespace vc::personnel
