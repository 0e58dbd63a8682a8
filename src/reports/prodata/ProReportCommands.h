#pragma once

class StructureDocument;

// The two PRO report commands of the main window, on the active document and
// the Object that holds the tree's focused item (the root stands for the
// Object after it). Both end silently when there is no such Object.
namespace ProReportCommands {

// Create PRO report: moves the focus to the Object, asks before rebuilding an
// Object whose report was created before, numbers the items, builds the page
// list and the report data of the Object and every item below it from the
// measurements, marks the document modified and opens the report window on page 1.
void createReport(StructureDocument *document);

// Preview PRO report: the same without asking and without touching the report data.
void previewReport(StructureDocument *document);

}
