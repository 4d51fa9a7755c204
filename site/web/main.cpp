// The practice table as a web page on the loopback address, for a browser to show.
//   practice_table_web [--port P] [--seed N] [--log FILE] [--box-rate R] [--pace-ms MS] [--trick-ms MS] [--box-ms MS]
// Prints the page's address on the standard output once it listens (--port 0: a free port).
#include "site/session/engine_command_line.h"
#include "site/web/practice_table_server.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <fstream>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    // The renderer's pictures are encoded as PNG, which needs the Gui library's image writers.
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A Euchre table to practise against, as a web page.");
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "Port on 127.0.0.1 (0: any free port).", "P", "0");
    parser.addOption(portOption);
    const site::EngineCommandLine engineOptions(parser);
    parser.process(application);

    bool portOk = true;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const std::optional<site::EngineOptions> options = engineOptions.Options(parser, "practice_table_web");
    if (!options || !portOk || port > 65535) {
        if (!portOk || port > 65535) std::cerr << "practice_table_web: --port takes a number from 0 to 65535\n";
        return 2;
    }
    std::unique_ptr<std::ofstream> log;
    if (!engineOptions.OpenLog(parser, "practice_table_web", log)) return 1;

    site::PracticeTableServer server(*options, log.get());
    const quint16 listening = server.Listen(static_cast<quint16>(port));
    if (listening == 0) {
        std::cerr << "practice_table_web: cannot listen on 127.0.0.1 port " << port << '\n';
        return 1;
    }
    std::cout << "http://127.0.0.1:" << listening << "/" << std::endl;
    return QGuiApplication::exec();
}
