#pragma once

#include <QtGlobal>

namespace LineSpeed {

// The rate in bits per second that the terminal behind the descriptor is set
// to (a pseudo-terminal master reports its slave's setting); 0 when unknown.
qint32 of(int fd);

}
