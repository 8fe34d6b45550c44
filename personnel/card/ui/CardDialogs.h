#pragma once
// The two small editors of the passport page: "Вид на проживання" (the residence permit of a
// worker who is not a citizen) and "Житло" (the housing queue of a worker without housing). They
// edit the card's row as the additional data page does; the card stores the row as usual.
#include "personnel/card/CardData.h"
#include "shell/forms/FormBases.h"

#include <QHash>

class QWidget;

namespace vc::personnel {

class TCardRowDialog : public TFParentEd {
    Q_OBJECT
public:
    enum class TKind { Text, Date, Lookup, YesNo };
    struct TField {
        QString column;
        QString caption;
        TKind kind = TKind::Text;
        QString lookupSql; // Lookup: "select id, name ..."
    };
    // `name` is the window's object name ("TFormVid_Na_Prog", "TFormGitlo").
    TCardRowDialog(db::Database& database, TCardRecord& card, const QString& name, const QString& caption,
                   const QList<TField>& fields, QWidget* parent = nullptr);

    QWidget* Field(const QString& column) const { return m_edits.value(column); }
    // "OK": every date after the birth date, then the values into the card's row.
    bool Save() override;

private:
    db::Database& m_db;
    TCardRecord& m_card;
    QList<TField> m_fields;
    QHash<QString, QWidget*> m_edits;
};

// The residence-permit editor ("Вид на проживання") and the housing editor ("Житло") on `card`;
// true when the user confirmed (the row then holds the values).
bool EditResidencePermit(db::Database& database, TCardRecord& card, QWidget* parent);
bool EditHousing(db::Database& database, TCardRecord& card, QWidget* parent);

} // namespace vc::personnel
