/*
 * Checks the requests of the text protocol and how their replies are read. Each case queues a
 * reply, calls one query and compares the bytes sent, the value read and the messages shown. The
 * protocol generation kept in the host decides the form of a numbered request.
 */
#include "LinkTestSupport.h"

#include "link/TextQueries.h"

class QueryTest : public LinkFixture
{
protected:
    void SetUp() override { ASSERT_EQ(port.open(), SerialOpenError::None); }
    TextQueries queries{link};
};

TEST_F(QueryTest, NumberFormFollowsTheProtocolGeneration)
{
    // Generation 0 sends nothing, 1 and 2 put the number on a line of its own, and 3 joins it with
    // a semicolon. MFM goes out for generation 3 alone.
    struct Case { int generation; QByteArray mn1; QByteArray mpr; QByteArray mfm; };
    const Case cases[] = {
        {0, "", "", ""},
        {1, "MN1\r7\r", "MPR\r1\r", ""},
        {2, "MN1\r7\r", "MPR\r1\r", ""},
        {3, "MN1;7\r", "MPR;1\r", "MFM;0\r"},
    };
    for (const Case &c : cases) {
        host.setProtocolGeneration(c.generation);
        port.clearWrites();
        // Queued whether or not a request is sent, so generation 0 still reads its line.
        port.arriveIn(10, "S;1;0;0;0;1;Woning;\r");
        QString line;
        EXPECT_TRUE(queries.ReadStructRecord(7, line));
        EXPECT_EQ(line, QStringLiteral("S;1;0;0;0;1;Woning;"));
        EXPECT_EQ(port.written(), c.mn1) << c.generation;

        port.clearWrites();
        port.arriveIn(10, "SER\r");
        queries.SendCommandMPR(1);
        EXPECT_EQ(port.written(), c.mpr);

        port.clearWrites();
        queries.SendCommandMFM(0);
        EXPECT_EQ(port.written(), c.mfm);
    }
}

TEST_F(QueryTest, CountsAndTheirFailures)
{
    using Query = bool (TextQueries::*)(int &);
    // A count of -1 means it was left untouched. If the status line never comes, the query fails
    // but the 35 already read stays, so callers must go by the result, not the count.
    struct Case { Query query; QByteArray sent; QByteArray reply; bool ok; int count; bool corrupt; };
    const Case cases[] = {
        {&TextQueries::ReadPvModuleCount, "MNM\r", "12;\rSER\r", true, 12, false},
        {&TextQueries::ReadPvModuleCount, "MNM\r", "12\rSER\r", false, -1, true},
        {&TextQueries::ReadPvModuleCount, "MNM\r", "", false, -1, false},  // no line at all: no message
        {&TextQueries::ReadRecordCountText, "MNU\r", "35\rSER0\r", true, 35, false},
        {&TextQueries::ReadRecordCountText, "MNU\r", "35\ra\rb\rc\rd\re\rf\r", false, 35, false},
        {&TextQueries::ReadRecordCountText, "MNU\r", "x\rSER\r", false, -1, true},
        {&TextQueries::ReadStructRecordCount, "MNN\r", "3\r%\rSER\r", true, 3, false},
        {&TextQueries::ReadStructRecordCount, "MNN\r", "", false, -1, false},
        {&TextQueries::ReadStructureCount, "MNS\r", "4\rSER\r", true, 4, false},
    };
    for (const Case &c : cases) {
        messages.clear();
        port.clearWrites();
        // A failed case can leave unread lines that the next one would take as its reply.
        port.purgeInput();
        if (!c.reply.isEmpty())
            port.arriveIn(10, c.reply);
        int count = -1;
        EXPECT_EQ((queries.*c.query)(count), c.ok) << c.sent.constData() << c.reply.constData();
        EXPECT_EQ(count, c.count) << c.reply.constData();
        EXPECT_EQ(port.written(), c.sent);
        EXPECT_EQ(messages.texts(), c.corrupt ? QStringList{text("msgDataCorrupt_35")} : QStringList{});
    }
}

TEST_F(QueryTest, SilentStructureCountWaitsTwiceAndReports)
{
    int count = -1;
    const qint64 start = clock.nowMs();
    EXPECT_FALSE(queries.ReadStructureCount(count));
    EXPECT_EQ(messages.texts(), QStringList{text("msgDataCorrupt_35")});
    const qint64 waited = clock.nowMs() - start;
    // Two full waits and 200 ms make 8840 ms; the upper bound excludes a third wait.
    EXPECT_GT(waited, 200 + 2 * 4320);
    EXPECT_LT(waited, 200 + 2 * 4320 + 100);
}
