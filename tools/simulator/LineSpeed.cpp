// Kept apart: the kernel's termios2 header cannot be mixed with <termios.h>.
#include "LineSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace LineSpeed {

qint32 of(int fd)
{
    struct termios2 settings {};
    if (ioctl(fd, TCGETS2, &settings) != 0)
        return 0;
    return static_cast<qint32>(settings.c_ospeed);
}

}
