#include "main/DisplayCheck.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

namespace winsys {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Connects to the X server as Qt's xcb platform would, through the X client
// library that the platform itself loads.
bool xServerReachable()
{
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
        void* connection = connect(nullptr, nullptr);
        reachable = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    dlclose(xcb);
    return reachable;
}

bool waylandReachable()
{
    std::string socket = environment("WAYLAND_DISPLAY");
    if (socket.empty())
        return false;
    if (socket.front() != '/')
        socket = environment("XDG_RUNTIME_DIR") + "/" + socket;
    struct stat info {};
    return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}

std::optional<std::string> displayProblem()
{
    // The platform is the first of QT_QPA_PLATFORM's ';'-separated list, without its ':' options.
    std::string platform = environment("QT_QPA_PLATFORM");
    platform = platform.substr(0, platform.find_first_of(";:"));
    if (!platform.empty() && platform != "xcb" && platform != "wayland")
        return std::nullopt;
    if (platform != "xcb" && waylandReachable())
        return std::nullopt;
    if (platform == "wayland")
        return "cannot connect to the Wayland display \"" + environment("WAYLAND_DISPLAY") + "\"";
    const std::string display = environment("DISPLAY");
    if (display.empty())
        return std::string("no display: DISPLAY is not set");
    if (!xServerReachable())
        return "cannot connect to the X display \"" + display + "\"";
    return std::nullopt;
}

}
