// The focus ring: a dark line with a light one inside it, drawn over the control that has the
// focus. One of the two stands out on any fill a control may have (navy, primary, white, tinted),
// so the focus shows whatever colour a screen's own sheet gives its buttons and fields.
#pragma once

class QApplication;

namespace focus_ring {

// Call once, before any window opens.
void install(QApplication& app);

} // namespace focus_ring
