#pragma once

#include "document/ItemAdding.h"
#include "document/StructureDocument.h"

#include <QWidget>

#include <functional>

class ItemSettingsPanel;
class QAction;
class QMenu;
class QSplitter;
class ItemTypeMenu;

// The document window: one installation structure with its results. The
// structure tree sits on the left, the results area on the right. The data and
// its rules live in the StructureDocument the window owns.
class TfrmChildForm : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmChildForm(QWidget *parent = nullptr);
    ~TfrmChildForm() override;

    StructureDocument &document() { return m_document; }
    const StructureDocument &document() const { return m_document; }

    // The results area (from the result presentation) or its placeholder.
    QWidget *resultsArea() const { return m_resultsArea; }
    // Replaces the results area, e.g. once the presentation builds it later.
    void setResultsArea(QWidget *area);
    // The settings panel above the tree (gbSettings).
    ItemSettingsPanel *settingsPanel() const { return m_settingsPanel; }

    // Entries of the tree's popup menu; their commands are connected by their owners.
    QAction *pmCopy = nullptr;
    QAction *pmSelectAll = nullptr;
    QAction *pmDelete = nullptr;
    QMenu *pmEdit = nullptr;
    // The type menu (drop-down of the type button beside the name box).
    ItemTypeMenu *pmType = nullptr;
    // What the settings panel offers a new item; unset: every control counts as disabled.
    std::function<EditorValues()> editorValues;

    // FormActivate: refreshes the main window for this document.
    void formActivate();
    // tlTreeListChanging: the selected item is shown (settings panel and result rows).
    void showSelectedItem();

signals:
    // The document window was activated (after formActivate ran).
    void activated(TfrmChildForm *window);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StructureDocument m_document;
    QSplitter *m_splitter = nullptr;
    QWidget *m_resultsArea = nullptr;
    ItemSettingsPanel *m_settingsPanel = nullptr;
};
