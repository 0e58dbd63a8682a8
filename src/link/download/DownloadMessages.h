#pragma once

// "The download is not complete", shown as a warning wherever a download stops early.
void WarnDownloadNotComplete();
