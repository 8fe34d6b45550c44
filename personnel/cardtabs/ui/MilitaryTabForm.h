#pragma once
// The military registration tab of the card: the generic tab window whose save settles the
// registration group by the relation to military service, clears what the relation or the
// officers' composition rule out, requires the composition, profile, rank and office of those
// liable for service, and offers "not liable" for a record removed from the register.
//
// Below the records, "Зміна облікових даних": the worker's notices of a change of registration
// data, with Новий, Змінити (also a double click), Вилучити and "Друк повідомлення". The notice
// dialog can copy the notice's number and date into the worker's registration records; the notice
// and that copy are stored in one transaction.
#include "personnel/cardtabs/MilitaryNotice.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc::cardtabs {

// "Повідомлення про зміну облікових даних": one notice. Зберегти (F2) accepts, Скасувати (Esc)
// rejects; "Оновити номер та дату повідомлення" starts ticked for a new notice.
class TFormReg_Kadr_ViyskChange : public QDialog {
    Q_OBJECT
public:
    TFormReg_Kadr_ViyskChange(const TMilitaryNotice& notice, QWidget* parent = nullptr);
    TMilitaryNotice Notice() const;
    bool UpdateRegistration() const;
    QLineEdit* NumberEdit() const { return m_number; }
    TDateEdit* DateEdit() const { return m_date; }
    QPlainTextEdit* ChangesEdit() const { return m_changes; }
    QPlainTextEdit* BasisEdit() const { return m_basis; }
    QCheckBox* UpdateBox() const { return m_update; }

private:
    TMilitaryNotice m_notice;
    QLineEdit* m_number = nullptr;
    TDateEdit* m_date = nullptr;
    QPlainTextEdit* m_changes = nullptr;
    QPlainTextEdit* m_basis = nullptr;
    QCheckBox* m_update = nullptr;
};

class TFormReg_Kadr_Viysk : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Viysk(QWidget* parent = nullptr);

    // The notices of the worker as listed.
    const QList<TMilitaryNotice>& Notices() const { return m_notices; }
    QTableWidget* NoticeGrid() const { return m_noticeGrid; }
    // Новий / Змінити of a notice (the dialog shown); true when it was stored.
    bool NewNotice();
    bool EditNotice();
    bool DeleteNotice();
    // Друк повідомлення with the suite (1 OpenOffice, 2 Microsoft); 0 asks the user.
    bool PrintNotice(int suite = 0);
    void FillNotices();

protected:
    QVariantMap NewRowValues() const override;
    bool CheckRow(TTableEditForm* editor) override;
    // The profile is picked among the profiles of the row's composition, each office in two
    // steps (region, then its offices); the names shown are read by the whole key.
    void EditorCreated(TTableEditForm* editor) override;
    void AfterFilter() override;

private:
    bool runNotice(const TMilitaryNotice& notice);
    const TMilitaryNotice* currentNotice() const;

    QTableWidget* m_noticeGrid = nullptr;
    QList<TMilitaryNotice> m_notices;
};

} // namespace vc::cardtabs
