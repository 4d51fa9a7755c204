/*
 * Formats the run's figures as one block of text, with the count of faults and of problems each
 * followed by its indented details.
 */
#include "soak_figures.h"

#include <sstream>

namespace soak {

std::string FiguresText(const SoakFigures& figures)
{
    std::ostringstream text;
    int faults = 0;
    // The total is printed ahead of the breakdown, so it is summed in a pass of its own: counts of
    // 2, 2 and 1 give "faults injected: 5".
    for (const auto& [name, count] : figures.faultsInjected) faults += count;
    text << "games: " << figures.games << "\n"
         << "decisions: " << figures.decisions << "\n"
         << "faults injected: " << faults << "\n";
    for (const auto& [name, count] : figures.faultsInjected) text << "  " << name << ": " << count << "\n";
    text << "stops: " << figures.stops << ", longest " << figures.longestStop.count() << " ms\n"
         << "resumes: " << figures.resumes << ", longest " << figures.longestResume.count() << " ms\n"
         << "ignored clicks: " << figures.ignoredClicks << "\n"
         << "stray clicks: " << figures.strayClicks << "\n"
         << "RSS at the end of the first game: " << figures.rssStartKb << " kB\n"
         << "RSS at the end of the run: " << figures.rssEndKb << " kB\n"
         << "problems: " << figures.problems.size() << "\n";
    for (const std::string& problem : figures.problems) text << "  " << problem << "\n";
    return text.str();
}

}  // namespace soak
