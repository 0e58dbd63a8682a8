#pragma once

#include <QStringList>

// The serial ports the user can choose from: the ports the system reports
// (QSerialPortInfo), in natural order of their device paths, then the extra
// device paths that the system does not enumerate (pseudo-terminals, odd
// adapters) from the setting "ExtraPorts" and the environment variable
// KALIVANT_EXTRA_PORTS. Entries are device paths, each listed once.
namespace PortList {

// Device paths of the system's serial ports, ordered and without repeats.
QStringList systemPorts();

// Extra device paths: the setting first, then the environment. Paths are
// separated by ";", ",", ":" or blanks.
QStringList extraPorts();

// Orders device paths naturally ("ttyS2" before "ttyS10") and drops repeats.
QStringList ordered(const QStringList &devices);

// systemPorts() followed by the extra paths not already listed.
QStringList availablePorts();

}
