/*
 * Holds what the player says when an item is used where it does not belong, in one table per
 * language for each of two kinds of target. Type::refuse asks for a table by language name and
 * draws a random row from it. Rows are not paired across languages and the tables differ in
 * length, so an index is good only for the table it was drawn for.
 */
#include "core/objects/refusal_lines.h"

namespace gloam {
namespace {

// The double blanks after punctuation are for the Persian shaper, which moves one of them.
// clang-format off
constexpr std::string_view kUsePersian[] = {
    "این وسیله مناسب اینجا نیست",
    "استفاده از این وسیله در اینجا بی فایده ست. . .",
    "نمیشه اینجا استفاده اش کرد،  باید به فکر راه دیگه ای باشم. . .",
    "فکر خوبی به نظر نمیاد. . .",
    "نه!  فایده نداره!  بهتره بیشتر فکر کنم. . .",
    "اینجا قابل استفاده نیست. . .",
    "نه...  باید به فکر راه بهتری باشم. . .",
    "این مناسب نیست ولی شاید بهتره از وسیله دیگه ای استفاده کنم",
    "فایده نداره!  باید وسیله دیگه ای رو امتحان کنم. . .",
    "نمیشه اینجا ازش استفاده کرد",
    "استفاده کردنش روی اینجا احمقانه ست!",
};

// Length decides how a row is shown: "This thing is not suitable for here..." has 38 units, one
// too many for the medium box, so it takes the full box and stays for 3.7 seconds.
constexpr std::string_view kUseEnglish[] = {
    "This thing is not suitable for here...",
    "Using this in here is useless...",
    "I can't use it in here, It's better to find another solution...",
    "It's not a good idea...",
    "No! It's useless! I should think more...",
    "It can't be used in here...",
    "Nope... It's better to find another way...",
    "It's not suitable, but maybe it's better to use something else in here...",
    "It's useless! I should use something else...",
    "I can't use this in here...",
};

// These reach the label as written, since only Persian is shaped and broken into lines.
constexpr std::string_view kUseChinese[] = {
    "这东西不适合这里...",
    "在这里使用这个是没用的...",
    "我不能在这里使用它，最好找到另一种解决方案...",
    "这不是个好主意",
    "没有！ 没用的！ 我应该多想想...",
    "它不能用在这里...",
    "没有...找到另一种方式更好...",
    "这不适合，但也许在这里使用别的东西更好...",
    "没用的！ 我应该用别的东西...",
    "我在这里不能用这个...",
};

// Some rows also stand in kUsePersian, so a change of wording there has to be made here too.
constexpr std::string_view kLookPersian[] = {
    "دچار فراموشی شدم ولی هنوز عقلم رو از دست ندادم!",
    "استفاده از این وسیله در اینجا بی فایده ست. . .",
    "حتما راه های بهتری هم برای استفاده ازش هست. . .",
    "نه!  فایده نداره. . .",
    "نه!  فایده نداره!  بهتره بیشتر فکر کنم. . .",
    "فکر میکردم مناسب اینجا باشه!  ولی نیست!",
    "ظاهرا مناسب اینجا نیست. . .",
    "واقعا درباره این وسیله چی فکر کردم؟!",
    "فکر کنم بهتره بیخیال اینجا بشم. . .",
    "بی فایده ست!  بعید می دونم هیچ کاری بشه اینجا کرد. . .",
    "واقعا چطور باید این وسیله رو اینجا استفاده کنم؟!",
    "استفاده کردنش روی اینجا احمقانه ست!",
};

// No row fits the short box: the shortest, "Nope! It's useless...", has 21 units.
constexpr std::string_view kLookEnglish[] = {
    "I lost my memory but I didn't lose my mind...",
    "Using this in here is useless...",
    "I'm sure I can use this in a better place...",
    "Nope! It's useless...",
    "No! It's useless! It's better to think more...",
    "I thought it's suitable in here, but it's not...",
    "It seems it's not suitable for here...",
    "How can I really use this in here?!",
    "Use it in here is idiotic!",
};

constexpr std::string_view kLookChinese[] = {
    "我失去了记忆，但是我没有迷失",
    "在这里使用这个是没用的...",
    "我相信我可以在更好的地方使用这个",
    "不！ 没用的...",
    "没有！ 没用的！ 最好多想想...",
    "我认为这里适合，但不是...",
    "看来这里不适合...",
    "我怎么能在这里使用这个？",
    "在这里使用它是愚蠢的！",
};
// clang-format on

}  // namespace

// The names must match exactly what Type::onCreate stores. Any other gives an empty table, and
// refuse then leaves word as it was.
RefusalLines::Table RefusalLines::forObjects(std::string_view language) {
    if (language == "Farsi") return kUsePersian;
    if (language == "English") return kUseEnglish;
    return language == "Chinese" ? kUseChinese : Table();
}

RefusalLines::Table RefusalLines::forObjectSimple(std::string_view language) {
    if (language == "Farsi") return kLookPersian;
    if (language == "English") return kLookEnglish;
    return language == "Chinese" ? kLookChinese : Table();
}

}  // namespace gloam
