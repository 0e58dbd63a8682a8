/*
 * Parses INI text into an ordered list of sections and lines, answers lookups from that list and
 * turns it back into bytes. loadFromBytes() fills the list and settles the encoding that toBytes()
 * later uses. Lines that are no pair stay in place as entries with an empty key, so comments and
 * blank lines survive a save, and the key lookups skip them. A changed entry is marked by an empty
 * rawLine, which tells toBytes() to build the line anew. Where a section or key occurs twice,
 * reads and writes use the first one.
 */
#include "platform/IniFile.h"

#include "platform/BoundedRead.h"
#include "platform/CodePage.h"
#include "platform/WholeNumber.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The profile API drops one pair of matching quotes around a value.
QString unquoted(const QString &value)
{
    // A lone quote is both first and last character, so shorter values are left out: "\"" stays as
    // it is, while "\"\"" becomes empty.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

}

// The result of load() is dropped here: a missing file simply gives an object without sections,
// ready to be filled and saved.
IniFile::IniFile(const QString &fileName, const QString &codePage)
    : m_fileName(fileName)
    , m_codePage(codePage.isEmpty() ? QString::fromLatin1(CodePage::DefaultName) : codePage)
{
    load();
}

bool IniFile::fileExists() const
{
    return QFile::exists(m_fileName);
}

bool IniFile::load()
{
    // Cleared before the first return, so that a failed load leaves no old contents behind; a file
    // that could not be read is then written as UTF-8.
    m_leadingLines.clear();
    m_sections.clear();
    m_writeUtf8 = true;
    QFile file(m_fileName);
    if (m_fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > MaxFileSize)
        return false;
    const QByteArray bytes = ReadBounded(file, MaxFileSize);
    // Checked again on the bytes themselves, since the file can grow after size() was asked.
    if (bytes.size() > MaxFileSize)
        return false;
    loadFromBytes(bytes);
    return true;
}

void IniFile::loadFromBytes(const QByteArray &bytes)
{
    m_leadingLines.clear();
    m_sections.clear();
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Plain ASCII is valid UTF-8 too, so such a file is saved as UTF-8 whatever the code page,
    // even when accented text is added later. A byte order mark removed above is not written back.
    m_writeUtf8 = CodePage::isValidUtf8(body);
    const QString text = m_writeUtf8 ? QString::fromUtf8(body) : CodePage::decode(body, m_codePage);

    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Text that ends in a line feed splits into one piece too many: "a=1\n" gives "a=1" and
        // "". Keeping the empty piece would add a blank line to the file at each save.
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the final line end
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            // "[Main] x" gives the name "Main" (close is 5, so four characters from index 1).
            // Without a closing bracket the rest of the line is the name. Only the name is kept,
            // so toBytes() writes the header as "[Main]".
            const int close = trimmed.indexOf(u']');
            const QString name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
            m_sections.push_back(Section{name, {}});
            continue;
        }
        const int equals = line.indexOf(u'=');
        // A line that begins with "=" has no key and counts as plain text, as does a comment, even
        // one such as ";a=1". A key of blanks alone trims to empty and is treated the same way.
        const bool isPair = equals > 0 && !trimmed.startsWith(u';');
        Entry entry;
        entry.rawLine = line;
        if (isPair) {
            entry.key = line.left(equals).trimmed();
            entry.value = line.mid(equals + 1).trimmed();
        }
        // Lines above the first header belong to no section: they are written back but no key in
        // them can be read.
        if (m_sections.empty())
            m_leadingLines.push_back(line);
        else
            m_sections.back().entries.push_back(entry);
    }
}

// The pointer leads into m_sections and is good only until a section is added or removed.
IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &section : m_sections)
        if (sameName(section.name, name))
            return &section;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &section : m_sections)
        if (sameName(section.name, name))
            return &section;
    return nullptr;
}

