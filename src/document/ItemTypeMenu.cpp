/*
 * Builds the menu that gives the selected item another type. One constant table supplies each
 * entry's object name, type tag, caption and visibility, and the tag stored in the action later
 * finds its icon and decides whether it is enabled. Icons and enabled states are worked out when
 * the menu opens, not when it is built. Choosing an entry retypes the item through ApplyItemType,
 * then announces it with typeApplied, and for some entries has the results shown again.
 */
#include "document/ItemTypeMenu.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "document/DocumentServices.h"
#include "document/ItemTypeChange.h"
#include "document/ItemTypeRules.h"
#include "document/ItemTypes.h"
#include "document/StructureDocument.h"
#include "platform/ProgramIcon.h"

#include <QAction>

#include <array>

namespace {

// Tag 0 marks the spare entries, which have a fixed caption instead of a text key and can never be
// applied. Tags 14 to 17 each stand in two rows with the same caption key, so a lookup by tag
// gives the same caption whichever row it meets.
constexpr auto entries = std::to_array<TypeMenuEntry>({
    {"pmObject", 1, "mmStrAddObject_15", nullptr, true, true},
    {"pmBlock", 2, "mmStrAddBlock_15", nullptr, true, true},
    {"pmLightRod", 3, "mmStrAddLightRod_15", nullptr, true, true},
    {"pmMPE", 4, "mmStrAddMPE_15", nullptr, true, true},
    {"pmFuse", 5, "mmStrAddFuse_15", nullptr, true, true},
    {"pmRCD", 6, "mmStrAddRCD_15", nullptr, true, true},
    {"pmConnection", 14, "mmStrAddConnect_15", nullptr, true, true},
    {"pmElectrode", 7, "mmStrAddElectr_15", nullptr, true, true},
    {"pmConnEl", 8, "mmStrAddConnectEl_15", nullptr, true, true},
    {"pmConnMPE", 9, "mmStrAddConnectMPE_15", nullptr, true, true},
    {"pmEarth", 10, "mmStrAddEarthing_15", nullptr, true, true},
    {"pmFloor", 11, "mmStrAddFloor_15", nullptr, true, true},
    {"pmRoom", 12, "mmStrAddRoom_15", nullptr, true, true},
    {"pmTable", 13, "mmStrAddTable_15", nullptr, true, true},
    {"pmInverter", 15, "mmStrAddInverter_15", nullptr, true, true},
    {"pmPanel", 16, "mmStrAddPanel_15", nullptr, true, true},
    {"pmString", 17, "mmStrAddString_15", nullptr, true, true},
    {"pmSpare18", 0, nullptr, "18", false, false},
    {"pmSpare19", 0, nullptr, "19", false, false},
    {"pmObject_AN", 30, "mmStrAddObject_15", nullptr, false, false},
    {"pmDistBoard_AN", 31, "mmStrAddDistBoard_15", nullptr, false, false},
    {"pmSubDistBoard_AN", 32, "mmStrAddSubDistBoard_15", nullptr, false, false},
    {"pmCircuit_AN", 33, "mmStrAddCircuit_15", nullptr, false, false},
    {"pmConnection_AN", 14, "mmStrAddConnect_15", nullptr, false, true},
    {"pmEatrhCond_AN", 34, "mmStrAddEarthCond_15", nullptr, false, false},
    {"pmMainEqBond_AN", 35, "mmStrAddMainEqBond_15", nullptr, false, false},
    {"pmWatterServ_AN", 36, "mmStrAddWaterServ_15", nullptr, false, false},
    {"pmOilService_AN", 37, "mmStrAddOilServ_15", nullptr, false, false},
    {"pmLightProt_AN", 38, "mmStrAddLightProt_15", nullptr, false, false},
    {"pmGasService_AN", 39, "mmStrAddGasServ_15", nullptr, false, false},
    {"pmStructSteel_AN", 40, "mmStrAddStructSteel_15", nullptr, false, false},
    {"pmOtherServ_AN", 41, "mmStrAddOtherServ_15", nullptr, false, false},
    {"pmEarthElectr_AN", 42, "mmStrAddEarthElectr_15", nullptr, false, false},
    {"pmInverter_AN", 15, "mmStrAddInverter_15", nullptr, false, true},
    {"pmPanel_AN", 16, "mmStrAddPanel_15", nullptr, false, true},
    {"pmString_AN", 17, "mmStrAddString_15", nullptr, false, true},
    {"pmSpare32", 0, nullptr, "32", false, false},
});

QIcon TypeIcon(int type)
{
    // A type without a tree image gets an empty icon, and no file is asked for. Otherwise type 5,
    // for example, uses icons/item_5.svg.
    if (ItemTypeImageIndex(type) < 0)
        return QIcon();
    return ProgramIcon(QStringLiteral("icons/item_%1.svg").arg(type));
}

}

