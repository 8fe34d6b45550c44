#pragma once
// The conditions a report's settings hold, as the printed report names them and as pieces of
// the report's statement. Every value in a piece is a bound parameter (names of subdivisions
// with an apostrophe, a "%" or a "_" are only letters there); the pieces name the parameters
// they bind after a tag the caller gives, so that pieces of one statement never share a name.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace vc::reports {

// The conditions of one report run. An unset optional (or an empty text) leaves the condition out.
struct TConditionRecord {
    std::optional<int> region, group, territory, institution;
    QString institutionTypeNames;        // nazva_tip_ustan: "a;b"
    QString institutionKindNames;        // nazva_tip_zakladu: "a;b"
    QString medLevel;                    // "Долікарський", "Первинний", "Вторинний", "Третинний"
    QString financing;                   // SHTAT_BUD_HOZ: "бюджет", "госпрозрахунок"
    std::optional<int> subdivisionType;  // dic_tip_podrazd_id
    std::optional<int> subdivision;      // one picked subdivision (DIC_PODRAZD_ID)
    QString subdivisionName;             // the picked names, or the typed beginning of a name
    QString subdivisionList;             // the picked subdivisions: "id,prioritet;id,prioritet", each
                                         // with its institution's key after: "id,prioritet,r,g,t,u"
    QString postNames;                   // "a;b"
    QString specialityNames;             // "a;b"
    std::optional<int> staffType;        // dic_med_prac_id
    std::optional<int> workType;         // dic_tip_prac_id
    // only the institutions marked in the settings window's list: the user's own marks, kept in
    // the program (never in the shared register, where other workstations' reports would read
    // and clear them)
    bool onlyMarked = false;
    QList<TInstitutionKey> marked;
};

// A piece of a statement with the values it binds.
struct TSqlPart {
    QString sql;
    QVariantMap params;
    TSqlPart& operator+=(const TSqlPart& other);
    bool isEmpty() const { return sql.isEmpty(); }
};

// ---- condition texts

QString GetInstitutionTypeText(const TConditionRecord& c);
QString GetMedLevelText(const QString& value);
QString GetFinancingText(const QString& value);
QString GetMedStaffTypeText(const QString& name);
QString GetSubdivisionText(const QString& name);

// The name of a subdivision type (dic_tip_podrazd); database errors are raised.
using TSubdivisionTypeName = std::function<QString(int)>;
TSubdivisionTypeName SubdivisionTypeNames(db::Database& database, db::Transaction& tr);

// "(Тип закладу ...; Рівень ...; Тип підрозділу: ...; Підрозділ: ...)", the lines after the first
// kind of condition on a line of their own; empty when nothing is set. The forms counted over
// workers, and those counted over staff posts (these also name the financing).
QString GetWorkerConditionText(const TConditionRecord& c, const TSubdivisionTypeName& typeName);
QString GetStaffConditionText(const TConditionRecord& c, const TSubdivisionTypeName& typeName);

// ---- names to identifiers (";"-separated names; a name no row has gives 0; bound names)

QString GetPostCodes(db::Database& database, db::Transaction& tr, const QString& names);
QString GetSpecialityIds(db::Database& database, db::Transaction& tr, const QString& names);
QString GetTipZakladuIds(db::Database& database, db::Transaction& tr, const QString& names);
QString GetTipUstanIds(db::Database& database, db::Transaction& tr, const QString& names);

// ---- statement pieces (each begins with " and " or is empty)

// " and ((alias.dic_oblast_id = :tag0r and ... ) or ...)" over the marked institutions, each key
// part bound; empty for no marks. `alias` ends with its dot or is empty.
TSqlPart MarkedInstitutionsCondition(const QList<TInstitutionKey>& marked, const QString& alias,
                                     const QString& tag = QStringLiteral("mk"));

// The chosen parts of the institution key on `alias`, the institution types and kinds, and the
// marked institutions (on `alias`); the types on "ustan" (the caller joins reg_ustan so).
TSqlPart GetInstitutionCondition(const TConditionRecord& c, bool onlyMarked, const QString& alias,
                                 const QString& tag = QStringLiteral("inst"));

