#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Lets equal texts of many items share one copy through Qt's implicit
// sharing: the mark-up rows of a large document repeat the same labels
// thousands of times. A text changed later is copied for its owner alone.
class SharedTexts
{
public:
    // Replaces each text of the list by the kept equal one (keeping new ones)
    // and frees the list's unused room when it is more than an eighth of the list.
    void share(QStringList &texts);

private:
    QSet<QString> m_kept;
};
