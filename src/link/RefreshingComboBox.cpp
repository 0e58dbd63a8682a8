/*
 * Emits a signal, then opens the list.
 */
#include "link/RefreshingComboBox.h"

void RefreshingComboBox::showPopup()
{
    // Must come first: directly connected slots return before the popup opens.
    emit aboutToShowPopup();
    QComboBox::showPopup();
}
