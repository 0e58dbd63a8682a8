/*
 * Shows the selected item's name, type and settings and writes the user's edits back into its
 * record. itemChanging fills the controls in steps that build on each other; edits come back
 * through signals into applyItemSetting, which works on the tree's selected item. The counter
 * m_filling keeps the two ways apart: while it is above zero, changes to the controls are the
 * panel's own and are not stored. A name is stored as it is typed, but renaming attachment files
 * and renewing reports wait until the focus leaves the name box.
 */
#include "document/ItemSettingsPanel.h"

#include "common/LangText.h"
#include "document/DocumentHost.h"
#include "document/DocumentServices.h"
#include "document/ItemRenaming.h"
#include "document/ItemTypes.h"
#include "document/StructNamesDialog.h"
#include "document/StructureDocument.h"
#include "document/StructureNames.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <map>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Counts a stretch of programmatic filling, so that change signals are not taken as edits.
class Filling
{
public:
    // A counter rather than a flag lets stretches nest: a function that fills can call another
    // that does the same, and edits count again only when the outermost one has ended.
    explicit Filling(int &depth) : m_depth(depth) { ++m_depth; }
    ~Filling() { --m_depth; }

private:
    int &m_depth;
};

QStringList ComboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Replaces a combo box's list; its text stays (filling an empty box would take the first entry).
void ReplaceList(QComboBox *box, const QStringList &list)
{
    const QString text = box->currentText();
    box->clear();
    box->addItems(list);
    // This has no effect on a box that is not editable; such a box then shows an entry of its
    // list, and the item's text is kept in m_boxTexts.
    box->setEditText(text);
}

}

ItemSettingsPanel::ItemSettingsPanel(StructureDocument &document, QWidget *parent)
    : QGroupBox(QLatin1Char(' ') + LangText(QStringLiteral("gbSettings_15")) + QLatin1Char(' '), parent)
    , m_document(document)
{
    lbItemName = new QLabel(LangText(QStringLiteral("lbObjectName_15")), this);
    cbItemName = new QComboBox(this);
    cbItemName->setEditable(true);
    cbItemName->setInsertPolicy(QComboBox::NoInsert);
    cbItemName->setProperty("Tag", ItemSettings::NameTag);
    cbItemName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tbnType = new QToolButton(this);
    tbnType->setToolTip(LangText(QStringLiteral("lbItemType_15")));
    tbnType->setPopupMode(QToolButton::InstantPopup);
    tbnType->setAutoRaise(true);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(lbItemName);
    nameRow->addWidget(cbItemName, 1);
    nameRow->addWidget(tbnType);

    // The property controls exist but stay hidden: they hold the values of the item shown
    // last, which a new item receives.
    m_hiddenControls = new QWidget(this);
    auto *form = new QFormLayout(m_hiddenControls);
    const auto &boxes = ItemSettings::PropertyBoxes();
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i) {
        auto *box = new QComboBox;
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setProperty("Tag", boxes[i].tag);
        m_boxes[i] = box;
        m_labels[i] = new QLabel(LangText(QLatin1String(boxes[i].labelKey)));
        form->addRow(m_labels[i], box);
        connect(box, &QComboBox::textActivated, this, [this, i](const QString &text) { storeBoxText(i, text); });
    }
    seNumber = new QSpinBox;
    seNumber->setRange(ItemSettings::MinNumber, ItemSettings::MaxNumber);
    seNumber->setValue(ItemSettings::MinNumber);
    seNumber->setProperty("Tag", ItemSettings::NumberTag);
    form->addRow(new QLabel(LangText(QStringLiteral("lbNumber_15"))), seNumber);
    edComment = new QLineEdit;
    edComment->setProperty("Tag", ItemSettings::CommentTag);
    form->addRow(new QLabel(LangText(QStringLiteral("lbComment_15"))), edComment);
    gbMeasures = new QGroupBox(LangText(QStringLiteral("gbMeasure_15")));
    clbMeasure = new QListWidget(gbMeasures);
    for (int i = 0; i < ItemSettings::MeasureEntryCount; ++i) {
        auto *entry = new QListWidgetItem(LangText(QStringLiteral("Measure%1_70").arg(i)), clbMeasure);
        // Without ItemIsEnabled the user cannot tick the entry until EnableMeasurementChecks opens
        // it for a matching item type.
        entry->setFlags(Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    (new QVBoxLayout(gbMeasures))->addWidget(clbMeasure);
    form->addRow(gbMeasures);
    m_hiddenControls->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(m_hiddenControls);

    // valueChanged also fires when code sets the value, hence the check of m_filling; textEdited
    // below reports typing alone.
    connect(seNumber, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_filling)
            applyItemSetting([value](StructTreeItem *item) { item->itemData().Number = QString::number(value); });
    });
    connect(edComment, &QLineEdit::textEdited, this, [this](const QString &text) {
        applyItemSetting([text](StructTreeItem *item) { item->itemData().Comment = text; });
    });
    connect(clbMeasure, &QListWidget::itemChanged, this, [this](QListWidgetItem *entry) {
        if (!m_filling)
            onMeasureChanged(clbMeasure->row(entry), entry->checkState() == Qt::Checked);
    });
    connect(cbItemName->lineEdit(), &QLineEdit::textEdited, this, &ItemSettingsPanel::cbItemNameChange);
    connect(cbItemName, &QComboBox::textActivated, this, &ItemSettingsPanel::cbItemNameChange);
    cbItemName->installEventFilter(this);

    LoadSettingLists();
}

