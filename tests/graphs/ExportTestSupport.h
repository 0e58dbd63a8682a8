#pragma once

#include "common/LangText.h"
#include "document/StructureDocument.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace ExportTest {

// The English texts of the source tree.
inline void UseEnglishTexts()
{
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
}

inline QByteArray fixtureBytes(const QString &relativePath)
{
    QFile file(TestEnvironment::fixturesFolder() + "/" + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture " + relativePath.toUtf8() + ">");
}

// Root "All" > "Object 1" > "Block 2.1" > "Fuse 3": the path of a measurement
// below the fuse is "Object 1\Block 2.1\Fuse 3".
struct FuseDocument
{
    FuseDocument()
    {
        StructureTree &tree = document.tlTreeList;
        root = tree.addTopLevel(item("All", itRoot), -1);
        object = tree.addChild(root, item("Object 1", itObject), -1);
        block = tree.addChild(object, item("Block 2.1", itBlock), -1);
        fuse = tree.addChild(block, item("Fuse 3", itFuse), -1);
        document.InstrumentData.InstrName = "Tester";
        document.InstrumentData.Model = "MI 3.1";
        document.InstrumentData.SerialNumber = "0815";
    }

    static TStructItemData item(const QString &name, int type)
    {
        TStructItemData data;
        data.Name = name;
        data.Type = type;
        return data;
    }

    // A measurement item numbered in the results table, with its date row and stored lines.
    StructTreeItem *addMeasurement(StructTreeItem *parent, const QStringList &lines,
                                   const QString &date = "12.03.2010 10:15")
    {
        TStructItemData data = item("M" + QString::number(++numbered), itResult);
        data.FP_String = lines;
        data.ResText = QStringList{"X#PD" + date};
        data.TableRow = numbered;
        return document.tlTreeList.addChild(parent, data, -1);
    }

    StructureDocument document;
    StructTreeItem *root = nullptr, *object = nullptr, *block = nullptr, *fuse = nullptr;
    int numbered = 0;
};

}
