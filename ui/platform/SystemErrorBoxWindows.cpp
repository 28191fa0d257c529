#include "platform/SystemErrorBox.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace gibomer {

bool ShowSystemErrorBox(QWidget* owner, const QString& caption, const QString& text)
{
    // The system's box belongs on Windows' own desktop: drawn offscreen (the tests), the
    // program's own box stands in.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return false;
    // Owned by the active window, the box disables it until closed; without one it is modal
    // over the whole program. The stop icon brings the system's error sound with it.
    const HWND window = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    const UINT style = MB_OK | MB_ICONSTOP | MB_SETFOREGROUND | (window ? MB_APPLMODAL : MB_TASKMODAL);
    MessageBoxW(window, reinterpret_cast<LPCWSTR>(text.utf16()), reinterpret_cast<LPCWSTR>(caption.utf16()), style);
    return true;
}

} // namespace gibomer
