// The practice table as a window program, for watching and for the end-to-end run.
//   practice_table [--seed N] [--log FILE] [--box-rate R] [--pace-ms MS] [--trick-ms MS] [--box-ms MS]
#include "site/session/engine_command_line.h"
#include "site/window/practice_table_widget.h"

#include <QApplication>
#include <QCommandLineParser>

#include <fstream>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The window's class, as a game site's browser window shows it.
    QApplication::setApplicationName("Chrome_WidgetWin_1");

    QCommandLineParser parser;
    parser.setApplicationDescription("A Euchre table to practise against.");
    parser.addHelpOption();
    const site::EngineCommandLine engineOptions(parser);
    parser.process(application);

    const std::optional<site::EngineOptions> options = engineOptions.Options(parser, "practice_table");
    if (!options) return 2;
    std::unique_ptr<std::ofstream> log;
    if (!engineOptions.OpenLog(parser, "practice_table", log)) return 1;

    site::PracticeTableWidget window(*options, log.get());
    window.show();
    return QApplication::exec();
}
