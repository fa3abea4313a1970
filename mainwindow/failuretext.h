#pragma once

#include "failure.h"

#include <QString>

// Why a file could not be opened or saved, in the user's language.
QString failureText(const blockfile::Failure& failure);

// The phrase for a reason as it stands in the source, before translation;
// null for None and System.
const char* failureSourceText(blockfile::Reason reason);
