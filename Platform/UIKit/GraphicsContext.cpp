/*
 * Records drawing as a list of DrawCommand values instead of rendering it. Each command is stamped
 * with the current line width, cap, join and alpha. Fills and strokes also take their colour from
 * the state. saveState and restoreState push and pop that state on a stack and are recorded too,
 * so a replay can follow the nesting. The current path is consumed by fillPath and strokePath.
 */
#include "Platform/UIKit/GraphicsContext.h"

namespace platform {

std::vector<DrawCommand> GraphicsContext::commandsOfKind(DrawCommand::Kind kind) const {
    // Copies the matching commands in the order they were recorded.
    std::vector<DrawCommand> out;
    for (const auto& command : commands_) {
        if (command.kind == kind) out.push_back(command);
    }
    return out;
}

DrawCommand GraphicsContext::stamped(DrawCommand::Kind kind) const {
    DrawCommand command;
    command.kind = kind;
    command.lineWidth = state_.lineWidth;
    command.lineCap = state_.lineCap;
    command.lineJoin = state_.lineJoin;
    command.alpha = state_.alpha;
    return command;
}

void GraphicsContext::saveState() {
    saved_.push_back(state_);
    commands_.push_back(stamped(DrawCommand::Kind::SaveState));
}

void GraphicsContext::restoreState() {
    // A restore with nothing saved is ignored and not recorded, so no RestoreState command appears
    // without an earlier save.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
    commands_.push_back(stamped(DrawCommand::Kind::RestoreState));
}

void GraphicsContext::fillPath(FillRule rule) {
    fill(path_, rule);
    // The path is cleared even when fill skipped it for being empty, so the next path always
    // starts fresh.
    path_ = Path();
}

void GraphicsContext::strokePath() {
    stroke(path_);
    path_ = Path();
}

void GraphicsContext::fill(const Path& path, FillRule rule) {
    // An empty path records no command at all.
    if (path.isEmpty()) return;
    DrawCommand command = stamped(DrawCommand::Kind::Fill);
    command.path = path;
    command.color = state_.fillColor;
    command.fillRule = rule;
    commands_.push_back(std::move(command));
}

void GraphicsContext::stroke(const Path& path) {
    if (path.isEmpty()) return;
    DrawCommand command = stamped(DrawCommand::Kind::Stroke);
    command.path = path;
    command.color = state_.strokeColor;
    commands_.push_back(std::move(command));
}

void GraphicsContext::drawText(const std::string& text, Point point, const Font& font, const Color& color) {
    DrawCommand command = stamped(DrawCommand::Kind::Text);
    command.text = text;
    command.point = point;
    command.font = font;
    command.color = color;
    commands_.push_back(std::move(command));
}

void GraphicsContext::drawText(const std::string& text, const Rect& rect, const Font& font,
                               const Color& color, TextAlignment alignment) {
    DrawCommand command = stamped(DrawCommand::Kind::Text);
    command.text = text;
    command.rect = rect;
    // point also gets the rectangle's origin, so readers of point see the top-left in both text
    // forms; inRect marks the form that uses rect and alignment.
    command.point = rect.origin;
    command.inRect = true;
    command.font = font;
    command.color = color;
    command.alignment = alignment;
    commands_.push_back(std::move(command));
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect) {
    DrawCommand command = stamped(DrawCommand::Kind::Image);
    // An image command carries no colour; only the stamped alpha applies to it.
    command.image = image;
    command.rect = rect;
    commands_.push_back(std::move(command));
}

}  // namespace platform
