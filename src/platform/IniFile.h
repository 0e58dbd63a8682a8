#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// A Windows-style INI file with the semantics of the Windows profile API:
// sections and keys keep their file order and are matched without regard to
// case, values are trimmed, and the file is written back with CRLF line ends.
// Text is read as UTF-8 when the bytes are valid UTF-8, else in the given
// 8-bit code page (windows-1252 unless named). Changes stay in memory until
// updateFile().
class IniFile
{
public:
    // Larger files are not read (treated as empty, and load() reports false).
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit IniFile(const QString &fileName, const QString &codePage = QString());

    const QString &fileName() const { return m_fileName; }
    bool fileExists() const;

    // Reads the file again, dropping unsaved changes. False when the file is
    // missing, unreadable or too large (the contents are then empty).
    bool load();
    // Parses text already in memory (tests, embedded defaults).
    void loadFromBytes(const QByteArray &bytes);

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // A value that is not a whole number gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue = 0) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue = false) const;

    // Line breaks inside the value are written as blanks, so that a value can
    // never add keys or sections to the file.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    QStringList sectionNames() const;                  // file order
    QStringList keyNames(const QString &section) const; // file order
    // Each key with its value as readString() gives it, in file order: reading a
    // whole section this way costs one pass instead of a search per key.
    std::vector<std::pair<QString, QString>> keyValues(const QString &section) const;
    // "key=value" lines of a section, in file order.
    QStringList sectionValues(const QString &section) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

    // Writes the contents back to the file (CRLF, in the encoding it was read in).
    // False when the file cannot be written.
    bool updateFile() const;
    // The bytes updateFile() would write.
    QByteArray toBytes() const;

private:
    struct Entry
    {
        QString key;   // empty for a line that is no key=value pair (kept as it was)
        QString value;
        QString rawLine;
    };
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    static const Entry *findEntry(const Section &section, const QString &key);

    QString m_fileName;
    QString m_codePage;
    bool m_writeUtf8 = true;
    std::vector<QString> m_leadingLines; // lines before the first section
    std::vector<Section> m_sections;
};
