#pragma once

class CodeRegistry;

// One registration function per record family: each adds its records, codes,
// default units and split keys. A static library drops files nobody refers
// to, so every family is called from RegisterDecodeFamilies by name.
void RegisterPowerCodes(CodeRegistry &registry);
void RegisterSolarCodes(CodeRegistry &registry);
void RegisterInsulationTesterCodes(CodeRegistry &registry);
void RegisterMachineTesterCodes(CodeRegistry &registry);
void RegisterMicroOhmCodes(CodeRegistry &registry);
void RegisterInsulationCodes(CodeRegistry &registry);
void RegisterVoltageCodes(CodeRegistry &registry);
void RegisterContinuityCodes(CodeRegistry &registry);
void RegisterLineImpedanceCodes(CodeRegistry &registry);
void RegisterLoopImpedanceCodes(CodeRegistry &registry);
void RegisterRcdCodes(CodeRegistry &registry);
void RegisterEarthCodes(CodeRegistry &registry);
void RegisterMonitorLeakageCodes(CodeRegistry &registry);
void RegisterEarthContinuityCodes(CodeRegistry &registry);
void RegisterRingContactCodes(CodeRegistry &registry);
void RegisterUIfCodes(CodeRegistry &registry);
void RegisterPolarityConnectionCodes(CodeRegistry &registry);
void RegisterSingleTestCodes(CodeRegistry &registry);
void RegisterInspectionCodes(CodeRegistry &registry);

void RegisterDecodeFamilies(CodeRegistry &registry);
