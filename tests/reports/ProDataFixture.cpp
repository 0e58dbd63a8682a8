/*
 * Fills a structure document with the items and stored measurement lines that report tests read.
 * Installation builds its tree from the top down, because each item is added below an existing
 * parent, and assigns the missing item ids last, when the whole tree stands. Two helpers work
 * apart from the tree: one clears remembered values from the settings, the other replaces a
 * report's page list.
 */
#include "reports/ProDataFixture.h"

#include "document/ReportUpkeepRules.h"
#include "platform/SettingsKey.h"

ProDataTree::ProDataTree(StructureDocument &document)
    : m_document(document)
{
    TStructItemData root;
    root.Type = itRoot;
    root.Name = QStringLiteral("All");
    root.ShowIndex = -1;
    m_root = document.tlTreeList.addTopLevel(root, StructTreeItem::NoImage);
}

StructTreeItem *ProDataTree::add(StructTreeItem *parent, int type, const QString &name)
{
    TStructItemData data;
    data.Type = type;
    data.Name = name;
    StructTreeItem *item = m_document.tlTreeList.addChild(parent, data, StructTreeItem::NoImage);
    item->setName(name);
    return item;
}

// Each call adds a new result item, so one parent can hold several results, as the fuse F1 does,
// and one result can hold several lines.
StructTreeItem *ProDataTree::measure(StructTreeItem *parent, const QStringList &lines)
{
    StructTreeItem *item = add(parent, itResult, QStringLiteral("result"));
    item->itemData().FP_String = lines;
    item->itemData().ProtVer = 2;
    return item;
}

QString Lines::insulation(const QString &rln, const QString &rlpe, const QString &rnpe)
{
    // The three values go in by one arg() call, so a percent sign in a value is not taken for a
    // place marker. 40M, 50M and 60M give "F;2;3;0;500;1M;40M;50M;60M;500;500;500;1;".
    return QStringLiteral("F;2;3;0;500;1M;%1;%2;%3;500;500;500;1;").arg(rln, rlpe, rnpe);
}

Installation::Installation(StructureDocument &document)
    : tree(document)
{
    object = tree.add(tree.root(), itObject, QStringLiteral("Obj"));
    block = tree.add(object, itBlock, QStringLiteral("B1"));
    tree.measure(block, {Lines::insulation(QStringLiteral("40M"), QStringLiteral("50M"), QStringLiteral("60M"))});
    fuse = tree.add(block, itFuse, QStringLiteral("F1"));
    tree.measure(fuse, {Lines::insulation(QStringLiteral("20M"), QStringLiteral("1.2G"), QStringLiteral("950M")),
                        QStringLiteral("F;3;1;5;0.2;0.1;0.11;0.09;2;;0.05;3;")});
    // The lowest insulation values are spread over F1's two results: 15M and 900M here, 950M in
    // the first. Comparing 900M with 1.2G comes out right only if the unit letters count. The two
    // lines starting F;4 differ only in 0.35;650 against 0.40;600.
    fuseLoopResult = tree.measure(fuse, {Lines::insulation(QStringLiteral("15M"), QStringLiteral("900M"), QStringLiteral("999M")),
                                         QStringLiteral("F;4;0;5;gG;16;0.4;2.5k;0.35;650;0.30;0.15;3;1;"),
                                         QStringLiteral("F;4;0;5;gG;16;0.4;2.5k;0.40;600;0.30;0.15;3;1;"),
                                         QStringLiteral("F;5;0;5;1;gG;16;0.4;2.5k;0.52;1.2k;0.50;0.21;3;440;430;230;")});
    connection = tree.add(fuse, itConnection, QStringLiteral("C1"));
    tree.measure(connection, {QStringLiteral("F;3;1;5;0.2;0.3;0.31;0.29;2;;0.05;3;")});
    subFuse = tree.add(fuse, itFuse, QStringLiteral("F1.1"));
    tree.measure(subFuse, {Lines::insulation(QStringLiteral("7M"), QStringLiteral("8M"), QStringLiteral("9M"))});
    rcd = tree.add(block, itRCD, QStringLiteral("R1"));
    tree.measure(rcd, {QStringLiteral("F;6;0;5;1;30m;AC;x1;50;25.3m;12.1;"),
                       QStringLiteral("F;106;2;5;1;30m;AC;50;10m;12m;20m;22m;5m;6m;4.5;40m;41m;")});
    fuse2 = tree.add(block, itFuse, QStringLiteral("F2"));
    // The second line has 400m and 2.73 where the first has 0.4 and 2.5k, so the two lines of this
    // result do not agree in these fields.
    tree.measure(fuse2, {QStringLiteral("F;4;0;5;gG;16;0.4;2.5k;0.35;650;0.30;0.15;3;1;"),
                         QStringLiteral("F;5;0;5;1;gG;16;400m;2.73;0.52;1.2k;0.50;0.21;3;440;430;230;")});
    mpe = tree.add(object, itMPE, QStringLiteral("M1"));
    earthing = tree.add(mpe, itEarth, QStringLiteral("E1"));
    tree.measure(earthing, {QStringLiteral("F;8;0;1;20;3.1;120;140;2;"), QStringLiteral("F;108;0;1;20;4.2;120;140;2;")});
    rod = tree.add(object, itLightRod, QStringLiteral("LR"));
    electrode = tree.add(rod, itElectrode, QStringLiteral("El1"));
    tree.measure(electrode, {QStringLiteral("F;8;2;0;20;0.5;3;"), QStringLiteral("F;8;0;1;20;3.1;120;140;2;")});
    otherObject = tree.add(tree.root(), itObject, QStringLiteral("Other"));
    AssignMissingItemIds(document);
}

void ForgetLastUsedValues()
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false))
        return;
    for (const QString &name : key.valueNames()) {
        // No two prefixes can match the same name, so a value is deleted at most once although the
        // loop goes on after a match.
        for (const char *prefix : {"OO_", "BB_", "SS_", "TT_"}) {
            if (name.startsWith(QLatin1String(prefix)))
                key.deleteValue(name);
        }
    }
}

void SetReportPages(TFileProtData &list, const QList<QPair<int, int>> &kindAndItem)
{
    // Clearing first makes the call replace the list, so a test can set its pages several times.
    list.Pages.clear();
    for (const auto &[kind, item] : kindAndItem) {
        TPageData page;
        // The kind is stored in eight bits and so must lie within 0 to 255.
        page.Kind = std::uint8_t(kind);
        page.ItemIndex = item;
        list.Pages.append(page);
    }
    // PageCount has to follow the length of Pages whenever the list changes.
    list.PageCount = list.Pages.size();
}
