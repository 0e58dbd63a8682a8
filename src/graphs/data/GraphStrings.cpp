/*
 * Reads recording strings of two grammars into TGraphData. Both use one header reader, which
 * receives its number, time and date conversions as function pointers; the points follow as a
 * counted list of triples in one grammar and as separately ended parts in the other. An unreadable
 * header field keeps its former value, whereas an unreadable point value becomes 0. The points are
 * replaced only once their count is accepted, so a string that ends earlier leaves the old ones in
 * place.
 */
#include "graphs/data/GraphStrings.h"

#include "common/StructItem.h"
#include "common/ValueText.h"
#include "graphs/data/GraphValueText.h"
#include "platform/WholeNumber.h"

#include <QStringView>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr QChar FieldEnd = u';';
constexpr QChar PartEnd = QChar(0x14);
constexpr int HeaderFieldCount = 14;

const QDate DayZero(1899, 12, 30);

// The ";"-ended fields of a text; a rest without its ";" is no field.
std::vector<QStringView> endedFields(QStringView text, qsizetype limit = -1)
{
    // The fields are views into the caller's text, which must outlive them. "1;2;3" gives "1" and
    // "2"; ";;" gives two empty fields.
    std::vector<QStringView> fields;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(FieldEnd); at >= 0; at = text.indexOf(FieldEnd, start)) {
        fields.push_back(text.mid(start, at - start));
        start = at + 1;
        if (limit >= 0 && qsizetype(fields.size()) == limit)
            break;
    }
    return fields;
}

std::optional<qint32> wholeNumber(QStringView text)
{
    return ParseWholeNumber(text.trimmed());
}

std::optional<double> plainNumber(QStringView text)
{
    // The conversion reports a bad text by exception; an empty result instead lets assign keep the
    // old header value and valueOrZero supply 0.
    try {
        return TextToNumber(text.toString());
    } catch (const ValueConversionError &) {
        return std::nullopt;
    }
}

std::optional<double> minutesAndSeconds(QStringView text)
{
    try {
        return MinSecTextToSeconds(text.toString());
    } catch (const ValueConversionError &) {
        return std::nullopt;
    }
}

// Pieces of a date text at fixed positions (from 0): the moment, or none when
// a piece is no number or the date or time does not exist.
struct DatePositions
{
    int day, month, year, yearLength, hour, minute, second;
};

std::optional<double> dateAt(QStringView text, const DatePositions &at)
{
    auto piece = [&](int position, int length) { return ParseWholeNumber(text.mid(position, length)); };
    const auto day = piece(at.day, 2), month = piece(at.month, 2), year = piece(at.year, at.yearLength);
    const auto hour = piece(at.hour, 2), minute = piece(at.minute, 2), second = piece(at.second, 2);
    if (!day || !month || !year || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // The pieces can all be numbers and still name no moment, such as 31.02.2024 or hour 24.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTimeToDays(QDateTime(date, time));
}

// "dd.mm.yyyy hh:nn:ss"; the separators are not examined.
std::optional<double> instrumentDate(QStringView text)
{
    if (text.size() < 19)
        return std::nullopt;
    // In "05.03.2021 14:07:30" the day starts at 0, the month at 3, the four-digit year at 6 and
    // the time pieces at 11, 14 and 17.
    return dateAt(text, {0, 3, 6, 4, 11, 14, 17});
}

// "yymmddhhnnss" within the century 2000.
std::optional<double> compactDate(QStringView text)
{
    // With the century in front, "210305140730" becomes "20210305140730": year 2021 at 0, month 03
    // at 4, day 05 at 6, then 14, 07 and 30.
    const QString full = QStringLiteral("20") + text.toString();
    if (full.size() < 14)
        return std::nullopt;
    return dateAt(full, {6, 4, 0, 4, 8, 10, 12});
}

// The code must match exactly, without surrounding blanks; for any other code the graph keeps its
// former scale.
std::optional<QString> scaleName(QStringView code)
{
    if (code == u"1")
        return QStringLiteral("LIN");
    if (code == u"2")
        return QStringLiteral("LOG");
    return std::nullopt;
}

// How one grammar reads its header: numbers, times and the start date.
struct HeaderReaders
{
    std::optional<double> (*number)(QStringView);
    std::optional<double> (*time)(QStringView);
    std::optional<double> (*date)(QStringView);
};

template<typename T>
void assign(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

// Fields 0 to 13, in string order; fields that are missing or unreadable are left alone.
void readHeader(const std::vector<QStringView> &fields, const HeaderReaders &read, TGraphData &graph)
{
    auto field = [&](std::size_t i) -> std::optional<QStringView> {
        return i < fields.size() ? std::optional<QStringView>(fields[i]) : std::nullopt;
    };
    auto number = [&](std::size_t i, double &target) {
        if (auto text = field(i))
            assign(target, read.number(*text));
    };
    auto time = [&](std::size_t i, double &target) {
        if (auto text = field(i))
            assign(target, read.time(*text));
    };
    auto scale = [&](std::size_t i, QString &target) {
        if (auto text = field(i))
            assign(target, scaleName(*text));
    };
    if (auto text = field(0))
        assign(graph.Kind, wholeNumber(*text));
    if (auto text = field(1))
        assign(graph.StartTime, read.date(*text));
    number(2, graph.ResMax);
    number(3, graph.ResMin);
    number(4, graph.ResLimit);
    scale(5, graph.ResScale);
    number(6, graph.VoltMax);
    number(7, graph.VoltMin);
    number(8, graph.VoltAux);
    scale(9, graph.VoltScale);
    time(10, graph.TimeMax);
    time(11, graph.TimeMin);
    time(12, graph.TimeAux);
    scale(13, graph.TimeScale);
}

std::optional<double> scaledNumber(QStringView text)
{
    return ScaledValue(text.toString());
}

double valueOrZero(const std::optional<double> &value)
{
    return value.value_or(0.0);
}

}

void ParseHvGraphString(const QString &text, TGraphData &graph)
{
    // One field more than the header, for the point count. The limit keeps this scan out of the
    // point list, which is read separately below.
    const std::vector<QStringView> header = endedFields(text, HeaderFieldCount + 1);
    if (header.size() < HeaderFieldCount)
        return;
    readHeader(header, {scaledNumber, minutesAndSeconds, instrumentDate}, graph);
    if (header.size() <= HeaderFieldCount)
        return;
    // A missing or unreadable count reads as 0, which leaves the points as they were although the
    // header has already been stored.
    const int count = wholeNumber(header[HeaderFieldCount]).value_or(0);
    if (count <= 0 || count > MaxGraphPoints)
        return;

    // All announced points exist from here on; those the string has no complete triple for stay as
    // newly created.
    graph.Points = QList<TGraphPoint>(count);
    // The last field is the count, and its view points into the text, so its address gives its
    // offset. A count "25" at offset 60 puts the list at 60 + 2 + 1 = 63, just behind its ";".
    const qsizetype listStart = header.back().data() + header.back().size() + 1 - text.constData();
    const std::vector<QStringView> fields = endedFields(QStringView(text).mid(listStart), qsizetype(count) * 3);
    // An incomplete triple at the end is dropped: with seven fields, i takes the values 0 and 3
    // but not 6.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        TGraphPoint &point = graph.Points[qsizetype(i / 3)];
        // A reading marked ">" is drawn at the header's resistance limit, so the header must have
        // been read before the points.
        point.Resistance = fields[i].startsWith(u'>') ? graph.ResLimit : ScaledValue(fields[i].toString());
        point.Voltage = ScaledValue(fields[i + 1].toString());
        point.Time = valueOrZero(minutesAndSeconds(fields[i + 2]));
    }
}

