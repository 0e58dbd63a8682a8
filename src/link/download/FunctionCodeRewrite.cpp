/*
 * Rewrites the function code at the start of a stored line by the rules of the instrument's
 * family. RewriteFunctionCode parses the family code and hands a copy of the line to one family's
 * rules, which edit it in place through CodeLine. The rules look at fixed character positions, so
 * an inserted or removed digit shifts what later tests see, and their order matters. A line that
 * fits no rule comes back unchanged.
 */
#include "link/download/FunctionCodeRewrite.h"

#include "platform/WholeNumber.h"

#include <QStringList>

#include <cstring>

namespace {

// The line with its characters numbered from 1 as the instrument's
// documentation counts them: position 1 is "F", 2 is ";", the code starts at 3.
class CodeLine
{
public:
    explicit CodeLine(QString text) : m_text(std::move(text)) {}

    QChar at(int position) const
    {
        // A position outside the line gives a null character, so short lines simply fit no rule.
        return position >= 1 && position <= m_text.size() ? m_text.at(position - 1) : QChar();
    }
    bool atIn(int position, const char *characters) const
    {
        const QChar c = at(position);
        // strchr also finds the closing zero of its text, so a null character has to be ruled out
        // first. The limit of 128 keeps other characters from being narrowed into a wrong match.
        return !c.isNull() && c.unicode() < 128 && std::strchr(characters, char(c.unicode())) != nullptr;
    }
    // Positions from..from+n-1 hold exactly `text`.
    bool holds(int from, const char *text) const
    {
        return QStringView(m_text).mid(from - 1, qstrlen(text)) == QLatin1String(text);
    }
    // Replaces positions 3 and 4 by two digits.
    void setCode(const char *twoDigits) { m_text.replace(2, 2, QLatin1String(twoDigits)); }
    // Puts a digit between positions 2 and 3.
    void insertDigit(char digit) { m_text.insert(2, QLatin1Char(digit)); }
    // A position counted from 1 equals the index of the character after it, so no 1 is subtracted
    // here.
    void insertAfter(int position, char digit) { m_text.insert(position, QLatin1Char(digit)); }
    void removeAt(int position) { m_text.remove(position - 1, 1); }
    // Replaces the code field (from position 3 up to the next ";") by `code`.
    void replaceCode(const char *code)
    {
        // The search starts at the code itself, and without a ";" the code runs to the end of the
        // line. "F;16;0" with the new code "113" becomes "F;113;0".
        const qsizetype end = m_text.indexOf(QLatin1Char(';'), 2);
        m_text.replace(2, (end < 0 ? m_text.size() : end) - 2, QLatin1String(code));
    }
    QString &text() { return m_text; }

private:
    QString m_text;
};

struct CodeRule
{
    const char *code;     // positions 3-4
    const char *newCode;  // new positions 3-4
};

// The first rule whose code stands at positions 3-4 (and, when `thenSemicolon`,
// a ";" at position 5) sets its new code.
bool ApplyFirst(CodeLine &line, std::initializer_list<CodeRule> rules, bool thenSemicolon = false)
{
    for (const CodeRule &rule : rules) {
        if (line.holds(3, rule.code) && (!thenSemicolon || line.at(5) == QLatin1Char(';'))) {
            line.setCode(rule.newCode);
            return true;
        }
    }
    return false;
}

// Continuity and socket codes shared by the installation testers: 56 splits by
// its sub-function at position 6, 59 is the earth-contact test.
bool ApplyContinuityCodes(CodeLine &line)
{
    // Position 6 is the first character after the ";" of a two-digit code, so "F;56;2" becomes
    // "F;61;2". The sub-function itself stays.
    if (line.holds(3, "56") && line.atIn(6, "2347")) {
        line.setCode("61");
        return true;
    }
    if (line.holds(3, "59")) {
        line.setCode("63");
        return true;
    }
    if (line.holds(3, "56") && line.atIn(6, "56")) {
        line.setCode("62");
        return true;
    }
    return false;
}

void RewriteFamily51To54(CodeLine &line)
{
    // The digit goes in first because the tests below expect two-digit codes: "F;6;2" becomes
    // "F;56;2" and then "F;61;2".
    line.insertDigit('5');
    ApplyContinuityCodes(line);
    // Code 10 has become 510 by now. Setting "64" gives "640", and removing position 5 leaves
    // "F;64;".
    if (line.holds(3, "510")) {
        line.setCode("64");
        line.removeAt(5);
    }
}

void RewriteFamily55(CodeLine &line)
{
    // Has to end here on a match: "13" turns into "71", whose 7 would otherwise take the 3 below
    // and become "731".
    if (ApplyFirst(line, {{"13", "71"}, {"12", "72"}}))
        return;
    if (line.at(3) == QLatin1Char('7'))
        line.insertAfter(3, '3');
}

void RewriteFamily70(CodeLine &line)
{
    // Only codes outside this list get the leading 5, so "F;11;1" becomes "F;65;1" while "F;6;5"
    // ends as "F;62;5".
    if (!ApplyFirst(line, {{"11", "65"}, {"12", "66"}, {"13", "68"}, {"14", "69"}}))
        RewriteFamily51To54(line);
}

// Field 3 of the diagnostic and step-voltage lines takes the program's numbering.
void RenumberDiagnosticField(CodeLine &line)
{
    if (!line.holds(3, "113") && !line.holds(3, "116"))
        return;
    QStringList fields = line.text().split(QLatin1Char(';'));
    if (fields.size() <= 3)
        return;
    // Value 1 becomes 5, 2 becomes 1 and 3 becomes 2; other values and longer texts stay. In
    // "F;113;0;2" the last field is the one meant, and it turns into 1.
    static const char *const renumbered[] = {"5", "1", "2"};
    const auto value = ParseWholeNumber(fields[3]);
    if (fields[3].size() == 1 && value && *value >= 1 && *value <= 3) {
        fields[3] = QLatin1String(renumbered[*value - 1]);
        line.text() = fields.join(QLatin1Char(';'));
    }
}

void RewriteFamily80(CodeLine &line)
{
    // The lambda lets each rule end the code step with a return while the renumbering after it
    // still runs.
    [&] {
        if (line.atIn(3, "123456789") && line.at(4) == QLatin1Char(';')) {
            line.insertDigit('5');
            return;
        }
        // The required ";" keeps a three-digit code such as 113 from being taken for 11.
        if (ApplyFirst(line, {{"11", "65"}, {"13", "68"}, {"14", "69"}}, true))
            return;
        if (line.holds(3, "16") && line.at(5) == QLatin1Char(';')) {
            // The new code has three digits, so the whole field is replaced; the renumbering below
            // then applies to this line as well.
            line.replaceCode("113");
            return;
        }
        if (line.holds(3, "56") && line.atIn(6, "2347")) {
            line.setCode("61");
            return;
        }
        if (line.holds(3, "56") && line.atIn(6, "56")) {
            line.setCode("62");
            return;
        }
        ApplyFirst(line, {{"59", "63"}, {"10", "64"}});
    }();
    RenumberDiagnosticField(line);
}

void RewriteFamily75(CodeLine &line)
{
    // Tested first, because "13" also starts with one of the digits below and would get a 5 in
    // front.
    if (ApplyFirst(line, {{"13", "67"}}))
        return;
    if (line.atIn(3, "12345678"))
        line.insertDigit('5');
}

void RewriteFamily62(CodeLine &line)
{
    // The ";" in the test limits it to the one-digit code. After this change position 3 holds "8",
    // so the second test cannot hit the same line.
    if (line.holds(3, "1;"))
        line.replaceCode("81");
    if (line.holds(3, "2;"))
        line.replaceCode("80");
}

}

QString RewriteFunctionCode(const QString &line, const QString &familyCode)
{
    const auto family = ParseWholeNumber(familyCode);
    if (!family)
        return line;
    CodeLine code(line);
    switch (*family) {
    case 51: case 52: case 53: case 54:
        RewriteFamily51To54(code);
        break;
    case 55:
        RewriteFamily55(code);
        break;
    case 70: case 72: case 73:
        RewriteFamily70(code);
        break;
    case 80: case 81: case 82: case 83: case 85: case 86:
        RewriteFamily80(code);
        break;
    case 75:
        RewriteFamily75(code);
        break;
    case 62:
        RewriteFamily62(code);
        break;
    default:
        break;
    }
    return code.text();
}
