// The help file: the parser on small texts, and the shipped quorda.hlp, which
// must hold a topic for every number the program asks the help viewer for.
#include "platform/helpfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "tests/files/nonregular_files.h"

namespace {

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits. The expected topics are given as number, title, keywords and paragraphs, in the order of
// the file.
struct ParseCase {
  const char* name;
  const char* text;
  std::vector<HelpTopic> expected;
};
// GoogleTest finds this by its argument type and prints the name in place of the bytes of the
// struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseHelpFileTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseHelpFileTest, ReadsTopicsKeywordsAndParagraphs) {
  const HelpFile file = ParseHelpFile(GetParam().text);
  const std::vector<HelpTopic>& expected = GetParam().expected;
  // This must be fatal, because the loop below indexes the parsed topics by the expected count.
  ASSERT_EQ(file.topics.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(file.topics[i].context, expected[i].context);
    EXPECT_EQ(file.topics[i].title, expected[i].title);
    EXPECT_EQ(file.topics[i].keywords, expected[i].keywords);
    EXPECT_EQ(file.topics[i].paragraphs, expected[i].paragraphs);
  }
}

// Some cases hold more than one rule. In the first, "# @topic 9" starts no topic and the stray
// words are dropped as well, so only topic 2 is left. In the second, "save ; write;; file" gives
// three keywords, as the empty piece between the two semicolons is skipped. In the third, three
// blank lines in a row still make a single break between paragraphs. The last two keep an empty
// topic apart from an empty file: one gives a topic without paragraphs, the other no topic at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseHelpFileTest,
    ::testing::Values(
        ParseCase{"CommentsBeforeTheFirstTopicAreIgnored",
                  "# a comment\n\n# @topic 9 Not a topic\nstray words\n@topic 2 Open...\nReads a file.\n",
                  {{2, "Open...", {}, {"Reads a file."}}}},
        ParseCase{"KeywordsAreSplitAtSemicolonsAndTrimmed",
                  "@topic 3 Save\n@keywords  save ; write;; file  \nWrites.\n",
                  {{3, "Save", {"save", "write", "file"}, {"Writes."}}}},
        ParseCase{"LinesOfAParagraphAreJoinedAndBlankLinesSeparateThem",
                  "@topic 1 New\n  first line  \nsecond line\n\n\n\nnext paragraph\n",
                  {{1, "New", {}, {"first line second line", "next paragraph"}}}},
        ParseCase{"ANewTopicEndsTheParagraphBeforeIt",
                  "@topic 5 Exit\nBye.\n@topic 15 About Quorda...\nVersion.",
                  {{5, "Exit", {}, {"Bye."}}, {15, "About Quorda...", {}, {"Version."}}}},
        ParseCase{"CarriageReturnsAreDropped",
                  "@topic 236 Swap Axes: X & Y\r\n@keywords swap\r\nExchanges.\r\n\r\nMore.\r\n",
                  {{236, "Swap Axes: X & Y", {"swap"}, {"Exchanges.", "More."}}}},
        ParseCase{"AHashInsideATopicIsText",
                  "@topic 72 Function Generator\n# cycles counts the cycles.\n",
                  {{72, "Function Generator", {}, {"# cycles counts the cycles."}}}},
        ParseCase{"ATopicMayHaveNoText", "@topic 16 Undo\n", {{16, "Undo", {}, {}}}},
        ParseCase{"ATextOfCommentsHasNoTopics", "# only a comment\n\n", {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The help file as the build copies it beside the program.
const std::optional<HelpFile>& ShippedHelp() {
  // The file is read once, on the first call, and shared by the tests after it. A failed read is
  // kept too, as an empty optional.
  static const std::optional<HelpFile> help = LoadHelpFile(QUORDA_SOURCE_DIR "/resources/quorda.hlp");
  return help;
}

// What is no regular file is not read: a FIFO named as the help file
// gives no help at once instead of waiting for a writer.
TEST(LoadHelpFileTest, OnlyARegularFileIsRead) {
  const std::string fifo = testing::TempDir() + "/quorda-help-fifo.hlp";
  // A FIFO left by a broken run would make creating a new one under the same name fail.
  std::filesystem::remove(fifo);
  MakeFifo(fifo);
  EXPECT_FALSE(WithoutWaiting(fifo, FifoEnd::Reading, [&] { return LoadHelpFile(fifo); }).has_value());
  // A folder is no regular file either, so it gives the same empty result.
  EXPECT_FALSE(LoadHelpFile(testing::TempDir()).has_value());
  std::filesystem::remove(fifo);
}

class ShippedHelpFile : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so help() below never reads an
  // empty optional in a test.
  void SetUp() override { ASSERT_TRUE(ShippedHelp().has_value()) << "resources/quorda.hlp cannot be read"; }
  const HelpFile& help() const { return *ShippedHelp(); }
};

// A menu item's text as its topic title shows it: no mnemonic marks ("&&"
// stands for one "&") and no key hint after the tab.
std::string ShownText(const std::string& menuText) {
  // Without a tab, find gives npos and substr then takes the whole text.
  const std::string text = menuText.substr(0, menuText.find('\t'));
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone mark is dropped and the second of a pair is kept, with the index moved past it: "&X
    // && Y" becomes "X & Y".
    if (text[i] != '&') shown += text[i];
    else if (i + 1 < text.size() && text[i + 1] == '&') shown += text[++i];
  }
  return shown;
}

// Popups are walked to any depth but not collected themselves. Separators and items with the id 0
// are left out. The pointers refer to the items of the menu passed in, so they are good only while
// that menu lives.
void CollectCommands(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& commands) {
  for (const MenuItem& item : items) {
    if (item.isPopup()) CollectCommands(item.items, commands);
    else if (!item.separator && item.id != 0) commands.push_back(&item);
  }
}

std::vector<const MenuItem*> MenuCommands() {
  std::vector<const MenuItem*> commands;
  for (const MenuItem& popup : QuordaMenu().popups) CollectCommands(popup.items, commands);
  return commands;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The length is compared first, since the unsigned subtraction after it would wrap round for a
  // text shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A topic a user can find and read: a title, some text, words to search by.
void ExpectUsefulTopic(const HelpFile& help, unsigned long context) {
  const HelpTopic* topic = help.find(context);
  // This leaves only the helper, not the test that called it, so a loop over many numbers goes on
  // and names each missing topic.
  ASSERT_NE(topic, nullptr) << "no topic " << context;
  EXPECT_FALSE(topic->title.empty()) << "topic " << context;
  EXPECT_FALSE(topic->paragraphs.empty()) << "topic " << context;
  EXPECT_FALSE(topic->keywords.empty()) << "topic " << context;
}

TEST_F(ShippedHelpFile, OpensWithTheOverviewThatContextHelpShows) {
  ASSERT_FALSE(help().topics.empty());
  // The order of topics in the file matters here: topic 461 has to stay the first.
  EXPECT_EQ(help().topics.front().context, 461u);
}

TEST_F(ShippedHelpFile, ContextNumbersAreUnique) {
  std::set<unsigned long> seen;
  // insert reports false for a number already in the set, and the message then names the repeated
  // one.
  for (const HelpTopic& topic : help().topics) EXPECT_TRUE(seen.insert(topic.context).second) << topic.context;
}

TEST_F(ShippedHelpFile, EveryMenuCommandHasATopicTitledWithItsMenuText) {
  const std::vector<const MenuItem*> commands = MenuCommands();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(commands.empty());
  for (const MenuItem* item : commands) {
    ExpectUsefulTopic(help(), static_cast<unsigned long>(item->id));
    // The topic is looked up again because the helper returns nothing and may have found none.
    if (const HelpTopic* topic = help().find(static_cast<unsigned long>(item->id))) {
      // The title may put words before the menu's text: "Swap Axes: X & Y" fits an item shown as
      // "X & Y".
      EXPECT_TRUE(EndsWith(topic->title, ShownText(item->text))) << topic->title << " / " << item->text;
    }
  }
}

TEST_F(ShippedHelpFile, TheNumbersAskedForOutsideTheMenuHaveTopics) {
  // Context Help, the cursor keys, the four axis-limit buttons and the two
  // boxes that no menu item opens.
  for (unsigned long context : {461ul, 61ul, 151ul, 153ul, 155ul, 157ul, 51ul, 73ul}) ExpectUsefulTopic(help(), context);
}

TEST_F(ShippedHelpFile, TitlesCarryNoMenuMarksOrKeyHints) {
  for (const HelpTopic& topic : help().topics) {
    EXPECT_EQ(topic.title.find('\t'), std::string::npos) << topic.title;
    // An ampersand may stand only before a space or at the end, so "X & Y" passes and "&Open"
    // fails.
    for (size_t i = topic.title.find('&'); i != std::string::npos; i = topic.title.find('&', i + 1))
      EXPECT_TRUE(i + 1 == topic.title.size() || topic.title[i + 1] == ' ') << topic.title;
  }
}

struct SearchCase {
  const char* key;
  std::set<unsigned long> found;
};

// A key matches without regard to case, as "resam" and "RESAM" both find 67 and 68, and a part of
// a word is enough, as "colou" shows. A new topic in the help file that matches one of these keys
// must be added to its set here.
TEST_F(ShippedHelpFile, SearchFindsTheTopicsAboutAWord) {
  const std::vector<SearchCase> cases = {
      {"resam", {67, 68}},       {"RESAM", {67, 68}},          {"tablet", {81, 82, 83, 84}},
      {"colou", {171}},          {"Flip", {231, 232, 233}},    {"note", {501}},
      {"quorda.ini", {47, 461}}, {"undo", {16}},               {"zoom", {40, 70}},
  };
  for (const SearchCase& c : cases) {
    // Sets are compared, so a missing or an extra topic fails the test, but the order of the
    // results is not checked.
    std::set<unsigned long> found;
    for (const HelpTopic* topic : help().search(c.key)) found.insert(topic->context);
    EXPECT_EQ(found, c.found) << "searching " << c.key;
  }
}

}  // namespace