// Returns null for an unknown tag. A box becomes editable on the first request, and its text then
// moves from m_boxTexts into its line edit. From then on boxText and setBoxText use the box
// itself; a second request skips the branch, so the signal is connected once.
QComboBox *ItemSettingsPanel::propertyBox(int tag)
{
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i) {
        if (ItemSettings::PropertyBoxes()[i].tag != tag)
            continue;
        QComboBox *box = m_boxes[i];
        if (!box->isEditable()) {
            box->setEditable(true);
            box->setEditText(m_boxTexts[i]);
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString &text) { storeBoxText(i, text); });
        }
        return box;
    }
    return nullptr;
}

// A value need not be in the box's list, and a box that is not editable can show list entries
// only, so its text is kept beside it in m_boxTexts.
QString ItemSettingsPanel::boxText(int index) const
{
    const QComboBox *box = m_boxes[index];
    return box->isEditable() ? box->currentText() : m_boxTexts[index];
}

void ItemSettingsPanel::setBoxText(int index, const QString &text)
{
    if (m_boxes[index]->isEditable())
        m_boxes[index]->setEditText(text);
    else
        m_boxTexts[index] = text;
}

void ItemSettingsPanel::storeBoxText(int index, const QString &text)
{
    const ItemSettings::PropertyBox &property = ItemSettings::PropertyBoxes()[index];
    // The table names the record field by a member pointer, so one function serves all the boxes.
    // The captures by reference hold because applyItemSetting runs the function before it returns.
    applyItemSetting([&property, &text](StructTreeItem *item) {
        item->itemData().*property.field = text;
        if (property.renewsColumn)
            item->setText(1, ItemColumnText(item));
    });
}

QLabel *ItemSettingsPanel::propertyLabel(int tag) const
{
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i) {
        if (ItemSettings::PropertyBoxes()[i].tag == tag)
            return m_labels[i];
    }
    return nullptr;
}

void ItemSettingsPanel::itemChanging(StructTreeItem *item)
{
    if (item) {
        tbnType->setEnabled(true);
        // The order matters: these two calls open or close the controls, clear the texts of closed
        // boxes and untick all measures, so ShowItemInEditor has to come after them to put in the
        // item's values. EnablePropertyCombos also opens the name box for any item; the check
        // below closes it again where the rules forbid a name.
        EnablePropertyCombos(item);
        EnableMeasurementChecks(item);
        ShowItemInEditor(item);
        const bool open = ItemSettings::NameBoxEnabledFor(item, m_document.tlTreeList.root());
        if (cbItemName->isEnabled() != open)
            cbItemName->setEnabled(open);
    }
    QStringList &history = m_document.NameHistory;
    // Entries beyond RecentNameCount are cut from the end, and the list then becomes the type's
    // names followed by the history. This part also runs without an item.
    if (history.size() > ItemSettings::RecentNameCount)
        history.erase(history.begin() + ItemSettings::RecentNameCount, history.end());
    const Filling filling(m_filling);
    ReplaceList(cbItemName, m_typeNames + history);
}

