#pragma once
// "Телефонний довідник": the staff posts of a part of the institutions' tree with the name and the
// phones of the worker who holds each post, optionally set out in blocks per institution and per
// subdivision with their service phones. The ten layout options live in KeyReg.ini
// [PhoneSettings]. Every filter text reaches the statements as a bound prefix pattern with its
// own "%", "_" and "\" escaped, so a typed "%" matches a percent sign and nothing else.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace vc::lists {

struct TPhoneReportSettings {
    bool ByInstitution = true;
    bool InstitutionInfo = true;
    bool BySubdivision = true;
    bool SubdivisionInfo = true;
    bool PhonesShowType = false;
    bool UseSettingWorkerHomePhone = true;
    bool UseSettingWorkerPhone = true;
    bool UseSettingStaffPhone = true;
    bool SeparatePhones = false;
    bool ShowWorkerWithEmptyPhones = false;

    // The ten values of KeyReg.ini [PhoneSettings]; a missing key takes its default, any text but
    // "TRUE" (any case, trimmed) reads as false.
    static TPhoneReportSettings Restore();
    // Writes all ten at once.
    void Save() const;
};

// The five filter fields under the list.
struct TPhoneFilters {
    QString institution; // "Назва закладу": the tree
    QString subdivision; // "Підрозділ": the tree and the subdivisions listed
    QString name;        // "Працівник": surname prefix
    QString phone;       // "Телефон": prefix of any of the four numbers
    QString post;        // "Посада": post name prefix
};

// A row of the list; style 1 marks header and service-phone rows (drawn bold).
struct TPhoneRow {
    QString name, postname, phones, phones2, homePhones, mobilePhones;
    int style = 0;
    bool operator==(const TPhoneRow&) const = default;
};

// A node of the institutions' tree: its identifier and name.
struct TPhoneTreeNode {
    int id = 0;
    QString name;
};

// The prefix pattern of a typed text for "like … escape '\'": the text's own "\", "%", "_"
// escaped, then "%".
QString LikePrefix(const QString& text);

// The merged phone text of the four phones (each trimmed, empty ones and "-" left out, joined by
// "; "), with the kind before each when `showType`.
QString MergePhones(const QString& work1, const QString& work2, const QString& home, const QString& mobile,
                    bool showType);

// The column a click on a title sorts by: "name", "postname", "phones", "homephones"; any other
// leaves the database's order.
struct TPhoneSort {
    QString field;
    bool descending = false;
};

class TPhoneDirectory {
public:
    TPhoneDirectory(db::Database& database, TPhoneReportSettings settings, TPhoneFilters filters,
                    TPhoneSort sort = {})
        : m_db(database), m_settings(settings), m_filters(std::move(filters)), m_sort(std::move(sort)) {}

    // The children of a tree level: `level` 0 regions (key unused), 1 groups of key.Region,
    // 2 territories, 3 institutions, 4 subdivisions of the institution.
    QVector<TPhoneTreeNode> Children(int level, const TInstitutionKey& key) const;

    // The list of a scope and of one subdivision.
    // `depth`: how many parts of the key bind the scope (1 a region … 4 an institution).
    QVector<TPhoneRow> Scope(const TInstitutionKey& key, int depth) const;
    QVector<TPhoneRow> Subdivision(const TSubdivisionKey& key) const;

private:
    void appendSubdivision(const TSubdivisionKey& key, QVector<TPhoneRow>& rows) const;
    void appendInstitutionHeader(const TInstitutionKey& key, QVector<TPhoneRow>& rows) const;
    QString postConditions(QVariantMap& params) const;

    db::Database& m_db;
    TPhoneReportSettings m_settings;
    TPhoneFilters m_filters;
    TPhoneSort m_sort;
};

} // namespace vc::lists
