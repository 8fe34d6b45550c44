#pragma once
// One run of the register check over the personnel register and the staff schedule of one
// institution or of all of them: the coded findings per worker and per staff row, and the
// repairs the checks make (the status the posts imply, the categories and attestations the
// posts carry from the worker's latest attestation of their speciality, the rate counters of
// staff rows, the personnel numbers of posts, dismissed posts taken from another institution's
// schedule, terms of posts left at the zero date, links of junior and other staff's posts to
// attestations that are gone, the flags tying temporary posts to absent workers, the type values staff rows take
// from the post dictionary, the flags of the staff-change statements' rows, the grade ranges of
// other staff's rows, the card's reference to the post flagged main, and, when the vacations
// subsystem lends its check, the workers' vacation records: their posts, their stored days and
// the cached rests of the working years concerned).
//
// The whole run is one transaction: it is committed at the end, or rolled back when anything
// fails, so a broken run leaves the database as it was. A check-only run works out the same
// repairs and lists them without writing them (it takes no row locks away from other users). Every row a repair changed (or would change) is
// listed with its old and new value. The audit log stays switched on for everyone: a run that
// wrote something adds its own entry (who, when, what was checked, how many rows changed).
// With an institution given, nothing of another institution is read or written.
//
// The run's parts: PersonnelChecks.cpp (the workers read with their records, the card and post
// checks), PostRepairs.cpp, AttestationChecks.cpp, EducationChecks.cpp, FieldCheckRows.cpp (the
// field checks as rows and the loop that applies them), StaffChecks.cpp, InstitutionChecks.cpp;
// RegisterVerificationPrivate.h holds what they share.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "verification/CheckFields.h"
#include "verification/VerifyResult.h"
#include "verification/VerifyRow.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <set>

namespace vc {

class TRowStream;
class TVacationRecheck;

struct TRegisterVerifyOptions {
    bool personnel = true;
    bool staff = true;
    bool institutions = false;                  // the institution register (it changes nothing)
    std::optional<TInstitutionKey> institution; // none: every institution
    bool checkOnly = false;                     // repairs worked out and listed, nothing written
    bool checkFormDate = true;                  // the date of the form P-2 against the hire date
    bool showWarnings = true;
    bool showDismissed = false;                 // dismissed workers' findings in the protocol
    QDate workingDate;                          // "today" of the checks (the program's date when empty)
    std::optional<bool> verifyIdentNumber;      // the identification number tested (the settings when not given)
};

// What the rules of the field dictionary find in a record: the fields missing (errors) and those
// advised (warnings).
struct TRuleFindings {
    QString errors, warnings;
};

// One line of a protocol.
struct TVerifyProtocolLine {
    enum Register { Personnel, Staff, Institution };
    Register reg = Personnel;
    TInstitutionKey institution;
    int id = 0;           // reg_kadr_pd_id or reg_shtat_id (0 for an institution)
    QString institutionName;
    QString number;       // the personnel number, the staff row's subdivision, or the institution's region
    QString name;         // the worker's name, or the post of the staff row
    QString status;       // the worker's status, or the row's number in the schedule
    QString medType;      // the worker's type of medical staff, or the staff row's speciality
    int code = 0;
    QString text;
    bool warning = false;
};

// A value a repair changed (or, in a check-only run, would change); a deleted row has the new
// value "вилучено".
struct TVerifyChange {
    QString table;
    QString record;  // the row's key as text
    QString column;
    QString oldValue;
    QString newValue;
};

} // namespace vc

