#include "components/particles/line_draw.h"

#include "core/idioms/append_within.h"

namespace gloam {

namespace {

constexpr float kWidth = 0.2f;
constexpr float kSecondsBetweenPoints = 0.1f;
constexpr float kDistanceFromCamera = 10;
// The bundled game draws no line; a finger held down adds ten points a second, so this is 100 s of it.
constexpr std::size_t kMostPoints = 1'000;

}  // namespace

void LineDraw::onStart() {
    lineRenderer = get<Line>();
    lineRenderer->width = kWidth;
}

void LineDraw::onFrame() {
    lineRenderer->points = myPoints;
    if (input().pressed()) repeat(kSecondsBetweenPoints, kSecondsBetweenPoints, [this] { AddPoint(); });
    if (input().released()) {
        stopRepeating();
        myPoints.clear();
        j = 0;
    }
}

void LineDraw::AddPoint() {
    appendWithin(*this, myPoints, kMostPoints, "points",
                 get<Camera>()->screenToWorld(input().pointer(), kDistanceFromCamera));
    j = static_cast<int>(myPoints.size());
}

}  // namespace gloam
