#pragma once

#include <QString>

// How Send Structure treats a model identifier (exact comparison).
enum class UploadGroup {
    Binary,       // takes no structure: the connection is refused
    Dialogue,     // one question-and-answer exchange per item
    Line,         // one line per item, bracketed by "MFM"
    ConnectOnly,  // connects and identifies, sends nothing
    Other         // nothing is sent and nothing is shown
};

UploadGroup UploadGroupOf(const QString &modelId);
