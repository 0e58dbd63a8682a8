#pragma once

#include "common/LangText.h"
#include "common/StructItem.h"
#include "common/UserMessages.h"
#include "document/StructureDocument.h"
#include "link/InstrumentLink.h"
#include "link/SimulatorProcess.h"
#include "link/download/DownloadHost.h"
#include "platform/serial/QtSerialPort.h"
#include "platform/serial/SteadyClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One link over a real pseudo-terminal to the simulator, English texts, and
// every message recorded (questions answered Yes unless queued otherwise).
class SimulatorLinkFixture : public ::testing::Test
{
protected:
    SimulatorLinkFixture() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }

    void connectTo(const SimulatorProcess &simulator, const char *model, int generation)
    {
        ASSERT_TRUE(simulator.started());
        port.setPortName(simulator.device());
        port.setBaudRate(4800);
        host.checkModel(QString::fromLatin1(model));
        host.setProtocolGeneration(generation);
    }

    // The commands the simulator received, one a CR-ended line (raw writes included).
    static QList<QByteArray> ReceivedLines(const SimulatorProcess &simulator)
    {
        simulator.waitForReceived("MEX\r");
        return simulator.received().split('\r');
    }

    QString dumpPath(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString text(const char *key) { return LangText(QString::fromLatin1(key)); }

    QTemporaryDir folder;
    SteadyClock clock;
    QtSerialPort port;
    DownloadHost host;
    InstrumentLink link{port, clock, host};
    UserMessages::Recorder messages{UserMessages::Answer::Yes};
};

// Tree building: the root item "All items", and items under a parent.
inline StructTreeItem *AddItem(StructureDocument &document, StructTreeItem *parent, int type, const QString &name)
{
    TStructItemData data;
    data.Type = type;
    data.Name = name;
    return document.tlTreeList.addChild(parent, data, 0);
}

inline StructTreeItem *AddRoot(StructureDocument &document)
{
    return AddItem(document, nullptr, itRoot, QStringLiteral("All items"));
}
