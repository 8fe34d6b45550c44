#pragma once
// Window "Відмінювання слів": the seven case forms of one stored word, automatic or corrected by
// the user; corrections are kept in DICTIONARYALTER.
#include "core/keys/Keys.h"
#include "shell/declension/AlterStore.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <memory>

namespace vc {

namespace db {
class Transaction;
}

class TAlterForm : public TFParentEd {
    Q_OBJECT
public:
    explicit TAlterForm(QWidget* parent = nullptr);
    ~TAlterForm() override;

    // A dictionary that belongs to no institution, column "nazva".
    static bool AlterWord(int aid, const QString& atable);
    // Opens the window modally on the word; true when it closed with OK.
    static bool AlterWord(const TInstitutionKey& akey, int aid, const QString& atable, const QString& afield);

    void SetTarget(const TInstitutionKey& akey, int aid, const QString& atable, const QString& afield);
    // Reads the stored text and the source word and fills the rows (done when the window is shown).
    void LoadForms();
    // Builds the stored text from the rows and writes it; true on success (the window then closes).
    bool Save() override;

    QTableWidget* Editor() const { return m_editor; }
    QString Text() const { return m_text; }
    QStringList Rows() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeButtons();

    declension::AlterTarget m_target;
    declension::AlterSource m_source;
    QString m_text;
    declension::StoredAlter m_stored;
    bool m_loaded = false;
    std::unique_ptr<db::Transaction> m_transaction;
    QTableWidget* m_editor = nullptr;
    QWidget* m_panel = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace vc
