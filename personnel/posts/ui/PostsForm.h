#pragma once
// "Посади": the posts of one worker with every command that changes them (hiring, transfer,
// rotation, dismissal from a post, temporary dismissal and reinstatement, dismissal from work,
// making a post the main one, the temporary-dismissal records), the chain of temporarily absent
// workers and their substitutes, the filter panel and the rate totals. Also the post picker
// (FormAction 1).

#include "core/keys/Keys.h"
#include "core/db/DataSetModel.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QColor>
#include <QMap>
#include <memory>

namespace vc::db {
class Database;
class DataSet;
class Transaction;
} // namespace vc::db

namespace vc::personnel {

// The colour a grid's row is painted on for its post state (invalid: the ordinary painting): a
// left post on light red in the posts grid, a temporarily free one on light orange in the chains.
QColor PostRowColour(const QTableView* grid, int row);
// Makes the grid paint the rows of that post state on that colour.
void PaintPostStateRows(QTableView* grid, const QString& state, const QColor& colour, bool markCurrentRow);

// The columns of a replacement-chain grid (the posts window and the window of absent workers).
QList<db::DataSetColumn> ReplacementChainColumns();

class TPostsForm : public TFParent {
    Q_OBJECT
    // For the windows that dock it without knowing its class.
    Q_PROPERTY(bool modified MEMBER Modified)
public:
    TPostsForm(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
    ~TPostsForm() override;

    int FormAction = 0;        // 1: picking a post
    int SelectedId = 0;        // the post picked
    bool Modified = false;     // a command changed data
    int StartPost = 0;         // the post to stand on when first shown (0: the first)

    // The worker as loaded (status, name).
    int WorkerStatus() const { return m_status; }
    QAction* Action(const QString& name) const;
    QTableView* PostsGrid() const { return m_postsGrid; }
    QTableView* ChainGrid() const { return m_chainGrid; }
    QTableView* DiscardGrid() const { return m_discardGrid; }
    db::DataSet& Posts() const { return *m_posts; }
    db::DataSet& Chain() const { return *m_chain; }
    db::DataSet& Discards() const { return *m_discards; }
    // The totals as shown: "Сума ставок", "Основне місце роботи", "Сумісництво, тощо", "Сумісництво зовнішнє".
    QStringList Totals() const;
    bool ChainPanelVisible() const;
    bool DiscardPanelVisible() const;

    // Reopens the lists (after a command) and stands on the same post.
    void RefreshPosts(bool force);
    void ApplyFilter();
    // Stands on the post of that id; false when it is not shown.
    bool LocatePost(int postId);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& key = {});
    void buildActions();
    void buildLayout();
    void loadWorker();
    void afterScroll();
    void showTotals();
    void layoutPanels();
    TPostKey currentPost() const;
    // Runs a command that may change data; afterwards the lists are reopened.
    void runChanging(const std::function<bool()>& command);
    // runChanging on the current post; nothing when there is none.
    void runOnPost(const std::function<bool(const TPostKey&)>& command);
    bool discardGridFocused() const;

    void cmdNew();
    void cmdEdit();
    void cmdDelete();
    void cmdTransfer();
    void cmdExchange();
    void cmdDismissPost();
    void cmdTemporary();
    void cmdDismissWorker();
    void cmdSetMain();
    void cmdSelect();
    void cmdPrint();
    void cmdEHealth(bool deactivate);

    db::Database& m_db;
    TWorkerKey m_worker;
    QString m_fio;
    QString m_institutionName;
    int m_status = -1;
    int m_actualPosts = 0;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::DataSet> m_posts;
    std::unique_ptr<db::DataSet> m_chain;
    std::unique_ptr<db::DataSet> m_discards;
    db::DataSetModel* m_postsModel = nullptr;
    db::DataSetModel* m_chainModel = nullptr;
    db::DataSetModel* m_discardModel = nullptr;
    QTableView* m_postsGrid = nullptr;
    QTableView* m_chainGrid = nullptr;
    QTableView* m_discardGrid = nullptr;
    QWidget* m_chainPanel = nullptr;
    QWidget* m_discardPanel = nullptr;
    QWidget* m_bottomArea = nullptr;
    QWidget* m_filterPanel = nullptr;
    QToolBar* m_toolbar = nullptr;
    QLineEdit* m_filterSubdivision = nullptr;
    QLineEdit* m_filterPost = nullptr;
    QLineEdit* m_filterSpeciality = nullptr;
    QComboBox* m_filterState = nullptr;
    QCheckBox* m_auto = nullptr;
    QLabel* m_sum = nullptr;
    QLabel* m_main = nullptr;
    QLabel* m_other = nullptr;
    QLabel* m_external = nullptr;
    QLabel* m_externalCaption = nullptr;
    QMap<QString, QAction*> m_actions;
    bool m_autoArmed = false;
};

// The posts window docked in a page of another window (the personnel card's "Посади" tab):
// borderless, filling the page, FormAction 254; the page's window reads Modified.
TPostsForm* DockPostsForm(db::Database& database, const TWorkerKey& worker, QWidget* page);

// Opens the posts window of a worker (modal); true when a command changed data.
bool ShowWorkerPosts(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
// The post picker: the worker's posts, one picked; 0 when none was.
int SelectWorkerPost(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);

} // namespace vc::personnel
