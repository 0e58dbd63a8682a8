/*
 * Decodes each case of a table in its own TResultsContext, turns the record of the line's code
 * into text, and compares that text and the DataCorrupt flag with the case. ExpectCorpus drives
 * the loop, DecodeAndDescribe decodes and DescribeRecord builds the text. The decoded lines,
 * preparatory ones included, are then looked up in one CorpusFile that lives for the whole
 * process, so the file is read once.
 */
#include "decode/DecodeCorpus.h"

#include "results/decode/DecodeResultRecord.h"
#include "results/decode/RecordFields.h"
#include "support/DecodeCorpusFile.h"
#include "support/TestEnvironment.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Section 0 is the "F", so "F;105;3;" gives "105"; a line without ";" gives an empty code.
QString codeOf(const QString &line)
{
    return line.section(u';', 1, 1);
}

// The shared corpus file: each case line is looked up in it, or appended
// when KALIVANT_WRITE_DECODE_CORPUS is set.
class CorpusFile
{
public:
    static CorpusFile &instance()
    {
        static CorpusFile file;
        return file;
    }

    void expectListed(const CorpusEntry &entry)
    {
        const QString text = entry.toText();
        if (m_entries.contains(text))
            return;
        if (m_writing) {
            QFile file(m_path);
            ASSERT_TRUE(file.open(QIODevice::Append)) << m_path.toStdString();
            file.write((text + u'\n').toUtf8());
            // Remembering the line keeps a later case with the same text from appending it twice.
            m_entries.insert(text);
            return;
        }
        ADD_FAILURE() << "line missing from " << m_path.toStdString()
                      << " (run the suite with KALIVANT_WRITE_DECODE_CORPUS=1 to add it): " << text.toStdString();
    }

private:
    CorpusFile()
        : m_path(DecodeCorpusPath(TestEnvironment::fixturesFolder())),
          m_writing(!qEnvironmentVariableIsEmpty("KALIVANT_WRITE_DECODE_CORPUS"))
    {
        for (const CorpusEntry &entry : ReadCorpusFile(m_path))
            m_entries.insert(entry.toText());
    }

    QString m_path;
    bool m_writing;
    QSet<QString> m_entries;
};

}

QString DescribeRecord(TResultsData &data, const QString &code)
{
    const auto fields = DescribeRecordFields(data, code);
    if (!fields)
        return "no field names for code " + code;
    QStringList parts;
    for (const RecordField &field : *fields)
        parts << field.name + '=' + field.text;
    return parts.join(" | ");
}

QString DecodeAndDescribe(const CorpusCase &c, bool &corrupt)
{
    TResultsContext context;
    context.VariantName = c.variant;
    for (const QString &line : c.before)
        DecodeResultRecord(context, line, c.protVer, nullptr);
    // A line decoded before may have raised the flag, and a good line does not lower it; without
    // this reset it would count against c.line.
    context.DataCorrupt = 0;
    DecodeResultRecord(context, c.line, c.protVer, nullptr);
    corrupt = context.DataCorrupt != 0;
    EXPECT_EQ(context.ResultsData.Code.toStdString(), codeOf(c.line).toStdString()) << "Code after the line";
    // Describing by the line's own code, not by context.ResultsData.Code, still compares the
    // intended record when the code check fails.
    return DescribeRecord(context.ResultsData, codeOf(c.line));
}

void ExpectCorpus(const std::vector<CorpusCase> &cases)
{
    for (const CorpusCase &c : cases) {
        SCOPED_TRACE(("line " + c.line + (c.before.isEmpty() ? QString() : " after " + c.before.join(" "))).toStdString());
        bool corrupt = false;
        EXPECT_EQ(DecodeAndDescribe(c, corrupt).toStdString(), c.expected.toStdString());
        EXPECT_EQ(corrupt, c.corrupt) << "DataCorrupt";
        for (const QString &line : c.before + QStringList{c.line})
            CorpusFile::instance().expectListed({c.protVer, c.variant, line});
    }
}
