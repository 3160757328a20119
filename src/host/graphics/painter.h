#pragma once

#include <array>

#include "host/graphics/batch.h"
#include "host/graphics/effects.h"
#include "host/graphics/lens.h"
#include "host/graphics/pictures.h"
#include "host/text/lettering.h"

namespace gloam {

// Turns draw lists into pixels, in the OpenGL context that is current for all of its life.
class Painter final : public Photographer {
public:
    explicit Painter(Log& log) : pictures_(log), lettering_(log) {}

    // Fill `target`, which is no larger than largest(), scaling the picture if its size is another. In two
    // halves: all that is drawn off screen, then all that is drawn into the target.
    void prepare(const DrawList& list, const Surface& target);
    void finish(const DrawList& list, const Surface& target);
    // At its own size, or at the largest that the driver draws.
    const Texture& paintOffscreen(const DrawList& list);
    std::optional<std::string> png(const DrawList& list, Channels channels) override;

    Pictures& pictures() { return pictures_; }
    PixelSize largest() const override { return largest_; }

private:
    // A list's own size, or the largest of its shape that the driver can draw.
    PixelSize sizeFor(const DrawList& list) const;
    bool goesStraightIn(const DrawList& list, const Surface& target) const {
        return target.size == sizeFor(list) && target.corner == PixelSize(0);
    }
    void paintViews(const DrawList& list, const Surface& target);
    void paintView(const DrawList& list, std::size_t index, PixelSize size);
    void add(const DrawList& list, const DrawList::Item& item, const Lens& lens);

    PixelSize largest_ = largestTarget();
    Batch batch_;
    Pictures pictures_;
    Lettering lettering_;
    Effects effects_;
    CopyPass copy_;
    Canvas offscreen_;
    std::array<Canvas, 2> unfinished_;  // what effects have yet to work on; they take turns
};

}  // namespace gloam
