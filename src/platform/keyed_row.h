// One row of a colour-keyed copy (key 0): every non-zero source byte replaces
// the destination byte, a zero leaves it. The SSE2 form (the x86-64 baseline)
// takes 16 pixels at a time and skips what it need not touch: a block all
// transparent is neither read nor written on the screen, a block all opaque
// is stored whole; only mixed blocks are blended. Other targets take the
// plain loop, which their compilers vectorise as they can.
#pragma once

#include <cstdint>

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
