#pragma once

#include <QList>
#include <QString>

#include <utility>

// The names that reach the instrument in another form than they were typed: cut
// to the length the instrument takes, or with blanks for characters the line
// cannot carry. A transfer notes every name it sends; its final message lists
// the changed ones.
class ChangedNames
{
public:
    // Keeps the name when the form sent differs from the typed one.
    void note(const QString &typed, const QString &sent);
    void clear() { m_changed.clear(); }
    bool isEmpty() const { return m_changed.isEmpty(); }

    // The lines for the final message: a heading, then the first ten names as
    // "typed" → "sent", then how many more there are; empty when no name changed.
    QString messageLines() const;

private:
    QList<std::pair<QString, QString>> m_changed;
};
