// The rows of pixels the hot loops work on, in SSE2 (the x86-64 baseline)
// where it is there and in plain C++ everywhere else.
//
// Keyed_row: one row of a colour-keyed copy (key 0): every non-zero source
// byte replaces the destination byte, a zero leaves it. The SSE2 form takes
// 16 pixels at a time and skips what it need not touch: a block all
// transparent is neither read nor written on the screen, a block all opaque
// is stored whole; only mixed blocks are blended. Other targets take the
// plain loop, which their compilers vectorise as they can.
//
// Xrgb_row: one row of 8-bit pixels into 32-bit colours, two neighbouring
// pixels a look-up in a table of every pair's colours, 16 pixels a step;
// Xrgb_rows_doubled the same row at twice its width and height.
//
// Next_pixel: where the next opaque (or the next transparent) pixel of a row
// is, 16 pixels a test.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline void Keyed_row_plain(uint8_t* __restrict dst, const uint8_t* __restrict src, int count)
{
    for (int x = 0; x < count; ++x)
        dst[x] = src[x] ? src[x] : dst[x];
}

#if defined(__SSE2__)
inline void Keyed_block(uint8_t* dst, const uint8_t* src)
{
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i clear = _mm_cmpeq_epi8(s, _mm_setzero_si128());
    const int mask = _mm_movemask_epi8(clear);
    if (mask == 0xFFFF)
        return;
    __m128i out = s;
    if (mask != 0) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        out = _mm_or_si128(_mm_and_si128(clear, d), s);  // s is 0 wherever d is kept
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}
#endif

// dst and src must not overlap.
inline void Keyed_row(uint8_t* __restrict dst, const uint8_t* __restrict src, int count)
{
#if defined(__SSE2__)
    int x = 0;
    for (; x + 16 <= count; x += 16)
        Keyed_block(dst + x, src + x);
    dst += x;
    src += x;
    count -= x;
#endif
    Keyed_row_plain(dst, src, count);
}

// The colours of every pair of neighbouring pixels: entry (right << 8) | left
// holds the left pixel's colour in its low 32 bits and the right one's in its
// high 32 bits, so that one look-up gives two pixels.
constexpr int XRGB_PAIRS = 256 * 256;

inline void Xrgb_pairs_make(uint64_t* pairs, const uint32_t* lut)
{
    for (int right = 0; right < 256; ++right) {
        const uint64_t high = uint64_t(lut[right]) << 32;
        uint64_t* row = pairs + right * 256;
        for (int left = 0; left < 256; ++left)
            row[left] = high | lut[left];
    }
}

inline void Xrgb_row_plain(uint32_t* __restrict dst, const uint8_t* __restrict src, const uint64_t* pairs,
                           const uint32_t* lut, int count)
{
    int x = 0;
    for (; x + 2 <= count; x += 2) {
        const uint64_t both = pairs[src[x] | src[x + 1] << 8];
        dst[x] = static_cast<uint32_t>(both);
        dst[x + 1] = static_cast<uint32_t>(both >> 32);
    }
    if (x < count)
        dst[x] = lut[src[x]];
}

#if defined(__SSE2__)
// The four pixels of the two pairs whose indices are the 16-bit words k and
// k + 1 of i (x86 is little-endian: the word's low byte is the left pixel).
inline __m128i Xrgb_four(uint64_t i, int k, const uint64_t* pairs)
{
    auto pair = [&](int n) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pairs + ((i >> (16 * (k + n))) & 0xFFFF)));
    };
    return _mm_unpacklo_epi64(pair(0), pair(1));
}
#endif

