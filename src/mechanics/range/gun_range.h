#pragma once

#include "mechanics/gun/gunner.h"

namespace gloam {

// The rig of the shooting range. It stands still and fires real bullets until a creature gets through.
class GunRange final : public Gunner {
public:
    // What all parts of the range share. Only `Unlimited` outlasts a round.
    struct Statics {
        bool Unlimited = false;
        int Bullet = 30;  // how many are left
        int Score = 0;
        bool TheEnd = false;

        // Both linger for a second, and pay only once however often they are touched in it.
        void killCreature(Object& creature);
        void openCrate(Object& crate);

    private:
        // False if it is on its way out already.
        bool retire(Object& prize);

        std::vector<Ref<Object>> lingering_;
    };

    Ref<Object> Gun;           // bullets fly along its up direction
    float DistanceTarget = 0;  // the x in the world beyond which a tap fires
    Template BulletPrefab, BulletUnlimited;
    float BulletSpeed = 0;  // an impulse
    float xx = 0, yy = 0;   // from the gun to where a bullet starts
    Font EngFont;
    Ref<Object> ScoreObj, BulletObj;  // the UI texts of the score and the ammunition
    Ref<Object> TargetMaker;
    Ref<Object> UnlimiTitle;
    bool StartGame = false;
    bool once2 = false;  // the end screen is up
    GLOAM_MORE_FIELDS(Gunner, Gun, DistanceTarget, BulletPrefab, BulletUnlimited, BulletSpeed, xx, yy,
                      EngFont, ScoreObj, BulletObj, TargetMaker, UnlimiTitle, StartGame, once2)
    GLOAM_METHODS(StartIt, ResetScene, Exit, ExitNoSave)

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(Object& other) override;
    // The fields of Statics, under their own names.
    Slot extraSlot(std::string_view name) override;

    void StartIt();
    Routine ResetScene();
    Routine Exit();
    Routine ExitNoSave() { return Exit(); }

private:
    void play();
    void fire(Vec3 mark);
    void finish();
    void showScore() const;
};

inline GunRange::Statics& rangeOf(const Component& part) {
    return part.world().statics<GunRange>();
}

// Lets a button choose whether the coming rounds have unlimited ammunition.
class SetStaticVar final : public Component {
public:
    bool SetBool = false;
    GLOAM_FIELDS(SetBool)
    GLOAM_METHODS(SetStaticVariable)

    void SetStaticVariable() { rangeOf(*this).Unlimited = SetBool; }
};

}  // namespace gloam
