/*
 * Offers registry-style keys and values on top of QSettings. groupOf() turns a path with
 * backslashes into a QSettings group, open() remembers that group, and the value methods put it
 * before each name. Reading or writing a value with no key open throws, while the queries and
 * deletions answer false or an empty list. The organisation and key name are shared by the whole
 * process and are taken up when an object is constructed, so setApplication() has to come before
 * that.
 */
#include "platform/SettingsKey.h"

#include "platform/WholeNumber.h"

#include <QSettings>
#include <stdexcept>

namespace {

struct Application
{
    QString organisation = QString::fromLatin1(SettingsKey::DefaultOrganisation);
    QString key = QString::fromLatin1(SettingsKey::DefaultApplicationKey);
    bool openFails = false;
};

Application &application()
{
    static Application app;
    return app;
}

QString joinGroup(const QString &base, const QString &tail)
{
    // An empty side adds no slash, so a value of the root key is stored under its bare name.
    if (base.isEmpty())
        return tail;
    if (tail.isEmpty())
        return base;
    return base + u'/' + tail;
}

// "a\b\\c\" -> "a/b/c"
QString normalised(const QString &path)
{
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    // Parts of blanks alone are empty only after trimming, so SkipEmptyParts has not caught them.
    parts.removeAll(QString());
    return parts.join(u'/');
}

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

}

SettingsKey::SettingsKey()
    : m_settings(std::make_unique<QSettings>(application().organisation, application().key))
{
}

SettingsKey::~SettingsKey()
{
    if (m_settings)
        m_settings->sync();
}

void SettingsKey::setApplication(const QString &organisation, const QString &applicationKey)
{
    application().organisation = organisation;
    application().key = applicationKey;
}

QString SettingsKey::applicationKey()
{
    return application().key;
}

QString SettingsKey::rootPath()
{
    return QStringLiteral("\\Software\\") + application().key;
}

void SettingsKey::setOpenFailsForTests(bool fails)
{
    application().openFails = fails;
}

bool SettingsKey::groupOf(const QString &path, QString &group) const
{
    // Without a leading backslash the path continues from the open key, or from the root when none
    // is open.
    if (!path.startsWith(u'\\')) {
        group = joinGroup(m_open ? m_group : QString(), normalised(path));
        return true;
    }
    const QString absolute = normalised(path);
    const QString root = normalised(rootPath());
    if (absolute.compare(root, Qt::CaseInsensitive) == 0) {
        group.clear();
        return true;
    }
    // The slash after the root keeps a longer name apart: with the root "Software/App",
    // "Software/App/Forms" gives "Forms" (from index 13), but "Software/AppX" is refused. Case is
    // ignored for the root only; the rest is passed on as written.
    if (absolute.startsWith(root + u'/', Qt::CaseInsensitive)) {
        group = absolute.mid(root.size() + 1);
        return true;
    }
    return false;
}

bool SettingsKey::open(const QString &path, bool create)
{
    QString group;
    // Worked out before close(), which clears m_group: with "Forms" open, "Main" means
    // "Forms/Main", but after closing it would mean "Main". When open() fails, the former key is
    // closed all the same.
    const bool inside = groupOf(path, group); // relative paths continue from the open key
    close();
    if (application().openFails || !inside)
        return false;
    // QSettings keeps no empty groups, so a key exists only while something is stored in or below
    // it. With create set, the key opens at once but nothing is stored until a value is written.
    if (!create && !groupHasContent(group))
        return false;
    m_group = group;
    m_open = true;
    return true;
}

void SettingsKey::close()
{
    if (m_open)
        m_settings->sync();
    m_open = false;
    m_group.clear();
}

QString SettingsKey::currentPath() const
{
    QString path = rootPath();
    // Works on a copy, because replace() changes the string it is called on. With no key open the
    // result is the root path.
    if (!m_group.isEmpty())
        path += u'\\' + QString(m_group).replace(u'/', u'\\');
    return path;
}

void SettingsKey::requireOpen() const
{
    if (!m_open)
        fail(QStringLiteral("No settings key is open"));
}

QString SettingsKey::valueKey(const QString &name) const
{
    return joinGroup(m_group, name);
}

bool SettingsKey::valueExists(const QString &name) const
{
    return m_open && m_settings->contains(valueKey(name));
}

QString SettingsKey::readString(const QString &name) const
{
    requireOpen();
    return m_settings->value(valueKey(name)).toString();
}

int SettingsKey::readInteger(const QString &name) const
{
    requireOpen();
    // A missing value throws here just as one that is no number does, whereas readString() gives
    // an empty string for it.
    if (!valueExists(name))
        fail(QStringLiteral("Invalid data type for '%1'").arg(name));
    const QVariant value = m_settings->value(valueKey(name));
    // Parsed from text, since a stored number can come back from QSettings as a string.
    const std::optional<qint32> number = ParseWholeNumber(value.toString().trimmed());
    if (!number)
        fail(QStringLiteral("Invalid data type for '%1'").arg(name));
    return *number;
}

bool SettingsKey::readBool(const QString &name) const
{
    return readInteger(name) != 0;
}

void SettingsKey::writeString(const QString &name, const QString &value)
{
    requireOpen();
    m_settings->setValue(valueKey(name), value);
}

void SettingsKey::writeInteger(const QString &name, int value)
{
    requireOpen();
    m_settings->setValue(valueKey(name), value);
}

void SettingsKey::writeBool(const QString &name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

bool SettingsKey::deleteValue(const QString &name)
{
    // Also false when no key is open, so deleting does not throw.
    if (!valueExists(name))
        return false;
    m_settings->remove(valueKey(name));
    return true;
}

bool SettingsKey::keyExists(const QString &path) const
{
    QString group;
    if (!groupOf(path, group))
        return false;
    return groupHasContent(group);
}

bool SettingsKey::groupHasContent(const QString &group) const
{
    m_settings->beginGroup(group);
    // allKeys() also lists what lies in deeper groups, so a key with nothing but subkeys counts as
    // existing. Each beginGroup() needs its endGroup(), or later names would be looked up below
    // this group.
    const bool hasContent = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return hasContent;
}

bool SettingsKey::deleteKey(const QString &path)
{
    QString group;
    // The root is refused: remove() with an empty name would wipe all settings. For other keys it
    // takes everything below them too.
    if (!groupOf(path, group) || group.isEmpty() || !keyExists(path))
        return false;
    m_settings->remove(group);
    return true;
}

QStringList SettingsKey::subKeyNames() const
{
    if (!m_open)
        return {};
    m_settings->beginGroup(m_group);
    // Only the direct subkeys, without those further down.
    const QStringList names = m_settings->childGroups();
    m_settings->endGroup();
    return names;
}

QStringList SettingsKey::valueNames() const
{
    if (!m_open)
        return {};
    m_settings->beginGroup(m_group);
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    return names;
}
