#pragma once
// "Реєстр студентів": students graduating and distributed to institutions, with a tree of
// regions, groups, territories and institutions, filters, the row editor "Студент" and shortcuts
// to the staffing reports.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/interns/StudentRegister.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <memory>

namespace vc::personnel {

class TFormRegIntern : public TFParent {
    Q_OBJECT
public:
    TFormRegIntern(db::Database& database, QWidget* parent = nullptr);
    ~TFormRegIntern() override;

    // Rebuilds the list from the tree and the filters, back on the student it stood on.
    void FilterZ();
    void CancelFilterZ();
    void NewZ();
    void CopyZ();
    void EditZ();
    void DeleteZ();
    void Print();

    TStudentFilter Filter() const;
    db::DataSet& DataSet() const { return *m_students; }
    // Chooses the tree node of `key`'s leading parts (parts of -1 stop the path).
    void ChooseTreeNode(const TInstitutionKey& key);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillTree(QTreeWidgetItem* parent);
    void treeChosen(QTreeWidgetItem* item);
    QVariantMap currentRow() const;
    void edit(QVariantMap row, bool inserting);
    void reopenOn(const TInstitutionKey& owner, int id);
    void autoFilter();

    db::Database& m_db;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::DataSet> m_students;
    db::DataSetModel* m_model = nullptr;
    TInstitutionKey m_tree{-1, -1, -1, -1};
    bool m_filling = false;

    QTreeWidget* m_treeView;
    QTableView* m_grid;
    QLineEdit* m_name;
    QLineEdit* m_institutionName;
    QLineEdit* m_postName;
    QComboBox* m_sex;
    QLineEdit* m_outYear;
    QComboBox* m_distributed;
    QCheckBox* m_auto;
};

// "Студент": one row of the register. Picks the post from the posts classifier and the
// institution of distribution from the institutions' register.
class TFormRegInternEd : public TFParentEd {
    Q_OBJECT
public:
    TFormRegInternEd(QVariantMap row, QWidget* parent = nullptr);
    QVariantMap row() const;
    bool Save() override;

    void PickPost();
    void PickInstitution();

private:
    QVariantMap m_row;
    QLineEdit* m_name;
    TDateEdit* m_birth;
    QLineEdit* m_post;
    QLineEdit* m_institution;
    QLineEdit* m_outYear;
    QComboBox* m_sex;
    QLineEdit* m_idCode;
};

// Opens the register modally over the main database (the main menu's "Студенти").
void ShowStudentRegister(QWidget* parent = nullptr);

} // namespace vc::personnel
