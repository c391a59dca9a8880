#pragma once
// The three list editor windows. STAND-INS: the list editors' own work replaces these classes,
// keeping their names. Each exists at most once; the main window finds it by kind.
//   LVLCosts  the LVL price editor ("LVL Lineal Metre Prices")
//   MT        the other construction materials editor ("Other Construction Materials")
//   OTMT      the other timber member type editor ("Other Timber Member Types"); when it closes the
//             list of other timber member types is read again from its file.
#include "app/frame/child_window.h"

namespace spanwright {

class LVLCosts : public ChildWindow {
    Q_OBJECT
public:
    explicit LVLCosts(QWidget* parent = nullptr);
};

class MT : public ChildWindow {
    Q_OBJECT
public:
    explicit MT(QWidget* parent = nullptr);
};

class OTMT : public ChildWindow {
    Q_OBJECT
public:
    explicit OTMT(QWidget* parent = nullptr);

protected:
    void Unload() override;
};

} // namespace spanwright
