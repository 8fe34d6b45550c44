#pragma once
// Private to core/db: a fetched row kept as one buffer of bytes, its values converted only when
// read. A data set holds tens of thousands of rows; a QVariant and a string for each value
// would cost several times the bytes the engine sends.
//
// The buffer: a bit per field that is set for null, then a slot per field at an offset the
// layout fixes, then the bytes of the texts and blobs one after another. A number, date, time
// or boolean keeps in its slot the bytes of the engine's message; a text or a blob keeps the end
// of its bytes (its start is the end of the one before). CHAR keeps its padding.
#include <QByteArray>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace vc::db {
// The fields and the query of Query.h, which packs its rows through this header.
class Query;
struct FieldInfo;
} // namespace vc::db

namespace vc::db::detail {

struct PackedLayout {
    std::vector<unsigned> slot;    // offset of each field's slot
    std::vector<int> previousText; // slot of the text or blob field before, -1 when none
    unsigned textStart = 0;        // where the bytes of the texts begin

    static PackedLayout of(const std::vector<FieldInfo>& fields);
    static bool isNull(const char* row, int field) {
        return (static_cast<unsigned char>(row[field >> 3]) >> (field & 7)) & 1u;
    }
};

// The memory the packed rows of one result live in: large blocks, freed together. A row is
// never freed alone (one that is changed keeps its values elsewhere and leaves its bytes here).
// Blocks of a closed result go back to a pool the next fetch takes from (up to a limit): a
// refresh reads as many rows again, and memory given back to the system would come back page
// by page.
class PackedArena {
public:
    PackedArena() = default;
    PackedArena(PackedArena&& other) noexcept;
    PackedArena& operator=(PackedArena&& other) noexcept;
    ~PackedArena() { clear(); }

    char* allocate(size_t size);
    void clear();

private:
    static constexpr size_t kBlock = 64 * 1024 - 64;
    std::vector<std::unique_ptr<char[]>> m_blocks; // of kBlock bytes, the one being filled last
    std::vector<std::unique_ptr<char[]>> m_large;  // rows of long texts or blobs, one each
    char* m_next = nullptr;
    size_t m_left = 0;
};

// The value of one field, the same as Query gives for it.
QVariant unpackValue(const PackedLayout& layout, const std::vector<FieldInfo>& fields, const char* row, int field);

// While it lives, next() of `query` packs each fetched row into `arena` for take() instead of
// converting its values (value() and row() of that query then hold nothing). One per thread.
class PackedFetch {
public:
    PackedFetch(const Query& query, PackedArena& arena);
    ~PackedFetch();
    PackedFetch(const PackedFetch&) = delete;
    PackedFetch& operator=(const PackedFetch&) = delete;

    const char* take() { return std::exchange(m_row, nullptr); }

private:
    friend class vc::db::Query;
    const Query* m_query;
    PackedArena* m_arena;
    PackedFetch* m_outer;
    PackedLayout m_layout;
    bool m_ready = false;
    const char* m_row = nullptr;
};

} // namespace vc::db::detail