const IniFile::Entry *IniFile::findEntry(const Section &section, const QString &key)
{
    // The test for an empty key keeps a search for an empty name from hitting a comment or blank
    // line.
    for (const Entry &entry : section.entries)
        if (!entry.key.isEmpty() && sameName(entry.key, key))
            return &entry;
    return nullptr;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Section *found = findSection(section);
    if (!found)
        return defaultValue;
    const Entry *entry = findEntry(*found, key);
    // A key that is present with nothing after "=" gives an empty string, not the default.
    return entry ? unquoted(entry->value) : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // A missing key reaches the parser as empty text; the default is used whenever the parser
    // gives no number.
    return ParseWholeNumber(readString(section, key)).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &rawValue)
{
    // A line break inside a value would start new keys or sections on the next read.
    QString value = rawValue;
    // The pair is replaced first, so that "a\r\nb" becomes "a b" with one blank; the single
    // characters replaced first would leave two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    Section *found = findSection(section);
    if (!found) {
        m_sections.push_back(Section{section, {}});
        found = &m_sections.back();
    }
    for (Entry &entry : found->entries) {
        if (!entry.key.isEmpty() && sameName(entry.key, key)) {
            entry.value = value;
            // Without this toBytes() would write the old line again. The key keeps the spelling it
            // has in the file.
            entry.rawLine.clear();
            return;
        }
    }
    // New keys go after the last pair, before trailing blank lines.
    auto insertAt = found->entries.end();
    // With the entries "a=1", "", "" the new key lands at index 1, and the blank lines still
    // separate it from the next section. A comment line stops the walk, so the key goes below it.
    while (insertAt != found->entries.begin() && std::prev(insertAt)->key.isEmpty()
           && std::prev(insertAt)->rawLine.trimmed().isEmpty())
        --insertAt;
    found->entries.insert(insertAt, Entry{key, value, QString()});
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeInteger(section, key, value ? 1 : 0);
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section &section : m_sections)
        names << section.name;
    return names;
}

QStringList IniFile::keyNames(const QString &section) const
{
    QStringList names;
    if (const Section *found = findSection(section))
        for (const Entry &entry : found->entries)
            if (!entry.key.isEmpty())
                names << entry.key;
    return names;
}

// A key that occurs twice gives two pairs here, though readString() gives only the first value.
std::vector<std::pair<QString, QString>> IniFile::keyValues(const QString &section) const
{
    std::vector<std::pair<QString, QString>> pairs;
    if (const Section *found = findSection(section)) {
        pairs.reserve(found->entries.size());
        for (const Entry &entry : found->entries)
            if (!entry.key.isEmpty())
                pairs.emplace_back(entry.key, unquoted(entry.value));
    }
    return pairs;
}

QStringList IniFile::sectionValues(const QString &section) const
{
    QStringList lines;
    if (const Section *found = findSection(section))
        for (const Entry &entry : found->entries)
            if (!entry.key.isEmpty())
                lines << entry.key + u'=' + entry.value;
    return lines;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    return found && findEntry(*found, key);
}

void IniFile::eraseSection(const QString &section)
{
    // Takes out each section of that name; if only the first went, a later one of the same name
    // would show up in its place.
    std::erase_if(m_sections, [&](const Section &s) { return sameName(s.name, section); });
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    // Repeated keys go together for the same reason, but only within the first section of that
    // name. Comment lines have an empty key and stay.
    if (Section *found = findSection(section))
        std::erase_if(found->entries, [&](const Entry &e) {
            return !e.key.isEmpty() && sameName(e.key, key);
        });
}

QByteArray IniFile::toBytes() const
{
    QString text;
    const auto appendLine = [&text](const QString &line) {
        text += line;
        text += QStringLiteral("\r\n");
    };
    for (const QString &line : m_leadingLines)
        appendLine(line);
    for (const Section &section : m_sections) {
        appendLine(u'[' + section.name + u']');
        // An untouched "Width = 5" goes out exactly as read; after writing 6 it becomes "Width=6".
        // An entry with both rawLine and key empty is a blank line.
        for (const Entry &entry : section.entries)
            appendLine(entry.rawLine.isEmpty() && !entry.key.isEmpty()
                           ? entry.key + u'=' + entry.value
                           : entry.rawLine);
    }
    return m_writeUtf8 ? text.toUtf8() : CodePage::encode(text, m_codePage);
}

bool IniFile::updateFile() const
{
    // The text goes to a temporary file that replaces the real one only on commit(), so a failed
    // save leaves the old file whole. commit() also reports an earlier write error, which is why
    // write() is not checked.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(toBytes());
    return file.commit();
}
