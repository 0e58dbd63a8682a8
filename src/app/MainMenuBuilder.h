#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

// Builds the main window's menus and tool bars from their tables: every entry becomes a
// QAction (tool buttons and menu entries each their own) named like its component, with
// its caption or hint from the language file and the entries this edition does not
// offer hidden.
class MainMenuBuilder
{
public:
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QList<QToolBar *> toolBars; // in table order
    QActionGroup *modelGroup = nullptr;

    void buildMenus(QMainWindow &window);
    // Icons are read from iconFolder/<button name>.svg; a missing icon leaves the button bare.
    void buildToolBars(QMainWindow &window, const QString &iconFolder);

private:
    void addModelEntries(QMenu &modelMenu);
};
