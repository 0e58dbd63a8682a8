/*
 * Checks the item type tables against copies of the rules written out as plain numbers. Members
 * turns a TypeSet into a QSet so that sets can be compared, and AllCodes supplies the codes to ask
 * about; a code missing from the expected rules must yield empty sets, which also catches entries
 * added by mistake. The fixture at the end asks CanChangeItemType about real trees, where the
 * parent, the children and the item's own type act together.
 */
#include "DocumentTestSupport.h"

#include "document/ItemAdding.h"
#include "document/ItemTypeRules.h"

#include <QSet>

using namespace DocumentTest;
using namespace ItemTypeRules;

namespace {

// Probes the set code by code through contains. A member below -1 or above 64 would go unnoticed.
QSet<int> Members(const TypeSet &set)
{
    QSet<int> members;
    for (int type = -1; type <= 64; ++type) {
        if (set.contains(type))
            members.insert(type);
    }
    return members;
}

// Both ends belong to the range. The third argument is taken by value and extended, so calls can
// be nested to join several ranges.
QSet<int> Range(int from, int to, QSet<int> more = {})
{
    for (int type = from; type <= to; ++type)
        more.insert(type);
    return more;
}

// Every item type code the tables must answer for, with unused and out-of-range codes.
QList<int> AllCodes()
{
    QList<int> codes;
    for (int type = -1; type <= 45; ++type)
        codes.append(type);
    return codes << 63 << 64;
}

TEST(ItemTypeRulesTest, AddTableMatchesTheRules)
{
    struct Row
    {
        QSet<int> buttons;
        QSet<int> menu;
    };
    const std::map<int, Row> expected{
        {0, {{1}, {1}}},
        {1, {{0, 2, 3, 4, 11, 15}, {2, 3, 4, 11, 15}}},
        {2, {{0, 2, 5, 6, 12, 13}, {2, 5, 6, 12, 13}}},
        {3, {{0, 7, 8}, {7, 8}}},
        {4, {{0, 9, 10}, {9, 10}}},
        {5, {{0, 2, 5, 6, 14}, {2, 5, 6, 14}}},
        {6, {{0, 2, 5, 6}, {2, 5, 6}}},
        {7, {{0}, {}}}, {8, {{0}, {}}}, {9, {{0}, {}}}, {10, {{0}, {}}}, {14, {{0}, {}}},
        {11, {{0, 12, 13}, {12, 13}}},
        {12, {{0, 13}, {13}}},
        {13, {{0}, {}}},
        {15, {{0, 16, 17}, {16, 17}}},
        {16, {{0}, {}}},
        {17, {{0, 16}, {}}},
        {22, {{0}, {}}}, {23, {{0}, {}}},
    };
    for (int type : AllCodes()) {
        const auto row = expected.find(type);
        const AddRule rule = addRuleFor(type);
        EXPECT_EQ(Members(rule.buttonTags), row == expected.end() ? QSet<int>() : row->second.buttons) << type;
        EXPECT_EQ(Members(rule.menuTypes), row == expected.end() ? QSet<int>() : row->second.menu) << type;
    }
}

TEST(ItemTypeRulesTest, DropTableMatchesTheRules)
{
    // The inner call gives 30 to 42 plus 11, 12, 15 and 22; the outer one adds 1 to 6.
    const QSet<int> all22 = Range(1, 6, Range(30, 42, {11, 12, 15, 22}));
    const QSet<int> measurements = Range(1, 17, Range(30, 42, {22}));
    const std::map<int, QSet<int>> expected{
        {1, {0}}, {2, {1, 2, 5, 6}}, {3, {1}}, {4, {1}}, {5, {2, 5, 6}}, {6, {2, 5, 6}},
        {7, {3}}, {8, {3}}, {9, {4}}, {10, {4}}, {11, {1}}, {12, {11}}, {13, {12}},
        {14, {5, 33}}, {15, {1}}, {16, {15, 17}}, {17, {15}},
        {22, all22}, {23, measurements}, {24, measurements},
        {30, {0}}, {31, {30}}, {32, {31, 32, 33}}, {33, {31, 32, 33}},
    };
    for (int dragged : AllCodes()) {
        QSet<int> targets;
        for (int target : AllCodes()) {
            if (canDropOnto(dragged, target))
                targets.insert(target);
        }
        // Codes 34 to 42 share one target, 31, and are handled here instead of filling nine rows
        // of the map. A code with no row keeps an empty set, so no probed target may accept it.
        QSet<int> want;
        if (const auto row = expected.find(dragged); row != expected.end())
            want = row->second;
        else if (dragged >= 34 && dragged <= 42)
            want = {31};
        EXPECT_EQ(targets, want) << dragged;
    }
}

TEST(ItemTypeRulesTest, TypeChangeTableMatchesTheRules)
{
    struct Row
    {
        QSet<int> parents;
        QSet<int> children;
    };
    const std::map<int, Row> expected{
        {1, {{0}, {2, 3, 4, 11, 22, 23}}},
        {2, {{1, 2, 5, 6}, {2, 5, 6, 12, 13, 22, 23}}},
        {3, {{1}, {7, 8, 22, 23}}},
        {4, {{1}, {9, 10, 22, 23}}},
        {5, {{2, 5, 6}, {2, 5, 6, 14, 22, 23}}},
        {6, {{2, 5, 6}, {2, 5, 6, 22, 23}}},
        {7, {{3}, {23}}}, {8, {{3}, {23}}}, {9, {{4}, {23}}}, {10, {{4}, {23}}},
        {11, {{1}, {12, 13, 22, 23}}},
        {12, {{11}, {13, 22, 23}}},
        {13, {{12}, {23}}},
        {14, {{5, 33}, {23}}},
        {15, {{1, 30}, {23, 24}}},
        {16, {{15}, {23, 24}}}, {17, {{15}, {23, 24}}},
        {30, {{0}, {22, 23, 31}}},
        {31, {{30}, Range(31, 42, {22, 23})}},
        {32, {{31, 32, 33}, {22, 23, 32, 33}}}, {33, {{31, 32, 33}, {22, 23, 32, 33}}},
    };
    for (int newType : AllCodes()) {
        Row want;
        if (const auto row = expected.find(newType); row != expected.end())
            want = row->second;
        else if (newType >= 34 && newType <= 42)
            want = {{31}, {22, 23}};
        // A type that no rule names leaves both sets empty. The loop does not stop at a match, so
        // if two rules named one type, the later one would be compared.
        QSet<int> parents;
        QSet<int> children;
        for (const TypeChangeRule &rule : typeChangeTable()) {
            if (rule.newType.contains(newType)) {
                parents = Members(rule.parentTypes);
                children = Members(rule.childTypes);
            }
        }
        EXPECT_EQ(parents, want.parents) << newType;
        EXPECT_EQ(children, want.children) << newType;
    }
}

// Small trees for the type menu: the types an item may take, found through the tree.
class TypeChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useEnglish();
        // The first item added to an empty document becomes the root, which the tests then build
        // on.
        AddStructureItem(document, itObject);
    }
    StructTreeItem *add(StructTreeItem *parent, int type)
    {
        TStructItemData data;
        data.Type = type;
        return document.tlTreeList.addChild(parent, data, -1);
    }
    QSet<int> offered(const StructTreeItem *item)
    {
        QSet<int> types;
        for (int type : AllCodes()) {
            if (CanChangeItemType(item, type))
                types.insert(type);
        }
        return types;
    }
    StructTreeItem *root() { return document.tlTreeList.root(); }

    StructureDocument document;
};

