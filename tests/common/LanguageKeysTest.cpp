/*
 * Checks the key scanner on small snippets, then runs it over the real source tree and compares
 * its finds with the shipped language files. In each case the sources go in through addSource
 * first and keyUses is asked afterwards, because a call can only be judged once the functions it
 * might name are known. The snippet tests need nothing from disk; the last test has to locate the
 * source folder first.
 */
#include "LanguageKeyScanner.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Returns the folder that holds src and resources, or an empty string when neither the compiled-in
// path nor the environment gives one.
QString sourceRoot()
{
#ifdef KALIVANT_SOURCE_DIR
    // The compiled-in path counts only while its src folder exists; otherwise the environment
    // variable below decides.
    if (QDir(QStringLiteral(KALIVANT_SOURCE_DIR "/src")).exists())
        return QStringLiteral(KALIVANT_SOURCE_DIR);
#endif
    const QString fixtures = qEnvironmentVariable("KALIVANT_FIXTURES");
    // The root lies two levels above the fixtures: /w/tests/fixtures/../.. is cleaned to /w.
    return fixtures.isEmpty() ? QString() : QDir::cleanPath(fixtures + QStringLiteral("/../.."));
}

// Scans one snippet as ordinary, non-platform code and returns its keys sorted, with repeats kept.
QStringList keysFound(const QString &snippet)
{
    LanguageKeyScanner scanner;
    scanner.addSource(QStringLiteral("snippet.cpp"), snippet, false);
    QStringList keys;
    for (const LanguageKeyScanner::KeyUse &use : scanner.keyUses())
        keys << use.key;
    keys.sort();
    return keys;
}

}

TEST(LanguageKeyScanner, FindsLiteralKeysOfLangTextAndKeyHelpers)
{
    // The raw string needs the delimiter re, because its InString_1 line contains a closing
    // parenthesis followed by a quote, which would end a plain raw string.
    const QString snippet = QStringLiteral(R"re(
        // LangText("InComment_1") is no use
        /* LangText("InBlock_1") neither */
        constexpr E command(const char *parent, const char *name, const char *captionKey, bool hidden = false);
        QString tip(const char *key) { return QStringLiteral("  ") + LangText(QString::fromLatin1(key)); }
        QString wrapped(const QString &key) { return tip(key); }
        Row pre(int target, const char *key) { return Row::cell().prefixed(target, key); }
        QString caption(const QString &captionKey, int width = int(3));
        void f(const QString &variable)
        {
            label->setText(LangText("Direct_15"));
            label->setText(LangText( QStringLiteral("Wrapped_15") ));
            label->setText(LangText(variable));
            label->setText(LangText("Not a key"));
            command("mmFile", "mmFileOpen", "mmFileOpen_15"),
            command("mmFile", "mmSep", ""),
            caption(u"Caption_20");
            tip("Tip_30"); wrapped("Wrapped_30"); pre(1, "Prefix");
            UserMessages::question(LangText("msgAsk_30"), "mbcConfirmation_20", true);
            text = "LangText(\"InString_1\")";
        }
    )re");
    // question's parameter list comes from its header, scanned like any source.
    LanguageKeyScanner scanner;
    scanner.addSource("UserMessages.h",
                      "Answer question(const QString &text, const QString &captionKey, bool withCancel = false);",
                      false);
    scanner.addSource("snippet.cpp", snippet, false);
    QStringList keys;
    for (const LanguageKeyScanner::KeyUse &use : scanner.keyUses())
        keys << use.key;
    keys.sort();
    // wrapped reaches LangText only by way of tip, so helpers must be followed through more than
    // one step. pre hands its key to prefixed, which is no helper, so "Prefix" is absent. The sort
    // is case-sensitive and puts capitals before lower case.
    EXPECT_EQ(keys, QStringList({"Caption_20", "Direct_15", "Tip_30", "Wrapped_15", "Wrapped_30",
                                 "mbcConfirmation_20", "mmFileOpen_15", "msgAsk_30"}));
    EXPECT_EQ(keysFound("x = LangText(\"A_1\");\ny = LangText(\"B_2\");").size(), 2);
}

TEST(LanguageKeyScanner, OtherKindsOfKeyAreNoTextKeys)
{
    LanguageKeyScanner scanner;
    scanner.addSource("Codes.h",
                      "void addSplitKey(int code, const QString &key);\n"
                      "FieldRow prefixed(int target, const QString &splitKey);",
                      false);
    scanner.addSource("Codes.cpp", "r.addSplitKey(8, \"Lim\");\nRow::at(6).prefixed(1, \"FUSE_I\");",
                      false);
    scanner.addSource("IniFile.h",
                      "QString readString(const QString &section, const QString &key, const QString &d = QString()) const;",
                      true);
    scanner.addSource("Start.cpp", "ini.readString(\"ENGLISH\", \"file\", \"English.ini\");", false);
    EXPECT_TRUE(scanner.keyUses().empty());
}

TEST(LanguageKeyScanner, ReportsTheLineOfEachUse)
{
    LanguageKeyScanner scanner;
    scanner.addSource("a.cpp", "\n\nauto t = LangText(\"Third_5\");", false);
    const auto uses = scanner.keyUses();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].line, 3);
    EXPECT_EQ(uses[0].file, "a.cpp");
}

// Every key the program looks up with a literal must be in both shipped language files.
TEST(LanguageFiles, HoldEveryKeyTheSourcesLookUp)
{
    const QString root = sourceRoot();
    // Must stop the test here: with an empty root the paths below would start at /src of the file
    // system.
    ASSERT_FALSE(root.isEmpty()) << "source folder not found (KALIVANT_FIXTURES unset)";

    LanguageKeyScanner scanner;
    QDirIterator files(root + QStringLiteral("/src"), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int fileCount = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // A file that cannot be opened or exceeds 4 MiB is left out of both the scan and the
        // count.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
            continue;
        const QString relative = QDir(root).relativeFilePath(path);
        // The platform flag is taken from the path relative to the root, so the prefix matches
        // wherever the source folder lies.
        scanner.addSource(relative, QString::fromUtf8(file.readAll()),
                          relative.startsWith(QStringLiteral("src/platform/")));
        ++fileCount;
    }
    // With no source scanned there would be no uses to compare, and the test would pass without
    // checking anything.
    ASSERT_GT(fileCount, 0);

    const QStringList languageFiles = {QStringLiteral("English.ini"), QStringLiteral("Nederlands_HB.ini")};
    // Both sides are lower-cased before comparing, so a key may differ in case between source and
    // language file.
    QMap<QString, QSet<QString>> knownKeys; // file -> lower-case keys
    for (const QString &name : languageFiles) {
        const IniFile ini(root + QStringLiteral("/resources/") + name);
        ASSERT_TRUE(ini.sectionExists(QStringLiteral("Language"))) << name.toStdString();
        for (const QString &key : ini.keyNames(QStringLiteral("Language")))
            knownKeys[name].insert(key.toLower());
    }

    QMap<QString, QString> reported; // "key in file" -> first use
    for (const LanguageKeyScanner::KeyUse &use : scanner.keyUses())
        for (const QString &name : languageFiles)
            if (!knownKeys[name].contains(use.key.toLower()))
                reported.insert(use.key + QStringLiteral(" missing from ") + name,
                                use.file + u':' + QString::number(use.line));
    // These failures do not end the test, so one run lists all the missing keys.
    for (auto it = reported.cbegin(); it != reported.cend(); ++it)
        ADD_FAILURE() << it.key().toStdString() << " (used at " << it.value().toStdString() << ")";
}
