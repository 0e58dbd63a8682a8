/*
 * Limits a stored array count to its line: with 5 fields following, 8 gives 5 and -2 gives 0.
 */
#include "results/decode/ArrayCount.h"

#include "platform/WholeNumber.h"

int ReadArrayCount(DecodeLine &line, int countField, const QString &text)
{
    const int count = ParseWholeNumber(text).value_or(0);
    if (count < 0) {
        line.markCorrupt();
        return 0;
    }
    const int room = line.fieldsAfter(countField);
    if (count > room) {
        line.markCorrupt();
        return room;
    }
    return count;
}
