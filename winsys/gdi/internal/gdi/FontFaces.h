#pragma once

#include <QString>

namespace winsys {

// Maps the dialog faces of the system's code to the installed face whose
// metrics come closest, for every QFont of the program. Safe to call more
// than once; the entry point and the test main call it after making the
// application object.
void installFontSubstitutions();

struct FaceName {
    QString family;
    bool bold = false;
};

// Splits a trailing " Bold" off a face name: "Tahoma Bold" is Tahoma in bold.
// An empty name gives the dialog face.
FaceName parseFaceName(const char* face);

}
