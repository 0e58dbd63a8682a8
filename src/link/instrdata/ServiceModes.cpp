/*
 * Decides which service modes a start of the program gets. The build's constants are the base,
 * load lays stored values over them one by one, and ServiceModes::of compares the resulting words
 * with the first two arguments.
 */
#include "link/instrdata/ServiceModes.h"

#include "platform/SettingsKey.h"

namespace {

const QString ServiceKey = QStringLiteral("Service");
const QString LabWordValue = QStringLiteral("CalibrationLabWord");
const QString DateWordValue = QStringLiteral("CalibrationDateWord");
const QString GuardValue = QStringLiteral("SerialGuard");

}

ServiceSettings ServiceSettings::buildDefaults()
{
    ServiceSettings settings;
    settings.calibrationLabWord = QStringLiteral(KALIVANT_SERVICE_WORD_LAB);
    settings.calibrationDateWord = QStringLiteral(KALIVANT_SERVICE_WORD_DATE);
    settings.serialGuard = static_cast<quint16>(KALIVANT_SERIAL_GUARD);
    return settings;
}

ServiceSettings ServiceSettings::load()
{
    ServiceSettings settings = buildDefaults();
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath() + QLatin1Char('\\') + ServiceKey, false))
        return settings;
    // A stored empty word still replaces the default, and so turns its mode off.
    if (key.valueExists(LabWordValue))
        settings.calibrationLabWord = key.readString(LabWordValue);
    if (key.valueExists(DateWordValue))
        settings.calibrationDateWord = key.readString(DateWordValue);
    if (key.valueExists(GuardValue)) {
        bool ok = false;
        // Base 0 lets the prefix choose the notation: "0x10" reads as 16, "10" as 10. Text that is
        // no number, or a value above 0xFFFF such as 70000, keeps the build's guard.
        const uint guard = key.readString(GuardValue).toUInt(&ok, 0);
        if (ok && guard <= 0xFFFF)
            settings.serialGuard = static_cast<quint16>(guard);
    }
    return settings;
}

ServiceModes ServiceModes::of(const QStringList &arguments, const ServiceSettings &settings)
{
    // value() gives an empty string for an absent argument; without the test for an empty word,
    // that would match a disabled mode and switch it on.
    auto is = [](const QString &argument, const QString &word) { return !word.isEmpty() && argument == word; };
    ServiceModes modes;
    modes.calibrationLab = is(arguments.value(0), settings.calibrationLabWord);
    modes.calibrationDate = is(arguments.value(0), settings.calibrationDateWord)
        || is(arguments.value(1), settings.calibrationDateWord);
    return modes;
}

bool IsServiceWord(const QString &text, const ServiceSettings &settings)
{
    return !text.isEmpty() && (text == settings.calibrationLabWord || text == settings.calibrationDateWord);
}
