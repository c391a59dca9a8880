#pragma once
// Where a calculator and the construction-details viewers it opens meet, so that neither needs the
// other's class.
//
// A calculator is a DetailsOwner: its Show Construction Details opens a viewer of its own, or finds
// its viewer of that group again (ShowConstructionDetails); the viewer answers its owner's identity,
// and gives the focus back to it when it closes; the owner closes its viewers when it closes itself
// (CloseConstructionDetailsOf). The two functions are the viewer's side and are defined with it.
#include <cstdint>

#include "app/frame/child_window.h"

namespace spanwright {

class DetailsOwner : public ChildWindow {
    Q_OBJECT
public:
    using ChildWindow::ChildWindow;

    // The window's identity, unique for the life of the program (NextWindowIdentity); a counter, not
    // a time: the viewers it opens answer it.
    virtual std::int64_t MC_Frm_TMST() const = 0;
};

// Focuses the viewer that serves the request (an owner's own viewer of the group, restored when
// minimised) or opens a new one in the given window state. The main window asks with maximised and
// no owner, so each of its commands opens a new viewer.
void ShowConstructionDetails(int16_t Group, Qt::WindowState WindowState, DetailsOwner* Calculator);

// Closes every viewer `owner` opened; no other viewer is touched.
void CloseConstructionDetailsOf(const DetailsOwner& owner);

} // namespace spanwright
