#pragma once

#include "engine/engine.h"

namespace gloam {

// On a camera: a line that follows the finger, and vanishes when the finger is lifted.
class LineDraw final : public Component {
public:
    Ref<Line> lineRenderer;
    std::vector<Vec3> myPoints;
    int j = 0;  // the next free index
    GLOAM_FIELDS(lineRenderer, myPoints, j)
    GLOAM_METHODS(AddPoint)

    void onStart() override;
    void onFrame() override;

    void AddPoint();
};

}  // namespace gloam
