#pragma once
// The two dialogs that choose several values of a short system dictionary at once: worker record
// statuses ("Статус працівників", DIC_STAN_ZAPISI) and kinds of medical staff ("Тип мед.
// персоналу", DIC_MED_PRAC). A choice lives in three forms the dialogs convert into each other:
// a set of bits (bit 1 "all", every other bit one value), the names text the calling windows show
// ("основні працівники, кандидати"), and SQL conditions (with a table prefix, on the bare column
// for a client-side filter, and as a comma-separated list of identifiers).
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QMap>
#include <functional>

namespace vc {

class TFormSelectViewBase : public TFParentEd {
    Q_OBJECT
public:
    // The names text of the current set.
    QString NamesText() const;
    // The set parsed from a names text (the text naming "all" exactly gives 255; names are found
    // as parts of the text, letter case counting; nothing known: the empty set).
    quint16 ParseNames(const QString& text) const;
    quint16 Set() const { return m_set; }
    // Sets the set and ticks the boxes from it.
    void SetSet(quint16 set);
    // The condition on the bare column (for a client-side filter); empty for "all" and for none.
    QString BareCondition() const;
    // The identifiers of the set, ascending, joined by ","; empty for "all" and for none.
    QString DelimitedIds() const;
    // The condition with the table prefix (TableName, "k_pd" when empty); empty for "all"/none.
    QString PrefixedCondition() const;

    // Keeps a caller's combo box of names texts: the fixed entries first ("all" at 0, then one
    // per value), then SetList adds the current names text (at most 16 items) and selects it.
    // The lists show the names in the interface's language; a names text in either language is
    // read back (ParseNames).
    void SetStaticList(QComboBox* names) const;
    void SetList(QComboBox* names) const;
    // A names text as shown in the interface's language, and a shown text as the names stored.
    QString ShownText(const QString& storedText) const;
    QString StoredText(const QString& shownText) const;

    QString TableName; // the alias before the column; empty: "k_pd"
    QCheckBox* AllBox() const { return m_allBox; }
    QCheckBox* ValueBox(int number) const;

protected:
    struct Value {
        int number; // the dictionary's identifier
        int bit;
        const char* boxName;
        const char* caption;
        const char* hint;
    };
    TFormSelectViewBase(QWidget* parent, const QString& allName, const QList<Value>& values, const char* allBoxName);

    // Reads the names (and hints) of the values from the dictionary.
    virtual void ReadNames() = 0;
    // One term of the conditions for a value number.
    virtual QString Term(int number, bool prefixed) const = 0;
    // The text and name used to find a value's name in a names text.
    virtual QString SearchText(const QString& text) const { return text; }
    virtual QString SearchName(const QString& name) const { return name; }

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void buildBoxes();
    void setName(int bit, const QString& name) { m_names[bit] = name; }
    QString nameOf(int bit) const { return m_names.value(bit); }
    const QList<Value>& values() const { return m_values; }
    QCheckBox* addBox(const char* name, const QString& caption, const QString& hint);
    void finishButtons();
    QPushButton* m_ok = nullptr;

private:
    void boxToggled(QCheckBox* box, bool on);
    void allToggled(bool on);
    void syncBoxes();
    quint16 valueBits() const;

    QString m_allName;
    QList<Value> m_values;
    const char* m_allBoxName;
    QMap<int, QString> m_names;
    quint16 m_set = 0;
    QCheckBox* m_allBox = nullptr;
    QList<QCheckBox*> m_boxes;
    bool m_syncing = false;
};

class TFormSelectViewStatus : public TFormSelectViewBase {
    Q_OBJECT
public:
    explicit TFormSelectViewStatus(QWidget* parent = nullptr);

    // The status number (0 to 9) to its bit: 2, 4, 0, 0, 8, 128, 16, 0, 32, 64.
    static int StatusBit(int status);

    quint16 viewStatus() const { return Set(); }
    void SetStatus(const QString& status) { SetSet(ParseNames(status)); }
    QString StatusText() const { return NamesText(); }
    QString viewStatusSQL() { return m_viewStatusSQL = PrefixedCondition(); }
    QString Condition() const { return BareCondition(); }
    // Adds a status to the choice named by names_text; false when it is chosen already.
    bool AddToStanZapisi(QComboBox* names, const QString& names_text, int dic_stan_zapisi_id);

    // The extra box "внутрішні сумісники" is shown.
    bool FExtended = false;
    QCheckBox* cbInnerJoinWorker() const { return m_inner; }

    static QString Select(const QString& anames, bool aext, QWidget* parent = nullptr);
    static QString Condition(const QString& anames, const QString& afield, const QString& atable);
    static QString DelimetedCondition(const QString& anames);
    // The codes of the statuses named in the text (empty: every status).
    static QList<int> Codes(const QString& anames);
    static bool AddWorkerStatus(QComboBox* anames, const QString& anamestext, int astatus);
    // The shared instance of the personnel register and its filter window (made by
    // AddWorkerStatus when empty).
    static TFormSelectViewStatus* FormSelectViewStatus();
    static void FreeFormSelectViewStatus();
    // The personnel register refilters its workers (set by the register); unset: nothing.
    static void SetRefilterHook(std::function<void()> hook);

protected:
    void ReadNames() override;
    QString Term(int number, bool prefixed) const override;
    void showEvent(QShowEvent* e) override;

private:
    QCheckBox* m_inner = nullptr;
    QFrame* m_innerLine = nullptr;
    QString m_viewStatusSQL = QStringLiteral("DIC_STAN_ZAPISI_ID + 0 = 0");
};

class TFormSelectViewMedPrac : public TFormSelectViewBase {
    Q_OBJECT
public:
    explicit TFormSelectViewMedPrac(QWidget* parent = nullptr);

    // The staff type (0 to 6) to its bit: 0, 2, 4, 8, 16, 32, 64.
    static int MedPracBit(int type);

    quint16 viewMedPrac() const { return Set(); }
    void SetMedPrac(const QString& medPrac) { SetSet(ParseNames(medPrac)); }
    QString MedTypeText() const { return NamesText(); }
    QString getMedPracText() const { return NamesText(); }
    QString viewMedPracSQL() { return m_viewMedPracSQL = PrefixedCondition(); }
    QString Condition() const { return BareCondition(); }
    QString id_name = QStringLiteral("dic_med_prac_id"); // the column after the alias

    static QString Select(const QString& anames, QWidget* parent = nullptr);
    static QString Condition(const QString& anames, const QString& afield, const QString& atable);
    static QString DelimetedCondition(const QString& anames);
    // The codes of the staff types named in the text (empty: every type).
    static QList<int> Codes(const QString& anames);

protected:
    void ReadNames() override;
    QString Term(int number, bool prefixed) const override;
    QString SearchText(const QString& text) const override;
    QString SearchName(const QString& name) const override;

private:
    QString m_viewMedPracSQL;
};

} // namespace vc
