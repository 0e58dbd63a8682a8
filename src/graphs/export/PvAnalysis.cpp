/*
 * Picks the result table's file name by sub-function: 4 gives IV_Analyse.txt, 0 gives
 * Panel_Analyse.txt.
 */
#include "graphs/export/PvAnalysis.h"

namespace PvAnalysis {

QString TableFileName(int pvSubFunction)
{
    switch (pvSubFunction) {
    case CurveMeasurement: return QStringLiteral("IV_Analyse.txt");
    case PanelMeasurement: return QStringLiteral("Panel_Analyse.txt");
    default: return QString();
    }
}

}
