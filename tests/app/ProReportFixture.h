#pragma once

#include "ShellTestSupport.h"

#include "document/StructTreeItem.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/protocols/Protocols.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>

namespace ShellTest {

// The whole program started on the basic document in `language`, with no
// report data yet, Object1 selected and the PRO report window at hand.
class ProReportFixture : public WholeProgramFixture
{
protected:
    void startOnBasicDocument(const char *language = "ENGLISH")
    {
        writeSetting("Language", language);
        main = start({fixtureCopy("document/v3_basic.TVX")});
        ASSERT_EQ(main->DocumentWindows().size(), 1);
        document = &main->DocumentWindows().first()->document();
        report = dynamic_cast<TfrmProtocols *>(&ProReportWindowInstance());
        ASSERT_NE(report, nullptr) << "the report window is created at start";
        for (StructTreeItem *each : document->tlTreeList.itemsInTreeOrder())
            each->itemData().ProtocolData.reset();
        document->tlTreeList.setSelected(item("Object1"));
    }
    void TearDown() override
    {
        if (main)
            main->hide();
        main.reset();
        WholeProgramFixture::TearDown();
    }

    // Creates the report and runs `body` while its window is open, then closes it.
    void whileCreatedReportIsOpen(const std::function<void()> &body)
    {
        bool ran = false;
        QTimer::singleShot(0, report, [&] {
            report->activateWindow();
            QApplication::processEvents();
            body();
            ran = true;
            report->reject();
        });
        main->action(QStringLiteral("tbnCreateRep"))->trigger();
        EXPECT_TRUE(ran) << "the report window was not shown";
    }

    StructTreeItem *item(const QString &name)
    {
        return ShellTest::itemNamed(*document, name);
    }

    std::unique_ptr<TfrmMainForm> main;
    StructureDocument *document = nullptr;
    TfrmProtocols *report = nullptr;
};

}
