// Anchor so the layer library is never empty.
namespace zeblin { int deviceLayerAnchor() { return 0; } }
