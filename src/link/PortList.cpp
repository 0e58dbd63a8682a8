/*
 * Builds the port list in two parts that are ordered differently. System ports go through
 * ordered(), while extra paths keep the sequence in which they were written and are appended
 * behind. Repeats are dropped within each part and again when the parts are joined.
 */
#include "link/PortList.h"

#include "platform/SettingsKey.h"

#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace PortList {

namespace {

QStringList splitPaths(const QString &text)
{
    // The colon and blanks separate too, so a path that contains one of them cannot be given as an
    // extra port.
    static const QRegularExpression separators(QStringLiteral("[;,:\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

}

QStringList ordered(const QStringList &devices)
{
    // By the name without its trailing number, then by that number.
    struct Key
    {
        QString stem;
        qulonglong number;
    };
    auto keyOf = [](const QString &device) {
        qsizetype digits = device.size();
        while (digits > 0 && device.at(digits - 1).isDigit())
            --digits;
        // At most 18 digits are kept, which fit into 64 bits without overflow. "ttyS10" gives the
        // stem "ttyS" and 10, and so follows "ttyS2", which plain text order would put last.
        const QString tail = device.mid(digits).right(18);
        return Key{device.left(digits), tail.isEmpty() ? 0 : tail.toULongLong()};
    };
    QStringList result = devices;
    result.removeDuplicates();
    std::stable_sort(result.begin(), result.end(), [&keyOf](const QString &a, const QString &b) {
        const Key ka = keyOf(a);
        const Key kb = keyOf(b);
        if (ka.stem != kb.stem)
            return ka.stem < kb.stem;
        // Names with equal keys, such as "ttyS1" and "ttyS01", keep their incoming order because
        // the sort is stable.
        return ka.number < kb.number;
    });
    return result;
}

QStringList systemPorts()
{
    QStringList devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        if (!info.systemLocation().isEmpty())
            devices.append(info.systemLocation());
    }
    return ordered(devices);
}

QStringList extraPorts()
{
    QStringList devices;
    try {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), false) && key.valueExists(QStringLiteral("ExtraPorts")))
            devices += splitPaths(key.readString(QStringLiteral("ExtraPorts")));
    } catch (const std::exception &) {
        // Settings that cannot be read add nothing.
    }
    // Outside the try block, so unreadable settings do not stop the environment's paths from being
    // added.
    devices += splitPaths(qEnvironmentVariable("KALIVANT_EXTRA_PORTS"));
    devices.removeDuplicates();
    return devices;
}

QStringList availablePorts()
{
    QStringList devices = systemPorts();
    for (const QString &extra : extraPorts()) {
        if (!devices.contains(extra))
            devices.append(extra);
    }
    return devices;
}

}