// Sixteen pixels a step from two loads of their indices, two pixels a look-up
// in the pair table, the colours stored 128 bits at a time. The pair table
// is 512 KB, but a screen of the game's art uses a few thousand of its pairs,
// so that the look-ups stay in the nearest caches.
inline void Xrgb_row(uint32_t* __restrict dst, const uint8_t* __restrict src, const uint64_t* pairs,
                     const uint32_t* lut, int count)
{
#if defined(__SSE2__)
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        uint64_t i, j;
        std::memcpy(&i, src + x, sizeof i);
        std::memcpy(&j, src + x + 8, sizeof j);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), Xrgb_four(i, 0, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 4), Xrgb_four(i, 2, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 8), Xrgb_four(j, 0, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 12), Xrgb_four(j, 2, pairs));
    }
    dst += x;
    src += x;
    count -= x;
#endif
    Xrgb_row_plain(dst, src, pairs, lut, count);
}

// One row at twice its width and height: each pixel's colour twice, from a
// table of each colour doubled into 64 bits, into two rows at once. With
// SSE2 and both rows on 16-byte boundaries the stores go past the caches
// (the window's pixels are read next by the display, not by us), which
// saves reading the rows in before they are written.
inline void Xrgb_rows_doubled(uint32_t* __restrict top, uint32_t* __restrict bottom, const uint8_t* __restrict src,
                              const uint64_t* doubles, int count)
{
    int x = 0;
#if defined(__SSE2__)
    const bool aligned = ((reinterpret_cast<uintptr_t>(top) | reinterpret_cast<uintptr_t>(bottom)) & 15) == 0;
    auto two = [&](int at) {
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(doubles + src[at])),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(doubles + src[at + 1])));
    };
    for (; x + 8 <= count; x += 8) {
        const __m128i c0 = two(x), c1 = two(x + 2), c2 = two(x + 4), c3 = two(x + 6);
        __m128i* t = reinterpret_cast<__m128i*>(top + 2 * x);
        __m128i* b = reinterpret_cast<__m128i*>(bottom + 2 * x);
        if (aligned) {
            _mm_stream_si128(t, c0), _mm_stream_si128(t + 1, c1), _mm_stream_si128(t + 2, c2), _mm_stream_si128(t + 3, c3);
            _mm_stream_si128(b, c0), _mm_stream_si128(b + 1, c1), _mm_stream_si128(b + 2, c2), _mm_stream_si128(b + 3, c3);
        } else {
            _mm_storeu_si128(t, c0), _mm_storeu_si128(t + 1, c1), _mm_storeu_si128(t + 2, c2), _mm_storeu_si128(t + 3, c3);
            _mm_storeu_si128(b, c0), _mm_storeu_si128(b + 1, c1), _mm_storeu_si128(b + 2, c2), _mm_storeu_si128(b + 3, c3);
        }
    }
    if (aligned)
        _mm_sfence();
#endif
    for (size_t at = static_cast<size_t>(x); static_cast<int>(at) < count; ++at) {
        std::memcpy(top + 2 * at, doubles + src[at], sizeof(uint64_t));
        std::memcpy(bottom + 2 * at, doubles + src[at], sizeof(uint64_t));
    }
}

// Whether any of the 16 pixels at p has one of the count values.
inline bool Piece_holds_any(const uint8_t* p, const uint8_t* values, int count)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hit = _mm_setzero_si128();
    for (int k = 0; k < count; ++k)
        hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(values[k]))));
    return _mm_movemask_epi8(hit) != 0;
#else
    for (int x = 0; x < 16; ++x)
        for (int k = 0; k < count; ++k)
            if (p[x] == values[k])
                return true;
    return false;
#endif
}

// The first column from `from` on whose pixel is opaque (non-zero) when
// `opaque`, transparent (zero) otherwise; count when there is none.
inline int Next_pixel(const uint8_t* row, int from, int count, bool opaque)
{
#if defined(__SSE2__)
    for (; from + 16 <= count; from += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + from));
        const unsigned clear = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
        const unsigned wanted = opaque ? ~clear & 0xFFFFu : clear;
        if (wanted)
            return from + std::countr_zero(wanted);
    }
#endif
    while (from < count && (row[from] != 0) != opaque)
        ++from;
    return from;
}
