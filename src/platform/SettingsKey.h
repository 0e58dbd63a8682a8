#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

// A per-user settings key with the behaviour of a registry key, stored through
// QSettings under the edition's organisation and application key. Paths use
// backslashes: an absolute path starts with "\" and must lie under
// rootPath() ("\Software\" + application key); a relative path continues from
// the key that is open. Reading a missing or non-numeric value as an integer
// throws std::runtime_error, as the registry does.
class SettingsKey
{
public:
    static constexpr const char *DefaultOrganisation = "Tessaroval";
    static constexpr const char *DefaultApplicationKey = "Tessaroval - PRO";

    SettingsKey();
    ~SettingsKey();
    SettingsKey(const SettingsKey &) = delete;
    SettingsKey &operator=(const SettingsKey &) = delete;

    // The edition's names; set once at start before any key is opened.
    static void setApplication(const QString &organisation, const QString &applicationKey);
    static QString applicationKey();
    // "\Software\" + application key.
    static QString rootPath();

    // Tests: make every following open() fail, as a registry without access would.
    static void setOpenFailsForTests(bool fails);

    // Opens a key; with create == false a key that holds nothing does not exist.
    bool open(const QString &path, bool create);
    void close();
    bool isOpen() const { return m_open; }
    // Absolute path of the open key.
    QString currentPath() const;

    bool valueExists(const QString &name) const;
    // Missing value: an empty text.
    QString readString(const QString &name) const;
    // Missing or not a whole number: throws std::runtime_error.
    int readInteger(const QString &name) const;
    // Stored as an integer; missing or not a number: throws std::runtime_error.
    bool readBool(const QString &name) const;

    void writeString(const QString &name, const QString &value);
    void writeInteger(const QString &name, int value);
    void writeBool(const QString &name, bool value);
    bool deleteValue(const QString &name);

    // Paths relative to the open key, or absolute.
    bool keyExists(const QString &path) const;
    bool deleteKey(const QString &path);

    QStringList subKeyNames() const;
    QStringList valueNames() const;

private:
    // QSettings group of a path, or nothing when it lies outside the application key.
    bool groupOf(const QString &path, QString &group) const;
    // A key exists while it holds a value somewhere below it.
    bool groupHasContent(const QString &group) const;
    QString valueKey(const QString &name) const;
    void requireOpen() const;

    std::unique_ptr<QSettings> m_settings;
    QString m_group; // QSettings group of the open key ("" = the application key)
    bool m_open = false;
};
