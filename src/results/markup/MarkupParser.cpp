#include "results/markup/MarkupParser.h"

#include "results/markup/NumberedTexts.h"
#include "results/symbols/SymbolTable.h"

#include <string_view>

namespace {

// A "#K" text may itself hold "#K"; nesting deeper than this inserts nothing.
constexpr int MaxNumberedTextDepth = 4;

constexpr std::string_view RowKinds = "CDGIKLMNQRSUVWY";

// The row kind that "#P" with `letter` sets, or none. Nearly every row sets
// one: the texts are made once and shared.
const QString *rowKind(char letter)
{
    static const QList<QString> kinds = [] {
        QList<QString> list;
        for (char c : RowKinds)
            list.append(QString(QLatin1Char(c)));
        return list;
    }();
    const std::size_t at = letter == '\0' ? std::string_view::npos : RowKinds.find(letter);
    return at == std::string_view::npos ? nullptr : &kinds.at(qsizetype(at));
}

class RowInterpreter
{
public:
    // Without `collectRuns` only the attributes and row properties are followed:
    // texts and symbols are skipped, which leaves CurRun and RowProps the same.
    RowInterpreter(TParsedRow &out, const NumberedTexts &texts, bool collectRuns)
        : m_out(out), m_texts(texts), m_collectRuns(collectRuns)
    {
    }

    // Reads `row` from character `from` on (a stored row from its second, past its tag).
    void interpret(QStringView row, qsizetype from, MarkupMode mode, int depth)
    {
        const qsizetype length = row.size();
        qsizetype i = from;
        while (i < length) {
            const QChar c = row.at(i);
            if (c != QLatin1Char('#')) {
                if (m_collectRuns && c.unicode() >= 32 && c.unicode() != 255)
                    m_out.CurRun.Text.append(c);
                ++i;
                continue;
            }
            storeCurrentRun();
            if (i + 1 >= length)
                break;                      // a "#" at the end only ends the run
            const QChar command = row.at(i + 1);
            if (command == QLatin1Char('#')) {
                if (m_collectRuns)
                    m_out.CurRun.Text.append(QLatin1Char('#'));
                i += 2;
                continue;
            }
            if (command == QLatin1Char('K') || command == QLatin1Char('S')) {
                const QStringView digits = row.mid(i + 2, 3);
                i += 2 + digits.size();
                if (command == QLatin1Char('S') && !m_collectRuns)
                    continue;               // a symbol changes no attribute
                bool ok = false;
                const int number = digits.toInt(&ok);
                if (!ok)
                    continue;               // a malformed number has no effect
                if (command == QLatin1Char('K'))
                    insertNumberedText(number, depth);
                else
                    insertSymbol(number, mode);
                continue;
            }
            if (i + 2 < length)
                applyCommand(command, row.at(i + 2));
            i += 3;
        }
        storeCurrentRun();
    }

private:
    void storeCurrentRun()
    {
        if (m_out.CurRun.Text.isEmpty())
            return;
        m_out.TextRuns.append(m_out.CurRun);
        m_out.CurRun.Text.clear();
    }

    void applyCommand(QChar command, QChar argument)
    {
        TResultText &run = m_out.CurRun;
        const char a = argument.toLatin1();
        switch (command.toLatin1()) {
        case 'A':
            if (a == 'L') run.Alignment = raLeft;
            else if (a == 'R') run.Alignment = raRight;
            else if (a == 'C') run.Alignment = raCentre;
            break;
        case 'C':
            if (a == 'B') run.Color = QColor(0, 0, 255);
            else if (a == 'G') run.Color = QColor(0, 128, 0);
            else if (a == 'R') run.Color = QColor(255, 0, 0);
            else if (a == 'b') run.Color = QColor(0, 0, 0);
            break;
        case 'F':
            if (a == 'B') run.Style |= fsBold;
            else if (a == 'I') run.Style |= fsItalic;
            else if (a == 'U') run.Style |= fsUnderline;
            break;
        case 'H':
            if (a >= '5' && a <= '9') run.Size = a - '0';
            else if (a >= 'A' && a <= 'F') run.Size = 10 + (a - 'A');
            break;
        case 'L':
            if (a >= '1' && a <= '3') m_out.RowProps.Level = a - '0';
            break;
        case 'P':
            if (const QString *kind = rowKind(a))
                m_out.RowProps.Kind = *kind;
            break;
        default:
            break;                          // unknown commands are consumed silently
        }
    }

    void insertNumberedText(int number, int depth)
    {
        if (depth >= MaxNumberedTextDepth)
            return;
        const QString text = m_texts.text(number);
        if (text.isEmpty())
            return;
        // The numbered text continues the row: same runs, attributes and row
        // properties; its symbols are always produced for drawing.
        interpret(text, 0, MarkupMode::Write, depth + 1);
    }

    void insertSymbol(int code, MarkupMode mode)
    {
        TResultText run = m_out.CurRun;
        if (mode == MarkupMode::ClipBrd) {
            run.Text = SymbolText(code);
        } else if (IsGlyphSymbol(code)) {
            const SymbolGlyphInfo glyph = SymbolGlyph(code);
            run.Text = glyph.Text;
            if (!glyph.FontName.isEmpty())
                run.FontName = glyph.FontName;
            if (glyph.Charset != 0)
                run.Charset = glyph.Charset;
        } else if (SymbolInfo(code)) {
            run.Picture = code;
        }
        // A symbol with neither text nor picture leaves no run; the row goes on.
        if (!run.isEmpty())
            m_out.TextRuns.append(run);
    }

    TParsedRow &m_out;
    const NumberedTexts &m_texts;
    bool m_collectRuns;
};

}

TResultText DefaultTextAttributes()
{
    return TResultText();
}

TParsedRow ParseMarkupRow(const QString &row, MarkupMode mode, const NumberedTexts *texts)
{
    TParsedRow parsed;
    RowInterpreter interpreter(parsed, texts ? *texts : NumberedTexts::program(), true);
    interpreter.interpret(row, 1, mode, 0);
    return parsed;
}

TParsedRow ParseMarkupRowEnd(const QString &row, const NumberedTexts *texts)
{
    TParsedRow parsed;
    RowInterpreter interpreter(parsed, texts ? *texts : NumberedTexts::program(), false);
    interpreter.interpret(row, 1, MarkupMode::Write, 0);
    return parsed;
}

QString NameRowText(const QString &row)
{
    const TParsedRow parsed = ParseMarkupRow(row, MarkupMode::Write);
    return parsed.RowProps.Kind == QLatin1String("N") ? parsed.firstRunText() : QString();
}