void ItemSettingsPanel::showTypeImage(StructTreeItem *item)
{
    item->setImageIndex(ItemTypeImageIndex(item->itemData().Type));
    tbnType->setIcon(item->data(0, Qt::DecorationRole).value<QIcon>());
}

void ItemSettingsPanel::showRetypedItem()
{
    if (StructTreeItem *item = m_document.tlTreeList.selected())
        itemChanging(item);
}

void ItemSettingsPanel::showNoItem()
{
    // The hidden property controls keep their contents, so editorValues can still hand on the
    // values of the item shown last.
    const Filling filling(m_filling);
    cbItemName->setEditText(QString());
    cbItemName->setEnabled(false);
    lbItemName->setEnabled(false);
    tbnType->setIcon(QIcon());
    tbnType->setEnabled(false);
}

// A disabled property box leaves its value unset, which a caller can tell from an enabled box with
// empty text.
EditorValues ItemSettingsPanel::editorValues() const
{
    // The property boxes by their Tag, in the order of the panel's table.
    static const std::map<int, std::optional<QString> EditorValues::*> fields = {
        {102, &EditorValues::phase},      {104, &EditorValues::crossSect}, {105, &EditorValues::wiring},
        {106, &EditorValues::insulation}, {107, &EditorValues::circBreak}, {108, &EditorValues::tripTime},
        {109, &EditorValues::rcdType},    {110, &EditorValues::nomCurr},   {111, &EditorValues::diffCurr},
    };
    EditorValues values;
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i) {
        const auto field = fields.find(ItemSettings::PropertyBoxes()[i].tag);
        if (field != fields.end() && m_boxes[i]->isEnabled())
            values.*field->second = boxText(i);
    }
    if (seNumber->isEnabled())
        values.number = seNumber->value();
    if (edComment->isEnabled())
        values.comment = edComment->text();
    return values;
}

void ItemSettingsPanel::ShowItemInEditor(StructTreeItem *item)
{
    if (!item || !TfrmStructNames::instance())
        return;
    const Filling filling(m_filling);
    const TStructItemData &data = item->itemData();
    showTypeImage(item);
    cbItemName->setEditText(data.Name);
    // An item without a number leaves the spin box at its earlier value, as the box has no empty
    // state.
    if (!data.Number.isEmpty())
        seNumber->setValue(ItemSettings::NumberValue(data.Number));
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i)
        setBoxText(i, data.*ItemSettings::PropertyBoxes()[i].field);
    edComment->setText(data.Comment);
    for (int i = 0; i < ItemSettings::MeasureEntryCount; ++i) {
        // A tick needs both the matching type and the set bit, so a bit belonging to another
        // type's entry does not show.
        const bool ticked = ItemSettings::MeasureEntryType(i) == data.Type && ItemSettings::MeasureBit(data.Measures, i);
        clbMeasure->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void ItemSettingsPanel::EnablePropertyCombos(StructTreeItem *item)
{
    if (!item)
        return;
    const Filling filling(m_filling);
    const int type = item->itemData().Type;
    const bool enabled = ItemSettings::PropertyBoxesEnabledFor(type);
    lbItemName->setEnabled(true);
    cbItemName->setEnabled(true);
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i) {
        m_boxes[i]->setEnabled(enabled);
        m_labels[i]->setEnabled(enabled);
        // Otherwise the text of the item shown before would remain in the closed box.
        if (!enabled)
            setBoxText(i, QString());
    }
    if (TfrmStructNames *names = TfrmStructNames::instance()) {
        if (QComboBox *typeBox = names->boxOfType(type)) {
            m_typeNames = ComboItems(typeBox);
            ReplaceList(cbItemName, m_typeNames);
        }
    }
}

