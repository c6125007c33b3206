#include "match/vector_state.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KASUBERU_HAS_VZEROUPPER 1
#endif

namespace kasuberu {

#ifdef KASUBERU_HAS_VZEROUPPER
namespace {

// Compiled for AVX alone, and only called once the processor has been found to support it.
__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

} // namespace
#endif

void ClearUpperVectorState()
{
#ifdef KASUBERU_HAS_VZEROUPPER
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) {
        ZeroUpper();
    }
#endif
}

} // namespace kasuberu
