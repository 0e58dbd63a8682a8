/*
 * Collects instrument data from numbered text lines and copies it into a TInstrumentData. readLine
 * keeps a value under its line number, IdentityLines names the field for it, and applyTo writes
 * just the fields whose line was read.
 */
#include "document/TransferLogIdentity.h"

namespace {

struct IdentityLine
{
    QString TInstrumentData::*field;
    bool cleaned;  // firm and user texts: control characters dropped, "_" starts a new line
};

// By line number 1 to 11.
const std::array<IdentityLine, 11> IdentityLines = {{
    {&TInstrumentData::FamilyCode, false},
    {&TInstrumentData::InstrName, false},
    {&TInstrumentData::Model, false},
    {&TInstrumentData::FwVersion, false},
    {&TInstrumentData::HwVersion, false},
    {&TInstrumentData::Line06, false},
    {&TInstrumentData::SerialNumber, false},
    {&TInstrumentData::FirmData, true},
    {&TInstrumentData::UserData, true},
    {&TInstrumentData::DocVersion, false},
    {&TInstrumentData::CalDate, false},
}};

QString CleanedText(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        // Carriage return and line feed are dropped here too, so line breaks in the result come
        // from "_" alone.
        if (c.unicode() < 30)
            continue;
        cleaned.append(c == QLatin1Char('_') ? QChar(u'\r') : c);
    }
    return cleaned;
}

}

void TransferLogIdentity::readLine(const QString &line)
{
    auto digit = [&line](int at) { return line.at(at).unicode() - u'0'; };
    // "07.12345" gives number 7 and the value "12345", kept at index 6. The length is tested first
    // because at() needs a valid position.
    if (line.size() < 3 || line.at(2) != QLatin1Char('.') || digit(0) < 0 || digit(0) > 9 || digit(1) < 0
        || digit(1) > 9)
        return;
    const int number = digit(0) * 10 + digit(1);
    if (number < 1 || number > LineCount)
        return;
    const QString value = line.mid(3);
    // A repeated number replaces the earlier value. An empty one, as in "07.", counts as read, so
    // applyTo empties the field.
    m_values[number - 1] = IdentityLines[number - 1].cleaned ? CleanedText(value) : value;
}

void TransferLogIdentity::applyTo(TInstrumentData &identity) const
{
    for (int i = 0; i < LineCount; ++i) {
        if (m_values[i])
            identity.*IdentityLines[i].field = *m_values[i];
    }
}

TInstrumentData TransferLogIdentity::identity() const
{
    TInstrumentData fresh;
    applyTo(fresh);
    return fresh;
}

bool TransferLogIdentity::isEmpty() const
{
    for (const auto &value : m_values) {
        if (value)
            return false;
    }
    return true;
}
