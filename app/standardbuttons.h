// One application-wide filter that gives every standard dialog button its
// text in the interface language, unless the dialog set a text of its own.
#pragma once

class QApplication;

namespace StandardButtons {
void install(QApplication* application);
}
