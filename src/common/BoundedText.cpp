/*
 * Shortens texts for display and replaces what cannot be printed. The QString overload hands back
 * short printable text directly and leaves the rest to the view overload.
 */
#include "common/BoundedText.h"

#include <algorithm>

namespace BoundedText {

QString excerpt(QStringView text, qsizetype maxChars)
{
    if (maxChars <= 0)
        return QString();
    const bool cut = text.size() > maxChars;
    // One place is reserved for the ellipsis: with maxChars 5, a text of 6 keeps 4.
    const qsizetype keep = cut ? maxChars - 1 : text.size();
    QString shown;
    shown.reserve(keep + 1);
    qsizetype i = 0;
    while (i < keep) {
        const QChar c = text.at(i);
        // A surrogate pair is one character; it is kept only whole.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A pair starting at index 3 would cross a keep of 4, so the result is one shorter.
            if (i + 1 >= keep)
                break;
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::isPrint(code))
                shown.append(text.mid(i, 2));
            else
                shown.append(QChar::ReplacementCharacter);
            i += 2;
            continue;
        }
        shown.append(c.isPrint() ? c : QChar(QChar::ReplacementCharacter));
        ++i;
    }
    if (cut)
        shown.append(QChar(0x2026));
    return shown;
}

QString excerpt(const QString &text, qsizetype maxChars)
{
    // Surrogates take the long way because they must be judged in pairs.
    const bool shownAsItIs = text.size() <= maxChars && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return !c.isSurrogate() && c.isPrint();
    });
    return shownAsItIs ? text : excerpt(QStringView(text), maxChars);
}

}
