#pragma once
// The personnel card: one worker's card with its pages. The passport, additional data and
// work-book pages edit the worker's own row; the other pages dock the lists of the worker's card
// tabs (built by the card-tab framework; a tab not built yet shows a short note), the posts and
// the attached files. A page whose setting is off is hidden and keeps its place.
//
// The card stores its row when a changed data page is left and on "Зберегти" (F2), after the
// card's checks; a new card gets its id and tab number at its first store. Opening and looking at
// a card never writes anything, and "Зберегти" on a stored card with nothing typed since it was
// read closes it at once, without the checks and without writing. "Скасувати" (Esc) drops what
// was not stored yet.
//
// A closed card may be opened again for another worker (OpenCard, StartNewCard): its pages are
// kept and filled anew, and nothing of the previous worker stays (values, docked windows, the
// current page, the caption, the read-only marks of a restricted view or of a post).
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/card/CardData.h"
#include "personnel/card/CardValidation.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace vc::orders {
class TOrderItem;
}

namespace vc::personnel {

class TFormReg_Kadr_PDEd : public TFParentEd {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_PDEd(db::Database& database, QWidget* parent = nullptr);
    ~TFormReg_Kadr_PDEd() override;

    // Loads a stored card, or starts a new card of the institution (stored at its first save).
    // A card shown before is emptied of its previous worker first.
    void OpenCard(const TWorkerKey& key);
    void StartNewCard(const TInstitutionKey& institution);
    // The post the card was opened on (its post part 0: none).
    void SetPostKey(const TPostKey& key) { m_postKey = key; }

    // Something of the worker was stored while the card was open.
    bool Modified() const { return m_modified; }
    const TCardRecord& Card() const { return m_card; }
    TWorkerKey WorkerKey() const { return m_card.key(); }

    // The card being shown (the innermost one); nullptr when none is.
    static TFormReg_Kadr_PDEd* Current();
    db::Database& Database() const { return m_db; }
    // The birth date the passport page shows (what is typed, else the row's).
    QDate ShownBirthDate() const;

    QTabWidget* PageControl1() const { return m_pages; }
    // The page of the given name ("REG_KADR_PD", "ZVIT", "REG_KADR_TRUD", "REG_RODYNA"...).
    QWidget* Page(const QString& name) const;
    // The edit of a column on the current page (else on any page).
    QWidget* FieldEdit(const QString& column) const;

    // "Зберегти" / F2 on a data page: the checks, then the row stored; the window closes.
    bool SaveCard();
    // The card's checks on the current page; a failure focuses its field. Values being typed
    // reach the row first.
    bool ValidateCard();
    void FillCaption();

    // Restricted view: the personal data hidden behind "Доступ обмежено", only the passport,
    // pay and posts pages, no saving.
    bool RestrictedView() const { return m_restricted; }
    void ApplyAccessRights() override;
    // Closes without storing what was not stored yet.
    void reject() override;
    // Closing lets go of the docked windows and of the reads the card keeps open.
    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // "Перегляд" beside the hiring order (or, with `dismissal`, the dismissal order): the order
    // item of the worker's work-book entry with the number and date the card shows, in the item
    // editor; "Наказ відсутній в реєстрі наказів!" when no entry links that order to an item.
    void ShowCardOrder(bool dismissal);
    bool FindCardOrder(bool dismissal, orders::TOrderItem& item) const;

private:
    QPushButton* orderViewButton(const QString& name, bool dismissal);
    // What the first showing does before the window shows (the dictionaries, the row into the
    // edits, the photo, the window's size).
    void firstShow();
    // A card shown before, emptied for the next worker: the docked windows and notes gone, the
    // edits a restricted view or a post made read-only bound again, the lists of the later pages
    // read again when those pages show next.
    void prepareRefill();
    // The docked windows closed (what their tabs stored noted) and deleted.
    void releaseDocked();
    // Takes an edit out of the binding (a restricted view, a post's values); prepareRefill
    // binds it again as it was.
    void detach(const QString& column, QWidget* w);
    // layout
    void build();
    QWidget* buildPassportPage();
    QWidget* buildAdditionalPage();
    QWidget* buildWorkBookPage();
    QLineEdit* lineEdit(const QString& column, int maxLength = 0);
    TDateEdit* dateEdit(const QString& column);
    QComboBox* textCombo(const QString& column, const QStringList& items);
    QComboBox* codeCombo(const QString& column, const QList<std::pair<QString, QString>>& items);
    QComboBox* lookup(const QString& column, const QString& sql);
    QLineEdit* display(const QString& name);
    QPushButton* saveButtons(QWidget* page);
    // The tight spacing of a data page and the clean-ups of its free texts.
    void finishPage(QWidget* page);
    // Builds a data page not shown before (its edits then show the row).
    void ensureBuilt(QWidget* page);

    // values between the row and the edits
    void pushAll();
    void pullFrom(QWidget* page);
    void pullCurrent();

