#pragma once

#include <QString>
#include <span>

// One entry of the Instrument > Model radio menu.
struct InstrumentModel
{
    const char *menuName;      // object name of the menu entry
    const char *caption;       // fixed caption (Auto Find takes its caption from the language file)
    const char *registryText;  // value stored under "InstrModel"
    int protocolGeneration;    // 0 Auto Find, 1 binary/oldest, 2 argument on its own line, 3 argument after ";"
    bool shownInEdition;
    bool sendButtonAllowed;
    bool sendMenuAllowed;
};

namespace InstrumentModels {

// Every model entry in menu order, Auto Find last.
std::span<const InstrumentModel> all();

// Index of Auto Find in all().
int autoFindIndex();

// Index of the entry whose registry text equals text exactly (case-sensitive), or -1.
int indexOfRegistryText(const QString &text);

// Index of the entry with the given menu name, or -1.
int indexOfMenuName(const QString &menuName);

}
