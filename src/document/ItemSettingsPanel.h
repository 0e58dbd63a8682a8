#pragma once

#include "document/ItemAdding.h"
#include "document/ItemSettingsRules.h"

#include <QGroupBox>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QToolButton;
class StructureDocument;
class StructTreeItem;

// The settings panel of a document window (gbSettings): the name box and the type button,
// and the hidden property boxes, number, comment and measurement check list that keep the
// values of the item shown last. Filling the panel from an item never changes the item or
// marks the document modified; only the user's edits are written back.
class ItemSettingsPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit ItemSettingsPanel(StructureDocument &document, QWidget *parent = nullptr);

    // The selection handler's panel steps for a newly selected item: EnablePropertyCombos,
    // EnableMeasurementChecks, ShowItemInEditor, then the name box's state and recent names.
    void itemChanging(StructTreeItem *item);

    void ShowItemInEditor(StructTreeItem *item);
    void EnablePropertyCombos(StructTreeItem *item);
    void EnableMeasurementChecks(StructTreeItem *item);
    // Fills the property boxes' lists from "StructureNames.ini".
    void LoadSettingLists();
    // Nothing is selected (after a delete): the name box and type button are emptied and
    // disabled until an item is selected.
    void showNoItem();
    // Leaving the name box (also run before a report is built): recent names, attachment
    // files and the report data of a pending rename.
    void cbItemNameExit();

    // What a new item takes over from the panel: the values of its enabled controls.
    EditorValues editorValues() const;
    // The selected item took another type: the panel shows it as for a newly selected item
    // (enabled boxes and check entries, type names, type button picture).
    void showRetypedItem();

    // The property box with `tag`, given its line editor (see m_boxTexts).
    QComboBox *propertyBox(int tag);
    QLabel *propertyLabel(int tag) const;

    QLabel *lbItemName = nullptr;
    QComboBox *cbItemName = nullptr;
    QToolButton *tbnType = nullptr;
    QSpinBox *seNumber = nullptr;
    QLineEdit *edComment = nullptr;
    QGroupBox *gbMeasures = nullptr;
    QListWidget *clbMeasure = nullptr;
    std::uint8_t RenamePending = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ApplyItemSetting for a user edit of the control with `tag` (or of a check entry):
    // the store step runs on the selected item, which is then marked modified.
    template<typename Store>
    void applyItemSetting(Store store);
    void cbItemNameChange(const QString &typed);
    void onMeasureChanged(int entry, bool ticked);
    void setNameList(const QStringList &names);
    void showTypeImage(StructTreeItem *item);
    QString boxText(int index) const;
    void setBoxText(int index, const QString &text);
    void storeBoxText(int index, const QString &text);

    StructureDocument &m_document;
    std::array<QComboBox *, ItemSettings::PropertyBoxCount> m_boxes{};
    std::array<QLabel *, ItemSettings::PropertyBoxCount> m_labels{};
    // Nothing shows the property boxes, and the line editor of an editable combo box (with
    // its completer and drop-down list) costs more than the rest of a new window's panel.
    // So a box is made editable only when propertyBox() hands it out; until then its
    // text is kept here.
    std::array<QString, ItemSettings::PropertyBoxCount> m_boxTexts;
    QWidget *m_hiddenControls = nullptr;
    // The type names last offered: items without type names keep them, and the recent
    // names follow them once, however often such items are selected.
    QStringList m_typeNames;
    int m_filling = 0;   // > 0 while the panel is filled from an item
};
