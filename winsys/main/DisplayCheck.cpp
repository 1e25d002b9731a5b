/*
 * Predicts whether a Qt platform could open windows, using only the environment, the file system
 * and a trial X connection. displayProblem takes the platform list from its argument, else from
 * QT_QPA_PLATFORM, and passes each name to platformProblem, which runs the X or Wayland check and
 * then looks among the installed plugins. The first platform without a problem ends the search;
 * otherwise the reasons are joined into one message. Throughout, an empty optional means that
 * nothing is wrong.
 */
#include "DisplayCheck.h"

#include "PlatformPlugins.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace winsys {

namespace {

// Unset and empty variables both come back as "", so the callers treat them alike.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Connects to the X server as Qt's xcb platform would, through the X client
// library that the platform itself loads.
bool xServerReachable(const std::string& display)
{
    // Loading at run time spares the program a link to the X library; where the library is absent,
    // the display counts as unreachable.
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reachable = false;
    if (connect && hasError && disconnect) {
        void* connection = connect(display.c_str(), nullptr);
        // xcb_connect reports failure through the connection object it returns, so a non-null
        // pointer alone proves nothing. A failed connection must still be released with
        // xcb_disconnect.
        reachable = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    // Must follow the disconnect, as the three function pointers lead into this library.
    dlclose(xcb);
    return reachable;
}

// The display is the one of -display, else DISPLAY.
std::optional<std::string> xProblem(const std::string& argument)
{
    const std::string display = argument.empty() ? environment("DISPLAY") : argument;
    if (display.empty())
        return std::string("no display: DISPLAY is not set");
    if (!xServerReachable(display))
        return "cannot connect to the X display \"" + display + "\"";
    return std::nullopt;
}

// Looks for the socket that the Wayland client library connects to:
// WAYLAND_DISPLAY, or wayland-0 when that is not set, in XDG_RUNTIME_DIR
// unless the name is a path.
std::optional<std::string> waylandProblem()
{
    // This variable hands over a connection that is already open, so there is no socket path to
    // look for.
    if (!environment("WAYLAND_SOCKET").empty())
        return std::nullopt;
    // Kept apart from the socket path so that the message below can tell an unset name from one
    // that does not work.
    const std::string name = environment("WAYLAND_DISPLAY");
    std::string socket = name.empty() ? "wayland-0" : name;
    // With XDG_RUNTIME_DIR at /run/user/1000 and no name set, this gives /run/user/1000/wayland-0.
    // A name that starts with '/' is used as it is.
    if (socket.front() != '/')
        socket = environment("XDG_RUNTIME_DIR") + "/" + socket;
    struct stat info {};
    if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
        return std::nullopt;
    if (name.empty())
        return std::string("no Wayland display: WAYLAND_DISPLAY is not set");
    return "cannot connect to the Wayland display \"" + name + "\"";
}

// A display problem is reported ahead of a missing plugin. Names other than xcb and those starting
// with "wayland", such as offscreen, need only be installed.
std::optional<std::string> platformProblem(const std::string& name, const std::string& display,
                                           const std::set<std::string>& installed)
{
    std::optional<std::string> problem;
    if (name == "xcb")
        problem = xProblem(display);
    else if (name.starts_with("wayland"))
        problem = waylandProblem();
    if (problem || installed.contains(name))
        return problem;
    std::string names;
    for (const std::string& platform : installed)
        names += (names.empty() ? "" : ", ") + platform;
    return "the Qt platform \"" + name + "\" is not installed (installed: " + (names.empty() ? "none" : names) + ")";
}

// The platforms of QT_QPA_PLATFORM or -platform in the order Qt tries them: a
// ';'-separated list of names, each with its ':' options, in any case.
std::vector<std::string> platformList(const std::string& value)
{
    // "Wayland;xcb:opt" becomes "wayland" and "xcb". The last name has no ';' after it, so end is
    // capped at the length and the next start lies past it, which ends the loop. Empty names, as
    // after a trailing ';', are dropped.
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(';', start), value.size());
        std::string name = value.substr(start, end - start);
        name = name.substr(0, name.find(':'));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

}

std::optional<std::string> displayProblem(const std::string& platform, const std::string& display)
{
    const std::string value = platform.empty() ? environment("QT_QPA_PLATFORM") : platform;
    if (value.empty()) {
        // With no platform named, Wayland is considered only when WAYLAND_DISPLAY is set; if its
        // socket is not found, the X check decides and supplies the message.
        if (!environment("WAYLAND_DISPLAY").empty() && !waylandProblem())
            return std::nullopt;
        return xProblem(display);
    }
    // A value such as ";" is not empty yet yields no names, and without the test below it would
    // end in an empty problem text.
    const std::vector<std::string> names = platformList(value);
    if (names.empty())
        return (platform.empty() ? "QT_QPA_PLATFORM \"" : "-platform \"") + value + "\" names no platform";
    const std::set<std::string> installed = installedPlatforms();
    std::string problems;
    for (const std::string& name : names) {
        const std::optional<std::string> problem = platformProblem(name, display, installed);
        if (!problem)
            return std::nullopt;
        problems += (problems.empty() ? "" : "; ") + *problem;
    }
    return problems;
}

}
