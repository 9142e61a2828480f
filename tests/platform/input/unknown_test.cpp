// A misspelt name is a mistake of the game's: it is logged, once.
#include "input_fixture.h"

namespace tov::testing {
namespace {

TEST_F(InputTest, UnknownNamesLogAnErrorOncePerName) {
    frame();
    // Seven calls a round, three rounds, yet five errors: button() and buttonDown() share one
    // name, axis() and axisRaw() another. Writes and fed events count like reads.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(in.button("Interactt"));
        EXPECT_FALSE(in.buttonDown("Interactt"));
        EXPECT_EQ(in.axis("Horizontl"), 0);
        EXPECT_EQ(in.axisRaw("Horizontl"), 0);
        EXPECT_FALSE(in.key("Escpe"));
        in.setTouchButton("Jump", true);
        in.feedGamepadButton(1, "bogus", true);
        frame();
    }
    // Asserted, since the lines below index the list; the errors stand in the order in which the
    // names were first used.
    ASSERT_EQ(logged.errors.size(), 5u);
    EXPECT_NE(logged.errors[0].find("Interactt"), std::string::npos);
    EXPECT_NE(logged.errors[1].find("Horizontl"), std::string::npos);
    EXPECT_NE(logged.errors[2].find("Escpe"), std::string::npos);
    EXPECT_NE(logged.errors[3].find("Jump"), std::string::npos);
    EXPECT_NE(logged.errors[4].find("bogus"), std::string::npos);
    // This empties only the captured log. The input still remembers the names it has reported, so
    // reading "Jump" stays silent.
    logged.errors.clear();
    EXPECT_FALSE(in.button("Jump")) << "reading it after writing it is the same mistake";
    EXPECT_TRUE(logged.errors.empty());
    EXPECT_FALSE(in.hasButton("Jump"));
    EXPECT_TRUE(in.hasButton("Interact"));
    EXPECT_TRUE(in.hasAxis("Mouse ScrollWheel"));
    EXPECT_FALSE(in.hasAxis("Mouse Z"));
}

}  // namespace
}  // namespace tov::testing
