#pragma once

#include "engine/engine.h"

namespace gloam {

// Carries its object into certain scenes, and destroys it in any other.
class SceneTraveller : public Component {
public:
    std::string thisLevel;  // where it was created, and may always return
    GLOAM_FIELDS(thisLevel)

    void onCreate() override;
    void onFrame() override;

private:
    virtual bool livesIn(const std::string& scene) const = 0;
};

// Lives on in a list of scenes.
class DontDestroy final : public SceneTraveller {
public:
    std::vector<std::string> DontDestroyOn;
    GLOAM_MORE_FIELDS(SceneTraveller, DontDestroyOn)

private:
    bool livesIn(const std::string& scene) const override;
};

// Lives on in two scenes.
class DontDestroyOn2Levels final : public SceneTraveller {
public:
    std::string DontDestroy1, DontDestroy2;
    GLOAM_MORE_FIELDS(SceneTraveller, DontDestroy1, DontDestroy2)

private:
    bool livesIn(const std::string& scene) const override;
};

// Lets a clip event destroy its object.
class DestroyByAnimation final : public Component {
public:
    GLOAM_METHODS(Dest)

    void Dest(int OkToDest);  // only with 1
};

// A marker whose sprite is hidden in the game.
class EditorOnly final : public Component {
public:
    void onCreate() override { get<Sprite>()->setEnabled(false); }
};

// A sprite that is kept out of the way until the game runs.
class InGameOnly final : public Component {
public:
    void onCreate() override { get<Sprite>()->setEnabled(true); }
};

}  // namespace gloam
