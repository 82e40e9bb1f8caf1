// Anchor so the layer library is never empty.
namespace zeblin { int uiLayerAnchor() { return 0; } }
