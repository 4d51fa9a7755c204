/*
 * Passes the news line's set-up and start straight on to the referenced ticker, adding no checks
 * or state of its own.
 */
#include "app/main/news_ticker.h"

#include "ui/ticker/status_bar_ticker.h"

namespace app {

void StatusBarNewsTicker::Setup(QWidget* placeholder, const std::string& url, const std::vector<std::string>& keywords,
                                COLORREF textColor, COLORREF backColor)
{
    m_ticker.Setup(placeholder, url, keywords, textColor, backColor);
}

void StatusBarNewsTicker::Start() { m_ticker.Start(); }

}  // namespace app
