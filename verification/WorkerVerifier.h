#pragma once
// The coded check of one worker's card against his posts: what status the posts imply, the main
// post, the rates by kind of employment and the post rows themselves. Each finding is a coded
// message (codes 1 to 44, and the marker -1: several posts compete for the main post). The
// verifier can write two corrections back: the status the posts imply and the main-post flags.
//
// It works inside the caller's transaction and never commits: the caller's one action (a stored
// card, a post command, leaving the posts page) commits or rolls back what it wrote.
//
// What is here: the status and rate rules, the education the posts need, the staff type against
// the main post, the speciality of the main post, the post rules and the post-row rules with the
// intern link of an intern post, and the fields the field dictionary asks of the post rows (code
// 28, the first post that misses one).

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "verification/CheckFields.h"

#include <optional>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <initializer_list>

namespace vc {

enum class TVerifyMessageType { vmtError, vmtWarning, vmtInformation };

struct TCodedMessage {
    int code = 0;
    TVerifyMessageType type = TVerifyMessageType::vmtError;
    QStringList params;
    // The code's text with its parameters in place of "%s" (one to nine of them); "Error #<code>"
    // for a code without text (the marker -1 among them).
    QString Text() const;
};

class TVerifyMessages {
public:
    void AddError(int code, const QStringList& params = {}) { m_items.append({code, TVerifyMessageType::vmtError, params}); }
    void AddWarning(int code, const QStringList& params = {}) { m_items.append({code, TVerifyMessageType::vmtWarning, params}); }
    void Clear() { m_items.clear(); }
    bool Exists(int code) const;
    bool Exists(std::initializer_list<int> codes) const;
    // Removes the first message of that code only.
    void DeleteMessage(int code);
    int Count() const { return int(m_items.size()); }
    const TCodedMessage& Item(int i) const { return m_items.at(i); }
    QList<int> Codes() const;
    // The texts of the messages (of one type), in order, one a line ("\r\n" between them).
    QString Messages() const;
    QString ErrorMessages() const;
    QString WarningMessages() const;

private:
    QString joined(bool any, TVerifyMessageType type) const;
    QList<TCodedMessage> m_items;
};

class TNVerifyWorker {
public:
    TNVerifyWorker(db::Database& database, db::Transaction& tr);
    // With the date the rules take for today (asking the clock costs a look at the time zone).
    TNVerifyWorker(db::Database& database, db::Transaction& tr, const QDate& day);

    // Reads the worker's card and all his posts (the transaction is started when it is not);
    // false when the card is not found or a read fails.
    bool Prepare(const TWorkerKey& worker);
    // The same from rows the caller has read already: the card's status, dates, main post, staff
    // types and speciality, and every post (closed ones included, in the order of their ids) with
    // VC_K4_PROF; nothing is read.
    void Prepare(const TWorkerKey& worker, const QVariantMap& card, const QList<QVariantMap>& posts);
    // Every rule; true when nothing was found.
    bool Verify();
    // The status and rate rules alone.
    void WorkerStatus();
    // Writes the corrections that are due: the card's staff type for form 17 and its speciality
    // (found by the full check), the status and the main post when allowed (NeedCorrectStatus,
    // NeedCorrectMainPost); in the verifier's transaction; reads the corrected rows again.
    void Correct();

    TVerifyMessages& Messages() { return m_messages; }
    bool NeedCorrectStatus = false;
    bool NeedCorrectMainPost = false;
    // What the rules found due (the status to write when CorrectStatus).
    bool CorrectStatus() const { return m_correctStatus; }
    bool CorrectMainPost() const { return m_correctMainPost; }
    int SetStatus() const { return m_setStatus; }
    // The status the posts imply.
    int DerivedStatus() const;
    // The post that should carry the main-post flag (-1: none of the right kind).
    int MainPostChoice() const;

    // After a change of a worker's posts or card: the status the posts imply is written when it
    // differs from the card's; true when it was. In the caller's transaction, not committed.
    static bool WorkerStatusCorrection(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);

    // The identification number against the birth date (its first five digits count the days
    // from 31.12.1899, one day either way allowed; a birth on the first of January is not
    // tested) and against the sex (its second-to-last digit odd for men, even for women): 0 both
    // agree, 1 the birth date differs, 2 the sex, 3 both. An empty number or "0" is 0.
    static int VerifyIdentNumber(const QString& number, const QDate& birthday, bool male);

    // The date "today" is taken from (a candidate without posts becomes dismissed after a month).
    QDate today;

private:
    struct Tally {
        int n = 0, n1 = 0, n2 = 0, n3 = 0, n4 = 0;
        int c[4] = {0, 0, 0, 0};
        int m[4] = {0, 0, 0, 0};
        double s[4] = {0, 0, 0, 0};
        bool otherThanExternal = false; // an active post of a kind other than 1
        bool external = false;          // a post of kind 1 in any state
    };
    Tally tally() const;
    bool internContractWorker() const;
    void checkPostEducation();
    void checkMedType();
    void checkSpeciality();
    void checkPosts();
    void checkPostRows();

    db::Database& m_db;
    db::Transaction& m_tr;
    TWorkerKey m_worker;
    bool m_prepared = false;
    QVariantMap m_card;
    QList<QVariantMap> m_posts; // with VC_K4_PROF: the classifier code of the post's staff position
    std::optional<TCheckFieldList> m_postRules; // the required fields of the posts, read once
    TVerifyMessages m_messages;
    bool m_correctStatus = false;
    bool m_correctMainPost = false;
    bool m_correctMedType = false;
    bool m_correctSpeciality = false;
    int m_setStatus = 0;
    QVariant m_setSpeciality;
};

} // namespace vc
