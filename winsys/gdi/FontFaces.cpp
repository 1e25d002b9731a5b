#include "gdi/FontFaces.h"

#include <QFont>

#include <cstring>
#include <mutex>

namespace winsys {

namespace {

// DejaVu Sans Condensed (package fonts-dejavu-extra) is close to the original
// dialog face in width and height; plain DejaVu Sans, which fontconfig would
// pick, is about a tenth wider.
constexpr const char* kSubstitute = "DejaVu Sans Condensed";
constexpr const char* kDialogFaces[] = { "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma" };

}

void installFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* face : kDialogFaces)
            QFont::insertSubstitution(QString::fromLatin1(face), QString::fromLatin1(kSubstitute));
    });
}

FaceName parseFaceName(const char* face)
{
    static constexpr char kBold[] = " Bold";
    constexpr std::size_t kBoldLength = sizeof kBold - 1;
    FaceName result;
    std::size_t length = face ? std::strlen(face) : 0;
    if (length > kBoldLength && std::strcmp(face + length - kBoldLength, kBold) == 0) {
        result.bold = true;
        length -= kBoldLength;
    }
    result.family = length ? QString::fromLatin1(face, static_cast<qsizetype>(length)) : QString::fromLatin1(kDialogFaces[0]);
    return result;
}

}
