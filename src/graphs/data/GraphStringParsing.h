#pragma once

#include "document/DocumentServices.h"

// The graph-string parsers as the document reader calls them.
class GraphStringParsing : public GraphParsing
{
public:
    void parseGraphString(TStructItemData &item) override;
    void parseHvGraphString(TStructItemData &item) override;
};

// Installs the parsers for every document read from now on.
void InstallGraphStringParsing();
