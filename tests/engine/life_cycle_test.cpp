#include "support/stage.h"
namespace gloam {
TEST(Smoke, Loads) {
    Stage s;
    s.load("\n  - {name: A, components: {Sprite: , Camera: {main: true}}}");
    EXPECT_EQ(s.world().drawList().items.size(), 1u);
}
}  // namespace gloam
