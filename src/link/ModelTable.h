#pragma once

#include <QString>
#include <span>

// The identification table: every model text an instrument reports, the
// model id (Model-menu entry name) it stands for, which probe recognises it,
// the protocol generation it sets, and whether a download or upload accepts
// the pair (reported model, model id).
namespace ModelTable {

enum class Probe { Text, Binary, None };

struct Row
{
    const char *reported;
    const char *modelId;
    Probe probe;
    int generation;  // 0 where no probe recognises the model
    bool accepted;
};

std::span<const Row> rows();

// The first row of the probe's family whose reported model equals the text exactly.
const Row *recognised(const QString &reportedModel, Probe probe);

// The row that the COM port dialog's search recognises after an answer of
// the text group (every text row but "R 0418", and the models that the
// identification leaves unrecognised, as "VQ2735" generation 3) or of the
// binary group (the binary rows).
const Row *recognisedBySearch(const QString &reportedModel, Probe probe);

// The family code is one of the accepted codes and the pair is accepted.
bool fits(const QString &familyCode, const QString &reportedModel, const QString &modelId);

// Label of the COM port dialog after a search found the reported model;
// empty when the checked entry's caption is shown.
QString searchLabel(const QString &reportedModel);

}
