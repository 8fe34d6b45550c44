#pragma once
// Phone numbers of cards and institutions: a number is ten digits beginning with 0, written with
// any of the separators "(", ")", "-" and blanks.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vc {

enum class TVerifyPhoneError { vpeNoError, vpeFormat, vpeEmpty, vpeRegion, vpeFormatLong };

// Null or blank values (empty, "-", "0") are vpeNoError with `allowEmpty`, else vpeEmpty;
// otherwise the trimmed text may hold only digits, "-", "(", ")" and blanks, and exactly ten
// digits beginning with 0 (vpeNoError); anything else is vpeFormatLong. `region` is not used.
TVerifyPhoneError CheckPhoneNumber(const QVariant& value, int region, bool allowEmpty);

class TFVerifyPhone {
public:
    // The text shown for a result; empty for vpeNoError.
    static QString GetErrorMessage(TVerifyPhoneError error);
};

// The bulk check of the stored numbers of institutions and workers.
//
// Kinds of number: 0 the head's, 1 the secretary's, 2 the fax, 3 the head of personnel's (of an
// institution; region: its settlement's region), 4 home (the worker's address region), 5 mobile,
// 6 and 7 work (the region of the worker's institution).
QString PhoneKindName(int kind);
// The digits of a number written with digits, "-", "(", ")" and blanks only; empty otherwise.
QString PhoneDigits(const QString& text);
// Ten digits beginning with 0, or eleven beginning with the trunk digit 8.
bool IsValidPhoneDigits(const QString& digits);
// The area code (2nd and 3rd digit of ten, 3rd and 4th of eleven) is the region's; region 0
// (no region, mobile numbers) takes the mobile operators' codes.
bool RegionCodeMatches(const QString& digits, int region);
// The number without its leading trunk digit 8: "8-044-123-45-67" gives "044-123-45-67",
// "8(044)1234567" gives "(044)1234567", "8 (044) 123-45-67" gives "(044) 123-45-67".
QString RemoveLeadingEight(const QString& text, const QString& digits);

struct TPhoneCheckOptions {
    bool format = true;
    bool empty = true;
    bool emptyOfKind[8] = {true, true, true, true, true, false, true, false};
    bool region = true;
    bool regionOfKind[8] = {true, true, true, true, true, false, true, true}; // never for mobiles
    bool checkOnly = false; // the numbers with a leading 8 are listed, not rewritten
    std::optional<TInstitutionKey> institution; // none: every institution
};

struct TPhoneCheckLine {
    int number = 0;
    QString institution, worker, kind, phone, error;
};

struct TPhoneCorrection {
    QString table, record, column, oldValue, newValue;
};

// Both passes in one transaction (committed unless check only; rolled back on any failure, which
// is passed on); at most 10000 lines are listed.
class TPhoneVerification {
public:
    explicit TPhoneVerification(db::Database& database) : m_db(database) {}
    void Run(const TPhoneCheckOptions& options);
    QList<TPhoneCheckLine> Lines() const { return m_lines; }
    QList<TPhoneCorrection> Corrections() const { return m_corrections; }
    bool Over10000() const { return m_over; }
    // The result of one value (the first problem that applies).
    TVerifyPhoneError Check(const QVariant& value, int kind, int region) const;

private:
    void add(const QString& institution, const QString& worker, int kind, const QVariant& value, TVerifyPhoneError e);
    db::Database& m_db;
    TPhoneCheckOptions m_opt;
    QList<TPhoneCheckLine> m_lines;
    QList<TPhoneCorrection> m_corrections;
    bool m_over = false;
};

} // namespace vc