// The picked subdivisions ("id,prioritet;..."; double quotes ignored), each with every
// subdivision below it; empty for an empty list. An item whose id is no number matches by its
// code only. A subdivision's number and code are its institution's own: an item that carries its
// institution's key ("id,prioritet,region,group,territory,institution") matches in that
// institution only, one without it in any institution the other conditions leave.
TSqlPart GetSubdivisionListCondition(const QString& alias, const QString& list, const QString& tag = QStringLiteral("sd"));
// The item of that list for a subdivision of an institution and its code.
QString SubdivisionListItem(const TSubdivisionKey& subdivision, const QString& code);

// The subdivision conditions of the record on the subdivision alias `alias`: the type (byType);
// a picked subdivision (with those below it) or the picked list; else, byName, the typed
// beginning of the name. The text of GetStaffConditionText names the same subdivisions.
TSqlPart GetSubdivisionCondition(const TConditionRecord& c, const QString& alias, bool byType, bool byName,
                                 const QString& tag = QStringLiteral("sub"));
// The same for the workers on `workerAlias` (reg_kadr_pd with its post's reg_kadr_rabota_id):
// the worker's post lies in such a subdivision.
TSqlPart GetWorkerSubdivisionCondition(const TConditionRecord& c, const QString& workerAlias, bool byType, bool byName,
                                       const QString& tag = QStringLiteral("wsub"));

// "left join dic_podrazd <alias> on (...)" of the staff rows `staffAlias` (empty: reg_shtat).
QString JoinSubdivisionSql(const QString& staffAlias, const QString& subdivisionAlias);

// A report row's definition (DIC_ZVIT) as its conditions read it.
struct TRowDefinition {
    QString opFrom, opTo;                 // U_KOD_Z, U_KOD_PO
    QString codeFrom, codeTo;             // KOD_Z, KOD_PO
    QString opSpeciality, opStaffType;    // U_DIC_SPEC_ID, U_DIC_MED_PRAC_ID
    std::optional<int> speciality, staffType;
    QString ownSelect;                    // PRIM; empty: the default base SELECT
};

// The comparison operators a definition may hold; any other text is refused (raised as
// std::invalid_argument with the message "Невідомий оператор умови: <text>").
bool IsConditionOperator(const QString& op);

// A report row's conditions on the staff posts (shtat.K4_PROF_Z, shtat.dic_spec_id_z,
// shtat.dic_med_prac_id) and the institution conditions on `alias`; codeFrom / codeTo -1: no
// bound. The worker form reads pd.K4_PROF, pd.dic_spec_id, pd.dic_med_prac_id on "pd".
TSqlPart GetRowStaffConditionFor(const TRowDefinition& def, int codeFrom, int codeTo, const QString& alias,
                                 const TConditionRecord& c, const QString& tag = QStringLiteral("row"));
TSqlPart GetRowStaffCondition(const TRowDefinition& def, int codeFrom, int codeTo, const TConditionRecord& c,
                              const QString& tag = QStringLiteral("row"));
TSqlPart GetRowWorkerCondition(const TRowDefinition& def, int codeFrom, int codeTo, const TConditionRecord& c,
                               const QString& tag = QStringLiteral("row"));

// The persons behind a row of a persons-counting form: the row's own base SELECT, else the
// given default, with the financing, the row's conditions and the subdivision conditions on "podr".
TSqlPart BuildRowPersonsSql(const TRowDefinition& def, const QString& defaultSelect, const TConditionRecord& c);

// ---- lists

// The items of a ";"-list, one per line ("\r\n"), leading blank items left out; empty for a
// blank text.
QString SemicolonListToLines(const QString& text);
// Every item of a ";"-list, untrimmed, empty items included; nothing for a blank text.
void SplitSemicolonList(QStringList* list, const QString& text);

} // namespace vc::reports
