#pragma once
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "scripts/demo/BulkWriter.h"
#include "scripts/demo/DemoNames.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <map>
#include <vector>

namespace vc::demo {

// Kinds of schooling a post needs; they decide the education record of its holders.
enum class Schooling {
    MedicalUniversity,
    MedicalCollege,
    PharmacyUniversity,
    PharmacyCollege,
    University,
    Vocational
};

// A post of the classifier (DIC_DOLGNOST) as the demo uses it.
struct PostInfo {
    QString role;         // the demo's own name of the post
    int code = 0;         // K4_PROF
    QString name;         // NAZVA of the classifier
    int specId = 0;       // speciality of the classifier row (0 none)
    int personalSpec = 0; // speciality of its holders when the classifier row has none
    int tipPrac = 0;
    int medPrac = 6;     // 1 doctors .. 6 others
    QString kSklad;      // "керівник" or "-"
    QChar rivenBase;     // '1' higher, '2' specialised secondary, '3' other
    int grade = 1;       // tariff grade
    double female = 0.5; // share of women among its holders
    int careerAge = 18;  // age at the first job
    bool head = false;   // heads a subdivision or the institution
    bool unique = false; // one holder per subdivision
    bool intern = false;
    Schooling schooling = Schooling::Vocational;
};

struct Region {
    int id = 0;
    QString name; // DIC_OBLAST.NAZVA ("Вінницька")
    RegionPlaces places;
    // territory dictionaries made for the demo
    int centreDistrict = 0, townDistrict = 0; // DIC_RAYON_USTAN_ID
    int centreId = 0, townId = 0; // DIC_NAS_PUNKT_ID (centre under centreDistrict, town under townDistrict)
    std::vector<std::pair<int, QString>> villages;                 // under townDistrict
    int groupRegional = 0, groupCity = 0, groupDistrict = 0;       // DIC_GRUPPA_ID
    int terCentreRegional = 0, terCentreCity = 0, terDistrict = 0; // DIC_TERRITORIY_ID
    QString groupRegionalName, groupCityName, groupDistrictName;
    QString terCentreName, terDistrictName;
    int nextInstitution = 1; // NOM_USTAN of the next new institution
    int council = 0;         // DIC_VIBIR_ORGAN: the regional council
};

// The reference rows the demo relies on, read from the database, and the rows it adds.
struct Catalog {
    // read from the database
    QMap<int, QString> regionNames; // DIC_OBLAST
    QMap<int, double> tipSumisKoef; // DIC_TIP_SUMIS.KOEF
    QMap<int, QString> tipSumisNames;
    QMap<int, QString> medPracNames; // DIC_MED_PRAC
    QMap<int, QString> tipPracNames; // DIC_TIP_PRAC
    QMap<int, QString> specNames;    // DIC_SPEC
    QMap<int, qint64> tariff;        // DIC_TARIF.OKLAD in kopecks
    QMap<int, QString> katNames;     // DIC_KATEG
    QMap<int, int> vacationDays;     // DIC_VIDPUSTKA_VID.DNI
    QMap<int, QString> vacationNames;
    QSet<int> vacationHolidays;          // kinds that public holidays lengthen
    QMap<int, QString> orderGroupAbbrev; // DIC_GR_NAKAZ.SKOR
    QMap<int, QString> organNames;       // DIC_A_ORGAN
    QMap<int, QString> trainingNames;    // DIC_VID_PIDG
    QMap<int, QString> placeNames;       // DIC_PROHODG
    QMap<int, QString> tipZakladuNames, tipUstanNames, tipPodrazdNames, tipPodrazd20Names, legalFormNames,
        pidstavaNames;
    QMap<int, QString> nachNames, streetTypeNames, subordinateNames;
    QSet<qint64> holidays;                     // Julian days of the public holidays that lengthen a vacation
    QMap<int, QString> kzotArticle, kzotEntry; // DIC_KZOT.NAZVA, .VIDOM_ROB
    QMap<int, QString> maritalMale, maritalFemale; // DIC_ROD_STAN by SEX
    QSet<int> workTypes, statuses, gitlo, diplomas, educationLevels, shkidl;
    // the entries the personal records of the card pick from: kinds of family members
    // (DIC_CHLEN_ROD), categories and pensions (DIC_INVALIDNIST), languages (DIC_MOVA), awards
    // (DIC_POCH_ZVAN), scientific degrees and titles (DIC_VCHEN_STUP), fields of science (DIC_VID_NAUK)
    QSet<int> familyKinds, invalidity, languages, awards, scienceRanks, sciences;
    QSet<int> accreditors; // DIC_AKRED
    std::map<std::tuple<int, int, int>, QString> orderKinds; // DIC_TIP_DOGOV names
    QString experienceShortNames; // short names of the kinds counted by default, for EXPERIENCIES

    // installation code prefix of locally made dictionary codes (PRG_TUNING.PA_OBL, PA_NOM_U)
    int prefix = 0;

    // elected bodies and posts made for the demo: the institutions' trade-union committee
    // (DIC_VIBIR_ORGAN), a deputy, the committee's chair and member (DIC_VIBIR_POSADA)
    int tradeUnion = 0, deputy = 0, unionChair = 0, unionMember = 0;

    std::vector<PostInfo> posts;
    QHash<QString, int> postIndex; // role -> posts
    QHash<QString, int> specByRole;
    std::vector<Region> regions;

    const PostInfo& post(const QString& role) const;
    int speciality(const QString& role) const;
    QString specName(int id) const { return specNames.value(id); }
    QString orderKindName(int group, int type, int kind) const;
    bool hasOrderKind(int group, int type, int kind) const;
};

// Reads the seeded reference rows; throws when one the demo cannot do without is missing.
// `holidaysFrom`..`holidaysTo` is the span of the public-holiday calendar to prepare.
void loadCatalog(db::Database& db, db::Transaction& tr, Catalog& cat, const QDate& holidaysFrom,
                 const QDate& holidaysTo);

// Chooses the regions (from those the database holds), sets the installation code prefix when the
// database has none, and adds the dictionary rows the demo needs beyond the seeded ones: posts and
// specialities, districts and settlements, groups and territories.
void extendCatalog(db::Database& db, BulkWriter& w, Catalog& cat, Random& rnd, int regionCount);

} // namespace vc::demo
