#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DownloadFile;
class InstrumentLink;

// The second text download road: the instrument sends its structure items
// whole ("MST", one item at a time) and then its results in blocks that name
// their parent item ("MRA"). Both write into the download's document file.
class StructureDownload
{
public:
    // Gives the item name that a name row carries, or an empty text when the
    // row is no name row.
    using NameRowReader = std::function<QString(const QString &row)>;

    StructureDownload(InstrumentLink &link, DownloadFile &file, NameRowReader nameRow);

    // Writes the head and one item block per structure item. True when the
    // reply ended with its status line; false when a line did not come in time
    // or Cancel stopped it.
    bool DownloadStructure(int count);

    // Appends one result item per result block. False when a line did not come
    // in time; true otherwise, also after Cancel. `n` is not used.
    bool DownloadAllResults(int count, int n = 1);

    // The largest identifier of a structure item written.
    int highestStructureId() const { return m_highestId; }

private:
    // One reply line; progress lines "%" are passed over.
    bool readLine(QString &line);
    bool writeStructureItem(const QString &identifier, int &substitute);
    // Reads a block's lines up to its end; false when a line did not come.
    bool readBlock(QStringList &collected);
    QString blockName(const QStringList &collected) const;

    InstrumentLink &m_link;
    DownloadFile &m_file;
    NameRowReader m_nameRow;
    int m_highestId = -1;
};
