#include "document/ItemTypes.h"
#include "document/StructureDocument.h"
#include "platform/AppPaths.h"
#include "reports/LightReportFixture.h"
#include "reports/PdfTools.h"
#include "reports/PrintedWords.h"
#include "reports/structure/PrintStructure.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pictures for a person to look at; tests never read them back.
QString outputFile(const QString &name)
{
    return QDir(TestEnvironment::outputFolder()).filePath(name);
}

// A PDF that a test writes and then reads lives in that test's own folder, so a
// second run of the same test (two ctest runs in one build tree) cannot
// overwrite it while it is being read.
QString checkedFile(const QTemporaryDir &folder, const QString &name)
{
    EXPECT_TRUE(folder.isValid());
    return folder.filePath(name);
}

// Builds a structure item by item and remembers the lines the printout must
// give, section by section, with their status texts.
class StructureBuilder
{
public:
    StructureBuilder()
    {
        UseEnglishTexts();
        AppPaths::setProgramFolder(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QStringLiteral("../../resources")));
        root = add(nullptr, itRoot, QStringLiteral("All items"));
    }
    ~StructureBuilder() { AppPaths::setProgramFolder(QString()); }

    StructTreeItem *add(StructTreeItem *parent, int type, const QString &name, int status = isNoStatus)
    {
        TStructItemData data;
        data.Type = type;
        data.Name = name;
        data.ItemStatus = std::uint8_t(status);
        StructTreeItem *item = parent ? document.tlTreeList.addChild(parent, data, ItemTypeImageIndex(type))
                                      : document.tlTreeList.addTopLevel(data, ItemTypeImageIndex(type));
        item->setExpanded(true);
        return item;
    }

    StructureDocument document;
    StructTreeItem *root = nullptr;
};

struct PrintedLine
{
    QString name;
    QString status;
    bool operator==(const PrintedLine &) const = default;
};

std::ostream &operator<<(std::ostream &out, const PrintedLine &line)
{
    return out << line.name.toStdString() << "|" << line.status.toStdString();
}

// The item lines of the printout in print order: every text line that is no
// "(ancestor)" line, split into the name and the status column.
QList<PrintedLine> itemLines(const QString &pdf)
{
    QList<PrintedLine> lines;
    const QStringList textLines = PdfTools::text(pdf).split(QRegularExpression(QStringLiteral("[\\n\\f]")));
    for (const QString &textLine : textLines) {
        const QString line = textLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('(')))
            continue;
        const QStringList parts = line.split(QRegularExpression(QStringLiteral("\\s{2,}")));
        lines.append({parts.value(0), parts.value(1)});
    }
    return lines;
}

QString statusOf(int status)
{
    switch (status) {
    case isNone: return QStringLiteral("NO VERDICT");
    case isPass: return QStringLiteral("PASS");
    case isFail: return QStringLiteral("FAIL");
    default: return QString();
    }
}

}

// Several hundred items over many pages: every item once, in tree order, with
// its status; nested blocks and lightning rods get sections of their own;
// measurements never print; continuation pages repeat the path of the section.
TEST(StructurePrintout, EveryItemPrintsOnceInTreeOrderWithItsStatus)
{
    StructureBuilder tree;
    StructTreeItem *object = tree.add(tree.root, itObject, QStringLiteral("Object"));
    const int statuses[] = {isNone, isPass, isFail, isNoCode, isNoStatus};
    QList<PrintedLine> expected;
    for (int b = 1; b <= 3; ++b) {
        const QString block = QStringLiteral("Block%1").arg(b);
        StructTreeItem *blockItem = tree.add(object, itBlock, block);
        expected.append({block, {}});
        QList<PrintedLine> nested;
        for (int f = 1; f <= 40; ++f) {
            const QString fuse = QStringLiteral("F%1.%2").arg(b).arg(f);
            const int status = statuses[f % 5];
            StructTreeItem *fuseItem = tree.add(blockItem, itFuse, fuse, status);
            expected.append({fuse, statusOf(status)});
            tree.add(fuseItem, itResult, QStringLiteral("Measurement%1.%2").arg(b).arg(f), isPass);
            const QString rcd = QStringLiteral("R%1.%2").arg(b).arg(f);
            tree.add(fuseItem, itRCD, rcd, isFail);
            expected.append({rcd, QStringLiteral("FAIL")});
        }
        // A nested block prints only in its own section; a lightning rod takes one
        // line in the block and prints its children in its own section.
        StructTreeItem *nestedBlock = tree.add(blockItem, itBlock, QStringLiteral("Inner%1").arg(b));
        tree.add(nestedBlock, itFuse, QStringLiteral("IF%1").arg(b), isPass);
        StructTreeItem *rod = tree.add(blockItem, itLightRod, QStringLiteral("Rod%1").arg(b));
        tree.add(rod, itElectrode, QStringLiteral("E%1").arg(b), isNone);
        expected.append({QStringLiteral("Rod%1").arg(b), {}});
        expected.append({QStringLiteral("Inner%1").arg(b), {}});
        expected.append({QStringLiteral("IF%1").arg(b), QStringLiteral("PASS")});
        expected.append({QStringLiteral("Rod%1").arg(b), {}});
        expected.append({QStringLiteral("E%1").arg(b), QStringLiteral("NO VERDICT")});
    }

    TfrmPrintStructure printout;
    const QTemporaryDir folder;
    const QString pdf = checkedFile(folder, QStringLiteral("structure-printout.pdf"));
    printout.printToPdf(tree.document, pdf, 300);

    EXPECT_EQ(itemLines(pdf), expected);
    const int pages = PdfTools::pageCount(pdf);
    EXPECT_GT(pages, 6); // three long sections and six short ones
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(PdfTools::pageText(pdf, page).contains(QStringLiteral("(Object)"))) << page;
    // A continuation page repeats the chain above its first line.
    EXPECT_TRUE(PdfTools::pageText(pdf, 2).contains(QStringLiteral("(Block1)")));
    // The state of a run is reset for the next one (a preview prints again).
    EXPECT_EQ(printout.pageImages(tree.document, 24).size(), pages);

    for (int page = 1; page <= 2; ++page)
        EXPECT_FALSE(PdfTools::renderPng(pdf, page, 96, outputFile(QStringLiteral("structure-printout-%1").arg(page)))
                         .isEmpty());
}

