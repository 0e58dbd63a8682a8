#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A stored result line cut into its fields, the way the decoder reads it:
// everything from the "!" of the first ";!" on (the link's check sum) is
// dropped, character 2 is skipped unread, the code runs from character 3 to
// the next ";", and the fields after it count only when a ";" closes them.
struct StoredLineFields
{
    bool isResult = false;  // the line begins with "F"
    bool hasCode = false;   // a ";" closes the code field
    QString code;
    QStringList fields;     // field 3 on, each closed by ";"
};

StoredLineFields SplitStoredLine(const QString &line);

// The same cut as views into the line, for the decoder: no field is copied
// until a handler needs it. fields is reused from call to call.
struct StoredLineViews
{
    bool isResult = false;
    bool hasCode = false;
    QStringView code;
    std::vector<QStringView> fields;
};

void SplitStoredLine(QStringView line, StoredLineViews &parts);
