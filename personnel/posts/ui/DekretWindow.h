#pragma once
// "Операції з тимчасово відсутніми і тими хто їх заміщає": the replacement chain of one worker
// (the temporarily absent workers and those who stand in for them) with the post and worker
// commands run on any worker of the chain.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QMap>
#include <memory>

namespace vc::personnel {

class TFormReg_Dekret : public TFParent {
    Q_OBJECT
public:
    TFormReg_Dekret(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
    ~TFormReg_Dekret() override;

    bool Modified = false;

    QAction* Action(const QString& name) const { return m_actions.value(name); }
    db::DataSet& Chain() const { return *m_chain; }
    QTableView* Grid() const { return m_grid; }
    // The worker whose chain is shown.
    int ShownWorker() const { return m_shownWorker; }
    // Reloads the chain (FilterZ); when it became empty, the chain of another worker of the former
    // chain, or the window closes.
    void Reload();
    void ApplyFilter();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& key = {});
    void afterScroll();
    TWorkerKey rowWorker() const;
    void fillFilterLists();
    void runChanging(const std::function<bool()>& command);

    db::Database& m_db;
    TInstitutionKey m_institution;
    int m_shownWorker = 0;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::DataSet> m_chain;
    db::DataSetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QToolBar* m_toolbar = nullptr;
    QWidget* m_filterPanel = nullptr;
    QList<QComboBox*> m_filters;
    QCheckBox* m_auto = nullptr;
    QMap<QString, QLineEdit*> m_top;
    QMap<QString, QAction*> m_actions;
    bool m_armed = false;
};

// Shows the window for a worker (modal); true when a command changed data.
bool EditDekretWorker(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);

} // namespace vc::personnel
