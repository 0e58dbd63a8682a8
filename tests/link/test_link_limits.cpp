// The bounds the link puts on what an instrument can make it take in: each
// input just at its limit is taken whole, one unit more is refused.

#include "LinkTestSupport.h"

#include "link/InstrumentIdentity.h"
#include "link/LinkTiming.h"  // line time-out factor

#include <memory>

namespace {

// A link over the fake port whose messages are recorded, not shown.
struct Rig
{
    Rig()
    {
        port.setPortName(QStringLiteral("/dev/ttyFAKE0"));
        port.open();
    }
    VirtualClock clock;
    FakeSerialPort port{clock};
    RecordingHost host;
    InstrumentLink link{port, clock, host};
    UserMessages::Recorder messages;
};

struct LimitCase
{
    const char *name;
    // Lets the instrument send an input of `units` (bytes or lines) and reads it; true when taken.
    std::function<bool(Rig &rig, qsizetype units)> read;
    // The bound as a figure of its own, so that a bound changed in the code is seen here.
    qsizetype limit;
};

QByteArray Filler(qsizetype size)
{
    return QByteArray(size, 'x');
}

const LimitCase Cases[] = {
    {"reply line of 64 KiB",
     [](Rig &rig, qsizetype bytes) {
         rig.port.arriveIn(0, Filler(bytes) + '\r');
         QByteArray line;
         return rig.link.ReadReplyLine(line, LinkTiming::LineShort) && line.size() == bytes;
     },
     65535},
    {"end-marked block of 4 MiB",
     [](Rig &rig, qsizetype bytes) {
         static const QByteArray endMark("\n\r#EOF;");
         rig.port.arriveIn(0, "#1;\n\r" + Filler(bytes - endMark.size()) + endMark);
         QByteArray text;
         return rig.link.ReadEofBlock(text) && text.size() == bytes;
     },
     4 * 1024 * 1024},
    {"reply block of 65,535 bytes",
     [](Rig &rig, qsizetype bytes) {
         rig.port.arriveIn(0, Filler(bytes));
         return rig.link.ReadReplyBlock(int(bytes)) && rig.link.ReceiveBuffer.size() == bytes;
     },
     65535},
    {"identity header of 64 lines",
     [](Rig &rig, qsizetype lines) {
         // `lines` reply lines in all: header lines, then the status line.
         QByteArray reply;
         for (qsizetype i = 1; i < lines; ++i)
             reply += "01.51\r";
         reply += "SER\r";
         rig.port.setResponder([reply](FakeSerialPort &p, const QByteArray &) { p.arriveIn(0, reply); });
         return InstrumentIdentity(rig.link).ReadTextHeader();
     },
     64},
};

TEST(LinkLimits, InputAtItsLimitIsTakenAndOneMoreIsRefused)
{
    for (const LimitCase &c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.read(*std::make_unique<Rig>(), c.limit));
        EXPECT_FALSE(c.read(*std::make_unique<Rig>(), c.limit + 1));
    }
}

}
