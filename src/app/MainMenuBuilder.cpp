/*
 * Turns the static menu and tool bar tables into live Qt menus, actions and tool bars. buildMenus
 * walks the menu table once, finds each parent through the menus hash, and finally has
 * addModelEntries fill the model submenu. buildToolBars does the same for the button table. Both
 * register named actions in the shared actions hash, where a later insert under an equal name
 * replaces the earlier pointer.
 */
#include "app/MainMenuBuilder.h"

#include "app/InstrumentModels.h"
#include "app/MainMenuTable.h"
#include "app/ToolBarTable.h"
#include "common/LangText.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

QString textOf(const char *key)
{
    // An empty key skips the language lookup and gives an empty caption. The key is dereferenced,
    // so it must be "" and not null.
    return *key ? LangText(QString::fromLatin1(key)) : QString();
}

QIcon iconOf(const QString &iconFolder, const QString &name)
{
    const QString path = iconFolder + QLatin1Char('/') + name + QStringLiteral(".svg");
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

}

void MainMenuBuilder::buildMenus(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    for (const MainMenuEntry &entry : MainMenuTable::entries()) {
        const QString name = QString::fromLatin1(entry.name);
        // Finds the parent only if its own row came earlier in the table. Commands and separators
        // need a parent; a menu without one goes on the menu bar.
        QMenu *parent = *entry.parent ? menus.value(QString::fromLatin1(entry.parent)) : nullptr;
        QAction *action = nullptr;
        switch (entry.kind) {
        case MainMenuEntry::Menu: {
            QMenu *menu = parent ? parent->addMenu(textOf(entry.captionKey))
                                 : bar->addMenu(textOf(entry.captionKey));
            menu->setObjectName(name);
            menus.insert(name, menu);
            // The menu's own action lets the shared code below set name, tag and visibility for
            // submenus too.
            action = menu->menuAction();
            break;
        }
        case MainMenuEntry::Command:
            action = parent->addAction(textOf(entry.captionKey));
            break;
        case MainMenuEntry::Separator:
            action = parent->addSeparator();
            break;
        }
        // Unnamed separators stay out of the hash, while a named one such as mmFileRecentSeparator
        // can be looked up.
        if (!name.isEmpty()) {
            action->setObjectName(name);
            actions.insert(name, action);
        }
        action->setData(entry.tag);
        action->setVisible(!entry.hiddenInEdition);
    }
    // The loop must have created mmInstrModel by now, because the looked-up pointer is
    // dereferenced.
    addModelEntries(*menus.value(QStringLiteral("mmInstrModel")));
}

void MainMenuBuilder::addModelEntries(QMenu &modelMenu)
{
    modelGroup = new QActionGroup(&modelMenu);
    modelGroup->setExclusive(true);
    int index = 0;
    for (const InstrumentModel &model : InstrumentModels::all()) {
        const bool autoFind = index == InstrumentModels::autoFindIndex();
        if (autoFind)
            modelMenu.addSeparator();
        QAction *action = modelMenu.addAction(autoFind ? LangText(QStringLiteral("mmInstrModelAutoFind_15"))
                                                       : QString::fromLatin1(model.caption));
        action->setObjectName(QString::fromLatin1(model.menuName));
        action->setCheckable(true);
        action->setVisible(model.shownInEdition);
        // Stores the model's position in InstrumentModels::all(), the index ModelSelection::choose
        // takes, then advances: the first model gets 0, the second 1.
        action->setData(index++);
        modelGroup->addAction(action);
        actions.insert(action->objectName(), action);
    }
}

void MainMenuBuilder::buildToolBars(QMainWindow &window, const QString &iconFolder)
{
    for (const ToolBarEntry &barEntry : ToolBarTable::bars()) {
        auto *bar = new QToolBar(QString::fromLatin1(barEntry.caption), &window);
        bar->setObjectName(QString::fromLatin1(barEntry.name));
        bar->setIconSize(QSize(24, 24));
        bar->setFloatable(false);
        window.addToolBar(Qt::TopToolBarArea, bar);
        for (const ToolButtonEntry &button : barEntry.buttons) {
            QAction *action = button.tag == ToolBarTable::SeparatorTag ? bar->addSeparator() : bar->addAction(QString());
            action->setData(button.tag);
            action->setVisible(!button.hiddenInEdition);
            if (button.tag == ToolBarTable::SeparatorTag)
                continue;
            const QString name = QString::fromLatin1(button.name);
            action->setObjectName(name);
            action->setIcon(iconOf(iconFolder, name));
            const QString hint = LangText(QString::fromLatin1(button.hintKey));
            action->setToolTip(hint);
            action->setStatusTip(hint);
            action->setText(hint);
            // The tool bar makes a separate widget for the action, so the name is set on both.
            if (QWidget *widget = bar->widgetForAction(action))
                widget->setObjectName(name);
            actions.insert(name, action);
        }
        bar->setVisible(!barEntry.hiddenInEdition);
        toolBars.append(bar);
    }
}
