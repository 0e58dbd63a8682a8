/*
 * Maps item type codes to fixed positions in the tree's image list and supplies the empty text of
 * the second column; neither function keeps any state.
 */
#include "document/ItemTypes.h"

#include "common/StructItem.h"

int ItemTypeImageIndex(std::int32_t type)
{
    // Several types share a picture, so an index can't be turned back into a type: itObject and
    // itObject_AN both give 9, itFuse and itCircuit_AN both give 13. The numbers must follow the
    // order of the image list.
    switch (type) {
    case itObject: return 9;
    case itBlock: return 10;
    case itLightRod: return 11;
    case itMPE: return 12;
    case itFuse: return 13;
    case itRCD: return 14;
    case itElectrode: return 15;
    case itConnEl: return 16;
    case itConnMPE: return 17;
    case itEarth: return 18;
    case itFloor: return 19;
    case itRoom: return 20;
    case itTable: return 21;
    case itConnection: return 71;
    case itInverter: return 72;
    case itPanel: return 73;
    case itString: return 74;
    case itUndefined: return 22;
    case itResult: return 23;
    case itGraphResult: return 62;
    case itObject_AN: return 9;
    case itDistBoard_AN: return 10;
    case itSubDistBoard_AN: return 55;
    case itCircuit_AN: return 13;
    case itEarthCond_AN: return 42;
    case itMainEqBond_AN: return 43;
    case itWaterServ_AN: return 44;
    case itOilService_AN: return 45;
    case itLightProt_AN: return 46;
    case itGasService_AN: return 47;
    case itStructSteel_AN: return 48;
    case itOtherServ_AN: return 49;
    case itEarthElectr_AN: return 50;
    default: return -1;
    }
}

QString ItemColumnText(const StructTreeItem *)
{
    return QString();
}
