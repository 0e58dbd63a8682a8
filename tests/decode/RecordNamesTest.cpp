// The field names that describe decoded records (reviewing tool, corpus):
// every code the decoder knows has them, one name for each field.

#include "results/decode/CodeRegistry.h"
#include "results/decode/RecordNames.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(RecordNames, EveryDecodedCodeHasANameForEachField)
{
    QStringList decoded = DecodeRegistry().codes();
    QStringList named = RecordNames().codes();
    std::sort(decoded.begin(), decoded.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(decoded.join(' ').toStdString(), named.join(' ').toStdString());

    TResultsData data;
    for (const QString &code : named) {
        const RecordView view = (*RecordNames().find(code))(data);
        QStringList unnamed;
        for (const auto &[name, pair] : view.pairs)
            if (name == "?")
                unnamed << "value";
        for (const auto &[name, text] : view.texts)
            if (name == "?")
                unnamed << "text";
        EXPECT_TRUE(unnamed.isEmpty()) << "code " << code.toStdString() << ": " << unnamed.join(' ').toStdString();
    }
}
