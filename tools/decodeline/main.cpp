// decodeline: decodes stored result lines ("F;5;...") as a document does and
// prints, for each, the function code, the DataCorrupt flag and every field
// of the line's record by name. Lines come from the arguments, or one a line
// from standard input. They are decoded in order in one document context, as
// the lines of one item are, so routing bytes carry over from line to line.
//
//   decodeline [--protver N] [--variant NAME] [--language FILE] [LINE...]

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "platform/WholeNumber.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/decode/RecordFields.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

void PrintDecoded(QTextStream &out, TResultsContext &context, const QString &line, qint32 protVer)
{
    context.DataCorrupt = 0;
    DecodeResultRecord(context, line, protVer, nullptr);
    TResultsData &data = context.ResultsData;
    out << line << '\n';
    out << "  Code: " << (data.Code.isEmpty() ? QStringLiteral("(none)") : data.Code) << '\n';
    out << "  DataCorrupt: " << context.DataCorrupt << '\n';
    if (data.Code.isEmpty())
        return;
    const auto fields = DescribeRecordFields(data, data.Code);
    if (!fields) {
        out << "  (no field names for this code)\n";
        return;
    }
    for (const RecordField &field : *fields)
        out << "  " << field.name << ": " << field.text << '\n';
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the decoded record of stored result lines (arguments, or standard input one a line)."));
    parser.addHelpOption();
    const QCommandLineOption versionOption(QStringLiteral("protver"),
                                           QStringLiteral("Result format version of the lines (default 1)."),
                                           QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption variantOption(QStringLiteral("variant"),
                                           QStringLiteral("Market variant name of the instrument."),
                                           QStringLiteral("NAME"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Language file for unit texts."),
                                            QStringLiteral("FILE"), QStringLiteral(KALIVANT_LANGUAGE_FILE));
    parser.addOptions({versionOption, variantOption, languageOption});
    parser.addPositionalArgument(QStringLiteral("line"), QStringLiteral("Stored result line."), QStringLiteral("[line...]"));
    parser.process(app);

    const std::optional<qint32> protVer = ParseWholeNumber(parser.value(versionOption));
    if (!protVer) {
        std::fprintf(stderr, "decodeline: --protver needs a whole number\n");
        return 2;
    }
    SetLanguageFile(parser.value(languageOption));

    TResultsContext context;
    context.VariantName = parser.value(variantOption);
    QTextStream out(stdout);
    const QStringList lines = parser.positionalArguments();
    if (!lines.isEmpty()) {
        for (const QString &line : lines)
            PrintDecoded(out, context, line, *protVer);
        return 0;
    }
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.isEmpty())
            PrintDecoded(out, context, line, *protVer);
    }
    return 0;
}
