/*
 * Keeps the uploaded items in one flat list and turns them into the five-field groups of the
 * "structure" form and back. Both ways of adding an item first settle its parent, then meet in
 * add(), which gives the identifier and links the previous sibling. Arrival order matters: a
 * parent must already be in the list when its child comes, and the sibling links follow that
 * order. Writing goes through groups(), so the file and the in-memory form agree.
 */
#include "UploadedStructure.h"

#include "link/Crc16.h"

#include <QFile>

namespace {

constexpr int FirstId = 0x20;

QByteArray hexId(int id)
{
    return id < 0 ? QByteArray("FFFF") : QByteArray::number(id, 16).toUpper().rightJustified(2, '0');
}

// Gives -1 for the root or an empty field and -2 for text that is not hexadecimal, so callers can
// tell "no parent" from a bad one.
int parseId(const QByteArray &text)
{
    if (text.isEmpty() || text == "FFFF")
        return -1;
    bool ok = false;
    const int id = text.toInt(&ok, 16);
    return ok ? id : -2;
}

}

void UploadedStructure::load(const QList<QList<QByteArray>> &groups)
{
    m_items.clear();
    for (const QList<QByteArray> &g : groups) {
        if (g.size() < 5)
            continue;
        Item item;
        item.id = parseId(g.at(0));
        item.parent = parseId(g.at(1));
        item.previous = parseId(g.at(2));
        item.name = g.at(3);
        item.type = g.at(4);
        m_items.append(item);
    }
}

const UploadedStructure::Item *UploadedStructure::byId(int id) const
{
    for (const Item &item : m_items)
        if (item.id == id)
            return &item;
    return nullptr;
}

// The new identifier is one above the highest in the list and at least FirstId: after 20 and 25
// (hexadecimal) comes 26. The last item with the same parent becomes the previous sibling.
int UploadedStructure::add(int parent, const QByteArray &name, const QByteArray &type, const QList<int> &levels)
{
    Item item;
    item.id = FirstId;
    for (const Item &other : m_items) {
        item.id = qMax(item.id, other.id + 1);
        if (other.parent == parent)
            item.previous = other.id;
    }
    item.parent = parent;
    item.name = name;
    item.type = type;
    item.levels = levels;
    m_items.append(item);
    return item.id;
}

int UploadedStructure::addDialogueItem(const QByteArray &parentText, const QByteArray &name, const QByteArray &typeText)
{
    const int parent = parseId(parentText);
    if (parent == -2 || (parent >= 0 && !byId(parent)))
        return -1;
    return add(parent, name, typeText, {});
}

QByteArray UploadedStructure::addLine(const QByteArray &fields, bool fourLevels, QString &note)
{
    QByteArray data = fields;
    if (fourLevels) {
        const qsizetype mark = fields.lastIndexOf(";!");
        if (mark < 0) {
            note = QStringLiteral("four-level line without a check value");
            return "4";
        }
        // The check value covers the "MAS;" prefix too, though the caller passes only what follows
        // it.
        const QByteArray whole = "MAS;" + fields.left(mark);
        bool ok = false;
        const uint crc = fields.mid(mark + 2).toUInt(&ok, 16);
        if (!ok || fields.size() - mark - 2 != 4 || crc != Crc16Text(whole)) {
            note = QStringLiteral("CRC mismatch: ") + QString::fromLatin1(fields.mid(mark + 2));
            return "3";
        }
        note = QStringLiteral("CRC ok");
        data = fields.left(mark);
        if (!data.endsWith(";00")) {
            note = QStringLiteral("four-level line without the closing field 00");
            return "4";
        }
        data.chop(3);
    }
    const int levelCount = fourLevels ? 4 : 3;
    const QList<QByteArray> parts = data.split(';');
    if (parts.size() < levelCount + 2) {
        note = QStringLiteral("line-form item with too few fields");
        return "4";
    }
    QList<int> levels;
    for (int i = 0; i < levelCount; ++i) {
        bool ok = false;
        levels.append(parts.at(i).toInt(&ok));
        if (!ok || levels.last() < 0) {
            note = QStringLiteral("level number is no number");
            return "4";
        }
    }
    // Three-level lines get a trailing 0, so that both forms compare as lists of four.
    while (levels.size() < 4)
        levels.append(0);
    // The parent carries the same numbers with the item's own (last non-zero) one cleared.
    QList<int> parentLevels = levels;
    // For levels 2;3;0;0 the depth is 2, and clearing the second number gives the parent 2;0;0;0.
    // At depth 1 the parent is the root.
    int depth = 0;
    while (depth < 4 && levels.at(depth) != 0)
        ++depth;
    if (depth == 0) {
        note = QStringLiteral("item without level numbers");
        return "4";
    }
    parentLevels[depth - 1] = 0;
    int parent = -1;
    if (depth > 1) {
        parent = -2;
        // Items from load() or a dialogue carry no levels and so never match here. If several
        // items have the same numbers, the latest is taken.
        for (const Item &item : m_items)
            if (item.levels == parentLevels)
                parent = item.id;
        if (parent == -2) {
            note = QStringLiteral("line-form item whose parent was not sent");
            return "4";
        }
    }
    // A name may itself contain semicolons, so everything after the type is joined again.
    const QByteArray name = parts.mid(levelCount + 1).join(';');
    add(parent, name, parts.at(levelCount), levels);
    return {};
}

QList<QList<QByteArray>> UploadedStructure::groups() const
{
    QList<QList<QByteArray>> result;
    for (const Item &item : m_items)
        result.append({hexId(item.id), hexId(item.parent), item.previous < 0 ? QByteArray() : hexId(item.previous),
                       item.name, item.type});
    return result;
}

bool UploadedStructure::write(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text;
    const auto all = groups();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i > 0)
            text += "---\n";
        for (const QByteArray &line : all.at(i))
            text += line + '\n';
    }
    return file.write(text) == text.size();
}
