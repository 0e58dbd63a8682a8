/*
 * Finds the UI text keys that C++ sources pass as literals to LangText or to functions that hand
 * them on, by matching patterns instead of parsing. addSource blanks the comments, notes functions
 * with a key parameter and stores the code; keyUses then settles which of them are helpers and
 * reports the literals in their calls. Add all sources before calling keyUses, since a helper
 * found in one counts for calls in the others. Functions are known by bare name, so overloads and
 * methods of different classes share their key positions.
 */
#include "LanguageKeyScanner.h"

#include <QRegularExpression>

namespace {

// Names that look like calls but are no key lookup of ours.
const QSet<QString> IgnoredNames = {
    "if", "while", "for", "switch", "return", "sizeof", "catch", "operator",
    "value", "contains", "insert", "find", "remove", "take", "QStringLiteral", "QString",
};
// Parameters that end in "Key" without being a UI text key.
const QSet<QString> IgnoredParameters = {
    "appKey", "applicationKey", "settingsKey", "registryKey", "sortKey", "hashKey",
    "mapKey", "groupKey", "valueKey", "iniKey", "sectionKey", "modelKey", "typeKey",
    "splitKey",
};

// Index just past a string or character literal that starts at `start`.
int skipLiteral(const QString &text, int start)
{
    const QChar quote = text[start];
    int i = start + 1;
    while (i < text.size() && text[i] != quote) {
        // The character after a backslash is skipped, so an escaped quote does not end the
        // literal.
        if (text[i] == u'\\')
            ++i;
        if (text[i] == u'\n')
            break; // unterminated: stop at the line end
        ++i;
    }
    // The limit matters for a literal that is still open at the end of the text, where i + 1 would
    // lie past it.
    return qMin(i + 1, int(text.size()));
}

// Arguments of the call or declaration whose "(" is at `open`; empty when unbalanced.
QStringList splitArguments(const QString &code, int open)
{
    QStringList arguments;
    QString current;
    int depth = 0;
    for (int i = open + 1; i < code.size(); ++i) {
        const QChar c = code[i];
        // A single quote after a letter or digit is not taken as the start of a literal, so the
        // separator in 1'000 does not swallow the code behind it.
        if (c == u'"' || (c == u'\'' && !(i > 0 && code[i - 1].isLetterOrNumber()))) {
            const int end = skipLiteral(code, i);
            current += code.mid(i, end - i);
            // One back, because the loop steps on to the character after the literal.
            i = end - 1;
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0) {
                // An empty pair of brackets gives no arguments, rather than one empty argument.
                if (!current.trimmed().isEmpty() || !arguments.isEmpty())
                    arguments << current.trimmed();
                return arguments;
            }
            --depth;
        } else if (c == u',' && depth == 0) {
            arguments << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    return {};
}

// The key of a literal argument: "k", u"k", QStringLiteral("k"), QString("k") ...
QString literalKey(const QString &argument)
{
    // The pattern spans the whole argument, so a literal joined to something else gives no key.
    // Neither does a text with blanks or one starting with a digit.
    static const QRegularExpression literal(QStringLiteral(
        R"re(^(?:(?:QStringLiteral|QString|QLatin1String|QLatin1StringView|QStringView)\s*\(\s*)?)re"
        R"re((?:u8|u|L)?"([A-Za-z][A-Za-z0-9_]*)"(?:_s|_L1)?\s*\)?$)re"));
    const QRegularExpressionMatch match = literal.match(argument);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The name of a text parameter that carries a key, or an empty text.
QString keyParameterName(const QString &parameter)
{
    // A text type must stand before the name, which tells a declaration from a call. "const
    // QString &titleKey = QString()" gives titleKey; "int key" and a bare "titleKey" give nothing.
    static const QRegularExpression textKeyParameter(QStringLiteral(
        R"re(\b(?:char|char16_t|QString|QStringView|QLatin1String|QLatin1StringView|QAnyStringView|string_view|string)\b)re"
        R"re([\s*&]*(?:const\b)?[\s*&]*\b(key|[a-z]\w*Key)\s*(?:=.*)?$)re"));
    const QRegularExpressionMatch match = textKeyParameter.match(parameter);
    if (!match.hasMatch() || IgnoredParameters.contains(match.captured(1)))
        return QString();
    return match.captured(1);
}

// The body of the function whose parameter list opens at `open`, or an
// empty text for a declaration.
QString functionBody(const QString &code, int open)
{
    int depth = 0;
    int i = open;
    for (; i < code.size(); ++i) {
        if (code[i] == u'"') {
            i = skipLiteral(code, i) - 1;
        } else if (code[i] == u'(') {
            ++depth;
        } else if (code[i] == u')' && --depth == 0) {
            break;
        }
    }
    const int brace = code.indexOf(u'{', i);
    const int semicolon = code.indexOf(u';', i);
    // A semicolon before the first brace means a declaration, which has no body to search.
    if (brace < 0 || (semicolon >= 0 && semicolon < brace))
        return QString();
    depth = 0;
    for (int j = brace; j < code.size(); ++j) {
        if (code[j] == u'"') {
            j = skipLiteral(code, j) - 1;
        } else if (code[j] == u'{') {
            ++depth;
        } else if (code[j] == u'}' && --depth == 0) {
            return code.mid(brace, j - brace + 1);
        }
    }
    return QString();
}

// Matches calls, declarations and definitions alike. The match ends with the opening bracket, so
// its end minus one is where splitArguments starts.
const QRegularExpression &callPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"re(\b([A-Za-z_]\w*)\s*\()re"));
    return pattern;
}

}

