#pragma once

#include <QString>

class DownloadFile;
class InstrumentLink;

// The record-by-record download: reads the stored records, lays out the
// structure their addresses describe (with the instrument's own names where
// the model keeps them) and writes the document into the download's file,
// which the caller has opened for appending.
class RecordDownload
{
public:
    RecordDownload(InstrumentLink &link, DownloadFile &file, QString modelId);

    // False when the record loop or the name query stopped because a record
    // stayed without reply, or when Cancel was seen right after a silent attempt.
    bool DownloadMemoryRecords(int count);

private:
    InstrumentLink &m_link;
    DownloadFile &m_file;
    QString m_modelId;
};
