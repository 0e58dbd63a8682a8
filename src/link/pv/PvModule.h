#pragma once

#include <QList>
#include <QString>

// One PV module type: nineteen texts, numbers with "." as decimal mark.
struct TPV_Modul
{
    QString Name;
    QString Column2;
    QString Column3;
    QString Pmax;
    QString Umpp;
    QString Impp;
    QString Uoc;
    QString Isc;
    QString Noct;
    QString Alfa;
    QString Beta;
    QString Gamma;
    QString Rs;
    QString Column14;
    QString Column15;
    QString Column16;
    QString Column17;
    QString Column18;
    // Catalogue: the non-empty cells, each followed by ";". Instrument: the line as received.
    QString RawLine;

    bool operator==(const TPV_Modul &) const = default;
};

using PvModuleList = QList<TPV_Modul>;

// Most modules an instrument keeps.
inline constexpr int MaxInstrModules = 20;

// Every "," replaced by ".".
QString CommasToPoints(QString text);

// Removes the entries whose RawLine is empty, keeping the order of the others.
void RemoveEmptyModules(PvModuleList &modules);
