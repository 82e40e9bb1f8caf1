#pragma once
// An input layer the test drives in place of the desktop's: it remembers what was hooked
// and hands the test's events to the procedure it was given.

#include "platform/InputHookLayer.h"

class DrivenLayer : public InputHookLayer
{
public:
    long hookKeyboard(KeyboardProc proc, bool swallow) override
    {
        ++keyboardHookCalls;
        if (keyboardError)
            return keyboardError;
        keyProc = proc;
        keyboard = true;
        swallows = swallow;
        return NoError;
    }
    long hookMouse(MouseProc proc) override
    {
        if (mouseError)
            return mouseError;
        mouseProc = proc;
        mouse = true;
        return NoError;
    }
    long setSwallowing(bool swallow) override
    {
        if (keyboard)
            swallows = swallow;
        return NoError;
    }
    void unhook() override { keyboard = mouse = swallows = false; }
    bool keyboardHooked() const override { return keyboard; }
    bool mouseHooked() const override { return mouse; }
    bool swallowing() const override { return swallows; }

    int key(int vk, int flags)
    {
        LowLevelKeyEvent e;
        e.vkCode = vk;
        e.scanCode = vk + 1000;
        e.flags = flags;
        return keyProc ? keyProc(0, LowLevelKeyMessage::KeyDown, &e) : -1;
    }
    int click(int message, int x, int y, quint32 mouseData = 0)
    {
        LowLevelMouseEvent e;
        e.x = x;
        e.y = y;
        e.mouseData = mouseData;
        return mouseProc ? mouseProc(0, quintptr(message), &e) : -1;
    }

    KeyboardProc keyProc = nullptr;
    MouseProc mouseProc = nullptr;
    long keyboardError = 0;
    long mouseError = 0;
    int keyboardHookCalls = 0;
    bool keyboard = false;
    bool mouse = false;
    bool swallows = false;
};

