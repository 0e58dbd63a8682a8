#pragma once

#include "common/LangText.h"

#include <QString>

// Constants of the edition this build serves. One build, one edition.
namespace Edition {

inline const QString ApplicationTitle = QStringLiteral("Tessaroval - PRO  "); // two trailing blanks
inline const QString AppKey = QStringLiteral("Tessaroval - PRO");
inline const QString AppVersion = QStringLiteral("9.4");
// Help shown on a first run, before a language has been stored (the default language's help).
inline const QString HelpFileName = QStringLiteral("help/Tessaroval_Help_NL.html");
inline const QString MainIniName = QStringLiteral("Tessaroval_Main.ini");

inline const QString FirstRunLanguage = QStringLiteral("ENGLISH");
inline const int FirstRunLanguageIndex = 0;
inline const QString FirstRunLanguageFile = QStringLiteral("English.ini");
inline const QString DefaultLanguage = QStringLiteral("NEDERLANDS");
inline const int DefaultLanguageIndex = 1;
inline const QString DefaultLanguageFile = QStringLiteral("Nederlands_HB.ini");

// Qt form of "Tessaroval Files (*.TVX)|*.TVX", named in the chosen language; lower-case
// files are matched too.
inline QString documentFilter()
{
    return LangText(QStringLiteral("dlgDocumentFiles_30")) + QStringLiteral(" (*.TVX *.tvx)");
}
inline const QString DocumentExtension = QStringLiteral("TVX");

inline const QString FirmName = QStringLiteral("Tessaroval Meettechniek B.V.");
inline const QString WebAddress = QStringLiteral("https://www.tessaroval.example");
inline const QString MailAddress = QStringLiteral("support@tessaroval.example");

}
