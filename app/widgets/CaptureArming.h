#pragma once
// The key-capture fields (the remap and combination fields, the macro editor's key fields)
// take the next key typed only once they are armed: by a click, Space or Return on the field.
// Unarmed, Tab, Shift+Tab and Escape move on as in any other field. Armed, the field shows a
// frame in the accent colour (the "armed" property its style sheet picks up).

#include <QString>

class QEvent;
class QWidget;

namespace CaptureArming {

// A left press (also the second of a double click), or Space, Return or Enter typed without
// a modifier.
bool isArmingEvent(const QEvent *event);

// Sets the field's "armed" property and polishes it again so its style sheet shows it.
void setArmedLook(QWidget *field, bool armed);

// The style sheet rule of an armed field of the given line-edit class, in a colour given as
// style sheet text.
QString armedRule(const QString &colour);

} // namespace CaptureArming
