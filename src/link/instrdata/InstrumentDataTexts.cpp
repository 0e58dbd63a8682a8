/*
 * Builds the texts the instrument-data dialog shows and judges its serial-number keys, from the
 * values passed in and without shared state.
 */
#include "link/instrdata/InstrumentDataTexts.h"

#include "common/InstrumentData.h"

namespace {

constexpr int SerialNumberLength = 8;

QString memo(const QString values[6])
{
    static const char *const labels[6] = {"Name:      ", "Model:     ", "FW ver.:   ",
                                          "HW ver.:   ", "Doc. ver.: ", "Cal. date: "};
    QString text;
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QLatin1String(labels[i]) + values[i];
    }
    return text;
}

}

QString InstrumentMemoText(const TInstrumentData &data)
{
    const QString values[6] = {data.InstrName, data.Model, data.FwVersion, data.HwVersion, data.DocVersion, data.CalDate};
    return memo(values);
}

QString EmptyInstrumentMemoText()
{
    const QString values[6];
    return memo(values);
}

QString IncrementedSerialNumber(const QString &text)
{
    if (text == QLatin1String("99999999"))
        return text;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0)
        return text;
    qsizetype zeros = 0;
    while (zeros < text.size() && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    // A lone "0" is the number itself and no leading zero, so it becomes "1".
    const QString prefix = text == QLatin1String("0") ? QString() : text.left(zeros);
    QString next = prefix + QString::number(value + 1);
    // The prefix gives up one zero once the result is longer than eight characters: "00000099"
    // becomes "000000" + "100", nine characters, and is cut to "00000100".
    if (!prefix.isEmpty() && next.size() > SerialNumberLength)
        next.remove(0, 1);
    return next;
}

bool IsSerialNumberKey(QChar key, bool backspace)
{
    return backspace || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
}
