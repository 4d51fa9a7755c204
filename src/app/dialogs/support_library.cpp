/*
 * Maps help and support commands to fixed web pages. RunSupportCommand picks the SupportLibrary
 * method, and MakerSupportLibrary sends its page through OpenUrlInBrowser.
 */
#include "app/dialogs/support_library.h"

#include "app/dialogs/command_ids.h"

#include <QByteArray>

namespace app {

std::string BugReportAddress(const char* context)
{
    // Encoding keeps reserved characters from splitting the query: "a b&c" becomes "a%20b%26c".
    const QByteArray encoded = QByteArray(context ? context : "").toPercentEncoding();
    return std::string(kBugReportPage) + "?context=" + encoded.toStdString();
}

void MakerSupportLibrary::Forum() { OpenUrlInBrowser(m_shell, kForumPage); }

void MakerSupportLibrary::HelpFile() { OpenUrlInBrowser(m_shell, kHelpPage); }

// The page asks the user for the details; the game window is not needed for that.
void MakerSupportLibrary::BugReport(const char* context, HWND /*window*/)
{
    OpenUrlInBrowser(m_shell, BugReportAddress(context));
}

void MakerSupportLibrary::RequestAFeature() { OpenUrlInBrowser(m_shell, kFeatureRequestPage); }

void MakerSupportLibrary::ReferAFriend() { OpenUrlInBrowser(m_shell, kReferPage); }

// True means the id was recognised, not that a page opened, since the support methods return
// nothing. False lets the caller tell that the id belongs to another command.
bool RunSupportCommand(SupportLibrary& support, int commandId, HWND lastGameWindow)
{
    switch (commandId) {
    case ID_HELP_WEBSITE: support.Forum(); return true;
    case ID_HELP_INSTRUCTIONS: support.HelpFile(); return true;
    case ID_HELP_BUG_REPORT: support.BugReport(kBugReportContext, lastGameWindow); return true;
    case ID_REQUEST_FEATURE: support.RequestAFeature(); return true;
    case ID_REFER_A_FRIEND: support.ReferAFriend(); return true;
    default: return false;
    }
}

}  // namespace app
