// The instrument-data and PV module commands through the main window.

#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/SimulatorProcess.h"
#include "link/instrdata/ServiceModes.h"
#include "link/instrdata/TfrmInstrData.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace ShellTest;

namespace {

class InstrumentDialogsTest : public WholeProgramFixture
{
protected:
    std::unique_ptr<TfrmMainForm> startOn(const SimulatorProcess &simulator, const QStringList &arguments = {})
    {
        qputenv("KALIVANT_EXTRA_PORTS", simulator.device().toLocal8Bit());
        writeSetting("COMPort", simulator.device());
        writeSetting("BaudRate", "0");
        std::unique_ptr<TfrmMainForm> main = start(arguments);
        qunsetenv("KALIVANT_EXTRA_PORTS");
        return main;
    }

    static bool pvModulesOffered(TfrmMainForm &main)
    {
        emit main.action("mmInstrument")->menu()->aboutToShow();
        return main.action("mmInstrPVModuls")->isEnabled();
    }
};

TEST_F(InstrumentDialogsTest, AutoFoundPvTesterOffersPvModulesAndShowsItsIdentity)
{
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"));
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOn(simulator);
    EXPECT_FALSE(pvModulesOffered(*main));

    // Any exchange with Auto Find identifies the instrument and checks its model.
    main->action("tbnNew")->trigger();
    EXPECT_FALSE(pvModulesOffered(*main));  // the menu's states are set as it opens
    main->action("mmInstrSendStruct")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{LangText(QStringLiteral("msgSendStructure_35"))});
    EXPECT_TRUE(pvModulesOffered(*main));

    auto *dialog = main->findChild<TfrmInstrData *>();
    ASSERT_TRUE(dialog);
    QString serial;
    QString user;
    QTimer::singleShot(0, dialog, [&] {
        dialog->btnReceive->click();
        serial = dialog->edtSerialNum->text();
        user = dialog->memUserData->toPlainText();
        dialog->btnCancel->click();
    });
    main->action("mmInstrInstrData")->trigger();
    EXPECT_EQ(serial, QStringLiteral("18070042"));
    EXPECT_EQ(user, QStringLiteral("K. Bakker"));
    EXPECT_TRUE(dialog->memInstrument->toPlainText().contains(QStringLiteral("Model:     VQ 2718")));
}

TEST_F(InstrumentDialogsTest, ServiceWordOnTheCommandLineIsAModeNotADocument)
{
    const ServiceSettings service = ServiceSettings::load();
    UserMessages::Recorder messages;
    auto main = start({service.calibrationLabWord});
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
    auto *dialog = main->findChild<TfrmInstrData *>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->modes().calibrationLab);
    EXPECT_FALSE(dialog->modes().calibrationDate);
}

}
