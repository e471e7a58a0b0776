#pragma once

#include "platform/word_replacer.h"

/// The lists of "Lang\WordList.ini" beside the library, or else of "WordList.ini" there and in the host's folder.
TWordReplaceClass LoadWordLists();

/// Loaded on first use.
TWordReplaceClass& GetWordReplacer();

QString ReplaceWords(const QString& text);
