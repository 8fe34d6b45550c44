#pragma once
// Composite record keys. Every row of institution data is identified by the four numbers of its
// institution followed by the row's own number (and, for rows of a worker or an order, the
// numbers of that owner). The keys are plain values: copied, compared and hashed by value.
// A part of -1 means "not set".

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <compare>
#include <functional>

namespace vc {

// dic_oblast_id, gruppa, territoriy, nom_ustan
struct TInstitutionKey {
    int Region = 0;
    int Group = 0;
    int Territory = 0;
    int Institution = 0;

    void Assign(const TInstitutionKey& akey) { *this = akey; }
    // The key names no institution: a region, group or territory of 0 or less, or a negative
    // institution number (institution number 0 is a valid one). The one test of the program.
    bool IsEmpty() const { return Region <= 0 || Group <= 0 || Territory <= 0 || Institution < 0; }
    friend auto operator<=>(const TInstitutionKey&, const TInstitutionKey&) = default;
};

// institution columns, dic_podrazd_id
struct TSubdivisionKey {
    TInstitutionKey Institution;
    int Subdivision = 0;
    friend auto operator<=>(const TSubdivisionKey&, const TSubdivisionKey&) = default;
};

// institution columns, reg_kadr_pd_id
struct TWorkerKey {
    TInstitutionKey Institution;
    int Worker = 0;

    void Assign(const TWorkerKey& akey) {
        Institution = akey.Institution;
        Worker = akey.Worker;
    }
    friend auto operator<=>(const TWorkerKey&, const TWorkerKey&) = default;
};

// worker columns, the education row's number
struct TEducationKey {
    TWorkerKey Worker;
    int Education = 0;
    friend auto operator<=>(const TEducationKey&, const TEducationKey&) = default;
};

// worker columns, reg_kadr_attest_id
struct TAttestationKey {
    TWorkerKey Worker;
    int Attestation = 0;
    friend auto operator<=>(const TAttestationKey&, const TAttestationKey&) = default;
};

// worker columns, reg_kadr_rabota_id
struct TPostKey {
    TWorkerKey Worker;
    int Post = 0;
    friend auto operator<=>(const TPostKey&, const TPostKey&) = default;
};

// institution columns, reg_shtat_id
struct TStaffKey {
    TInstitutionKey Institution;
    int Staff = 0;
    friend auto operator<=>(const TStaffKey&, const TStaffKey&) = default;
};

// institution columns, DIC_GR_NAKAZ_ID, REG_NAKAZ_ID
struct TOrderKey {
    TInstitutionKey Institution;
    int Group = 0;
    int Order = 0;
    friend auto operator<=>(const TOrderKey&, const TOrderKey&) = default;
};

// order columns, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID
struct TOrderItemKey {
    TOrderKey Order;
    int Paragraph = 0;
    int Item = 0;
    friend auto operator<=>(const TOrderItemKey&, const TOrderItemKey&) = default;
};

// institution columns, reg_schedule_id
struct TScheduleKey {
    TInstitutionKey Institution;
    int Schedule = 0;
    friend auto operator<=>(const TScheduleKey&, const TScheduleKey&) = default;
};

// worker columns, reg_kadr_vidp_id
struct TVacationKey {
    TWorkerKey Worker;
    int Vacation = 0;
    friend auto operator<=>(const TVacationKey&, const TVacationKey&) = default;
};

// A military registration office: its region (dic_oblast_id) and its own number
// (DIC_VIYSKOMAT_ID).
struct TViyskomatKey {
    int Region = 0;
    int Id = 0;
    friend auto operator<=>(const TViyskomatKey&, const TViyskomatKey&) = default;
};

// The number and date of an order as printed in texts.
struct TOrderDescribe {
    QString Number;
    QDateTime OrderDate;
    friend bool operator==(const TOrderDescribe&, const TOrderDescribe&) = default;
};

using TPostKeys = QList<TPostKey>;

// Optional keys: a null pointer means that no key is given.
using PInstitutionKey = TInstitutionKey*;
using PSubdivisionKey = TSubdivisionKey*;
using PWorkerKey = TWorkerKey*;
using PPostKey = TPostKey*;
using PStaffKey = TStaffKey*;
using POrderDescribe = TOrderDescribe*;
using PScheduleKey = TScheduleKey*;

// The key records, for templates that accept any of them.
template <class K>
concept RecordKey =
    std::is_same_v<K, TInstitutionKey> || std::is_same_v<K, TSubdivisionKey> ||
    std::is_same_v<K, TWorkerKey> || std::is_same_v<K, TEducationKey> ||
    std::is_same_v<K, TAttestationKey> || std::is_same_v<K, TPostKey> ||
    std::is_same_v<K, TStaffKey> || std::is_same_v<K, TOrderKey> ||
    std::is_same_v<K, TOrderItemKey> || std::is_same_v<K, TScheduleKey> ||
    std::is_same_v<K, TVacationKey> || std::is_same_v<K, TViyskomatKey>;

inline size_t qHash(const TInstitutionKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Region, k.Group, k.Territory, k.Institution);
}
inline size_t qHash(const TSubdivisionKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Institution, k.Subdivision);
}
inline size_t qHash(const TWorkerKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Institution, k.Worker);
}
inline size_t qHash(const TEducationKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Worker, k.Education);
}
inline size_t qHash(const TAttestationKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Worker, k.Attestation);
}
inline size_t qHash(const TPostKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Worker, k.Post);
}
inline size_t qHash(const TStaffKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Institution, k.Staff);
}
inline size_t qHash(const TOrderKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Institution, k.Group, k.Order);
}
inline size_t qHash(const TOrderItemKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Order, k.Paragraph, k.Item);
}
inline size_t qHash(const TScheduleKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Institution, k.Schedule);
}
inline size_t qHash(const TVacationKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Worker, k.Vacation);
}
inline size_t qHash(const TViyskomatKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.Region, k.Id);
}

// A readable form for messages and test output, e.g. "(7, 1, 2, 10)" or "((7, 1, 2, 10), 3)".
QString keyText(const TInstitutionKey& k);
QString keyText(const TSubdivisionKey& k);
QString keyText(const TWorkerKey& k);
QString keyText(const TViyskomatKey& k);

} // namespace vc

// Keys in std::unordered_map/set.
template <vc::RecordKey K>
struct std::hash<K> {
    size_t operator()(const K& k) const noexcept { return vc::qHash(k, 0); }
};
