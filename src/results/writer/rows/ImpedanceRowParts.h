#pragma once

#include "common/LangText.h"
#include "results/writer/RowBuilder.h"

// Rows shared by the line impedance (4, 52, 104) and loop impedance (5, 53,
// 105) records, which name their fuse and limit fields alike.
namespace ImpedanceRows {

// Instruments of the variants BRISKOLD, Orn and TALVORINE state the limit as
// an impedance; all others (an unknown variant included) as a fault current.
inline bool IsCurrentLimitVariant(const RowBuilder &b)
{
    return !b.variantIs({"BRISKOLD", "Orn", "TALVORINE"});
}

// "X#PR#L3" + the label of the key + ": ", the start of a labelled row.
inline QString Labelled(const char *kindAndLevel, const QString &label)
{
    return QString::fromLatin1(kindAndLevel) + label + QStringLiteral(": ");
}

template <class R>
void IscRow(RowBuilder &b, const R &r)
{
    b.field(Labelled("X#PR#L3", LangText("Quant_Isc")), r.Isc);
}

template <class R>
void FuseTypeRow(RowBuilder &b, const R &r)
{
    b.text(Labelled("X#PL#L3", LangText("text582")), r.FuseType);
}

template <class R>
void FuseCurrentRow(RowBuilder &b, const R &r, unsigned unless = Always)
{
    b.field(Labelled("X#PR#L3", LangText("text536")), r.FUSE_I, unless);
}

template <class R>
void FuseTimeRow(RowBuilder &b, const R &r, unsigned unless = Always)
{
    b.field(Labelled("X#PR#L3", LangText("text537")), r.FUSE_t, unless);
}

// The fuse type, rated current and tripping time rows.
template <class R>
void FuseRows(RowBuilder &b, const R &r)
{
    FuseTypeRow(b, r);
    FuseCurrentRow(b, r);
    FuseTimeRow(b, r);
}

template <class R>
void CurrentLimitRow(RowBuilder &b, const R &r)
{
    b.field(Labelled("X#PR#L3", LangText("Quant_Isc_lim")), r.IscLim);
}

template <class R>
void ImpedanceLimitRow(RowBuilder &b, const R &r)
{
    b.field("X#PR#L3Z_lim: ", r.ZLim);
}

// The current limit for a current-limit variant, else the impedance limit.
template <class R>
void LimitOfVariant(RowBuilder &b, const R &r)
{
    if (IsCurrentLimitVariant(b))
        CurrentLimitRow(b, r);
    else
        ImpedanceLimitRow(b, r);
}

// The limit row ("text559") of the value the variant states its limit in.
template <class R>
void LimitRowOfVariant(RowBuilder &b, const R &r)
{
    b.limit(IsCurrentLimitVariant(b) ? r.IscLim : r.ZLim, Always);
}

// The closing rows of the third series (104, 105): the limit and the fuse
// rows unless "*F" says no fuse was set, then the System row.
template <class R>
void ThirdSeriesClosingRows(RowBuilder &b, const R &r)
{
    if (r.FuseType != QLatin1String("*F")) {
        LimitRowOfVariant(b, r);
        FuseRows(b, r);
    }
    b.system(r.System);
}

// The conductor pair of sub-functions 3 to 8 (and their voltage-drop twins 10 to 15).
inline QString LinePair(std::uint8_t subFunction)
{
    static const char *const pairs[] = {" L1/N", " L2/N", " L3/N", " L1/L2", " L1/L3", " L2/L3"};
    if (subFunction >= 3 && subFunction <= 8)
        return QString::fromLatin1(pairs[subFunction - 3]);
    if (subFunction >= 10 && subFunction <= 15)
        return QString::fromLatin1(pairs[subFunction - 10]);
    return QString();
}

}
