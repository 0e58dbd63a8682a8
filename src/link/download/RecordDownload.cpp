/*
 * Reading, layout and writing run strictly one after another, joined by two lists: the records as
 * read and the nodes laid out from them. The boolean result travels beside the data instead of
 * steering it: a read or name query that stopped early makes it false, yet the records that did
 * arrive are still laid out and written.
 */
#include "link/download/RecordDownload.h"

#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/download/DownloadFile.h"
#include "link/download/DownloadLayout.h"
#include "link/download/DownloadWriter.h"
#include "link/download/InstrumentNames.h"
#include "link/download/RecordReader.h"
#include "platform/WholeNumber.h"

#include <algorithm>

RecordDownload::RecordDownload(InstrumentLink &link, DownloadFile &file, QString modelId)
    : m_link(link)
    , m_file(file)
    , m_modelId(std::move(modelId))
{
}

bool RecordDownload::DownloadMemoryRecords(int count)
{
    LinkHost &host = m_link.host();
    const TInstrumentData &instrument = host.instrumentData();
    // Text that is no whole number counts as three levels. The same value has to reach the layout
    // calls and the writer, or nodes and document would disagree on depth.
    int levels = ParseWholeNumber(instrument.StructLevels).value_or(3);
    const bool shortWriter = DownloadWriter::UsesShortWriter(m_modelId);

    RecordReader::Settings settings;
    settings.generation = host.protocolGeneration();
    settings.familyCode = instrument.FamilyCode;
    settings.typeColumnsRead = !shortWriter;
    RecordReader reader(m_link, settings);
    QList<TItem_PELOV> records;
    bool result = reader.read(count, records);

    // Nothing at all is written when every record read was given up.
    if (reader.givenUpCount() > 0 && records.isEmpty())
        return result;

    QList<TItem_PELOV> nodes = DownloadLayout::StructureNodes(records, levels);
    // Names are applied while the list holds structure nodes alone; result nodes join it further
    // down.
    if (InstrumentNames::ModelKeepsNames(m_modelId) && !InstrumentNames(m_link).apply(nodes, host.cancelRequested()))
        result = false;
    DownloadLayout::LinkStructureNodes(nodes, levels);
    DownloadLayout::AddResultNodes(records, levels, nodes);
    // A record whose address names no structure item has no place in the document:
    // say so rather than leave the user with fewer results than the instrument holds.
    const qsizetype placed = std::count_if(nodes.cbegin(), nodes.cend(), [](const TItem_PELOV &node) { return !node.IsStructure; });
    // With 12 records read and 10 result nodes placed, the message names 2.
    if (placed < records.size())
        RecordReader::ReportCorruptedMeasurements(int(records.size() - placed));

    DownloadWriter::Settings writing;
    writing.shortWriter = shortWriter;
    writing.levels = levels;
    writing.familyCode = instrument.FamilyCode;
    writing.variantName = instrument.VariantName;
    writing.afterResultNode = [&host] { host.processMessages(); };
    DownloadWriter::WriteHead(m_file);
    DownloadWriter::WriteNodes(m_file, nodes, writing);
    return result;
}
