#pragma once

#include "document/StructureDocument.h"
#include "reports/ReportHost.h"
#include "results/ResultServices.h"
#include "results/table/ResultsTable.h"

#include <memory>

// A document whose results table has rows: an object with `measurements`
// result items below one block, each holding stored result lines that are
// decoded and written to mark-up rows the way the document reader does.
// It is also the report host, answering with this document and its table.
class LightReportFixture : public ReportHost
{
public:
    explicit LightReportFixture(int measurements, int level = 0);
    ~LightReportFixture() override;

    StructureDocument *activeDocument() override { return open ? &document : nullptr; }
    DocumentResults resultsOf(StructureDocument &) override { return {table.get(), level}; }
    QWidget *activeWindow() const override { return active; }

    // Numbers the rows below the root at the level (the selection of the window).
    void renumber();
    // Every header and instrument text as long as the dialog or an instrument makes it.
    void useLongHeaderTexts();

    ResultServices services;
    StructureDocument document;
    std::unique_ptr<ResultsTable> table;
    int level;
    bool open = true;
    QWidget *active = nullptr;
};

// Points the language texts at the English file of the source tree.
void UseEnglishTexts();
// Points the language texts at a language file of the source tree, e.g. "Nederlands_HB.ini".
void UseLanguageTexts(const QString &fileName);
