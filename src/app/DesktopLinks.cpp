/*
 * Opens a URL through one replaceable function, held in a static local, and falls back to
 * QDesktopServices when it is empty.
 */
#include "app/DesktopLinks.h"

#include <QDesktopServices>

namespace {

DesktopLinks::Opener &testOpener()
{
    static DesktopLinks::Opener opener;
    return opener;
}

}

namespace DesktopLinks {

bool open(const QUrl &url)
{
    return testOpener() ? testOpener()(url) : QDesktopServices::openUrl(url);
}

void setOpenerForTests(Opener opener)
{
    testOpener() = std::move(opener);
}

}
