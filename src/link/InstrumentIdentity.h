#pragma once

#include <QString>

class InstrumentLink;

// Finds out which instrument is on the line: the identity queries of the
// text family ("MWH" CR and its numbered header lines) and of the binary
// family ("MWH" and its block, "MHW" for the hardware version), the model the
// user means (the checked Model-menu entry, or the one an automatic
// identification finds), and whether the identified instrument fits a model.
// Everything is read into and checked against the host's TInstrumentData.
class InstrumentIdentity
{
public:
    explicit InstrumentIdentity(InstrumentLink &link);

    // Empties every field but RawHeader and VariantName.
    void ClearInstrumentData();

    // "MWH" CR; true when the header ended with a status line.
    bool ReadTextHeader();

    // "MWH" and its block (and "MHW" when asked and the model has one);
    // fields the block does not carry keep their texts.
    bool ReadBinaryHeader(bool alsoHardwareVersion);

    // Model id of the checked Model-menu entry; with Auto Find the instrument
    // is identified first and the id is what it found (empty for nothing).
    void SelectedModelId(QString &id);

    // Probes the text and binary families at the current port settings
    // (4.32 s), identifies the model, checks its menu entry and sets the
    // protocol generation. True when an instrument answered.
    bool AutoIdentifyInstrument(QString &id);

    // The reported family code is accepted and (reported model, id) is an accepted pair.
    bool InstrumentFitsModel(const QString &modelId) const;

private:
    // Stores one numbered text-header line; false for an unknown number.
    void storeTextHeaderLine(const QByteArray &line);
    // Splits the identity block of the binary family into the identity fields.
    void storeBinaryHeaderBlock(const QByteArray &block);
    void storeFirmwareLine(const QString &line);
    // Asks for the hardware version when the model and its firmware need it.
    bool readHardwareVersion(bool result);
    // One text probe of the identification; true when it ended it.
    bool identifyByTextProbe(QString &id, bool &cancelled);
    bool identifyByBinaryProbe(QString &id);

    InstrumentLink &m_link;
};
