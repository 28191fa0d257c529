#pragma once
// The toolkit's own texts in Russian: the edit fields' right-click menu, the names screen
// readers hear for the toolkit's buttons, and the like. The program's own texts are not
// translated (they are written as they are meant to be read).
namespace gibomer {

// Loads Qt's Russian translations from where Qt keeps them (Debian's qt6-translations-l10n)
// for the rest of the program's life; returns false when they are not installed, and the
// toolkit then speaks English.
bool LoadToolkitTranslations();

} // namespace gibomer
