#include "status_pane.h"

#include "picture_search.h"

#include "app/main/main_dialog.h"
#include "ui/widgets/skin_dialog.h"

#include <QImage>

namespace soak {
namespace {

// The main dialog's client area, which the skin fills.
constexpr SIZE kDialogSize{227, 328};
// The first pane as the skinned dialog lays it out in a client area of kDialogSize.
constexpr RECT kFirstPane{9, kDialogSize.cy - 20, kDialogSize.cx - 85, kDialogSize.cy - 2};
// Colour channels may differ this much between the offscreen paint and the screen.
constexpr int kTolerance = 8;

platform::Image ToImage(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    platform::Image image;
    image.width = rgb.width();
    image.height = rgb.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.At(x, y) = rgb.pixel(x, y) & 0x00FFFFFFu;
    return image;
}

}  // namespace

const std::vector<std::string>& StatusPaneTexts()
{
    static const std::vector<std::string> texts{"Game Not Found", " Waiting",        " waiting",
                                                "Playing",        "Monitoring game", "256 color mode is not supported"};
    return texts;
}

StatusPaneReader::StatusPaneReader()
{
    ui::CSkinDialog dialog(app::CEuchreDlg::IDD, app::CEuchreDlg::IDB_SKIN);
    dialog.resize(kDialogSize.cx, kDialogSize.cy);
    for (const std::string& text : StatusPaneTexts()) {
        dialog.SetStatusText(0, text.c_str(), FALSE);
        m_panes.push_back({text, e2e::Crop(ToImage(dialog.grab().toImage()), kFirstPane)});
    }
}

std::optional<std::string> StatusPaneReader::Read(const platform::Image& windowCapture) const
{
    for (const PaintedPane& painted : m_panes) {
        if (e2e::FindPicture(windowCapture, painted.pane, kTolerance)) return painted.text;
    }
    return std::nullopt;
}

}  // namespace soak
