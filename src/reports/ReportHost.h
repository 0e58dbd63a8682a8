#pragma once

#include "results/table/ResultsTable.h"

#include <QPointer>
#include <QString>

class QWidget;
class StructureDocument;

// The results table of a document as the light report reads it: the table
// and the detail level chosen in the document window (0 Full, 1 Medium, 2 Low).
struct DocumentResults
{
    QPointer<ResultsTable> table;
    int level = 0;
};

// What the report windows need of the main window and the document windows.
// The shell implements it; the defaults work without a main window (tests).
class ReportHost
{
public:
    // Takes the logo path of the last run (value "LogoImage").
    ReportHost();
    virtual ~ReportHost() = default;

    // The active document, or none when no document is open.
    virtual StructureDocument *activeDocument();
    // The number of open documents.
    virtual int documentCount() { return activeDocument() ? 1 : 0; }
    // The results table and detail level of a document (its window's view).
    virtual DocumentResults resultsOf(StructureDocument &document);

    // TfrmMainForm.LogoFileName: the full path of the report logo.
    virtual QString logoFileName() const { return m_logoFileName; }
    virtual void setLogoFileName(const QString &path) { m_logoFileName = path; }
    // FileOpenLOGOBMP: asks for a logo picture; empty when cancelled.
    virtual QString chooseLogoFile(QWidget *parent);
    // The window that has the focus (the logo command acts only in the header dialog).
    virtual QWidget *activeWindow() const;
    // cbItemNameExit of the document's window: commits a pending edit of the item-name box.
    virtual void commitItemNameEdit(StructureDocument &) {}

private:
    QString m_logoFileName;
};

// The host in use; never null (a default host until the shell installs one).
ReportHost &ReportHostInstance();
// Installs the shell's host; null restores the default. Not owned.
void SetReportHost(ReportHost *host);
