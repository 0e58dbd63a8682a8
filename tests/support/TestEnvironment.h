#pragma once

#include <QString>

namespace TestEnvironment {

// Folder for files a test writes for a person to look at (screenshots, PDFs).
QString outputFolder();

// Folder of the small hand-written input files under tests/fixtures.
QString fixturesFolder();

// A fresh private folder for this process; HOME and the XDG folders point into it.
QString privateHome();

}
