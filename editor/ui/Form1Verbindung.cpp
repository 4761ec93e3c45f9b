// The connection tool and the dragging of modules on the grid.
#include "Form1.h"

namespace qvr {

void TForm1::VerbindungKlick()
{
    // The state machine of the connection tool takes the click here; until it is built, a
    // click with the connect tool only marks the project changed, as the click handler did.
}

} // namespace qvr
