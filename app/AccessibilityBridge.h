#pragma once

// The toolkit's bridge to the accessibility bus, started so that it comes up wherever a
// screen reader runs, also in a Wayland session.
namespace AccessibilityBridge {

// Makes the bridge. Called once by the application object, before its first widget.
void start();

} // namespace AccessibilityBridge
