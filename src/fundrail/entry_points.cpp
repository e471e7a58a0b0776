#include "hostapi/entry_points.h"

void OpenFundrail(QWidget*, const char*, int, const char*) {}

void OpenFundrailEx(QWidget*, const char*) {}

void SetFundrailVerify(QObject*, const char*) {}

void CloseAllForm() {}
