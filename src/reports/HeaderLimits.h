#pragma once

#include <QFont>
#include <QString>

// How much of a report band a header text may take. A text is too wide when
// its label, measured at 96 dpi, is wider than the fraction of the band's
// width (rounded, halves to even). Typing is held to a smaller fraction than
// confirming, so text typed to the limit always passes on OK.
namespace HeaderLimits {

inline constexpr double FooterWhileTyping = 0.8;
inline constexpr double CommentWhileTyping = 0.85;
inline constexpr double OnConfirm = 0.9;

// Comment lines the dialog accepts, and characters of its operator and test-site boxes.
inline constexpr int MaxCommentLines = 14;
inline constexpr int FirstLineLength = 36;
inline constexpr int OtherLineLength = 45;

int widthLimit(int bandWidth, double fraction);
bool fits(const QFont &font, const QString &text, int bandWidth, double fraction);
// Lines of a comment text; a text ending with a line break counts one more.
int commentLineCount(const QString &text);

// Which texts a check found too wide, and the message key that says so
// (empty when both fit).
struct LengthCheck
{
    bool footerTooLong = false;
    bool commentTooLong = false;
    QString messageKey() const;
};

}
