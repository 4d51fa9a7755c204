// The window-area template search side by side with OpenCV's matchTemplate, on practice-table
// screens: each anchor picture searched with the table search's tolerances in every area the table
// search looks in. OpenCV scores every position by its squared difference; the first position in
// the same scan order whose score allows every channel to be within the tolerance, and whose
// pixels then pass the per-channel test, is its hit. Both must find the same hits, or the run
// stops with an error.
#include "platform/image.h"
#include "platform/resources.h"
#include "screen/locator_anchors.h"
#include "screen/locator_search_areas.h"
#include "screen/template_search.h"
#include "screen/window_snapshot.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct SearchCase {
    platform::Image area;
    platform::Image templ;
    int tolerance;
    // The same two pictures as OpenCV takes them best: three 8-bit channels, made once.
    cv::Mat areaMat;
    cv::Mat templateMat;
};

cv::Mat BgrOf(const platform::Image& image)
{
    // Blue, green, red and a byte that carries nothing: four 8-bit channels, the last dropped.
    const cv::Mat withUnusedByte(image.height, image.width, CV_8UC4, const_cast<std::uint32_t*>(image.pixels.data()));
    cv::Mat bgr;
    cv::cvtColor(withUnusedByte, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

// The practice table's screens: a table in the middle of a hand, and a box with an orange button.
std::vector<site::TableView> Screens()
{
    site::TableView hand;
    hand.hand = {{{11, site::kHearts}, true}, {{9, site::kSpades}, false}, {{14, site::kHearts}, true}};
    hand.slots[site::kWest] = site::Slot{site::SlotKind::kFace, {10, site::kHearts}};
    hand.trump = site::TrumpIndicator{site::kHearts, site::kEast, 1};
    site::TableView box = hand;
    box.box = site::BoxKind::kOrangeBox;
    return {hand, box};
}

// Every anchor in every area of the six rotating phases and around the table origin, on each screen.
const std::vector<SearchCase>& Cases()
{
    static const std::vector<SearchCase> cases = [] {
        constexpr SIZE kWindow{1000, 750};
        const std::pair<int, int> anchors[] = {
            {screen::kTableCornerPicture, screen::kTableAnchorTolerance},
            {screen::kHelpBadgePicture, screen::kTableAnchorTolerance},
            {screen::kButtonEdgePicture, screen::kButtonEdgeTolerance},
            {screen::kButtonEdgeAltPicture, screen::kButtonEdgeTolerance},
        };
        std::vector<SearchCase> all;
        for (const site::TableView& view : Screens()) {
            const platform::Image page = site::RenderPage(view, kWindow, site::kDefaultTableOrigin);
            for (int phase = screen::kFirstSearchPhase; phase <= screen::kTrackingSearchPhase; ++phase) {
                const RECT area = screen::SearchArea(phase, kWindow, site::kDefaultTableOrigin);
                platform::Image cut;
                screen::CropBitmap(page, area.left, area.top, area.right, area.bottom, cut);
                for (const auto& [picture, tolerance] : anchors) {
                    platform::Image templ = platform::LoadBitmapResource(picture);
                    all.push_back(SearchCase{cut, templ, tolerance, BgrOf(cut), BgrOf(templ)});
                }
            }
        }
        return all;
    }();
    return cases;
}

bool WithinTolerance(const platform::Image& area, const platform::Image& templ, int x, int y, int tolerance)
{
    for (int ty = 0; ty < templ.height; ++ty) {
        for (int tx = 0; tx < templ.width; ++tx) {
            const std::uint32_t a = area.At(x + tx, y + ty);
            const std::uint32_t t = templ.At(tx, ty);
            for (int shift = 0; shift <= 16; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((t >> shift) & 0xFF)) > tolerance)
                    return false;
        }
    }
    return true;
}

// OpenCV's answer: squared differences everywhere, then the first position in scan order whose
// score leaves room for every channel to be within the tolerance and whose pixels are.
std::optional<POINT> FindWithOpenCv(const SearchCase& search, cv::Mat& scores)
{
    const platform::Image& area = search.area;
    const platform::Image& templ = search.templ;
    if (templ.width > area.width || templ.height > area.height) return std::nullopt;
    cv::matchTemplate(search.areaMat, search.templateMat, scores, cv::TM_SQDIFF);
    const double bound = 3.0 * templ.width * templ.height * search.tolerance * search.tolerance + 0.5;
    for (int y = 0; y < scores.rows; ++y) {
        const float* row = scores.ptr<float>(y);
        for (int x = 0; x < scores.cols; ++x)
            if (row[x] <= bound && WithinTolerance(area, templ, x, y, search.tolerance))
                return POINT{x + templ.width / 2, y + templ.height / 2};
    }
    return std::nullopt;
}

std::optional<POINT> FindWithTemplateSearch(const SearchCase& search)
{
    POINT hit;
    if (!screen::FindTemplate(search.area, search.templ, hit, search.tolerance)) return std::nullopt;
    return hit;
}

// Both must give the same hits, and find something somewhere, or the comparison means nothing.
bool SameHits()
{
    cv::Mat scores;
    int found = 0;
    for (const SearchCase& search : Cases()) {
        const std::optional<POINT> ours = FindWithTemplateSearch(search);
        if (ours != FindWithOpenCv(search, scores)) return false;
        found += ours ? 1 : 0;
    }
    return found > 0;
}

void TemplateSearchOnPracticeScreens(benchmark::State& state)
{
    if (!SameHits()) {
        state.SkipWithError("the template search and OpenCV found different hits");
        return;
    }
    for (auto _ : state)
        for (const SearchCase& search : Cases()) benchmark::DoNotOptimize(FindWithTemplateSearch(search));
}
BENCHMARK(TemplateSearchOnPracticeScreens)->Unit(benchmark::kMillisecond);

void OpenCvMatchTemplateOnPracticeScreens(benchmark::State& state)
{
    if (!SameHits()) {
        state.SkipWithError("the template search and OpenCV found different hits");
        return;
    }
    // One core, as the benchmarks are measured: OpenCV's worker threads would only take turns on it.
    cv::setNumThreads(1);
    cv::Mat scores;
    for (auto _ : state)
        for (const SearchCase& search : Cases()) benchmark::DoNotOptimize(FindWithOpenCv(search, scores));
    // scripts/bench.sh prints this benchmark's time over the one named here.
    state.SetLabel("peer of TemplateSearchOnPracticeScreens");
}
BENCHMARK(OpenCvMatchTemplateOnPracticeScreens)->Unit(benchmark::kMillisecond);

}  // namespace
