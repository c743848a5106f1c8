#pragma once

#include <string>
#include <vector>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Path.h"
#include "Platform/UIKit/TextStyle.h"

namespace platform {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class FillRule { NonZero, EvenOdd };

// One recorded drawing operation, complete with the state it was drawn in, so that a test can
// read it and the renderer can replay it without tracking state. Fields that do not apply to
// the kind keep their defaults.
struct DrawCommand {
    enum class Kind { Fill, Stroke, Text, Image, SaveState, RestoreState };

    Kind kind = Kind::Fill;
    Path path;    // Fill, Stroke
    Color color;  // fill, stroke or text colour
    double lineWidth = 1;
    LineCap lineCap = LineCap::Butt;
    LineJoin lineJoin = LineJoin::Miter;
    FillRule fillRule = FillRule::NonZero;
    double alpha = 1;  // the context's alpha, applied on top of the colour
    std::string text;  // Text
    Font font;         // Text
    Point point;       // Text drawn at a point (its top left)
    Rect rect;         // Text drawn in a rectangle, Image
    bool inRect = false;
    TextAlignment alignment = TextAlignment::Left;
    Image image;  // Image
};

// The context a view's drawRect draws into. It keeps the platform's graphics state (colours,
// line width, caps and joins, alpha, a save/restore stack) and a current path, and records
// every fill, stroke, text and image as a DrawCommand in view coordinates.
class GraphicsContext {
public:
    explicit GraphicsContext(Rect bounds = {}) : bounds_(bounds) {}

    const Rect& bounds() const { return bounds_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Only the fills and strokes, only the texts, ... for tests.
    std::vector<DrawCommand> commandsOfKind(DrawCommand::Kind kind) const;

    // State.
    void saveState();
    void restoreState();  // an unbalanced restore is ignored
    void setFillColor(const Color& color) { state_.fillColor = color; }
    void setStrokeColor(const Color& color) { state_.strokeColor = color; }
    void setLineWidth(double width) { state_.lineWidth = width; }
    void setLineCap(LineCap cap) { state_.lineCap = cap; }
    void setLineJoin(LineJoin join) { state_.lineJoin = join; }
    void setAlpha(double alpha) { state_.alpha = alpha; }
    void setShouldAntialias(bool on) { state_.antialias = on; }
    const Color& fillColor() const { return state_.fillColor; }
    const Color& strokeColor() const { return state_.strokeColor; }
    double lineWidth() const { return state_.lineWidth; }
    LineCap lineCap() const { return state_.lineCap; }
    LineJoin lineJoin() const { return state_.lineJoin; }
    bool shouldAntialias() const { return state_.antialias; }

    // The current path; fillPath and strokePath use it up.
    void moveTo(Point p) { path_.moveTo(p); }
    void addLineTo(Point p) { path_.lineTo(p); }
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
        path_.addArc(center, radius, startAngle, endAngle, clockwise);
    }
    void addRect(const Rect& r) { path_.addRect(r); }
    void addRoundedRect(const Rect& r, double cornerRadius) { path_.addRoundedRect(r, cornerRadius); }
    void addEllipse(const Rect& r) { path_.addEllipse(r); }
    void addPath(const Path& path) { path_.append(path); }
    void closePath() { path_.close(); }
    const Path& currentPath() const { return path_; }

    void fillPath(FillRule rule = FillRule::NonZero);
    void strokePath();

    // Drawing a given path, leaving the current path alone.
    void fill(const Path& path, FillRule rule = FillRule::NonZero);
    void stroke(const Path& path);
    void fillRect(const Rect& r) { fill(Path::rect(r)); }
    void strokeRect(const Rect& r) { stroke(Path::rect(r)); }
    void fillEllipse(const Rect& r) { fill(Path::ellipse(r)); }
    void strokeEllipse(const Rect& r) { stroke(Path::ellipse(r)); }

    // Text with its top left at `point`, or laid out in `rect`.
    void drawText(const std::string& text, Point point, const Font& font, const Color& color);
    void drawText(const std::string& text, const Rect& rect, const Font& font, const Color& color,
                  TextAlignment alignment = TextAlignment::Left);
    void drawImage(const Image& image, const Rect& rect);

private:
    struct State {
        Color fillColor = Color::black();
        Color strokeColor = Color::black();
        double lineWidth = 1;
        LineCap lineCap = LineCap::Butt;
        LineJoin lineJoin = LineJoin::Miter;
        double alpha = 1;
        bool antialias = true;
    };

    DrawCommand stamped(DrawCommand::Kind kind) const;

    Rect bounds_;
    State state_;
    std::vector<State> saved_;
    Path path_;
    std::vector<DrawCommand> commands_;
};

}  // namespace platform
