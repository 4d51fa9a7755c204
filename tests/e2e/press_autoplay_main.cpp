// Starts automatic play as a user does, for the demo (scripts/run.sh): waits for the practice
// table's window and the assistant's, then presses the assistant's Autoplay button, found by its
// face in a capture of the window, until it shows Stop, as the end-to-end runs start theirs.
//   euchre_press_autoplay [--table-title TEXT]
// --table-title: a text the table window's title holds ("Practice Table" unless given). Exits 0
// once automatic play runs; otherwise says why on the error output and exits 1.
#include "run_start.h"
#include "screen_user.h"

#include <QGuiApplication>

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    std::string tableTitle = "Practice Table";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--table-title" && i + 1 < argc) {
            tableTitle = argv[++i];
        } else {
            std::cerr << "euchre_press_autoplay: unknown option " << argument << '\n';
            return 2;
        }
    }
    // Qt paints the texts with which the assistant's window reads its counters; it shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    e2e::ScreenUser user;
    if (!user.Opened()) {
        std::cerr << "euchre_press_autoplay: " << user.Status() << '\n';
        return 1;
    }
    const e2e::StartedRun run = e2e::StartRun(user, tableTitle);
    if (!run.problem.empty()) {
        std::cerr << "euchre_press_autoplay: " << run.problem << '\n';
        return 1;
    }
    std::cout << "Autoplay pressed: the assistant plays." << std::endl;
    return 0;
}
