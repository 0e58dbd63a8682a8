/*
 * Turns the rows of an Excel workbook into TPV_Modul records whose numbers are kept as formatted
 * texts. ReadCatalogueFile opens the file with FreeXL and gives ReadCatalogueRows a function that
 * fetches one cell, so the row rules know nothing of the file format. The table NumberColumns
 * drives the number columns: a value is formatted by FixedNumberText, then tested for its range,
 * and a bad one refuses the row or gives way to a default. A text that can't be read as a number
 * there ends the reading.
 */
#include "link/pv/PvCatalogue.h"

#include "common/Rounding.h"
#include "common/ValueText.h"

#include <freexl.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr int ColumnCount = 18;
// Bounds on what a workbook can make the program read.
constexpr int MaxRows = 10000;
constexpr qsizetype MaxCellText = 256;

// The rules of one number column: precision counts the significant digits kept, decimals the
// digits written after the point, and low and high are themselves allowed.
struct NumberColumn
{
    int column;
    QString TPV_Modul::*field;
    int precision;
    int decimals;
    double low;
    double high;
    bool refuses;  // out of range refuses the row; otherwise the default is taken
};

// The default of an optional column, from the row read so far.
QString DefaultOf(int column, const TPV_Modul &m)
{
    auto number = [](const QString &text) {
        try {
            return TextToNumber(text);
        } catch (const ValueConversionError &) {
            return 0.0;
        }
    };
    switch (column) {
    case 9: return QStringLiteral("42.0");
    // With Isc "8.00" this gives "4.000000"; with Uoc "40.00" the next case gives "-0.140".
    case 10: return FixedNumberText(number(m.Isc) * 0.5, 7, 6);
    case 11: return FixedNumberText(number(m.Uoc) * -0.0035, 4, 3);
    case 12: return QStringLiteral("-0.440");
    default: return QStringLiteral("0.50");
    }
}

// The order matters: the defaults of columns 10 and 11 use Isc and Uoc, so columns 7 and 8 have to
// be filled before them.
const NumberColumn NumberColumns[] = {
    {4, &TPV_Modul::Pmax, 3, 2, 1, 2000, true},
    {5, &TPV_Modul::Umpp, 3, 2, 1, 999, true},
    {6, &TPV_Modul::Impp, 3, 2, 0.01, 15, true},
    {7, &TPV_Modul::Uoc, 3, 2, 1, 999, true},
    {8, &TPV_Modul::Isc, 3, 2, 0.01, 15, true},
    {9, &TPV_Modul::Noct, 3, 2, 1, 99, false},
    {10, &TPV_Modul::Alfa, 7, 6, -5, 300, false},
    {11, &TPV_Modul::Beta, 4, 3, -5, -0.001, false},
    {12, &TPV_Modul::Gamma, 4, 3, -5, 0.999, false},
    {13, &TPV_Modul::Rs, 3, 2, 0.01, 9.99, false},
};

QString CellText(const CatalogueCell &cell)
{
    if (!cell)
        return {};
    // Fifteen significant digits hide the binary remainder: the sum 0.1 + 0.2 reads as "0.3", and
    // 8.0 as "8".
    if (cell->typeId() == QMetaType::Double)
        return QString::number(cell->toDouble(), 'g', 15);
    return cell->toString().left(MaxCellText);
}

// The cell as a number: empty reads as 0; none when it is a text that is no number.
std::optional<double> CellNumber(const CatalogueCell &cell)
{
    // In a required column this 0 lies below the lower bound, so an empty cell refuses the row.
    if (!cell)
        return 0.0;
    if (cell->typeId() == QMetaType::Double)
        return cell->toDouble();
    const QString text = cell->toString().trimmed();
    if (text.isEmpty())
        return 0.0;
    try {
        return TextToNumber(text);
    } catch (const ValueConversionError &) {
        return std::nullopt;
    }
}

bool InRange(const QString &text, double low, double high)
{
    try {
        const double value = TextToNumber(text);
        return value >= low && value <= high;
    } catch (const ValueConversionError &) {
        return true;  // a value that cannot be read back is accepted
    }
}

}

