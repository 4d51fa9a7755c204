#include "browser_page.h"

#include "test_files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <thread>

namespace platform::x11::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kAddressTimeout = 10s;
constexpr char kChromium[] = "/usr/bin/chromium";

// The address line of the server's output, once it is complete.
std::string WaitForAddress(const std::filesystem::path& output)
{
    const auto deadline = std::chrono::steady_clock::now() + kAddressTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::istringstream text(FileText(output));
        std::string line;
        while (std::getline(text, line)) {
            if (line.rfind("http://", 0) == 0 && !text.eof()) return line;
        }
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

}  // namespace

ProcessGroup::ProcessGroup(const std::vector<std::string>& argv, const std::filesystem::path& outputPath)
{
    std::vector<std::string> texts = argv;
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, pointers[0], &actions, &attributes, pointers.data(), environ) == 0) pid_ = pid;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ProcessGroup::~ProcessGroup()
{
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

BrowserPage::BrowserPage(const std::string& server, const std::vector<std::string>& serverArguments)
    : folder_(MakeTemporaryFolder("euchre-browser-"))
{
    if (folder_.empty()) return;
    std::vector<std::string> serverArgv{server, "--port", "0"};
    serverArgv.insert(serverArgv.end(), serverArguments.begin(), serverArguments.end());
    server_ = std::make_unique<ProcessGroup>(serverArgv, folder_ / "server.txt");
    const std::string address = WaitForAddress(folder_ / "server.txt");
    if (!server_->Started() || address.empty()) return;
    browser_ = std::make_unique<ProcessGroup>(
        std::vector<std::string>{kChromium, "--no-sandbox", "--user-data-dir=" + (folder_ / "profile").string(),
                                 "--force-device-scale-factor=1", "--force-color-profile=srgb", "--no-first-run",
                                 "--no-default-browser-check", "--disable-background-networking",
                                 "--disable-component-update", "--disable-sync", "--disable-quic",
                                 "--window-position=0,0", "--window-size=1200,900", address},
        folder_ / "browser.txt");
}

BrowserPage::~BrowserPage()
{
    browser_.reset();
    server_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::string BrowserPage::ServerText() const { return FileText(folder_ / "server.txt"); }

}  // namespace platform::x11::testing
