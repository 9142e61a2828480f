// The people table: who is in the school, where each one's morning takes her, where she sits for
// class and lunch, and what she and Kyoko say to each other. A new student is a new line here.
#include "content/scenes/school/people.h"

namespace tov::school {

namespace {

using V = kit::VoiceId;

/// Where the k-th pupil of the morning is as the day opens: on the forecourt before the doors, in
/// rows of six, ahead of Kyoko coming up the avenue.
Vec3 arriving(int k) {
    float x = -7.5f + 3.0f * float(k % 6);
    float z = -9.6f - 1.0f * float(k / 6);
    return {x, 0.04f, z};
}

/// Where one stands by her own desk in a classroom upstairs (the aisle on its corridor side).
Vec3 byDesk(int row, int column) {
    return classDesk(kClass2A, row, column) + Vec3(kChairBehind, 0, -kDeskColumnPitch / 2);
}

// Each stands a moment where she is as the day opens, then goes to her chat spot. Those who spend
// the morning upstairs are there already (by their desks, or on the roof), so that nobody climbs
// the stairs in the first minutes of the day. Those who eat at their desks have them in the front row:
// walking up the aisle to sit at it, they are in nobody's way out, for the classrooms' doors are at the
// back.
// clang-format off
const std::vector<StudentRow> kStudents = {
    // Senpai talks with two friends in the first floor corridor, outside his classroom.
    {"Haruto", 3, 0, 2, 2, 3, 2, 12, byDesk(3, 1), byDesk(3, 1),
     {"Good morning, Senpai!", "You look really nice today, Senpai.", "Would you walk with me?", "Bye, Senpai!"},
     {"Oh, morning! You're in the year below, right?", "Ha, thanks. You're kind to say so.", "",
      "See you around.", "Hey again. Everything all right?"}, true, V::Senpai},
    {"Ren", 3, 1, 3, 2, 1, 1, 13, byDesk(1, 1), byDesk(1, 1),
     {"Hi, Ren.", "That's a cool watch.", "Can you come with me a second?", "Later, Ren."},
     {"Yo. Looking for Haruto again?", "This old thing? It was my dad's.", "", "Later.", "You again? Hi."}},
    {"Kaito", 3, 2, 4, 2, 5, 3, 14, byDesk(5, 3), byDesk(5, 3),
     {"Morning, Kaito!", "You were great at the match.", "Walk with me?", "See you, Kaito."},
     {"Morning. Careful, the stairs are wet.", "You saw that? Man, I missed the last shot.", "",
      "Yeah, see you.", "Hey. Again."}},
    // The rivals, each where her day has her.
    {"Sakura", 1, 1, 1, 1, 6, 0, 0, arriving(3), arriving(3),
     {"Hi, Sakura!", "Your ribbon is so pretty.", "Come with me for a moment?", "Bye, Sakura!"},
     {"Kyoko! Good morning! Isn't it a lovely day?", "Really? I tied it three times this morning!", "",
      "Bye-bye! See you in class!", "Hehe, hi again!"}, true, V::Sakura},
    {"Kei", -1, 0, 1, 2, 6, 1, 6, arriving(4), arriving(4),
     {"Hi, Kei.", "You run so fast.", "Come with me for a bit?", "See you, Kei."},
     {"Hey. Can't talk long, I'm warming up.", "Not fast enough yet. Nationals are in a month.", "",
      "Bye. Don't stand on the lane.", "Still here? Hi."}, true, V::Kei,
     {-4, 0.03f, 30}, {4, 0.03f, 30}},
    {"Arisu", -1, 0, 1, 2, 0, 2, -1, arriving(5), arriving(5),
     {"Hi, Arisu.", "You always find the best books.", "Will you come with me?", "Bye, Arisu."},
     {"Oh... hello. Shh, this is the library.", "I... thank you. This one is about the sea.", "",
      "Bye. Please put the chair back.", "Hello again..."}, true, V::Arisu,
     {-26.2f, kFloor, 20.2f}, {-30, kFloor, 20.2f}},
    {"Saki", -1, 0, 2, 1, 2, 2, 7, arriving(6), arriving(6),
     {"Hi, Saki!", "Something smells sweet on you.", "Come with me?", "Bye, Saki!"},
     {"Kyoko! I'm baking cupcakes for the club later.", "Vanilla! I tested a batch at dawn.", "",
      "Bye! Save room for dessert!", "Hi hi!"}, true, V::Saki,
     {-24.5f, kFloor, 5.6f}, {-24.5f, kFloor, 7.6f}},
    {"Himari", 4, 1, 3, 2, 2, 0, 9, {-4, kRoof, 17}, {3, kRoof, 16},
     {"Hi, Himari.", "Your hair is so wavy today.", "Walk with me?", "Bye, Himari."},
     {"Oh, it's you. Hello.", "It's the rain. It does what it likes.", "",
      "Goodbye, Kyoko.", "You again. Hello."}, true, V::Himari},
    // The students.
    {"Rina", -1, 0, 1, 1, 2, 3, 4, {-2, kRoof, 17}, {-6, kRoof, 15},
     {"Hi, Rina.", "I like your hairclip.", "Come with me for a bit?", "Bye, Rina."},
     {"Ah! Kyoko. I was just... writing something.", "Thanks. It's a strawberry, see?", "",
      "Bye. Don't read over my shoulder!", "Hi... again."}, true, V::Rina,
     {kWest + 1.4f, kRoof, 14}, {kWest + 1.4f, kRoof, 8}},
    {"Airi", 4, 2, 2, 2, 2, 1, 8, {-3, kRoof, 18}, {3, kRoof, 17.5f},
     {"Hi, Airi.", "That blue tie suits you.", "Come along with me?", "Bye, Airi."},
     {"Hi. Have you seen Himari? Oh, there she is.", "Himari said so too!", "",
      "Bye, Kyoko.", "Hello again."}},
    {"Aoi", 0, 0, 1, 1, 6, 2, 15, arriving(10), arriving(10),
     {"Morning, Aoi!", "Your hair is such a nice blue.", "Come with me?", "Bye, Aoi!"},
     {"Morning! Did you finish the maths homework?", "It's natural, I swear! Well, mostly.", "",
      "Bye! See you in class!", "Hey you!"}},
    {"Yuna", 0, 1, 4, 1, 1, 0, 1, arriving(11), arriving(11),
     {"Hi, Yuna.", "You look well rested.", "Walk with me?", "Bye, Yuna."},
     {"Mm. Hi. Too early.", "Ha. I slept on the train.", "", "Bye...", "Hi again."}},
    {"Hana", 0, 2, 2, 1, 1, 1, 2, arriving(12), arriving(12),
     {"Hi, Hana!", "Your braids are so neat.", "Come with me?", "Bye, Hana!"},
     {"Hi, Kyoko! Want some tea from my flask?", "My grandma does them every morning.", "",
      "Bye! Have a good day!", "Hi again!"}},
    {"Nanami", 1, 2, 3, 2, 3, 0, 3, arriving(13), arriving(13),
     {"Hi, Nanami.", "Nice headband.", "Can you come with me?", "Bye, Nanami."},
     {"Hey. Student council meets at lunch, don't forget.", "Thanks. It keeps my fringe out.", "",
      "Bye. No running in the halls.", "Yes? Oh, hi."}},
    {"Miyu", 2, 0, 5, 1, 0, 0, -1, arriving(14), arriving(14),
     {"Hi, Miyu.", "Your glasses are cute.", "Walk with me?", "Bye, Miyu."},
     {"Hello, Kyoko. Did you read the chapter?", "Oh! Thank you. They're new.", "",
      "Goodbye.", "Hello again."}},
    {"Emi", 2, 1, 2, 2, 0, 0, -1, arriving(15), arriving(15),
     {"Hi, Emi!", "Your earrings are lovely.", "Come with me?", "Bye, Emi!"},
     {"Kyoko! Have you heard the latest?", "Right? My sister gave them to me.", "",
      "Byeee!", "You again! Hi!"}},
    {"Chika", 2, 2, 3, 1, 0, 1, -1, arriving(16), arriving(16),
     {"Hi, Chika.", "You're always so lively.", "Come with me?", "Bye, Chika."},
     {"Hi! Don't mind the bandage, I fell off my bike.", "Ha! Lively and clumsy.", "",
      "Bye! Watch your step!", "Hiya!"}},
    {"Sota", 6, 0, 2, 1, 4, 0, 5, arriving(17), arriving(17),
     {"Hi, Sota.", "You always look cheerful.", "Walk with me?", "Bye, Sota."},
     {"Morning! Beautiful day for running, huh?", "Can't help it, I had a big breakfast.", "",
      "See ya!", "Hey again!"}},
    {"Yuto", 6, 1, 4, 2, 4, 1, 10, arriving(18), arriving(18),
     {"Hi, Yuto.", "Nice hair.", "Come with me?", "Bye, Yuto."},
     {"Hi. Is practice still on today?", "Took me ages with the gel.", "", "Bye.", "Hi."}},
    {"Daiki", 6, 2, 1, 2, 5, 0, 11, arriving(19), arriving(19),
     {"Hi, Daiki.", "You're so tall.", "Walk with me a bit?", "Bye, Daiki."},
     {"Oh. Hey. Didn't see you down there.", "Everyone says that. Mind the door frame, I do.", "",
      "Later.", "Hey."}},
    {"Takumi", -1, 0, 5, 1, 0, 2, -1, arriving(20), arriving(20),
     {"Hi, Takumi.", "You're really smart, you know.", "Come with me?", "Bye, Takumi."},
     {"Hello. I'm returning these to the library.", "I just read a lot. It's nothing.", "",
      "Goodbye.", "Oh, hello again."}, false, V::BoyA,
     {-12.5f, 0.04f, 8.3f}, {-8.5f, 0.04f, 5}},
    {"Riku", 7, 1, 3, 1, 0, 3, -1, arriving(21), arriving(21),
     {"Hi, Riku.", "That plaster looks brave.", "Walk with me?", "Bye, Riku."},
     {"Yo! Nearly late again, huh?", "Football. I won, though.", "", "Later!", "Yo again."}},
    {"Sho", 7, 2, 4, 2, 0, 1, -1, arriving(22), arriving(22),
     {"Hi, Sho.", "I like your hair colour.", "Come with me?", "Bye, Sho."},
     {"Hey. Waiting for Riku, he's always late.", "Thanks. It's blue in the sun.", "", "Bye.", "Hey."}},
};
// clang-format on

const std::vector<TeacherRow> kTeachers = {
    {"Ms Fujita", {std::begin(kPatrolFront), std::end(kPatrolFront)}, 0, V::TeacherA},
    {"Mr Mori", {std::begin(kPatrolBlock), std::end(kPatrolBlock)}, 1, V::TeacherB},
    {"Ms Ishii", {std::begin(kPatrolGrounds), std::end(kPatrolGrounds)}, 2, V::TeacherC},
};

}  // namespace

const std::vector<StudentRow>& studentTable() { return kStudents; }
const std::vector<TeacherRow>& teacherTable() { return kTeachers; }

}  // namespace tov::school
