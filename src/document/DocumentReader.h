#pragma once

#include <QByteArray>
#include <QString>

class StructureDocument;

// What stopped a document from being read completely.
enum class DocumentReadProblem {
    None,
    NotANumber,    // a value that must be a number is none
    EndsEarly,     // a section or item block has no end line: the file was cut
    NoItems,       // the file ends, or a section ends, before the structure items
    NotADocument,  // none of the document's section lines (a binary or differently encoded file)
    TooLarge,      // larger than any document
    FileError,     // the file could not be read
    Failed,        // anything else that stopped the reading
};

// How reading a document ended.
struct DocumentReadResult
{
    bool ok = true;
    DocumentReadProblem problem = DocumentReadProblem::None;
    QString error;        // the file error or what else stopped the reading
    int lineNumber = 0;   // 1-based line of the problem, 0 when not tied to a line
    QString lineExcerpt;  // the start of that line, at most MaxQuotedLength printable characters

    // The file is no document to open: nothing of it was read.
    bool refused() const
    {
        return problem == DocumentReadProblem::NotADocument || problem == DocumentReadProblem::TooLarge
            || problem == DocumentReadProblem::FileError;
    }
};

// ReadDocument: fills an empty document from a document file (every version,
// the old format without a "Version" line included). A failure stops reading;
// the document keeps what was read up to there, with its tree complete.
class DocumentReader
{
public:
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    static constexpr qsizetype MaxQuotedLength = 60;

    static DocumentReadResult readFile(StructureDocument &document, const QString &path);
    static DocumentReadResult readBytes(StructureDocument &document, const QByteArray &bytes);

    // The bytes of a document file, refused (and left empty) when the file cannot
    // be read, is too large or holds no document section.
    static DocumentReadResult loadFile(const QString &path, QByteArray &bytes);
};
