/*
 * Passes one registry through the registration function of each record family in turn, so that a
 * single call makes their codes known. A line whose code is not in the registry is not decoded;
 * DecodeResultRecord marks its data corrupt.
 */
#include "results/decode/DecodeFamilies.h"

void RegisterDecodeFamilies(CodeRegistry &registry)
{
    RegisterPowerCodes(registry);
    RegisterSolarCodes(registry);
    RegisterInsulationTesterCodes(registry);
    RegisterMachineTesterCodes(registry);
    RegisterMicroOhmCodes(registry);
    RegisterInsulationCodes(registry);
    RegisterVoltageCodes(registry);
    RegisterContinuityCodes(registry);
    RegisterLineImpedanceCodes(registry);
    RegisterLoopImpedanceCodes(registry);
    RegisterRcdCodes(registry);
    RegisterEarthCodes(registry);
    RegisterMonitorLeakageCodes(registry);
    RegisterEarthContinuityCodes(registry);
    RegisterRingContactCodes(registry);
    RegisterUIfCodes(registry);
    RegisterPolarityConnectionCodes(registry);
    RegisterSingleTestCodes(registry);
    RegisterInspectionCodes(registry);
}
