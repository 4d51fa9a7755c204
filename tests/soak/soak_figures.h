// What a soak run measured, and the run's problems: each a requirement the run saw broken.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct SoakFigures {
    int games = 0;                               // games the site logged as ended, over every table of the run
    int decisions = 0;                           // decisions the site logged
    int ignoredClicks = 0;                       // clicks the site logged as ignored (first halves of double clicks)
    int strayClicks = 0;                         // clicks that landed on no program's window, or on the cover
    std::map<std::string, int> faultsInjected;   // by the fault's name
    int stops = 0;                               // automatic play stopped by a fault that must stop it
    int resumes = 0;                             // play seen going on again after a fault was cleared
    std::chrono::milliseconds longestStop{0};    // from a fault to the Start button showing
    std::chrono::milliseconds longestResume{0};  // from a fault's clearing to the next decision
    long rssStartKb = 0;                         // the program's resident memory at the end of the first game
    long rssEndKb = 0;                           // and at the end of the run
    std::vector<std::string> problems;
};

// The figures as lines of text for the person who ran the soak.
std::string FiguresText(const SoakFigures& figures);

}  // namespace soak
