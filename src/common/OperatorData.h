#pragma once

#include <QString>
#include <QStringList>

// Report header texts of a document (section "$HeaderOperator%").
struct TOperatorData
{
    QString Operator1;
    QString Operator2;
    QString Operator3;
    QString TestSite1;
    QString TestSite2;
    QString TestSite3;
    QString Footer;
    QStringList Comments;  // light report comment lines; not stored in the document

    bool operator==(const TOperatorData &) const = default;
};
