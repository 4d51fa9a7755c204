#include "platform/sim/sim_desktop.h"

#include "platform/sim/rect_math.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform {

using namespace sim_detail;

namespace {

// Larger captures are refused as unreadable rather than exhausting memory.
constexpr std::int64_t kMaxCapturePixels = std::int64_t{1} << 26;

// Fills `image` (reusing its memory) with the background of `captured`: the desktop colour where
// it lies on the screen, black elsewhere.
void FillBackground(const RECT& captured, const RECT& screen, std::uint32_t desktopPixel, Image& image)
{
    image.width = captured.Width();
    image.height = captured.Height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const RECT onScreen = Intersect(captured, screen);
    for (int y = 0; y < image.height; ++y) {
        std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        const int screenY = captured.top + y;
        if (IsRectEmpty(onScreen) || screenY < onScreen.top || screenY >= onScreen.bottom) {
            std::fill(row, row + image.width, 0u);
            continue;
        }
        const int firstOn = onScreen.left - captured.left;
        const int endOn = onScreen.right - captured.left;
        std::fill(row, row + firstOn, 0u);
        std::fill(row + firstOn, row + endOn, desktopPixel);
        std::fill(row + endOn, row + image.width, 0u);
    }
}

// Copies the part of `canvas` (placed at `canvasOrigin` on the screen) inside `area` into `image`
// (placed at `imageOrigin`).
void Blit(const Image& canvas, POINT canvasOrigin, const RECT& area, Image& image, POINT imageOrigin)
{
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = canvas.pixels.data() + static_cast<std::size_t>(y - canvasOrigin.y) * canvas.width +
                                    (area.left - canvasOrigin.x);
        std::copy(from, from + area.Width(), &image.At(area.left - imageOrigin.x, y - imageOrigin.y));
    }
}

bool IsWellFormed(const Image& canvas)
{
    return canvas.width > 0 && canvas.height > 0 &&
           canvas.pixels.size() == static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
}

}  // namespace

bool SimDesktop::Capture(const RECT& screenRect, Image& out) const
{
    // The hook runs first, with the lock released, so it may change the scene being captured.
    SimCaptureHook hook;
    {
        std::scoped_lock lock(mutex_);
        hook = captureHook_;
    }
    if (hook) {
        hook(screenRect);
    }
    const std::int64_t width = std::int64_t{screenRect.right} - screenRect.left;
    const std::int64_t height = std::int64_t{screenRect.bottom} - screenRect.top;
    if (IsRectEmpty(screenRect) || height > kMaxCapturePixels / width) {
        out = Image{};
        return false;
    }
    std::vector<PaintJob> jobs;
    RECT screen;
    std::uint32_t desktopPixel = 0;
    {
        std::scoped_lock lock(mutex_);
        if (captureFails_) {
            out = Image{};
            return false;
        }
        screen = RECT{0, 0, screenSize_.cx, screenSize_.cy};
        desktopPixel = PixelFromColor(desktopColor_);
        constexpr int kFar = std::numeric_limits<int>::max();
        const RECT everywhere{-kFar, -kFar, kFar, kFar};
        for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
            CollectPaintJobs(*it, everywhere, jobs);
        }
    }

    // The capture is composed in the caller's image, whose memory is reused.
    FillBackground(screenRect, screen, desktopPixel, out);
    // Painters run with the lock released, so they may call back into the desktop.
    for (const PaintJob& job : jobs) {
        const RECT area = Intersect(Intersect(job.clip, screen), screenRect);
        if (IsRectEmpty(area)) {
            continue;  // nothing of the window shows in the capture
        }
        const POINT canvasOrigin{job.screenRect.left, job.screenRect.top};
        if (job.picture) {
            if (job.picture->width == job.screenRect.Width() && job.picture->height == job.screenRect.Height() &&
                IsWellFormed(*job.picture)) {
                Blit(*job.picture, canvasOrigin, area, out, POINT{screenRect.left, screenRect.top});
            }
            continue;
        }
        Image canvas = TakeCanvas();
        canvas.width = job.screenRect.Width();
        canvas.height = job.screenRect.Height();
        canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height),
                             PixelFromColor(job.background));
        if (job.painter) {
            job.painter(canvas);
        }
        if (IsWellFormed(canvas)) {  // a painter that broke its canvas shows nothing
            const RECT canvasOnScreen{canvasOrigin.x, canvasOrigin.y, canvasOrigin.x + canvas.width,
                                      canvasOrigin.y + canvas.height};
            Blit(canvas, canvasOrigin, Intersect(area, canvasOnScreen), out, POINT{screenRect.left, screenRect.top});
        }
        ReturnCanvas(std::move(canvas));
    }
    return true;
}

Image SimDesktop::TakeCanvas() const
{
    std::scoped_lock lock(mutex_);
    if (canvasPool_.empty()) {
        return Image{};
    }
    Image canvas = std::move(canvasPool_.back());
    canvasPool_.pop_back();
    return canvas;
}

void SimDesktop::ReturnCanvas(Image canvas) const
{
    std::scoped_lock lock(mutex_);
    canvasPool_.push_back(std::move(canvas));
}

void SimDesktop::CollectPaintJobs(HWND window, const RECT& clip, std::vector<PaintJob>& out) const
{
    const Window& current = *Find(window);
    const RECT screenRect = ScreenRectOf(current);
    if (!IsShown(current) || IsRectEmpty(screenRect)) {
        return;  // nothing of it or its children shows
    }
    out.push_back(PaintJob{screenRect, Intersect(clip, screenRect), current.params.background, current.params.painter,
                           current.params.picture});
    const RECT childClip = Intersect(clip, ClientScreenRectOf(current));
    for (auto it = current.children.rbegin(); it != current.children.rend(); ++it) {
        CollectPaintJobs(*it, childClip, out);
    }
}

}  // namespace platform
