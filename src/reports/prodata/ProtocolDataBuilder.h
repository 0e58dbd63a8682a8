#pragma once

#include "reports/prodata/MeasurementSummary.h"

#include <QString>

class StructureDocument;
class StructTreeItem;
struct TBlock_MPE_FR_PrVal;
struct TLightnRod_PrVal;

enum class BuildMode { Create, Update };

// BuildProtocolData: fills the report data of one structure item from the tree
// and from the measurements below it.
// - Create builds the item's page texts and tables afresh, with every computed
//   cell, and gives the page the report number `number`.
// - Update passes over items whose Used flag is set, finds the existing rows of
//   the others and computes again only the cells that depend on `code` (none
//   when it is empty); with `changedConnection` given, the rows of a Block's or
//   MPE's direct children keep their values and only their connections' rows
//   are refreshed. A child without a row is passed over.
// Only the report data of the item and of its children and grandchildren change.
class ProtocolDataBuilder
{
public:
    explicit ProtocolDataBuilder(const StructureDocument &document);

    // Take the remembered page texts and check marks into new reports (the
    // options dialog's "Load last used contents"; on by default).
    void setLoadLastUsed(bool on) { m_loadLastUsed = on; }
    // The date text a new object page gets (default: today in the short date format).
    void setToday(const QString &date) { m_today = date; }

    void build(StructTreeItem *item, StructTreeItem *changedConnection, int number, BuildMode mode,
               const QString &code);
    // The Create of a PRO report: the Object and every Object, Block, lightning rod,
    // MPE, Fuse and RCD below it, in tree order, numbered by the Objects met so far.
    void createBelow(StructTreeItem *object);

private:
    void buildObject(StructTreeItem *item, int number, BuildMode mode);
    void buildBlockOrMpe(StructTreeItem *item, StructTreeItem *changedConnection, int number, BuildMode mode,
                         unsigned sections);
    void buildLightningRod(StructTreeItem *item, int number, BuildMode mode, unsigned sections);
    void buildFuseOrRcd(StructTreeItem *item, BuildMode mode, unsigned sections);
    // A Fuse-like child's row and the rows of its connection children in `owner`'s table.
    // With keepChildRow (an Update for a changed connection) the child's own row stays as it is.
    void buildFuseRowWithConnections(StructTreeItem *owner, StructTreeItem *child, BuildMode mode,
                                     unsigned sections, bool keepChildRow);
    void buildRcdRow(StructTreeItem *owner, StructTreeItem *child, BuildMode mode, unsigned sections);

    // The row of `rowItem` in the owner's table: a new one (Create) or the existing one.
    TBlock_MPE_FR_PrVal *rowFor(StructTreeItem *owner, StructTreeItem *rowItem, int kind, BuildMode mode);
    void fillFuseRow(TBlock_MPE_FR_PrVal &row, const StructTreeItem *rowItem, unsigned sections);
    void fillRcdCells(TBlock_MPE_FR_PrVal &row, const WorstValueCollector &summary);
    void fillLightningRodRow(TLightnRod_PrVal &row, const StructTreeItem *rowItem, unsigned sections);
    WorstValueCollector summaryOf(const StructTreeItem *item);

    ResultLineDecoder m_decoder;
    bool m_loadLastUsed;
    QString m_today;
};

// The same with the mode given as text ("Create"; anything else is Update).
void BuildProtocolData(const StructureDocument &document, StructTreeItem *item, StructTreeItem *changedConnection,
                       int number, const QString &mode, const QString &code);
