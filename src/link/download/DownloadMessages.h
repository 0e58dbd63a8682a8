#pragma once

// "The download is not complete", shown as a warning wherever a download stops early.
void WarnDownloadNotComplete();

// An information box with the language text of `key`.
void InformByKey(const char *key);