std::span<const TypeMenuEntry> typeMenuTable()
{
    return entries;
}

const char *TypeCaptionKey(int type)
{
    // The first row with the tag and a key wins: 30 gives "mmStrAddObject_15", just as 1 does. The
    // spare rows have no key, so tag 0 gives null.
    for (const TypeMenuEntry &entry : entries) {
        if (entry.tag == type && entry.captionKey)
            return entry.captionKey;
    }
    return nullptr;
}

ItemTypeMenu::ItemTypeMenu(StructureDocument &document, QWidget *parent)
    : QMenu(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("pmType"));
    for (const TypeMenuEntry &entry : entries) {
        // Captions are looked up once, at construction; opening the menu does not renew them.
        const QString caption = entry.captionKey ? LangText(QLatin1String(entry.captionKey))
                                                 : QString::fromLatin1(entry.spareCaption);
        QAction *action = addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        // showIcons() and enableEntries() know an action only by this number, so it must be the
        // type itself.
        action->setData(entry.tag);
        action->setVisible(entry.visible);
        // Capturing the row by reference is sound because the table is constant and has static
        // storage, so it outlives the actions.
        connect(action, &QAction::triggered, this, [this, &entry] {
            // Qt does not support exceptions passing through its signal delivery, so they have to
            // end inside the slot.
            try {
                applyEntry(entry);
            } catch (...) {
                // A failed retype leaves the item as it was shown.
            }
        });
    }
    connect(this, &QMenu::aboutToShow, this, &ItemTypeMenu::showIcons);
    connect(this, &QMenu::aboutToShow, this, &ItemTypeMenu::enableEntries);
}

void ItemTypeMenu::showIcons()
{
    // Icons depend on the type alone, so loading them on the first opening is enough, and a menu
    // that is never opened loads none.
    if (m_iconsShown)
        return;
    m_iconsShown = true;
    for (QAction *action : actions())
        action->setIcon(TypeIcon(action->data().toInt()));
}

void ItemTypeMenu::enableEntries()
{
    // The selection may have changed since the last opening, so the states are worked out anew
    // each time.
    const StructTreeItem *selected = m_document.tlTreeList.selected();
    for (QAction *action : actions()) {
        const int tag = action->data().toInt();
        // The order of the tests matters: without a selection every entry is disabled before the
        // rule is asked, so it is not handed a null item.
        action->setEnabled(selected && tag != 0 && ItemTypeRules::CanChangeItemType(selected, tag));
    }
}

void ItemTypeMenu::applyEntry(const TypeMenuEntry &entry)
{
    // The selection is read again because an action can be triggered without the menu having just
    // been opened.
    StructTreeItem *selected = m_document.tlTreeList.selected();
    if (!selected || entry.tag == 0)
        return;
    ApplyItemType(m_document, selected, entry.tag);
    // Emitted after the change, so that receivers find the new type on the item. If ApplyItemType
    // throws, neither the signal nor the refresh follows.
    emit typeApplied();
    if (entry.refreshesResults)
        Services().presentation->refreshResults(m_document);
}