Q_DECLARE_TYPEINFO(vc::TVerifyProtocolLine, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(vc::TVerifyChange, Q_RELOCATABLE_TYPE);

namespace vc {

class TRegisterVerification {
public:
    explicit TRegisterVerification(db::Database& database);

    // The run; a database error rolls everything back and is passed on.
    void Run(const TRegisterVerifyOptions& options);

    TVerifyResult PersonnelErrors, PersonnelWarnings, StaffErrors, StaffWarnings;
    // The institutions' findings, keyed by the institution with the record id 0.
    TVerifyResult InstitutionErrors, InstitutionWarnings;
    // Errors (or, with warnings shown, warnings) were found in the personnel register or the
    // staff schedule.
    bool Failed() const;
    // An institution has an error or a warning (its warnings always count).
    bool InstitutionsFailed() const { return InstitutionErrors.Failed() || InstitutionWarnings.Failed(); }
    int InstitutionsChecked() const { return m_institutions; }
    // The protocol lines in the order the records were checked.
    QList<TVerifyProtocolLine> Protocol() const { return m_lines; }
    QList<TVerifyChange> Changes() const { return m_changes; }
    db::Database& Database() const { return m_db; }
    // Rules of the field dictionary that cannot be used, each reported once.
    QStringList BadRules() const { return m_badRules; }
    int WorkersChecked() const { return m_workers; }
    int StaffRowsChecked() const { return m_staffRows; }

    // The records the rows of the field checks are written for: each of the worker's educations,
    // his main one, each of his courses, a staff row.
    enum class FieldRecord { Education, MainEducation, Qualification, Staff };

private:
    // The rows of one worker the checks read, each table read once per run in the worker's order.
    struct WorkerRows {
        QList<TVerifyRow> posts;          // every post, with its staff position's VC_K4_PROF, VC_SHTAT_SPEC, VC_SHTAT_ID
        QList<TVerifyRow> attestations;   // with VC_SPEC_TYPE
        QList<TVerifyRow> educations;     // with VC_RIVEN_BASE
        QList<TVerifyRow> qualifications; // with VC_MED_PRAC_SPEC, VC_MED_PRAC_VID, VC_BAZOVA
    };
    void checkStaff(db::Transaction& tr);
    // The repairs of the staff schedule as a whole: the flags of the staff-change statements'
    // rows set back, the grade ranges of other staff's rows restored.
    void repairStaffSchedule(db::Transaction& tr);
    void checkInstitutions(db::Transaction& tr);
    void checkStaffRows(db::Transaction& tr, QList<TVerifyRow>& rows);
    // What the rows of the field checks of a staff row compare it to: its post and speciality in
    // the dictionaries, its staff type's name.
    void addStaffFacts(TVerifyRow& row) const;
    void repairStaffRow(db::Transaction& tr, TVerifyRow& row);
    void checkPersonnel(db::Transaction& tr);
    void repairPosts(db::Transaction& tr);
    void checkInstitutionWorkers(db::Transaction& tr, QList<TVerifyRow>& cards, TRowStream& posts,
                                 TRowStream& attestations, TRowStream& educations, TRowStream& qualifications);
    void checkWorker(db::Transaction& tr, TVerifyRow& card, WorkerRows& rows, bool sameIdent, bool sameNumber,
                     int* statusAfter);
    void checkWorkerPosts(const TVerifyRow& card, const QList<TVerifyRow>& posts, const QList<TVerifyRow>& educations);
    // What the workers' checks read of other workers and of the records the repairs link: the
    // statuses, the temporarily free rates of absent main workers, the vacations without a post
    // and the transfers recorded; each read once per run.
    void loadWorkerLinks(db::Transaction& tr);
    // The findings of the status the posts imply that no correction mends: rates in posts of no
    // known state (102), an occupied rate above 0.95 beside a temporarily free one (92), posts
    // without rate of a worker who is not absent (88), no dismissal date (91), a status the posts
    // leave undecided (100).
    void checkStatusFindings(const TVerifyRow& card, const QList<TVerifyRow>& posts, int status);
    // The main-post flags: none, several, or one on a post of another kind (37, 30, 109); the
    // flags set right where a post of the main kind can take it.
    void correctMainPost(db::Transaction& tr, const TVerifyRow& card, QList<TVerifyRow>& posts, int status);
    // The card's type of medical staff for the forms, its speciality and its main-post reference
    // taken from the main post.
    void correctCard(db::Transaction& tr, TVerifyRow& card, const QList<TVerifyRow>& posts);
    // The worker's vacations without a post linked to his main post; the records linked and the post.
    QList<QPair<int, int>> linkVacations(db::Transaction& tr, const TVerifyRow& card);
    // The vacation check of the worker (when the vacations subsystem lends one), after the
    // check's own repairs of his posts, transfers and vacation links.
    void recheckVacations(const TVerifyRow& card, const QList<TVerifyRow>& posts, const QList<QPair<int, int>>& linked);
    // A post begun the day after another post of the same kind of employment ended is recorded as
    // a transfer from it.
    void recordTransfers(db::Transaction& tr, const TVerifyRow& card, const QList<TVerifyRow>& posts);
    // The education the post's dictionary entry asks for: its kind (51) and base level (52).
    void checkPostEducation(const TVerifyRow& card, const QVariant& education, const QVariant& level,
                            const QString& postName, const QString& educationKind, const QList<TVerifyRow>& educations);
    // A post held for an absent main worker: his status (85) and, for an occupied post, its rate
    // against his temporarily free one on the same staff row (193).
    // the status of a worker as the run leaves it (none: out of the run's reach, no status or no card)
    std::optional<int> statusOf(const QString& record, const TInstitutionKey& institution, int worker);
    void checkAbsentWorker(const TVerifyRow& card, const TVerifyRow& post, int state);
    // The kinds of employment of the worker's current posts against his status (110, 8, 9, 10,
    // 11) and an intern's post not naming the staff row he is assigned to (194).
    void checkPostKinds(const TVerifyRow& card, const QList<TVerifyRow>& posts);
    // The sex against the gender the patronymic (or the first name) shows (182).
    void checkNameAndSex(const TVerifyRow& card);
    // A post's staff row against its post in the post dictionary (type of medical staff, speciality).
    void checkPostConformity(const TVerifyRow& card, const TVerifyRow& post, const QString& educationKind,
                             const QList<TVerifyRow>& educations);
    void loadPostDictionaries(db::Transaction& tr);
    void checkWorkerAttestation(db::Transaction& tr, const TVerifyRow& card, WorkerRows& rows);
    // An attestation term that does not end the day before its order's fifth anniversary:
    // rewritten when the settings ask for it, else reported (44).
    void correctAttestationTerm(db::Transaction& tr, const TVerifyRow& card, TVerifyRow& attestation);
    // The categories and attestations the worker's current posts carry brought into line with his
    // latest attestation in the speciality of attestation `index`: the posts bound to it are
    // released, those of its speciality (or its internship pair) bound to the latest one; each
    // post changed is written and listed.
    struct PostLink {
        TVerifyRow* post = nullptr;
        QVariant category, attestation, speciality; // of the post, and its staff row's speciality
        bool open = false, onStaff = false;
    };
    struct AttestationLink {
        QVariant speciality, id, category;
        QDate order, term;
    };
    void updatePostCategories(db::Transaction& tr, const TVerifyRow& card, QList<PostLink>& posts,
                              const QList<AttestationLink>& attestations, qsizetype index);
    // The checks of one attestation record, as the codes of the worker's attestation tab.
    void checkAttestationRecord(const TVerifyRow& card, const TVerifyRow& attestation);
    // A specialist title awarded without a training in its speciality that ended within 90 days
    // of the order (183).
    void checkSpecialistTraining(const TVerifyRow& card, const TVerifyRow& attestation,
                                 const QList<TVerifyRow>& qualifications);
    int correctWorkerStatus(db::Transaction& tr, const TVerifyRow& card, const QList<TVerifyRow>& posts);
    // What the education and qualification checks share of one worker.
    struct WorkerFacts {
        int type = 0;            // dic_med_prac_id2
        int ownType = 0;         // dic_med_prac_id: the card's own type of medical staff
        QString typeName;
        bool intern = false;     // holds an intern post among his main posts
        bool listed = false;     // his institution is of a kind the attestation rules leave out
        bool special6 = false;   // other staff on a main post of a doctor-like speciality
        QList<int> postSpecialities;
        QDate graduated;         // the diploma date of his main education
    };
    WorkerFacts workerFacts(const TVerifyRow& card, const QList<TVerifyRow>& posts);
    void checkWorkerEducation(const TVerifyRow& card, const QList<TVerifyRow>& educations, WorkerFacts& facts);
    // What the rows of the field checks see beside the record: of its worker (or of the staff
    // row itself).
    struct FieldSubject {
        int type = 0;             // the type of medical staff the ranges and matches take
        QString typeName;
        bool medical = false;     // the record is of medical education
        bool typedAsText = false; // the record's fields may be typed rather than chosen
        int institutionKind = 0;
        QDate birth;              // the worker's birth date
        const WorkerFacts* worker = nullptr;        // what the rows that name facts of the worker ask
        const QList<TVerifyRow>* records = nullptr; // the worker's records of the kind, the record among them
        const QList<TVerifyRow>* related = nullptr; // his records of another kind the rows look for (a course's attestations)
    };
    // Applies the rows of the field checks of one kind of record to a record of `subject` (the
    // worker's card, or the staff row): the findings of each record are added at once, those the
    // rows report once for the worker are gathered in `once` (by the row's place, with the first
    // record that failed it) for reportOnceFieldChecks after all his records.
    void applyFieldChecks(const TVerifyRow& subject, FieldRecord record, const TVerifyRow& row, const FieldSubject& s,
                          QMap<int, TVerifyRow>* once = nullptr);
    // The same for the rows over the worker's records of the kind as a whole (s.records), before
    // his records one by one.
    void applyFieldChecks(const TVerifyRow& subject, FieldRecord record, const FieldSubject& s, QMap<int, TVerifyRow>* once);
    void applyFieldRows(const TVerifyRow& subject, FieldRecord record, const TVerifyRow* row, const FieldSubject& s,
                        QMap<int, TVerifyRow>* once);
    void reportOnceFieldChecks(const TVerifyRow& subject, const QMap<int, TVerifyRow>& failed, const FieldSubject& s);
    void reportFieldCheck(const TVerifyRow& subject, int index, const TVerifyRow& row, const FieldSubject& s, bool warning);
    QString fieldName(int dictionary, int code) const;
    void checkWorkerQualification(const TVerifyRow& card, const QList<TVerifyRow>& qualifications,
                                  const QList<TVerifyRow>& attestations, const WorkerFacts& facts);
    void loadDictionaries(db::Transaction& tr);
    void writeAudit(db::Transaction& tr);
    void noteBadRules(const TCheckFieldList& rules);
    // The findings of the field dictionary's rules as the code of the worker (or of the staff
    // row), the fields after `prefix`: the missing ones an error, the advised ones a warning.
    void reportRuleFindings(const TVerifyRow& subject, int code, const std::optional<TRuleFindings>& findings,
                            const QString& prefix = QStringLiteral(": "), bool staff = false);
    // The protocol lines of one record, made from `record`: its errors, then (when asked) its warnings.
    void appendProtocol(const TVerifyProtocolLine& record, const QString& key, const TVerifyResult& errors,
                        const TVerifyResult& warnings, bool withWarnings);
    void addWorker(const TVerifyRow& card, int code, const QString& text, bool warning);
    void addStaff(const TVerifyRow& row, int code, const QString& text, bool warning);
    void change(const QString& table, const QString& record, const QString& column, const QVariant& oldValue,
                const QVariant& newValue);
    QString scopeCondition(const QString& prefix) const;
    QVariantMap scopeParams() const;

    db::Database& m_db;
    TRegisterVerifyOptions m_opt;
    bool m_categoriesBySpeciality = false; // middle medical staff's posts take the category of their speciality too
    bool m_verifyIdentNumber = true;
    QList<TVerifyProtocolLine> m_lines;
    QList<TVerifyChange> m_changes;
    QStringList m_badRules;
    int m_workers = 0, m_staffRows = 0, m_institutions = 0;
    TCheckFieldList m_workerRules, m_postRules, m_staffRules, m_educationRules, m_qualificationRules, m_attestationRules;
    // names of the dictionaries the education and qualification texts quote
    QHash<int, QString> m_typeNames, m_diplomaSpecialities, m_diplomaQualifications;
    QHash<QString, QString> m_diplomaFieldNames; // NAZVA_INSTITUT, DIPLOM_NOM, DIPLOM_VID_DATE as the field dictionary names them
    // what the staff checks quote of the post, speciality and staff type dictionaries
    struct PostEntry {
        QVariant name, speciality, type, kind, education, level; // education: med_not, level: riven_base
    };
    struct SpecialityEntry {
        QVariant name, type;
    };
    QHash<QString, PostEntry> m_posts; // by the classifier code
    QHash<int, SpecialityEntry> m_specialities;
    QHash<int, QString> m_staffTypeNames;
    // what the posts give each staff row (by its key), in hundredths of a rate
    struct StaffSums {
        qint64 occupied = 0, tempFree = 0, substitutes = 0, combined = 0;
        int persons = 0, persons20 = 0;
    };
    QHash<QString, StaffSums> m_staffSums;
    // what the workers' checks read of other workers and records (see loadWorkerLinks)
    QHash<QString, int> m_statusNow;                        // by the worker's record key, as the run leaves it
    std::set<TInstitutionKey> m_institutionsDone;           // the institutions whose workers the run has checked
    db::Transaction* m_tr = nullptr;                        // the run's own
    TVacationRecheck* m_vacations = nullptr;                // the vacation check of the run, when there is one
    TInstitutionKey m_institutionNow;                       // the one under check
    QSet<QString> m_statusNone;                             // workers looked up without a status (or a card)
    QHash<QString, qint64> m_tempFreeRates;                 // hundredths, by the worker's record key and staff row id
    QHash<QString, QList<TVerifyRow>> m_unlinkedVacations; // by the worker's record key
    QHash<QString, TVerifyRow> m_transfers;                // by the post's key
    QHash<QString, QPair<QVariant, QVariant>> m_transferNames; // subdivision and post names of the posts left, by the post's key
    QHash<int, QString> m_statusNames;
    QHash<QString, int> m_genders; // the gender each patronymic and first name shows
    QString m_mainPostCode; // the classifier code of the main post of the worker under check
    // the posts the run's repairs removed, and the personnel numbers they gave posts (by the post's key)
    QSet<QString> m_removedPosts;
    QHash<QString, QVariant> m_postNumbers;
    QHash<QString, QVariantMap> m_postValues; // other values the repairs gave posts, by column
    QMap<TInstitutionKey, QVariant> m_institutionNames;
    struct Subdivision {
        QVariant name, order;
    };
    QHash<QString, Subdivision> m_subdivisions; // by the subdivision's key
};

// The coded checks of institutions, the same for a run over the registers and for the institution
// register's own check: required fields (the secretary's and the head of personnel's left out for
// the small kinds of institution), a valid accreditation after the working date, the category of
// a sanitary-epidemiological station, the head on the staff schedule and, when the settings ask
// for it, the institution's rates against its staff schedule. The findings go to `errors` and
// `warnings` keyed by the institution with the record id 0. Nothing is written; with an
// institution given nothing of another one is read.
struct TInstitutionChecks {
    QList<QVariantMap> rows;   // the institutions checked, in the order of their keys (VC_OBLAST: the region's name)
    QStringList badRules;      // rules of the field dictionary that cannot be used
};
TInstitutionChecks CheckInstitutionRows(db::Database& database, db::Transaction& tr,
                                        const std::optional<TInstitutionKey>& institution, const QDate& workingDate,
                                        TVerifyResult& errors, TVerifyResult& warnings);

// The new value listed for a row a repair deleted.
QString RemovedValue();

// The captions of the personnel and staff protocols' seven columns.
QStringList PersonnelProtocolTitles();
QStringList StaffProtocolTitles();

} // namespace vc
