#pragma once

#include <QString>

/// The text in capitals, for headings. Greek capitals lose their accents, as Greek typesetting wants ("Τρόπος
/// πληρωμής" becomes "ΤΡΟΠΟΣ ΠΛΗΡΩΜΗΣ"); a diaeresis stays, and so do the accents of other scripts.
QString allCaps(const QString& text);
