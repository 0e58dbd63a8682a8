#pragma once

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "link/CheckedLine.h"
#include "link/InstrumentLink.h"
#include "link/LinkTestSupport.h"
#include "link/download/DownloadHost.h"
#include "platform/serial/FakeSerialPort.h"
#include "platform/serial/VirtualClock.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

// A download host that records the transfer window and lets a test press
// Cancel at a chosen moment.
class DownloadTestHost : public DownloadHost
{
public:
    void showTransferWindow() override { transferVisible = true; }
    void hideTransferWindow() override { transferVisible = false; }
    void setTransferCaption(const QString &text) override { caption = text; }
    void setGauge(int value) override { gauge = value; }
    void processMessages() override
    {
        if (onMessages)
            onMessages(*this);
    }
    QString nameRowText(const QString &row) const override { return nameRow ? nameRow(row) : QString(); }

    bool transferVisible = false;
    QString caption;
    int gauge = -1;
    std::function<void(DownloadTestHost &)> onMessages;
    std::function<QString(const QString &)> nameRow;
};

// An instrument of the text family behind the fake port: it parses the
// commands as the instrument does (number after CR in generation 2, after ";"
// in generation 3) and answers from its memory. `answer` may replace the
// reply of one request (none: the instrument stays silent).
class FakeTextInstrument
{
public:
    FakeTextInstrument(FakeSerialPort &port, int generation)
        : m_generation(generation)
    {
        port.setResponder([this](FakeSerialPort &p, const QByteArray &written) { receive(p, written); });
    }

    QByteArrayList header{"01.51", "02.INSTALLATION TESTER", "03.VQ 2735", "12.3"};
    QList<QByteArrayList> records;
    QByteArrayList names;
    bool checkValues = false;  // ";!" and the CRC on every line of records and names
    qint64 delayMs = 20;
    // (command, number, attempt from 1) -> reply lines, or none for silence; unset: the memory's answer.
    std::function<std::optional<QByteArrayList>(const QByteArray &command, int number, int attempt)> answer;

    // Commands in order, a number after a blank: "MR1 7".
    QByteArrayList commands;
    int attempts(const QByteArray &command) const { return int(commands.count(command)); }

private:
    void receive(FakeSerialPort &port, const QByteArray &written)
    {
        for (const QByteArray &line : written.split('\r')) {
            if (!line.isEmpty())
                this->line(port, line);
        }
    }

    void line(FakeSerialPort &port, const QByteArray &text)
    {
        QByteArray name = text.left(3);
        int number = 0;
        if (!m_waiting.isEmpty()) {
            name = m_waiting;
            m_waiting.clear();
            number = text.toInt();
        } else if (m_generation != 3 && (name == "MR1" || name == "MN1")) {
            m_waiting = name;
            return;
        } else if (text.size() > 4 && text.at(3) == ';') {
            number = text.mid(4).toInt();
        }
        const QByteArray command = number > 0 ? name + ' ' + QByteArray::number(number) : text;
        commands.append(command);
        std::optional<QByteArrayList> reply = memoryReply(name, number);
        if (answer && (name == "MR1" || name == "MN1"))
            reply = answer(name, number, attempts(command));
        if (!reply)
            return;
        QByteArray bytes;
        for (const QByteArray &l : *reply)
            bytes += l + '\r';
        if (!bytes.isEmpty())
            port.arriveIn(delayMs, bytes);
    }

    QByteArray checked(const QByteArray &line) const
    {
        return checkValues ? CheckedLine(QString::fromLatin1(line)).toLatin1() : line;
    }

    std::optional<QByteArrayList> memoryReply(const QByteArray &name, int number) const
    {
        if (name == "MRD")
            return QByteArrayList{"SER"};
        if (name == "MWH")
            return header + QByteArrayList{"SER"};
        if (name == "MNU")
            return QByteArrayList{QByteArray::number(records.size()), "SER"};
        if (name == "MNN")
            return QByteArrayList{QByteArray::number(names.size()), "SER"};
        if (name == "MR1" && number >= 1 && number <= records.size()) {
            QByteArrayList lines;
            for (const QByteArray &l : records.at(number - 1))
                lines.append(checked(l));
            return lines;
        }
        if (name == "MN1" && number >= 1 && number <= names.size())
            return QByteArrayList{checked(names.at(number - 1))};
        if (name == "MR1" || name == "MN1")
            return QByteArrayList{"SER2"};
        return QByteArrayList{};
    }

    int m_generation;
    QByteArray m_waiting;
};

// The tree of a document as an outline, one "name [type]" line per item,
// indented by two blanks a level (the root item "all items" left out).
inline QStringList TreeOutline(const StructureDocument &document)
{
    QStringList outline;
    std::function<void(StructTreeItem *, int)> walk = [&](StructTreeItem *item, int depth) {
        for (int i = 0; i < item->childCount(); ++i) {
            StructTreeItem *child = item->childItem(i);
            outline.append(QString(2 * depth, QLatin1Char(' ')) + child->itemData().Name + QStringLiteral(" [")
                           + QString::number(child->itemData().Type) + QLatin1Char(']'));
            walk(child, depth + 1);
        }
    };
    if (StructTreeItem *root = document.tlTreeList.root())
        walk(root, 0);
    return outline;
}

// The result items of a document in the order of their IDs: name and stored lines.
inline QStringList ResultsInIdOrder(const StructureDocument &document)
{
    QList<const TStructItemData *> results;
    document.tlTreeList.forEachItem([&](StructTreeItem *item) {
        if (item->itemData().Type == itResult || item->itemData().Type == itGraphResult)
            results.append(&item->itemData());
    });
    std::sort(results.begin(), results.end(), [](auto *a, auto *b) { return a->ID < b->ID; });
    QStringList texts;
    for (const TStructItemData *result : results)
        texts.append(result->Name + QStringLiteral(": ") + result->FP_String.join(QLatin1Char('|')));
    return texts;
}

// A link over the fake port on virtual time with the download host.
using DownloadFixture = LinkFixtureOf<DownloadTestHost>;