// Chains to level 10 end, each item once; a corrupt tree far deeper than a page
// still ends, every page drawing at least one new line.
TEST(StructurePrintout, DeepTreesEnd)
{
    for (const int depth : {8, 120}) {
        StructureBuilder tree;
        StructTreeItem *object = tree.add(tree.root, itObject, QStringLiteral("Object"));
        StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("Block"));
        QStringList names = {QStringLiteral("Block")};
        for (int chain = 1; chain <= (depth <= 10 ? 12 : 2); ++chain) {
            StructTreeItem *parent = block;
            for (int level = 1; level <= depth; ++level) {
                const QString name = QStringLiteral("C%1L%2").arg(chain).arg(level);
                parent = tree.add(parent, itFuse, name, isPass);
                names.append(name);
            }
        }
        TfrmPrintStructure printout;
        const QTemporaryDir folder;
        const QString pdf = checkedFile(folder, QStringLiteral("structure-printout-deep-%1.pdf").arg(depth));
        printout.printToPdf(tree.document, pdf, 150);
        const int pages = PdfTools::pageCount(pdf);
        EXPECT_GT(pages, 1) << depth;
        EXPECT_LE(pages, names.size()) << depth;
        if (depth <= 10) {
            QStringList printed;
            for (const PrintedLine &line : itemLines(pdf))
                printed.append(line.name);
            EXPECT_EQ(printed, names);
        }
    }
}

TEST(StructurePrintout, SectionsFollowTheShownTree)
{
    struct Case
    {
        const char *name;
        std::function<void(StructureBuilder &)> build;
        QStringList lines;
        int pages;
    };
    const QList<Case> cases = {
        {"no section gives one empty page",
         [](StructureBuilder &t) { t.add(t.add(t.root, itObject, "Object"), itFloor, "Floor"); },
         {},
         1},
        {"an empty block prints its own line",
         [](StructureBuilder &t) { t.add(t.add(t.root, itObject, "Object"), itBlock, "Block"); },
         {"Block"},
         1},
        {"every section starts a page",
         [](StructureBuilder &t) {
             StructTreeItem *object = t.add(t.root, itObject, "Object");
             t.add(object, itBlock, "BlockA");
             t.add(object, itMPE, "Mpe");
             t.add(object, itInverter, "Inverter");
         },
         {"BlockA", "Mpe", "Inverter"},
         3},
        {"collapsed items hide what is below them",
         [](StructureBuilder &t) {
             StructTreeItem *object = t.add(t.root, itObject, "Object");
             StructTreeItem *block = t.add(object, itBlock, "BlockA");
             StructTreeItem *fuse = t.add(block, itFuse, "Fuse");
             t.add(fuse, itRCD, "HiddenRcd");
             fuse->setExpanded(false);
             t.add(block, itFuse, "NextFuse");
             StructTreeItem *closed = t.add(t.root, itObject, "Closed");
             t.add(closed, itBlock, "HiddenBlock");
             closed->setExpanded(false);
         },
         {"Fuse", "NextFuse", "BlockA"},
         1},
    };
    for (const Case &c : cases) {
        StructureBuilder tree;
        c.build(tree);
        TfrmPrintStructure printout;
        const QTemporaryDir folder;
        const QString pdf = checkedFile(folder, QStringLiteral("structure-printout-case.pdf"));
        printout.printToPdf(tree.document, pdf, 150);
        QStringList printed;
        for (const PrintedLine &line : itemLines(pdf))
            printed.append(line.name);
        if (QString(c.name).startsWith("collapsed"))
            printed.sort(); // only which lines print matters here
        QStringList expected = c.lines;
        if (QString(c.name).startsWith("collapsed"))
            expected.sort();
        EXPECT_EQ(printed, expected) << c.name;
        EXPECT_EQ(PdfTools::pageCount(pdf), c.pages) << c.name;
    }
}

