#pragma once

#include "failure.h"

#include <QString>

// Why a file could not be opened or saved, in the user's language: the
// model's English phrase, translated.
QString failureText(const blockfile::Failure& failure);
