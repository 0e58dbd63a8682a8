#include "link/PortList.h"

#include "platform/SettingsKey.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace PortList {

namespace {

QStringList splitPaths(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[;,:\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

}

QStringList ordered(const QStringList &devices)
{
    QStringList result = devices;
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(result.begin(), result.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    result.removeDuplicates();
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
