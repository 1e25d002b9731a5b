// Dialog units become pixels in one function, from the dialog font's base
// units: the average width of A–Z and a–z, and the font's height.

#include "CoreTestKit.h"

#include "core/DialogUnits.h"

#include <QFont>
#include <QFontInfo>

namespace {

using winsys::DialogBaseUnits;
using winsys::dialogUnitsToPixels;

struct UnitCase {
    RECT units;
    DialogBaseUnits base;
    CRect pixels;
};

// Horizontal units are a quarter, vertical ones an eighth of the base
// units, each edge rounded half away from zero.
TEST(DialogUnits, ConvertEdgeByEdge)
{
    const std::vector<UnitCase> cases = {
        { { 0, 0, 381, 219 }, { 6, 13 }, { 0, 0, 572, 356 } },
        { { 8, 75, 8 + 29, 75 + 10 }, { 6, 13 }, { 12, 122, 56, 138 } },
        { { 336, 203, 336 + 41, 203 + 13 }, { 6, 13 }, { 504, 330, 566, 351 } },
        { { 1, 1, 2, 4 }, { 6, 13 }, { 2, 2, 3, 7 } },
        { { -1, -1, -2, -4 }, { 6, 13 }, { -2, -2, -3, -7 } },
        { { 0, 0, 381, 219 }, { 7, 13 }, { 0, 0, 667, 356 } },
        { { 0, 0, 381, 219 }, { 8, 16 }, { 0, 0, 762, 438 } },
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units.left << "," << c.units.top << "," << c.units.right << ","
                                        << c.units.bottom << " at " << c.base.cx << "×" << c.base.cy);
        EXPECT_EQ(dialogUnitsToPixels(c.units, c.base), c.pixels);
    }
}

struct FaceCase {
    const char* face;
    const char* family;
    DialogBaseUnits base;
};

// At 8 points and 96 pixels per inch the dialog faces map to DejaVu Sans
// Condensed, whose base units are those of the original dialog face; plain
// DejaVu Sans is wider.
TEST(DialogUnits, BaseUnitsOfTheDialogFont)
{
    const std::vector<FaceCase> cases = {
        { "MS Shell Dlg", "DejaVu Sans Condensed", { 6, 13 } },
        { "MS Shell Dlg 2", "DejaVu Sans Condensed", { 6, 13 } },
        { "Tahoma", "DejaVu Sans Condensed", { 6, 13 } },
        { "DejaVu Sans", "DejaVu Sans", { 7, 13 } },
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.face);
        const QFont font = winsys::dialogFont(c.face, 8);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family);
        const DialogBaseUnits base = winsys::measureBaseUnits(font);
        EXPECT_EQ(base.cx, c.base.cx);
        EXPECT_EQ(base.cy, c.base.cy);
    }
}

TEST(DialogUnits, ADialogAndItsControlsTakeTheirSizesFromTheTemplate)
{
    CDialog dialog(coretest::kRadioDialogId);
    ASSERT_TRUE(dialog.Create(coretest::kRadioDialogId));
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 300, 163));

    CRect radio;
    dialog.GetDlgItem(101)->GetWindowRect(&radio);
    dialog.ScreenToClient(&radio);
    EXPECT_EQ(radio, CRect(12, 16, 87, 33));
    CRect mapped(8, 10, 58, 20);
    dialog.MapDialogRect(&mapped);
    EXPECT_EQ(mapped, radio);
}

}
