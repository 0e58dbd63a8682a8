/*
 * Finds the title of a measurement by searching a fixed table for its code and sub-code and
 * joining the parts of the first row that fits. Parts are either language keys or literal texts.
 * The table is built once, but the language texts are looked up on each call, so no translated
 * title is stored here.
 */
#include "link/download/FunctionDisplayName.h"

#include "common/LangText.h"

#include <array>

namespace {

// In a row's list this value fits whatever sub-code is asked for.
constexpr int AnySubCode = -1;
// Fills the unused places of a list and never fits, not even when a caller passes -2 itself.
constexpr int NoSubCode = -2;

// A row of the title table: the sub-codes it serves ({AnySubCode} for any)
// and up to three parts, each a language text key or, with a leading "=", a
// text used as it stands.
struct TitleRow
{
    int code;
    std::array<int, 7> subCodes;
    // Parts that a row leaves out are null pointers, which end the title.
    std::array<const char *, 3> parts;
};

QString TitleText(const std::array<const char *, 3> &parts)
{
    QString title;
    // The parts are joined without a separator, so literal parts carry their own spaces. Code 67
    // with sub-code 2 gives the text of "Funct_UIf", then "  3 ", then the text of "Phase_15".
    for (const char *part : parts) {
        if (!part)
            break;
        if (part[0] == '=')
            title += QLatin1String(part + 1);
        else
            title += LangText(QLatin1String(part));
    }
    return title;
}

constexpr std::array<int, 7> Any{AnySubCode, NoSubCode, NoSubCode, NoSubCode, NoSubCode, NoSubCode, NoSubCode};

// Lists one to seven sub-codes; the places not given are filled so that they fit nothing.
constexpr std::array<int, 7> Only(int a, int b = NoSubCode, int c = NoSubCode, int d = NoSubCode,
                                  int e = NoSubCode, int f = NoSubCode, int g = NoSubCode)
{
    return {a, b, c, d, e, f, g};
}

const auto &TitleRows()
{
    // The first fitting row wins, so a row for single sub-codes must stand before the row of the
    // same code that takes any: 55 with 5 has its own title only because it comes first. Code 52
    // with sub-code 16 takes the "dU" title, while 52 with 5 fits no row and stays without one.
    static const std::array rows = {
        TitleRow{40, Only(1), {"=Rpe"}},
        TitleRow{40, Only(2), {"=Rpe (rcd)"}},
        TitleRow{41, Any, {"text528"}},
        TitleRow{43, Any, {"text316"}},
        TitleRow{51, Any, {"Funct_VOLT"}},
        TitleRow{52, Only(0, 10, 11, 12, 13, 14, 15), {"text304"}},
        TitleRow{52, Only(1, 16, 17, 18, 19, 20, 21), {"text304", "= dU"}},
        TitleRow{53, Only(1, 10, 11, 12), {"text305"}},
        TitleRow{53, Only(2, 13, 14, 15), {"Funct_ZsRCD"}},
        TitleRow{54, Only(1, 13, 14, 15), {"Funct_RCD-t"}},
        TitleRow{54, Only(2, 16, 17, 18), {"Funct_RCD-I"}},
        TitleRow{54, Only(3, 19, 20, 21), {"Funct_RCD-Auto"}},
        TitleRow{54, Only(4, 10, 11, 12), {"Funct_RCD-Uc"}},
        TitleRow{55, Only(5), {"Funct_ISO_PV"}},
        TitleRow{55, Any, {"Funct_R-ISO"}},
        TitleRow{56, Only(0), {"Funct_CONT"}},
        TitleRow{56, Only(1), {"Funct_R-LowOhm"}},
        TitleRow{57, Any, {"text308"}},
        TitleRow{58, Any, {"text309"}},
        TitleRow{61, Any, {"Funct_CONT"}},
        TitleRow{62, Any, {"Funct_CONT"}},
        TitleRow{63, Any, {"text525"}},
        TitleRow{64, Any, {"Funct_SOCKET"}},
        TitleRow{65, Only(1), {"Funct_POWER"}},
        TitleRow{65, Only(2), {"Funct_ENERGY"}},
        TitleRow{65, Only(3), {"Funct_HARMONICS"}},
        TitleRow{65, Only(6), {"Funct_SCOPE"}},
        TitleRow{66, Only(1), {"Funct_PANEL"}},
        TitleRow{66, Only(2), {"Funct_UoIsc"}},
        TitleRow{66, Only(3), {"Funct_INVERT"}},
        TitleRow{66, Only(4), {"Funct_ENV"}},
        TitleRow{66, Only(5), {"Funct_UI"}},
        TitleRow{67, Only(1), {"Funct_UIf", "=  2 ", "Phase_15"}},
        TitleRow{67, Only(2), {"Funct_UIf", "=  3 ", "Phase_15"}},
        TitleRow{68, Any, {"Funct_ISFL"}},
        TitleRow{69, Any, {"Funct_IMD-CHECK"}},
        TitleRow{71, Any, {"Funct_CONTVOLT"}},
        TitleRow{72, Any, {"Funct_STEPVOLT"}},
        TitleRow{73, Only(3, 4), {"Funct_EARTH"}},
        TitleRow{80, Any, {"Funct_RESIST"}},
        TitleRow{81, Any, {"Funct_VOLT"}},
        TitleRow{113, Any, {"text313"}},
        TitleRow{116, Any, {"Funct_DIAGN-TEST"}},
        TitleRow{204, Any, {"Funct_DIAGN-TEST"}},
        TitleRow{201, Any, {"Funct_VOLTAGE", "= TRMS"}},
        TitleRow{202, Any, {"Funct_INSUL-RES"}},
        TitleRow{206, Any, {"Funct_STEP-VOLT"}},
        TitleRow{207, Any, {"Funct_WITH-VOLT"}},
    };
    return rows;
}

bool Matches(const TitleRow &row, int code, int subCode)
{
    if (row.code != code)
        return false;
    for (int listed : row.subCodes) {
        // The second test stops the filler places from matching a caller's -2.
        if (listed == AnySubCode || (listed == subCode && listed != NoSubCode))
            return true;
    }
    return false;
}

}

QString FunctionDisplayName(int code, int subCode)
{
    for (const TitleRow &row : TitleRows()) {
        if (Matches(row, code, subCode))
            return TitleText(row.parts);
    }
    return QString();
}
