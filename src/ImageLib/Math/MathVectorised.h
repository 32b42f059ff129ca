#pragma once

/// Marks a hot loop that is compiled twice, for AVX2 and for plain x86-64; the loader picks one. Neither
/// fuses nor reorders arithmetic, so both give the same bits. A function so marked must not throw.
/// (ThreadSanitizer is not yet running when the loader picks, so its builds have the plain form only.)
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define MATH_VECTORISED __attribute__((target_clones("avx2", "default"), flatten))
#else
#define MATH_VECTORISED
#endif
