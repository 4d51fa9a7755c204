// Speed of the two picture matchers on the sizes the program searches: a 13 x 13 anchor over a
// 500 x 375 window area, and reference pictures tested over a 410 x 390 game-area capture.
#include "platform/image.h"
#include "screen/ext_bitmap.h"
#include "screen/template_search.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A picture of varied colours, like a rendered table: no two neighbours alike.
platform::Image Varied(int width, int height, int seed)
{
    platform::Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uint32_t state = 2463534242u + static_cast<std::uint32_t>(seed);
    for (std::uint32_t& pixel : image.pixels) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        pixel = state & 0x00FFFFFF;
    }
    return image;
}

platform::Image Solid(int width, int height, std::uint32_t pixel)
{
    return platform::Image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

// The usual case: the anchor is not in the area and most candidates fail at their first pixels.
void FindTemplateNoMatch(benchmark::State& state)
{
    const platform::Image area = Varied(500, 375, 1);
    const platform::Image templ = Varied(13, 13, 2);
    for (auto _ : state) {
        POINT out;
        benchmark::DoNotOptimize(screen::FindTemplate(area, templ, out, 25));
    }
}
BENCHMARK(FindTemplateNoMatch)->Unit(benchmark::kMillisecond);

// The worst case: a uniform area that every candidate matches up to the template's last pixel.
void FindTemplateNearMissEverywhere(benchmark::State& state)
{
    const platform::Image area = Solid(500, 375, 0x00336699);
    platform::Image templ = Solid(13, 13, 0x00336699);
    templ.At(12, 12) = 0x00FFFFFF;
    for (auto _ : state) {
        POINT out;
        benchmark::DoNotOptimize(screen::FindTemplate(area, templ, out, 25));
    }
}
BENCHMARK(FindTemplateNearMissEverywhere)->Unit(benchmark::kMillisecond);

// A reference picture tested at every position of the capture, as the table reader scans; no match.
void MatchAtScanOfTheCapture(benchmark::State& state)
{
    screen::CExtBitmap capture;
    capture.Attach(Varied(410, 390, 3));
    screen::CExtBitmap reference;
    reference.Attach(Varied(13, 13, 4));
    for (auto _ : state) {
        int matches = 0;
        for (int y = 0; y + 13 <= 390; ++y)
            for (int x = 0; x + 13 <= 410; ++x) matches += reference.MatchAt(capture, x, y, 0x00FFFFFF, 60.0) ? 1 : 0;
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(MatchAtScanOfTheCapture)->Unit(benchmark::kMillisecond);

// One full comparison: a 60 x 80 card-sized reference that matches, every pixel compared.
void MatchAtFullMatch(benchmark::State& state)
{
    const platform::Image table = Varied(410, 390, 5);
    platform::Image card{60, 80, std::vector<std::uint32_t>(60 * 80)};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x) card.At(x, y) = table.At(100 + x, 200 + y);
    screen::CExtBitmap capture;
    capture.Attach(table);
    screen::CExtBitmap reference;
    reference.Attach(card);
    for (auto _ : state) benchmark::DoNotOptimize(reference.MatchAt(capture, 100, 200, 0x00FFFFFF, 60.0));
}
BENCHMARK(MatchAtFullMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
