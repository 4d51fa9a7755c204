// The maker's support functions behind the "&Help" and "&Options" menu commands, and the maker's
// web pages they and the about box open.
//
// SupportLibrary is the interface the main dialog calls (tests hand in a recording fake);
// MakerSupportLibrary is the program's own: each function opens one of the maker's pages through
// a ShellOpen. None of them returns anything or changes the caller's state.
//
// Thread rule: user-interface thread only.
#pragma once

#include "app/dialogs/shell_open.h"
#include "platform/win_types.h"

#include <string>
#include <string_view>

namespace app {

// The maker's web site and its pages.
inline constexpr char kMakerHost[] = "www.euchre.example";
inline constexpr char kMakerHomePage[] = "https://www.euchre.example/";
inline constexpr char kMakerContactPage[] = "https://www.euchre.example/contact-support.php";
inline constexpr char kMakerSupportEmail[] = "support@euchre.example";
inline constexpr char kForumPage[] = "https://www.euchre.example/forum/";
inline constexpr char kHelpPage[] = "https://www.euchre.example/help/euchre.php";
inline constexpr char kBugReportPage[] = "https://www.euchre.example/bug-report.php";
inline constexpr char kFeatureRequestPage[] = "https://www.euchre.example/request-feature.php";
inline constexpr char kReferPage[] = "https://www.euchre.example/refer-a-friend.php";

// The context text the "&Submit a bug report" command passes.
inline constexpr char kBugReportContext[] = "hlpmenu";

class SupportLibrary {
public:
    virtual ~SupportLibrary() = default;
    virtual void Forum() = 0;
    virtual void HelpFile() = 0;
    // `context` names where the report was asked for; `window` is the game window the report is
    // about, kNoWindow when none has been found.
    virtual void BugReport(const char* context, HWND window) = 0;
    virtual void RequestAFeature() = 0;
    virtual void ReferAFriend() = 0;
};

class MakerSupportLibrary final : public SupportLibrary {
public:
    // `shell` must outlive this object.
    explicit MakerSupportLibrary(ShellOpen& shell) : m_shell(shell) {}

    void Forum() override;
    void HelpFile() override;
    // Opens the bug-report page with the context as its query ("?context=hlpmenu").
    void BugReport(const char* context, HWND window) override;
    void RequestAFeature() override;
    void ReferAFriend() override;

private:
    ShellOpen& m_shell;
};

// The bug-report page's address for a context text (percent-encoded; a null context is empty).
std::string BugReportAddress(const char* context);

// Runs the support command of `commandId` (ID_HELP_WEBSITE, ID_HELP_INSTRUCTIONS,
// ID_HELP_BUG_REPORT with kBugReportContext and `lastGameWindow`, ID_REQUEST_FEATURE,
// ID_REFER_A_FRIEND) and returns true; any other id does nothing and returns false.
bool RunSupportCommand(SupportLibrary& support, int commandId, HWND lastGameWindow);

}  // namespace app
