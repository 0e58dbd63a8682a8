/*
 * Reads 32-bit whole numbers from text, refusing it entirely if one character does not belong. The
 * digit loop in the optional-returning ParseWholeNumber does the work; the other two functions
 * wrap it.
 */
#include "platform/WholeNumber.h"

std::optional<qint32> ParseWholeNumber(QStringView text)
{
    qsizetype position = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        position = 1;
    }
    // Catches empty text as well as a lone sign: "+" leaves position 1 at size 1.
    if (position >= text.size())
        return std::nullopt;

    // One beyond the largest positive value, so that the smallest negative fits.
    constexpr qint64 limit = qint64(1) << 31;
    qint64 magnitude = 0;
    for (; position < text.size(); ++position) {
        const char16_t c = text[position].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        // Tested after each digit, so magnitude cannot overflow 64 bits; "2147483648" passes here
        // and is accepted only after a minus.
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

bool ParseWholeNumber(QStringView text, qint32 &value)
{
    const std::optional<qint32> parsed = ParseWholeNumber(text);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

std::optional<qint32> ParsePlainDecimal(QStringView text)
{
    // Refuses signs too, and "0" itself.
    if (text.isEmpty() || text[0] < u'1' || text[0] > u'9')
        return std::nullopt;
    return ParseWholeNumber(text);
}