void ItemSettingsPanel::EnableMeasurementChecks(StructTreeItem *item)
{
    const Filling filling(m_filling);
    const int type = item ? int(item->itemData().Type) : -1;
    for (int i = 0; i < ItemSettings::MeasureEntryCount; ++i) {
        QListWidgetItem *entry = clbMeasure->item(i);
        // Unticking fires itemChanged; without the filling count it would be stored as an edit and
        // clear measure bits of the selected item.
        entry->setCheckState(Qt::Unchecked);
        const bool allowed = ItemSettings::MeasureEntryType(i) == type;
        entry->setFlags(allowed ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::ItemIsUserCheckable);
    }
}

void ItemSettingsPanel::LoadSettingLists()
{
    const Filling filling(m_filling);
    IniFile file(StructureNames::FilePath());
    file.load();
    for (int i = 0; i < ItemSettings::PropertyBoxCount; ++i)
        ReplaceList(m_boxes[i], file.keyNames(QLatin1String(ItemSettings::PropertyBoxes()[i].section)));
}

// Nothing is stored while the panel fills itself or when no item is selected. The host's actions
// are updated after the store, so they see the item with its new value.
template<typename Store>
void ItemSettingsPanel::applyItemSetting(Store store)
{
    if (m_filling)
        return;
    StructTreeItem *item = m_document.tlTreeList.selected();
    if (!item)
        return;
    m_document.Modified = true;
    store(item);
    Host().enableChildItemActions(item);
    Host().updateActionStates();
}

void ItemSettingsPanel::onMeasureChanged(int entry, bool ticked)
{
    applyItemSetting([entry, ticked](StructTreeItem *item) {
        ItemSettings::SetMeasureBit(item->itemData().Measures, entry, ticked);
    });
}

void ItemSettingsPanel::cbItemNameChange(const QString &typed)
{
    if (m_filling)
        return;
    const QString name = ItemSettings::CleanTypedName(typed);
    if (name != typed) {
        const Filling filling(m_filling);
        QLineEdit *edit = cbItemName->lineEdit();
        // setText puts the cursor at the end, so its position is read first and limited to the new
        // length: cursor 10 with a cleaned name of 9 characters gives 9.
        const int cursor = std::min<int>(edit->cursorPosition(), name.size());
        edit->setText(name);
        edit->setCursorPosition(cursor);
    }
    applyItemSetting([this, &name](StructTreeItem *item) {
        item->setName(name);
        Services().reports->storeReportName(m_document, item);
    });
    StructTreeItem *item = m_document.tlTreeList.selected();
    if (!item)
        return;
    if (TfrmStructNames *names = TfrmStructNames::instance()) {
        QComboBox *typeBox = names->boxOfType(item->itemData().Type);
        // Only an exact match with an entry of the type's list, including upper and lower case,
        // becomes that box's current text and is saved; any other name leaves the box alone.
        if (typeBox && ComboItems(typeBox).contains(name, Qt::CaseSensitive)) {
            typeBox->setEditText(name);
            names->SaveStructureNamesReg();
        }
    }
    // Renewing the reports reaches everything below the object, so it is marked here and done once
    // in cbItemNameExit.
    if (ItemSettings::RenameTouchesReports(item))
        RenamePending = 1;
}

void ItemSettingsPanel::cbItemNameExit()
{
    ItemSettings::RememberName(m_document.NameHistory, cbItemName->currentText());
    StructTreeItem *selected = m_document.tlTreeList.selected();
    if (!selected)
        return;
    RenameItemAttachments(m_document, selected);
    if (RenamePending) {
        // Cleared before the refresh, so that leaving the box again while it runs does not start a
        // second one.
        RenamePending = 0;
        RefreshReportsAfterRename(m_document, selected);
    }
}

bool ItemSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A drop-down list or another program taking the focus does not leave the box.
    if (watched == cbItemName && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            cbItemNameExit();
    }
    // The event is only watched: it is passed on, and the combo box handles its own loss of focus
    // as usual.
    return QGroupBox::eventFilter(watched, event);
}
