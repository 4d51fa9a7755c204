// The program: the application object, then the news line and its categories, which live until
// the program ends and go before the application object does.
#include "app/main/euchre_app.h"
#include "ui/ticker/status_bar_ticker.h"

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    app::UsePhysicalPixels();
    app::CEuchreApp theApp(argc, argv);
    StatusBarTicker ticker;
    std::vector<std::string> tickerKeywords;
    theApp.InitInstance(ticker, tickerKeywords);
    return 0;
}
