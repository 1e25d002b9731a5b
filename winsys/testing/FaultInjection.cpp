// The definitions here take the place of the layer's weak ones, which let
// every registration and every module through, in the programs that link
// the testing library.

#include <winsys/FaultInjection.h>

#include "core/WindowClasses.h"
#include "gdi/ModuleLoading.h"
#include "gdi/ProgramFolder.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>

namespace {

bool registrationFails = false;

// The test's answer in place of the program's folder: a folder, or none.
std::optional<std::optional<std::filesystem::path>> programFolderAnswer;

std::string upperCase(const char* name)
{
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

std::set<std::string>& hiddenModules()
{
    static std::set<std::string> names;
    return names;
}

}

bool winsys::classRegistrationAllowed()
{
    return !registrationFails;
}

bool winsys::moduleLoadAllowed(const char* name)
{
    return hiddenModules().count(upperCase(name)) == 0;
}

std::optional<std::filesystem::path> winsys::moduleProgramFolder()
{
    return programFolderAnswer ? *programFolderAnswer : programFolder();
}

void winsys::test::setClassRegistrationFails(bool fails)
{
    registrationFails = fails;
}

void winsys::test::setModuleHidden(LPCSTR name, BOOL hidden)
{
    if (!name)
        return;
    if (hidden)
        hiddenModules().insert(upperCase(name));
    else
        hiddenModules().erase(upperCase(name));
}

void winsys::test::setProgramFolder(LPCSTR folder)
{
    programFolderAnswer = folder ? std::optional<std::filesystem::path>(folder) : std::nullopt;
}

void winsys::test::resetProgramFolder()
{
    programFolderAnswer.reset();
}
