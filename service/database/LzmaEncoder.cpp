#include "service/database/LzmaEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace vc::service {

namespace {

constexpr int kLc = 3, kLp = 0, kPb = 2;
constexpr int kMinMatch = 2, kMaxMatch = 273;
constexpr int kStates = 12;
constexpr int kPosStatesMax = 1 << kPb;
constexpr int kEndPosModel = 14;    // slots below this code their low bits with their own probabilities
constexpr int kFullDistances = 128; // 1 << (kEndPosModel / 2)
constexpr int kAlignBits = 4;

constexpr int kProbBits = 11;
constexpr quint32 kProbOne = 1u << kProbBits;
constexpr int kMoveBits = 5;
constexpr quint32 kTop = 1u << 24;

// LZMA2 chunks: at most this much unpacked and packed, the head's bytes in front of the packed
constexpr qint64 kChunkUnpacked = 1 << 21;
constexpr int kChunkPacked = 1 << 16;
constexpr int kChunkHead = 6; // control, unpacked - 1 (2 bytes), packed - 1 (2 bytes), properties
// room kept in a chunk for one more symbol (about 25 bytes at most) and the range coder's flush
constexpr int kSymbolRoom = 64;

// Match search.
constexpr int kNiceLen = 64;     // a match this long is taken without looking further
constexpr int kDepth = 16;       // candidates tried along a hash chain where a stretch begins
constexpr int kDepthInside = 8;  // ... and inside the stretch
// the same where the data is mostly long repeats, and in the quick parse (see chooseParse)
constexpr int kShallowDepth = 8, kShallowDepthInside = 4, kDepthFast = 8;
// a match longer than kIndexAll is indexed only at its last kIndexTail bytes
constexpr int kIndexAll = 64, kIndexTail = 16;

using Prob = quint16;

// The price of a bit in sixteenths of a bit, by its probability (in steps of 16 of 2048).
struct TPrices {
    quint32 table[kProbOne >> 4];
    TPrices()
    {
        for (quint32 i = 0; i < (kProbOne >> 4); ++i)
            table[i] = quint32(std::lround(-std::log2((double(i) * 16 + 8) / double(kProbOne)) * 16));
    }
};
const TPrices gPrices;

inline quint32 bitPrice(Prob p, quint32 bit)
{
    return gPrices.table[(bit ? kProbOne - p : p) >> 4];
}

inline int matchLength(const quint8* a, const quint8* b, int limit)
{
    int n = 0;
    while (n + 8 <= limit) {
        quint64 x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        const quint64 diff = x ^ y;
        if (diff != 0)
            return n + (__builtin_ctzll(diff) >> 3);
        n += 8;
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

inline int distanceSlot(quint32 dist0)
{
    if (dist0 < 4)
        return int(dist0);
    const int top = 31 - __builtin_clz(dist0);
    return 2 * top + int((dist0 >> (top - 1)) & 1);
}

quint32 ceilPow2(quint32 v)
{
    quint32 p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int hashBitsFor(quint32 dictSize)
{
    const int log = 31 - __builtin_clz(ceilPow2(std::max<quint32>(dictSize, 4096)));
    return std::clamp(log - 4, 12, 20);
}

// The farthest distance an encoder uses: the dictionary, or less for an input known to be smaller.
quint32 reachFor(quint32 dictSize, qint64 expectedSize)
{
    return expectedSize >= 0 && expectedSize < qint64(dictSize) ? std::max<quint32>(quint32(expectedSize), 4096) : dictSize;
}

quint64 windowBytes(quint32 dictSize)
{
    // the dictionary behind, and room ahead so that the window slides seldom
    return quint64(dictSize) + std::max<quint64>(quint64(dictSize) * 2, 1u << 20);
}

} // namespace

struct TLzmaEncoder::TImpl {
    // a length's coder: 2..9, 10..17 by position state, 18..273
    struct TLenCoder {
        Prob choice, choice2;
        Prob low[kPosStatesMax][8];
        Prob mid[kPosStatesMax][8];
        Prob high[256];
    };
    quint32 dictSize; // as the properties give it
    quint32 reach;    // the farthest distance used: the dictionary, or less for a small input
    // window: win[0] is the stream's byte number bufStart; the encoder's own buffer, made when
    // first needed, or the caller's memory that holds the stream (encodeInPlace)
    std::unique_ptr<quint8[]> buf; // not cleared: only what was read into it is ever read
    const quint8* win = nullptr;
    qint64 cap;
    qint64 bufStart = 0;
    qint64 filled = 0;
    qint64 cur = 0;
    // hash chains of absolute positions (mod 2^32); a stale entry only costs a comparison
    int hashBits;
    std::vector<quint32> head;
    std::unique_ptr<quint32[]> chain; // not cleared: a link is trusted only after the bytes agree
    quint32 chainMask;

    // range coder
    quint64 low = 0;
    quint32 range = 0xFFFFFFFFu;
    quint8 cache = 0;
    quint64 cacheSize = 1;
    QByteArray* sink = nullptr;
    // the stream's bytes on their way to the sink; in LZMA2 one chunk's, after room for its head
    char obuf[kChunkHead + kChunkPacked + kSymbolRoom];
    int olen = 0;

    // LZMA2 framing
    const bool lzma2;
    bool firstChunk = true;  // the next chunk resets the dictionary and gives the properties
    qint64 chunkUnpacked = 0; // the bytes the chunk's symbols stand for; 0: no chunk begun

    // model
    int state = 0;
    quint32 reps[4] = {0, 0, 0, 0};
    Prob isMatch[kStates][kPosStatesMax];
    Prob isRep[kStates], isRepG0[kStates], isRepG1[kStates], isRepG2[kStates];
    Prob isRep0Long[kStates][kPosStatesMax];
    Prob literal[1 << (kLc + kLp)][0x300];
    Prob slot[4][64];
    Prob footerProbs[1 + kFullDistances - kEndPosModel];
    Prob align[1 << kAlignBits];
    TLenCoder matchLen, repLen;

    // what the search found at one position
    struct TFound {
        int repLen = 0, repIdx = 0; // the longest of the last distances
        int mainLen = 0;
        quint32 mainDist = 0; // 1-based
        int repLens[4] = {0, 0, 0, 0};
        // the matches the search met, each longer than the one before (the last is main)
        int count = 0;
        int lens[kDepth + 1];
        quint32 dists[kDepth + 1];
    };
    TFound next;
    bool haveNext = false; // next is the search at cur (made by the look ahead)
    bool finished = false;

    TImpl(quint32 dict, qint64 expectedSize, bool chunked)
        : dictSize(dict)
        , reach(reachFor(dict, expectedSize))
        , lzma2(chunked)
    {
        cap = qint64(windowBytes(reach));
        hashBits = hashBitsFor(reach);
        chainMask = ceilPow2(reach) - 1;
        chain.reset(new quint32[size_t(chainMask) + 1]);
        restart();
    }

    // A new stream in the same memory: everything as a new encoder has it. (The chains and the
    // window need no clearing: only what the new stream puts there is ever read.)
    void restart()
    {
        bufStart = filled = cur = 0;
        head.assign(size_t(1) << hashBits, 0);
        low = 0;
        range = 0xFFFFFFFFu;
        cache = 0;
        cacheSize = 1;
        sink = nullptr;
        olen = lzma2 ? kChunkHead : 0;
        firstChunk = true;
        chunkUnpacked = 0;
        state = 0;
        std::fill(reps, reps + 4, 0u);
        haveNext = false;
        finished = false;
        sinceRefresh = 1 << 30;
        weigh = true;
        depthStart = kDepth;
        depthInside = kDepthInside;
        blockEnd = 0;
        longBytes = 0;
        auto fill = [](Prob* p, size_t n) { std::fill(p, p + n, Prob(kProbOne / 2)); };
        fill(&isMatch[0][0], sizeof isMatch / sizeof(Prob));
        fill(isRep, kStates);
        fill(isRepG0, kStates);
        fill(isRepG1, kStates);
        fill(isRepG2, kStates);
        fill(&isRep0Long[0][0], sizeof isRep0Long / sizeof(Prob));
        fill(&literal[0][0], sizeof literal / sizeof(Prob));
        fill(&slot[0][0], sizeof slot / sizeof(Prob));
        fill(footerProbs, sizeof footerProbs / sizeof(Prob));
        fill(align, sizeof align / sizeof(Prob));
        fill(reinterpret_cast<Prob*>(&matchLen), sizeof matchLen / sizeof(Prob));
        fill(reinterpret_cast<Prob*>(&repLen), sizeof repLen / sizeof(Prob));
    }

    // ---- range coder ----
    void putByte(quint8 b)
    {
        obuf[olen++] = char(b);
        if (olen == int(sizeof obuf))
            flushOut();
    }
    void flushOut()
    {
        // (an LZMA2 chunk never fills the buffer: it ends before, see beginSymbol)
        if (olen > 0 && sink)
            sink->append(obuf, olen);
        olen = 0;
    }
    void shiftLow()
    {
        if (quint32(low) < 0xFF000000u || (low >> 32) != 0) {
            const quint8 carry = quint8(low >> 32);
            quint8 b = cache;
            do {
                putByte(quint8(b + carry));
                b = 0xFF;
            } while (--cacheSize != 0);
            cache = quint8(low >> 24);
        }
        ++cacheSize;
        low = (low & 0x00FFFFFFu) << 8;
    }
    void bit(Prob& p, quint32 b)
    {
        const quint32 bound = (range >> kProbBits) * p;
        if (b == 0) {
            range = bound;
            p = Prob(p + ((kProbOne - p) >> kMoveBits));
        } else {
            low += bound;
            range -= bound;
            p = Prob(p - (p >> kMoveBits));
        }
        while (range < kTop) {
            range <<= 8;
            shiftLow();
        }
    }
    void direct(quint32 v, int count)
    {
        while (count-- > 0) {
            range >>= 1;
            if ((v >> count) & 1)
                low += range;
            if (range < kTop) {
                range <<= 8;
                shiftLow();
            }
        }
    }
    void tree(Prob* probs, int bits, quint32 v)
    {
        quint32 m = 1;
        while (bits-- > 0) {
            const quint32 b = (v >> bits) & 1;
            bit(probs[m], b);
            m = (m << 1) | b;
        }
    }
    void reverseTree(Prob* probs, int bits, quint32 v)
    {
        quint32 m = 1;
        while (bits-- > 0) {
            const quint32 b = v & 1;
            v >>= 1;
            bit(probs[m], b);
            m = (m << 1) | b;
        }
    }
    void flushCoder()
    {
        for (int i = 0; i < 5; ++i)
            shiftLow();
    }
    void finish()
    {
        if (!lzma2)
            flushCoder();
        else if (chunkUnpacked > 0)
            endChunk();
    }

    // ---- LZMA2 chunks ----
    // Before a symbol of len bytes: the chunk ends first when the symbol might take it past
    // either limit. The model and the dictionary go on into the next chunk; only the range coder
    // starts afresh, as the decoder's does at every chunk.
    void beginSymbol(int len)
    {
        if (!lzma2)
            return;
        if (chunkUnpacked > 0 &&
            (chunkUnpacked + len > kChunkUnpacked || quint64(olen - kChunkHead) + cacheSize + kSymbolRoom > quint64(kChunkPacked)))
            endChunk();
        chunkUnpacked += len;
    }
    void endChunk()
    {
        flushCoder();
        const quint32 unpacked = quint32(chunkUnpacked - 1);
        const quint32 packed = quint32(olen - kChunkHead - 1);
        // the first chunk: state reset, new properties, dictionary reset; the next ones go on
        int at = 0;
        if (firstChunk) {
            obuf[0] = char(0xE0 | (unpacked >> 16));
            obuf[5] = char((kPb * 5 + kLp) * 9 + kLc);
            firstChunk = false;
        } else {
            at = 1;
            obuf[1] = char(0x80 | (unpacked >> 16));
        }
        obuf[at + 1] = char(quint8(unpacked >> 8));
        obuf[at + 2] = char(quint8(unpacked));
        obuf[at + 3] = char(quint8(packed >> 8));
        obuf[at + 4] = char(quint8(packed));
        sink->append(obuf + at, olen - at);
        olen = kChunkHead;
        chunkUnpacked = 0;
        low = 0;
        range = 0xFFFFFFFFu;
        cache = 0;
        cacheSize = 1;
    }

    // ---- symbols ----
    void length(TLenCoder& c, int len, int posState)
    {
        quint32 l = quint32(len - kMinMatch);
        if (l < 8) {
            bit(c.choice, 0);
            tree(c.low[posState], 3, l);
        } else if (l < 16) {
            bit(c.choice, 1);
            bit(c.choice2, 0);
            tree(c.mid[posState], 3, l - 8);
        } else {
            bit(c.choice, 1);
            bit(c.choice2, 1);
            tree(c.high, 8, l - 16);
        }
    }

    void putLiteral(qint64 i)
    {
        beginSymbol(1);
        ++sinceRefresh;
        const quint8* p = win + i;
        const qint64 abs = bufStart + i;
        const int posState = int(abs) & (kPosStatesMax - 1);
        bit(isMatch[state][posState], 0);
        const quint8 prev = abs > 0 ? p[-1] : 0;
        Prob* probs = literal[prev >> (8 - kLc)];
        const quint32 byte = *p;
        quint32 m = 1;
        if (state >= 7) {
            // after a match: coded against the byte at the last distance, while they agree
            const quint32 matchByte = p[-qint64(reps[0]) - 1];
            int b = 7;
            for (; b >= 0; --b) {
                const quint32 mb = (matchByte >> b) & 1, x = (byte >> b) & 1;
                bit(probs[((1 + mb) << 8) + m], x);
                m = (m << 1) | x;
                if (mb != x) {
                    --b;
                    break;
                }
            }
            for (; b >= 0; --b) {
                const quint32 x = (byte >> b) & 1;
                bit(probs[m], x);
                m = (m << 1) | x;
            }
        } else {
            for (int b = 7; b >= 0; --b) {
                const quint32 x = (byte >> b) & 1;
                bit(probs[m], x);
                m = (m << 1) | x;
            }
        }
        state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
    }

    // The price of the byte at i as a literal, in the state st with the last distance rep0.
    quint32 literalPrice(qint64 i, int st, quint32 rep0) const
    {
        const quint8* p = win + i;
        const qint64 abs = bufStart + i;
        const int posState = int(abs) & (kPosStatesMax - 1);
        quint32 price = bitPrice(isMatch[st][posState], 0);
        const Prob* probs = literal[(abs > 0 ? p[-1] : 0) >> (8 - kLc)];
        const quint32 byte = *p;
        quint32 m = 1;
        bool same = st >= 7;
        const quint32 matchByte = same ? p[-qint64(rep0) - 1] : 0;
        for (int b = 7; b >= 0; --b) {
            const quint32 x = (byte >> b) & 1;
            if (same) {
                const quint32 mb = (matchByte >> b) & 1;
                price += bitPrice(probs[((1 + mb) << 8) + m], x);
                same = mb == x;
            } else {
                price += bitPrice(probs[m], x);
            }
            m = (m << 1) | x;
        }
        return price;
    }

    quint32 shortRepPrice(int st, int posState) const
    {
        return bitPrice(isMatch[st][posState], 1) + bitPrice(isRep[st], 1) + bitPrice(isRepG0[st], 0) +
               bitPrice(isRep0Long[st][posState], 0);
    }
    // The price of a long repeat of the last distance number idx, before its length.
    quint32 repPrice(int st, int posState, int idx) const
    {
        quint32 price = bitPrice(isMatch[st][posState], 1) + bitPrice(isRep[st], 1);
        if (idx == 0)
            return price + bitPrice(isRepG0[st], 0) + bitPrice(isRep0Long[st][posState], 1);
        price += bitPrice(isRepG0[st], 1);
        if (idx == 1)
            return price + bitPrice(isRepG1[st], 0);
        return price + bitPrice(isRepG1[st], 1) + bitPrice(isRepG2[st], quint32(idx == 3));
    }

    // ---- prices of lengths and distances, refreshed now and then from the model ----
    quint32 lenPrices[2][kPosStatesMax][kMaxMatch + 1];
    quint32 slotPrices[4][64];
    quint32 nearDistPrices[4][kFullDistances];
    quint32 alignPrices[1 << kAlignBits];
    int sinceRefresh = 1 << 30;

    static quint32 treePrice(const Prob* probs, int bits, quint32 v)
    {
        quint32 price = 0, m = 1;
        while (bits-- > 0) {
            const quint32 b = (v >> bits) & 1;
            price += bitPrice(probs[m], b);
            m = (m << 1) | b;
        }
        return price;
    }
    static quint32 reverseTreePrice(const Prob* probs, int bits, quint32 v)
    {
        quint32 price = 0, m = 1;
        while (bits-- > 0) {
            const quint32 b = v & 1;
            v >>= 1;
            price += bitPrice(probs[m], b);
            m = (m << 1) | b;
        }
        return price;
    }
    void refreshPrices()
    {
        sinceRefresh = 0;
        for (int c = 0; c < 2; ++c) {
            const TLenCoder& lc = c == 0 ? matchLen : repLen;
            const quint32 c0 = bitPrice(lc.choice, 0), c1 = bitPrice(lc.choice, 1);
            const quint32 c10 = c1 + bitPrice(lc.choice2, 0), c11 = c1 + bitPrice(lc.choice2, 1);
            quint32 high[256];
            for (quint32 v = 0; v < 256; ++v)
                high[v] = c11 + treePrice(lc.high, 8, v);
            for (int ps = 0; ps < kPosStatesMax; ++ps) {
                quint32* out = lenPrices[c][ps];
                for (quint32 v = 0; v < 8; ++v) {
                    out[kMinMatch + v] = c0 + treePrice(lc.low[ps], 3, v);
                    out[kMinMatch + 8 + v] = c10 + treePrice(lc.mid[ps], 3, v);
                }
                for (int len = kMinMatch + 16; len <= kMaxMatch; ++len)
                    out[len] = high[len - kMinMatch - 16];
            }
        }
        for (int ls = 0; ls < 4; ++ls) {
            for (int sl = 0; sl < 64; ++sl) {
                slotPrices[ls][sl] = treePrice(slot[ls], 6, quint32(sl));
                if (sl >= kEndPosModel)
                    slotPrices[ls][sl] += quint32((sl >> 1) - 1 - kAlignBits) << 4; // the direct bits
            }
            for (quint32 d = 0; d < quint32(kFullDistances); ++d) {
                const int sl = distanceSlot(d);
                quint32 price = slotPrices[ls][sl];
                if (sl >= 4) {
                    const int footer = (sl >> 1) - 1;
                    const quint32 base = (2u | (quint32(sl) & 1)) << footer;
                    price += reverseTreePrice(footerProbs + base - quint32(sl), footer, d - base);
                }
                nearDistPrices[ls][d] = price;
            }
        }
        for (quint32 v = 0; v < (1u << kAlignBits); ++v)
            alignPrices[v] = reverseTreePrice(align, kAlignBits, v);
    }
    quint32 distPrice(quint32 dist0, int len) const
    {
        const int ls = std::min(len - kMinMatch, 3);
        if (dist0 < quint32(kFullDistances))
            return nearDistPrices[ls][dist0];
        return slotPrices[ls][distanceSlot(dist0)] + alignPrices[dist0 & ((1u << kAlignBits) - 1)];
    }

    void putMatch(qint64 i, quint32 dist, int len)
    {
        beginSymbol(len);
        ++sinceRefresh;
        if (len >= kNiceLen)
            longBytes += len;
        const int posState = int(bufStart + i) & (kPosStatesMax - 1);
        bit(isMatch[state][posState], 1);
        bit(isRep[state], 0);
        length(matchLen, len, posState);
        const quint32 d = dist - 1;
        const int s = distanceSlot(d);
        tree(slot[std::min(len - kMinMatch, 3)], 6, quint32(s));
        if (s >= 4) {
            const int footer = (s >> 1) - 1;
            const quint32 base = (2u | (quint32(s) & 1)) << footer;
            const quint32 rest = d - base;
            if (s < kEndPosModel) {
                reverseTree(footerProbs + base - quint32(s), footer, rest);
            } else {
                direct(rest >> kAlignBits, footer - kAlignBits);
                reverseTree(align, kAlignBits, rest & ((1u << kAlignBits) - 1));
            }
        }
        reps[3] = reps[2];
        reps[2] = reps[1];
        reps[1] = reps[0];
        reps[0] = d;
        state = state < 7 ? 7 : 10;
    }

    void putRep(qint64 i, int idx, int len)
    {
        beginSymbol(len);
        ++sinceRefresh;
        if (len >= kNiceLen)
            longBytes += len;
        const int posState = int(bufStart + i) & (kPosStatesMax - 1);
        bit(isMatch[state][posState], 1);
        bit(isRep[state], 1);
        if (idx == 0) {
            bit(isRepG0[state], 0);
            bit(isRep0Long[state][posState], 1);
        } else {
            bit(isRepG0[state], 1);
            if (idx == 1) {
                bit(isRepG1[state], 0);
            } else {
                bit(isRepG1[state], 1);
                bit(isRepG2[state], quint32(idx == 3));
            }
            const quint32 d = reps[idx];
            for (int k = idx; k > 0; --k)
                reps[k] = reps[k - 1];
            reps[0] = d;
        }
        length(repLen, len, posState);
        state = state < 7 ? 8 : 11;
    }

    void putShortRep(qint64 i)
    {
        beginSymbol(1);
        ++sinceRefresh;
        const int posState = int(bufStart + i) & (kPosStatesMax - 1);
        bit(isMatch[state][posState], 1);
        bit(isRep[state], 1);
        bit(isRepG0[state], 0);
        bit(isRep0Long[state][posState], 0);
        state = state < 7 ? 9 : 11;
    }

    // ---- match search ----
    quint32 hashAt(const quint8* p) const
    {
        quint32 v;
        std::memcpy(&v, p, 4);
        return (v * 2654435761u) >> (32 - hashBits);
    }
    void index(qint64 i)
    {
        if (filled - i < 4)
            return;
        const quint32 h = hashAt(win + i);
        const quint32 pos = quint32(bufStart + i);
        chain[pos & chainMask] = head[h];
        head[h] = pos;
    }

    // Searches at i (and indexes i), with the last distances r.
    void search(qint64 i, const quint32* r, TFound& f, int maxDepth = kDepth)
    {
        f.repLen = f.repIdx = f.mainLen = f.count = 0;
        f.mainDist = 0;
        f.repLens[0] = f.repLens[1] = f.repLens[2] = f.repLens[3] = 0;
        const quint8* p = win + i;
        const qint64 abs = bufStart + i;
        const qint64 avail = filled - i;
        const int maxLen = int(std::min<qint64>(kMaxMatch, avail));
        if (maxLen < kMinMatch)
            return;
        for (int k = 0; k < 4; ++k) {
            const qint64 dist = qint64(r[k]) + 1;
            if (dist > abs)
                continue;
            const quint8* q = p - dist;
            if (q[0] != p[0] || q[1] != p[1])
                continue;
            const int len = matchLength(p, q, maxLen);
            f.repLens[k] = len;
            if (len > f.repLen) {
                f.repLen = len;
                f.repIdx = k;
                if (len == maxLen)
                    break;
            }
        }
        quint32 candidate = 0;
        const bool hashed = avail >= 4;
        const quint32 pos = quint32(abs);
        if (hashed) {
            const quint32 h = hashAt(p);
            if (avail >= 5)
                __builtin_prefetch(&head[hashAt(p + 1)]); // the next byte is most often searched next
            candidate = head[h];
            chain[pos & chainMask] = candidate;
            head[h] = pos;
        }
        if (f.repLen >= kNiceLen)
            return;
        // a run of the byte before
        if (abs > 0 && p[-1] == p[0]) {
            const int len = matchLength(p, p - 1, maxLen);
            if (len >= kMinMatch) {
                f.mainLen = len;
                f.mainDist = 1;
                f.lens[0] = len;
                f.dists[0] = 1;
                f.count = 1;
            }
        }
        if (!hashed || f.mainLen >= kNiceLen || f.mainLen == maxLen)
            return;
        quint32 prevDist = 0;
        for (int depth = maxDepth; depth > 0; --depth) {
            const quint32 dist = pos - candidate;
            if (dist <= prevDist || dist > reach || qint64(dist) > abs)
                break;
            prevDist = dist;
            // the next link is fetched while this candidate is compared
            const quint32 following = chain[candidate & chainMask];
            const quint8* q = p - dist;
            __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<quintptr>(p) - quint32(pos - following)));
            // the candidate must agree up to one byte past the best so far to beat it
            quint32 x, y;
            const int at = f.mainLen >= 3 ? f.mainLen - 3 : 0;
            std::memcpy(&x, p + at, 4);
            std::memcpy(&y, q + at, 4);
            if (x == y || (at == 0 && q[0] == p[0] && q[1] == p[1] && f.mainLen < 2)) {
                const int len = matchLength(p, q, maxLen);
                if (len > f.mainLen) {
                    f.mainLen = len;
                    f.mainDist = dist;
                    if (len >= kMinMatch) {
                        f.lens[f.count] = len;
                        f.dists[f.count] = dist;
                        ++f.count;
                    }
                    if (len >= kNiceLen || len == maxLen)
                        break;
                }
            }
            candidate = following;
        }
        if (f.mainLen < kMinMatch)
            f.mainLen = 0;
    }

    // A match this short at this distance costs more than its bytes as literals.
    static bool tooFar(int len, quint32 dist)
    {
        return (len == 2 && dist > (1u << 7)) || (len == 3 && dist > (1u << 14)) || (len == 4 && dist > (1u << 20));
    }
    // Is the second distance much farther than the first?
    static bool muchFarther(quint32 nearDist, quint32 farDist) { return (farDist >> 7) > nearDist; }

    // The quick parse: codes the symbol at cur, greedy with a look one byte ahead, and moves past it.
    void step()
    {
        TFound f;
        if (haveNext)
            f = next;
        else
            search(cur, reps, f, kDepthFast);
        haveNext = false;

        if (f.mainLen > 0 && tooFar(f.mainLen, f.mainDist))
            f.mainLen = 0;
        int len = 0;
        bool rep = false;
        if (f.repLen >= kMinMatch &&
            (f.repLen + 1 >= f.mainLen || (f.repLen + 2 >= f.mainLen && f.mainDist >= (1u << 9)) ||
             (f.repLen + 3 >= f.mainLen && f.mainDist >= (1u << 15)))) {
            len = f.repLen;
            rep = true;
        } else if (f.mainLen >= kMinMatch) {
            len = f.mainLen;
        }

        if (len > 0 && len < kNiceLen && filled - cur > len + 1) {
            // one byte ahead: a literal now and a better match there?
            search(cur + 1, reps, next, kDepthFast);
            haveNext = true;
            const TFound& n = next;
            bool later = false;
            if (rep) {
                later = n.repLen > len + 1 || (n.mainLen > len + 2 && !tooFar(n.mainLen, n.mainDist));
            } else {
                later = (n.repLen >= kMinMatch && n.repLen + 1 >= len) ||
                        (n.mainLen > len && !muchFarther(f.mainDist, n.mainDist) && !tooFar(n.mainLen, n.mainDist)) ||
                        (n.mainLen == len && n.mainDist < f.mainDist) || n.mainLen > len + 1;
            }
            if (later)
                len = 0;
        }

        if (len == 0) {
            putOneByte();
            return;
        }

        if (rep)
            putRep(cur, f.repIdx, len);
        else
            putMatch(cur, f.mainDist, len);
        // index the bytes passed over (the next one is indexed when the look ahead searched it)
        qint64 from = cur + (haveNext ? 2 : 1);
        const qint64 to = cur + len;
        if (to - from > kIndexAll)
            from = to - kIndexTail;
        for (qint64 i = from; i < to; ++i)
            index(i);
        haveNext = false;
        cur += len;
    }

    // ---- the parse that weighs the prices over a stretch of bytes ----
    enum TOp : quint8 { opLiteral, opShortRep, opRep, opMatch };
    struct TNode {
        quint32 price;
        int prev; // the node this one is reached from
        int len;
        quint32 dist; // 1-based, of a repeat or a match
        TOp op;
        // once the node is reached
        int state;
        quint32 reps[4];
    };
    static constexpr int kStretch = 1024; // the longest stretch weighed at once
    static constexpr int kRefresh = 256;  // symbols between two refreshes of the prices
    TNode opt[kStretch + kMaxMatch + 1];
    TFound found;
    int stretchEnd = 0;

    void relax(int j, quint32 price, int from, TOp op, int len, quint32 dist)
    {
        TNode& n = opt[j];
        if (price < n.price) {
            n.price = price;
            n.prev = from;
            n.op = op;
            n.len = len;
            n.dist = dist;
        }
    }
    void extendTo(int j)
    {
        while (stretchEnd < j)
            opt[++stretchEnd].price = 0xFFFFFFFFu;
    }
    // The state and the last distances at node i, from the node it is reached from.
    void settle(int i)
    {
        TNode& n = opt[i];
        const TNode& from = opt[n.prev];
        std::memcpy(n.reps, from.reps, sizeof n.reps);
        const int st = from.state;
        switch (n.op) {
        case opLiteral:
            n.state = st < 4 ? 0 : st < 10 ? st - 3 : st - 6;
            break;
        case opShortRep:
            n.state = st < 7 ? 9 : 11;
            break;
        case opRep: {
            int k = 0;
            while (k < 3 && n.reps[k] + 1 != n.dist)
                ++k;
            for (; k > 0; --k)
                n.reps[k] = n.reps[k - 1];
            n.reps[0] = n.dist - 1;
            n.state = st < 7 ? 8 : 11;
            break;
        }
        case opMatch:
            n.reps[3] = n.reps[2];
            n.reps[2] = n.reps[1];
            n.reps[1] = n.reps[0];
            n.reps[0] = n.dist - 1;
            n.state = st < 7 ? 7 : 10;
            break;
        }
    }
    // Every way on from node i, with what the search found there.
    void expand(int i, const TFound& f)
    {
        const TNode& n = opt[i];
        const qint64 pos = cur + i;
        const qint64 abs = bufStart + pos;
        const int ps = int(abs) & (kPosStatesMax - 1);
        const quint8* p = win + pos;
        extendTo(i + 1);
        relax(i + 1, n.price + literalPrice(pos, n.state, n.reps[0]), i, opLiteral, 1, 0);
        if (abs > qint64(n.reps[0]) && p[0] == p[-qint64(n.reps[0]) - 1])
            relax(i + 1, n.price + shortRepPrice(n.state, ps), i, opShortRep, 1, n.reps[0] + 1);
        for (int k = 0; k < 4; ++k) {
            const int len = f.repLens[k];
            if (len < kMinMatch)
                continue;
            const quint32 base = n.price + repPrice(n.state, ps, k);
            extendTo(i + len);
            for (int l = kMinMatch; l <= len; ++l)
                relax(i + l, base + lenPrices[1][ps][l], i, opRep, l, n.reps[k] + 1);
        }
        const quint32 base = n.price + bitPrice(isMatch[n.state][ps], 1) + bitPrice(isRep[n.state], 0);
        // lengths the last distance reaches cost less as its repeat
        int l = std::max(kMinMatch, f.repLens[0] + 1);
        for (int m = 0; m < f.count; ++m) {
            const quint32 dist = f.dists[m];
            if (dist == n.reps[0] + 1 || dist == n.reps[1] + 1 || dist == n.reps[2] + 1 || dist == n.reps[3] + 1)
                continue; // a repeat, weighed above; its shorter lengths go to the next match
            const int len = f.lens[m];
            extendTo(i + len);
            for (; l <= len; ++l)
                relax(i + l, base + lenPrices[0][ps][l] + distPrice(dist - 1, l), i, opMatch, l, dist);
        }
    }

    // Indexes the bytes from..to-1 passed over by a match; of a long one only its end.
    void indexPassed(qint64 from, qint64 to)
    {
        if (to - from > kIndexAll)
            from = to - kIndexTail;
        for (qint64 i = from; i < to; ++i)
            index(i);
    }

    // Codes one symbol or a weighed stretch of them at cur and moves past it.
    void stepOptimal()
    {
        TFound& f = found;
        search(cur, reps, f, depthStart);
        if (f.repLen >= kNiceLen || (f.mainLen >= kNiceLen && f.repLen + 1 >= f.mainLen)) {
            putRep(cur, f.repIdx, f.repLen);
            indexPassed(cur + 1, cur + f.repLen);
            cur += f.repLen;
            return;
        }
        if (f.mainLen >= kNiceLen) {
            putMatch(cur, f.mainDist, f.mainLen);
            indexPassed(cur + 1, cur + f.mainLen);
            cur += f.mainLen;
            return;
        }
        if (f.repLen < kMinMatch && f.mainLen < kMinMatch) {
            putOneByte();
            return;
        }
        if (sinceRefresh >= kRefresh)
            refreshPrices();
        opt[0].price = 0;
        opt[0].state = state;
        std::memcpy(opt[0].reps, reps, sizeof reps);
        stretchEnd = 0;
        qint64 searched = cur + 1; // bytes below this are indexed
        int i = 0;
        expand(0, f);
        while (++i < stretchEnd) {
            settle(i);
            search(cur + i, opt[i].reps, f, depthInside);
            searched = cur + i + 1;
            if (f.repLen >= kNiceLen || f.mainLen >= kNiceLen) {
                // a long match ends the stretch: taken as it is
                const bool rep = f.repLen + 1 >= f.mainLen;
                const int len = rep ? f.repLen : f.mainLen;
                stretchEnd = i + len;
                TNode& e = opt[stretchEnd];
                e.prev = i;
                e.len = len;
                e.op = rep ? opRep : opMatch;
                e.dist = rep ? opt[i].reps[f.repIdx] + 1 : f.mainDist;
                break;
            }
            if (i >= kStretch) {
                stretchEnd = i;
                break;
            }
            expand(i, f);
        }
        // the cheapest way to the end, from its end back
        int path[kStretch + kMaxMatch + 1];
        int count = 0;
        for (int j = stretchEnd; j > 0; j = opt[j].prev)
            path[count++] = j;
        while (count > 0) {
            const TNode& n = opt[path[--count]];
            const qint64 abs = bufStart + cur;
            const quint8* p = win + cur;
            if (n.op == opLiteral) {
                putLiteral(cur);
            } else if (n.op == opShortRep) {
                if (abs > qint64(reps[0]) && p[0] == p[-qint64(reps[0]) - 1])
                    putShortRep(cur);
                else
                    putLiteral(cur);
            } else {
                int k = 0;
                while (k < 4 && reps[k] + 1 != n.dist)
                    ++k;
                if (k < 4)
                    putRep(cur, k, n.len);
                else
                    putMatch(cur, n.dist, n.len);
            }
            cur += n.len;
        }
        if (searched < cur)
            indexPassed(searched, cur);
    }

    // Data made mostly of runs and long repeats gains less from weighing prices, and would take
    // several times as long: the parse is chosen block by block by how much of the last block went
    // in long matches. Under 85 %: prices, searched deep; under 90 %: prices, searched shallow;
    // more: the quick parse.
    static constexpr qint64 kBlock = 1 << 20;
    bool weigh = true;
    int depthStart = kDepth;
    int depthInside = kDepthInside;
    qint64 blockEnd = 0;
    qint64 longBytes = 0; // bytes of the block in matches of kNiceLen or more
    // The byte at cur alone: as the last distance's byte again (a short repeat) when that is
    // cheaper, else as a literal.
    void putOneByte()
    {
        const qint64 abs = bufStart + cur;
        const quint8* p = win + cur;
        if (abs > qint64(reps[0]) && p[0] == p[-qint64(reps[0]) - 1] &&
            shortRepPrice(state, int(abs) & (kPosStatesMax - 1)) < literalPrice(cur, state, reps[0]))
            putShortRep(cur);
        else
            putLiteral(cur);
        ++cur;
    }

    void chooseParse()
    {
        const qint64 abs = bufStart + cur;
        if (abs > 0) {
            const qint64 block = abs - (blockEnd - kBlock);
            const bool shallow = longBytes * 100 >= block * 85;
            weigh = longBytes * 100 < block * 90;
            depthStart = shallow ? kShallowDepth : kDepth;
            depthInside = shallow ? kShallowDepthInside : kDepthInside;
        }
        blockEnd = abs + kBlock;
        longBytes = 0;
    }

    // Drops what lies beyond the dictionary behind cur.
    void slide()
    {
        const qint64 drop = cur - qint64(reach);
        if (drop <= 0)
            return;
        std::memmove(buf.get(), buf.get() + drop, size_t(filled - drop));
        bufStart += drop;
        cur -= drop;
        filled -= drop;
    }

    // Codes symbols, the parse chosen block by block, until cur reaches limit.
    void packTo(qint64 limit)
    {
        while (cur < limit) {
            if (bufStart + cur >= blockEnd && !haveNext)
                chooseParse();
            if (weigh)
                stepOptimal();
            else
                step();
        }
    }

    void encode(const char* data, qint64 size, bool last, QByteArray* out)
    {
        if (finished)
            return;
        if (!buf)
            buf.reset(new quint8[size_t(cap)]);
        if (filled > 0 && win != buf.get())
            return; // (a stream packed in place)
        win = buf.get();
        sink = out;
        for (;;) {
            if (size > 0 && filled == cap)
                slide();
            const qint64 n = std::min(size, cap - filled);
            if (n > 0) {
                std::memcpy(buf.get() + filled, data, size_t(n));
                filled += n;
                data += n;
                size -= n;
            }
            const bool final = last && size == 0;
            // a stretch weighed at once reaches this far ahead
            const qint64 limit = final ? filled : filled - (kStretch + 2 * kMaxMatch + 2);
            packTo(limit);
            if (final) {
                finish();
                finished = true;
                break;
            }
            if (size == 0)
                break;
        }
        if (!lzma2)
            flushOut(); // (a chunk goes out whole when it ends)
        sink = nullptr;
    }

    // The stream's bytes so far in the caller's memory, read where they are (more of them at
    // every call); stopped() is asked now and then.
    bool encodeInPlace(const quint8* data, qint64 available, bool last, QByteArray* out, const std::function<bool()>& stopped)
    {
        if (finished || bufStart != 0 || (filled > 0 && win != data) || available < filled)
            return false; // (not a stream packed in place)
        win = data;
        filled = available;
        sink = out;
        constexpr qint64 kAsk = 1 << 20; // bytes between two questions
        // a stretch weighed at once reaches this far ahead
        const qint64 end = last ? filled : filled - (kStretch + 2 * kMaxMatch + 2);
        bool whole = true;
        while (cur < end) {
            if (stopped && stopped()) {
                whole = false;
                break;
            }
            packTo(std::min(end, cur + kAsk));
        }
        if (whole && last)
            finish();
        finished = !whole || last;
        if (!lzma2)
            flushOut();
        sink = nullptr;
        return whole;
    }
};

TLzmaEncoder::TLzmaEncoder(quint32 dictSize, qint64 expectedSize, TFormat format)
    : d(std::make_unique<TImpl>(std::max<quint32>(dictSize, 4096), expectedSize, format == TFormat::Lzma2))
{
}

TLzmaEncoder::~TLzmaEncoder() = default;

quint32 TLzmaEncoder::DictionarySize() const
{
    return d->dictSize;
}

QByteArray TLzmaEncoder::Properties() const
{
    if (d->lzma2)
        return QByteArray(1, char(Lzma2DictionaryByte(d->dictSize)));
    QByteArray p(5, '\0');
    p[0] = char((kPb * 5 + kLp) * 9 + kLc);
    for (int i = 0; i < 4; ++i)
        p[1 + i] = char(quint8(d->dictSize >> (8 * i)));
    return p;
}

bool TLzmaEncoder::EncodeInPlace(const char* data, qint64 available, bool last, QByteArray* out, const std::function<bool()>& stopped)
{
    return d->encodeInPlace(reinterpret_cast<const quint8*>(data), available, last, out, stopped);
}

void TLzmaEncoder::Restart()
{
    d->restart();
}

void TLzmaEncoder::Encode(const char* data, qint64 size, bool last, QByteArray* out)
{
    d->encode(data, size, last, out);
}

quint64 TLzmaEncoder::MemoryUsage(quint32 dictSize, qint64 expectedSize)
{
    const quint32 reach = reachFor(std::max<quint32>(dictSize, 4096), expectedSize);
    return sizeof(TImpl) + windowBytes(reach) + (quint64(1) << hashBitsFor(reach)) * 4 + quint64(ceilPow2(reach)) * 4;
}

quint64 TLzmaEncoder::MemoryUsageInPlace(quint32 dictSize, qint64 size)
{
    const quint32 reach = reachFor(std::max<quint32>(dictSize, 4096), size);
    return sizeof(TImpl) + (quint64(1) << hashBitsFor(reach)) * 4 + quint64(ceilPow2(reach)) * 4;
}

quint8 TLzmaEncoder::Lzma2DictionaryByte(quint32 dictSize)
{
    for (quint32 p = 0; p < 40; ++p)
        if (quint64(dictSize) <= (quint64(2 | (p & 1)) << (p / 2 + 11)))
            return quint8(p);
    return 40; // 4 GiB - 1
}

} // namespace vc::service
