#pragma once

#include <QString>

// The folder of the PV analysis text files: the setting "PVFolder" of the
// per-user settings key, or ~/PV when it is not set. Nothing is created here.
QString PvFolder();