void ParseGraphString(const QString &text, TGraphData &graph)
{
    const QStringView all(text);
    const qsizetype firstCut = all.indexOf(PartEnd);
    if (firstCut < 0)
        return;
    // The header is stored before the second cut is looked for, so a string without points still
    // updates it. Fewer than fourteen fields are accepted here, unlike in the other grammar.
    readHeader(endedFields(all.left(firstCut), HeaderFieldCount), {plainNumber, plainNumber, compactDate}, graph);

    const qsizetype secondCut = all.indexOf(PartEnd, firstCut + 1);
    if (secondCut < 0)
        return;
    const QStringView list = all.mid(secondCut + 1);
    // Every point is ended by the cut character, so the number of cuts is the number of points;
    // text after the last cut belongs to none.
    const qsizetype count = list.count(PartEnd);
    if (count == 0 || count > MaxGraphPoints)
        return;

    graph.Points = QList<TGraphPoint>(count);
    qsizetype start = 0;
    for (TGraphPoint &point : graph.Points) {
        // Always found, because the loop runs once per cut counted in the list.
        const qsizetype end = list.indexOf(PartEnd, start);
        const std::vector<QStringView> fields = endedFields(list.mid(start, end - start), 3);
        // Three targets for at most three fields, in string order; the field limit above keeps the
        // index inside this array.
        double *targets[] = {&point.Resistance, &point.Voltage, &point.Time};
        for (std::size_t i = 0; i < fields.size(); ++i)
            *targets[i] = valueOrZero(plainNumber(fields[i]));
        start = end + 1;
    }
}

void ParseHvGraphString(TStructItemData &item)
{
    ParseHvGraphString(item.GraphString, item.GraphData);
}

void ParseGraphString(TStructItemData &item)
{
    ParseGraphString(item.GraphString, item.GraphData);
}

double DateTimeToDays(const QDateTime &moment)
{
    // Noon on 31 Dec 1899 gives 1.5. Before day zero the time still counts forward: 29 Dec 1899
    // 18:00 is -1 + 0.75 = -0.25.
    const QTime time = moment.time();
    return double(DayZero.daysTo(moment.date())) + time.msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DaysToDateTime(double days)
{
    // Without this bound the conversions to whole numbers below could overflow or receive a NaN;
    // the caller gets an invalid date-time instead.
    if (!std::isfinite(days) || std::fabs(days) > 3e6)
        return {};
    // Rounding down rather than towards zero keeps the time of day positive: -0.25 splits into day
    // -1 and 0.75, which is 18:00.
    const double whole = std::floor(days);
    const qint64 msecs = qint64(std::llround((days - whole) * 86400000.0));
    // Added to midnight rather than built as a QTime, since the rounding can yield a full 86400000
    // ms, which must carry into the next day.
    return QDateTime(DayZero.addDays(qint64(whole)), QTime(0, 0)).addMSecs(msecs);
}
