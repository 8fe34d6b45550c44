#pragma once
// Widgets shared by the eHealth windows: the lists filled from a national dictionary, the
// sign-in window and the settlement search.
#include "shell/widgets/WidgetClasses.h"
#include "webservices/ehealth/EHealth.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>

namespace vc::webservices {

// Appends the dictionary's values to the list (in dictionary order) and selects the record whose
// id equals selectId (ignoring case), else the item whose text equals selectText; true when the
// list has items. The list is emptied first, so that its positions are the dictionary's.
bool EHealthFillComboBox(QComboBox* combo, const QString& dictionary, const QString& selectId = {},
                         const QString& selectText = {});
// The id of the selected record; false when none.
bool EHealthGetComboBoxId(QComboBox* combo, const QString& dictionary, QString& id);

// How the sign-in page is shown: the program sets the desktop's browser (tests play a browser of
// their own); unset: the page cannot be opened and the window shows its address.
using TEHealthBrowserOpener = std::function<bool(const QUrl&)>;
void SetEHealthBrowserOpener(TEHealthBrowserOpener opener);
bool HasEHealthBrowserOpener();

// "Вхід у систему eHealth": opens the sign-in page in the browser and waits for its return.
class TForm_EHealth_SignIn : public QDialog {
    Q_OBJECT
public:
    explicit TForm_EHealth_SignIn(QWidget* parent = nullptr);
    // True when a code came back (the token pair then filled by the code exchange).
    static bool ShowForm(const QString& clientId, const QString& clientSecret, QString& refreshToken, QString& token);

private:
    QLabel* m_text = nullptr;
};

// "Пошук населеного пункту в системі eHealth".
class TFormEHealthSettlement : public QDialog {
    Q_OBJECT
public:
    explicit TFormEHealthSettlement(const QString& regionName, const QString& settlementName, QWidget* parent = nullptr);
    static bool ShowForm(const QString& regionName, QString& districtName, QString& settlementId, QString& settlementType,
                         QString& settlementName, QString& districtId);
    void Search();
    QTableWidget* grid() const { return m_grid; }
    QLineEdit* searchField() const { return m_settlement; }
    const QList<TEHealthSettlement>& rows() const { return m_rows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_region = nullptr;
    QLineEdit* m_settlement = nullptr;
    QTableWidget* m_grid = nullptr;
    QList<TEHealthSettlement> m_rows;
};

// An eHealth editor's buttons: the action (bOk, run by F2 as well) and the cancel (bCancel); the
// action button is returned through `action` when asked for.
QDialogButtonBox* EHealthEditorButtons(QDialog* editor, const QString& actionText, const QString& cancelText,
                                       const std::function<void()>& run, QPushButton** action = nullptr);

// The labels of an editor's required fields, red where the field is empty. A label is cleared
// only while no field marked before it was found empty.
struct TEHealthRequired {
    bool missing = false;
    void mark(QLabel* label, bool filled);
    // filled: a line with text other than spaces, a list with a choice (any other field counts as
    // filled)
    void mark(QLabel* label, const QWidget* field);
};

// The captioned fields of an eHealth editor's page on its grid, `pairs` caption-field pairs a row
// in the order they are placed. A caption is named after its field ("l" and the field's name
// without its "e", "b" or "de") unless it is given a name, and kept in `labels` under it.
class TEHealthFields {
public:
    TEHealthFields(QWidget* page, QMap<QString, QLabel*>& labels, int pairs);
    void place(QWidget* field, const QString& name, const QString& caption, const QString& labelName = QString());
    QLineEdit* edit(const QString& name, const QString& caption, bool readOnly = true, const QString& labelName = QString());
    QComboBox* combo(const QString& name, const QString& caption, bool enabled = true);

private:
    QWidget* m_page;
    QGridLayout* m_grid;
    QMap<QString, QLabel*>& m_labels;
    int m_pairs;
    int m_placed = 0;
};

// The parent of the eHealth windows: the active window.
QWidget* EHealthParentWindow();

} // namespace vc::webservices
