#include "components/particles/line_draw.h"

namespace gloam {

namespace {

constexpr float kWidth = 0.2f;
constexpr float kSecondsBetweenPoints = 0.1f;
constexpr float kDistanceFromCamera = 10;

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
    myPoints.push_back(get<Camera>()->screenToWorld(input().pointer(), kDistanceFromCamera));
    j = static_cast<int>(myPoints.size());
}

}  // namespace gloam
