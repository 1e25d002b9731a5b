#include <winsys/Modules.h>

#include "BrushData.h"
#include "DeviceContext.h"
#include "ModuleLoading.h"
#include "ProgramFolder.h"
#include "gdi/ModuleHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct ProjectModule {
    const char* name;
    const char* file;
};

// The module names that programs load, and the project's files that stand for them.
constexpr ProjectModule kProjectModules[] = {
    { "MSIMG32.DLL", CORVANE_GRADIENT_MODULE_FILE },
};

std::string upperCase(const char* name)
{
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// The module folder lies at a fixed place relative to the program's own
// folder, in the build tree as after installing. Without an absolute folder
// there is no such place: a relative one would be read from the working
// directory, where anyone may have put a file of that name.
std::optional<std::string> projectModulePath(const char* file)
{
    const std::optional<std::filesystem::path> folder = winsys::moduleProgramFolder();
    if (!folder || !folder->is_absolute())
        return std::nullopt;
    return (*folder / CORVANE_MODULE_DIR_FROM_BIN / file).string();
}

// The file to open for a module name: the project's own file, or the name
// itself for the dynamic loader, which searches its folders for a bare name;
// a relative path would again be read from the working directory, so none.
std::optional<std::string> modulePath(const char* name)
{
    const std::string key = upperCase(name);
    for (const ProjectModule& module : kProjectModules)
        if (key == module.name)
            return projectModulePath(module.file);
    if (std::string_view(name).find('/') != std::string_view::npos && name[0] != '/')
        return std::nullopt;
    return name;
}

BOOL fillRect(HDC dc, const RECT* rect, COLORREF color)
{
    winsys::DeviceContext* surface = winsys::DeviceContext::find(dc);
    if (!surface || !rect)
        return FALSE;
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    surface->paint([&](QPainter& painter) { painter.fillRect(area, winsys::BrushData::toQColor(color)); });
    return TRUE;
}

constexpr CorvaneModuleHost kHost { &fillRect };

}

// Weak, so that the testing library's definitions take their place.
[[gnu::weak]] bool winsys::moduleLoadAllowed(const char*)
{
    return true;
}

[[gnu::weak]] std::optional<std::filesystem::path> winsys::moduleProgramFolder()
{
    return programFolder();
}

HMODULE LoadLibrary(LPCSTR name)
{
    if (!name || !winsys::moduleLoadAllowed(name))
        return nullptr;
    const std::optional<std::string> path = modulePath(name);
    if (!path)
        return nullptr;
    void* module = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return nullptr;
    if (void* attach = dlsym(module, kCorvaneModuleAttachName))
        reinterpret_cast<CorvaneModuleAttach>(attach)(&kHost);
    return static_cast<HMODULE>(module);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    if (!module || !name)
        return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module)
{
    return module && dlclose(module) == 0 ? TRUE : FALSE;
}