    // pages
    void pageChanged(int index);
    bool leaveDataPage(int index);
    bool storeNow();
    // Nothing of the row was typed since it was read or stored (the current page's values taken
    // into the row first): a stored card, no change, no date typed wrongly, "ID-картка" as stored.
    bool unchangedSinceRead();
    void showPage(int index);
    // A docked window whose tabs stored something makes the worker changed.
    void noteTabChanges(QWidget* docked);
    // Takes what others stored into the card, keeping the card's own unstored edits.
    void refreshFromDatabase();
    void dockTab(int index);
    // Docks the window of that name (a card tab, the attached files; the posts open through the
    // personnel windows' table) in `holder` of page `index`; a note where it is not built.
    void dockInto(int index, QWidget* holder, const QString& name);
    void hidePagesBySettings();
    // The window as large as its pages ask, within the screen.
    void fitScreen();
    TCardPage pageKind(int index) const;
    bool isDataPage(int index) const;

    // page rules
    void namesLeft();
    bool normaliseNames();
    void citizenshipChosen();
    void housingChosen();
    void idCardToggled(bool on);
    void pickSettlement(const QString& prefix);
    void showAddressNames();
    void showPhoto();
    void photoButton();
    void showTotalExperience();
    void priorServiceLeft(QLineEdit* edit, int maximum);
    // The lookup lists of `scope` that have none yet; with `again`, every list of `scope` read
    // again (a list that did not change is left as it is).
    void fillDictionaries(QWidget* scope = nullptr, bool again = false);
    void fillMaritalStatuses();
    void showForm17Names();
    // The post of form 17 picked among the worker's posts ("Посади").
    void pickForm17Post();
    // The place of residence in its own window ("Місце проживання").
    void editResidence();
    void showSummary();
    void applyDependentStates();
    void computeForm17();
    void alterName(const QString& column);
    void sexChosen();
    void offerExistingWorker();
    void registrationTextLeft();
    void passportDateLeft();
    void quickEdit(const QString& button);
    // The passport page's editor of the residence permit ("TFormVid_Na_Prog") or of the housing
    // queue ("TFormGitlo").
    void rowDialog(const QString& name);
    // Leaving the education page: the worker's main education chosen (one row) or asked for
    // (several rows and none chosen); false keeps the user on the page.
    bool checkMainEducation();
    // Leaving the posts page: the posts checked against the card; after a change of the posts the
    // status and the main post they imply are put right; what remains is told and the user may
    // stay on the page (false).
    bool verifyPostsOnLeave();
    // Opened on a post: the passport page's hire and dismissal dates and orders and the tab number
    // are those of the post, shown read-only (they are the post's, not the card's).
    void bindToPost();
    // The checks and the store a command runs before it opens another window; false: stay.
    bool storeBeforeCommand();

    // The worker's row the docked tabs check their dates against and take the surname from: the
    // card's key with the birth date and surname as the card shows them, read anew each time a
    // page is shown.
    db::DataSet* workerRow();
    void refreshWorkerRow();

    db::Database& m_db;
    TCardRecord m_card;
    std::unique_ptr<db::Transaction> m_workerRowTr;
    std::unique_ptr<db::DataSet> m_workerRow;
    TPostKey m_postKey;
    bool m_modified = false;
    bool m_restricted = false;
    int m_current = 0;

    QTabWidget* m_pages = nullptr;
    QMultiHash<QString, QWidget*> m_bound; // column -> its edits (one column may show on two pages)
    QList<std::pair<QString, QWidget*>> m_allBound; // every bound edit in the order it was made
    struct TDetached {
        QPointer<QWidget> widget;
        bool disabled;
        bool readOnly;
        bool locked;
        int maxLength;
        QString inputMask; // a date's mask, taken off while the edit shows "Доступ обмежено"
        int minimumWidth;  // a date's edit widened to show "Доступ обмежено" whole
        int maximumWidth;
        Qt::Alignment alignment;
    };
    QList<TDetached> m_detached;
    // What the restricted view made read-only or disabled on the passport page, with the state
    // it had, given back when the card is filled for another worker.
    struct TViewOnly {
        QPointer<QWidget> widget;
        bool readOnly; // an edit: made read-only; any other control: disabled
        bool before;
    };
    QList<TViewOnly> m_viewOnly;
    void lockRestrictedView();
    QHash<QString, QList<std::pair<QString, QString>>> m_codes; // coded combos: column -> (stored, shown)
    QMultiHash<int, QPointer<QWidget>> m_docked; // page -> the windows docked in it
    QLabel* m_photo = nullptr;
    QPushButton* m_photoButton = nullptr;
    QCheckBox* m_idCard = nullptr;
    QCheckBox* m_printHome = nullptr;
    QCheckBox* m_printWork = nullptr;
    QLabel* m_temporaryAcceptance = nullptr;
    TDateEdit* m_onDate = nullptr;
    QLineEdit* m_totalYears = nullptr;
    QLineEdit* m_totalMonths = nullptr;
    QLineEdit* m_totalDays = nullptr;
    QList<QPushButton*> m_saveButtons;
    QHash<QWidget*, QPushButton*> m_ctrlF1; // Ctrl+F1 in the edit presses its button
};

} // namespace vc::personnel
