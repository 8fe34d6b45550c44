#pragma once
// The subdivisions of the current institution: their list window (new, copy, edit, delete with
// the deletion code, renumbering), their editor with the priority-code rules, and the dialog
// that renumbers a level of the subdivision tree.
#include "core/keys/Keys.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace vc {

// The description of the subdivision list and editor (its query is completed for an institution).
const TTableDef& FormDic_Podrazd();

// The list of the subdivisions of one institution ordered by code.
class TFormDic_Podrazd : public TTableListForm {
    Q_OBJECT
public:
    // The subdivisions of `institution` (CurrentInstitution when not given).
    explicit TFormDic_Podrazd(const TInstitutionKey& institution, QWidget* parent = nullptr);
    explicit TFormDic_Podrazd(QWidget* parent = nullptr);
    ~TFormDic_Podrazd() override;

    const TInstitutionKey& Institution() const { return m_institution; }
    // The code proposed for a new subdivision next to the row whose code is given.
    QString NextPrioritet(const QString& prioritet) const;
    // "Вилучити": asks, and for a subdivision with staff-schedule rows asks again and wants the
    // deletion code; true when the row was deleted.
    bool DeleteSubdivision();
    // "Редагувати № підрозділу": the renumbering dialog on the current row.
    void RenumberCurrent();
    // "Копія": a new subdivision with the name, financing, kind and form-20 marks of the current
    // one, numbered next to it; true when it was saved.
    bool CopySubdivision();

protected:
    QVariantList ParentKeyValues() const override;
    TTableEditForm* CreateEditor() override;
    bool ShowEditor() override;
    void showEvent(QShowEvent* e) override;

private:
    TFormDic_Podrazd(std::unique_ptr<TTableDef> def, const TInstitutionKey& institution, QWidget* parent);
    TInstitutionKey m_institution;
    std::unique_ptr<TTableDef> m_ownDef;
};

// The subdivision editor: the code is typed in display form and stored in storage form.
class TFormDic_PodrazdEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_PodrazdEd(const TTableDef& def, db::DataSet& dataSet, const TInstitutionKey& institution,
                       QWidget* parent = nullptr);
    QLineEdit* CodeEdit() const;

protected:
    void PrepareEditor() override;
    bool CheckRecord() override;

private:
    TInstitutionKey m_institution;
};

// "Редагувати № підрозділу": renumbers the current subdivision and the ones after it on its level.
class TFormReSorting : public QDialog {
    Q_OBJECT
public:
    TFormReSorting(db::Database& database, const TInstitutionKey& institution, int subdivisionId,
                   const QString& prioritet, QWidget* parent = nullptr);
    // Runs one command; true when codes were stored.
    bool Renumber(int shift);

private:
    db::Database& m_db;
    TInstitutionKey m_institution;
    int m_id;
    QString m_code;
};

} // namespace vc
