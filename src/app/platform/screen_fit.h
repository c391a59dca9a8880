#pragma once
// Every dialog the program shows (its own dialogs, the message boxes, the file dialogs) fits the
// screen it opens on: its frame lies inside the screen's available area (what panels leave), also
// at a desktop scaling that makes it larger than the screen. A dialog that fits opens as it always
// did, at its size and place. One larger along an extent takes the area's room there (core
// FitDialog): smaller, where its layout lets it; else its controls scroll in a view of that size,
// their places, their order by Tab and the focus kept, and the view keeps the focused control and
// the caret in sight (in_sight.h). The view takes no key: Enter, Escape and every key the controls
// leave unused go to the dialog as before. The seams that show dialogs (modal_dialogs.h,
// messages.h, file_dialog.h) fit each one as it shows, once it has laid itself out for showing (a
// message box sizes itself to its text then, and a dialog may place itself). A dialog narrower
// than designed wraps its texts in the width it shows first (WrapsToWidth), so that they read without
// scrolling across.
class QDialog;

namespace spanwright {

// A dialog whose texts wrap (a note, the About box's text): where the screen's area gives it less
// width than designed, the fit asks it, before it decides along which extents the controls scroll,
// to lay its texts out in `width` (its client area's, less a scroll bar where its controls scroll
// down): each text ends inside that width, its lines wrapped there, as tall as they need. The other
// controls keep their places.
class WrapsToWidth {
public:
    virtual void LayOutInWidth(int width) = 0;

protected:
    ~WrapsToWidth() = default;
};

// Fits `dialog` to the screen each time it shows.
void FitToScreen(QDialog& dialog);

} // namespace spanwright
