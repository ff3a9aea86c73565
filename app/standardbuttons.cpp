#include "app/standardbuttons.h"

namespace StandardButtons {

// The retitling filter comes with the dialog-button work; Qt's own texts
// stand until then.
void install(QApplication*)
{
}

} // namespace StandardButtons
