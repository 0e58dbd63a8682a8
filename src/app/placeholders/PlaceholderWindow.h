#pragma once

#include <QDialog>

// Stands in for a window that lives for the whole run until its subsystem builds it:
// it carries the window's name, so start-up keeps its order, and is never shown.
class PlaceholderWindow : public QDialog
{
    Q_OBJECT
public:
    PlaceholderWindow(const QString &windowClass, QWidget *parent);
};
