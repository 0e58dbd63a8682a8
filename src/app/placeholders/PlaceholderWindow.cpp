#include "app/placeholders/PlaceholderWindow.h"

PlaceholderWindow::PlaceholderWindow(const QString &windowClass, QWidget *parent)
    : QDialog(parent)
{
    // "TfrmExport" -> "frmExport", the name the real window carries.
    setObjectName(windowClass.mid(1));
    setWindowTitle(windowClass.mid(4));
}
