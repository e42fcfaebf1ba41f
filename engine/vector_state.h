// Code built for wider vector registers (maths libraries, image conversions) may leave their upper
// halves in use. Until they are cleared, every plain floating-point instruction of the engine
// waits on them, which made runs in a windowed process several times slower than the same runs
// alone. Runs clear that state as they start and after they call the host.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace zolt {

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx")]] inline void zeroUpperHalves() { _mm256_zeroupper(); }

inline void clearUpperVectorState() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) zeroUpperHalves();
}
#else
inline void clearUpperVectorState() {}
#endif

}  // namespace zolt