TEST_F(TypeChangeTest, ParentAndChildrenDecideTheOfferedTypes)
{
    StructTreeItem *object = add(root(), itObject);
    StructTreeItem *block = add(object, itBlock);
    StructTreeItem *fuse = add(block, itFuse);
    // The fuse's parent is a Block (2), which the rules for 2, 5 and 6 accept; 5 is the fuse's own
    // type and is not offered.
    EXPECT_EQ(offered(fuse), QSet<int>({2, 6}));
    add(fuse, itConnection);
    EXPECT_EQ(offered(fuse), QSet<int>());  // a Connection is no child of a Block or an RCD

    add(object, itFloor);
    // Only types 1 and 30 accept the root as parent, and 1 is the Object's own type, so 30 was the
    // one candidate left.
    EXPECT_EQ(offered(object), QSet<int>());  // type 30 allows no Floor child
    EXPECT_EQ(offered(root()), QSet<int>());

    StructTreeItem *undefined = add(object, itUndefined);
    EXPECT_EQ(offered(add(undefined, itBlock)), QSet<int>());
    // By the parent's rule a childless item under a Block could become 2, 5 or 6, yet a Result
    // gets nothing: the item's own type is checked as well.
    EXPECT_EQ(offered(add(block, itResult)), QSet<int>());
    // Under an Object the candidates are 2, 3, 4, 11 and 15; 3 drops out as the rod's own type.
    EXPECT_EQ(offered(add(object, itLightRod)), QSet<int>({2, 4, 11, 15}));
}

}
