#pragma once

#include "app/commands/DocumentCommands.h"
#include "app/commands/DocumentWindowBridge.h"
#include "app/commands/GraphCommands.h"
#include "app/commands/LinkCommands.h"
#include "app/commands/ReportCommands.h"

#include <memory>

// The subsystem commands the main window dispatches to; every part starts as the
// do-nothing base and is replaced by the subsystem's adapter.
struct ShellCommands
{
    std::unique_ptr<DocumentCommands> document = std::make_unique<DocumentCommands>();
    std::unique_ptr<LinkCommands> link = std::make_unique<LinkCommands>();
    std::unique_ptr<ReportCommands> reports = std::make_unique<ReportCommands>();
    std::unique_ptr<GraphCommands> graphs = std::make_unique<GraphCommands>();
    std::unique_ptr<DocumentWindowBridge> windows = std::make_unique<DocumentWindowBridge>();
};
