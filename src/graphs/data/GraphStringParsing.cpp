/*
 * Forwards the document reader's two parsing calls to the parser functions for graph strings and
 * registers one shared adapter.
 */
#include "graphs/data/GraphStringParsing.h"

#include "graphs/data/GraphStrings.h"

void GraphStringParsing::parseGraphString(TStructItemData &item)
{
    ParseGraphString(item);
}

void GraphStringParsing::parseHvGraphString(TStructItemData &item)
{
    ParseHvGraphString(item);
}

void InstallGraphStringParsing()
{
    // Static, because the registered pointer is used long after this function returns.
    static GraphStringParsing parsing;
    SetGraphParsing(&parsing);
}