// Comments become blanks of the same length and line feeds stay, so positions and line numbers
// still fit the original text.
QString LanguageKeyScanner::withoutComments(const QString &text)
{
    QString result = text;
    for (int i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        if (c == u'"' || (c == u'\'' && !(i > 0 && result[i - 1].isLetterOrNumber()))) {
            // Literals are stepped over, so two slashes inside a string do not start a comment.
            i = skipLiteral(result, i) - 1;
        } else if (c == u'/' && i + 1 < result.size() && result[i + 1] == u'/') {
            while (i < result.size() && result[i] != u'\n')
                result[i++] = u' ';
        } else if (c == u'/' && i + 1 < result.size() && result[i + 1] == u'*') {
            const int end = result.indexOf(QStringLiteral("*/"), i + 2);
            // A block comment that is never closed runs to the end of the text.
            const int stop = end < 0 ? int(result.size()) : end + 2;
            for (; i < stop; ++i)
                if (result[i] != u'\n')
                    result[i] = u' ';
            --i;
        }
    }
    return result;
}

void LanguageKeyScanner::collectHelpers(const QString &code, bool isPlatform)
{
    QRegularExpressionMatchIterator it = callPattern().globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        // A function named after keys (addSplitKey, deleteKey) handles keys of its own kind.
        if (IgnoredNames.contains(name) || name.contains(QStringLiteral("key"), Qt::CaseInsensitive))
            continue;
        const int open = match.capturedEnd() - 1;
        const QStringList parameters = splitArguments(code, open);
        for (int index = 0; index < parameters.size(); ++index) {
            const QString parameter = keyParameterName(parameters[index]);
            if (parameter.isEmpty())
                continue;
            // Platform functions are noted only to be left out later. A name such as titleKey
            // makes a function a helper at once; a plain key is too common, so it waits as a
            // candidate with its body until that proves a lookup.
            if (isPlatform)
                m_platformFunctions.insert(name);
            else if (parameter != QStringLiteral("key"))
                m_helpers[name].insert(index);
            else
                m_candidates.push_back(Candidate{name, index, parameter, functionBody(code, open)});
        }
    }
}

void LanguageKeyScanner::addSource(const QString &fileName, const QString &text, bool isPlatform)
{
    const QString code = withoutComments(text);
    collectHelpers(code, isPlatform);
    m_sources.push_back(Source{fileName, code});
}

std::vector<LanguageKeyScanner::KeyUse> LanguageKeyScanner::keyUses() const
{
    // Settled once for all sources, before the first call is judged.
    const QHash<QString, QSet<int>> helpers = resolvedHelpers();

    std::vector<KeyUse> uses;
    for (const Source &source : m_sources) {
        QRegularExpressionMatchIterator it = callPattern().globalMatch(source.code);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const auto helper = helpers.constFind(match.captured(1));
            if (helper == helpers.constEnd())
                continue;
            const QStringList arguments = splitArguments(source.code, match.capturedEnd() - 1);
            for (const int index : *helper) {
                // The call leaves out a parameter that has a default value.
                if (index >= arguments.size())
                    continue;
                const QString key = literalKey(arguments[index]);
                // The line is that of the function name, even when the key stands on a later line
                // of the same call.
                if (!key.isEmpty())
                    uses.push_back(KeyUse{key, source.fileName,
                                          int(source.code.left(match.capturedStart()).count(u'\n')) + 1});
            }
        }
    }
    return uses;
}

bool LanguageKeyScanner::passesOn(const Candidate &candidate, const QHash<QString, QSet<int>> &helpers)
{
    // Whole words only, so "key" is not found in "keyboard". It may be part of a larger argument,
    // as in key.trimmed(). A candidate without a body never passes.
    const QRegularExpression parameter(QStringLiteral("\\b%1\\b").arg(candidate.parameter));
    QRegularExpressionMatchIterator it = callPattern().globalMatch(candidate.body);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const auto helper = helpers.constFind(match.captured(1));
        if (helper == helpers.constEnd())
            continue;
        const QStringList arguments = splitArguments(candidate.body, match.capturedEnd() - 1);
        for (const int index : *helper)
            if (index < arguments.size() && parameter.match(arguments[index]).hasMatch())
                return true;
    }
    return false;
}

QHash<QString, QSet<int>> LanguageKeyScanner::resolvedHelpers() const
{
    QHash<QString, QSet<int>> helpers = m_helpers;
    helpers[QStringLiteral("LangText")].insert(0);
    // A plain `key` parameter counts when the function hands it on to a lookup.
    std::vector<Candidate> open = m_candidates;
    // Repeated because helpers can form a chain: if A hands its key to B and B to LangText, A may
    // be proved only in the round after B. Each further round needs a candidate removed in the one
    // before, so the loop ends.
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto it = open.begin(); it != open.end();) {
            if (passesOn(*it, helpers)) {
                helpers[it->name].insert(it->index);
                it = open.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    // Done last, so that a name declared by the platform is dropped even when a helper of the
    // program shares it.
    for (const QString &name : m_platformFunctions)
        helpers.remove(name);
    return helpers;
}
