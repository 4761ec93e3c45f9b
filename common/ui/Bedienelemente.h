// What the windows of every program ask of a control or of the system the same way.
#pragma once

class QObject;

namespace qvr {

// The locale's decimal separator as the one ASCII character the number texts use; "." when the
// locale's is none.
char Dezimaltrenner();

// The number a control carries in its "Tag" property (the row or element it belongs to); 0 for
// no control.
int TagVon(const QObject* sender);

} // namespace qvr
