#pragma once

class QPaintDevice;

namespace render {

// Qt's font database and image codecs need a QGuiApplication. The programs make their own;
// tests and benchmarks call this, which makes one (offscreen when no platform is chosen) the
// first time and keeps it for the life of the process.
void ensureGuiApplication();

// The device every text measurement refers to: 72 dots per inch, so that one point of a font
// is one unit of the painter's coordinates, on screen images and in layouts alike.
const QPaintDevice& metricsDevice();

}  // namespace render