QString FixedNumberText(double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    const int integerDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    // More integer digits than the precision switch to an exponent: 2000 with precision 3 becomes
    // "2.00E+003".
    if (integerDigits > precision) {
        const int exponent = integerDigits - 1;
        const double mantissa = RoundHalfEven(value / std::pow(10.0, exponent), precision - 1);
        return QString::number(mantissa, 'f', precision - 1) + QStringLiteral("E+")
            + QStringLiteral("%1").arg(exponent, 3, 10, QLatin1Char('0'));
    }
    // Digits beyond the precision are zeros.
    const int significantDecimals = qMax(0, precision - qMax(integerDigits, 1));
    // With precision 3 and 2 decimals, 123.456 is rounded to 123 and written "123.00"; 12.34 gives
    // "12.30".
    double rounded = RoundHalfEven(value, qMin(significantDecimals, decimals));
    if (rounded == 0)
        rounded = 0;  // no "-0.00"
    return QString::number(rounded, 'f', decimals);
}

CatalogueResult ReadCatalogueRows(int lastRow, const CatalogueCellReader &cell)
{
    CatalogueResult result;
    // Rows and columns count from 1 here; row 1 is skipped, and at most 10000 rows after it are
    // read.
    for (int row = 2; row <= qMin(lastRow, MaxRows + 1); ++row) {
        TPV_Modul m;
        m.Name = CellText(cell(row, 1));
        m.Column2 = CellText(cell(row, 2));
        m.Column3 = CellText(cell(row, 3));
        bool refused = false;
        for (const NumberColumn &c : NumberColumns) {
            const CatalogueCell value = cell(row, c.column);
            // An empty optional cell takes its default here, since CellNumber would read it as 0,
            // which for column 10 lies within the range.
            if (!c.refuses && CellText(value).isEmpty()) {
                m.*c.field = DefaultOf(c.column, m);
                continue;
            }
            const std::optional<double> number = CellNumber(value);
            if (!number) {
                // The cell's place is reported and the reading stops; modules from the rows above
                // stay in the result.
                result.unreadableCell = std::pair{row, c.column};
                return result;
            }
            // The formatted text is tested, not the raw number: 0.996 in column 4 becomes "1.00"
            // and passes the lower bound of 1.
            const QString text = FixedNumberText(*number, c.precision, c.decimals);
            if (InRange(text, c.low, c.high)) {
                m.*c.field = text;
            } else if (c.refuses) {
                refused = true;
                break;
            } else {
                m.*c.field = DefaultOf(c.column, m);
            }
        }
        if (refused) {
            ++result.refused;
            continue;
        }
        QString *const texts[] = {&m.Column14, &m.Column15, &m.Column16, &m.Column17, &m.Column18};
        for (int column = 14; column <= ColumnCount; ++column)
            *texts[column - 14] = CommasToPoints(CellText(cell(row, column)));
        for (int column = 1; column <= ColumnCount; ++column) {
            const QString text = CellText(cell(row, column));
            // Empty cells leave no separator, so "A", empty, "B" gives "A;B;" and places in the
            // line aren't column numbers.
            if (!text.isEmpty())
                m.RawLine += text + QLatin1Char(';');
        }
        if (!m.RawLine.isEmpty())
            result.modules.append(m);
    }
    return result;
}

CatalogueFileStatus ReadCatalogueFile(const QString &path, CatalogueResult &result)
{
    if (!QFileInfo(path).isFile())
        return CatalogueFileStatus::Missing;
    const void *handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return CatalogueFileStatus::Unreadable;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(handle);
        return CatalogueFileStatus::Unreadable;
    }
    // The count is capped before the cast, so it fits an int. An unreadable cell still gives the
    // status Read; the caller finds it in the result.
    result = ReadCatalogueRows(static_cast<int>(qMin<unsigned int>(rows, MaxRows + 1)), [&](int row, int column) -> CatalogueCell {
        // ReadCatalogueRows asks for 18 columns whatever the sheet's width; what lies outside
        // counts as empty.
        if (row > static_cast<int>(rows) || column > columns)
            return std::nullopt;
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle, row - 1, static_cast<unsigned short>(column - 1), &value) != FREEXL_OK)
            return std::nullopt;
        switch (value.type) {
        case FREEXL_CELL_INT:
            // Integers become doubles, the one numeric type CellText and CellNumber test for.
            return QVariant(static_cast<double>(value.value.int_value));
        case FREEXL_CELL_DOUBLE:
            return QVariant(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: {
            const QString text = QString::fromUtf8(value.value.text_value);
            return text.isEmpty() ? CatalogueCell() : CatalogueCell(QVariant(text));
        }
        default:
            return std::nullopt;
        }
    });
    freexl_close(handle);
    return CatalogueFileStatus::Read;
}
