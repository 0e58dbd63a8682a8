/*
 * Reads finished PDFs back for the tests by running the poppler command-line tools and parsing
 * what they print into text, placed words, a page count or a page size, or by having them write a
 * picture. Each call starts its own process and blocks until that ends, and nothing is cached
 * between calls. A tool that fails yields an empty string, which the parsing turns into an empty
 * result or, for the page count, -1.
 */
#include "reports/PdfTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Runs a poppler tool to its end, however long a busy machine makes it take
// (ctest's own time limit stops a hang). A tool that cannot run says why on
// the test's error output instead of answering with silent empty text.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 switches off QProcess's default limit of 30 seconds; false then means the tool never
    // started or broke off.
    const bool finished = process.waitForFinished(-1);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s %s: %s %s\n", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                     qPrintable(process.errorString()), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString info(const QString &pdfPath, const QString &field)
{
    const QString output = runTool(QStringLiteral("pdfinfo"), {pdfPath});
    // The field name goes into the pattern unescaped, so it must hold no regex characters. With
    // multiline matching, "Pages:   3" gives "3" wherever that line stands.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}

namespace PdfTools {

QString text(const QString &pdfPath)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
}

QString pageText(const QString &pdfPath, int page)
{
    const QString number = QString::number(page);
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                 QStringLiteral("-l"), number, pdfPath, QStringLiteral("-")});
}

QList<Word> words(const QString &pdfPath, int page)
{
    const QString number = QString::number(page);
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                              QStringLiteral("-l"), number, pdfPath, QStringLiteral("-")});
    // Boxes are in points from the page's top left corner, y growing downwards.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> result;
    for (const QRegularExpressionMatch &match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        result.append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return result;
}

int pageCount(const QString &pdfPath)
{
    bool ok = false;
    const int pages = info(pdfPath, QStringLiteral("Pages")).toInt(&ok);
    // An empty answer fails to convert, so -1 keeps a failed tool apart from a real count.
    return ok ? pages : -1;
}

QString pageSize(const QString &pdfPath)
{
    const QString size = info(pdfPath, QStringLiteral("Page size"));
    // "595 x 842 pts (A4)" becomes "595 x 842".
    return size.section(QLatin1String(" pts"), 0, 0);
}

QString renderPng(const QString &pdfPath, int page, int dpi, const QString &pngBase)
{
    const QString number = QString::number(page);
    // -singlefile stops pdftoppm from adding a page number, so the picture's name is exactly
    // pngBase plus ".png".
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                         QStringLiteral("-singlefile"), pdfPath, pngBase});
    const QString png = pngBase + QStringLiteral(".png");
    return QFile::exists(png) ? png : QString();
}

}
