/*
 * Parses addresses strictly and passes on only those that IsWebAddress accepts; the check and
 * DesktopShellOpen share one parser, so both read a text alike.
 */
#include "app/dialogs/shell_open.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace app {

namespace {

QUrl ParseUrl(std::string_view address)
{
    // The length is passed because a string_view need not end in a null character.
    return QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
}

}  // namespace

void DesktopShellOpen::Open(std::string_view url) { QDesktopServices::openUrl(ParseUrl(url)); }

bool IsWebAddress(std::string_view address)
{
    const QUrl url = ParseUrl(address);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool OpenUrlInBrowser(ShellOpen& shell, std::string_view address)
{
    if (!IsWebAddress(address)) return false;
    shell.Open(address);
    return true;
}

}  // namespace app
