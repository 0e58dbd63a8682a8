/*
 * Runs the real Download command against a simulator process. download() points the serial port at
 * the simulator's device, sets model and generation on the test host, runs the command and hands
 * back the window it opened, or null if there is none. The constructor sets the language texts,
 * document services and name-row decoder first, and the destructor deletes the window before it
 * withdraws those services. Requests() reads the simulator's transcript afterwards, so a test can
 * check the traffic on the line as well as the resulting document.
 */
#pragma once

// The Download command over a pseudo-terminal against the instrument
// simulator, with the real result decoding and presentation.

#include "DownloadTestSupport.h"
#include "link/SimulatorProcess.h"

#include "document/DocumentCommands.h"
#include "document/DocumentReader.h"
#include "document/DocumentServices.h"
#include "document/TemporaryDocuments.h"
#include "link/download/DownloadCommand.h"
#include "platform/AppPaths.h"
#include "platform/serial/QtSerialPort.h"
#include "platform/serial/SteadyClock.h"
#include "results/ResultServices.h"
#include "results/markup/MarkupParser.h"
#include "results/table/ResultsView.h"
#include "support/QtPrinters.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

class DownloadSimulator : public ::testing::Test
{
protected:
    DownloadSimulator()
    {
        SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
        SetDocumentServices(&services, &services, nullptr, nullptr);
        host.nameRow = [](const QString &row) {
            const TParsedRow parsed = ParseMarkupRow(row, MarkupMode::Write);
            return parsed.RowProps.Kind == QLatin1String("N") ? parsed.firstRunText() : QString();
        };
        // Files left by an earlier run would mix with those of this test, so the folder starts
        // without them.
        for (const QString &name : QDir(AppPaths::resultsFolder()).entryList({QStringLiteral("#DownLoad*")}, QDir::Files))
            QFile::remove(AppPaths::resultsFolder() + QLatin1Char('/') + name);
    }

    ~DownloadSimulator() override
    {
        // The window goes while the services are still set. Deleting null is fine when a test
        // opened no window.
        delete host.downloadDocument();
        SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    }

    TfrmChildForm *download(const SimulatorProcess &simulator, const char *model, int generation)
    {
        // A fatal ASSERT needs a void function, so a failed start is only recorded here and the
        // null check is left to the caller.
        EXPECT_TRUE(simulator.started());
        port.setPortName(simulator.device());
        port.setBaudRate(4800);
        host.checkModel(QString::fromLatin1(model));
        host.setProtocolGeneration(generation);
        DownloadCommand(link, host).DownLoadNewINSTRExecute();
        return host.downloadDocument();
    }

    static QString text(const char *key) { return LangText(QString::fromLatin1(key)); }

    // The transcript's record requests and line events, in order.
    static QStringList Requests(const SimulatorProcess &simulator)
    {
        // The simulator writes its transcript as it reads; let it catch up with the end command.
        simulator.waitForReceived("MEX\r");
        QStringList events;
        // Only the generation 3 form matches, with the number behind a semicolon: "|MR1;12.|"
        // gives "MR1;12".
        static const QRegularExpression request(QStringLiteral("\\|(MR1;\\d+)\\.\\|"));
        for (const QString &line : simulator.transcript().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = request.match(line);
            if (match.hasMatch())
                events.append(match.captured(1));
            else if (line.contains(QLatin1String("line opened")) || line.contains(QLatin1String("line closed")))
                events.append(line.section(QLatin1String("-- "), 1));
        }
        return events;
    }

    ResultServices services;
    SteadyClock clock;
    QtSerialPort port;
    DownloadTestHost host;
    // Built from port, clock and host, which therefore stand above it and are destroyed after it.
    InstrumentLink link{port, clock, host};
    UserMessages::Recorder messages{UserMessages::Answer::No};
};

