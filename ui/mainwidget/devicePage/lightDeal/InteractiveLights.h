#pragma once
// The interactive light modes (Ripple and the other modes that answer key presses): while
// the hooks are in their mode, a key pressed anywhere on the desktop lights where it sits
// on the keyboard. The keys come from the hooks already translated with the current
// keyboard's key tables (GlobalHooks::hookKey); a key is found on the keyboard picture by
// its key code. The lighting (lightDealMain) owns one. On the GUI thread.

#include "app/hooks/GlobalHooks.h"

#include <QObject>

class InteractiveLights : public QObject
{
    Q_OBJECT
public:
    explicit InteractiveLights(QObject *parent = nullptr);

    // A key the hooks heard: a press of a key on the picture, in the interactive-light
    // mode, starts the effect engine's key effect there and is reported.
    void onHookKey(const HookKey &key);

signals:
    // Row and column of the pressed key in the light grid.
    void keyPressedAt(int indexX, int indexY);
};
