/*
 * Reads an instrument's identity, or writes the user's data to it, over a connection opened for
 * that one exchange. The selected model decides the family, and the family decides the connection
 * mode and the header read. A scope guard ends the connection on every way out, including
 * exceptions, which become a plain false. The identity read goes into the host's shared instrument
 * data, which receive() partly clears beforehand.
 */
#include "link/instrdata/InstrumentDataExchange.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/InstrumentIdentity.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/instrdata/InstrumentSettings.h"
#include "link/instrdata/ServiceModes.h"
#include "platform/serial/SerialPort.h"

#include <QScopeGuard>

#include <array>

namespace {

constexpr std::array<const char *, 37> TextFamily = {
    "VQ2711", "VQ2715", "VQ2731H", "VQ2731", "VQ2732", "VQ2733", "KE3040", "KE3045", "NK5140", "NK5340",
    "NK5440", "NK5680", "NK5675", "VQ2735", "VQ2718", "VQ2719", "VQ2720", "VQ1405", "VQ2712BT", "VQ2712HBT",
    "VQ2712HSE", "VQ2710SE", "ZD481100934", "VQ2710BSE", "KE3080", "GT320", "FJ7300", "VQ2820", "VQ2815",
    "YC48110326", "ZB48110215", "VQ2905M", "PW1086M", "VQ2862", "VQ2860", "VQ2852", "R0418"};
constexpr std::array<const char *, 12> BinaryFamily = {
    "VQ2712", "VQ2712H", "GT310B", "VQ2600", "VQ2810", "VQ2811", "QEN70", "QEN35", "PW4083", "ZD48110289",
    "KE3070", "KE3060"};
// The send lists are kept apart from the family lists, so a new model needs an entry in both
// places. QEN70, for one, has a family but stands in neither send list.
constexpr std::array<const char *, 35> SendEnabled = {
    "AutoFind", "VQ2711", "VQ2715", "VQ2731", "VQ2732", "VQ2733", "KE3040", "KE3045", "NK5140", "NK5340",
    "NK5440", "NK5680", "NK5675", "VQ2735", "VQ2718", "VQ2719", "VQ2720", "VQ1405", "YC48110326", "ZB48110215",
    "VQ2712BT", "VQ2712HBT", "VQ2712HSE", "VQ2710SE", "VQ2710BSE", "KE3080", "GT320", "FJ7300", "VQ2820",
    "VQ2815", "VQ2905M", "PW1086M", "VQ2862", "VQ2860", "VQ2852"};
constexpr std::array<const char *, 9> SendDisabled = {
    "VQ2712", "VQ2712H", "GT310B", "VQ2600", "ZD48110289", "KE3070", "KE3060", "VQ2810", "VQ2811"};

// The whole identifier must match, case included. A prefix match would mix families: "VQ2712" is
// binary, "VQ2712BT" is text.
template<std::size_t N>
bool listed(const std::array<const char *, N> &list, const QString &id)
{
    for (const char *entry : list)
        if (id == QLatin1String(entry))
            return true;
    return false;
}

}

InstrumentDataFamily InstrumentDataFamilyOf(const QString &modelId)
{
    if (listed(TextFamily, modelId))
        return InstrumentDataFamily::Text;
    if (listed(BinaryFamily, modelId))
        return InstrumentDataFamily::Binary;
    if (modelId == QLatin1String("PO8343"))
        return InstrumentDataFamily::Oldest;
    return InstrumentDataFamily::Other;
}

// No value means that the model is in neither list, which the caller has to tell apart from a
// plain false.
std::optional<bool> SendEnabledForModel(const QString &modelId)
{
    if (listed(SendEnabled, modelId))
        return true;
    if (listed(SendDisabled, modelId))
        return false;
    return std::nullopt;
}

InstrumentDataExchange::InstrumentDataExchange(InstrumentLink &link)
    : m_link(link)
{
}

