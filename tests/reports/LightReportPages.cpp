/*
 * Rebuilds printed lines from the loose words of a PDF page, using only the position of their
 * boxes, and then picks out the lines that belong to the results rows. Words are grouped by height
 * first and ordered from left to right afterwards.
 */
#include "reports/LightReportPages.h"

#include "common/LangText.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace LightReportPages {

QString outputFile(const QString &name)
{
    return QDir(TestEnvironment::outputFolder()).filePath(name);
}

QList<QList<PdfTools::Word>> wordLines(QList<PdfTools::Word> words)
{
    std::sort(words.begin(), words.end(), [](const PdfTools::Word &a, const PdfTools::Word &b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<QList<PdfTools::Word>> lines;
    for (const PdfTools::Word &word : std::as_const(words)) {
        // Measured from the line's first, topmost word, so small steps cannot add up: centres 100,
        // 101.5 and 103 give two lines.
        if (lines.isEmpty() || word.box.center().y() - lines.last().first().box.center().y() > 2)
            lines.append(QList<PdfTools::Word>());
        lines.last().append(word);
    }
    for (auto &line : lines)
        std::sort(line.begin(), line.end(),
                  [](const PdfTools::Word &a, const PdfTools::Word &b) { return a.box.left() < b.box.left(); });
    return lines;
}

QList<QList<PdfTools::Word>> wordLines(const QString &pdf, int page)
{
    return wordLines(PdfTools::words(pdf, page));
}

QString lineText(const QList<PdfTools::Word> &line)
{
    QStringList texts;
    for (const PdfTools::Word &word : line)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

QList<RowLine> rowLines(const QList<PdfTools::Word> &words, const QString &date)
{
    QList<RowLine> rows;
    bool body = false;
    double resultsLeft = 0;
    for (const auto &line : wordLines(words)) {
        const QString text = lineText(line);
        if (!body) {
            // Rows count only after this column header; a page without it yields an empty list.
            for (const PdfTools::Word &word : line)
                if (word.text == LangText("Results_10")) {
                    body = true;
                    resultsLeft = word.box.left();
                }
            continue;
        }
        if (text.startsWith(QLatin1String("Checked by")) || text == LangText("qrlComment_30")
            || text == LangText("Comment_15"))
            break;
        RowLine row;
        row.text = text;
        // Only a word wholly left of the results column can be the number; toInt gives 0 for other
        // text, which leaves the row unnumbered.
        if (line.first().box.right() < resultsLeft)
            row.number = line.first().text.toInt();
        row.heading = row.number > 0 || text.contains(date);
        rows.append(row);
    }
    return rows;
}

QList<RowLine> rowLines(const QString &pdf, int page, const QString &date)
{
    return rowLines(PdfTools::words(pdf, page), date);
}

}
