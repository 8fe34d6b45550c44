#pragma once
// The demo's model of an institution while it is made, before it is written: the subdivision
// profiles and institution kinds it is made from, and its records in memory.
#include "core/db/Decimal.h"
#include "scripts/demo/DemoCatalog.h"
#include "scripts/demo/DemoNames.h"
#include "scripts/demo/DemoRandom.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

namespace vc::demo::detail {

inline QString u(const char* s) {
    return QString::fromUtf8(s);
}
inline QVariant money(qint64 kopecks) {
    return QVariant::fromValue(db::Decimal(kopecks, 2));
}
inline QVariant rateValue(int hundredths) {
    return QVariant::fromValue(db::Decimal(hundredths, 2));
}
inline QVariant orNull(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}
inline QVariant orNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}
inline QVariant idOrNull(int id) {
    return id > 0 ? QVariant(id) : QVariant();
}
inline QString dmy(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}
inline QString yesNo(bool b) {
    return b ? QStringLiteral("так") : QStringLiteral("ні");
}
// "0,5" for a rate of 50 hundredths
inline QString rateText(int hundredths) {
    QString s = QString::number(hundredths / 100.0, 'f', 2);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s.replace(u'.', u',');
}
// "на 1 ставку", "на 0,5 ставки"
inline QString onRate(int hundredths) {
    return hundredths == 100 ? QStringLiteral("на 1 ставку")
                             : QStringLiteral("на %1 ставки").arg(rateText(hundredths));
}
inline QString digits(Random& rnd, int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + rnd.range(0, 9));
    return s;
}

// ---------------------------------------------------------------------------------------------
// What the demo institutions are made of.

struct RoleWeight {
    const char* role;
    double weight;
};

struct Profile {
    const char* key;
    const char* name;
    int tipPodrazd, tipPodrazd20;
    const char* stPol; // '0' inpatient, '1' outpatient, '2' "-"
    bool nightWork;
    const char* head;       // role of the subdivision's head, or none
    const char* speciality;       // speciality of the head
    const char* internSpec; // speciality of its interns
    bool villageSuffix;     // named after the village it serves
    std::vector<RoleWeight> roles;
};

// The subdivision profiles, and one by its key.
const std::vector<Profile>& profiles();
const Profile& profile(const char* key);

enum class GroupKind { Regional, City, District };

struct Kind {
    const char* key;
    int tipZakladu, tipUstan;
    GroupKind group;
    const char*
        name; // %R region (feminine), %M region (masculine), %C centre, %T town adjective, %W town, %N number
    double size;
    int head;                          // DIC_NACH
    int legalForm;                     // DIC_LEGAL_FORM
    std::vector<const char*> profiles; // in the order they are opened
};

// The institution kinds, and the order in which a region gets them.
const std::vector<Kind>& kinds();
int kindOfInstitution(int indexInRegion);

// ---------------------------------------------------------------------------------------------
// The rows of one institution, made in memory before they are written.

// The link of a record to its order item; group 0 when the record has no order of the demo.
struct OrderLink {
    int group = 0, nakaz = 0, paragraph = 0, item = 0;
    int number = 0;      // the order's number within its group and year
    QString itemNumber;  // "15-к, п.1.2"
    QString orderNumber; // "15-к"
    QDate date;
};

struct Subdivision {
    int id = 0;
    const Profile* profile = nullptr;
    QString name;
};

struct StaffRow {
    int id = 0;
    int sub = 0; // index into subs
    const PostInfo* post = nullptr;
    int speciality = 0;
    int prioritet = 0;
};

struct Post {
    int id = 0;
    int staff = 0;  // index into staff
    int kind = 0;   // DIC_TIP_SUMIS
    int rate = 100; // hundredths
    QChar state = u'1';
    bool main = false;
    QDate on, off;
    QString term = QStringLiteral("постійно");
    bool transferredIn = false;
    int hireKind[3] = {1, 1, 1};
    int leaveKind[3] = {0, 0, 0};
    OrderLink hire, leave;
    QString manualHireNo, manualLeaveNo; // order number texts of orders older than the demo's history
    QDate manualHireDate, manualLeaveDate;
    int kateg = 0; // 0: none
    int attest = 0;
};

struct Education {
    int id = 0;
    int level = 0;   // DIC_RIVEN_OSVIT
    int diploma = 1; // DIC_DIPLOM
    QString school, series, number, speciality, qualification, study, form;
    QDate date;
    bool honours = false, medical = false;
};

struct Attestation {
    int id = 0;
    int kateg = 0;
    QString decision; // "присвоєна", "підтверджена"
    int speciality = 0;
    int organ = 0;
    QDate date, orderDate, term;
    QString orderNo;
    QString certificate;
    OrderLink link;
};

struct Course {
    int id = 0;
    int speciality = 0;
    int training = 0; // DIC_VID_PIDG
    int place = 0;    // DIC_PROHODG
    QString placeName, cycle, certificate;
    QDate from, to;
    int points = 0;
    OrderLink link;
};

struct Vacation {
    int id = 0;
    int post = 0; // index into posts
    int kind = 1;
    QDate periodFrom, periodTo, from, to;
    int due = 0, days = 0, left = 0;
    int basis = 1;
    bool allowance = false;
    OrderLink link;
};

// Some vacations are granted by a staff order of the institution rather than by a personnel
// order: chosen by the ids alone, so that the random stream stays as it was.
inline bool GrantedByStaffOrder(int worker, const Vacation& v) { return (v.id + worker) % 7 == 0; }

struct BookEntry {
    QDate from, to;
    int kind[3] = {1, 5, 1};
    QString entry, article, subdivision, post, orderNo;
    QDate orderDate;
    const OrderLink* link = nullptr;
};

struct Worker {
    int id = 0;
    PersonName name;
    QDate birth, careerStart, hire, dismissal;
    int status = 0;
    const PostInfo* role = nullptr;
    int staff = 0; // the main post's staff row
    int sub = 0;
    int speciality = 0; // the worker's own speciality
    QString tab;
    std::vector<Post> posts;
    int mainPost = 0; // index into posts
    std::vector<Education> education;
    std::vector<Attestation> attestations;
    std::vector<Course> courses;
    std::vector<Vacation> vacations;
    std::vector<BookEntry> book;
    int serviceDays = 0; // length of service before the hire here
    QString previousJob, previousPost;
    QDate previousEnd;
    int currentKateg = 0, currentAttest = 0;
    int settlementDistrict = 0, settlement = 0;
    QString address, postal;
};

struct Institution {
    Region* region = nullptr;
    const Kind* kind = nullptr;
    int group = 0, territory = 0, nom = 0;
    QString name, fullName, groupName, territoryName;
    int district = 0, settlement = 0; // where it is
    QString settlementName;           // "м. Вінниця"
    int workersWanted = 0;
    std::vector<Subdivision> subs;
    std::vector<StaffRow> staff;
    std::map<std::tuple<int, int, int>, int> staffIndex; // (sub, post code, speciality) -> staff
    std::deque<Worker> workers;
};

// An order item to be: what it is about and the records that point at it.
struct OrderEvent {
    QDate date;   // when its order could be signed at the latest
    QDate period; // the orders gather the items of a week (vacations: of a month)
    int group = 1, type = 1, kind = 1;
    int basis = 1;
    QDate application;
    QString text;
    std::vector<OrderLink*> links;
    int seq = 0;
};

} // namespace vc::demo::detail
