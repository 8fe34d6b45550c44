#pragma once
// The checks a personnel card passes before its row is stored or one of its data pages is left:
// ordered checks per page (some are questions that let the user go on), then the required
// fields and the order of the dates. Works on the values of the card's row; the card window
// binds its edits to the same values and moves the focus to the field named in the result.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace vc::personnel {

enum class TCardPage { Passport, Additional, WorkBook, Other };

struct TCardState {
    QVariantMap row;        // the reg_kadr_pd row, upper-case column names (changed by a few steps)
    QVariantMap oldRow;     // the row as loaded
    bool inserting = false; // a new card not stored yet
    TCardPage page = TCardPage::Passport;
    int status = 0;         // the card's status as loaded
    bool idCard = false;    // "ID-картка" ticked
    int openedPost = 0;     // the post the card was opened on (0: none)
    QDate workingDate;      // the program's working date
    QDate today;
    bool verifyPhone = false; // the setting isVerifyPhone
};

struct TCardCheck {
    bool ok = true;
    QString field;   // the column whose edit takes the focus
    QString message; // what the user was shown last
};

TCardCheck ValidateCard(db::Database& database, TCardState& card);
// The required-field check alone: an empty message when it passes.
QString CheckRequiredFields(db::Database& database, TCardState& card, QString* field = nullptr);

// An identification code is "0" or exactly ten digits.
bool IsValidIdentCode(const QString& code);

} // namespace vc::personnel
