// Keeps the resource library non-empty while the bundle grows.
namespace zeblin { int resourcesAnchor() { return 0; } }
