#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The structure memory that uploads fill: items in the order they arrived, each
// with the identifier the instrument gave it. Dialogue-form items name their
// parent by identifier; line-form items by their level numbers, from which the
// parent is found. Written out in the "structure" memory-file format, so that
// "MST" streams what was uploaded.
class UploadedStructure
{
public:
    struct Item
    {
        int id = 0;
        int parent = -1;        // -1: under the root
        int previous = -1;      // previous sibling, -1: first child
        QByteArray name;
        QByteArray type;        // as received: hexadecimal type and measures, or the decimal number
        QList<int> levels;      // line form: the four level numbers
    };

    // Starts from the items of a "structure" memory file (five lines each).
    void load(const QList<QList<QByteArray>> &groups);
    void clear() { m_items.clear(); }
    int size() const { return static_cast<int>(m_items.size()); }

    // A dialogue-form item; `parentText` is "FFFF" or a returned identifier.
    // Returns the new identifier, or -1 when the parent is unknown.
    int addDialogueItem(const QByteArray &parentText, const QByteArray &name, const QByteArray &typeText);

    // A line-form item: "L1;L2;L3;[L4;]T;Name[;00;!CRC]" after "MAS;". Returns the
    // status code to answer: "" accepted, "3" CRC mismatch, "4" malformed or parent missing.
    QByteArray addLine(const QByteArray &fields, bool fourLevels, QString &note);

    // The "structure" file form: identifier, parent, previous sibling, name, type.
    QList<QList<QByteArray>> groups() const;
    // Writes groups() separated by "---" lines; false when the file cannot be written.
    bool write(const QString &path) const;

private:
    int add(int parent, const QByteArray &name, const QByteArray &type, const QList<int> &levels);
    const Item *byId(int id) const;

    QList<Item> m_items;
};
