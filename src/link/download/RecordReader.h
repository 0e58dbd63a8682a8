#pragma once

#include "link/download/DownloadEntry.h"

#include <QList>
#include <QString>

class InstrumentLink;

// The record loop of the record-by-record download: asks for the stored
// records one at a time ("MR1" and the number), checks every reply line,
// waits on through busy lines "%", repeats a record after a bad or damaged
// line, reconnects after a silent instrument and stops on Cancel.
class RecordReader
{
public:
    struct Settings
    {
        int generation = 3;      // protocol generation of the selected model
        QString familyCode;      // the connected instrument's family code
        // The writer reads the instrument types of fixed-column addresses, so
        // an address whose type columns are no numbers is a bad line.
        bool typeColumnsRead = false;
    };

    RecordReader(InstrumentLink &link, Settings settings);

    // Reads records 1 to `count`. `records` receives the completed records in
    // order, given-up records removed. False when a record stayed silent after
    // its retries (or the port could not be reopened), or when Cancel was seen
    // right after a silent attempt.
    bool read(int count, QList<TItem_PELOV> &records);

    int givenUpCount() const { return m_givenUp; }

    // The information box that names how many measurements were dropped as corrupted.
    static void ReportCorruptedMeasurements(int count);

private:
    enum class Attempt { Complete, BadLine, CrcFault, TimedOut };

    Attempt attempt(int number, TItem_PELOV &record);
    // One reply line examined; Complete when it was taken.
    Attempt examine(const QString &line, TItem_PELOV &record, int &expectedLines);
    void takeAutoLine(const QString &line, TItem_PELOV &record, int &expectedLines);
    void takeResultLine(const QString &line, TItem_PELOV &record);
    bool addressTypesConvert(const QString &line) const;
    QByteArray command(int number) const;
    // Closes and reopens the port after a silent attempt; false when that failed.
    bool reconnect();

    InstrumentLink &m_link;
    Settings m_settings;
    QString m_autoTitle;   // title of the automatic test last seen; carries over
    int m_givenUp = 0;
};
