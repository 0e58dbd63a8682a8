/*
 * Collects the language keys that the wide export's group and column tables refer to, and checks
 * that each one is present in both language files.
 */
#include "graphs/export/WideColumns.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// An unopened file fails the expectation but still gives an empty set, so the caller then reports
// its keys as lacking.
QSet<QString> keysOf(const QString &languageFile)
{
    QFile file(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/" + languageFile));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << languageFile.toStdString();
    QSet<QString> keys;
    // Lines without "=" (position -1) or starting with it (position 0) hold no key and are
    // skipped.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (const qsizetype at = line.indexOf('='); at > 0)
            keys.insert(QString::fromUtf8(line.left(at)).trimmed());
    return keys;
}

// The column table builds its header texts from keys at run time: both shipped
// language files must hold every one of them.
TEST(ExportLanguageKeys, EveryHeaderKeyIsInBothLanguageFiles)
{
    QSet<QString> used;
    for (const WideTable::WideGroup &group : WideTable::Groups())
        if (!group.literalKey)
            used.insert(QString::fromLatin1(group.key));
    // A label may hold several keys in braces: "{A} [{B}]" yields A and B.
    static const QRegularExpression placeholder("\\{([^}]+)\\}");
    for (const WideTable::WideColumn &column : WideTable::Columns())
        for (auto it = placeholder.globalMatch(QString::fromUtf8(column.label)); it.hasNext();)
            used.insert(it.next().captured(1));
    // Guards against an empty or tiny set, with which the loop below would pass without proving
    // much.
    ASSERT_GT(used.size(), 40);
    for (const char *file : {"English.ini", "Nederlands_HB.ini"}) {
        const QSet<QString> keys = keysOf(file);
        for (const QString &key : used)
            EXPECT_TRUE(keys.contains(key)) << file << " lacks " << key.toStdString();
    }
}

}
