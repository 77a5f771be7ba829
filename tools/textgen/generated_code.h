#pragma once

#include "catalogue.h"

// The accessors depend on the English keys and placeholders alone, so a change of wording leaves them as they are.

/// The members that app_localizations.h includes into the class.
std::string accessorDeclarations(const Texts& english);
std::string accessorDefinitions(const Texts& english);

/// The data that text_table.h declares.
std::string tableDefinition(const Catalogue& catalogue);