// A chain a thousand levels deep below a block, a name of 5,000 characters and
// blocks nested forty deep, in both languages: every page starts new lines
// inside the frame, indentation stops where the name would get less than a
// third of the width, continuation pages show the section's item, an ellipsis
// and the last levels above the next line, and every word keeps its 9 pt,
// stays inside the frame and off every other word.
TEST(StructurePrintout, DeepChainsAndLongNamesStayInsideTheFrame)
{
    constexpr int Depth = 1000;
    for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
        StructureBuilder tree;
        UseLanguageTexts(QString::fromLatin1(language));
        StructTreeItem *object = tree.add(tree.root, itObject, QStringLiteral("Object"));
        StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("Block"));
        const QString longName = QStringLiteral("Verdeelinrichting ").repeated(280).left(5000);
        tree.add(block, itFuse, longName, isFail);
        QStringList chain;
        StructTreeItem *parent = block;
        for (int level = 1; level <= Depth; ++level) {
            chain.append(QStringLiteral("L%1").arg(level));
            parent = tree.add(parent, itFuse, chain.last(), level % 2 ? isPass : isNone);
        }
        StructTreeItem *nested = object;
        for (int level = 1; level <= 40; ++level)
            nested = tree.add(nested, itBlock, QStringLiteral("N%1").arg(level));

        TfrmPrintStructure printout;
        const QString name = QStringLiteral("structure-deep-%1").arg(QString::fromLatin1(language).section('.', 0, 0));
        const QString pdf = outputFile(name + QStringLiteral(".pdf"));
        printout.printToPdf(tree.document, pdf, 300);
        const QRectF frame = PrintedWords::frameOf(printout.qrPrintStr);
        EXPECT_EQ(PrintedWords::pdfFaults(pdf, frame, [](const PdfTools::Word &) { return PrintedWords::Size{9, 9}; })
                      .join('\n')
                      .toStdString(),
                  "")
            << name.toStdString();

        // Every line once, in order; the long name cut before its status.
        QStringList printed;
        for (const PrintedLine &line : itemLines(pdf))
            printed.append(line.name);
        ASSERT_GE(printed.size(), 2 + Depth);
        EXPECT_TRUE(printed[1].endsWith(QChar(0x2026)) && longName.startsWith(printed[1].chopped(1).trimmed()))
            << printed[1].toStdString();
        EXPECT_EQ(printed.mid(2, Depth), chain);
        EXPECT_EQ(printed.mid(2 + Depth).size(), 40) << "one line per nested block";

        // Each continuation page of the chain: the section's item, an ellipsis
        // and the last levels in the top quarter, then new lines.
        const int pages = PdfTools::pageCount(pdf);
        EXPECT_LT(pages, Depth / 20 + 40 + 3);
        for (int page = 2; page <= pages; ++page) {
            const QList<PdfTools::Word> words = PdfTools::words(pdf, page);
            int newLines = 0;
            double firstNewLine = frame.bottom();
            for (const PdfTools::Word &word : words)
                if (QRegularExpression(QStringLiteral("^L\\d+$")).match(word.text).hasMatch()) {
                    ++newLines;
                    firstNewLine = std::min(firstNewLine, word.box.top());
                }
            if (PdfTools::pageText(pdf, page).contains(QStringLiteral("(Block)"))) {
                EXPECT_GT(newLines, page < pages - 40 ? 40 : 0) << page;
                EXPECT_TRUE(PdfTools::pageText(pdf, page).contains(QStringLiteral("(\u2026)"))) << page;
                EXPECT_LT(firstNewLine, frame.top() + frame.height() / 4 + 3 * 12) << page;
            }
        }
        for (const int page : {1, 2, pages}) {
            const QString png = PdfTools::renderPng(pdf, page, 96, outputFile(name + QStringLiteral("-page%1").arg(page)));
            ASSERT_FALSE(png.isEmpty());
            EXPECT_GT(PrintedWords::inkIn(png, QRect(40, 40, 715, 1040)), 200) << png.toStdString();
        }
    }
    UseEnglishTexts();
}
