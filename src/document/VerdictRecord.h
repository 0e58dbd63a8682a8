#pragma once

// The measurement records of a decoded result whose verdict byte decides an
// item's pass/fail status. Which function code selects which record is the
// status rule's table (ItemStatus.cpp).
enum class TVerdictRecord {
    None,
    VOLT, ISO, CONT, ZLINE, ZLOOP, RCD, EARTH, CURRENT, SENSOR, IMD, ISFL, VISUAL,
    ERTCONT, POLAR, CorrCONN, FOLTLOOP, FULSCHED, DOMSCHED, FUNCTION, RING, CONTAT,
    VARISTOR, LOOP_Re, REBT_02, REBT_73, REBT_75, INC_NEUTR, RPE, Zs, VISUAL_EAS,
    SOCKET, POWER, SOLAR, UIf, CONTVOLT, STEPVOLT, RES_MICRO,
};
