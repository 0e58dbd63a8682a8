#include "document/ChildForm.h"

TfrmChildForm::TfrmChildForm(QWidget *parent)
    : QWidget(parent)
{
}
