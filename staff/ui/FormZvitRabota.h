#pragma once
// "Посади": the posts one worker holds, to choose the post a record belongs to. After "Вибрати"
// (double click, Enter) the chosen post's values are in the public fields.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/WorkerPosts.h"

#include <QVariant>
#include <memory>

namespace vc::staff {

class TFormZvit_Rabota : public TFParent {
    Q_OBJECT
public:
    TFormZvit_Rabota(db::Database& database, const TWorkerKey& worker, TWorkerPostsMode mode, QWidget* parent = nullptr);
    ~TFormZvit_Rabota() override;

    // The chosen post (the initial values while nothing was chosen).
    int aK4_prof = -1;
    QString aNAZVA_POS;
    QString aNAZVA_POS_SHTAT;
    QString aNAZVA_PODR;
    int aDic_spec_id = -1;
    int aReg_shtat_id = -1;
    int aReg_kadr_rabota_id = -1;
    double aStavka = 0;
    QVariant aDic_tarif_id;
    QVariant aDic_med_prac_id;
    QVariant aReg_kadr_attest_id;
    QVariant aIs_percent_chief_salar1;
    QVariant aPercent_chief_salary;

    int rowCount() const;
    void setCurrentRow(int row);
    // Takes the current row and closes with OK; nothing with an empty list.
    void Choose();
    void Print();

private:
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::DataSet> m_posts;
    db::DataSetModel* m_model;
    QTableView* m_grid;
};

} // namespace vc::staff
