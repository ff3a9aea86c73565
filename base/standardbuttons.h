// One application-wide filter that gives every standard dialog button its
// text in the interface language (translation context "QPlatformTheme"),
// also after a language switch, unless the dialog set a text of its own.
#pragma once

class QApplication;
class QDialogButtonBox;

namespace StandardButtons {

// Installs the filter on the application object; it lives as long as the
// application.
void install(QApplication* application);
// Retitles the standard buttons of one box whose text is still the one a
// fresh box gives them in the current language.
void retitle(QDialogButtonBox* buttonBox);

} // namespace StandardButtons
