// The unsaved results that a killed or crashed run of the program left behind, offered once at
// start-up: "Ja" opens one as the document (as unsaved as it was), "Nein" removes it.
#pragma once

// Asks about each unsaved result of this user's runs that are gone, until one is opened; those
// not asked about then stay for a later start. The other leftovers of those runs are removed.
void OfferUnsavedResults();
