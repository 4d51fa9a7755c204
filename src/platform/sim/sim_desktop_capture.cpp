#include "platform/sim/sim_desktop.h"

#include "platform/sim/rect_math.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace platform {

using namespace sim_detail;

namespace {

// Larger captures are refused as unreadable rather than exhausting memory.
constexpr std::int64_t kMaxCapturePixels = std::int64_t{1} << 26;

// Pixels of `captured` on the screen show the desktop colour, the rest black.
Image Background(const RECT& captured, const RECT& screen, std::uint32_t desktopPixel)
{
    Image image{captured.Width(), captured.Height(), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool onScreen = PtInRect(screen, POINT{captured.left + x, captured.top + y});
            image.At(x, y) = onScreen ? desktopPixel : 0;
        }
    }
    return image;
}

// Copies the part of `canvas` (placed at `canvasOrigin` on the screen) inside `area` into `image`
// (placed at `imageOrigin`).
void Blit(const Image& canvas, POINT canvasOrigin, const RECT& area, Image& image, POINT imageOrigin)
{
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            image.At(x - imageOrigin.x, y - imageOrigin.y) = canvas.At(x - canvasOrigin.x, y - canvasOrigin.y);
        }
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
    out = Image{};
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
        return false;
    }
    std::vector<PaintJob> jobs;
    RECT screen;
    std::uint32_t desktopPixel = 0;
    {
        std::scoped_lock lock(mutex_);
        if (captureFails_) {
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

    Image image = Background(screenRect, screen, desktopPixel);
    // Painters run with the lock released, so they may call back into the desktop.
    for (const PaintJob& job : jobs) {
        Image canvas{job.screenRect.Width(), job.screenRect.Height(), {}};
        canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height),
                             PixelFromColor(job.background));
        if (job.painter) {
            job.painter(canvas);
        }
        if (!IsWellFormed(canvas)) {
            continue;  // a painter that broke its canvas shows nothing
        }
        const POINT canvasOrigin{job.screenRect.left, job.screenRect.top};
        const RECT canvasOnScreen{canvasOrigin.x, canvasOrigin.y, canvasOrigin.x + canvas.width,
                                  canvasOrigin.y + canvas.height};
        const RECT area = Intersect(Intersect(Intersect(job.clip, canvasOnScreen), screen), screenRect);
        Blit(canvas, canvasOrigin, area, image, POINT{screenRect.left, screenRect.top});
    }
    out = std::move(image);
    return true;
}

void SimDesktop::CollectPaintJobs(HWND window, const RECT& clip, std::vector<PaintJob>& out) const
{
    const Window& current = *Find(window);
    const RECT screenRect = ScreenRectOf(current);
    if (!IsShown(current) || IsRectEmpty(screenRect)) {
        return;  // nothing of it or its children shows
    }
    out.push_back(PaintJob{screenRect, Intersect(clip, screenRect), current.params.background, current.params.painter});
    const RECT childClip = Intersect(clip, ClientScreenRectOf(current));
    for (auto it = current.children.rbegin(); it != current.children.rend(); ++it) {
        CollectPaintJobs(*it, childClip, out);
    }
}

}  // namespace platform
