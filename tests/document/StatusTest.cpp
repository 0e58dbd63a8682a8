/*
 * Builds small trees from tables, runs the status evaluation over them and compares the resulting
 * numbers of all items as one string. Build turns the rows into a document, EvaluateItemStatuses
 * fills in the statuses, and Statuses writes them out in visiting order. In these tables 1 results
 * from a failed measurement and 7 from a passed one. A last test checks which verdict record
 * belongs to a code.
 */
#include "DocumentTestSupport.h"

#include "document/ItemStatus.h"

using namespace DocumentTest;

namespace {

// A small tree description: "Name:type" per item, indentation by two blanks per level,
// measurement items carry their stored lines after "=" separated by "|".
struct Node
{
    int level;
    QString name;
    int type;
    QStringList lines;
    // Zero is a real override, as the override row shows, so "none" needs a value of its own.
    int overrideStatus = NoOverrideStatus;
};

void Build(StructureDocument &document, const QList<Node> &nodes)
{
    StructureTree &tree = document.tlTreeList;
    TStructItemData rootData;
    rootData.Name = QStringLiteral("root");
    QList<StructTreeItem *> parents{tree.addTopLevel(rootData, -1)};
    for (const Node &node : nodes) {
        TStructItemData data;
        data.Name = node.name;
        data.Type = node.type;
        data.FP_String = node.lines;
        data.OverrideStatus = std::uint8_t(node.overrideStatus);
        // Entry n holds the latest item of level n, with the root at 0. Cutting the list to
        // node.level leaves the parent last: for F at level 2 after B and m, it becomes root, B.
        // Levels start at 1 and may rise by one at most per row, since a bigger jump would fill
        // the gap with null parents.
        parents.resize(node.level);
        parents.append(tree.addChild(parents.last(), data, -1));
    }
}

// Items appear parent first, so the expected strings follow the order of the rows, with the root
// in front.
QString Statuses(const StructureDocument &document)
{
    QStringList out;
    document.tlTreeList.forEachItem([&out](StructTreeItem *item) {
        out.append(item->text(0) + QLatin1Char('=') + QString::number(item->itemData().ItemStatus));
    });
    return out.join(QLatin1Char(' '));
}

TEST(ItemStatus, TheStatusRulesAsOneTable)
{
    VerdictDecoding decoding;
    // Declared after decoding and therefore destroyed before it, so the pointer passed here stays
    // valid throughout.
    ScopedServices services(&decoding);
    const QString fail = QStringLiteral("F;2;1;1;");
    const QString pass = QStringLiteral("F;2;1;2;");
    const QString none = QStringLiteral("F;2;1;0;");
    struct Case
    {
        const char *what;
        QList<Node> nodes;
        const char *expected;
    };
    // In the first row m1=1 and m2=7 give F=1, and G gets the same with the order reversed: one
    // failure outweighs any pass. In the block row f=1 reaches its fuse F but not B, which stays
    // at 7 from its own m.
    const Case cases[] = {
        {"fuse with fail and pass children, either order",
         {{1, "F", itFuse, {}}, {2, "m1", itResult, {fail}}, {2, "m2", itResult, {pass}},
          {1, "G", itFuse, {}}, {2, "m3", itResult, {pass}}, {2, "m4", itResult, {fail}}},
         "root=0 F=1 m1=1 m2=7 G=1 m3=7 m4=1"},
        {"a failing connection rises into its passing fuse",
         {{1, "F", itFuse, {}}, {2, "m", itResult, {pass}}, {2, "C1", itConnection, {}}, {3, "c1", itResult, {fail}},
          {2, "C2", itConnection, {}}, {3, "c2", itResult, {pass}}},
         "root=0 F=1 m=7 C1=1 c1=1 C2=7 c2=7"},
        {"a block takes only its own measurements",
         {{1, "B", itBlock, {}}, {2, "m", itResult, {pass}}, {2, "F", itFuse, {}}, {3, "f", itResult, {fail}}},
         "root=0 B=7 m=7 F=1 f=1"},
        {"insulation-tester results give no status",
         {{1, "F", itFuse, {}}, {2, "hv", itGraphResult, {"F;202;2;1;"}}},
         "root=0 F=5 hv=5"},
        {"a line without a code stops the item at no-code",
         {{1, "F", itFuse, {}}, {2, "m", itResult, {"F;", fail}}},
         "root=0 F=7 m=3"},
        {"an override replaces the verdict",
         {{1, "F", itFuse, {}}, {2, "m", itResult, {fail}, 0}},
         "root=0 F=0 m=0"},
        {"machine-tester codes leave the status",
         {{1, "F", itFuse, {}}, {2, "m", itResult, {"F;301;1;1;"}}},
         "root=0 F=0 m=0"},
        {"a line not beginning with F does not repeat the previous result",
         {{1, "F", itFuse, {}}, {2, "m", itResult, {pass, "X;junk", none}}},
         "root=0 F=7 m=7"},
        {"no measurement children at all",
         {{1, "O", itObject, {}}, {2, "F", itFuse, {}}},
         "root=0 O=5 F=5"},
    };
    for (const Case &c : cases) {
        // A new document per row keeps statuses of the previous tree out of the result.
        StructureDocument document;
        Build(document, c.nodes);
        EvaluateItemStatuses(document);
        EXPECT_EQ(Statuses(document), QLatin1String(c.expected)) << c.what;
    }
}

TEST(ItemStatus, VerdictRecordsByCode)
{
    EXPECT_EQ(VerdictRecordOfCode(106), TVerdictRecord::RCD);
    EXPECT_EQ(VerdictRecordOfCode(73), TVerdictRecord::EARTH);
    EXPECT_EQ(VerdictRecordOfCode(80), TVerdictRecord::RES_MICRO);
    // A code without a verdict record gives None.
    EXPECT_EQ(VerdictRecordOfCode(33), TVerdictRecord::None);
}

}
