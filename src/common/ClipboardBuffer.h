#pragma once

#include <QObject>
#include <QString>

// Collects a text piece by piece and puts it on the system clipboard as plain
// text in one go. The main window owns one (`clpClipBoard`); the copy command
// of the results table empties it, appends the cells (tab between cells,
// CR LF after each row) and puts it on the clipboard.
// The text is kept whole: there is no size limit and every character,
// including U+0000 and U+00FF, reaches the clipboard unchanged.
class TOdlozisce : public QObject
{
    Q_OBJECT
public:
    explicit TOdlozisce(QObject *owner = nullptr);

    void ClearBuffer();
    // Appends a copy of the text; always true (the buffer has no fixed size).
    bool AppendText(const QString &text);
    // Replaces the clipboard's content by the collected text; the buffer stays as it is.
    void PutOnClipboard() const;

    // Number of characters collected.
    int Length() const { return static_cast<int>(m_buffer.size()); }
    const QString &Buffer() const { return m_buffer; }

private:
    QString m_buffer;
};
