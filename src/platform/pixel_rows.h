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
// Xrgb_row: one row of 8-bit pixels through a table of 256 32-bit colours,
// 16 pixels a step.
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

inline void Xrgb_row_plain(uint32_t* __restrict dst, const uint8_t* __restrict src, const uint32_t* lut, int count)
{
    for (int x = 0; x < count; ++x)
        dst[x] = lut[src[x]];
}

#if defined(__SSE2__)
// The colours of the four pixels whose indices are bytes 4k to 4k + 3 of i.
inline __m128i Xrgb_four(uint64_t i, int k, const uint32_t* lut)
{
    auto colour = [&](int n) { return _mm_cvtsi32_si128(static_cast<int>(lut[(i >> (8 * (4 * k + n))) & 255])); };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(colour(0), colour(1)), _mm_unpacklo_epi32(colour(2), colour(3)));
}
#endif

// Sixteen pixels a step from two loads of their indices; the colours are
// paired into 128-bit stores, made after all sixteen look-ups so that the
// look-ups need not wait on the stores.
inline void Xrgb_row(uint32_t* __restrict dst, const uint8_t* __restrict src, const uint32_t* lut, int count)
{
#if defined(__SSE2__)
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        uint64_t i, j;
        std::memcpy(&i, src + x, sizeof i);
        std::memcpy(&j, src + x + 8, sizeof j);
        const __m128i c0 = Xrgb_four(i, 0, lut), c1 = Xrgb_four(i, 1, lut);
        const __m128i c2 = Xrgb_four(j, 0, lut), c3 = Xrgb_four(j, 1, lut);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), c0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 4), c1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 8), c2);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 12), c3);
    }
    dst += x;
    src += x;
    count -= x;
#endif
    Xrgb_row_plain(dst, src, lut, count);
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
