/*
 * Keeps the names of the item types in two places: an ini file, where the keys of a section are
 * the names, and the settings store, with one chosen name per type. Types() links the two, as its
 * section text is also the name of the settings value, and its row number is the index into Boxes.
 * The Ini functions work on an IniFile passed in by the caller, while the Reg functions open the
 * store themselves.
 */
#include "document/StructureNames.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/SettingsKey.h"

#include <QFile>

#include <exception>

namespace StructureNames {

namespace {

const QString FileName = QStringLiteral("StructureNames.ini");

// Runs a settings-store access; failures are not reported.
template<typename Work>
void WithSettingsKey(bool create, Work work)
{
    // A store that does not open, or a std::exception, ends the access without a sign to the
    // caller. LoadReg then leaves the texts it has not reached as they were.
    try {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), create))
            work(key);
    } catch (const std::exception &) {
    }
}

}

const std::array<TypeEntry, TypeCount> &Types()
{
    static const std::array<TypeEntry, TypeCount> table{{
        {itObject, "OBJECT", "labObject_15"},
        {itBlock, "BLOCK", "labBlock_15"},
        {itLightRod, "LIGHTNING_ROT", "labLightRod_15"},
        {itMPE, "MPE", "labMPE_15"},
        {itFuse, "FUSE", "labFuse_15"},
        {itRCD, "RCD", "labRCD_15"},
        {itElectrode, "ELECTRODE", "labElectrode_15"},
        {itConnEl, "CONNECTION_EL", "labConnectionEl_15"},
        {itConnMPE, "CONNECTION_MPE", "labConnectionMPE_15"},
        {itEarth, "EARTHING", "labEarthing_15"},
        {itFloor, "FLOR", "labFloor_15"},
        {itRoom, "ROOM", "labRoom_15"},
        {itTable, "TABLE", "labTable_15"},
        {itConnection, "CONNECTION", "labConnection_15"},
        {itInverter, "INVERTER", "labInverter_15"},
        {itPanel, "PANEL", "labPanel_15"},
        {itString, "STRING", "labString_15"},
    }};
    return table;
}

int IndexOfType(int type)
{
    // The result is the row in the table, not the type number; callers must check for -1 before
    // they use it as an index.
    for (int i = 0; i < TypeCount; ++i) {
        if (Types()[i].type == type)
            return i;
    }
    return -1;
}

QString DefaultName(int index)
{
    return LangText(QLatin1String(Types()[index].labelKey));
}

QString Capitalised(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        // Letters outside a to z stay as they are, so "Gerät" becomes "GERäT".
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QString FilePath()
{
    const QString path = AppPaths::dataFile(FileName);
    // The shipped file is copied only while the user has none, so later changes by the user are
    // kept. With neither file present the path is returned all the same.
    if (!QFile::exists(path)) {
        const QString shipped = AppPaths::programFile(FileName);
        // QFile::copy takes the permissions over as well, so a write-protected shipped file would
        // give a copy the user could not change.
        if (QFile::exists(shipped) && QFile::copy(shipped, path))
            QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    }
    return path;
}

void InitIni(IniFile &file)
{
    for (int i = 0; i < TypeCount; ++i) {
        const QString section = QLatin1String(Types()[i].section);
        const QString name = Capitalised(DefaultName(i));
        const QStringList keys = file.keyNames(section);
        if (keys.isEmpty()) {
            if (!name.isEmpty())
                file.writeString(section, name, QString());
            continue;
        }
        if (keys.contains(name, Qt::CaseSensitive))
            continue;
        // The old names are taken out and written again behind the default name, so A, B with the
        // default X becomes X, A, B. Values the keys may have had are not kept.
        for (const QString &key : keys)
            file.deleteKey(section, key);
        file.writeString(section, name, QString());
        for (const QString &key : keys)
            file.writeString(section, key, QString());
    }
}

void InitReg()
{
    WithSettingsKey(true, [](SettingsKey &key) {
        for (int i = 0; i < TypeCount; ++i) {
            const QString value = QLatin1String(Types()[i].section);
            // An empty value counts as not set, so after ClearReg the next InitReg brings the
            // default names back.
            if (key.readString(value).isEmpty())
                key.writeString(value, DefaultName(i));
        }
    });
}

void LoadIni(const IniFile &file, Boxes &boxes)
{
    for (int i = 0; i < TypeCount; ++i)
        boxes.lists[i] = file.keyNames(QLatin1String(Types()[i].section));
}

void LoadReg(Boxes &boxes)
{
    WithSettingsKey(false, [&boxes](SettingsKey &key) {
        for (int i = 0; i < TypeCount; ++i)
            boxes.texts[i] = key.readString(QLatin1String(Types()[i].section));
    });
}

void SaveIni(IniFile &file, const Boxes &boxes)
{
    for (int i = 0; i < TypeCount; ++i) {
        const QString section = QLatin1String(Types()[i].section);
        // The old keys go first, so names no longer in the list disappear and the others take the
        // order of the list. An empty list leaves no names, and InitIni would then add the default
        // again.
        for (const QString &key : file.keyNames(section))
            file.deleteKey(section, key);
        for (const QString &name : boxes.lists[i])
            file.writeString(section, name, QString());
    }
}

void SaveReg(const Boxes &boxes)
{
    WithSettingsKey(true, [&boxes](SettingsKey &key) {
        for (int i = 0; i < TypeCount; ++i)
            key.writeString(QLatin1String(Types()[i].section), boxes.texts[i]);
    });
}

void ClearReg()
{
    WithSettingsKey(true, [](SettingsKey &key) {
        for (const TypeEntry &entry : Types())
            key.writeString(QLatin1String(entry.section), QString());
    });
}

bool FitsFile(const QString &name)
{
    // The first character is judged after trimming, so " ;x" is refused just like ";x". The loop
    // below takes the untrimmed name, because trimming would hide a tab at either end.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('[')))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('=') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QStringList SectionNames(const QString &section)
{
    // The file is read anew on each call, so the result does not depend on an IniFile held
    // elsewhere.
    IniFile file(FilePath());
    file.load();
    return file.keyNames(section);
}

}
