#pragma once

#include "app/MainForm.h"
#include "link/instrdata/TfrmInstrData.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace ShellTest {

// Opens Instrument data from the main window's menu, as a person does, lets `use` work
// in the shown dialog and closes it with Cancel.
inline void UseInstrumentDataDialog(TfrmMainForm &main, const std::function<void(TfrmInstrData &)> &use)
{
    auto *dialog = main.findChild<TfrmInstrData *>();
    ASSERT_TRUE(dialog);
    QTimer::singleShot(0, dialog, [&] {
        use(*dialog);
        dialog->btnCancel->click();
    });
    main.action("mmInstrInstrData")->trigger();
}

}
