// The news line as the main dialog starts it: set up over its placeholder, then started.
// The program's one is the StatusBarTicker; tests record the calls.
//
// Thread rule: user-interface thread only.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <vector>

class QWidget;
class StatusBarTicker;

namespace app {

class NewsTicker {
public:
    virtual ~NewsTicker() = default;
    virtual void Setup(QWidget* placeholder, const std::string& url, const std::vector<std::string>& keywords,
                       COLORREF textColor, COLORREF backColor) = 0;
    virtual void Start() = 0;
};

// Forwards to a StatusBarTicker, which must outlive this object.
class StatusBarNewsTicker final : public NewsTicker {
public:
    explicit StatusBarNewsTicker(StatusBarTicker& ticker) : m_ticker(ticker) {}
    void Setup(QWidget* placeholder, const std::string& url, const std::vector<std::string>& keywords,
               COLORREF textColor, COLORREF backColor) override;
    void Start() override;

private:
    StatusBarTicker& m_ticker;
};

}  // namespace app
