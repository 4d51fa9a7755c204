// The practice table as a window program, for watching and for the end-to-end run.
//   practice_table [--seed N] [--log FILE] [--box-rate R] [--pace-ms MS] [--trick-ms MS] [--box-ms MS]
//                  [--resizable]
#include "site/window/practice_table_widget.h"

#include "site/render/table_renderer.h"

#include <QApplication>
#include <QCommandLineParser>

#include <fstream>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The window's class, as a game site's browser window shows it.
    QApplication::setApplicationName("Chrome_WidgetWin_1");

    QCommandLineParser parser;
    parser.setApplicationDescription("A Euchre table to practise against.");
    parser.addHelpOption();
    const QCommandLineOption seedOption("seed", "Seed of the deals and boxes.", "N", "1");
    const QCommandLineOption logOption("log", "Write the decision log (JSON lines) to FILE.", "FILE");
    const QCommandLineOption boxRateOption("box-rate", "Chance (0..1) that an occasion shows a box.", "R", "0.1");
    const QCommandLineOption paceOption("pace-ms", "Milliseconds between two moves of the other seats.", "MS", "700");
    const QCommandLineOption trickOption("trick-ms", "Milliseconds a finished trick stays on show.", "MS", "1500");
    const QCommandLineOption boxTimeOption("box-ms", "Milliseconds a box without a button stays up.", "MS", "3000");
    const QCommandLineOption resizableOption("resizable", "Let the window take any size, as a browser's does.");
    parser.addOptions({seedOption, logOption, boxRateOption, paceOption, trickOption, boxTimeOption, resizableOption});
    parser.process(application);

    bool ok = true;
    site::EngineOptions options;
    options.seed = parser.value(seedOption).toULongLong(&ok);
    bool rateOk = true;
    options.boxRate = parser.value(boxRateOption).toDouble(&rateOk);
    bool paceOk = true;
    options.paceMs = parser.value(paceOption).toUInt(&paceOk);
    bool trickOk = true;
    options.trickShowMs = parser.value(trickOption).toUInt(&trickOk);
    bool boxTimeOk = true;
    options.boxTimeoutMs = parser.value(boxTimeOption).toUInt(&boxTimeOk);
    if (!ok || !rateOk || !paceOk || !trickOk || !boxTimeOk || options.boxRate < 0.0 || options.boxRate > 1.0) {
        std::cerr << "practice_table: --seed, --box-rate (0..1), --pace-ms, --trick-ms and --box-ms take numbers\n";
        return 2;
    }

    std::unique_ptr<std::ofstream> log;
    if (parser.isSet(logOption)) {
        log = std::make_unique<std::ofstream>(parser.value(logOption).toStdString());
        if (!*log) {
            std::cerr << "practice_table: cannot open the log " << parser.value(logOption).toStdString() << '\n';
            return 1;
        }
    }

    site::PracticeTableWidget window(options, log.get());
    if (parser.isSet(resizableOption)) {
        window.setMinimumSize(1, 1);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(site::kDefaultWindowSize.cx, site::kDefaultWindowSize.cy);
    }
    window.show();
    return QApplication::exec();
}
