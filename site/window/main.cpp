// The practice table as a window program, for watching and for the end-to-end run.
//   practice_table [--seed N] [--log FILE] [--box-rate R] [--pace-ms MS] [--trick-ms MS] [--box-ms MS]
//                  [--size WxH] [--resizable]
#include "site/render/table_renderer.h"
#include "site/session/engine_command_line.h"
#include "site/window/practice_table_widget.h"

#include <QApplication>
#include <QCommandLineParser>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// "WxH" as a window size large enough to show the whole table, which is drawn at a fixed place.
std::optional<SIZE> WindowSize(const QString& text)
{
    const QStringList parts = text.split('x');
    if (parts.size() != 2) return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const SIZE size{parts[0].toInt(&widthOk), parts[1].toInt(&heightOk)};
    const bool fits = size.cx >= site::kDefaultWindowSize.cx && size.cy >= site::kDefaultWindowSize.cy &&
                      size.cx <= 8192 && size.cy <= 8192;
    if (!widthOk || !heightOk || !fits) return std::nullopt;
    return size;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The window's class, as a game site's browser window shows it.
    QApplication::setApplicationName("Chrome_WidgetWin_1");

    QCommandLineParser parser;
    parser.setApplicationDescription("A Euchre table to practise against.");
    parser.addHelpOption();
    const site::EngineCommandLine engineOptions(parser);
    const QCommandLineOption sizeOption("size", "Size of the window, as a browser window's.", "WxH", "1000x750");
    const QCommandLineOption resizableOption("resizable", "Let the window take any size, as a browser's does.");
    parser.addOptions({sizeOption, resizableOption});
    parser.process(application);

    const std::optional<site::EngineOptions> options = engineOptions.Options(parser, "practice_table");
    if (!options) return 2;
    const std::optional<SIZE> windowSize = WindowSize(parser.value(sizeOption));
    if (!windowSize) {
        std::cerr << "practice_table: --size takes WxH, at least 1000x750 and at most 8192x8192\n";
        return 2;
    }
    std::unique_ptr<std::ofstream> log;
    if (!engineOptions.OpenLog(parser, "practice_table", log)) return 1;

    site::PracticeTableWidget window(*options, log.get(), *windowSize);
    if (parser.isSet(resizableOption)) {
        window.setMinimumSize(1, 1);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(windowSize->cx, windowSize->cy);
    }
    window.show();
    return QApplication::exec();
}
