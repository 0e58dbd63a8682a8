#include "document/StructureDocument.h"
#include "reports/Header.h"
#include "reports/LightReportFixture.h"
#include "reports/PdfTools.h"
#include "reports/ProDataFixture.h"
#include "reports/PrintedWords.h"
#include "reports/engine/ReportOutput.h"
#include "reports/printforms/ProReportPreview.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/protocols/Protocols.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString OutputFile(const QString &name)
{
    return QDir(TestEnvironment::outputFolder()).filePath(name);
}

// Words repeated to `length` characters.
QString Repeated(const QString &words, int length)
{
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length).trimmed();
}

QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

constexpr double PointsPerUnit = 0.75;

}

// A header line of 5,000 characters and a comment of 10,000 print as a reader
// can take them, in both languages and at a PDF's and a printer's resolution:
// every word at its size and inside the frame, no word over another, header
// texts shrunk or cut before the next field, and the comment wrapped within
// the frame over as many sheets as it needs with every character kept.
TEST(ProLongTextPrint, LongHeaderAndCommentStayInsideTheirFields)
{
    for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
        UseLanguageTexts(QString::fromLatin1(language));
        StructureDocument document;
        TOperatorData &header = document.OperatorData;
        header.Operator1 = Repeated(QStringLiteral("Installatiebedrijf Noord "), 5000);
        header.Operator2 = Repeated(QStringLiteral("Elektrotechnisch Bureau "), 300);
        header.Operator3 = Repeated(QStringLiteral("WWWW"), 300);
        header.TestSite1 = Repeated(QStringLiteral("School De Linde "), 5000);
        header.TestSite2 = Repeated(QStringLiteral("MMMM"), 300);
        header.TestSite3 = Repeated(QStringLiteral("Lindelaan 4, Assen "), 300);
        const QString comment = Repeated(QStringLiteral("Alle wandcontactdozen zijn gecontroleerd en in orde. "), 10000);
        const QString unbroken = Repeated(QStringLiteral("Aardlekschakelaar"), 400);
        document.ProtData.CommentPages[0] = {QStringLiteral("Opmerking"), comment, QString(), unbroken};
        SetReportPages(document.ProtData, {{pkComment0, 0}});

        TfrmProtocols window;
        TfrmHeader headerDialog(nullptr);
        const std::unique_ptr<ProReportPrint> print = InstallProReportPrinting(window, [&] { return &headerDialog; });
        const ReportLayout &layout = print->commentForm(0)->layout();
        const QRectF frame = PrintedWords::frameOf(layout);
        const double headerBottom = frame.top() + 100 * PointsPerUnit - 1;
        const double testSiteX = frame.left() + 380 * PointsPerUnit;
        const double logoX = frame.left() + (layout.bandWidth() - 200) * PointsPerUnit;
        // Captions 10 pt, the first header lines 12 pt and the others 10 pt as the
        // header dialog's boxes, shrunk to no less than 6 pt; the comment 10 pt.
        const PrintedWords::SizeOf sizeOf = [&](const PdfTools::Word &word) {
            const double y = word.box.top() - frame.top();
            if (word.box.top() >= headerBottom)
                return PrintedWords::Size{10, 10};
            return PrintedWords::Size{y > 15 && y < 33 ? 12.0 : 10.0, 6};
        };

        for (const int dpi : {300, 1200}) {
            const QString name = QStringLiteral("pro-long-texts-%1-%2").arg(QString::fromLatin1(language).section('.', 0, 0)).arg(dpi);
            const QString pdf = OutputFile(name + QStringLiteral(".pdf"));
            ReportOutput::toPdf(print->compose(document), pdf, dpi);
            const int pages = PdfTools::pageCount(pdf);
            ASSERT_GE(pages, 2) << name.toStdString();
            EXPECT_EQ(PrintedWords::pdfFaults(pdf, frame, sizeOf).join('\n').toStdString(), "") << name.toStdString();

            QString body;
            for (int p = 1; p <= pages; ++p) {
                for (const PdfTools::Word &word : PdfTools::words(pdf, p)) {
                    if (word.box.top() >= headerBottom) {
                        body += word.text;
                        continue;
                    }
                    // Each header column ends before the next one starts.
                    const double columnEnd = word.box.left() < testSiteX - 1 ? testSiteX
                                             : word.box.left() < logoX - 1     ? logoX
                                                                               : frame.right();
                    EXPECT_LE(word.box.right(), columnEnd) << word.text.toStdString();
                }
            }
            EXPECT_EQ(body, WithoutBlanks(document.ProtData.CommentPages[0].join(QString()))) << name.toStdString();

            if (dpi == 300) {
                for (const int p : {1, pages}) {
                    const QString png = PdfTools::renderPng(pdf, p, 96, OutputFile(name + QStringLiteral("-page%1").arg(p)));
                    ASSERT_FALSE(png.isEmpty());
                    // A4 landscape at 96 dpi (a pixel a layout unit); the header lines and
                    // the comment's first line, below the header's gap, hold ink.
                    const int firstLine = int(layout.margins().top() + 100 + print->formPage(pkObject)->headerGap());
                    EXPECT_GT(PrintedWords::inkIn(png, QRect(50, 60, 400, 70)), 300) << png.toStdString();
                    EXPECT_GT(PrintedWords::inkIn(png, QRect(50, firstLine, 900, 20)), 200) << png.toStdString();
                }
            }
        }
    }
    UseEnglishTexts();
}
