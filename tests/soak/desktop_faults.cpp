/*
 * Turns each window change into one xdotool command line and reports whether that command
 * succeeded. The helpers pass the window id in decimal to RunXdotool, which starts the tool,
 * blocks until it exits and reads its exit status.
 */
#include "desktop_faults.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace soak {
namespace {

std::string Id(HWND window) { return std::to_string(window); }

}  // namespace

bool RunXdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The pointers are taken once argv is complete, because growing the vector could move its
    // strings and leave them dangling.
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, pointers.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // Death by a signal counts as failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool MoveWindow(HWND window, POINT screenPoint)
{
    return RunXdotool({"windowmove", Id(window), std::to_string(screenPoint.x), std::to_string(screenPoint.y)});
}

bool ResizeWindow(HWND window, SIZE size)
{
    return RunXdotool({"windowsize", Id(window), std::to_string(size.cx), std::to_string(size.cy)});
}

bool MinimiseWindow(HWND window) { return RunXdotool({"windowminimize", Id(window)}); }

bool ActivateWindow(HWND window) { return RunXdotool({"windowactivate", Id(window)}); }

bool UnmapWindow(HWND window) { return RunXdotool({"windowunmap", Id(window)}); }

bool MapWindow(HWND window) { return RunXdotool({"windowmap", Id(window)}); }

}  // namespace soak
