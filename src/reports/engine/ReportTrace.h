#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What one run of a report produced, in layout units and page coordinates:
// every band placed and every text drawn, the page count and the messages
// raised while the pages were made (shown after the run, never during it).
struct ReportTrace
{
    struct Band
    {
        int page = 0;          // page number across the whole run, from 1
        QString name;
        QRectF rect;
    };
    struct Text
    {
        int page = 0;
        QString element;       // name of the element that drew it
        QString text;
        QRectF rect;
    };

    QList<Band> bands;
    QList<Text> texts;
    int pageCount = 0;
    QStringList messages;      // each distinct message once, in order

    // Bands or texts of one page (tests and debugging).
    QList<Band> bandsOn(int page) const;
    QStringList textsOn(int page) const;
};
