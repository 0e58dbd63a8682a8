#pragma once

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "platform/serial/FakeSerialPort.h"
#include "platform/serial/VirtualClock.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

// A host that records what the link did to the transfer window and lets a
// test press Cancel at a chosen moment.
class RecordingHost : public LinkHost
{
public:
    void showTransferWindow() override { ++shown; visible = true; }
    void hideTransferWindow() override { visible = false; }
    void setTransferCaption(const QString &text) override { caption = text; }
    void setGauge(int value) override { gauge = value; }
    void setGraphGauge(int value) override { graphGaugeValues.append(value); }
    void setGraphGaugeVisible(bool on) override { graphGaugeVisible = on; }
    void processMessages() override
    {
        ++messageRuns;
        if (onMessages)
            onMessages(*this);
    }
    void checkModel(const QString &id) override
    {
        checkedModels.append(id);
        LinkHost::checkModel(id);
    }
    bool debugLineReads() const override { return debug; }

    int shown = 0;
    bool visible = false;
    QString caption;
    int gauge = -1;
    QList<int> graphGaugeValues;
    bool graphGaugeVisible = false;
    int messageRuns = 0;
    bool debug = false;
    QStringList checkedModels;
    std::function<void(RecordingHost &)> onMessages;
};

// Scripted instrument behind the fake port: each written command is answered
// by the bytes registered for it, after a delay.
class ScriptedInstrument
{
public:
    explicit ScriptedInstrument(FakeSerialPort &port)
    {
        port.setResponder([this](FakeSerialPort &p, const QByteArray &written) {
            ++commandCount[written];
            const auto it = replies.constFind(written);
            if (it != replies.constEnd())
                p.arriveIn(delayMs, it.value());
        });
    }
    void answer(const QByteArray &command, const QByteArray &reply) { replies[command] = reply; }

    QHash<QByteArray, QByteArray> replies;
    QHash<QByteArray, int> commandCount;
    qint64 delayMs = 20;
};

// One link over a fake port on virtual time, with the English texts loaded
// and every message recorded; `Host` is the link's host.
template <class Host>
class LinkFixtureOf : public ::testing::Test
{
protected:
    LinkFixtureOf()
        : port(clock)
        , link(port, clock, host)
    {
        SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
        port.setPortName(QStringLiteral("/dev/ttyFAKE0"));
    }

    static QString text(const char *key) { return LangText(QString::fromLatin1(key)); }

    VirtualClock clock;
    FakeSerialPort port;
    Host host;
    InstrumentLink link;
    UserMessages::Recorder messages;
};

using LinkFixture = LinkFixtureOf<RecordingHost>;

namespace UserMessages {
// Message kinds by name in test output.
inline void PrintTo(Kind kind, std::ostream *os)
{
    static const char *const names[] = {"Information", "Question", "QuestionWithCancel", "Warning"};
    *os << names[int(kind)];
}
}
