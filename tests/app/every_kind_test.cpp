/*
 * Runs each kind that allKinds() names in a bare scene and a furnished one, under default, zero,
 * negative and huge field values. exercise() enters the scene, fills the fields by reflection
 * while the object is inactive, then wakes it, taps it, calls its methods and destroys it. Nothing
 * is asserted beyond entering the scene: getting to the end is the result, and the errors logged
 * on the way are taken in the destructor.
 */
#include "app/all_kinds.h"
#include "support/room.h"

// No scene, however careless, may crash or hang the game. Logged errors are what it should get instead.
namespace gloam {
namespace {

// Lends its assets to the fields of the kind under test.
struct Props final : Component {
    Image picture;
    Sound sound;
    Template copy;
    GLOAM_FIELDS(picture, sound, copy)
};

// One way to fill in every field of a component.
struct Filling {
    std::optional<double> number;  // none keeps the defaults
    bool flipsFlags = false;
    bool refersToItself = false;
};

class EveryKind : public testing::TestWithParam<std::string_view> {
protected:
    // Props must be registered before the furnished scene, which names it, is entered.
    EveryKind() { room.kinds.add<Props>(); }
    ~EveryKind() override { room.takeErrors(); }

    // Recurses through records and lists. A list's entries are filled under the list's own name,
    // so point() can still go by it.
    void fill(Slot slot, std::string_view name, const Filling& filling) {
        using Shape = ValueType::Shape;
        const ValueType& type = *slot.type;
        if (type.shape == Shape::Flag && filling.flipsFlags) slot.as<bool>() = !slot.as<bool>();
        // 3e38 fits a float but is far beyond an int, where a plain cast would be undefined.
        if (type.shape == Shape::Whole && filling.number) slot.as<int>() = truncated(*filling.number);
        if (type.shape == Shape::Float && filling.number)
            slot.as<float>() = static_cast<float>(*filling.number);
        if (type.shape == Shape::Double && filling.number) slot.as<double>() = *filling.number;
        // Text that has a default keeps it.
        if (type.shape == Shape::Text && slot.as<std::string>().empty()) slot.as<std::string>() = "word";
        if (type.shape == Shape::Reference) point(slot, name, filling);
        if (type.shape == Shape::Record) {
            for (const Field& field : type.fields) fill(field.of(slot.address), field.name, filling);
        }
        if (type.shape == Shape::List) {
            type.reset(slot, 2);
            for (std::size_t i = 0; i < 2; ++i) fill(type.entry(slot, i), name, filling);
        }
        const Props& props = room.get<Props>("Other");
        if (&type == &valueType<Image>()) slot.as<Image>() = props.picture;
        if (&type == &valueType<Sound>()) slot.as<Sound>() = props.sound;
        if (&type == &valueType<Template>()) slot.as<Template>() = props.copy;
    }

    // At what the field's name suggests, so that scripts get past their first line.
    void point(Slot reference, std::string_view name, const Filling& filling) {
        const auto mentions = [&](std::string_view word) { return name.find(word) != name.npos; };
        // "layer" matches both Player and player, and is tried before the camera words: PlayerCam
        // would go to the player, MainCamera to Cam.
        const char* likely = filling.refersToItself               ? "It"
                             : mentions("layer")                  ? "Player"
                             : mentions("Cam") || mentions("cam") ? "Cam"
                                                                  : "Other";
        // A target that bind refuses passes the turn to the next, so a reference whose name
        // misleads can still find a match.
        for (const char* target : {likely, "Other", "Cam", "Player"}) {
            if (reference.type->bind(reference, &room.object(target))) return;
        }
    }

    // In long frames, to keep it quick.
    void run(int frames) {
        // At 0.25 a frame, run(10) covers 2.5 seconds.
        for (; frames > 0; --frames) room.world().frame(0.25f);
    }

    void tapAndPressEscape(const Ref<Object>& object) {
        Input& input = room.world().input();
        // The object may have removed itself by now. The finger tap below also reaches scripts
        // that read the input instead of onTap.
        if (object) room.world().send(*object, &Component::onTap);
        input.fingerDown(0, Vec2(room.world().screen().size()) / 2.0f);
        input.fingerUp(0);
        run(10);
        // The second press lets whatever the first one opened close again.
        for (int press = 0; press < 2; ++press) {
            input.keyDown(Key::Escape);
            input.keyUp(Key::Escape);
            run(2);
        }
    }

    void exercise(const std::string& scene, const std::optional<Filling>& filling) {
        // The previous round may have left time slowed or stopped.
        room.world().clock().setScale(1);
        ASSERT_TRUE(room.world().enterScene(scene)) << testing::PrintToString(room.takeErrors());
        // An earlier copy may have outlived its scene.
        const Ref<Object> object = room.world().findAll("It").back();
        const Ref<Component> component = object->get(GetParam());
        const Kind& kind = component->kind();
        // Filled before activation, so the component wakes up with these values.
        if (filling) fill({component.pointer(), &kind.record()}, "", *filling);
        object->setActive(true);
        run(10);
        tapAndPressEscape(object);

        // Methods get the filling's number, 1 when it has none, and 0 in the bare scene.
        const Value number = static_cast<double>(truncated(filling ? filling->number.value_or(1) : 0));
        for (const Method& method : kind.methods()) {
            // Checked anew for each method, since an earlier call may have destroyed the
            // component.
            if (component)
                method.call(*component, method.takes == Method::Takes::Text ? Value("word") : number);
            run(2);
        }
        run(8);
        if (object) object->destroy();
        run(1);
    }

    Room room;
};

TEST_P(EveryKind, SurvivesUnsetAndExtremeFields) {
    room.writeSound("sounds/beep.wav", 0.5f);
    room.write("templates/thing.yaml", R"(
        name: Thing
        components:
          Sprite: {size: [1, 1]}
          BoxCollider: {trigger: true}
          Animator: {controller: {parameters: {Position: int}}}
          ClipPlayer: {}
          AudioSource: {clip: sounds/beep.wav}
          UiText: {}
          ObjectSimple: {})");
    room.writeScene("Bare",
                    fmt::format("[{{name: It, active: false, components: {{{}: {{}}}}}}]", GetParam()));
    room.writeScene("Furnished", fmt::format(R"(
        - use: templates/player.yaml
        - use: templates/camera.yaml
        - use: templates/thing.yaml
          name: Other
          position: [2, 0]
          components:
            UiButton: {{}}
            Props: {{picture: art/white.svg, sound: sounds/beep.wav, copy: templates/thing.yaml}}
        - {{use: templates/thing.yaml, name: It, active: false, components: {{{}: {{}}}}}})",
                                             GetParam()));

    // Without a filling, references stay unset and fields keep their defaults.
    exercise("Bare", std::nullopt);
    // In order: default numbers, zeros, -1 with flags flipped, and both huge extremes, the last
    // also pointing references at the object itself where its type allows.
    for (const Filling& filling :
         {Filling{}, Filling{0}, Filling{-1, true}, Filling{3e38}, Filling{-3e38, true, true}}) {
        exercise("Furnished", filling);
    }
}

// Each kind becomes a test of its own that carries its name, so a failure tells which kind caused
// it.
INSTANTIATE_TEST_SUITE_P(Game, EveryKind, testing::ValuesIn(allKinds().names()),
                         [](const auto& kind) { return std::string(kind.param); });

}  // namespace
}  // namespace gloam