// Only these nine fields are emptied. Others in the same object, such as the family code and the
// structure levels that the record download reads, keep their values.
void InstrumentDataExchange::clearShownIdentity()
{
    TInstrumentData &data = m_link.host().instrumentData();
    for (QString *field : {&data.InstrName, &data.Model, &data.FwVersion, &data.HwVersion, &data.DocVersion,
                           &data.CalDate, &data.SerialNumber, &data.FirmData, &data.UserData})
        field->clear();
}

// The letter has to be the one the connection was opened with: 'A' for text, 'E' for binary. The
// other families open no connection in this class, so closing the port is enough.
void InstrumentDataExchange::endConnection(InstrumentDataFamily family)
{
    if (family == InstrumentDataFamily::Text)
        m_link.DisconnectInstrument('A');
    else if (family == InstrumentDataFamily::Binary)
        m_link.DisconnectInstrument('E');
    else
        m_link.port().close();
}

bool InstrumentDataExchange::receive()
{
    clearShownIdentity();
    InstrumentDataFamily family = InstrumentDataFamily::Other;
    // The guard holds the family by reference and so sees the value set later. If finding the
    // model throws, the family is still Other and the port is simply closed. It also runs after a
    // connection attempt that failed.
    const auto end = qScopeGuard([&] { endConnection(family); });
    try {
        InstrumentIdentity identity(m_link);
        QString modelId;
        identity.SelectedModelId(modelId);
        family = InstrumentDataFamilyOf(modelId);
        switch (family) {
        case InstrumentDataFamily::Text:
            if (!m_link.ConnectInstrument('A'))
                return false;
            if (!identity.ReadTextHeader()) {
                UserMessages::information(LangText(QStringLiteral("msgConnectError_35")));
                return false;
            }
            return true;
        case InstrumentDataFamily::Binary:
            if (!m_link.ConnectInstrument('E'))
                return false;
            m_link.host().processMessages();
            return identity.ReadBinaryHeader(true);
        case InstrumentDataFamily::Oldest:
        case InstrumentDataFamily::Other:
            // The oldest family's header read belongs to its own download road.
            return false;
        }
    } catch (...) {
    }
    return false;
}

// Only text models are written to. A binary model is refused with a message, the remaining
// families silently, and in both cases before any connection is made.
bool InstrumentDataExchange::send(const InstrumentDataFields &fields, const ServiceModes &modes, quint16 serialGuard)
{
    QString modelId;
    InstrumentIdentity(m_link).SelectedModelId(modelId);
    const InstrumentDataFamily family = InstrumentDataFamilyOf(modelId);
    if (family == InstrumentDataFamily::Binary) {
        UserMessages::information(LangText(QStringLiteral("msgConnectError_35")));
        return false;
    }
    if (family != InstrumentDataFamily::Text)
        return false;
    // Declared outside the try block so that it runs last, after the handler and after the objects
    // inside that use the link are gone.
    const auto end = qScopeGuard([&] { m_link.DisconnectInstrument('A'); });
    try {
        if (!m_link.ConnectInstrument('A'))
            return false;
        // Nothing is written to an instrument that is not the chosen model.
        InstrumentIdentity identity(m_link);
        // The header has to be read first, as the comparison with the chosen model relies on what
        // the connected instrument reported.
        if (!identity.ReadTextHeader() || !identity.InstrumentFitsModel(modelId)) {
            UserMessages::information(LangText(QStringLiteral("msgConnectError_35")));
            return false;
        }
        InstrumentSettings writes(m_link);
        // The chain stops at the first write that fails, and earlier writes are not taken back. A
        // mode that is off makes its step count as done: with only calibrationDate set, the clock,
        // the user data and the calibration date are written, in that order.
        const bool written = writes.SetInstrumentClock()
            && (!modes.calibrationLab || writes.WriteSerialNumber(fields.serialNumber, serialGuard))
            && (!modes.calibrationLab || writes.WriteFirmData(fields.firmData))
            && writes.WriteUserData(fields.userData)
            && (!modes.calibrationDate || writes.WriteCalibrationDate());
        if (!written)
            UserMessages::information(LangText(QStringLiteral("msgSendError_35")));
        return written;
    } catch (...) {
        // An exception ends the exchange without a message, unlike a write that reports failure.
        return false;
    }
}
