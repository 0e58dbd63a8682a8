#pragma once

// Registers the graph and measurement-table windows in the start-up order and
// installs the graph-string parsers of the document reader.
void InstallGraphWindows();
