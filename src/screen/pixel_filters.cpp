#include "screen/pixel_filters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace screen {

namespace {

constexpr int kLargestSquaredDistance = 3 * 255 * 255;
constexpr std::uint32_t kColorBits = 0x00FFFFFF;

#if defined(__SSE2__)
// Four lanes of all-ones (pass) or zero (fail) as four marks of 1 or 0.
void StoreMarks(__m128i lanes, std::uint8_t* marks)
{
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(lanes, lanes), lanes);
    const auto word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) & 0x01010101u;
    std::memcpy(marks, &word, sizeof word);
}

// The four pixels' squared distances to the reference, whose channels come widened to 16 bits:
// channels widened, differences squared and summed in pairs (the unused byte is cleared, so it
// adds nothing), then the pairs of each pixel added.
__m128i SquaredDistances(const std::uint32_t* fourPixels, __m128i wideReference)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i four = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(fourPixels)),
                                       _mm_set1_epi32(static_cast<int>(kColorBits)));
    const __m128i low = _mm_sub_epi16(_mm_unpacklo_epi8(four, zero), wideReference);
    const __m128i high = _mm_sub_epi16(_mm_unpackhi_epi8(four, zero), wideReference);
    const __m128 lowPairs = _mm_castsi128_ps(_mm_madd_epi16(low, low));
    const __m128 highPairs = _mm_castsi128_ps(_mm_madd_epi16(high, high));
    return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(lowPairs, highPairs, _MM_SHUFFLE(2, 0, 2, 0))),
                         _mm_castps_si128(_mm_shuffle_ps(lowPairs, highPairs, _MM_SHUFFLE(3, 1, 3, 1))));
}

__m128i Widened(std::uint32_t reference)
{
    return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(reference & kColorBits)), _mm_setzero_si128());
}
#endif

}  // namespace

void MarkWithinChannelTolerance(const std::uint32_t* pixels, int count, std::uint32_t reference, int tolerance,
                                std::uint8_t* marks)
{
    if (tolerance < 0) {
        std::fill(marks, marks + std::max(count, 0), std::uint8_t{0});
        return;
    }
    reference &= kColorBits;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: the absolute byte differences, less the tolerance with saturation,
    // are all zero exactly where every channel is within it.
    const __m128i references = _mm_set1_epi32(static_cast<int>(reference));
    const __m128i tolerances = _mm_set1_epi8(static_cast<char>(std::min(tolerance, 255)));
    const __m128i colorBits = _mm_set1_epi32(static_cast<int>(kColorBits));
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i difference = _mm_or_si128(_mm_subs_epu8(four, references), _mm_subs_epu8(references, four));
        const __m128i excess = _mm_and_si128(_mm_subs_epu8(difference, tolerances), colorBits);
        StoreMarks(_mm_cmpeq_epi32(excess, _mm_setzero_si128()), marks + i);
    }
#endif
    for (; i < count; ++i) marks[i] = WithinChannelTolerance(pixels[i], reference, tolerance) ? 1 : 0;
}

void MarkBothWithinSquaredDistance(const std::uint32_t* first, std::uint32_t firstReference,
                                   const std::uint32_t* second, std::uint32_t secondReference, int count,
                                   int maxSquaredDistance, std::uint8_t* marks)
{
    int i = 0;
#if defined(__SSE2__)
    // Four positions at a time; a lane passes when neither distance is above the bound.
    const __m128i firstWide = Widened(firstReference);
    const __m128i secondWide = Widened(secondReference);
    const __m128i bound = _mm_set1_epi32(maxSquaredDistance);
    for (; i + 4 <= count; i += 4) {
        const __m128i above = _mm_or_si128(_mm_cmpgt_epi32(SquaredDistances(first + i, firstWide), bound),
                                           _mm_cmpgt_epi32(SquaredDistances(second + i, secondWide), bound));
        StoreMarks(_mm_xor_si128(above, _mm_set1_epi32(-1)), marks + i);
    }
#endif
    for (; i < count; ++i)
        marks[i] = SquaredPixelDistance(first[i], firstReference) <= maxSquaredDistance &&
                           SquaredPixelDistance(second[i], secondReference) <= maxSquaredDistance
                       ? 1
                       : 0;
}

int MaxSquaredDistanceWithin(double maxDistance)
{
    // The Euclidean test fails a pixel only when sqrt(d) > maxDistance; NaN fails nothing.
    if (std::isnan(maxDistance) || maxDistance >= std::sqrt(static_cast<double>(kLargestSquaredDistance)))
        return kLargestSquaredDistance;
    if (maxDistance < 0.0) return -1;
    int bound = static_cast<int>(maxDistance * maxDistance);
    while (bound < kLargestSquaredDistance && std::sqrt(static_cast<double>(bound + 1)) <= maxDistance) ++bound;
    while (bound >= 0 && std::sqrt(static_cast<double>(bound)) > maxDistance) --bound;
    return bound;
}

}  // namespace screen
