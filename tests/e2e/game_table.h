// The game table that the assistant plays at, as the end-to-end tests see it: something that
// shows the site's table in a top-level window and writes the site's log (the decision log's JSON
// lines, with the clicks it ignored). The practice-table window program is one; a browser showing
// the practice table's page is another. Ending the object ends whatever it started.
#pragma once

#include <string>

namespace e2e {

class GameTable {
public:
    virtual ~GameTable() = default;

    // Whether everything it needed was started.
    virtual bool Started() const = 0;
    // True while every program it started still runs.
    virtual bool Running() = 0;
    // A text that the title of the top-level window showing the table holds (a browser adds its
    // own name to the page's title).
    virtual std::string WindowTitle() const = 0;
    // The site's log as written so far.
    virtual std::string LogText() const = 0;
    // What its programs wrote to their output, for a failure's message.
    virtual std::string Output() const = 0;
};

}  // namespace e2e
