#pragma once

#include "common/LangText.h"
#include "document/DocumentHost.h"
#include "document/DocumentServices.h"
#include "document/ItemStatus.h"
#include "document/StructureDocument.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace DocumentTest {

inline QString fixture(const QString &name)
{
    return TestEnvironment::fixturesFolder() + QStringLiteral("/document/") + name;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The English language file of the source tree.
inline void useEnglish()
{
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QStringLiteral("../../resources/English.ini")));
}

// A document file in CR LF lines.
inline QByteArray documentText(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Items of a tree in tree order, by name.
inline QStringList namesInTreeOrder(const StructureDocument &document)
{
    QStringList names;
    document.tlTreeList.forEachItem([&names](StructTreeItem *item) { names.append(item->text(0)); });
    return names;
}

// The names of each item's parent, "-" for top-level items, in tree order.
inline QStringList parentNames(const StructureDocument &document)
{
    QStringList names;
    document.tlTreeList.forEachItem([&names](StructTreeItem *item) {
        names.append(item->parentItem() ? item->parentItem()->text(0) : QStringLiteral("-"));
    });
    return names;
}

// A decoder for tests: the verdict of a line is its fourth field ("F;code;sub;verdict;"),
// stored in the record that the code selects.
class VerdictDecoding : public ResultDecoding
{
public:
    void decodeResultRecord(StructureDocument &document, const QString &line, int, TStructItemData &) override
    {
        if (!line.startsWith(QLatin1Char('F')))
            return;
        const QStringList fields = line.split(QLatin1Char(';'));
        document.ResultsData = TResultsData{};
        document.ResultsData.Code = fields.size() > 2 ? fields[1] : QString();
        const int verdict = fields.size() > 3 ? fields[3].toInt() : 0;
        VerdictByte(document.ResultsData, VerdictRecordOfCode(fields.value(1).toInt())) = std::uint8_t(verdict);
        ++decodedLines;
    }

    int decodedLines = 0;
};

// Installs services for one test and restores the defaults afterwards.
class ScopedServices
{
public:
    explicit ScopedServices(ResultDecoding *decoding) { SetDocumentServices(decoding, nullptr, nullptr, nullptr); }
    ~ScopedServices() { SetDocumentServices(nullptr, nullptr, nullptr, nullptr); }
};

// A host that answers the Save As dialog from a queue and records what happened.
class RecordingHost : public DocumentHost
{
public:
    RecordingHost() { SetDocumentHost(this); }
    ~RecordingHost() override { SetDocumentHost(nullptr); }

    std::optional<QString> askSaveFileName(const QString &proposed, const SaveNameRefusal &refused) override
    {
        ++saveDialogs;
        lastProposed = proposed;
        // As the real dialog: a refused name ends it as a cancel does.
        if (saveAnswer && refused && refused(*saveAnswer))
            return std::nullopt;
        return saveAnswer;
    }
    void documentWindowClosed(TfrmChildForm *) override { ++closedWindows; }
    void importFile(const QString &path) override { imported.append(path); }

    std::optional<QString> saveAnswer;
    QString lastProposed;
    int saveDialogs = 0;
    int closedWindows = 0;
    QStringList imported;
};

}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *out) { *out << '[' << list.join("|").toStdString() << ']'; }
QT_END_NAMESPACE
