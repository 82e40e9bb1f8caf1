#include "platform/DClipboardTextPaster.h"

#include "platform/DXTestKeySender.h"

#include <QClipboard>
#include <QGuiApplication>

bool DClipboardTextPaster::paste(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
    return DXTestKeySender::sendCtrlV();
}
