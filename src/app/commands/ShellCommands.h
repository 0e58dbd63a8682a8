#pragma once

#include "app/commands/DocumentActions.h"
#include "app/commands/DocumentWindowBridge.h"
#include "app/commands/GraphActions.h"
#include "app/commands/LinkActions.h"
#include "app/commands/ReportActions.h"

#include <memory>

// The subsystem commands the main window dispatches to; every part starts as the
// do-nothing base and is replaced by the subsystem's adapter.
struct ShellCommands
{
    std::unique_ptr<DocumentActions> document = std::make_unique<DocumentActions>();
    std::unique_ptr<LinkActions> link = std::make_unique<LinkActions>();
    std::unique_ptr<ReportActions> reports = std::make_unique<ReportActions>();
    std::unique_ptr<GraphActions> graphs = std::make_unique<GraphActions>();
    std::unique_ptr<DocumentWindowBridge> windows = std::make_unique<DocumentWindowBridge>();
};
